// PBN: the export text, round trips of every shipped deal, files as other
// programs write them, malformed files, the 32-deal limit and the choice
// between PBN and the column format when a file is loaded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "records/CVpbn.h"

using namespace mb;
namespace fs = std::filesystem;

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string TempPath(const char* name) {
    return ::testing::TempDir() + "/mbpbn" + std::to_string(getpid()) + "_" + name;
}

// Every hand file shipped or used by the tests that reads without error.
std::vector<fs::path> SampleFiles() {
    std::vector<fs::path> v;
    const fs::path tests(MB_TEST_DATA);
    for (const fs::path& dir : {tests, tests.parent_path().parent_path() / "data" / "MyHands"})
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".hnd") v.push_back(e.path());
    return v;
}

struct Read {
    bool ok = false;
    bool truncated = false;
    PbnError err;
    std::unique_ptr<HandDeals> deals = std::make_unique<HandDeals>();
};

Read ReadPbn(const std::string& text) {
    Read r;
    r.ok = ReadPbnText(text, *r.deals, r.err, &r.truncated);
    return r;
}

bool SameDeal(const HandDeal& a, const HandDeal& b) {
    if (a.boardNo != b.boardNo || a.dealer != b.dealer) return false;
    for (int k = 0; k < 16; ++k)
        if (a.hands[k] != b.hands[k]) return false;
    return true;
}

// hands given as "S.H.D.C" per seat N S E W.
HandDeal MakeDeal(int board, int dealer, const char* n, const char* s, const char* e,
                  const char* w) {
    HandDeal d;
    d.boardNo = board;
    d.dealer = dealer;
    const char* seats[4] = {n, s, e, w};
    for (int seat = 0; seat < 4; ++seat) {
        std::string h = seats[seat];
        int suit = Spades;
        std::string part;
        for (size_t i = 0; i <= h.size(); ++i) {
            if (i == h.size() || h[i] == '.') {
                RankMask m = 0;
                EXPECT_TRUE(ParseHolding(part.empty() ? "-" : part, m)) << part;
                d.hands[seat * 4 + suit--] = m;
                part.clear();
            } else {
                part += h[i];
            }
        }
    }
    return d;
}

// Board 1 of the shipped sample, as four PBN hands.
const char* const N1 = "K5.KJ.AJ8543.KT5";
const char* const S1 = "T973.7.T62.Q6432";
const char* const E1 = "862.QT963.Q9.AJ9";
const char* const W1 = "AQJ4.A8542.K7.87";

std::string Crlf(const std::string& lf) {
    std::string s;
    for (char c : lf) {
        if (c == '\n') s += '\r';
        s += c;
    }
    return s;
}

}  // namespace

TEST(Pbn, ExportGameAsWritten) {
    HandDeals deals;
    deals.count = 1;
    deals.deal[0] = MakeDeal(1, North, N1, S1, E1, W1);
    PbnOptions opt;
    opt.date = "2026.12.25";
    const u8 vul[1] = {2};
    opt.vulnerability = vul;
    EXPECT_EQ(PbnText(deals, opt), Crlf("% PBN 2.1\n"
                                        "% EXPORT\n"
                                        "\n"
                                        "[Event \"Zelvo MiniBridge\"]\n"
                                        "[Site \"?\"]\n"
                                        "[Date \"2026.12.25\"]\n"
                                        "[Board \"1\"]\n"
                                        "[West \"?\"]\n"
                                        "[North \"?\"]\n"
                                        "[East \"?\"]\n"
                                        "[South \"?\"]\n"
                                        "[Dealer \"N\"]\n"
                                        "[Vulnerable \"EW\"]\n"
                                        "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 "
                                        "T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]\n"
                                        "[Scoring \"?\"]\n"
                                        "[Declarer \"?\"]\n"
                                        "[Contract \"?\"]\n"
                                        "[Result \"?\"]\n"
                                        "\n"));
}

TEST(Pbn, PlayedDealsCarryContractDeclarerAndTricks) {
    HandDeals deals;
    deals.count = 5;
    for (int i = 0; i < 5; ++i) deals.deal[i] = MakeDeal(i + 1, North, N1, S1, E1, W1);
    BoardResult r[5];
    r[0].contract.set("3N  "), r[0].status = South, r[0].result = 4;  // made with an overtrick
    r[1].contract.set("4SX "), r[1].status = West, r[1].result = -2;  // two down
    r[2].contract.set("P.O."), r[2].status = StatusPassedOut;
    r[3].contract.set("1H  "), r[3].status = East, r[3].result = 1;  // just made
    // r[4] not played
    PbnOptions opt;
    opt.results = r;
    const std::string text = PbnText(deals, opt);
    const char* want[5][3] = {
        {"S", "3NT", "10"}, {"W", "4SX", "8"}, {"", "Pass", ""}, {"E", "1H", "7"}, {"?", "?", "?"}};
    size_t at = 0;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        for (int k = 0; k < 3; ++k) {
            const char* name[3] = {"[Declarer \"", "[Contract \"", "[Result \""};
            const std::string tag = std::string(name[k]) + want[i][k] + "\"]\r\n";
            const size_t p = text.find(name[k], at);
            ASSERT_NE(p, std::string::npos);
            EXPECT_EQ(text.substr(p, tag.size()), tag);
            at = p;
        }
    }
}

TEST(Pbn, EverySampleDealRoundTrips) {
    int files = 0, dealsSeen = 0;
    for (const fs::path& path : SampleFiles()) {
        SCOPED_TRACE(path.string());
        HandDeals col;
        HandFileError herr;
        if (!ReadHandFile(path.string(), HandRules::Game, col, herr)) continue;
        ++files;
        const std::string text = PbnText(col);
        Read r = ReadPbn(text);
        ASSERT_TRUE(r.ok) << r.err.text << " line " << r.err.lineNo << " [" << r.err.line << "]";
        ASSERT_EQ(r.deals->count, col.count);
        EXPECT_FALSE(r.truncated);
        for (int i = 0; i < col.count; ++i)
            EXPECT_TRUE(SameDeal(r.deals->deal[i], col.deal[i])) << "deal " << i + 1;
        // And back to the column file byte for byte.
        EXPECT_EQ(HandFileText(*r.deals), HandFileText(col));
        dealsSeen += col.count;
    }
    EXPECT_GE(files, 5);
    EXPECT_GE(dealsSeen, 40);
}

TEST(Pbn, FilesOfOtherProgramsLoad) {
    const HandDeal want1 = MakeDeal(1, North, N1, S1, E1, W1);
    const HandDeal want7 = MakeDeal(7, South, N1, S1, E1, W1);
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"export form, CR LF",
         Crlf(
             "% PBN 2.1\n% EXPORT\n\n[Event \"Club night\"]\n[Board \"1\"]\n[Dealer \"N\"]\n"
             "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]\n"
             "\n[Board \"7\"]\n[Dealer \"S\"]\n"
             "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]\n")},
        {"other tag order, first seat East, lower case, tens as 10",
         "[Deal \"E:862.q10963.q9.aj9 t973.7.T62.Q6432 AQJ4.A8542.K7.87 K5.KJ.AJ8543.K105\"]\n"
         "[Vulnerable \"All\"]\n[Dealer \"N\"]\n[Board \"1\"]\n\n"
         "[Dealer \"s\"]\n[Board \"7\"]\n"
         "[Deal \"S:T973.7.T62.Q6432 AQJ4.A8542.K7.87 K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9\"]\n"},
        {"comments, notes, section data, no empty line between games",
         "% written by another program\n"
         "; a comment line\n"
         "{ a note\n  over [three] lines\n  [Board \"99\"] }\n"
         "[Event \"x\"] ; comment after a tag\n"
         "[Board \"1\"] {note} [Dealer \"N\"]\n"
         "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]\n"
         "[Auction \"N\"]\n1NT Pass 3NT AP\n"
         "[Play \"E\"]\nS2 SA S3 SK\n*\n"
         "[Board \"7\"]\n[Dealer \"S\"]\n"
         "[Deal \"N:K5.KJ.AJ8543.KT5 - T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]\n"},
        {"byte-order mark",
         "\xEF\xBB\xBF[Board \"1\"]\n[Dealer \"N\"]\n"
         "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]\n\n"
         "[Board \"7\"]\n[Dealer \"S\"]\n"
         "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]\n"},
        {"header game without a deal, escaped quote, tabs",
         "[Event \"Say \\\"hi\\\"\"]\n[Site \"Home\"]\n\n"
         "[Board\t\"1\"]\n  [Dealer \"N\"]  \n"
         "[Deal \"N:K5.KJ.AJ8543.KT5  862.QT963.Q9.AJ9\tT973.7.T62.Q6432 AQJ4.A8542.K7.87 \"]\n"
         "\r\n \t\n"
         "[Board \"7\"][Dealer \"S\"]"
         "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Read r = ReadPbn(c.text);
        ASSERT_TRUE(r.ok) << r.err.text << " line " << r.err.lineNo << " [" << r.err.line << "]";
        ASSERT_EQ(r.deals->count, 2);
        EXPECT_TRUE(SameDeal(r.deals->deal[0], want1));
        EXPECT_TRUE(SameDeal(r.deals->deal[1], want7));
    }
}

TEST(Pbn, MissingBoardAndDealer) {
    Read r = ReadPbn(
        "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]\n\n"
        "[Board \"?\"][Dealer \"\"]"
        "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]\n");
    ASSERT_TRUE(r.ok) << r.err.text;
    ASSERT_EQ(r.deals->count, 2);
    // The game's position, and the blank dealer of the column format.
    EXPECT_EQ(r.deals->deal[0].boardNo, 1);
    EXPECT_EQ(r.deals->deal[1].boardNo, 2);
    EXPECT_EQ(r.deals->deal[0].dealer, 4);
    EXPECT_EQ(r.deals->deal[1].dealer, 4);
}

TEST(Pbn, MalformedFilesGiveTheLineAndLoadNothing) {
    const std::string good =
        "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]";
    struct Case {
        const char* name;
        std::string bad;  // line 3, after a good game and an empty line, before a Deal tag
        int text;
        int lineNo;  // 0: the bad line itself (line 3)
    } cases[] = {
        {"quote missing", "[Board 1]", 37, 0},
        {"bracket missing", "[Board \"1\"", 37, 0},
        {"value not closed", "[Board \"1]", 37, 0},
        {"no name", "[ \"1\"]", 37, 0},
        {"board too high", "[Board \"65\"]", 38, 0},
        {"board not a number", "[Board \"1a\"]", 38, 0},
        {"dealer", "[Dealer \"X\"]", 39, 0},
        {"seat before the colon", "[Deal \"X:K5.KJ.AJ8543.KT5 - - -\"]", 43, 0},
        {"three hands", "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q6432\"]", 43, 0},
        {"two hands open", "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 - -\"]", 43, 0},
        {"five suits",
         "[Deal \"N:K5.KJ.AJ8543.KT5. 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]", 43,
         0},
        {"not a card",
         "[Deal \"N:K5.KJ.AJ8543.KX5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]", 41, 0},
        {"one without zero",
         "[Deal \"N:K5.KJ.AJ8543.K15 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]", 41, 0},
        {"card twice in a hand",
         "[Deal \"N:K5.KJ.AJ8543.KK5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]", 42, 0},
        {"card in two hands",
         "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.8K\"]", 42, 0},
        {"twelve cards",
         "[Deal \"N:K5.KJ.AJ8543.KT 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]", 45, 0},
        {"twelve cards with one hand open",
         "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q643 -\"]", 45, 0},
        {"note not closed", "{ a note that never ends", 34, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = good + "\r\n\r\n" + c.bad + "\r\n" + good + "\r\n";
        auto r = std::make_unique<Read>();
        r->deals->count = 3;  // what was loaded before
        r->deals->deal[0].boardNo = 42;
        r->ok = ReadPbnText(text, *r->deals, r->err);
        EXPECT_FALSE(r->ok);
        EXPECT_EQ(r->err.text, c.text);
        EXPECT_EQ(r->err.lineNo, c.lineNo ? c.lineNo : 3);
        EXPECT_EQ(r->err.line, c.bad);
        EXPECT_EQ(r->deals->count, 3);
        EXPECT_EQ(r->deals->deal[0].boardNo, 42);
    }
}

TEST(Pbn, NoDealAtAll) {
    for (const char* text : {"", "% PBN 2.1\r\n% EXPORT\r\n", "[Event \"x\"]\n[Board \"1\"]\n"}) {
        Read r = ReadPbn(text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.err.text, 47);
        EXPECT_EQ(r.err.lineNo, 0);
    }
}

TEST(Pbn, MoreThanThirtyTwoDealsLoadThirtyTwo) {
    for (int n : {32, 33, 40}) {
        SCOPED_TRACE(n);
        HandDeals deals;
        deals.count = 32;
        for (int i = 0; i < 32; ++i) deals.deal[i] = MakeDeal(i + 1, i % 4, N1, S1, E1, W1);
        std::string text = PbnText(deals);
        // Games beyond the 32nd, the last of them broken: never read.
        for (int i = 32; i < n; ++i) {
            if (i + 1 == n && n > 33)
                text += "[Board \"99\"]\n[Deal \"junk\"]\n\n";
            else
                text += "[Board \"" + std::to_string(i + 1) + "\"]\n" +
                        "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 "
                        "T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]\n\n";
        }
        Read r = ReadPbn(text);
        ASSERT_TRUE(r.ok) << r.err.text << " line " << r.err.lineNo;
        EXPECT_EQ(r.deals->count, 32);
        EXPECT_EQ(r.deals->deal[31].boardNo, 32);
        EXPECT_EQ(r.truncated, n > 32);
    }
}

TEST(Pbn, WhichReaderAFileGets) {
    struct Case {
        const char* text;
        bool pbn;
    } cases[] = {
        {"         1              N\r\n", false},
        {"       *\r\n         1              N\r\n", false},
        {"[Board \"1\"]", true},
        {"% PBN 2.1\r\n% EXPORT\r\n\r\n[Event \"\"]", true},
        {"; comment\n  {note} [Board \"1\"]", true},
        {"", false},
        {"% only a comment", false},
        {"\xEF\xBB\xBF[Board \"1\"]", true},
        {"\xEF\xBB\xBF         1              N\r\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LooksLikePbn(c.text), c.pbn) << c.text;
    EXPECT_TRUE(IsPbnName("/a/b/deals.pbn"));
    EXPECT_TRUE(IsPbnName("DEALS.PBN"));
    EXPECT_FALSE(IsPbnName("deals.hnd"));
    EXPECT_FALSE(IsPbnName("pbn"));
}

TEST(Pbn, LoadingEitherKind) {
    const std::string sample =
        (fs::path(MB_TEST_DATA).parent_path().parent_path() / "data" / "MyHands" / "sample.hnd")
            .string();
    auto col = std::make_unique<HandDeals>();
    HandFileError herr;
    ASSERT_TRUE(ReadHandFile(sample, HandRules::Game, *col, herr));

    // The column format under a .pbn name (as saved by the column writer)
    // and PBN under any name both load.
    const std::string asPbnName = TempPath("columns.pbn"), pbn = TempPath("real.pbn"),
                      pbnAsHnd = TempPath("real.hnd");
    std::ofstream(asPbnName, std::ios::binary) << Slurp(sample);
    ASSERT_TRUE(WritePbnFile(pbn, *col));
    std::ofstream(pbnAsHnd, std::ios::binary) << Slurp(pbn);
    for (const auto& [path, isPbn] : {std::pair{asPbnName, false}, {pbn, true}, {pbnAsHnd, true}}) {
        SCOPED_TRACE(path);
        auto got = std::make_unique<HandDeals>();
        DealFileRead r;
        ASSERT_TRUE(ReadDealFile(path, *got, r));
        EXPECT_EQ(r.pbn, isPbn);
        EXPECT_EQ(HandFileText(*got), HandFileText(*col));
    }
    DealFileRead r;
    auto got = std::make_unique<HandDeals>();
    EXPECT_FALSE(ReadDealFile(TempPath("missing.pbn"), *got, r));
    EXPECT_EQ(r.handErr.text, 32);
    for (const auto& p : {asPbnName, pbn, pbnAsHnd}) fs::remove(p);
}

TEST(Pbn, Messages) {
    auto textOf = [](int n) { return "<" + std::to_string(n) + ">"; };
    PbnError e;
    e.text = 38;
    e.lineNo = 12;
    e.line = "[Board \"65\"]";
    EXPECT_EQ(PbnErrorMessage(e, textOf), "<46>\r<36> 12: [[Board \"65\"]]\r<38>");
    e = PbnError{};
    e.text = 47;
    EXPECT_EQ(PbnErrorMessage(e, textOf), "<47>");
}

TEST(Pbn, HostileInputNeverCrashes) {
    // Cut-off tags, notes and values at every length of a real file.
    HandDeals deals;
    deals.count = 2;
    deals.deal[0] = MakeDeal(1, North, N1, S1, E1, W1);
    deals.deal[1] = MakeDeal(2, East, N1, S1, E1, W1);
    const std::string full = PbnText(deals) + "{ note } [Play \"W\"]\n; x\n";
    for (size_t n = 0; n <= full.size(); ++n) {
        Read r = ReadPbn(full.substr(0, n));
        if (r.ok) {
            EXPECT_LE(r.deals->count, 2);
        }
    }
    std::string noise;
    for (int i = 0; i < 4000; ++i) noise += char((i * 7919) % 251);
    Read r = ReadPbn(noise);
    (void)r;
}
