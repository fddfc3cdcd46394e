// cvtool read and score, run as the built program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// `code` is the tool's exit status, or -1 when the pipe could not be opened or the command did not
// exit normally. `out` holds standard output only, because stderr is sent to /dev/null.
struct ToolRun {
    int code;
    std::string out;
};

// Wraps a string in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again, so a'b becomes 'a'\''b'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// `args` reaches the shell as it is, so one string can carry several arguments, and callers must
// pass file paths through Quote themselves.
ToolRun Cvtool(const std::string& args) {
    std::string cmd = Quote(CVTOOL_PATH) + " " + args + " 2>/dev/null";
    ToolRun r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    // Drains the pipe to its end before pclose, so a long output cannot leave the tool blocked on
    // a full pipe. Appending by length keeps NUL bytes.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    // pclose gives a wait status, not an exit code. A tool killed by a signal ends up as -1 or,
    // when the shell reports it, as 128 plus the signal number; neither matches the 0, 1 or 2 the
    // tests expect.
    int st = pclose(p);
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string Data(const char* name) { return std::string(MB_TEST_DATA) + "/" + name; }

// Binary mode keeps CR LF as stored, which the byte-for-byte comparisons depend on. A file that
// cannot be opened reads as an empty string.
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

std::string Temp(const char* name, const std::string& content) {
    std::string path = TempPath(name);
    // The unnamed stream is destroyed at the end of this statement, so the content is flushed and
    // closed before the tool is started on the path.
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
    // The loop shows only that the output is stable; these three compare it with fixed files. The
    // tabbed file must come out in the same layout as the plain one.
    EXPECT_EQ(Cvtool("read " + Quote(Data("three_deals.hnd"))).out, Slurp(Data("three_deals.hnd")));
    EXPECT_EQ(Cvtool("read " + Quote(Data("three_deals_tabs.hnd"))).out, Slurp(Data("three_deals.hnd")));
    EXPECT_EQ(Cvtool("read --ten10 " + Quote(Data("three_deals.hnd"))).out,
              Slurp(Data("three_deals_ten10.hnd")));
    // A file of 33 deals prints 32.
    std::string out = Cvtool("read " + Quote(Data("deals33.hnd"))).out;
    // The board number ends in the tenth column and the dealer stands in the 25th, hence 14 blanks
    // between them.
    EXPECT_NE(out.find("        32              W"), std::string::npos);
    EXPECT_EQ(out.find("        33"), std::string::npos);
}

TEST(CvtoolRead, Errors) {
    std::string good = Slurp(Data("three_deals.hnd"));
    std::string badChar = good;
    // The replacement has the same length, so the other hands stay in their columns and Z is the
    // only fault.
    badChar.replace(badChar.find("AK763"), 5, "AK7Z3");
    std::string line = "        AK7Z3           Q5              T42             J98";
    line.resize(80, ' ');
    // Cuts the text at the start of the line that contains Q7642, so the file ends in the middle
    // of a deal.
    std::string shortFile = good.substr(0, good.rfind('\n', good.find("Q7642")) + 1);

    struct Case {
        const char* name;
        std::string content;  // written to a file; "" with missing = true: no file
        bool missing;
        // `game` is the whole output of a plain read and `autoRules` the end of the --auto message
        // after the path. An empty string means that read succeeds, as with empty.hnd under
        // --auto.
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
            // The --auto message names the absolute, normalised path, so a doubled slash from
            // TempPath has to be collapsed here as well.
            std::string full = std::filesystem::absolute(path).lexically_normal().string();
            EXPECT_EQ(a.out, "Error: " + full + " " + c.autoRules + "\n");
        }
    }
    // A binary file: an error, not a crash.
    std::string bin;
    // 7919 is odd, so every run of 256 bytes holds each byte value once, NUL and line ends
    // included.
    for (int i = 0; i < 5000; ++i) bin += char((i * 7919) & 0xFF);
    ToolRun b = Cvtool("read " + Quote(Temp("binary.hnd", bin)));
    EXPECT_EQ(b.code, 1);
    EXPECT_EQ(b.out.rfind("error ", 0), 0u);
    // Wrong usage exits with 2, while a file that cannot be read exits with 1.
    EXPECT_EQ(Cvtool("read").code, 2);
    EXPECT_EQ(Cvtool("read --help").code, 0);
}

// `over` is tricks minus the contract's need: 4S with 8 tricks gives 8 - 10 = -2. `total` is the
// declarer's side, and `ns` flips its sign when East or West declares. For 4HX the printed parts
// make 240 + 300 = 540; the total of 590 has 50 more that no field shows.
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
    // Each entry breaks one rule: unknown seat, tricks above 13 or below 0, level 9, unknown suit,
    // missing tricks, a pass-out with a declarer, three X. All must exit with 2 and print nothing.
    for (const char* bad : {"4H X 10", "4H N 14", "4H N -1", "9H N 10", "4Q N 10", "4H N",
                            "P.O. N 0", "4HXXX N 10"}) {
        ToolRun r = Cvtool(std::string("score ") + bad);
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_EQ(r.out, "") << bad;
    }
    EXPECT_EQ(Cvtool("score --help").code, 0);
}
