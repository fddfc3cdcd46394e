// Score-sheet lines: the row cells of both sheets, the caption lines, the
// totals and the text-file block.
#include <gtest/gtest.h>

#include "common/mbtext.h"
#include "records/CVcodePage.h"
#include "records/CVsc.h"

namespace {

using namespace mb;

SheetWords English() {
    SheetWords w;
    w.partScore = "Part score";
    w.game = "Game";
    w.passedOut = "Passed out";
    const char* trumps[] = {"Clubs", "Diamonds", "Hearts", "Spades", "Notrump"};
    for (int s = 0; s < 5; ++s) w.trump[s] = trumps[s];
    const char* seats[] = {"N", "S", "E", "W"};
    for (int s = 0; s < 4; ++s) w.seatLetter[s] = seats[s];
    w.sideLabel[0] = "N-S";
    w.sideLabel[1] = "E-W";
    w.title = "Score Sheet";
    w.dealCaption = "Deal";
    w.numberCaption = "No.";
    w.targetCaption = "Target";
    w.trumpCaption = "Trump";
    w.byCaption = "By";
    w.madeCaption = "Made";
    w.downCaption = "Down";
    w.scoreCaption = "Score";
    w.totalCaption = "Total";
    w.openCaption = "Open Room";
    w.closedCaption = "Closed Room";
    w.diffCaption = "Diff.";
    w.teamTotalCaption = "Total";
    w.impCaption = "IMPs";
    return w;
}

// Goes through the real scorer, not vulnerable, so the sheets are tested with records as play
// would leave them.
BoardResult Played(const char* contract, int declarer, int tricks) {
    return ScoreBoard(contract, declarer, false, tricks);
}

TEST(ScoreSheet, PracticeRowsTotalsAndUnplayedDeals) {
    BoardResult open[32];
    open[0] = Played("1N  ", South, 9);  // +150
    open[1] = Played("P.O.", NoSeat, 0);
    open[2] = Played("4H  ", East, 8);  // two down: +100 to North-South
    const int boards[32] = {11, 12, 13, 14, 15, 16, 17, 18};
    const SheetText s = PracticeSheet(open, boards, 8, South, English());
    const std::vector<std::string> rows = {
        "11 Part score    Notrump       S  9    150",
        "12 Passed out                            0",
        "13 Game          Hearts        E    2  100",
        "14",
        "15",
        "16",
        "17",
        "18",
    };
    EXPECT_EQ(s.rowLines, rows);
    EXPECT_EQ(s.captions,
              (std::vector<std::string>{"Deal                                  Score     ",
                                        "No.  Target       Trump        By MaDowN-S"}));
    EXPECT_EQ(s.totalsLabel, "Total     N-S   250     E-W     0");
    EXPECT_EQ(s.margin, 8);
    EXPECT_EQ(s.ruleWidth, 45);
}

// The score column and the totals' side from where the user sits.
TEST(ScoreSheet, UserAtWestSeesNorthSouthPlus420AsMinus420) {
    BoardResult open[32];
    open[0] = Played("4S  ", South, 10);
    ASSERT_EQ(open[0].score, 420);
    const SheetText west = PracticeSheet(open, nullptr, 1, West, English());
    const SheetText north = PracticeSheet(open, nullptr, 1, North, English());
    EXPECT_EQ(west.rows[0].open.score, "-420");
    EXPECT_EQ(north.rows[0].open.score, " 420");
    // The side label starts at character 39, after the columns for number, target, trump,
    // declarer, made and down. A change to any of those widths moves it.
    EXPECT_EQ(west.captions[1].substr(39), "E-W");
    // The totals are North-South's and East-West's whoever looks.
    EXPECT_EQ(west.totalsLabel, north.totalsLabel);
}

TEST(ScoreSheet, TeamRowsByClosedRoomState) {
    BoardResult open[32], closed[32];
    open[0] = Played("4S  ", South, 10);   // +420
    closed[0] = Played("4S  ", North, 9);  // -50
    open[1] = Played("1C  ", West, 8);     // -90; closed room not in yet
    open[2] = Played("P.O.", NoSeat, 0);
    closed[2] = Played("3N  ", North, 9);  // +400
    open[3] = Played("1D  ", East, 7);     // -70
    closed[3] = Played("P.O.", NoSeat, 0);
    const SheetText s = TeamSheet(open, closed, nullptr, 5, South, English());
    const std::vector<std::string> rows = {
        " 1 Game          Spades        S 10    420  Game          Spades        N    1  -50   470"
        "   +10",
        // The closed room's cells, the difference and the IMPs stay, blank.
        " 2 Part score    Clubs         W  8    -90" + std::string(53, ' '),
        " 3 Passed out                            0  Game          Notrump       N  9    400  -400"
        "    -9",
        " 4 Part score    Diamonds      E  7    -70  Passed out                            0   -70"
        "    -2",
        " 5",
    };
    EXPECT_EQ(s.rowLines, rows);
    // Not yet in the closed room: every closed cell, the difference and the
    // IMPs blank.
    EXPECT_EQ(s.rows[1].closed.target, std::string(14, ' '));
    EXPECT_EQ(s.rows[1].difference, "    ");
    EXPECT_EQ(s.rows[1].imps, "    ");
    // Only deal 1 has a contract in both rooms; in IMPs every board with a
    // result in both rooms counts, as the rows show them.
    EXPECT_EQ(s.totalsLabel, "   470 -     0     10 - 11 IMPs");
    EXPECT_EQ(s.totalsLine, "Total    470 -     0     10 - 11 IMPs");
    EXPECT_EQ(s.captions[0], "     Open Room                                Closed Room");
    EXPECT_EQ(s.captions[1],
              "Deal" + std::string(34, ' ') + "Score" + std::string(36, ' ') + "Score     ");
    // The IMPs' caption ends over their column, the last one of a row.
    EXPECT_EQ(s.captions[2],
              "No.  Target       Trump        By MaDowN-S    Target       Trump        By MaDowN-S"
              "  Diff. IMPs");
    EXPECT_EQ(s.captions[2].size(), rows[0].size());
    EXPECT_EQ(s.margin, 3);
    EXPECT_EQ(s.ruleWidth, int(rows[0].size()));
}

// The standard scale at its edges, and the sheet's sign from the user's
// side.
TEST(ScoreSheet, TeamImpsOnTheStandardScale) {
    const struct {
        int diff, imps;
    } scale[] = {{0, 0},     {10, 0},    {20, 1},    {40, 1},    {50, 2},
                 {420, 9},   {430, 10},  {1490, 16}, {1500, 17}, {3990, 23},
                 {4000, 24}, {7600, 24}, {-20, -1},  {-430, -10}};
    for (const auto& c : scale) EXPECT_EQ(ImpsOf(c.diff), c.imps) << c.diff;
    BoardResult open[1], closed[1];
    open[0] = Played("4S  ", South, 10);   // +420
    closed[0] = Played("4S  ", North, 9);  // -50
    const SheetText east = TeamSheet(open, closed, nullptr, 1, East, English());
    EXPECT_EQ(east.rows[0].difference, "-470");
    EXPECT_EQ(east.rows[0].imps, " -10");
    EXPECT_EQ(east.totalsLabel, "     0 -   470      0 - 10 IMPs");
}

TEST(ScoreSheet, FileBlock) {
    BoardResult open[32];
    open[0] = Played("1N  ", South, 9);
    const SheetText s = PracticeSheet(open, nullptr, 2, South, English());
    const std::string block = SheetFileBlock(s, English(), "2026-12-25 03:16:34");
    EXPECT_EQ(block,
              "<Score Sheet>        2026-12-25 03:16:34\r\n"
              "\r\n"
              "Deal                                  Score     \r\n"
              "No.  Target       Trump        By MaDowN-S\r\n"
              "\r\n"
              " 1 Part score    Notrump       S  9    150\r\n"
              " 2\r\n"
              "\r\n"
              " Total     N-S   150     E-W     0\r\n"
              "\r\n"
              "\r\n");
}

// A cell is as wide as the bytes its text takes in the notation's code
// page: one per character in Windows-1252, two per Chinese or Japanese
// character (one for half-width katakana), never cut inside a character.
TEST(ScoreSheet, CellsCountTheBytesOfTheCodePage) {
    const struct {
        const char* text;
        int width, symbolNo;
        const char* want;
    } cases[] = {
        {"Sans atout", 4, 0, "Sans"},
        {"\u00d8st", 5, 6, "\u00d8st  "},
        {"\u5317\u5bb6\u5357", 2, 8, "\u5317"},
        {"\u5317\u5bb6\u5357", 3, 8, "\u5317 "},
        {"\u5317\u5bb6\u5357", 5, 8, "\u5317\u5bb6 "},
        {"\u90e8\u5206\u5b9a\u7ea6", 14, 8, "\u90e8\u5206\u5b9a\u7ea6      "},
        {"\u6771\u5bb6", 5, 9, "\u6771\u5bb6 "},
        {"\u30ce\u30fc\u30b9", 7, 10, "\u30ce\u30fc\u30b9 "},
        {"\uff71\uff72", 3, 10, "\uff71\uff72 "},  // half-width katakana
        {"N", 1, 8, "N"},
        {"", 2, 9, "  "},
    };
    for (const auto& c : cases) {
        const std::string got = PadText(c.text, c.width, c.symbolNo);
        EXPECT_EQ(got, c.want) << c.text << " in " << c.width;
        EXPECT_EQ(ToCodePage(got, c.symbolNo).size(), size_t(c.width)) << c.text;
    }
}

// The Chinese and Japanese sheets as written: every column at the same
// byte on every row, the declarer's letter at byte 32 of the open room and
// at byte 73 of the closed room, whatever the words' lengths.
TEST(ScoreSheet, CjkRowsLineUpByteForByteInTheCodePage) {
    BoardResult open[32], closed[32];
    open[0] = Played("1N  ", South, 9);    // part score: the longest target
    closed[0] = Played("3N  ", North, 9);  // game
    open[1] = Played("4H  ", East, 8);
    closed[1] = Played("1S  ", West, 7);
    open[2] = Played("P.O.", NoSeat, 0);
    closed[2] = Played("2D  ", South, 8);
    open[3] = Played("5C  ", West, 11);
    closed[3] = Played("P.O.", NoSeat, 0);
    const struct {
        int symbolNo;
        const char *partScore, *game, *passedOut, *trump[5], *target, *trumpCap, *by;
    } langs[] = {
        {8,
         "\u90e8\u5206\u5b9a\u7ea6",
         "\u6210\u5c40",
         "\u56db\u5bb6\u4e0d\u53eb",
         {"\u6885\u82b1", "\u65b9\u5757", "\u7ea2\u5fc3", "\u9ed1\u6843", "\u65e0\u5c06"},
         "\u76ee\u6807",
         "\u5c06\u724c",
         "\u5e84\u5bb6"},
        {9,
         "\u90e8\u5206\u5b9a\u7d04",
         "\u6210\u5c40",
         "\u56db\u5bb6\u4e0d\u53eb",
         {"\u6885\u82b1", "\u65b9\u584a", "\u7d05\u5fc3", "\u9ed1\u6843", "\u7121\u738b"},
         "\u76ee\u6a19",
         "\u738b\u724c",
         "\u838a\u5bb6"},
        {10,
         "\u30d1\u30fc\u30c8\u30b9\u30b3\u30a2",
         "\u30b2\u30fc\u30e0",
         "\u30aa\u30fc\u30eb\u30d1\u30b9",
         {"\u30af\u30e9\u30d6", "\u30c0\u30a4\u30e4", "\u30cf\u30fc\u30c8",
          "\u30b9\u30da\u30fc\u30c9", "\u30ce\u30fc\u30c8\u30e9\u30f3\u30d7"},
         "\u76ee\u6a19",
         "\u5207\u672d",
         "\u30c7\u30a3\u30af\u30e9\u30e9\u30fc"},
    };
    for (const auto& l : langs) {
        SheetWords w = English();
        w.symbolNo = l.symbolNo;
        w.partScore = l.partScore;
        w.game = l.game;
        w.passedOut = l.passedOut;
        for (int s = 0; s < 5; ++s) w.trump[s] = l.trump[s];
        w.targetCaption = l.target;
        w.trumpCaption = l.trumpCap;
        w.byCaption = l.by;
        w.diffCaption = "\u5dee";  // two bytes
        w.impCaption = "IMP";
        const SheetText s = TeamSheet(open, closed, nullptr, 4, South, w);
        std::vector<size_t> widths;
        for (int i = 0; i < 4; ++i) {
            const std::string line = ToCodePage(s.rowLines[i], l.symbolNo);
            widths.push_back(line.size());
            ASSERT_EQ(line.size(), 95u) << l.symbolNo << " row " << i + 1;
            if (open[i].hasContract()) {
                EXPECT_EQ(line[31], "NSEW"[open[i].status]) << l.symbolNo << " row " << i + 1;
            }
            if (closed[i].hasContract()) {
                EXPECT_EQ(line[72], "NSEW"[closed[i].status]) << l.symbolNo << " row " << i + 1;
            }
            EXPECT_EQ(line.substr(85, 4), IntField(TeamDifference(open[i], closed[i], South), 4));
            EXPECT_EQ(line.substr(89, 2), "  ");
        }
        // The caption over the rows: target at byte 6, trump at 19, by at 32.
        const std::string cap = ToCodePage(s.captions[2], l.symbolNo);
        EXPECT_EQ(cap.substr(5, 13), ToCodePage(PadText(l.target, 13, l.symbolNo), l.symbolNo));
        EXPECT_EQ(cap.substr(18, 13), ToCodePage(PadText(l.trumpCap, 13, l.symbolNo), l.symbolNo));
        EXPECT_EQ(cap.substr(31, 3), ToCodePage(PadText(l.by, 3, l.symbolNo), l.symbolNo));
        // The difference's caption at byte 86, the IMPs' ending over their column.
        EXPECT_EQ(cap.substr(85),
                  ToCodePage(PadText(w.diffCaption, 5, l.symbolNo), l.symbolNo) + "  IMP");
    }
}

}  // namespace
