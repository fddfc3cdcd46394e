// The team-match files: the result line, the result file as the game reads
// it while the auto player may still write it, the session summary, and
// the auto player's CV.INI keys.
#include <gtest/gtest.h>

#include "records/CVteamFiles.h"

using namespace mb;

namespace {

// The fields go in unchecked and without ScoreBoard, so a test can build a record that no play
// gives, such as P.O. with result 3. Status 0 to 3 is the declarer in the order N, S, E, W; 4 is a
// board not yet played and 5 a passed-out one.
BoardResult Rec(const char* contract, int status, int result, int score) {
    BoardResult r;
    r.contract.set(contract);
    r.status = status;
    r.result = result;
    r.score = score;
    return r;
}

void ExpectSame(const BoardResult& a, const BoardResult& b) {
    EXPECT_EQ(a.contract.view(), b.contract.view());
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.score, b.score);
}

}  // namespace

// The contract takes four characters, then come a space, one digit of status, three places of
// result and six of score. A result of -11 fills its field and touches the status, as in 1-11, so
// the line has to be read by column and not split at spaces.
TEST(ResultLine, Columns) {
    struct Case {
        BoardResult r;
        const char* line;
    } cases[] = {
        {Rec("1N  ", 2, 1, -90), "1N   2  1   -90"},
        {Rec("4S  ", 0, 4, 420), "4S   0  4   420"},
        {Rec("3N  ", 3, -2, 100), "3N   3 -2   100"},
        {Rec("5D  ", 1, -11, -550), "5D   1-11  -550"},
        {Rec("P.O.", 5, 3, 0), "P.O. 5  0     0"},  // a passed-out deal's result is 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ResultLineText(c.r), c.line);
        BoardResult back;
        ASSERT_TRUE(ReadResultRecord(c.line, 1, back));
        BoardResult want = c.r;
        if (want.status == StatusPassedOut) want.result = 0;
        ExpectSame(back, want);
    }
}

// The result is checked against the contract: 1N with 8 would mean 14 tricks, and 4S needs only
// ten, so it cannot be 11 down, though 5D can.
TEST(ResultLine, RefusesWhatIsNoRecord) {
    for (const char* line : {"", "1N   x  1   -90", "1N   2  1   abc", "1N   9  1   -90",
                             "ZZ   2  1   -90", "1N   2  1", "1N   2",
                             // more tricks than a deal has, made or down
                             "1H   3 99  -140", "1N   2  8   -90", "4S   0-11  -500"}) {
        SCOPED_TRACE(line);
        // r starts with another record, so a reader that stored the contract before finding a bad
        // field would be caught.
        BoardResult r = Rec("4H  ", 0, 4, 420);
        EXPECT_FALSE(ReadResultRecord(line, 1, r));
        EXPECT_EQ(r.contract.view(), "4H  ");  // untouched
    }
}

TEST(ResultFile, OnlyCompleteLinesCount) {
    const std::string head = "\r\n1N   2  1   -90\r\n<Hand Record>\r\n";
    struct Case {
        std::string bytes;
        ResultFileRead::Kind kind;
    } cases[] = {
        {"", ResultFileRead::NoResult},                     // created, nothing yet
        {"\r\n", ResultFileRead::NoResult},                 // line 2 still missing
        {"\r\n1N   2  1   -9", ResultFileRead::NoResult},   // line 2 half written
        {"\r\n1N   2  1   -90", ResultFileRead::NoResult},  // its line end not yet there
        {"\r\n1N   2  1   -90\r\n", ResultFileRead::Result},
        {"\n1N   2  1   -90\n", ResultFileRead::Result},  // LF alone
        {head, ResultFileRead::Result},
        {"\r\n\r\n", ResultFileRead::NoResult},  // an empty line 2
        {"Error: /x/CLOSED.HND file not found.\r\n", ResultFileRead::Error},
        {"Error: /x/CLOSED.HND file not f", ResultFileRead::NoResult},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const ResultFileRead r = ReadResultFileText(c.bytes);
        EXPECT_EQ(r.kind, c.kind);
        if (r.kind == ResultFileRead::Result) ExpectSame(r.record, Rec("1N  ", 2, 1, -90));
        if (r.kind == ResultFileRead::Error) {
            EXPECT_EQ(r.error, "Error: /x/CLOSED.HND file not found.");
        }
    }
}

TEST(ResultFile, HeadIsAnEmptyLineAndTheResultLine) {
    // The head closes with the line end that ReadResultFileText waits for, so the result can be
    // read before anything else follows in the file.
    EXPECT_EQ(ResultFileHead(Rec("P.O.", 5, 0, 0)), "\r\nP.O. 5  0     0\r\n");
    EXPECT_EQ(ResultFileName(1), "AUTORSLT.B1");
    EXPECT_EQ(ResultFileName(32), "AUTORSLT.B32");
}

TEST(Summary, WrittenColumnsAndReadBack) {
    BoardResult open[3] = {Rec("4H  ", 0, 4, 420), Rec("P.O.", 5, 0, 0), BoardResult()};
    BoardResult closed[3] = {Rec("P.O.", 5, 0, 0), Rec("1N  ", 2, -1, 50), Rec("3N  ", 1, 3, 400)};
    // The third deal has a result in the closed room only. Its open half is written as a blank
    // contract with status 4, which keeps the closed half in its column.
    const std::string text = SummaryText(3, open, closed);
    EXPECT_EQ(text,
              " 3 IMPs          \r\n"
              "4H   0  4   420     P.O. 5  0     0\r\n"
              "P.O. 5  0     0     1N   2 -1    50\r\n"
              "     4  0     0     3N   1  3   400\r\n");
    BoardResult o[3], c[3];
    const SummaryRead r = ReadSummaryText(text, 3, o, c);
    ASSERT_EQ(r.status, SummaryRead::Ok);
    EXPECT_EQ(r.current, 2);  // the last deal played at the user's table
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectSame(o[i], open[i]);
        ExpectSame(c[i], closed[i]);
    }
}

// current is the zero-based index of the deal to play next: one past the last deal played in the
// open room, or 0 past the end. With only the middle deal played it is 1 + 1 = 2; with the first
// and third it is 2 + 1 = 3, which wraps to 0.
TEST(Summary, CurrentDeal) {
    struct Case {
        const char* what;
        bool played[3];
        int current;
    } cases[] = {
        {"every open contract blank: from the first deal", {false, false, false}, 0},
        {"first deal played", {true, false, false}, 1},
        {"the last deal played: numbering starts again", {true, true, true}, 0},
        {"a gap: the last one played counts", {true, false, true}, 0},
        {"middle", {false, true, false}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardResult open[3], closed[3];
        for (int i = 0; i < 3; ++i)
            if (c.played[i]) open[i] = Rec("1S  ", 1, 2, 110);
        BoardResult o[3], cl[3];
        const SummaryRead r = ReadSummaryText(SummaryText(3, open, closed), 3, o, cl);
        ASSERT_EQ(r.status, SummaryRead::Ok);
        EXPECT_EQ(r.current, c.current);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(o[i].played(), c.played[i]);
    }
}

TEST(Summary, RefusedWhenNotThisSession) {
    BoardResult open[4] = {Rec("4H  ", 0, 4, 420), Rec("1N  ", 3, 1, -90)};
    BoardResult closed[4] = {Rec("3N  ", 1, 3, 400), Rec("1N  ", 3, 1, -90)};
    const std::string four = SummaryText(4, open, closed);
    {
        SCOPED_TRACE("count differs");
        BoardResult o[8], c[8];
        // The file's first line says 4 and the caller asks for 8, so the deals are not stored at
        // all.
        EXPECT_EQ(ReadSummaryText(four, 8, o, c).status, SummaryRead::NotThisSession);
        EXPECT_FALSE(o[0].played());
        EXPECT_FALSE(c[0].played());
    }
    {
        SCOPED_TRACE("file ends early: the lines read stay");
        // The third deal is blank in the open room, so its line starts with five spaces and status
        // 4. Cutting there leaves the count line and two deals; the line end lost with the cut is
        // put back below.
        const std::string cut = four.substr(0, four.find("\r\n     4"));
        BoardResult o[4], c[4];
        // A refusal does not clear what was already stored, so after NotThisSession the arrays may
        // hold some deals.
        EXPECT_EQ(ReadSummaryText(cut + "\r\n", 4, o, c).status, SummaryRead::NotThisSession);
        ExpectSame(o[0], open[0]);
        ExpectSame(c[1], closed[1]);
        EXPECT_FALSE(c[2].played());
    }
    // In the last text the open half is good, but status 9 in the closed half is out of range and
    // refuses the whole summary.
    for (const char* bad :
         {"", "xx IMPs\r\n", " 1 IMPs\r\n4H   0  4   420     P.O. 9  0     0\r\n"}) {
        SCOPED_TRACE(bad);
        BoardResult o[1], c[1];
        EXPECT_EQ(ReadSummaryText(bad, 1, o, c).status, SummaryRead::NotThisSession);
    }
}

// A line cut short in the writing is no line: its closed score of 4
// may be the first digit of 400.
TEST(Summary, EveryLineNeedsItsLineEnd) {
    const std::string whole = " 1 IMPs\r\n4H   0  4   420     3N   1  3   400\r\n";
    {
        BoardResult o[1], c[1];
        ASSERT_EQ(ReadSummaryText(whole, 1, o, c).status, SummaryRead::Ok);
        EXPECT_EQ(c[0].score, 400);
    }
    // The cuts leave a score of 4, a full 400 without its line end, and a count line without one.
    // The second is refused too, since nothing shows that no more digits were to come.
    for (const std::string& cut : {whole.substr(0, whole.size() - 4),
                                   whole.substr(0, whole.size() - 2), std::string(" 1 IMPs")}) {
        SCOPED_TRACE(cut);
        BoardResult o[1], c[1];
        EXPECT_EQ(ReadSummaryText(cut, 1, o, c).status, SummaryRead::NotThisSession);
        EXPECT_FALSE(c[0].played());
    }
    // LF alone is a line end too.
    BoardResult o[1], c[1];
    EXPECT_EQ(ReadSummaryText(" 1 IMPs\n4H   0  4   420     P.O. 5  0     0\n", 1, o, c).status,
              SummaryRead::Ok);
    EXPECT_EQ(c[0].status, StatusPassedOut);
}
