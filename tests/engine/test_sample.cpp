// The hidden-hand sampler: what every layout must respect, and what a
// layout without deviation must agree with.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/asmDeal.h"
#include "engine/asmRandom.h"
#include "engine/asmSample.h"
#include "test_decide_fixture.h"

namespace mbtest {
namespace {

// The state a decision gives the sampler.
void PrepareDecision(DriverTable& t, int votesClear) {
    auto& g = *t.g;
    auto& p = g.play;
    p.SeatToMove = SeatOrder[p.Leader][p.TrickPos];
    LoadLevelParamsForSeat(g, 2, p.SeatToMove);
    std::memcpy(p.RealMask, p.TrickStartMask, sizeof p.RealMask);
    std::memcpy(p.RealLength, p.TrickStartLength, sizeof p.RealLength);
    g.decide.VotesClear = u8(votesClear);
    RestartPlayRandom(g);
}

// The lowest card the seat to move holds in suit (or, void, in any suit).
std::string LowCard(DriverTable& t, int suit) {
    auto& p = t.g->play;
    int seat = p.SeatToMove;
    int s = suit;
    if (!p.TrickStartMask[s][seat])
        for (s = 3; s >= 0 && !p.TrickStartMask[s][seat]; --s) {
        }
    int rel = 31 - __builtin_clz(p.TrickStartMask[s][seat]);
    return std::string(MakeCardCode(s, AbsRankOfRel(p.RemainingCards[s], rel), true).view());
}

// Every seat holds its share of the cards still out, the suits are split
// without overlap, the mover and the hand it sees are as they are, and no
// seat holds a suit it showed out of.
void CheckLayout(const AsmGlob& g, const u16 real[4][4]) {
    const auto& p = g.play;
    int left = p.TricksLeftMinusOne + 1;
    int seen = g.decide.KnownPartner;
    for (int s = 0; s < 4; ++s) {
        u16 all = 0;
        for (int seat = 0; seat < 4; ++seat) {
            u16 m = p.TrickStartMask[s][seat];
            EXPECT_EQ(all & m, 0) << "suit " << s;
            all |= m;
            EXPECT_EQ(p.TrickStartLength[s][seat], MaskCount(m));
            if (p.ShownOut[s][seat]) {
                EXPECT_EQ(m, 0) << "seat " << seat << " showed out of suit " << s;
            }
            if (seat == p.SeatToMove || seat == seen) {
                EXPECT_EQ(m, real[s][seat]) << "seat " << seat << " suit " << s;
            }
        }
        EXPECT_EQ(all, u16((1u << p.SuitCardsLeft[s]) - 1));
    }
    for (int seat = 0; seat < 4; ++seat) {
        int n = 0;
        for (int s = 0; s < 4; ++s) n += p.TrickStartLength[s][seat];
        EXPECT_EQ(n, left) << "seat " << seat;
    }
}

TEST(SampleLayout, KeepsWhatIsKnown) {
    // East has no clubs and shows out at the first trick.
    std::string h[4] = {"?.?.?.?", "?.?.?.?", "?.?.?.-", "?.?.?.?"};
    FillHands(h);
    for (int votesClear : {1, 0}) {
        DriverTable t;
        t.Deal(h[0], h[1], h[2], h[3]);
        t.Options(1);
        t.Contract("4H  ", South);
        for (int n = 0; n < 5; ++n) ASSERT_TRUE(t.Play(LowCard(t, Clubs).c_str()));
        ASSERT_TRUE(t.g->play.ShownOut[Clubs][East]);
        PrepareDecision(t, votesClear);
        u16 real[4][4];
        std::memcpy(real, t.g->play.RealMask, sizeof real);
        for (int i = 0; i < 200; ++i) {
            SampleLayout(*t.g);
            CheckLayout(*t.g, real);
            if (HasFailure()) return;
        }
    }
}

TEST(SampleLayout, SameStateSameLayout) {
    std::string h[4] = {"?.?.?.?", "?.?.?.?", "?.?.?.?", "?.?.?.?"};
    FillHands(h);
    u16 first[4][4] = {};
    for (int round = 0; round < 2; ++round) {
        DriverTable t;
        t.Deal(h[0], h[1], h[2], h[3]);
        t.Options(1);
        t.Contract("3N  ", North);
        ASSERT_TRUE(t.Play(LowCard(t, Spades).c_str()));
        PrepareDecision(t, 1);
        for (int i = 0; i < 5; ++i) SampleLayout(*t.g);
        if (round == 0)
            std::memcpy(first, t.g->play.TrickStartMask, sizeof first);
        else
            EXPECT_EQ(std::memcmp(first, t.g->play.TrickStartMask, sizeof first), 0);
    }
}

// With the targets not relaxed, a layout of deviation 0 gives every
// hidden seat its announced points, and the declarer the trumps the
// contract implies.
TEST(SampleLayout, PerfectLayoutsAgreeWithTheAuction) {
    // Dummy (North) holds three spades: the declarer has at least five.
    std::string h[4] = {"K72.?.?.?", "?.?.?.?", "?.?.?.?", "?.?.?.?"};
    FillHands(h);
    DriverTable t;
    t.Deal(h[0], h[1], h[2], h[3]);
    t.Options(1);
    t.Contract("4S  ", South);
    // West leads, dummy plays; East is to decide and sees dummy.
    ASSERT_TRUE(t.Play(LowCard(t, Hearts).c_str()));
    ASSERT_TRUE(t.Play(LowCard(t, Hearts).c_str()));
    PrepareDecision(t, 1);
    ASSERT_EQ(t.g->play.SeatToMove, East);
    int perfect = 0;
    for (int i = 0; i < 150; ++i) {
        SampleLayout(*t.g);
        if (t.g->decide.BestDeviation != 0) continue;
        ++perfect;
        for (int seat : {South, West}) {
            u16 held[4];
            for (int s = 0; s < 4; ++s) {
                int rel = 0;
                held[s] = 0;
                for (int r = 0; r < 13; ++r)
                    if (t.g->play.RemainingCards[s] & (1u << r)) {
                        if (t.g->play.TrickStartMask[s][seat] & (1u << rel))
                            held[s] |= u16(1u << r);
                        ++rel;
                    }
            }
            EXPECT_EQ(SeatHcp(held), t.g->know.AnnouncedHcpMin[seat]) << "seat " << seat;
        }
        EXPECT_GE(t.g->play.TrickStartLength[Spades][South], 5);
    }
    EXPECT_GT(perfect, 0);
}

}  // namespace
}  // namespace mbtest
