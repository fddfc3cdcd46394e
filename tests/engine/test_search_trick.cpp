// Completing a searched trick: the last trick by itself, the renumbered
// masks, the finesse mark, the horizon value and the tables' keys.
#include <malloc.h>

#include <random>

#include "test_search_fixture.h"

namespace mbtest {
namespace {

struct LastTrickCase {
    const char* what;
    int trump;
    const char *n, *s, *e, *w;
    int cardSuit[4];  // N E S W in play order (North leads)
    char cardRank[4];
    u8 want[8];  // Outcome bytes 0-7, the leader's side first
};

class LastTrick : public SearchFixture, public ::testing::WithParamInterface<LastTrickCase> {};

TEST_P(LastTrick, IsValuedByItself) {
    const LastTrickCase& c = GetParam();
    Hands(c.n, c.s, c.e, c.w);
    Start(c.trump, North);
    const int seats[4] = {North, East, South, West};
    for (int k = 0; k < 4; ++k) Play(seats[k], c.cardSuit[k], c.cardRank[k]);
    g.play.TrickPos = 0;
    g.search.MaxSearchTrick = 1;
    CompleteTrick(g);
    const u8* got = reinterpret_cast<const u8*>(&g.search.Ply[4]);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], c.want[i]) << c.what << " byte " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, LastTrick,
                         ::testing::Values(LastTrickCase{"no trump, the ace wins",
                                                         NoTrump,
                                                         "A.-.-.-",
                                                         "2.-.-.-",
                                                         "3.-.-.-",
                                                         "4.-.-.-",
                                                         {3, 3, 3, 3},
                                                         {'A', '3', '2', '4'},
                                                         {1, 1, 0, 0, 0, 0, 0, 0}},
                                           LastTrickCase{"second seat ruffs",
                                                         Hearts,
                                                         "A.-.-.-",
                                                         "2.-.-.-",
                                                         "-.2.-.-",
                                                         "4.-.-.-",
                                                         {3, 2, 3, 3},
                                                         {'A', '2', '2', '4'},
                                                         {0, 0, 0, 0, 1, 1, 1, 0}},
                                           LastTrickCase{"a trump lead is a trump trick",
                                                         Hearts,
                                                         "-.A.-.-",
                                                         "-.3.-.-",
                                                         "-.2.-.-",
                                                         "4.-.-.-",
                                                         {2, 2, 2, 3},
                                                         {'A', '2', '3', '4'},
                                                         {1, 1, 1, 0, 0, 0, 0, 0}},
                                           LastTrickCase{"a discard is no ruff",
                                                         Hearts,
                                                         "2.-.-.-",
                                                         "A.-.-.-",
                                                         "-.-.2.-",
                                                         "4.-.-.-",
                                                         {3, 1, 3, 3},
                                                         {'2', '2', 'A', '4'},
                                                         {1, 1, 0, 0, 0, 0, 0, 0}}));

TEST_F(SearchFixture, RemovingATrickRenumbersTheMasks) {
    // North keeps the spade ace and queen while East discards the king
    // between them: North's queen becomes the second card.
    Hands("AQ.-.5.-", "-.3.3.3", "K.2.-.2", "-.4.4.4");
    Start(NoTrump, West);
    ASSERT_EQ(g.play.TrickStartMask[3][North], 0x5);
    Play(West, 1, '4');
    Play(North, 1, '5');
    Play(East, 3, 'K');
    Play(South, 1, '3');
    ResolveTrick(g);
    EXPECT_EQ(g.play.Next.Mask[3][North], 0x3);
    EXPECT_EQ(g.play.Next.Length[3][North], 2);
    EXPECT_EQ(g.play.Next.SuitCardsLeft[3], 2);
    EXPECT_EQ(g.play.Next.Mask[1][North], 0);
    EXPECT_EQ(g.play.Next.NextLeader, North);
}

// A spade trick led by South, the cards of South, West, North and East,
// completed one trick deep.
void SpadeTrick(SearchFixture& f, const char* swne) {
    const int seats[4] = {South, West, North, East};
    for (int k = 0; k < 4; ++k) f.Play(seats[k], 3, swne[k]);
    f.g.play.TrickPos = 0;
    f.g.search.MaxSearchTrick = 1;
    CompleteTrick(f.g);
}

// Declarer South leads low to dummy's ace-queen; the queen wins.
struct Finesse : SearchFixture {
    void Trick(const char* west, const char* east, char westCard, char eastCard) {
        Hands("AQ.-.-.-", "32.-.-.-", east, west);
        Start(NoTrump, South, South);
        const char cards[5] = {'2', westCard, 'Q', eastCard, 0};
        SpadeTrick(*this, cards);
    }
};

TEST_F(Finesse, QueenWinningUnderTheKingIsMarked) {
    Trick("K4.-.-.-", "65.-.-.-", '4', '5');
    EXPECT_TRUE(g.search.Ply[4].finessed());
    EXPECT_EQ(g.search.Ply[4].trickWinner, North);
}

TEST_F(Finesse, QueenWinningWithTheKingGoneIsNot) {
    // The king is already out: the queen is now second best and wins
    // with nothing to finesse.
    Trick("54.-.-.-", "76.-.-.-", '4', '6');
    EXPECT_FALSE(g.search.Ply[4].finessed());
}

TEST_F(Finesse, NotMarkedInAnOpenGuessSuit) {
    Hands("AQ.-.-.-", "32.-.-.-", "65.-.-.-", "K4.-.-.-");
    Start(NoTrump, South, South);
    g.search.GuessDepth[3] = 1;
    SpadeTrick(*this, "24Q5");
    EXPECT_FALSE(g.search.Ply[4].finessed());
}

// Finesse marks: South leads the two, West plays second, North wins.
struct FinesseCase {
    const char* what;
    const char *north, *south, *east, *west;
    const char* cards;  // South, West, North, East
    bool finessed;
};

struct FinessePattern : SearchFixture, ::testing::WithParamInterface<FinesseCase> {};

TEST_P(FinessePattern, MarksTheTrick) {
    const FinesseCase& c = GetParam();
    Hands(c.north, c.south, c.east, c.west);
    Start(NoTrump, South, South);
    SpadeTrick(*this, c.cards);
    EXPECT_EQ(g.search.Ply[4].finessed(), c.finessed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FinessePattern,
    ::testing::Values(
        // Cards of theirs above our winner: not the top one, or A-Q, A-J.
        FinesseCase{"the king over the queen", "AQ", "32", "65", "K4", "24Q5", true},
        FinesseCase{"ace and queen over the jack", "KJ", "32", "Q5", "A4", "24J5", true},
        FinesseCase{"ace and jack over the ten", "KQT", "432", "J87", "A65", "25T7", true},
        FinesseCase{"ace and king over the ten", "QT", "32", "K5", "A4", "24T5", false},
        // d = 1: the king played second under our ace with the queen.
        FinesseCase{"d 1: the king caught under ace-queen", "AQ5", "432", "T87", "K96", "2KA7",
                    true},
        FinesseCase{"d 1: without the queen", "AT5", "432", "Q87", "K96", "2KA7", false},
        // d = 2: the queen played second, ours the jack.
        FinesseCase{"d 2: the queen caught under ace-jack", "AJ5", "432", "K87", "Q96", "2QA7",
                    true},
        FinesseCase{"d 2: without the jack", "A65", "432", "K87", "QT9", "2QA7", false},
        // d = 3: the jack played second, ours the ten; five cards of theirs.
        FinesseCase{"d 3: the jack caught under ace-ten", "AT5", "432", "KQ8", "J96", "2JA8", true},
        FinesseCase{"d 3: four cards of theirs are not enough", "AT5.-.-.-", "Q32.-.-.-",
                    "K8.3.-.-", "J9.2.-.-", "2JA8", false}));

// Two-way-guess charges on a trick of the guess suit that declarer's side
// wins with low cards: what the open guess takes from the leader's side.
struct ChargeCase {
    const char* what;
    const char* north;  // South leads the two, North plays its jack
    const char* south;
    int depth, open, length;
    int tricks, tricksAlt;       // taken from the leader's side
    const char* cards = "24J5";  // South, West, North, East
    const char* east = "Q65.-.-.-";
    const char* west = "K84.-.-.-";
};

struct GuessCharge : SearchFixture, ::testing::WithParamInterface<ChargeCase> {
    // The leader's side's tricks and tricksAlt after the trick.
    std::pair<int, int> Value(const ChargeCase& c, bool guess) {
        Hands(c.north, c.south, c.east, c.west);
        Start(NoTrump, South, South);
        if (guess) {
            g.search.GuessDepth[3] = u8(c.depth);
            g.search.GuessOpen[3] = u8(c.open);
            g.search.GuessLength[3] = u8(c.length);
        }
        SpadeTrick(*this, c.cards);
        const Outcome& o = g.search.Ply[4];
        return {o.lead.tricks, o.lead.tricksAlt};
    }
};

TEST_P(GuessCharge, TakesFromTheLeadersSide) {
    const ChargeCase& c = GetParam();
    auto plain = Value(c, false);
    auto charged = Value(c, true);
    EXPECT_EQ(plain.first - charged.first, c.tricks) << c.what;
    EXPECT_EQ(plain.second - charged.second, c.tricksAlt) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuessCharge,
    ::testing::Values(
        // Case A: both hands two or more, five together, both opponents follow.
        ChargeCase{"A, depth 1: both counts", "AJ9.-.-.-", "T32.-.-.-", 1, 1, 6, 1, 1},
        ChargeCase{"A, depth 2, the jack above the third card", "AJ9.-.-.-", "T32.-.-.-", 2, 1, 6,
                   1, 1},
        ChargeCase{"A, depth 3: the jack is not low enough", "AJ9.-.-.-", "T32.-.-.-", 3, 1, 6, 0,
                   0},
        ChargeCase{"A, the guess not open", "AJ9.-.-.-", "T32.-.-.-", 1, 0, 6, 0, 0},
        ChargeCase{"A, depth 1, the opponents win the trick: none", "AJ9.-.-.-", "T32.-.-.-", 1, 1,
                   6, 0, 0, "2KJ5"},
        ChargeCase{"A, depth 1, the king wins under the ace: none", "KJ9.-.-.-", "T32.-.-.-", 1, 1,
                   6, 0, 0, "24K5", "Q65.-.-.-", "A84.-.-.-"},
        ChargeCase{"A fails on the length, B takes it at two longer", "AJ9.-.-.-", "T32.-.-.-", 1,
                   1, 8, 1, 1},
        ChargeCase{"four longer than the fit: neither case", "AJ9.-.-.-", "T32.-.-.-", 1, 1, 10, 0,
                   0},
        // Case B: a shorter fit, the guess suit two or three longer.
        ChargeCase{"B, depth 1 with the ace", "AJ.8.-.-", "2.76.-.-", 1, 1, 5, 1, 1},
        ChargeCase{"B, depth 1, the fit and four: none", "AJ.8.-.-", "2.76.-.-", 1, 1, 7, 0, 0},
        ChargeCase{"B, depth 3 wants the king alone of the top three", "AJ.8.-.-", "2.76.-.-", 3, 1,
                   5, 0, 0},
        // Case A by depth: our best card must be below the second card at
        // depth 1, below the third at depth 2 (the queen is not).
        ChargeCase{"A, depth 1, the queen wins: both counts", "AQ9.-.-.-", "T32.-.-.-", 1, 1, 6, 1,
                   1, "24Q5", "K65.-.-.-", "J84.-.-.-"},
        ChargeCase{"A, depth 2, the queen wins: too high", "AQ9.-.-.-", "T32.-.-.-", 2, 1, 6, 0, 0,
                   "24Q5", "K65.-.-.-", "J84.-.-.-"},
        // Depth 2 charges when the opponents win with the top card too,
        // depth 3 when they win with the second card; a charge of one takes
        // both counts where they are equal, as in these endings.
        ChargeCase{"A, depth 2, the opponents' ace wins: one", "KJ9.-.-.-", "T32.-.-.-", 2, 1, 6, 1,
                   1, "24JA", "A65.-.-.-", "Q84.-.-.-"},
        ChargeCase{"A, depth 3, the opponents' king wins: one", "AJ9.-.-.-", "T32.-.-.-", 3, 1, 6,
                   1, 1, "2K95", "Q65.-.-.-", "K84.-.-.-"},
        // Nothing to take when the leader's side makes no trick at all, in
        // both counts or (here after the horizon: 0 tricks, 1 tricksAlt) in
        // the count a charge of one takes.
        ChargeCase{"A, depth 2, the leader's side without a trick: none", "J98.-.-.-", "765.-.-.-",
                   2, 1, 6, 0, 0, "538A", "AKT.-.-.-", "Q43.-.-.-"},
        ChargeCase{"A, depth 2, no trick but a tricksAlt: none", "K75.AJ.-.-", "J62.-.-.K2", 2, 1,
                   6, 0, 0, "285A", "A.K.73.7", "8.-.Q6.AQ"},
        // Case B at depth 2: the king (U and 7 = 2) charges one like depth
        // 3 (both counts, being equal); with the ace (U and 3 = 1) both, like
        // depth 1.
        ChargeCase{"B, depth 2 with the king", "KJ.8.-.-", "2.76.-.-", 2, 1, 5, 1, 1, "24J5",
                   "Q65.-.-.-", "A84.-.-.-"},
        ChargeCase{"B, depth 2 with the ace", "AJ.8.-.-", "2.76.-.-", 2, 1, 5, 1, 1}));

TEST_F(SearchFixture, TheHorizonInNoTrumpIsScenarioZeroAndTheLeafTableKeepsIt) {
    Hands("AK.2.-.-", "Q3.3.-.-", "J4.4.-.-", "T5.5.-.-");
    Start(NoTrump, East);
    ClearLeafTable(g);
    Play(East, 3, 'J');
    Play(South, 3, 'Q');
    Play(West, 3, 'T');
    Play(North, 3, 'A');
    g.play.TrickPos = 0;
    g.search.MaxSearchTrick = 2;  // the leaf table is in use
    ResolveTrick(g);
    const u32 estimates = g.horizon.EstimateCount;
    HorizonValue(g);
    EXPECT_EQ(g.horizon.EstimateCount, estimates + 1);
    // North wins: the value is turned from North's side to East's.
    const u8* e0 = g.horizon.Scenario[0];
    const u8* v = reinterpret_cast<const u8*>(&g.search.Ply[4]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i], e0[4 + i]);
        EXPECT_EQ(v[4 + i], e0[i]);
    }
    u8 first[8];
    std::memcpy(first, v, 8);
    std::memset(&g.search.Ply[4], 0x55, 8);
    HorizonValue(g);
    EXPECT_EQ(g.horizon.EstimateCount, estimates + 1)
        << "the second evaluation hits the leaf table";
    EXPECT_EQ(std::memcmp(first, v, 8), 0);
}

TEST_F(SearchFixture, PositionsEqualInRelativeMasksShareATableRecord) {
    ClearTrickTables(g);
    auto next = [&]() {
        NextTrickState n{};
        n.NextLeader = South;
        std::memcpy(n.SuitCardsLeft, g.play.SuitCardsLeft, 4);
        std::memcpy(n.Length, g.play.TrickStartLength, sizeof n.Length);
        std::memcpy(n.Mask, g.play.TrickStartMask, sizeof n.Mask);
        return n;
    };
    const u16 key = u16(South | (Spades << 8));
    SearchRecord* table = g.search.TrickTable[0];

    Hands("AK.2.-.-", "Q3.3.-.-", "J4.4.-.-", "T5.5.-.-");
    Start(Spades, South);
    bool hit = true;
    SearchRecord* a = ProbeTable(g, table, next(), key, false, &hit);
    EXPECT_FALSE(hit);
    a->value[0] = 3;

    // Other absolute cards, the same relative layout.
    Hands("KQ.J.-.-", "J5.Q.-.-", "T6.K.-.-", "97.A.-.-");
    Start(Spades, South);
    SearchRecord* b = ProbeTable(g, table, next(), key, false, &hit);
    EXPECT_TRUE(hit);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->value[0], 3);

    // An open guess makes it another position.
    g.search.GuessOpen[2] = 1;
    ProbeTable(g, table, next(), key, false, &hit);
    EXPECT_FALSE(hit);
}

// A random full deal with South declaring and West to lead.
void DealAll(SearchFixture& f, unsigned seed) {
    std::mt19937 rng(seed);
    int deck[52];
    for (int c = 0; c < 52; ++c) deck[c] = c;
    std::shuffle(deck, deck + 52, rng);
    std::memset(f.abs, 0, sizeof f.abs);
    for (int c = 0; c < 52; ++c) f.abs[deck[c] / 13][c / 13] |= u16(1u << (deck[c] % 13));
}

TEST_F(SearchFixture, ADecisionAllocatesNothing) {
    for (int trump : {int(NoTrump), int(Spades)}) {
        DealAll(*this, 99u + unsigned(trump));
        Start(trump, West, South);
        g.search.MaxSearchTrick = 2;
        ClearLeafTable(g);
        const size_t before = mallinfo2().uordblks;
        SearchDecision(g);
        const size_t after = mallinfo2().uordblks;
        EXPECT_EQ(before, after) << "strain " << trump;
        EXPECT_LT(g.play.ChosenSuit, 4);
    }
}

TEST_F(SearchFixture, NeverSearchesBeyondTheLastTrick) {
    Hands("AK.2.-.-", "Q3.3.-.-", "J4.4.-.-", "T5.5.-.-");
    Start(NoTrump, East);
    g.search.MaxSearchTrick = 12;
    SearchDecision(g);
    EXPECT_EQ(g.search.MaxSearchTrick, 3);
    EXPECT_EQ(g.search.SearchTrick, 1);
    EXPECT_EQ(g.play.MoverTricks + g.play.OtherTricks, 3);
    // The play state is as it was before the search.
    EXPECT_EQ(g.play.Leader, East);
    EXPECT_EQ(g.play.TricksLeftMinusOne, 2);
    EXPECT_EQ(g.play.TrickStartMask[3][North], 0x3);
}

}  // namespace
}  // namespace mbtest
