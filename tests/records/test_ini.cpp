// CV.INI's reader and writer, shared by the game and the auto player.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "records/CVini.h"

using namespace mb;

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(Ini, KeysOfTheAutoPlayer) {
    const IniText ini(
        "[MiniBridge]\r\nsymbolno=3\r\nPlayLevel = 1\r\nT-10=x\r\n"
        "[Development Options]\r\nAutoplayDebugMode=1\r\n[Other]\r\nPlayLevel=3\r\n");
    EXPECT_EQ(ini.readInt("MiniBridge", "SymbolNo", 0), 3);
    EXPECT_EQ(ini.readInt("MiniBridge", "PlayLevel", 2), 1);
    EXPECT_EQ(ini.readInt("MiniBridge", "T-10", 1), 1);        // not a number
    EXPECT_EQ(ini.readInt("MiniBridge", "LeadFromAK", 0), 0);  // missing
    EXPECT_EQ(ini.readInt("development options", "AutoplayDebugMode", 0), 1);
    EXPECT_EQ(ini.readInt("MiniBridge", "AutoplayDebugMode", 0), 0);  // other section
    // The table's keys, with its defaults.
    EXPECT_EQ(ini.read(CvIni::SymbolNo), 3);
    EXPECT_EQ(ini.read(CvIni::TenMode), IniDefault(CvIni::TenMode));
    EXPECT_EQ(ini.read(CvIni::AutoplayDebugMode), 1);
    EXPECT_EQ(ini.readText(CvIni::CardFaceType), "L");
}

TEST(Ini, ReadsAsTheWindowsFilesDo) {
    struct Case {
        const char* text;
        int playLevel;  // read with default 9
    };
    const Case cases[] = {
        {"[MiniBridge]\nPlayLevel=3\n", 3},                         // LF alone
        {"  [ minibridge ]  \r\n  playlevel  =  4  \r\n", 4},       // blanks and case
        {"[MiniBridge]\n;PlayLevel=3\n", 9},                        // a comment
        {"[MiniBridge]\nPlayLevel=+-3\n", 9},                       // no number
        {"[MiniBridge]\nPlayLevel=99999999999\n", 9},               // beyond an int
        {"[MiniBridge] x\nPlayLevel=3\n", 9},                       // no section line
        {"PlayLevel=3\n[MiniBridge]\n", 9},                         // before the section
        {"[MiniBridge]\nPlayLevel=1\nplaylevel=3\n", 1},            // the first of two
        {"[MiniBridge]\n[Other]\n[MiniBridge]\nPlayLevel=3\n", 9},  // the first section only
        {"", 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniText(c.text).readInt("MiniBridge", "PlayLevel", 9), c.playLevel) << c.text;
}

TEST(Ini, WriteKeepsEverythingElse) {
    IniText ini(
        "; the user's note\n[MiniBridge]\nPlayLevel=1\nplaylevel=3\n\n[Development Options]\n"
        "AutoplayDebugMode=1\n");
    ini.write(CvIni::PlayLevel, 2);            // in place, the first of the two
    ini.write(CvIni::YourSeat, 0);             // after the section's last line
    ini.write("Team", "Name", "North-South");  // a new section at the end
    ini.write(CvIni::AutoplayDebugMode, "0");
    EXPECT_EQ(ini.text(),
              "; the user's note\r\n[MiniBridge]\r\nPlayLevel=2\r\nplaylevel=3\r\nYourSeat=0\r\n"
              "\r\n[Development Options]\r\nAutoplayDebugMode=0\r\n\r\n[Team]\r\n"
              "Name=North-South\r\n");
    EXPECT_EQ(IniText(ini.text()).text(), ini.text());
}

TEST(Ini, AFileThatCannotBeReadIsNotReplaced) {
    const std::string dir = testing::TempDir() + "ini_unreadable";
    ::mkdir(dir.c_str(), 0755);
    // A folder where the file should be: read as empty, never written over.
    IniFile f = ReadIniFile(dir);
    EXPECT_TRUE(f.unreadable);
    f.ini.write(CvIni::PlayLevel, 3);
    EXPECT_FALSE(SaveIniFile(dir, f));
    // A missing file is empty and can be written.
    const std::string path = dir + "/CV.INI";
    std::remove(path.c_str());
    IniFile g = ReadIniFile(path);
    EXPECT_FALSE(g.unreadable);
    EXPECT_EQ(g.ini.read(CvIni::PlayLevel), 2);
    g.ini.write(CvIni::PlayLevel, 3);
    ASSERT_TRUE(SaveIniFile(path, g));
    EXPECT_EQ(Slurp(path), "[MiniBridge]\r\nPlayLevel=3\r\n");
    EXPECT_EQ(ReadIniFile(path).ini.read(CvIni::PlayLevel), 3);
    std::remove(path.c_str());
    ::rmdir(dir.c_str());
}

}  // namespace
