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

// East's choice at the decision between two hearts of equal tricks after
// West's lead and dummy North's card: the later try carries the lower
// candidate mark, and the comparison keeps the first card unless dummy and
// East hold every card between it and the led card.
struct ChoiceCase {
    const char* what;
    const char *n, *s, *e, *w;
    const char* want;
};

struct ThirdSeatChoice : Candidates, ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ThirdSeatChoice, KeepsTheHigherCardUnlessDummyCoversTheGap) {
    const ChoiceCase& c = GetParam();
    Hands(c.n, c.s, c.e, c.w);
    Start(NoTrump, West, South);
    Play(West, 2, '9');
    Play(North, 2, '3');
    g.search.RootTrickPos = 2;
    g.search.MaxSearchTrick = 4;
    SearchDecision(g);
    ASSERT_EQ(gTried, (V{"H7", "H9"}));
    EXPECT_EQ(gLower, (std::vector<int>{0, 1}));
    EXPECT_EQ(Name(g.play.ChosenSuit, g.play.ChosenRank), c.want) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThirdSeatChoice,
    ::testing::Values(ChoiceCase{"declarer's eight between the seven and the nine: the seven",
                                 "-.AQT3.-.-", "-.KJ84.-.-", "-.75.-.AJ", "-.962.-.K", "H7"},
                      ChoiceCase{"dummy's eight between them: the five", "-.AQ83.-.-", "-.KJT4.-.-",
                                 "-.75.-.AJ", "-.962.-.K", "H9"}));

// Inside the tree: a trick of the second searched trick, from its lead,
// with the cards before the seat already played; the seat's candidate
// list as tried, in absolute cards.
struct InsideCase {
    const char* what;
    const char *n, *s, *e, *w;  // hands at the start of the trick
    int trump, leader, declarer;
    const char* played;  // the cards before the seat, "SK S4 ..."
    const char* want;    // the seat's tries
};

std::string gInside;
int gPly;
const SearchFixture* gFix;

void NoteInside(const AsmGlob&, int ply, int suit, int rank) {
    if (ply != gPly) return;
    const char* letters = "AKQJT98765432";
    u16 all = 0;
    for (int seat = 0; seat < 4; ++seat) all |= gFix->abs[suit][seat];
    for (int r = 0, i = 0; r < 13; ++r)
        if (all & (1u << r) && i++ == rank) {
            if (!gInside.empty()) gInside += ' ';
            gInside += {"CDHS"[suit], letters[r]};
        }
}

struct Inside : SearchFixture, ::testing::WithParamInterface<InsideCase> {};

TEST_P(Inside, TriesTheSeatsCandidates) {
    const InsideCase& c = GetParam();
    Hands(c.n, c.s, c.e, c.w);
    Start(c.trump, c.leader, c.declarer);
    int k = 0;
    for (const char* q = c.played; q[0] && q[1]; q += q[2] ? 3 : 2, ++k)
        Play(SeatOrder[c.leader][k], int(std::string("CDHS").find(q[0])), q[1]);
    g.play.TrickPos = 0;
    g.search.SearchTrick = 2;
    g.search.MaxSearchTrick = 2;
    ClearLeafTable(g);
    for (Outcome& o : g.search.Ply) o.setEmpty();
    gInside.clear();
    gPly = k;
    gFix = this;
    g.search.Tried = NoteInside;
    SearchSeat(g, k);
    g.search.Tried = nullptr;
    EXPECT_EQ(gInside, c.want) << c.what;
}

// No trump unless named; North leads, so East is second, South third and
// West fourth; South declares (North is dummy).
INSTANTIATE_TEST_SUITE_P(
    Seats, Inside,
    ::testing::Values(
        // Second seat: a low card from J-x under the led king stands in for
        // the jack unless the fourth seat's top three make the jack useless.
        InsideCase{"2nd: fourth seat Q-T over J-x, no ace: the jack too", "K2.2.-.-", "A3.4.-.-",
                   "J5.3.-.-", "QT6.-.-.-", NoTrump, North, South, "SK", "SJ S5"},
        InsideCase{"2nd: fourth seat A-Q-T (top three and 7 = 5): the low card alone", "K2.2.-.-",
                   "43.4.-.-", "J5.3.-.-", "AQT.-.-.-", NoTrump, North, South, "SK", "S5"},
        // Third seat: J-x-x under the led king, the second and fourth seat
        // with two cards each: the jack is tried when the leader holds four.
        InsideCase{"3rd: three cards, the leader four: the jack at once", "K876.-.-.-", "J32.4.-.-",
                   "54.32.-.-", "AQ.65.-.-", NoTrump, North, South, "SK S4", "SJ S2"},
        InsideCase{"3rd: three cards, the leader three: the jack waits", "K87.9.-.-", "J32.4.-.-",
                   "54.32.-.-", "AQ.65.-.-", NoTrump, North, South, "SK S4", "S2"},
        // Fourth seat (a): the second seat played low from a doubleton and
        // the fourth holds every card above its other card.
        InsideCase{"4th (a): the ace over the second seat's king", "Q2.2.-.-", "T3.3.-.-",
                   "K5.4.-.-", "AJ4.-.-.-", NoTrump, North, South, "S2 S5 ST", "SA SJ S4"},
        InsideCase{"4th (a): the second seat's other card is the ace: none above it", "Q2.2.-.-",
                   "T3.3.-.-", "A5.4.-.-", "KJ4.-.-.-", NoTrump, North, South, "S2 S5 ST", "SJ S4"},
        InsideCase{"4th (a): the ace missing above the second seat's queen", "A2.2.-.-", "T3.3.-.-",
                   "Q5.4.-.-", "KJ4.-.-.-", NoTrump, North, South, "S2 S5 ST", "SJ S4"},
        // Fourth seat (b): its doubleton while the leader and the third
        // seat hold one card each.
        InsideCase{"4th (b): a doubleton, leader and third seat singletons", "2.32.-.-", "T.54.-.-",
                   "Q85.-.-.-", "AJ.6.-.-", NoTrump, North, South, "S2 S5 ST", "SA SJ"},
        InsideCase{"4th (b): three cards: the top card waits", "2.32.-.-", "T.54.-.-", "Q85.-.-.-",
                   "AJ4.-.-.-", NoTrump, North, South, "S2 S5 ST", "SJ S4"},
        // Second seat, dummy third: after the ace the cheapest sure winner
        // over dummy's top card, the cheapest over the led card, the lowest.
        InsideCase{"2nd: the ace, the six over dummy's five, then the four over the led three",
                   "K3.-.-.-", "52.-.-.-", "A64.-.-.-", "QJT987.-.-.-", NoTrump, North, North, "S3",
                   "SA S6 S4"}));

}  // namespace
}  // namespace mbtest
