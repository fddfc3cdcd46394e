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

#include "../support/hands.h"
#include "records/CVpbn.h"

using namespace mb;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that line ends survive for byte comparisons. A file that cannot be opened
// comes back as an empty string, with no error.
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The process number in the name keeps test runs that go on at the same time from overwriting each
// other's files.
std::string TempPath(const char* name) {
    return ::testing::TempDir() + "/mbpbn" + std::to_string(getpid()) + "_" + name;
}

// Every hand file shipped or used by the tests that reads without error.
std::vector<fs::path> SampleFiles() {
    // Files are picked by extension alone; the caller skips those that ReadHandFile refuses. The
    // shipped hands lie two levels above the test data, and directory_iterator throws if either
    // folder is missing.
    std::vector<fs::path> v;
    const fs::path tests(MB_TEST_DATA);
    for (const fs::path& dir : {tests, tests.parent_path().parent_path() / "data" / "MyHands"})
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".hnd") v.push_back(e.path());
    return v;
}

// One reading with all it gave back. The deals live on the heap, and ok stays false until the
// reader says otherwise.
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

// Compares board number, dealer and the sixteen suit masks, nothing else. Contract, play and
// vulnerability have to be checked separately.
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
    // The arguments come in the order of the seat numbers, N S E W, which is not the clockwise
    // order of a Deal tag. East is seat 2, so East's second suit goes to hands[2 * 4 + 1], which
    // is hands[9]. A hand that cannot be parsed fails the test, but the deal is still returned.
    for (int seat = 0; seat < 4; ++seat) {
        RankMask m[4];
        EXPECT_TRUE(mbtest::ParseHand(seats[seat], m)) << seats[seat];
        for (int suit = 0; suit < 4; ++suit) d.hands[seat * 4 + suit] = m[suit];
    }
    return d;
}

// Board 1 of the shipped sample, as four PBN hands.
const char* const N1 = "K5.KJ.AJ8543.KT5";
const char* const S1 = "T973.7.T62.Q6432";
const char* const E1 = "862.QT963.Q9.AJ9";
const char* const W1 = "AQJ4.A8542.K7.87";

// Expects text with LF alone; a CR already there would be doubled.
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
    // One value per deal; 2 comes out as "EW". No results are set in this test, so declarer,
    // contract and result are written as "?".
    const uint8_t vul[1] = {2};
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
    // A made contract counts the tricks above six, so 4 is written as 6 + 4 = 10 tricks. A
    // negative result counts from the contract instead: 4S needs 10, and two down leaves 8.
    r[0].contract.set("3N  "), r[0].status = South, r[0].result = 4;  // made with an overtrick
    r[1].contract.set("4SX "), r[1].status = West, r[1].result = -2;  // two down
    // A passed-out board differs from one not played: its contract is "Pass" with declarer and
    // result empty, while r[4], left at its defaults, gives "?" three times.
    r[2].contract.set("P.O."), r[2].status = StatusPassedOut;
    r[3].contract.set("1H  "), r[3].status = East, r[3].result = 1;  // just made
    // r[4] not played
    PbnOptions opt;
    opt.results = r;
    const std::string text = PbnText(deals, opt);
    const char* want[5][3] = {
        {"S", "3NT", "10"}, {"W", "4SX", "8"}, {"", "Pass", ""}, {"E", "1H", "7"}, {"?", "?", "?"}};
    // The search goes on from the last tag found, so each game's tags are looked for behind those
    // of the game before. Starting from 0 would find the first game every time. It also requires
    // the order declarer, contract, result.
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
        // A file the column reader refuses is passed over, not failed, since the test data may
        // hold broken files on purpose.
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
    // These floors keep the test from passing without having compared anything, for example when
    // the folders hold no readable hand files.
    EXPECT_GE(files, 5);
    EXPECT_GE(dealsSeen, 40);
}

TEST(Pbn, FilesOfOtherProgramsLoad) {
    // The cases all describe the same two games: the same cards, as board 1 dealt by North and
    // board 7 dealt by South.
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
        // The count also proves what must not become a game: the Board tag inside a note in the
        // third case and the heading game without a deal in the last one.
        ASSERT_EQ(r.deals->count, 2);
        EXPECT_TRUE(SameDeal(r.deals->deal[0], want1));
        // The hands follow clockwise from the seat named before the colon, so "E:" lists E, S, W,
        // N. In the third case East is given as "-" and gets the 13 cards the others leave.
        EXPECT_TRUE(SameDeal(r.deals->deal[1], want7));
    }
}

TEST(Pbn, MissingBoardAndDealer) {
    // The first game has no Board or Dealer tag at all. The second has both, but "?" and an empty
    // value count as not given, so it is numbered by its place in the file too.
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
        // The expected message number: 43 for a deal of the wrong shape, 41 for something that is
        // no card, 42 for a card given twice, 45 for a hand without 13 cards and 34 for an open
        // note. Leaving one hand open does not excuse a short one: South's twelve cards still give
        // 45.
        int text;
        int lineNo;  // 0: the bad line itself (line 3)
    } cases[] = {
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
        // Marks the target with values that are in none of the texts. If they are still there
        // afterwards, the failed reading has not touched the deals loaded before, although a good
        // game came ahead of the bad line.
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
        // A game without a Deal tag counts as no deal. No single line is to blame, so the line
        // number is 0.
        EXPECT_EQ(r.err.text, 47);
        EXPECT_EQ(r.err.lineNo, 0);
    }
}

TEST(Pbn, MoreThanThirtyTwoDealsLoadThirtyTwo) {
    for (int n : {32, 33, 40}) {
        SCOPED_TRACE(n);
        HandDeals deals;
        // HandDeals is filled to its limit of 32 here, so the games beyond it are added to the
        // text by hand.
        deals.count = 32;
        for (int i = 0; i < 32; ++i) deals.deal[i] = MakeDeal(i + 1, i % 4, N1, S1, E1, W1);
        std::string text = PbnText(deals);
        for (int i = 32; i < n; ++i)
            text += "[Board \"" + std::to_string(i + 1) + "\"]\n" +
                    "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 "
                    "T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]\n\n";
        Read r = ReadPbn(text);
        ASSERT_TRUE(r.ok) << r.err.text << " line " << r.err.lineNo;
        EXPECT_EQ(r.deals->count, 32);
        EXPECT_EQ(r.deals->deal[31].boardNo, 32);
        // Exactly 32 deals are not reported as cut off; the 33rd is the first to set the flag.
        EXPECT_EQ(r.truncated, n > 32);
        // The whole file is read: a broken deal far beyond the 32nd refuses it.
        if (n == 40) {
            EXPECT_FALSE(ReadPbn(text + "[Board \"99\"]\n[Deal \"junk\"]\n\n").ok);
        }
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
    // A file needs a tag to count as PBN. Comments, notes and a byte-order mark before it are
    // skipped, but a comment alone is not enough, and a byte-order mark before column text does
    // not turn it into PBN.
    for (const auto& c : cases) EXPECT_EQ(LooksLikePbn(c.text), c.pbn) << c.text;
    EXPECT_TRUE(IsPbnName("/a/b/deals.pbn"));
    EXPECT_TRUE(IsPbnName("DEALS.PBN"));
    EXPECT_FALSE(IsPbnName("deals.hnd"));
    // The extension needs its dot; a file simply called "pbn" does not have one.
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
    // The content decides, not the name: column text called .pbn must report false, and PBN called
    // .hnd must report true.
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
    // A file that is not there is reported through handErr, even though its name ends in .pbn.
    EXPECT_EQ(r.handErr.text, 32);
    for (const auto& p : {asPbnName, pbn, pbnAsHnd}) fs::remove(p);
}

TEST(Pbn, Messages) {
    // Stands in for the table of messages by showing the number asked for, so the expected strings
    // show which texts are used and in what order.
    auto textOf = [](int n) { return "<" + std::to_string(n) + ">"; };
    PbnError e;
    e.text = 38;
    e.lineNo = 12;
    e.line = "[Board \"65\"]";
    // The inner brackets belong to the tag and the outer pair is added by the message. With line
    // number 0, as below, the message is the text alone, without heading or line.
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
    // Every prefix is tried, from the empty text to the whole one. A cut may leave a readable file
    // or a broken one, so both outcomes are accepted and just the number of deals is checked.
    for (size_t n = 0; n <= full.size(); ++n) {
        Read r = ReadPbn(full.substr(0, n));
        if (r.ok) {
            EXPECT_LE(r.deals->count, 2);
        }
    }
    std::string noise;
    // The same bytes on every run. 251 is prime and does not divide 7919, so the values 0 to 250
    // all turn up, among them zero bytes, brackets, quotes and bytes beyond ASCII.
    for (int i = 0; i < 4000; ++i) noise += char((i * 7919) % 251);
    Read r = ReadPbn(noise);
    (void)r;
}

namespace {

// Board 1's hands from North clockwise, 3NT by North: East leads.
const char* const DealTag =
    "[Deal \"N:K5.KJ.AJ8543.KT5 862.QT963.Q9.AJ9 T973.7.T62.Q6432 AQJ4.A8542.K7.87\"]\n";
const char* const NorthNT = "[Declarer \"N\"]\n[Contract \"3NT\"]\n[Result \"9\"]\n";
// Four tricks in columns E S W N: West wins the first two, North the next two.
const char* const Trick1 = "HQ H7 HA HJ\n";
// The columns stay E S W N whoever leads. West leads this trick after winning the first, so the
// order of play is SA, S5, S2, S3.
const char* const Trick2 = "S2 S3 SA S5\n";
const char* const Trick3 = "S6 S7 SQ SK\n";
const char* const Trick4 = "D9 D2 D7 DA\n";

std::string Played(const std::string& play, const char* contract = NorthNT) {
    return std::string("[Board \"1\"]\n[Dealer \"N\"]\n") + DealTag + contract + "[Play \"E\"]\n" +
           play;
}

}  // namespace

// One row a form of what other programs write.
TEST(Pbn, FormsOtherProgramsWrite) {
    // Each trick is 12 characters with its line end, so the first 36 are exactly three tricks. The
    // row for cards not played cuts there and adds a fourth trick of its own.
    const std::string four = std::string(Trick1) + Trick2 + Trick3 + Trick4 + "*\n";
    struct Case {
        const char* name;
        std::string text;
        int games;
        int board;       // of the last game
        // Cards count in the order played, not as they stand in the line. In the row with a card
        // not held, West leads trick 2 with SA and North's CA is refused, so the play has 4 + 1 =
        // 5 cards, although S2 and S3 stand before them in the text.
        int cards;       // of the last game's play
        int declarer;    // of the last game; NoSeat: no contract
        bool irregular;  // "^"
        // The number of tricks as the Result tag gives it, so 9 for 3NT just made, unlike
        // BoardResult, which would say 3. Without the tag it is -1.
        int result;
        // A warning does not refuse the file. The part that cannot be used is dropped and the game
        // still loads: "8NT" leaves no contract, and board "1a" falls back to the place in the
        // file, 1.
        int warnText;  // 0: no warning
        int warnLine;
    } cases[] = {
        {"board number above 64", "[Board \"948\"]\n" + std::string(DealTag), 1, 948, 0, NoSeat,
         false, -1, 0, 0},
        {"tag without quotes, skipped",
         "[Event Random Deal #]\n[Board \"3\"]\n" + std::string(DealTag), 1, 3, 0, NoSeat, false,
         -1, 782, 1},
        {"export form's #",
         Played(four) +
             "\n[Board \"#\"]\n[Dealer \"#\"]\n[Deal \"#\"]\n[Declarer \"#\"]\n"
             "[Contract \"#\"]\n[Result \"8\"]\n[Play \"#\"]\n" +
             Trick1 + "*\n",
         2, 1, 4, North, false, 8, 0, 0},
        {"% lines", "% PBN 2.1\n%Creator: x\n" + Played("%" + std::string(Trick1) + Trick1 + "*\n"),
         1, 1, 4, North, false, 9, 0, 0},
        {"{} and ; comments",
         Played("HQ {over\ntwo lines} H7 ; the rest\nHA HJ\n" + std::string(Trick2) + "*\n"), 1, 1,
         8, North, false, 9, 0, 0},
        {"NAGs", Played("HQ $1 H7 $12 HA HJ$4\n*\n"), 1, 1, 4, North, false, 9, 0, 0},
        {"note references", Played("HQ =1= H7 HA=2= HJ\n*\n[Note \"1:a lead\"]\n"), 1, 1, 4, North,
         false, 9, 0, 0},
        {"! and ? after a card", Played("HQ! H7? HA!! HJ?!\nS2 !? S3 SA S5\n*\n"), 1, 1, 8, North,
         false, 9, 0, 0},
        {"- for a card not played", Played(four.substr(0, 36) + "- - - DA\n*\n"), 1, 1, 13, North,
         false, 9, 0, 0},
        {"* ends the play", Played(std::string(Trick1) + "*\n" + Trick2), 1, 1, 4, North, false, 9,
         0, 0},
        {"play stops at a claim", Played(std::string(Trick1) + Trick2 + Trick3 + "*\n"), 1, 1, 12,
         North, false, 9, 0, 0},
        {"irregular declarer",
         Played(std::string(Trick1) + "*\n",
                "[Declarer \"^N\"]\n[Contract \"3NTX\"]\n[Result \"9\"]\n"),
         1, 1, 4, North, true, 9, 0, 0},
        {"a card not held: the play ends before it",
         Played(std::string(Trick1) + "S2 S3 SA CA\n*\n"), 1, 1, 5, North, false, 9, 787, 9},
        {"a contract that cannot be read",
         "[Board \"2\"]\n" + std::string(DealTag) + "[Declarer \"N\"]\n[Contract \"8NT\"]\n", 1, 2,
         0, NoSeat, false, -1, 786, 4},
        {"a dealer that cannot be read", "[Board \"2\"]\n[Dealer \"Q\"]\n" + std::string(DealTag),
         1, 2, 0, NoSeat, false, -1, 784, 2},
        {"a board that is no number", "[Board \"1a\"]\n" + std::string(DealTag), 1, 1, 0, NoSeat,
         false, -1, 783, 1},
        {"# with nothing before", "[Board \"#\"]\n" + std::string(DealTag), 1, 1, 0, NoSeat, false,
         -1, 788, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PbnRead got;
        PbnError err;
        ASSERT_TRUE(ReadPbnGames(c.text, got, err)) << err.text << " line " << err.lineNo;
        ASSERT_EQ(int(got.games.size()), c.games);
        // The last game is the one of interest. In the row with "#" it takes board, deal and
        // contract from the game before, but keeps its own result of 8.
        const PbnGame& g = got.games.back();
        // The dealer is handed over from the game itself, so this compares the cards and the board
        // number and says nothing about the dealer.
        EXPECT_TRUE(SameDeal(g.deal, MakeDeal(c.board, g.deal.dealer, N1, S1, E1, W1)));
        EXPECT_EQ(g.deal.boardNo, c.board);
        EXPECT_EQ(g.cards, c.cards);
        // declarer has a meaning only together with a contract, so without one NoSeat is compared
        // instead.
        EXPECT_EQ(g.hasContract ? g.declarer : NoSeat, c.declarer);
        EXPECT_EQ(g.irregularDeclarer, c.irregular);
        EXPECT_EQ(g.result, c.result);
        if (c.warnText) {
            ASSERT_EQ(got.warnings.size(), 1u);
            EXPECT_EQ(got.warnings[0].text, c.warnText);
            EXPECT_EQ(got.warnings[0].lineNo, c.warnLine);
        } else {
            // The text after the macro is evaluated only if the check fails, so warnings[0] is not
            // touched while the list is empty.
            EXPECT_TRUE(got.warnings.empty())
                << got.warnings[0].text << " line " << got.warnings[0].lineNo;
        }
    }
}

TEST(Pbn, PlayIsReadInPlayOrder) {
    PbnRead got;
    PbnError err;
    const std::string text = Played(std::string(Trick1) + Trick2 + Trick3 + Trick4 + "*\n");
    ASSERT_TRUE(ReadPbnGames(text, got, err));
    const PbnGame& g = got.games[0];
    ASSERT_EQ(g.cards, 16);
    // Trick 1 from East; trick 2 and 3 from West, who won; trick 4 from North.
    const int seats[16] = {East, South, West, North, West,  North, East,  South,
                           West, North, East, South, North, East,  South, West};
    for (int k = 0; k < 16; ++k) EXPECT_EQ(g.seat[k], seats[k]) << k;
    // Card 12 is the first of trick 4. North leads it, although North's column is the last in the
    // line, so it is the ace of diamonds and not East's nine.
    EXPECT_EQ(g.suit[12], Diamonds);
    EXPECT_EQ(g.rank[12], 0);  // the ace
    EXPECT_EQ(std::string(g.contract().view()), "3N  ");
}

TEST(Pbn, WarningMessageNamesTheLine) {
    PbnRead got;
    PbnError err;
    ASSERT_TRUE(
        ReadPbnGames("[Board \"4\"]\n[Event Random Deal #]\n" + std::string(DealTag), got, err));
    ASSERT_EQ(got.warnings.size(), 1u);
    auto textOf = [](int n) { return "<" + std::to_string(n) + ">"; };
    // Unlike an error, a warning is a single line: the word for it, the line number, the reason
    // and the text in added brackets.
    EXPECT_EQ(PbnWarningMessage(got.warnings[0], textOf), "<781> 2: <782> [[Event Random Deal #]]");
    EXPECT_EQ(got.games[0].deal.boardNo, 4);
}

// A file as large as bidding-practice sets: every deal loads and comes
// back from the writer as it was, played games included.
TEST(Pbn, FourThousandDealsRoundTrip) {
    std::vector<PbnGame> games(4000);
    uint32_t seed = 12345;
    // A fixed seed gives the same deals on every run. The unsigned product wraps around by
    // definition, and the lowest 8 bits are dropped because they repeat after short periods in a
    // generator of this kind.
    auto next = [&]() { return seed = seed * 1103515245u + 12345u, seed >> 8; };
    for (size_t i = 0; i < games.size(); ++i) {
        PbnGame& g = games[i];
        int cards[52];
        for (int c = 0; c < 52; ++c) cards[c] = c;
        // Shuffles from the top down: each place swaps with one at or below it, so the 52 cards
        // stay complete and no card is doubled.
        for (int c = 51; c > 0; --c) std::swap(cards[c], cards[next() % uint32_t(c + 1)]);
        // Places 0 to 12 go to seat 0, the next 13 to seat 1 and so on. If place 14 holds card 30,
        // that is seat 1, suit 30 / 13 = 2 and rank 30 % 13 = 4, so bit 4 is set in hands[1 * 4 +
        // 2].
        for (int c = 0; c < 52; ++c)
            g.deal.hands[(c / 13) * 4 + cards[c] / 13] |= RankMask(1u << (cards[c] % 13));
        g.deal.boardNo = int(i) * 3 + 1;  // far beyond 64
        g.deal.dealer = int(i % 5);       // 4: not given
        g.vulnerability = int(i % 4);
        // The remainders 3 and 5 cannot meet, so no game is both passed out and given a contract.
        // The other games have neither and must come back that way.
        if (i % 7 == 3) g.passedOut = true;
        if (i % 7 == 5) {
            g.hasContract = true;
            // i % 7 is 5 in this branch, so the level is 6 in each of these games; strain,
            // doubling and declarer are what vary. For the same reason the result is 5 or 12.
            g.level = 1 + int(i % 7);
            g.strain = int(i % 5);
            g.doubled = int(i % 3);
            g.declarer = int(i % 4);
            g.irregularDeclarer = i % 2;
            g.result = int(i % 14);
        }
    }
    // One game with a play: the one the forms above use.
    PbnRead one;
    PbnError err;
    // The play has no closing "*" here: the end of the text ends it, and the 16 cards still count.
    ASSERT_TRUE(ReadPbnGames(Played(std::string(Trick1) + Trick2 + Trick3 + Trick4), one, err));
    games[1234] = one.games[0];
    // The copied game brings board number 1 along. It gets the number of its place back, 1234 * 3
    // + 1 = 3703, to keep the numbering of the others.
    games[1234].deal.boardNo = 1234 * 3 + 1;

    const std::string text = PbnGamesText(games);
    PbnRead back;
    ASSERT_TRUE(ReadPbnGames(text, back, err)) << err.text << " line " << err.lineNo;
    // The writer's own text must not give the reader cause for a single warning, not even with
    // board numbers beyond 64 or a dealer that is not given.
    EXPECT_TRUE(back.warnings.empty());
    ASSERT_EQ(back.games.size(), games.size());
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(i);
        const PbnGame &a = games[i], &b = back.games[i];
        ASSERT_TRUE(SameDeal(a.deal, b.deal));
        EXPECT_EQ(a.vulnerability, b.vulnerability);
        EXPECT_EQ(a.passedOut, b.passedOut);
        EXPECT_EQ(a.hasContract, b.hasContract);
        // The contract's text covers level, strain and doubling in one comparison.
        EXPECT_EQ(std::string(a.contract().view()), std::string(b.contract().view()));
        EXPECT_EQ(a.declarer, b.declarer);
        EXPECT_EQ(a.irregularDeclarer, b.irregularDeclarer);
        EXPECT_EQ(a.result, b.result);
        // Has to stop the test when the numbers differ, since the loop below reads both games up
        // to a.cards.
        ASSERT_EQ(a.cards, b.cards);
        for (int k = 0; k < a.cards; ++k)
            EXPECT_TRUE(a.seat[k] == b.seat[k] && a.suit[k] == b.suit[k] && a.rank[k] == b.rank[k]);
    }
    EXPECT_EQ(back.games[1234].cards, 16);
    // Written again, the text is the same.
    EXPECT_EQ(PbnGamesText(back.games), text);
}
