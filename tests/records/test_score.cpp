// Scoring: the scorer's components, the board record, the views and the
// session totals.
#include <gtest/gtest.h>

#include "records/CVscore.h"

using namespace mb;

TEST(Score, Components) {
    struct Case {
        const char* contract;
        int tricks;
        bool vul;
        // over is tricks minus six minus the level, so 1N with 9 tricks gives 2 and a total of 40
        // + 60 + 50 = 150. When the contract fails, the four point fields stay 0 and only total
        // carries the penalty: 4S with 8 tricks, vulnerable, is two down at 100 each, -200.
        int over, contract_, overtricks, partScore, game, total;
    } cases[] = {
        {"1N  ", 9, false, 2, 40, 60, 50, 0, 150},    {"3N  ", 9, true, 0, 100, 0, 0, 500, 600},
        {"4S  ", 8, true, -2, 0, 0, 0, 0, -200},      {"5D  ", 12, false, 1, 100, 20, 0, 300, 420},
        {"1C  ", 7, false, 0, 20, 0, 50, 0, 70},      {"1D  ", 13, true, 6, 20, 120, 50, 0, 190},
        {"1H  ", 7, false, 0, 30, 0, 50, 0, 80},      {"1S  ", 8, true, 1, 30, 30, 50, 0, 110},
        {"1N  ", 7, false, 0, 40, 0, 50, 0, 90},      {"4H  ", 10, false, 0, 120, 0, 0, 300, 420},
        {"4S  ", 10, true, 0, 120, 0, 0, 500, 620},   {"4H  ", 11, false, 1, 120, 30, 0, 300, 450},
        {"5C  ", 11, true, 0, 100, 0, 0, 500, 600},   {"5C  ", 13, false, 2, 100, 40, 0, 300, 440},
        {"3N  ", 10, false, 1, 100, 30, 0, 300, 430}, {"3N  ", 0, false, -9, 0, 0, 0, 0, -450},
        {"1C  ", 6, true, -1, 0, 0, 0, 0, -100},      {"5D  ", 0, true, -11, 0, 0, 0, 0, -1100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.contract) + " " + std::to_string(c.tricks) +
                     (c.vul ? " vul" : ""));
        // The expected values are the same for all four seats: Score answers from the declarer's
        // side, and the North-South sign first appears in ScoreBoard's record.
        for (int declarer = 0; declarer < 4; ++declarer) {
            ScoreParts s = Score(c.contract, declarer, c.vul, c.tricks);
            EXPECT_EQ(s.over, c.over);
            EXPECT_EQ(s.contractPoints, c.contract_);
            EXPECT_EQ(s.overtrickPoints, c.overtricks);
            EXPECT_EQ(s.partScoreBonus, c.partScore);
            EXPECT_EQ(s.gameBonus, c.game);
            EXPECT_EQ(s.total, c.total);
        }
    }
}

TEST(Score, PassedOutAndBadTextsScoreNothing) {
    // A declarer that is no seat has to stop the scoring by itself, as the same contract with a
    // real seat would give 120 + 500 = 620.
    for (int declarer : {NoSeat, SeatUnknown, -1}) {
        ScoreParts s = Score("4H  ", declarer, true, 10);
        EXPECT_EQ(s.total, 0);
        EXPECT_EQ(s.over, 0);
    }
    EXPECT_EQ(Score("P.O.", North, false, 7).total, 0);
    // The record keeps the text and a status of its own, which tells a passed-out deal from one
    // not yet played.
    BoardResult r = ScoreBoard("P.O.", NoSeat, false, 0);
    EXPECT_EQ(r.status, StatusPassedOut);
    EXPECT_EQ(r.contract.view(), "P.O.");
    EXPECT_EQ(r.score, 0);
}

TEST(Score, DoubledContracts) {
    // The game never doubles, but the scorer accepts the texts and scores
    // them as duplicate bridge does rather than as undoubled.
    struct Case {
        const char* contract;
        int tricks;
        bool vul;
        int total;
    } cases[] = {
        {"1HX ", 7, false, 160},  // 60 + 50 part score + 50 for the double
        {"2SX ", 8, false, 470},  // 120 makes game: 300 + 50
        {"1NXX", 8, true, 1160},  // 160 + 400 overtrick + 500 + 100
        {"4SX ", 9, false, -100}, {"4SX ", 6, false, -800},  // 100 + 200 + 200 + 300
        {"4SX ", 7, true, -800},                             // 200 + 300 + 300
        {"4SXX", 9, true, -400},  {"6N  ", 12, false, 990},  // 190 + 300 + 500 slam
        {"7N  ", 13, true, 2220},                            // 220 + 500 + 1500
    };
    // The doubled trick points decide whether it is a game: in 1NXX the 40 is doubled twice to
    // 160, which passes 100 and earns the vulnerable bonus of 500.
    for (const auto& c : cases)
        EXPECT_EQ(Score(c.contract, South, c.vul, c.tricks).total, c.total) << c.contract;
}

TEST(Score, BoardRecordAndViews) {
    // East declares 4H and makes 10 tricks, not vulnerable.
    ScoreParts parts;
    BoardResult r = ScoreBoard("4H  ", East, false, 10, &parts);
    EXPECT_EQ(r.status, East);
    // A made contract is recorded as the tricks above six, 10 - 6 = 4, and not as over, which is 0
    // here.
    EXPECT_EQ(r.result, 4);
    // score is kept from North-South's side, so East's 420 turns negative, while parts stays on
    // the declarer's side until UserView turns it for a defender.
    EXPECT_EQ(r.score, -420);
    EXPECT_EQ(r.contract.view(), "4H  ");
    ScoreParts south = UserView(parts, East, South);
    EXPECT_EQ(south.contractPoints, -120);
    EXPECT_EQ(south.gameBonus, -300);
    EXPECT_EQ(south.total, -420);
    ScoreParts west = UserView(parts, East, West);
    EXPECT_EQ(west.contractPoints, 120);
    EXPECT_EQ(west.total, 420);
    // A failed contract: result is over, the defenders' view is positive.
    r = ScoreBoard("3N  ", North, true, 7, &parts);
    EXPECT_EQ(r.result, -2);
    EXPECT_EQ(r.score, -200);
    EXPECT_EQ(UserView(parts, North, East).total, 200);
    EXPECT_EQ(UserView(parts, North, North).total, -200);
    EXPECT_EQ(UserView(parts, North, East).over, 2);
    // A part score made with overtricks: result counts the level.
    EXPECT_EQ(ScoreBoard("1S  ", West, false, 9).result, 3);
    EXPECT_EQ(ScoreBoard("1S  ", West, false, 9).score, -140);
}

namespace {
// ns is stored as given and not worked out from the fixed 4S, so a test can pick any score. result
// keeps its default.
BoardResult Played(int declarer, int ns) {
    BoardResult r;
    r.contract.set("4S  ");
    r.status = declarer;
    r.score = ns;
    return r;
}
BoardResult PassedOut() {
    BoardResult r;
    r.contract.set("P.O.");
    r.status = StatusPassedOut;
    return r;
}
}  // namespace

TEST(Score, TeamDifference) {
    struct Case {
        BoardResult open, closed;
        int yourSeat, diff;
    } cases[] = {
        {Played(North, 420), Played(East, -50), North, 470},
        {Played(North, 420), Played(East, -50), East, -470},
        {Played(North, 420), Played(East, -50), West, -470},
        {PassedOut(), Played(South, 400), North, -400},
        {Played(West, -620), PassedOut(), South, -620},
        {Played(West, -620), PassedOut(), West, 620},
    };
    // The difference is open minus closed, with the sign turned for East and West: 420 - (-50) is
    // 470 for North and -470 for East. A passed-out room counts as 0, so the fourth row is 0 -
    // 400.
    for (const auto& c : cases) EXPECT_EQ(TeamDifference(c.open, c.closed, c.yourSeat), c.diff);
}

TEST(Score, SessionTotals) {
    BoardResult open[6], closed[6];
    open[0] = Played(North, 420);
    closed[0] = Played(East, -50);  // +470 for NS
    open[1] = PassedOut();
    closed[1] = Played(South, 400);  // left out
    open[2] = Played(East, -100);
    closed[2] = Played(West, -620);  // +520 for NS
    open[3] = Played(South, 110);
    closed[3] = Played(North, 140);  // -30 for NS
    open[4] = Played(South, 600);    // closed not yet
    // open[5] never played
    SessionTotals team = TeamTotals(open, closed, 6, South);
    // Gains and losses are summed apart, not netted: 470 + 520 = 990 against 30. open[1] would add
    // 400 to the losses, but these totals need a contract in both rooms, unlike TeamDifference.
    EXPECT_EQ(team.first, 990);
    EXPECT_EQ(team.second, 30);
    team = TeamTotals(open, closed, 6, East);
    EXPECT_EQ(team.first, 30);
    EXPECT_EQ(team.second, 990);

    // Without a seat argument, first is North-South's sum and second East-West's. open[4] counts
    // here because no closed room is needed.
    SessionTotals practice = PracticeTotals(open, 6);
    EXPECT_EQ(practice.first, 420 + 110 + 600);
    EXPECT_EQ(practice.second, 100);
    // A board still to be played contributes nothing, whatever it holds.
    open[5].score = 9999;
    EXPECT_EQ(PracticeTotals(open, 6).first, 420 + 110 + 600);
    BoardResult fresh;
    EXPECT_EQ(fresh.contract.view(), "    ");
    EXPECT_EQ(fresh.status, StatusNotPlayed);
    EXPECT_TRUE(ScoringVulnerable(1));
    EXPECT_FALSE(ScoringVulnerable(0));
    // 30 is not zero and still gives false, so the argument is not a plain yes-or-no value.
    EXPECT_FALSE(ScoringVulnerable(30));
}
