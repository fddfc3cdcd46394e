// Restriction text of batch deals, and cvtool deal against DealSession.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/asmDealRestrict.h"
#include "engine/asmModul.h"
#include "records/CVhandFile.h"

namespace {

using namespace mb;

// The text mixes comment lines, a trailing comment, empty and blank lines and one CRLF ending, all
// of which must be accepted. The letter S depends on its place: after "len N" it is spades.
TEST(DealRestrictText, EachKindSetsItsFields) {
    const char* text =
        "# North strong with spades\n"
        "hcp N 20 22\n"
        "len N S 5 13   # five or more\n"
        "\n"
        "dist W 0 2\r\n"
        "pairhcp 26 40\n"
        "pairdist 1 30\n"
        "pairlen H 0 7\n"
        "   \t\n";
    DealRestrictions r;
    RestrictionError err;
    ASSERT_TRUE(ParseRestrictions(text, r, err)) << err.line << ": " << err.why;
    // Bounds such as the 13 of "len N S 5 13" or the 40 of "pairhcp 26 40" equal the defaults, so
    // want sets just the fields that differ. The byte comparison then also shows that no other
    // field was touched.
    DealRestrictions want;
    want.HcpMin[North] = 20;
    want.HcpMax[North] = 22;
    want.LengthMin[Spades][North] = 5;
    want.DistMax[West] = 2;
    want.PairHcpMin = 26;
    want.PairDistMin = 1;
    want.PairLengthMax[Hearts] = 7;
    EXPECT_EQ(std::memcmp(&r, &want, sizeof r), 0);
}

// The cases cover unknown words, seats and suits, lower and upper case, missing and extra numbers,
// trailing characters and values outside the range, such as 38 points for one hand.
TEST(DealRestrictText, MalformedLineRefusedWithItsNumber) {
    struct Case {
        const char* bad;
    };
    const Case cases[] = {
        {"hcp X 1 2"},    {"hcp N 1"},         {"hcp N 1 2 3"},   {"hcp N 0 38"},
        {"dist S 0 16"},  {"len N Z 1 2"},     {"len N 1 2"},     {"len N S 0 14"},
        {"pairhcp 0 41"}, {"pairdist -1 3"},   {"pairlen N 0 5"}, {"hcps N 1 2"},
        {"HCP N 1 2"},    {"hcp n 1 2"},       {"hcp N 1x 2"},    {"hcp NS 1 2"},
        {"pairlen S 5"},  {"len N S 5 13 13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad);
        // The bad line is third, behind a valid line and a comment, so the reported number has to
        // start at 1 and count comments too.
        const std::string text =
            std::string("hcp S 10 15\n# fine so far\n") + c.bad + "\nhcp E 1 2\n";
        DealRestrictions r;
        // A value set beforehand shows that a refusal resets the whole structure and does not
        // merely leave it unchanged.
        r.HcpMin[West] = 9;
        RestrictionError err;
        EXPECT_FALSE(ParseRestrictions(text, r, err));
        EXPECT_EQ(err.line, 3);
        EXPECT_FALSE(err.why.empty());
        EXPECT_EQ(r.HcpMin[South], 0) << "nothing of a refused text is kept";
        EXPECT_EQ(r.HcpMin[West], 0);
    }
}

// ---------------------------------------------------------------- cvtool

// cvtool beside the test binaries in the build tree (dist/bin), if built.
std::string CvtoolPath() {
    // The path is found from the running binary through /proc, so the working directory does not
    // matter. An empty string means that the link could not be read or the tool is not there.
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const auto p = self.parent_path().parent_path() / "dist" / "bin" / "cvtool";
    return std::filesystem::exists(p) ? p.string() : std::string();
}

struct ToolRun {
    int code = -1;
    std::string out;
};

ToolRun Cvtool(const std::string& args) {
    ToolRun r;
    // Error output is merged into the same pipe, so that the tests can check refusal messages as
    // well as normal output.
    const std::string cmd = CvtoolPath() + " deal " + args + " 2>&1";
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) r.out.append(buf, n);
    const int st = pclose(f);
    // pclose returns a wait status, not the exit code. A run that did not end by a normal exit
    // keeps -1.
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

class CvtoolDeal : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so the bodies can assume that the
        // tool exists.
        if (CvtoolPath().empty()) GTEST_SKIP() << "cvtool not built";
    }
};

TEST_F(CvtoolDeal, PrintsTheSessionDealSessionDeals) {
    const ToolRun r = Cvtool("--seed-low 777 --seed-high 4242 --deals 8 --status");
    ASSERT_EQ(r.code, 0) << r.out;
    // The file, then the status line.
    const size_t cut = r.out.rfind("\r\n", r.out.size() - 3);
    // The search for cut starts three characters before the end and so passes over the final CRLF.
    // It finds the one that closes the last line of the file, and cut + 2 is where the status line
    // begins.
    ASSERT_NE(cut, std::string::npos);
    EXPECT_EQ(r.out.substr(cut + 2), "OOOOOOOO\r\n");
    auto deals = std::make_unique<HandDeals>();
    HandFileError err;
    ASSERT_TRUE(ReadHandText(r.out.substr(0, cut + 2), HandRules::Game, *deals, err)) << err.text;
    ASSERT_EQ(deals->count, 8);

    auto g = AsmGlob::Create();
    int n = 8, lo = 777, hi = 4242;
    // With no restrictions each board takes its first layout, so a single try matches the tool,
    // which is run here without --tries.
    long tries = 1;
    DealSession(*g, n, lo, hi, tries);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(deals->deal[i].boardNo, i + 1);
        EXPECT_EQ(deals->deal[i].dealer, g->board.BoardDealer[i]);
        for (int k = 0; k < 16; ++k) EXPECT_EQ(deals->deal[i].hands[k], g->board.BoardHands[i][k]);
    }
}

TEST_F(CvtoolDeal, TypedSeedIsSplitWithoutReplacement) {
    const u32 seed = 123456789u;
    // The shift binds tighter than the mask, which gives low 3767 and high 19733 for this seed.
    const std::string split = "--seed-low " + std::to_string(seed >> 15 & 0xFFFF) +
                              " --seed-high " + std::to_string(seed & 0x7FFF);
    EXPECT_EQ(Cvtool("--seed 123456789 --deals 3").out, Cvtool(split + " --deals 3").out);
    EXPECT_EQ(Cvtool("--seed 0 --deals 2").out, Cvtool("--seed-low 0 --seed-high 0 --deals 2").out);
    // The largest seed shifted by 15 is 131071, which the 16-bit mask cuts to 65535.
    EXPECT_EQ(Cvtool("--seed 4294967295 --deals 1").out,
              Cvtool("--seed-low 65535 --seed-high 32767 --deals 1").out);
}

TEST_F(CvtoolDeal, RestrictionsAndRefusals) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("mb_deal_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string impossible = (dir / "impossible.txt").string();
    const std::string bad = (dir / "bad.txt").string();
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the tool opens it.
    std::ofstream(impossible) << "len N S 13 13\nlen S S 13 13\n";
    std::ofstream(bad) << "hcp N 20 22\n\n# comment\nlen N Q 5 13\n";

    ToolRun r = Cvtool("--seed 99 --deals 3 --tries 40 --restrict " + impossible + " --status");
    // A session whose restrictions cannot be met still exits with 0; the X marks in the status
    // line tell the result.
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out.substr(r.out.size() - 5), "XXX\r\n");

    r = Cvtool("--seed 99 --restrict " + bad);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("line 4"), std::string::npos) << r.out;

    for (const char* args : {"", "--seed 1 --clock", "--seed-low 5", "--seed 1 --deals 33",
                             "--seed 1 --deals 0", "--seed -1", "--seed-low 65536 --seed-high 1",
                             "--seed 1 --tries 0", "--seed 1 --bogus", "--seed 1 --restrict"}) {
        SCOPED_TRACE(args);
        r = Cvtool(args);
        EXPECT_EQ(r.code, 2);
        // The first line break must be the last character, which means that the message is a
        // single line.
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line: " << r.out;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
