// The candidate lists at the decision ply, seen through the root hook:
// which cards are tried, in which order, and with which third-seat flag.
#include <string>
#include <vector>

#include "test_search_fixture.h"

namespace mbtest {
namespace {

std::vector<std::string> gTried;
std::vector<int> gLower;
std::string gSkip;

std::string Name(int suit, int rank) {
    char b[4] = {"CDHS"[suit & 3], char('0' + rank / 10), char('0' + rank % 10), 0};
    return rank < 10 ? std::string{b[0], b[2]} : std::string(b, 3);
}
void Note(AsmGlob& g, const Outcome&, int suit, int rank) {
    gTried.push_back(Name(suit, rank));
    gLower.push_back(g.search.LowerCandidateThird);
}
bool Skip(const AsmGlob&, int suit, int rank) { return Name(suit, rank) == gSkip; }

struct Candidates : SearchFixture {
    void SetUp() override {
        gTried.clear();
        gLower.clear();
        gSkip.clear();
        g.search.RootTried = Note;
        g.search.RootSkip = Skip;
    }
    // West holds the given hand; the other 39 cards go round North,
    // South and East. Absolute and relative ranks agree at the first trick.
    void Deal(const char* west) {
        Hands("", "", "", west);
        int next = 0;
        const int others[3] = {North, South, East};
        for (int s = 0; s < 4; ++s)
            for (int r = 0; r < 13; ++r)
                if (!(abs[s][West] & (1u << r))) abs[s][others[next++ % 3]] |= u16(1u << r);
    }
};

using V = std::vector<std::string>;

// West: spades A Q 5, hearts K J 4, diamonds 8 7 6 5, clubs A K 3.
TEST_F(Candidates, TheOpeningLeaderTriesSideSuitsBelowTrumpsFirstAndOneSequencePerSuit) {
    Deal("AQ5.KJ4.8765.AK3");
    Start(Hearts, West, South);
    g.search.MaxSearchTrick = 1;
    SearchDecision(g);
    // Diamonds, clubs, spades, hearts. The diamond eight (index 6) is
    // within the bound at the decision only; with trumps on both sides the
    // second sequence card of a suit waits.
    EXPECT_EQ(gTried, (V{"D6", "C0", "C11", "S0", "S9", "H1", "H10"}));
}

TEST_F(Candidates, InNoTrumpTheLeaderTriesTheSecondSequenceToo) {
    Deal("AQ5.KJ4.8765.AK3");
    Start(NoTrump, West, South);
    g.search.MaxSearchTrick = 1;
    SearchDecision(g);
    EXPECT_EQ(gTried, (V{"S0", "S2", "S9", "H1", "H3", "H10", "D6", "C0", "C11"}));
}

TEST_F(Candidates, ACardOutOfTheRunningIsNotSearched) {
    Deal("AQ5.KJ4.8765.AK3");
    Start(NoTrump, West, South);
    g.search.MaxSearchTrick = 1;
    gSkip = "S0";
    SearchDecision(g);
    EXPECT_EQ(gTried, (V{"S2", "S9", "H1", "H3", "H10", "D6", "C0", "C11"}));
    EXPECT_NE(Name(g.play.ChosenSuit, g.play.ChosenRank), "S0");
}

// Third seat at the decision: East after West's lead and North's card,
// South fourth. Without knowledge of South's void every try after the
// first is marked as a lower candidate; with dummy fourth nothing is.
struct ThirdSeat : Candidates {
    void Run(int declarer) {
        Hands("T9.32.-.-", "K3.54.-.-", "AQ52.-.-.-", "J4.76.-.-");
        Start(NoTrump, West, declarer);
        Play(West, 3, 'J');
        Play(North, 3, '9');
        g.search.RootTrickPos = 2;
        g.search.MaxSearchTrick = 1;
        SearchDecision(g);
    }
};

TEST_F(ThirdSeat, LaterTriesAreLowerCandidatesWithoutVoidKnowledge) {
    Run(South);  // dummy is North, second in the trick: West's lead counts
    ASSERT_GE(gTried.size(), 2u);
    EXPECT_EQ(gTried[0], "S0");
    EXPECT_EQ(gLower[0], 0);
    for (size_t i = 1; i < gLower.size(); ++i) EXPECT_EQ(gLower[i], 1) << gTried[i];
}

TEST_F(ThirdSeat, NoLowerCandidatesWithDummyFourth) {
    Run(North);  // South is dummy, fourth in the trick
    ASSERT_GE(gTried.size(), 2u);
    for (size_t i = 0; i < gLower.size(); ++i) EXPECT_EQ(gLower[i], 0) << gTried[i];
}

}  // namespace
}  // namespace mbtest
