// Candidate generators: sequences, pruning bound, lowest card, cheapest
// sure winner with and without void knowledge and when ruffing.
#include "test_search_fixture.h"

namespace mbtest {
namespace {

struct SeqCase {
    const char* what;
    u16 mask;      // the seat's relative mask
    int n;         // cards of the suit out
    int rootTlm1;  // RootTricksLeftMinusOne (threshold 5)
    int trickPos, judgedPos, searchTrick;
    int start;
    int want, wantStart;
};

class NextSequence : public SearchFixture, public ::testing::WithParamInterface<SeqCase> {};

TEST_P(NextSequence, GivesTheTopOfARunOrNothing) {
    const SeqCase& c = GetParam();
    g.level.EndgameThreshold = 5;
    g.search.RootTricksLeftMinusOne = u8(c.rootTlm1);
    g.search.SearchTrick = u8(c.searchTrick);
    g.play.TrickPos = u8(c.trickPos);
    g.cmp.JudgedPos = u8(c.judgedPos);
    g.play.SuitCardsLeft[3] = u8(c.n);
    g.play.TrickStartMask[3][0] = c.mask;
    int start = c.start;
    EXPECT_EQ(NextSequenceCard(g, 0, 3, &start), c.want) << c.what;
    EXPECT_EQ(start, c.wantStart) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextSequence,
    ::testing::Values(
        SeqCase{"top three cards: one try through the ace", 0x7, 13, 3, 0, 0, 1, 0, 0, 3},
        SeqCase{"ace-queen: the ace alone", 0x5, 13, 3, 0, 0, 1, 0, 0, 1},
        SeqCase{"ace-queen from past the ace: the queen", 0x5, 13, 3, 0, 0, 1, 1, 2, 3},
        SeqCase{"nothing held from the start index", 0x3, 13, 3, 0, 0, 1, 2, NoCard, 2},
        // Pruning bound outside the end game, from the lead: (3n+1)/8.
        SeqCase{"index 5 within the bound of 13 cards", 0x20, 13, 9, 0, 1, 2, 0, 5, 6},
        SeqCase{"index 6 beyond it, not the decision", 0x40, 13, 9, 0, 1, 2, 0, NoCard, 0},
        SeqCase{"index 6 allowed at the decision from 0", 0x40, 13, 9, 0, 0, 1, 0, 6, 7},
        SeqCase{"index 7 never beyond bound + 1", 0x80, 13, 9, 0, 0, 1, 0, NoCard, 0},
        // Inside a trick or in the end game: max((n+1)/2 - 1, 0).
        SeqCase{"index 4 of 6 cards: only below the threshold", 0x10, 6, 3, 1, 2, 2, 0, 4, 5},
        SeqCase{"index 4 of 6 cards at the threshold: none", 0x10, 6, 5, 1, 2, 2, 0, NoCard, 0},
        SeqCase{"index 3 is always acceptable", 0x08, 4, 5, 1, 2, 2, 0, 3, 4},
        // Outside the end game the wide bound holds only from the lead:
        // at a later position 13 cards give max(7 - 1, 0) = 6.
        SeqCase{"index 6 of 13 cards at a later position", 0x40, 13, 9, 1, 2, 2, 0, 6, 7},
        // A run down to the suit's last card: the next start is past it.
        SeqCase{"the seven lowest cards: one try, nothing left", 0x1FC0, 13, 3, 0, 0, 2, 0, 6,
                13}));

TEST_F(SearchFixture, LowestCardFromAStartBeyondTheHoldingGivesNone) {
    g.play.TrickStartMask[2][1] = 0x5;  // indices 0 and 2
    int start = 0;
    EXPECT_EQ(LowestCard(g, 1, 2, &start), 2);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(LowestCard(g, 1, 2, &start), NoCard);
    EXPECT_EQ(start, 3);
}

// No trump, North leads the spade five: N E S W in play order.
struct SureWinner : SearchFixture {
    void SetUp() override {
        Hands("5.-.-.A", "AQ4.-.-.2", "3.-.-.KQ", "K2.-.-.J");
        Start(NoTrump, North);
    }
};

TEST_F(SureWinner, ThirdSeatNeedsVoidKnowledge) {
    Play(North, 3, '5');
    Play(East, 3, '3');
    g.cmp.JudgedPos = 2;
    int start = 0;
    g.search.VoidKnownThird = 0;
    EXPECT_EQ(CheapestSureWinner(g, South, 3, &start), NoCard);
    EXPECT_EQ(start, 0);
    g.search.VoidKnownThird = 1;
    // West still holds the king: only the ace is sure.
    EXPECT_EQ(CheapestSureWinner(g, South, 3, &start), Rel(3, 'A'));
    EXPECT_EQ(start, Rel(3, 'A') + 1);
}

TEST_F(SureWinner, FourthSeatAlwaysRuns) {
    Play(North, 3, '5');
    Play(East, 3, '3');
    Play(South, 3, 'Q');
    g.cmp.JudgedPos = 3;
    g.search.VoidKnownSecond = g.search.VoidKnownThird = 0;
    int start = 0;
    EXPECT_EQ(CheapestSureWinner(g, West, 3, &start), Rel(3, 'K'));
}

TEST_F(SureWinner, SecondSeatNeedsVoidKnowledge) {
    Play(North, 3, '5');
    g.cmp.JudgedPos = 1;
    int start = 0;
    g.search.VoidKnownSecond = 0;
    EXPECT_EQ(CheapestSureWinner(g, East, 3, &start), NoCard);
}

// Hearts trumps; North leads the spade five, East ruffs with the nine.
struct Ruffing : SearchFixture {
    void Deal(const char* west) {
        Hands("5.-.-.-", "4.-.-.-", "-.9.-.-", west);
        Start(Hearts, North);
        Play(North, 3, '5');
        Play(East, 2, '9');
        Play(South, 3, '4');
        g.cmp.JudgedPos = 3;
    }
};

TEST_F(Ruffing, FourthSeatOverruffsWithItsLowestTrumpAboveTheRuff) {
    Deal("-.QT82.-.-");
    int start = 0;
    EXPECT_EQ(CheapestSureWinner(g, West, 2, &start), Rel(2, 'T'));
}

TEST_F(Ruffing, NoneWhenEveryTrumpIsLower) {
    Deal("-.82.-.-");
    int start = 0;
    EXPECT_EQ(CheapestSureWinner(g, West, 2, &start), NoCard);
    // A side-suit card beats nothing once a trump is in the trick.
    EXPECT_EQ(CheapestBeater(g, West, 2, &start), NoCard);
}

TEST_F(SearchFixture, RuffingAheadOfAVoidSeatBeatsItsTrumps) {
    // Hearts trumps, North leads a spade; East follows, South and West are
    // void: South must ruff above West's jack, and with West out of trumps
    // any trump is sure.
    Hands("5.-.-.-", "-.KQ3.-.-", "4.-.-.-", "-.J.-.2");
    Start(Hearts, North);
    Play(North, 3, '5');
    Play(East, 3, '4');
    g.cmp.JudgedPos = 2;
    g.search.VoidKnownThird = 1;
    int start = 0;
    EXPECT_EQ(CheapestSureWinner(g, South, 2, &start), Rel(2, 'Q'));

    Hands("5.-.-.-", "-.KQ3.-.-", "4.-.-.-", "-.-.-.2");
    Start(Hearts, North);
    Play(North, 3, '5');
    Play(East, 3, '4');
    g.cmp.JudgedPos = 2;
    start = 0;
    EXPECT_EQ(CheapestSureWinner(g, South, 2, &start), Rel(2, '3'));
}

}  // namespace
}  // namespace mbtest
