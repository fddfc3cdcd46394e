// Hand files: the writer's layout, both readers' rules, every error case
// and what a failed read leaves behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "records/CVhandFile.h"

using namespace mb;

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Data(const char* name) { return std::string(MB_TEST_DATA) + "/" + name; }

// The lines of the golden file, without line ends.
std::vector<std::string> GoldenLines() {
    std::vector<std::string> v;
    std::istringstream in(Slurp(Data("three_deals.hnd")));
    for (std::string l; std::getline(in, l);) {
        // Strips the CR so that Join can put either kind of line end back.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}

// Ends every line with `eol`, the last one too.
std::string Join(const std::vector<std::string>& v, const char* eol = "\r\n") {
    std::string s;
    for (const auto& l : v) s += l + eol;
    return s;
}

// A line of the form the writer uses, holdings given for S W N E.
std::string SuitLine(const char* s, const char* w, const char* n, const char* e) {
    // Eight blanks, then four fields of 16 columns, 72 in all. Counted from 0, South starts at
    // column 8, West at 24, North at 40 and East at 56.
    std::string l(8, ' ');
    for (const char* h : {s, w, n, e}) {
        std::string cell(h);
        // The resize pads a short holding and would also cut one longer than 16 characters, so a
        // holding that overruns its field has to be written out by hand.
        cell.resize(16, ' ');
        l += cell;
    }
    return l;
}

// One deal: South all spades, West hearts, North diamonds, East clubs.
std::vector<std::string> OneDeal(const char* deal = "         1              N") {
    // The tests replace lines by index: 0 is the deal line, 1 and 2 are comments, and 3 to 6 are
    // spades, hearts, diamonds and clubs. As built, each suit is complete and each hand has 13
    // cards, so a changed line is the only fault.
    return {deal,
            "       *",
            "       *South           West            North           East",
            SuitLine("AKQJT98765432", "-", "-", "-"),
            SuitLine("-", "AKQJT98765432", "-", "-"),
            SuitLine("-", "-", "AKQJT98765432", "-"),
            SuitLine("-", "-", "-", "AKQJT98765432")};
}

// The outcome of one read. Each Read has its own HandDeals on the heap, so no case sees deals left
// by another.
struct Read {
    bool ok;
    HandFileError err;
    std::unique_ptr<HandDeals> deals = std::make_unique<HandDeals>();
};

// Calls ReadHandText on text in memory, under the Game rules unless the test names others.
Read ReadText(const std::string& text, HandRules rules = HandRules::Game) {
    Read r;
    r.ok = ReadHandText(text, rules, *r.deals, r.err);
    return r;
}

}  // namespace

TEST(HandFile, GoldenFileReads) {
    Read r = ReadText(Slurp(Data("three_deals.hnd")));
    ASSERT_TRUE(r.ok) << r.err.text;
    ASSERT_EQ(r.deals->count, 3);
    const int boards[] = {1, 2, 17}, dealers[] = {North, East, West};
    for (int i = 0; i < 3; ++i) {
        const HandDeal& d = r.deals->deal[i];
        EXPECT_EQ(d.boardNo, boards[i]);
        EXPECT_EQ(d.dealer, dealers[i]);
        for (int suit = 0; suit < 4; ++suit) {
            RankMask all = 0;
            for (int seat = 0; seat < 4; ++seat) {
                // No rank may already be held by an earlier seat; together with the FullSuit check
                // after the loop, this proves that each card was dealt exactly once.
                EXPECT_EQ(all & d.hands[seat * 4 + suit], 0);
                all |= d.hands[seat * 4 + suit];
            }
            EXPECT_EQ(all, FullSuit);
        }
    }
    // First deal, North's spades "T42" and South's clubs "2".
    EXPECT_EQ(r.deals->deal[0].hands[North * 4 + Spades], (1 << 4) | (1 << 10) | (1 << 12));
    // Holdings are indexed by seat * 4 + suit. A rank's bit is 14 minus its value: the ten is bit
    // 4, the four bit 10 and the two bit 12.
    EXPECT_EQ(r.deals->deal[0].hands[South * 4 + Clubs], 1 << 12);
}

TEST(HandFile, WriterReproducesTheGoldenFile) {
    const std::string golden = Slurp(Data("three_deals.hnd"));
    Read r = ReadText(golden);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(HandFileText(*r.deals), golden);
    // Passing false makes the writer spell the ten as "10" instead of "T".
    EXPECT_EQ(HandFileText(*r.deals, false), Slurp(Data("three_deals_ten10.hnd")));
}

TEST(HandFile, EditorHabitsReadTheSame) {
    // Tabs on the 8-column stops, LF only, lower case, blank lines, a
    // comment between suit lines, "1 " for board 1; and the "10" file.
    Read golden = ReadText(Slurp(Data("three_deals.hnd")));
    ASSERT_TRUE(golden.ok);
    // Comparing the writer's text checks the number of deals, boards, dealers and holdings in one
    // step, whatever spelling the input used.
    const std::string want = HandFileText(*golden.deals);
    for (const char* name : {"three_deals_tabs.hnd", "three_deals_ten10.hnd"}) {
        Read r = ReadText(Slurp(Data(name)));
        ASSERT_TRUE(r.ok) << name << " error " << r.err.text << " [" << r.err.line << "]";
        EXPECT_EQ(HandFileText(*r.deals), want) << name;
    }
    auto lines = GoldenLines();
    EXPECT_EQ(HandFileText(*ReadText(Join(lines, "\n")).deals), want);
    // A byte-order mark before the first line does not move its columns.
    Read bom = ReadText("\xEF\xBB\xBF" + Join(lines));
    ASSERT_TRUE(bom.ok) << bom.err.text;
    EXPECT_EQ(HandFileText(*bom.deals), want);
}

// The number takes columns 8 and 9, counted from 0, and the dealer column 24. Game rules accept "7
// " with the digit on the left, but Auto rules want it on the right. 64 is the highest number
// accepted, and 0 is valid. A blank dealer column, or a line that ends before it, gives dealer 4,
// meaning none.
TEST(HandFile, BoardNumbersAndDealers) {
    struct Case {
        const char* dealLine;
        HandRules rules;
        bool ok;
        int board, dealer;
    } cases[] = {
        {"         7              S", HandRules::Game, true, 7, South},
        {"        7               S", HandRules::Game, true, 7, South},
        {"        07              e", HandRules::Game, true, 7, East},
        {"        7               S", HandRules::Auto, false, 0, 0},
        {"         7              S", HandRules::Auto, true, 7, South},
        {"        64              W", HandRules::Game, true, 64, West},
        {"        65              W", HandRules::Game, false, 0, 0},
        {"         0               ", HandRules::Game, true, 0, 4},
        {"        x1              N", HandRules::Game, false, 0, 0},
        {"        -1              N", HandRules::Game, false, 0, 0},
        {"         1", HandRules::Game, true, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dealLine);
        Read r = ReadText(Join(OneDeal(c.dealLine)), c.rules);
        EXPECT_EQ(r.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(r.deals->deal[0].boardNo, c.board);
            EXPECT_EQ(r.deals->deal[0].dealer, c.dealer);
        } else {
            // A bad number gives the same error whether it is out of range, not numeric or
            // misplaced under the Auto rules, and the offending line comes with it.
            EXPECT_EQ(r.err.text, 38);
            EXPECT_TRUE(r.err.hasLine);
        }
    }
}

TEST(HandFile, FormatErrors) {
    struct Case {
        const char* name;
        int lineNo;         // line of OneDeal() replaced, -1 none
        std::string with;   // its new text
        int text;           // language text of the case
        std::string shown;  // the line the message shows (80 columns), "" none
    };
    // The reader reports a line at its full width of 80 columns, so the expected text needs
    // trailing blanks.
    auto pad = [](std::string s) {
        s.resize(80, ' ');
        return s;
    };
    // Error 39 is a bad dealer, 41 a bad character, 42 a rank dealt twice in a suit and 44 a suit
    // with cards missing. A 1 counts only as the start of "10", so AK19 is a bad character. A
    // blank line in place of a suit line is not skipped but read as four empty holdings, hence 44.
    // The reported line is in upper case even when the input was not.
    const std::vector<Case> cases = {
        {"bad dealer", 0, "         1              X", 39, pad("         1              X")},
        {"bad character", 3, SuitLine("AKQJ98765432", "T", "-", "X"), 41,
         pad(SuitLine("AKQJ98765432", "T", "-", "X"))},
        {"one without zero", 3, SuitLine("AK19", "QJT8765432", "-", "-"), 41,
         pad(SuitLine("AK19", "QJT8765432", "-", "-"))},
        {"rank twice in a holding", 3, SuitLine("AKQJT98765432A", "-", "-", "-"), 42,
         pad(SuitLine("AKQJT98765432A", "-", "-", "-"))},
        {"rank in two hands", 3, SuitLine("AKQJT9876543", "2", "2", "-"), 42,
         pad(SuitLine("AKQJT9876543", "2", "2", "-"))},
        {"suit incomplete", 3, SuitLine("AKQJT987654", "-", "-", "-"), 44,
         pad(SuitLine("AKQJT987654", "-", "-", "-"))},
        {"blank suit line", 4, "", 44, pad("")},
        {"lower case shown upper", 3, SuitLine("akqjt98765432", "-", "-", "x"), 41,
         pad(SuitLine("AKQJT98765432", "-", "-", "X"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a fresh valid deal for each case, so one fault never carries over to the
        // next.
        auto lines = OneDeal();
        lines[size_t(c.lineNo)] = c.with;
        Read r = ReadText(Join(lines));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.err.text, c.text);
        EXPECT_TRUE(r.err.hasLine);
        EXPECT_EQ(r.err.line, c.shown);
    }
}

TEST(HandFile, HandsWithoutThirteenCards) {
    // Every suit complete, but South 14 cards and West 12.
    auto lines = OneDeal();
    // South holds 13 spades and now the ace of hearts, 14 cards, while West keeps 12 hearts. The
    // suit itself is still complete, so the check per suit passes.
    lines[4] = SuitLine("A", "KQJT98765432", "-", "-");
    Read r = ReadText(Join(lines));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.err.text, 45);
    // Hand sizes are known only after the fourth suit line, so the clubs line is reported although
    // the change was in hearts. Only the first 72 columns are compared, since SuitLine does not
    // pad to 80.
    EXPECT_EQ(r.err.line.substr(0, 72), lines[6]);
}

TEST(HandFile, EndOfFileInsideADeal) {
    auto lines = OneDeal();
    // Five lines leave only the spades and hearts lines of the deal. The error carries no line, as
    // the one it needs was never there.
    lines.resize(5);
    Read r = ReadText(Join(lines));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.err.text, 40);
    EXPECT_FALSE(r.err.hasLine);
    // Comments do not count as suit lines.
    lines = OneDeal();
    lines.insert(lines.begin() + 5, "       *");
    EXPECT_TRUE(ReadText(Join(lines)).ok);
    // Removes the clubs line. The file still has seven lines, but with the inserted comment only
    // three of them are suit lines.
    lines.pop_back();
    EXPECT_EQ(ReadText(Join(lines)).err.text, 40);
}

TEST(HandFile, HoldingFieldEdges) {
    // 13 ranks with "10" fill South's field; the two blanks end it.
    auto lines = OneDeal();
    // "AKQJ1098765432" is 14 characters for 13 cards, which leaves two of the field's 16 columns
    // blank.
    lines[3] = SuitLine("AKQJ1098765432", "-", "-", "-");
    Read r = ReadText(Join(lines));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.deals->deal[0].hands[South * 4 + Spades], FullSuit);
    // AK1098 and AKT98 are the same holding.
    lines = OneDeal();
    // Eleven spades and two hearts for South, the reverse for West, keep both hands at 13. The two
    // reads swap which line spells the ten as "10", so equal output shows that the spelling is not
    // kept.
    lines[3] = SuitLine("AK1098765432", "QJ", "-", "-");
    lines[4] = SuitLine("QJ", "AKT98765432", "-", "-");
    Read a = ReadText(Join(lines));
    ASSERT_TRUE(a.ok) << a.err.text;
    lines[3] = SuitLine("AKT98765432", "QJ", "-", "-");
    lines[4] = SuitLine("QJ", "AK1098765432", "-", "-");
    Read b = ReadText(Join(lines));
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(HandFileText(*a.deals), HandFileText(*b.deals));
    // A holding that runs on into the next field without a blank takes
    // the next field's cards: here a rank twice.
    lines = OneDeal();
    lines[3] = "        AKQJT9876543222";
    EXPECT_EQ(ReadText(Join(lines)).err.text, 42);
}

// Blank lines and comments alone count as an empty file. Game rules refuse it with error 47 and no
// line, while Auto rules accept it as zero deals.
TEST(HandFile, EmptyFileByRules) {
    for (const char* text : {"", "\r\n\r\n", "       * only comments\n"}) {
        Read g = ReadText(text, HandRules::Game);
        EXPECT_FALSE(g.ok);
        EXPECT_EQ(g.err.text, 47);
        EXPECT_FALSE(g.err.hasLine);
        Read a = ReadText(text, HandRules::Auto);
        EXPECT_TRUE(a.ok);
        EXPECT_EQ(a.deals->count, 0);
    }
}

// Reading stops at 32 deals without an error under either set of rules, so a caller cannot tell
// from `ok` that the file held more.
TEST(HandFile, ThirtyThreeDealsLoadThirtyTwo) {
    for (HandRules rules : {HandRules::Game, HandRules::Auto}) {
        Read r = ReadText(Slurp(Data("deals33.hnd")), rules);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.deals->count, 32);
        EXPECT_EQ(r.deals->deal[31].boardNo, 32);
    }
    // Even a broken 33rd deal is never looked at.
    std::string text = Slurp(Data("deals33.hnd")) + "garbage line\r\n";
    EXPECT_TRUE(ReadText(text).ok);
}

TEST(HandFile, FailedReadLeavesDealsUntouched) {
    auto deals = std::make_unique<HandDeals>();
    HandFileError err;
    ASSERT_TRUE(ReadHandFile(Data("three_deals.hnd"), HandRules::Game, *deals, err));
    const std::string before = HandFileText(*deals);
    auto lines = GoldenLines();
    // Both South and West get the ace of clubs on the very last line. The first two deals are
    // valid by then, so a reader that stored deals as it went would already have changed the
    // output.
    lines[lines.size() - 1] = SuitLine("A", "A", "-", "-");  // last deal broken
    EXPECT_FALSE(ReadHandText(Join(lines), HandRules::Game, *deals, err));
    EXPECT_EQ(HandFileText(*deals), before);
    EXPECT_FALSE(ReadHandFile(Data("no such file.hnd"), HandRules::Game, *deals, err));
    EXPECT_EQ(err.text, 32);
    EXPECT_EQ(HandFileText(*deals), before);

    // The board store and the board numbers beside it.
    auto store = std::make_unique<BoardStore>();
    int boardNo[MaxBoards] = {};
    ASSERT_TRUE(ReadHandFileToBoards(Data("deals33.hnd"), HandRules::Game, *store, boardNo, err));
    EXPECT_EQ(store->BoardCount, 32);
    const BoardStore saved = *store;
    int savedNo[MaxBoards];
    std::copy(boardNo, boardNo + MaxBoards, savedNo);
    // "." names the data folder itself. It fails with 32, the same error as a missing file.
    EXPECT_FALSE(ReadHandFileToBoards(Data("."), HandRules::Game, *store, boardNo, err));
    EXPECT_EQ(err.text, 32);
    // Compares the whole store and not just the count, so a failed read may not touch any slot.
    EXPECT_EQ(std::memcmp(&saved, store.get(), sizeof saved), 0);
    EXPECT_TRUE(std::equal(boardNo, boardNo + MaxBoards, savedNo));

    ASSERT_TRUE(
        ReadHandFileToBoards(Data("three_deals.hnd"), HandRules::Game, *store, boardNo, err));
    // A successful read replaces what was there: the count falls from 32 to 3 instead of growing
    // to 35.
    EXPECT_EQ(store->BoardCount, 3);
    EXPECT_EQ(boardNo[2], 17);
    EXPECT_EQ(store->BoardDealer[1], East);
    EXPECT_EQ(store->BoardVulnerability[0], 0);
}

TEST(HandFile, HostileInputNeverCrashes) {
    // Lines of any length, binary bytes, NULs: an error, never a crash.
    std::string longLine(1 << 20, 'A');
    Read r = ReadText(longLine + "\n");
    EXPECT_FALSE(r.ok);
    // A line of a megabyte is cut to 80 columns in the error, so the message stays short whatever
    // the input.
    EXPECT_EQ(r.err.line.size(), 80u);
    // Each tab moves on to the next 8-column stop, so the x lands at column 800000, far past the
    // columns that are read.
    std::string tabs(100000, '\t');
    EXPECT_EQ(ReadText(tabs + "x\n").err.text, 47);  // blank in its 80 columns
    std::string bin;
    // A fixed seed and unsigned wrap-around give the same bytes on every run, so a failure here
    // can be repeated.
    uint32_t x = 12345;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        bin += char(x >> 24);
    }
    r = ReadText(bin);
    EXPECT_FALSE(r.ok);
    // 38 to 47 is the span of the errors about content; 32 would mean that no file could be read,
    // which cannot apply to text in memory.
    EXPECT_TRUE(r.err.text >= 38 && r.err.text <= 47) << r.err.text;
    // The length is given because the string would otherwise end at the first NUL: 8 blanks, 2
    // NULs, 14 blanks, N and the line end make 26. The NULs sit in the number field and are not
    // taken for blanks.
    std::string nul("        \0\0              N\n", 26);
    EXPECT_EQ(ReadText(nul).err.text, 38);
    // A long comment line keeps a comment.
    auto lines = OneDeal();
    lines.insert(lines.begin() + 1, "       *" + std::string(5000, 'x'));
    EXPECT_TRUE(ReadText(Join(lines)).ok);
}

TEST(HandFile, Messages) {
    // Returns the text's number in angle brackets, so the expected strings show which language
    // texts are used and in what order.
    auto text = [](int n) { return "<" + std::to_string(n) + ">"; };
    HandFileError e;
    e.text = 41;
    e.hasLine = true;
    e.line = "LINE";
    // Text 46 is the heading of a format error, followed by the line in brackets if there is one,
    // then the reason. Texts 47 and 32 stand alone without the heading.
    EXPECT_EQ(HandFileMessage(e, text), "<46>\r[LINE]\r<41>");
    e.text = 40;
    e.hasLine = false;
    EXPECT_EQ(HandFileMessage(e, text), "<46>\r<40>");
    e.text = 47;
    EXPECT_EQ(HandFileMessage(e, text), "<47>");
    e.text = 32;
    EXPECT_EQ(HandFileMessage(e, text), "<32>");
    e.path = "/x/CLOSED.HND";
    // The Auto message does not go through the language texts. It knows two reasons: 32 is a
    // missing file, and a content error such as 44 is a format error.
    EXPECT_EQ(AutoHandFileMessage(e), "Error: /x/CLOSED.HND file not found.");
    e.text = 44;
    EXPECT_EQ(AutoHandFileMessage(e), "Error: /x/CLOSED.HND file format error.");
}

TEST(HandFile, WriteAndReadBack) {
    auto deals = std::make_unique<HandDeals>();
    HandFileError err;
    ASSERT_TRUE(ReadHandFile(Data("deals33.hnd"), HandRules::Game, *deals, err));
    // Dealer 4 and board number 0 are the "none" values. Both must survive being written and read
    // again.
    deals->deal[3].dealer = 4;  // a blank dealer column
    deals->deal[4].boardNo = 0;
    const std::string path =
        ::testing::TempDir() + "/mb" + std::to_string(getpid()) + "_write_back.hnd";
    ASSERT_TRUE(WriteHandFile(path, *deals));
    const std::string written = Slurp(path);
    EXPECT_EQ(written, HandFileText(*deals));
    auto again = std::make_unique<HandDeals>();
    ASSERT_TRUE(ReadHandFile(path, HandRules::Game, *again, err));
    EXPECT_EQ(HandFileText(*again), written);
    EXPECT_EQ(again->deal[3].dealer, 4);
    // The writer does not create missing folders; it reports failure.
    EXPECT_FALSE(WriteHandFile(::testing::TempDir() + "/no/such/dir/x.hnd", *deals));
    std::remove(path.c_str());
}

TEST(HandFile, SavingAppendsAndRenumbers) {
    // 30 deals in the file: 3 more are refused, 2 more make 32 numbered 1..32.
    auto file = std::make_unique<HandDeals>();
    HandFileError err;
    ASSERT_TRUE(ReadHandFile(Data("deals33.hnd"), HandRules::Game, *file, err));
    // Lowering the count drops the last two of the 32 loaded deals and leaves room for exactly
    // two.
    file->count = 30;
    auto session = std::make_unique<HandDeals>();
    ASSERT_TRUE(ReadHandFile(Data("three_deals.hnd"), HandRules::Game, *session, err));
    const std::string before = HandFileText(*file);
    // 30 + 3 would pass the limit of 32. The append is refused as a whole, and not even the two
    // deals that would fit are added.
    EXPECT_FALSE(AppendDeals(*file, session->deal, 3));
    EXPECT_EQ(HandFileText(*file), before);
    // Starts at the session's second deal, so session deals 1 and 2 land in slots 30 and 31, as
    // the checks below expect.
    ASSERT_TRUE(AppendDeals(*file, session->deal + 1, 2));
    NumberDeals(*file);
    ASSERT_EQ(file->count, 32);
    // NumberDeals overwrites the numbers the deals came with, here 2 and 17, by their place in the
    // list.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(file->deal[i].boardNo, i + 1);
    EXPECT_EQ(file->deal[31].dealer, session->deal[2].dealer);
    EXPECT_EQ(file->deal[30].hands[5], session->deal[1].hands[5]);

    // Board store -> list -> store keeps every deal and number.
    auto store = std::make_unique<BoardStore>();
    int boardNo[MaxBoards] = {};
    // The board numbers live in an array beside the store, so the same array must be passed to
    // both calls to get 1, 2 and 17 back.
    StoreDeals(*session, *store, boardNo);
    auto back = std::make_unique<HandDeals>();
    DealsFromBoards(*store, boardNo, *back);
    EXPECT_EQ(HandFileText(*back), HandFileText(*session));
}

// /dev/zero never ends, so the reader has to refuse it instead of reading to the end. An empty
// path and a folder give the same error 32.
TEST(HandFile, DevicesAreNoHandFiles) {
    auto deals = std::make_unique<HandDeals>();
    HandFileError err;
    for (const char* path : {"/dev/zero", "/dev/null", "", "/"}) {
        EXPECT_FALSE(ReadHandFile(path, HandRules::Game, *deals, err)) << path;
        EXPECT_EQ(err.text, 32) << path;
    }
}

TEST(HandFile, ShippedSamplesRead) {
    namespace fs = std::filesystem;
    // Goes up two levels from the test data folder to reach the shipped data.
    const fs::path dir = fs::path(MB_TEST_DATA).parent_path().parent_path() / "data" / "MyHands";
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        auto deals = std::make_unique<HandDeals>();
        HandFileError err;
        EXPECT_TRUE(ReadHandFile(e.path().string(), HandRules::Game, *deals, err))
            << e.path() << " error " << err.text << " [" << err.line << "]";
        // Reads into the same object again, so the comparison with the file below uses the result
        // of the Auto rules.
        EXPECT_TRUE(ReadHandFile(e.path().string(), HandRules::Auto, *deals, err)) << e.path();
        // Saved as the game writes them.
        EXPECT_EQ(HandFileText(*deals), Slurp(e.path().string())) << e.path();
        ++files;
    }
    // Without this check, an empty folder would let the test pass with nothing read.
    EXPECT_GT(files, 0);
}
