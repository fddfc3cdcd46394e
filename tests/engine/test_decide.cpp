// The computer's decision: determinism, the last card, no allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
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
        std::string only(MakeCardCode(suit, AbsRankOfRel(p.RemainingCards[suit], rel), true).view());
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

}  // namespace
}  // namespace mbtest
