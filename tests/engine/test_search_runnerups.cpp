// The runner-up list of the decision ply. The comparisons run on trick
// counts alone (the end game inside the search): more tricks for the
// leader's side is better, then fewer of them by trumps.
#include <vector>

#include "test_search_fixture.h"

namespace mbtest {
namespace {

struct RunnerUps : SearchFixture {
    void SetUp() override {
        Start(NoTrump, North);
        g.level.EndgameThreshold = 6;
        g.search.RootTricksLeftMinusOne = 3;
        g.search.SearchTrick = 2;
        g.cmp.JudgedPos = 0;
        g.cmp.JudgedSide = 0;
        for (Outcome& o : g.search.RunnerUps) o.setEmpty();
    }
    // A line of the card with relative rank `card` in spades.
    static Outcome Line(int tricks, int trumpTricks, int card) {
        Outcome o{};
        o.lead.tricks = o.lead.tricksAlt = u8(tricks);
        o.lead.trumpTricks = u8(trumpTricks);
        o.other.tricks = o.other.tricksAlt = u8(4 - tricks);
        o.cardSuit = 3;
        o.cardRank = u8(card);
        return o;
    }
    // The cards in the slots 0..6, -1 for an empty slot.
    std::vector<int> Cards() const {
        std::vector<int> v;
        for (const Outcome& o : g.search.RunnerUps) v.push_back(o.empty() ? -1 : o.cardRank);
        return v;
    }
};

using V = std::vector<int>;

TEST_F(RunnerUps, ACardTyingInTricksGoesInInOrder) {
    Outcome* r = g.search.RunnerUps;
    r[6] = Line(3, 0, 1);
    r[5] = Line(3, 2, 2);
    // Equal in tricks, between the two by trump tricks.
    UpdateRunnerUps(g, Line(3, 0, 0), Line(3, 1, 5), false, false);
    EXPECT_EQ(Cards(), (V{-1, -1, -1, -1, 2, 5, 1}));
    // Behind every entry: into the first empty slot.
    UpdateRunnerUps(g, Line(3, 0, 0), Line(3, 3, 7), false, false);
    EXPECT_EQ(Cards(), (V{-1, -1, -1, 7, 2, 5, 1}));
}

TEST_F(RunnerUps, TheLowestEntryFallsOutOfAFullList) {
    Outcome* r = g.search.RunnerUps;
    // Slot 6 holds card 4 with no trump trick, slot 0 card 10 with six.
    for (int i = 0; i < 7; ++i) r[i] = Line(3, 6 - i, 10 - i);
    // A challenger with no trump trick is not preferred to slot 6's entry
    // but to slot 5's: it goes in there, slot 5's entry just below, and
    // card 10 drops off the end.
    UpdateRunnerUps(g, Line(3, 0, 0), Line(3, 0, 12), false, false);
    EXPECT_EQ(Cards(), (V{9, 8, 7, 6, 5, 12, 4}));
    // Worse than everything in a full list: not kept.
    UpdateRunnerUps(g, Line(3, 0, 0), Line(3, 9, 11), false, false);
    EXPECT_EQ(Cards(), (V{9, 8, 7, 6, 5, 12, 4}));
}

TEST_F(RunnerUps, ANewBestByMoreTricksClearsWhatItBeatsAndTheRestCloseUp) {
    Outcome* r = g.search.RunnerUps;
    r[6] = Line(2, 0, 1);
    r[5] = Line(3, 0, 2);
    r[4] = Line(2, 1, 3);
    r[3] = Line(3, 1, 4);
    UpdateRunnerUps(g, Line(3, 0, 0), Line(2, 0, 9), true, true);
    EXPECT_EQ(Cards(), (V{-1, -1, -1, -1, -1, 4, 2}));
}

TEST_F(RunnerUps, ANewBestThatOnlyLosesNothingLeavesTheList) {
    Outcome* r = g.search.RunnerUps;
    r[6] = Line(3, 0, 1);
    UpdateRunnerUps(g, Line(3, 0, 0), Line(1, 0, 9), true, false);
    EXPECT_EQ(Cards(), (V{-1, -1, -1, -1, -1, -1, 1}));
}

TEST_F(RunnerUps, ANewBestEqualInTricksPushesTheOldBestToTheHead) {
    Outcome* r = g.search.RunnerUps;
    for (int i = 0; i < 7; ++i) r[i] = Line(3, 1, i);
    UpdateRunnerUps(g, Line(3, 0, 8), Line(3, 1, 9), false, true);
    EXPECT_EQ(Cards(), (V{1, 2, 3, 4, 5, 6, 9}));
}

}  // namespace
}  // namespace mbtest
