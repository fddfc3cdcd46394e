// cvtool read and score, run as the built program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "records/CVhandFile.h"
#include "records/CVpbn.h"

namespace {

// The code is -1 when the command could not be started or its shell did not exit normally; out
// holds standard output only.
struct ToolRun {
    int code;
    std::string out;
};

// Makes one shell word of s. A single quote cannot stand inside single quotes, so each one closes
// the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The arguments go through the shell as they stand, so callers must Quote every path in them.
// Standard error is dropped, which lets the tests compare out exactly.
ToolRun Cvtool(const std::string& args) {
    std::string cmd = Quote(CVTOOL_PATH) + " " + args + " 2>/dev/null";
    ToolRun r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    // Reads to the end before pclose, and appends by length, so zero bytes in the output are kept.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    int st = pclose(p);
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string Data(const char* name) { return std::string(MB_TEST_DATA) + "/" + name; }

// Binary mode keeps the \r\n line ends that the tests compare. A missing file reads as "".
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Scratch files carry the process id: other builds may run the same tests.
std::string TempPath(const char* name) {
    return ::testing::TempDir() + "/mb" + std::to_string(getpid()) + "_" + name;
}

// The stream is a temporary that closes at the end of its statement, so the content is on file
// before a tool is run on the path. A second call with the same name replaces the file.
std::string Temp(const char* name, const std::string& content) {
    std::string path = TempPath(name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

}  // namespace

TEST(CvtoolRead, RoundTripsItsOwnFilesByteForByte) {
    for (const char* name : {"three_deals.hnd", "deals33.hnd", "three_deals_tabs.hnd"}) {
        ToolRun r = Cvtool("read " + Quote(Data(name)));
        ASSERT_EQ(r.code, 0) << name << ": " << r.out;
        // What it prints is a hand file; reading that prints it again.
        std::string once = Temp("mb_once.hnd", r.out);
        ToolRun again = Cvtool("read " + Quote(once));
        EXPECT_EQ(again.code, 0);
        EXPECT_EQ(again.out, r.out) << name;
    }
    // The first file is already in the printed form, so it must come back unchanged; the one with
    // tabs must print as the same text.
    EXPECT_EQ(Cvtool("read " + Quote(Data("three_deals.hnd"))).out, Slurp(Data("three_deals.hnd")));
    EXPECT_EQ(Cvtool("read " + Quote(Data("three_deals_tabs.hnd"))).out,
              Slurp(Data("three_deals.hnd")));
    EXPECT_EQ(Cvtool("read --ten10 " + Quote(Data("three_deals.hnd"))).out,
              Slurp(Data("three_deals_ten10.hnd")));
    // A file of 33 deals prints 32.
    std::string out = Cvtool("read " + Quote(Data("deals33.hnd"))).out;
    EXPECT_NE(out.find("        32              W"), std::string::npos);
    EXPECT_EQ(out.find("        33"), std::string::npos);
}

TEST(CvtoolRead, Errors) {
    // The broken inputs are made from the good file, so each differs from it in one respect.
    std::string good = Slurp(Data("three_deals.hnd"));
    std::string badChar = good;
    // Five characters replace five, so the columns after them stay in place and only the Z is
    // wrong.
    badChar.replace(badChar.find("AK763"), 5, "AK7Z3");
    std::string line = "        AK7Z3           Q5              T42             J98";
    // The tool repeats the offending line filled with blanks to 80 columns.
    line.resize(80, ' ');
    // Cuts at the start of the line that holds Q7642, keeping the line end before it, so the file
    // stops between two lines and not inside one.
    std::string shortFile = good.substr(0, good.rfind('\n', good.find("Q7642")) + 1);

    // Each file is read under two sets of rules. game is the whole output of a plain read,
    // autoRules the end of the message under --auto; an empty one means that read succeeds. The
    // empty file fails only the plain read, and board1.hnd, whose number stands one column further
    // left, only the --auto read.
    struct Case {
        const char* name;
        std::string content;  // written to a file; "" with missing = true: no file
        bool missing;
        std::string game, autoRules;
    } cases[] = {
        {"bad_char.hnd", badChar, false, "error 41\n" + line + "\n", "file format error."},
        {"short.hnd", shortFile, false, "error 40\n", "file format error."},
        {"empty.hnd", "", false, "error 47\n", ""},
        {"missing.hnd", "", true, "error 32\n", "file not found."},
        {"board1.hnd", "        1 " + good.substr(10), false, "", "file format error."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = TempPath(c.name);
        // A file left by an earlier run with the same process id would spoil the missing case.
        std::filesystem::remove(path);
        if (!c.missing) Temp(c.name, c.content);
        ToolRun g = Cvtool("read " + Quote(path));
        if (c.game.empty()) {
            EXPECT_EQ(g.code, 0);
        } else {
            EXPECT_EQ(g.code, 1);
            EXPECT_EQ(g.out, c.game);
        }
        ToolRun a = Cvtool("read --auto " + Quote(path));
        if (c.autoRules.empty()) {
            EXPECT_EQ(a.code, 0);
            EXPECT_EQ(a.out, "");
        } else {
            EXPECT_EQ(a.code, 1);
            // The message names the absolute path in its normal form, so the doubled slash that
            // TempPath can produce has to be folded here too.
            std::string full = std::filesystem::absolute(path).lexically_normal().string();
            EXPECT_EQ(a.out, "Error: " + full + " " + c.autoRules + "\n");
        }
    }
    // A binary file: an error, not a crash.
    std::string bin;
    // 7919 is odd, so every 256 steps in a row give each byte value once, zeros and line ends
    // among them.
    for (int i = 0; i < 5000; ++i) bin += char((i * 7919) & 0xFF);
    ToolRun b = Cvtool("read " + Quote(Temp("binary.hnd", bin)));
    EXPECT_EQ(b.code, 1);
    // rfind from position 0 can match only at the start, so this asks whether the output begins
    // with "error ".
    EXPECT_EQ(b.out.rfind("error ", 0), 0u);
    EXPECT_EQ(Cvtool("read").code, 2);
    EXPECT_EQ(Cvtool("read --help").code, 0);
}

TEST(CvtoolRead, Pbn) {
    // A column file printed as PBN reads back to the same column file.
    ToolRun asPbn = Cvtool("read --pbn " + Quote(Data("three_deals.hnd")));
    ASSERT_EQ(asPbn.code, 0);
    EXPECT_EQ(asPbn.out.rfind("% PBN 2.1\r\n", 0), 0u);
    ToolRun back = Cvtool("read " + Quote(Temp("three.pbn", asPbn.out)));
    EXPECT_EQ(back.code, 0);
    EXPECT_EQ(back.out, Slurp(Data("three_deals.hnd")));

    // A PBN error names the line.
    const std::string bad = "[Board \"1\"]\r\n[Deal \"N:AK\"]\r\n";
    ToolRun e = Cvtool("read " + Quote(Temp("bad.pbn", bad)));
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.out, "error 43\nline 2: [Deal \"N:AK\"]\n");
}

// ns is the total seen from North-South, so it changes sign when East or West declares: 5D by East
// with 12 tricks is 100 + 20 + 300 = 420, ns=-420. Some points show only in the total: 4HX made is
// 240 + 300, and the 50 for making a doubled contract brings it to 590.
TEST(CvtoolScore, Lines) {
    struct Case {
        const char* args;
        const char* line;
    } cases[] = {
        {"1N S 9", "over=2 contract=40 overtricks=60 partscore=50 game=0 total=150 ns=150"},
        {"3N N 9 --vul", "over=0 contract=100 overtricks=0 partscore=0 game=500 total=600 ns=600"},
        {"4S W 8 --vul", "over=-2 contract=0 overtricks=0 partscore=0 game=0 total=-200 ns=200"},
        {"5D E 12", "over=1 contract=100 overtricks=20 partscore=0 game=300 total=420 ns=-420"},
        {"4H E 10", "over=0 contract=120 overtricks=0 partscore=0 game=300 total=420 ns=-420"},
        {"P.O. P 0", "over=0 contract=0 overtricks=0 partscore=0 game=0 total=0 ns=0"},
        {"4HX S 10", "over=0 contract=240 overtricks=0 partscore=0 game=300 total=590 ns=590"},
        {"4H P 10", "over=0 contract=0 overtricks=0 partscore=0 game=0 total=0 ns=0"},
    };
    for (const auto& c : cases) {
        ToolRun r = Cvtool(std::string("score ") + c.args);
        EXPECT_EQ(r.code, 0) << c.args;
        EXPECT_EQ(r.out, std::string(c.line) + "\n") << c.args;
    }
    // Wrong seat, tricks outside 0 to 13, level, strain, a missing argument, a passed-out board
    // with a declarer, and one X too many: each gives code 2 and prints nothing.
    for (const char* bad : {"4H X 10", "4H N 14", "4H N -1", "9H N 10", "4Q N 10", "4H N",
                            "P.O. N 0", "4HXXX N 10"}) {
        ToolRun r = Cvtool(std::string("score ") + bad);
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_EQ(r.out, "") << bad;
    }
    EXPECT_EQ(Cvtool("score --help").code, 0);
}

// A hand file with its board numbers blanked, to compare the deals of
// files numbered differently.
std::string WithoutBoardNumbers(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find("\r\n", at);
        // A line keeps its \r\n, so a board line is 8 + 2 + 14 + 1 + 2 = 27 characters. A last
        // line without \r\n runs to the end of the text.
        end = end == std::string::npos ? text.size() : end + 2;
        std::string line = text.substr(at, end - at);
        // "        NN              D": columns 9-10 hold the number.
        if (line.size() == 27 && line.compare(0, 8, std::string(8, ' ')) == 0 &&
            line.compare(10, 14, std::string(14, ' ')) == 0)
            line.replace(8, 2, "##");
        out += line;
        at = end;
    }
    return out;
}

// Session k of one run must equal a single run whose seed is k higher. Both cases start close to
// the top of their range, so ten sessions pass the wrap: 4294967290 + 6 becomes 0, and 65533 + 3
// becomes 0 with the high part still 9, as nothing is carried into it.
TEST(CvtoolDeal, SessionsAreTheDocumentedSingleCalls) {
    const std::string restrict = Temp("restrict.txt", "hcp N 20 22\nlen N S 5 13\n");
    struct Case {
        const char* first;             // the seed arguments of the whole run
        std::string (*single)(int k);  // those of session k (from 0) on its own
    } cases[] = {
        {"--seed 4294967290",
         [](int k) { return "--seed " + std::to_string((4294967290u + k) & 0xFFFFFFFFu); }},
        {"--seed-low 65533 --seed-high 9",
         [](int k) {
             return "--seed-low " + std::to_string((65533 + k) & 0xFFFF) + " --seed-high 9";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        std::string separate;
        for (int k = 0; k < 10; ++k) {
            ToolRun one = Cvtool("deal " + c.single(k) + " --deals 32 --status --restrict " +
                                 Quote(restrict));
            ASSERT_EQ(one.code, 0);
            separate += one.out;
        }
        ToolRun all = Cvtool(std::string("deal ") + c.first +
                             " --deals 32 --status --sessions 10 --restrict " + Quote(restrict));
        ASSERT_EQ(all.code, 0);
        EXPECT_EQ(all.out, separate);

        // --out: one file a session, each the single call's file.
        const std::string prefix = TempPath("sess");
        // Run without --status, like the single calls the files are compared with below.
        ToolRun files =
            Cvtool(std::string("deal ") + c.first + " --deals 32 --sessions 10 --restrict " +
                   Quote(restrict) + " --out " + Quote(prefix));
        ASSERT_EQ(files.code, 0);
        EXPECT_EQ(files.out, "");
        for (int k = 0; k < 10; ++k) {
            char name[8];
            // Files count from 01, so session k = 0 is in the prefix followed by 01.hnd.
            std::snprintf(name, sizeof name, "%02d.hnd", k + 1);
            EXPECT_EQ(
                Slurp(prefix + name),
                Cvtool("deal " + c.single(k) + " --deals 32 --restrict " + Quote(restrict)).out)
                << name;
            std::filesystem::remove(prefix + name);
        }
        EXPECT_FALSE(std::filesystem::exists(prefix + "11.hnd"));
    }
}

TEST(CvtoolDeal, BoardsNumberedOnWhileAHandFileHoldsThem) {
    // 2 x 32 boards: 1..64 across the two sessions; 3 x 32: each 1..32.
    ToolRun two = Cvtool("deal --seed 77 --deals 32 --sessions 2");
    ASSERT_EQ(two.code, 0);
    std::string second = Cvtool("deal --seed 78 --deals 32").out;
    // Cutting by the length of the single run works because the numbers fill a fixed two-column
    // field: 33 takes as much room as 1.
    const std::string twoSecond = two.out.substr(two.out.size() - second.size());
    EXPECT_EQ(twoSecond.substr(0, 25), "        33              N");
    EXPECT_NE(two.out.find("\r\n        64              "), std::string::npos);
    EXPECT_EQ(WithoutBoardNumbers(twoSecond), WithoutBoardNumbers(second));
    // Shows that the helper did blank some numbers; otherwise the comparison above would say
    // nothing about them.
    EXPECT_NE(WithoutBoardNumbers(twoSecond), twoSecond);

    ToolRun three = Cvtool("deal --seed 77 --deals 32 --sessions 3");
    EXPECT_EQ(three.out, Cvtool("deal --seed 77 --deals 32").out + second +
                             Cvtool("deal --seed 79 --deals 32").out);
}

// The count must be at least 1 and 100001 is too many; an option that lacks its value is refused
// as well.
TEST(CvtoolDeal, SessionErrors) {
    for (const char* bad : {"--seed 1 --sessions 0", "--seed 1 --sessions 100001",
                            "--seed 1 --sessions", "--seed 1 --out"}) {
        ToolRun r = Cvtool(std::string("deal ") + bad);
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_EQ(r.out, "") << bad;
    }
    // A prefix in a missing folder: an error, nothing printed.
    ToolRun r = Cvtool("deal --seed 1 --sessions 2 --out " + Quote(TempPath("none") + "/x"));
    EXPECT_EQ(r.code, 2);
}

TEST(CvtoolDeal, PbnHoldsEverySessionNumberedOn) {
    ToolRun pbn = Cvtool("deal --seed 11 --deals 16 --sessions 2 --pbn");
    ASSERT_EQ(pbn.code, 0);
    auto got = std::make_unique<mb::HandDeals>();
    mb::PbnError err;
    // Starts as true, so the check below passes only if the reader has cleared it.
    bool more = true;
    ASSERT_TRUE(mb::ReadPbnText(pbn.out, *got, err, &more)) << err.text << " line " << err.lineNo;
    EXPECT_FALSE(more);
    // Must hold before the loops, which index deals up to 31.
    ASSERT_EQ(got->count, 32);
    // One header, then the games of both sessions.
    EXPECT_EQ(pbn.out.find("% PBN 2.1"), 0u);
    EXPECT_EQ(pbn.out.find("% PBN 2.1", 1), std::string::npos);
    // Session k has seed 11 + k and fills deals k * 16 onwards. With k = 1 and i = 3, deal[19] is
    // board 20 and must match the fourth deal of seed 12. Only the board number differs from the
    // single run.
    for (int k = 0; k < 2; ++k) {
        auto single = std::make_unique<mb::HandDeals>();
        mb::HandFileError herr;
        ASSERT_TRUE(
            mb::ReadHandText(Cvtool("deal --seed " + std::to_string(11 + k) + " --deals 16").out,
                             mb::HandRules::Game, *single, herr));
        for (int i = 0; i < 16; ++i) {
            const mb::HandDeal& d = got->deal[k * 16 + i];
            EXPECT_EQ(d.boardNo, k * 16 + i + 1);
            EXPECT_EQ(d.dealer, single->deal[i].dealer);
            for (int c = 0; c < 16; ++c)
                EXPECT_EQ(d.hands[c], single->deal[i].hands[c]) << k << " " << i;
        }
    }
    // The session's vulnerability: the second board of each session NS.
    EXPECT_NE(pbn.out.find("[Board \"18\"]\r\n[West \"?\"]\r\n[North \"?\"]\r\n[East \"?\"]\r\n"
                           "[South \"?\"]\r\n[Dealer \"E\"]\r\n[Vulnerable \"NS\"]"),
              std::string::npos);

    const std::string prefix = TempPath("all");
    // With --pbn all sessions go into one file, the prefix with .pbn added, and not into numbered
    // ones.
    ToolRun file = Cvtool("deal --seed 11 --deals 16 --sessions 2 --pbn --out " + Quote(prefix));
    EXPECT_EQ(file.code, 0);
    EXPECT_EQ(file.out, "");
    EXPECT_EQ(Slurp(prefix + ".pbn"), pbn.out);
    std::filesystem::remove(prefix + ".pbn");
    EXPECT_EQ(Cvtool("deal --seed 11 --pbn --status").code, 2);
}

TEST(CvtoolDeal, PbnMarksTheBestTriesWithAComment) {
    // One try for a condition that one deal in a few meets: some boards
    // keep a best try. The comment stands before exactly those.
    const std::string restrict = Temp("best.txt", "hcp N 15 37\n");
    // Both runs share the seed, the tries and the restriction, so they deal the same boards: one
    // shows the marks, the other the comments.
    ToolRun marks = Cvtool("deal --seed 5 --deals 16 --sessions 2 --tries 1 --status --restrict " +
                           Quote(restrict));
    ToolRun pbn = Cvtool("deal --seed 5 --deals 16 --sessions 2 --tries 1 --pbn --restrict " +
                         Quote(restrict));
    ASSERT_EQ(marks.code, 0);
    ASSERT_EQ(pbn.code, 0);
    // The status lines of both sessions: the last line of each.
    std::string status;
    // p stands at each \r\n in turn, and the line begins after the \n before it; for the first
    // line rfind finds none, and npos + 1 is 0.
    for (size_t p = 0; (p = marks.out.find("\r\n", p)) != std::string::npos; p += 2) {
        const size_t start = marks.out.rfind('\n', p - 1) + 1;
        const std::string line = marks.out.substr(start, p - start);
        // A status line has 16 characters, one O or X a board, and nothing else. Joined in order,
        // the character at b - 1 belongs to board b.
        if (line.size() == 16 && line.find_first_not_of("OX") == std::string::npos) status += line;
    }
    ASSERT_EQ(status.size(), 32u);
    // Both marks must occur, or the loop below would not test both the presence and the absence of
    // the comment.
    ASSERT_NE(status.find('X'), std::string::npos);
    ASSERT_NE(status.find('O'), std::string::npos);
    const std::string comment = "{Best try: this deal does not meet the restrictions.}\r\n";
    for (int b = 1; b <= 32; ++b) {
        // The closing quote is part of the search, so board 1 does not match board 10.
        const size_t at = pbn.out.find("[Board \"" + std::to_string(b) + "\"]");
        ASSERT_NE(at, std::string::npos);
        // The Event tag before the Board tag opens the game, and the comment must end right where
        // it begins. The size test keeps the subtraction from wrapping below zero.
        const size_t event = pbn.out.rfind("[Event ", at);
        const bool marked = event >= comment.size() &&
                            pbn.out.compare(event - comment.size(), comment.size(), comment) == 0;
        EXPECT_EQ(marked, status[size_t(b - 1)] == 'X') << b;
    }
    // And the file still reads, every deal.
    mb::PbnRead all;
    mb::PbnError err;
    // The comments must not disturb a reader: all 32 games come back without a warning.
    ASSERT_TRUE(mb::ReadPbnGames(pbn.out, all, err));
    EXPECT_EQ(all.games.size(), 32u);
    EXPECT_TRUE(all.warnings.empty());
}
