// The computer's decision: determinism, the last card, no allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/asmDecide.h"
#include "test_decide_fixture.h"

// Counts allocations while a decision runs: the engine must not allocate
// while it chooses a card.
namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
    if (gCounting) ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace mbtest {
namespace {

const std::string kHands[4] = {"KJ5.AQ72.K83.Q94", "AQ972.K4.AQ5.J73", "T86.J953.J92.AK5",
                               "43.T86.T764.T862"};

// Plays the deal's first cards by the computer and returns them.
std::vector<std::string> ComputerCards(int level, int cards, const char* contract, int declarer) {
    DriverTable t;
    t.level = level;
    t.Deal(kHands[0], kHands[1], kHands[2], kHands[3]);
    t.Options(1);
    t.Contract(contract, declarer);
    std::vector<std::string> out;
    for (int i = 0; i < cards; ++i) out.push_back(t.Computer());
    return out;
}

TEST(Decision, SamePositionSameCard) {
    auto a = ComputerCards(1, 10, "4S  ", South);
    auto b = ComputerCards(1, 10, "4S  ", South);
    EXPECT_EQ(a, b);
    for (const auto& c : a) EXPECT_NE(c, "refused");
}

// Replaying a position through the entries, as undo and hint do, gives
// the card the first decision gave.
TEST(Decision, ReplayedPositionSameCard) {
    DriverTable t;
    t.Deal(kHands[0], kHands[1], kHands[2], kHands[3]);
    t.Options(1);
    t.Contract("3N  ", North);
    std::vector<std::string> played;
    for (int i = 0; i < 6; ++i) played.push_back(t.Computer());
    std::string next = t.Computer();
    DriverTable r;
    r.Deal(kHands[0], kHands[1], kHands[2], kHands[3]);
    r.Options(1);
    r.Contract("3N  ", North);
    for (const auto& c : played) ASSERT_TRUE(r.Play(c.c_str())) << c;
    EXPECT_EQ(r.Computer(), next);
}

TEST(Decision, LastTrickPlaysTheOnlyCard) {
    DriverTable t;
    t.Deal(kHands[0], kHands[1], kHands[2], kHands[3]);
    t.Options(1);
    t.Contract("4S  ", South);
    for (int i = 0; i < 48; ++i) ASSERT_NE(t.Computer(), "refused");
    ASSERT_EQ(t.g->play.TricksLeftMinusOne, 0);
    for (int i = 0; i < 4; ++i) {
        auto& p = t.g->play;
        int seat = p.SeatToMove;
        int suit = -1;
        for (int s = 0; s < 4; ++s)
            if (p.TrickStartMask[s][seat]) suit = s;
        ASSERT_GE(suit, 0);
        int rel = __builtin_ctz(p.TrickStartMask[suit][seat]);
        std::string only(
            MakeCardCode(suit, AbsRankOfRel(p.RemainingCards[suit], rel), true).view());
        EXPECT_EQ(t.Computer(), only);
    }
}

TEST(Decision, AllocatesNothing) {
    DriverTable t;
    t.Deal(kHands[0], kHands[1], kHands[2], kHands[3]);
    t.Options(1);
    t.Contract("4S  ", South);
    for (int i = 0; i < 12; ++i) {
        LoadLevelParamsForSeat(*t.g, 1, t.g->play.SeatToMove);
        CardCode c;
        int mode = 1, next = 0, last = 0, mt = 0, ot = 0, cl = 0, result = 0;
        gAllocations = 0;
        gCounting = true;
        PlayCard(*t.g, t.hands, c, mode, next, last, mt, ot, cl, result);
        gCounting = false;
        ASSERT_EQ(result, 0);
        EXPECT_EQ(gAllocations.load(), 0) << "card " << i;
    }
}

// A defender's search of the real layout runs with the real layout's
// guess markers (none for a defender), not with what the decision before
// left: no record it keeps carries an open guess.
TEST(Decision, DefenderRealLayoutSearchIgnoresEarlierGuessMarkers) {
    DriverTable t;
    t.level = 2;
    t.Deal(kHands[0], kHands[1], kHands[2], kHands[3]);
    t.Options(1);
    t.Contract("4S  ", South);
    ASSERT_TRUE(t.Play("HT "));  // West leads, North plays
    ASSERT_TRUE(t.Play("H2 "));
    ASSERT_EQ(t.g->play.SeatToMove, East);
    for (int s = 0; s < 4; ++s) {
        t.g->search.GuessDepth[s] = u8(1 + s % 3);
        t.g->search.GuessOpen[s] = 1;
        t.g->search.GuessLength[s] = 5;
    }
    ASSERT_NE(t.Computer(), "refused");
    ASSERT_GT(t.g->search.MaxSearchTrick, 1);
    int used = 0, open = 0;
    for (const SearchRecord& r : t.g->search.LeafTable) {
        if (r.key == 0xFFFF) continue;
        ++used;
        for (u8 b : r.guesses) open += b != 0;
    }
    EXPECT_GT(used, 0);
    EXPECT_EQ(open, 0);
}

// A decision that uses the leaf table starts from an empty one, whatever
// an earlier decision left in it: a table full of the same position's
// records changes neither the evaluation count nor the votes.
TEST(Decision, LeafTableEmptyAtEveryDecisionThatUsesIt) {
    u32 count[2];
    u16 votes[2][52];
    DriverTable first, second;
    for (int round = 0; round < 2; ++round) {
        DriverTable& t = round ? second : first;
        t.level = 2;
        t.Deal(kHands[0], kHands[1], kHands[2], kHands[3]);
        t.Options(1);
        t.Contract("4S  ", South);
        ASSERT_NE(t.Computer(), "refused");
        ASSERT_EQ(t.g->search.MaxSearchTrick, 1);  // the opening lead looks one trick ahead
        if (round)
            std::memcpy(t.g->search.LeafTable, first.g->search.LeafTable,
                        sizeof t.g->search.LeafTable);
        ASSERT_NE(t.Computer(), "refused");
        ASSERT_GT(t.g->search.MaxSearchTrick, 1);
        count[round] = t.g->horizon.EstimateCount;
        std::memcpy(votes[round], t.g->decide.CardVotes, sizeof votes[round]);
    }
    EXPECT_EQ(count[0], count[1]);
    EXPECT_EQ(0, std::memcmp(votes[0], votes[1], sizeof votes[0]));
}

// The end-game tenace rule: declarer leading in the end game keeps the
// ace-queen tenace and leads the suit whose top card the opponents hold
// alone, when the card chosen is the third-highest or lower; a chosen top
// card stays.
struct TenaceCase {
    const char* what;
    int chosenRank;  // relative rank of the heart chosen
    int endgame;     // tricks left minus one against the threshold 5
    bool replaced;
    // Hearts, by seat (relative masks), and how many are out.
    u16 south = 0x25, north = 0x10, east = 0x0A, west = 0;
    int heartsOut = 6;
};

TEST(Decision, TenaceRuleByChosenRank) {
    const TenaceCase cases[] = {
        {"a low heart: lead the spade instead", 5, 4, true},
        {"the third-highest heart: boundary, replaced", 2, 4, true},
        {"the ace stays", 0, 4, false},
        {"the second-highest stays", 1, 4, false},
        {"outside the end game the low heart stays", 5, 6, false},
        {"ace-king-jack three-one, three out: the jack replaced", 3, 4, true, 0x0B, 0x20, 0x14,
         0x40, 7},
        {"ace-king-jack three-one, two out: no tenace", 3, 4, false, 0x0B, 0x20, 0x14, 0, 6},
    };
    for (const TenaceCase& c : cases) {
        auto g = AsmGlob::Create();
        PlayState& p = g->play;
        p.Trump = NoTrump;
        p.Leader = South;
        p.TrickPos = 0;
        p.SeatToMove = South;
        p.TricksLeftMinusOne = u8(c.endgame);
        g->level.EndgameThreshold = 5;
        g->decide.DeclarerSideDecision = 1;
        std::memset(p.RealMask, 0, sizeof p.RealMask);
        std::memset(p.RealLength, 0, sizeof p.RealLength);
        auto give = [&](int suit, int seat, u16 m) {
            p.RealMask[suit][seat] = m;
            p.RealLength[suit][seat] = u8(__builtin_popcount(m));
        };
        // Hearts, six out by default: South A-Q-x (ranks 0, 2, 5), North the ten.
        give(Hearts, South, c.south);
        give(Hearts, North, c.north);
        give(Hearts, East, c.east);
        give(Hearts, West, c.west);
        p.SuitCardsLeft[Hearts] = u8(c.heartsOut);
        // Spades, three out: the opponents hold the ace alone.
        give(Spades, South, 0x06);
        give(Spades, West, 0x01);
        p.SuitCardsLeft[Spades] = 3;
        int chosen = Hearts * 13 + c.chosenRank;
        int spade = Spades * 13 + 2;
        for (int card : {chosen, spade}) {
            g->decide.CardSamples[card] = 10;
            g->decide.MoverScore[card] = 40;
            g->decide.OtherScore[card] = 12;
        }
        int got = TenaceRule(*g, chosen);
        EXPECT_EQ(got, c.replaced ? spade : chosen) << c.what;
    }
}

}  // namespace
}  // namespace mbtest
