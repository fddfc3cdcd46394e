// CV.INI: defaults, the keys the Windows-era file may write in any case,
// Save Option Settings keeping everything else, the Language keys.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "CVglob.h"
#include "CVsettings.h"

namespace mb {
namespace {

// Checks how the text of CV.INI becomes the fields of a CVglob and how those fields go back into
// the file. The reading tests mostly build the file from literal bytes with Write, call
// ReadSettings and compare fields. The saving tests also compare the raw bytes through Read, since
// reading values back would not show a lost comment, a moved key or changed line ends. Both
// helpers open the file without text mode, so \r\n stays as it is. The QTemporaryDir deletes its
// folder when it goes out of scope, so it has to outlive the paths made from it.
QString Write(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath("CV.INI");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value. A
// failed open is recorded and the caller gets an empty array.
QByteArray Read(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST(Settings, MissingFileGivesTheDefaults) {
    QTemporaryDir dir;
    CVglob g;
    // Seat and level start away from their defaults, so the test fails if ReadSettings merely
    // leaves the fields alone when there is no file.
    g.YourSeat = 3;
    g.Settings.PlayLevel = 3;
    ReadSettings(dir.filePath("CV.INI"), g);
    EXPECT_EQ(g.YourSeat, 1);
    EXPECT_EQ(g.PlayerMode, 1);
    EXPECT_EQ(g.Control[South], 1);
    EXPECT_EQ(g.Control[North] + g.Control[East] + g.Control[West], 0);
    EXPECT_EQ(g.HandDisplayMode, 0);
    const CVsettings& s = g.Settings;
    EXPECT_EQ(s.SymbolNo, 0);
    EXPECT_EQ(s.Language, 0);
    EXPECT_EQ(s.PlayLevel, 2);
    EXPECT_EQ(s.TenMode, 1);
    EXPECT_EQ(s.CardFaceType, "L");
    EXPECT_EQ(s.CardBackType, "1");
    EXPECT_EQ(s.ScreenSizeMax, 1);
    EXPECT_EQ(s.TrustSignals, 0);
    EXPECT_EQ(s.LeadFromAK, 0);
    EXPECT_EQ(s.ShowInfo, 1);
}

TEST(Settings, KeysAsWindowsWritesThem) {
    QTemporaryDir dir;
    // The second YourSeat, in another section and later in the file, must not win: a reader that
    // ignored sections would give 0 instead of 3.
    const QString path = Write(dir,
                               "; written on Windows\r\n"
                               "[minibridge]\r\n"
                               "yourseat=3\r\n"
                               "T-10=2\r\n"
                               "CardFaceType=\r\n"
                               "CARDBACKTYPE = 2\r\n"
                               "ScreenSizeMax=2\r\n"
                               "PlayLevel=high\r\n"
                               "SymbolNo=8\r\n"
                               "[Development Options]\r\n"
                               "YourSeat=0\r\n");
    CVglob g;
    ReadSettings(path, g);
    EXPECT_EQ(g.YourSeat, 3);                // case of section and key ignored
    EXPECT_EQ(g.Control[West], 1);           // normal mode plays YourSeat
    EXPECT_EQ(g.Settings.TenMode, 2);        // the key with a dash
    EXPECT_EQ(g.Settings.CardFaceType, "");  // an empty value is a value
    EXPECT_EQ(g.Settings.CardBackType, "2");
    EXPECT_EQ(g.Settings.ScreenSizeMax, 2);
    EXPECT_EQ(g.Settings.PlayLevel, 2);  // not a number: the default
    EXPECT_EQ(g.Settings.SymbolNo, 8);
    EXPECT_FALSE(g.Settings.tenAsT());
}

// A level outside 1 to 4 would leave the closed room without a player:
// it reads as the default, as a value that is not a number does.
TEST(Settings, PlayLevelOutOfRangeGivesTheDefault) {
    QTemporaryDir dir;
    // 0 and 5 lie just outside the range, 1 and 4 are its ends. Opening with WriteOnly truncates,
    // so one folder serves all the rows.
    for (const auto& [stored, read] : std::initializer_list<std::pair<const char*, int>>{
             {"0", 2}, {"-1", 2}, {"5", 2}, {"1", 1}, {"3", 3}, {"4", 4}}) {
        SCOPED_TRACE(stored);
        CVglob g;
        ReadSettings(Write(dir, QByteArray("[MiniBridge]\r\nPlayLevel=") + stored + "\r\n"), g);
        EXPECT_EQ(g.Settings.PlayLevel, read);
    }
}

// One stored combination and what the read must make of it. Seats count 0 North, 1 South, 2 East,
// 3 West, so "0110" ticks South and East.
struct ModeCase {
    const char* controls;  // ControlNorth..West as stored
    int storedMode;
    int mode;
    int control[4];
};

class PlayerModeRead : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PlayerModeRead, Control) {
    const ModeCase& c = GetParam();
    QTemporaryDir dir;
    // YourSeat is North, which no row ticks. A control array computed from the seat, {1, 0, 0, 0},
    // therefore cannot be mistaken for one taken from the ticks.
    QByteArray ini =
        "[MiniBridge]\r\nYourSeat=0\r\nPlayerMode=" + QByteArray::number(c.storedMode) + "\r\n";
    const char* keys[4] = {"ControlNorth", "ControlSouth", "ControlEast", "ControlWest"};
    // The position in keys is the seat number, so this order must match the indexes of Control.
    // controls[s] is a char and is appended as the digit itself.
    for (int s = 0; s < 4; ++s) ini += QByteArray(keys[s]) + "=" + c.controls[s] + "\r\n";
    CVglob g;
    ReadSettings(Write(dir, ini), g);
    EXPECT_EQ(g.PlayerMode, c.mode);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(g.Control[s], c.control[s]) << "seat " << s;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlayerModeRead,
    ::testing::Values(ModeCase{"0110", 1, 1, {1, 0, 0, 0}},  // recomputed from YourSeat
                      ModeCase{"0110", 2, 1, {1, 0, 0, 0}},  // 2 is read as 1
                      ModeCase{"0110", 3, 3, {0, 1, 1, 0}},  // multi-control keeps the ticks
                      ModeCase{"0000", 0, 0, {0, 0, 0, 0}},  // demonstration
                      ModeCase{
                          "0100", 0, 0, {0, 0, 0, 0}}));  // demonstration, a tick left in the file

TEST(Settings, SaveOptionSettingsKeepsEverythingElse) {
    QTemporaryDir dir;
    // Of the keys that are saved the file holds only PlayLevel, so one run covers both a value
    // replaced in place and keys that have to be added.
    const QString path = Write(dir,
                               "; comment\r\n"
                               "[MiniBridge]\r\n"
                               "T-10=2\r\n"
                               "PlayLevel=1\r\n"
                               "\r\n"
                               "[Development Options]\r\n"
                               "Trace=1\r\n");
    CVglob g;
    ReadSettings(path, g);
    g.YourSeat = 2;
    // Mode 3 is needed for the read at the end: mode 1 would recompute Control from YourSeat and
    // the ticks set here would be lost.
    g.PlayerMode = 3;
    g.Control[North] = 1;
    g.Control[South] = 0;
    g.Control[East] = 1;
    g.HandDisplayMode = 1;
    g.Settings.PlayLevel = 3;
    g.Settings.TrustSignals = 1;
    g.Settings.LeadFromAK = 1;
    ASSERT_TRUE(SaveOptionSettings(path, g));

    const QByteArray out = Read(path);
    EXPECT_TRUE(out.startsWith("; comment\r\n[MiniBridge]\r\nT-10=2\r\nPlayLevel=3\r\n"));
    EXPECT_TRUE(out.contains("[Development Options]\r\nTrace=1\r\n"));
    // QSettings writes a space in an INI section name as %20, which would rename [Development
    // Options] for a plain reader.
    EXPECT_FALSE(out.contains("%20"));
    // The new keys in the order of the command, inside [MiniBridge].
    const QByteArray added =
        "YourSeat=2\r\nPlayerMode=3\r\nControlNorth=1\r\nControlSouth=0\r\n"
        "ControlEast=1\r\nControlWest=0\r\nHandDisplayMode=1\r\n"
        "TrustSignals=1\r\nLeadFromAK=1\r\n";
    // indexOf gives -1 when the block is missing or in another order, which the first check
    // catches. The second keeps the block ahead of the next section, where its keys would no
    // longer count as [MiniBridge].
    const int at = out.indexOf(added);
    EXPECT_GT(at, 0);
    EXPECT_LT(at, out.indexOf("[Development Options]"));

    CVglob back;
    ReadSettings(path, back);
    EXPECT_EQ(back.YourSeat, 2);
    EXPECT_EQ(back.PlayerMode, 3);
    EXPECT_EQ(back.Control[East], 1);
    EXPECT_EQ(back.Settings.PlayLevel, 3);
    EXPECT_EQ(back.Settings.TenMode, 2);
}

TEST(Settings, WritingCreatesAMissingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("CV.INI");
    ASSERT_TRUE(WriteLanguageSettings(path, 10, 1));
    // -1 is neither value written, so a read that leaves the variables untouched fails.
    int symbolNo = -1, language = -1;
    ReadLanguageSettings(path, symbolNo, language);
    EXPECT_EQ(symbolNo, 10);
    EXPECT_EQ(language, 1);
    EXPECT_EQ(Read(path), "[MiniBridge]\r\nSymbolNo=10\r\nLanguage=1\r\n");
    // ShowInfo reads as 1 when the file is missing, so a 0 coming back shows that the value was
    // stored.
    ASSERT_TRUE(WriteShowInfo(path, 0));
    EXPECT_EQ(ReadShowInfo(path), 0);
}

TEST(Settings, ShippedFileHoldsTheDefaults) {
    CVglob g, def;
    // 7 differs from the default of 1, so the comparison holds only if the read replaces it. def
    // is left as constructed and supplies the expected values.
    g.Settings.ScreenSizeMax = 7;
    ReadSettings(QString(MB_TEST_DATA) + "/../../data/CV.INI", g);
    EXPECT_EQ(g.Settings.ScreenSizeMax, def.Settings.ScreenSizeMax);
    EXPECT_EQ(g.Settings.CardFaceType, def.Settings.CardFaceType);
    EXPECT_EQ(g.YourSeat, 1);
}

}  // namespace
}  // namespace mb
