// Score-sheet lines: the row cells of both sheets, the caption lines, the
// totals and the text-file block.
#include <gtest/gtest.h>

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
    return w;
}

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
    EXPECT_EQ(s.captions, (std::vector<std::string>{"Deal                                  Score",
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
        " 1 Game          Spades        S 10    420  Game          Spades        N    1  -50   470",
        " 2 Part score    Clubs         W  8    -90",
        " 3 Passed out                            0  Game          Notrump       N  9    400  -400",
        " 4 Part score    Diamonds      E  7    -70  Passed out                            0   -70",
        " 5",
    };
    EXPECT_EQ(s.rowLines, rows);
    // Not yet in the closed room: every closed cell and the difference blank.
    EXPECT_EQ(s.rows[1].closed.target, std::string(14, ' '));
    EXPECT_EQ(s.rows[1].difference, "    ");
    // Only deal 1 has a contract in both rooms.
    EXPECT_EQ(s.totalsLabel, "   470 -     0");
    EXPECT_EQ(s.totalsLine, "Total    470 -     0");
    EXPECT_EQ(s.captions[0], "     Open Room                                Closed Room");
    EXPECT_EQ(s.captions[2],
              "No.  Target       Trump        By MaDowN-S    Target       Trump        By MaDowN-S"
              "  Diff.");
    EXPECT_EQ(s.margin, 3);
    EXPECT_EQ(s.ruleWidth, 90);
}

TEST(ScoreSheet, FileBlock) {
    BoardResult open[32];
    open[0] = Played("1N  ", South, 9);
    const SheetText s = PracticeSheet(open, nullptr, 2, South, English());
    const std::string block = SheetFileBlock(s, English(), "2026-12-25 03:16:34");
    EXPECT_EQ(block,
              "<Score Sheet>        2026-12-25 03:16:34\r\n"
              "\r\n"
              "Deal                                  Score\r\n"
              "No.  Target       Trump        By MaDowN-S\r\n"
              "\r\n"
              " 1 Part score    Notrump       S  9    150\r\n"
              " 2\r\n"
              "\r\n"
              " Total     N-S   150     E-W     0\r\n"
              "\r\n"
              "\r\n");
}

TEST(ScoreSheet, CellsCountCharactersNotBytes) {
    EXPECT_EQ(PadText("Sans atout", 4), "Sans");
    EXPECT_EQ(PadText("\u00d8st", 5), "\u00d8st  ");
    EXPECT_EQ(PadText("\u5317\u5bb6\u5357", 2), "\u5317\u5bb6");
}

}  // namespace
