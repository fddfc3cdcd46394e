// Two-way-guess markers and BetterEstimate.
#include "test_search_fixture.h"

namespace mbtest {
namespace {

// South declares in no trump and leads; spades are the suit to guess:
// North A J 2 opposite South K T 3 (the first, second, fourth and fifth
// cards, ace and king split), the queen with one of the opponents.
struct Guess : SearchFixture {
    void Sample(bool queenEast) {
        if (queenEast)
            Hands("AJ2.-.-.-", "KT3.-.-.-", "Q54.-.-.-", "9876.-.-.-");
        else
            Hands("AJ2.-.-.-", "KT3.-.-.-", "954.-.-.-", "Q876.-.-.-");
        Start(NoTrump, South, South);
        SetGuessMarkers(g);
    }
};

TEST_F(Guess, TheSuitIsMarkedAtDepthOne) {
    Sample(true);
    EXPECT_EQ(g.search.GuessDepth[3], 1);
    EXPECT_EQ(g.search.GuessLength[3], 6);
    EXPECT_EQ(g.search.GuessSide[3], East);
}

TEST_F(Guess, OpenOnlyWhenTheKeyCardChangesHandsBetweenSamples) {
    struct Step {
        bool queenEast;
        int open;
    };
    // The first sample never opens; then open exactly when the queen sits
    // with the other opponent than in the last sample that marked it.
    const Step steps[] = {{true, 0}, {true, 0}, {false, 1}, {false, 0}, {true, 1}};
    for (const Step& s : steps) {
        Sample(s.queenEast);
        EXPECT_EQ(g.search.GuessOpen[3], s.open) << (s.queenEast ? "queen East" : "queen West");
    }
}

TEST_F(Guess, ASingletonWithOneOpponentStillCounts) {
    // East holds the queen alone, West four cards: both hold one or more
    // and together five.
    Hands("AJ2.-.-.-", "KT3.-.-.-", "Q.-.-.-", "9876.-.-.-");
    Start(NoTrump, South, South);
    SetGuessMarkers(g);
    EXPECT_EQ(g.search.GuessDepth[3], 1);
    EXPECT_EQ(g.search.GuessSide[3], East);
    // Void: the suit is done.
    Hands("AJ2.-.-.-", "KT3.-.-.-", "-.-.-.-", "Q9876.-.-.-");
    Start(NoTrump, South, South);
    SetGuessMarkers(g);
    EXPECT_EQ(g.search.GuessDepth[3], 0);
}

TEST_F(Guess, NoMarkersForTheDefendersOrInTheTrumpSuit) {
    Hands("AJ2.-.-.-", "KT3.-.-.-", "Q54.-.-.-", "9876.-.-.-");
    Start(NoTrump, East, South);
    SetGuessMarkers(g);
    EXPECT_EQ(g.search.GuessDepth[3], 0);
    Start(Spades, South, South);
    SetGuessMarkers(g);
    EXPECT_EQ(g.search.GuessDepth[3], 0);
}

// BetterEstimate over 8-byte values: tricks, tricksAlt, trumpTricks,
// flags for the side the values are oriented to, then the other side.
TEST(BetterEstimate, AnEmptyValueAlwaysLoses) {
    const u8 empty[8] = {0xFF, 0, 0, 0, 0, 0, 0, 0};
    const u8 poor[8] = {0, 0, 0, 0, 5, 5, 0, 0};
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(BetterEstimate(empty, poor, side), poor);
        EXPECT_EQ(BetterEstimate(poor, empty, side), poor);
    }
}

TEST(BetterEstimate, EachSideTakesItsOwnTricksThenTheSaferLine) {
    const u8 more[8] = {5, 5, 0, 0, 3, 3, 0, 0};
    const u8 less[8] = {4, 4, 0, 0, 4, 4, 0, 0};
    EXPECT_EQ(BetterEstimate(more, less, 0), more);
    EXPECT_EQ(BetterEstimate(more, less, 1), less);
    EXPECT_EQ(BetterEstimate(less, more, 0), more);
    // Equal tricks: a line resting on a finesse loses to one that does not.
    const u8 finesse[8] = {4, 4, 0, 1 << 2, 4, 4, 0, 0};
    const u8 sure[8] = {4, 4, 0, 0, 4, 4, 0, 0};
    EXPECT_EQ(BetterEstimate(finesse, sure, 0), sure);
    EXPECT_EQ(BetterEstimate(sure, finesse, 0), sure);
    // And an extra chance (extra1) wins it.
    const u8 chance[8] = {4, 4, 0, 1, 4, 4, 0, 0};
    EXPECT_EQ(BetterEstimate(chance, sure, 0), chance);
    EXPECT_EQ(BetterEstimate(sure, chance, 0), chance);
}

}  // namespace
}  // namespace mbtest
