// The claim check and the message pump of a decision.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/asmClaim.h"
#include "test_decide_fixture.h"

namespace mbtest {
namespace {

// Checks when the last two tricks are claimed or conceded, and how often a decision calls its pump
// hook. Each ClaimCase row is written into a fresh play state and ClaimCheck runs on it directly,
// so the expected trick counts are inputs here, not the result of a search. The pump test runs a
// whole computer decision instead, and CountPump reports into a PumpCount through the hook's
// context pointer.
struct ClaimCase {
    const char* name;
    int trump;
    // Relative masks of the two cards left, per suit (spades, hearts) and
    // seat N S E W.
    u16 spades[4], hearts[4];
    int mover;  // seat to move
    // For the side to move and the other side; each row shares out both remaining tricks.
    int moverTricks, otherTricks;
    int status;
};

class Claim : public ::testing::TestWithParam<ClaimCase> {};

// Two tricks left, South declares.
TEST_P(Claim, Status) {
    const auto& c = GetParam();
    auto g = AsmGlob::Create();
    auto& p = g->play;
    g->contract.Declarer = South;
    p.Trump = u8(c.trump);
    p.TricksLeftMinusOne = 1;
    p.TrickPos = 0;
    p.Leader = u8(c.mover);
    p.SeatToMove = u8(c.mover);
    std::memset(p.RealMask, 0, sizeof p.RealMask);
    std::memset(p.RealLength, 0, sizeof p.RealLength);
    for (int seat = 0; seat < 4; ++seat) {
        p.RealMask[Spades][seat] = c.spades[seat];
        p.RealMask[Hearts][seat] = c.hearts[seat];
        p.RealLength[Spades][seat] = u8(MaskCount(c.spades[seat]));
        p.RealLength[Hearts][seat] = u8(MaskCount(c.hearts[seat]));
    }
    // Must agree with the masks: each row deals four spades and four hearts, eight cards for two
    // tricks.
    p.SuitCardsLeft[Spades] = p.SuitCardsLeft[Hearts] = 4;
    p.SuitCardsLeft[Clubs] = p.SuitCardsLeft[Diamonds] = 0;
    p.MoverTricks = u8(c.moverTricks);
    p.OtherTricks = u8(c.otherTricks);
    p.MoverTrumpTricks = 0;
    ClaimCheck(*g);
    EXPECT_EQ(p.ClaimStatus, c.status) << c.name;
}

// Bit 0 is the highest card left. In the first row South's 3 is the two top spades and North's 3
// the two top hearts, while East's 4 and West's 8 are the third and fourth cards: status 1. The
// trump rows keep the cards of a claim or a concession but expect 0, because the side without the
// tops still holds a trump.
INSTANTIATE_TEST_SUITE_P(
    Cases, Claim,
    ::testing::Values(
        ClaimCase{
            "declaring side holds the tops", NoTrump, {0, 3, 4, 8}, {3, 0, 4, 8}, South, 2, 0, 1},
        ClaimCase{
            "not expected to take them all", NoTrump, {0, 3, 4, 8}, {3, 0, 4, 8}, South, 1, 1, 0},
        ClaimCase{
            "a defender to move: no check", NoTrump, {0, 3, 4, 8}, {3, 0, 4, 8}, East, 2, 0, 0},
        ClaimCase{"defenders hold the tops", NoTrump, {4, 8, 3, 0}, {4, 8, 0, 3}, South, 0, 2, 2},
        ClaimCase{"a defender's trump stops the claim",
                  Hearts,
                  {0, 3, 4, 8},
                  {3, 0, 4, 8},
                  South,
                  2,
                  0,
                  0},
        ClaimCase{"the declaring side's trump stops the concession",
                  Spades,
                  {4, 8, 3, 0},
                  {4, 8, 0, 3},
                  South,
                  0,
                  2,
                  0}));

struct PumpCount {
    AsmGlob* g;
    int calls = 0;
    bool busy = true;
};

void CountPump(void* ctx) {
    auto* c = static_cast<PumpCount*>(ctx);
    ++c->calls;
    // Never set back to true, so a single call with Busy clear fails the test.
    if (!c->g->Busy) c->busy = false;
}

TEST(Decision, LetsTheInterfaceRunAFewTimes) {
    std::string h[4] = {"?.?.?.?", "?.?.?.?", "?.?.?.?", "?.?.?.?"};
    FillHands(h);
    DriverTable t;
    t.Deal(h[0], h[1], h[2], h[3]);
    t.Options(1);
    t.Contract("4S  ", South);
    PumpCount count{t.g.get()};
    t.g->hooks.ctx = &count;
    t.g->hooks.pump = CountPump;
    ASSERT_NE(t.Computer(), "refused");
    // With no call at all the busy check would pass untested, since busy starts true.
    EXPECT_GE(count.calls, 1);
    EXPECT_LE(count.calls, 18);
    EXPECT_TRUE(count.busy);
    EXPECT_EQ(t.g->Busy, 0);
}

}  // namespace
}  // namespace mbtest
