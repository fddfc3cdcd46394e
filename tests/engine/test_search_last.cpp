// The last two tricks: legality of the first card, the exact trick count,
// and the trump-trick preference at equal tricks.
#include <functional>
#include <random>

#include "test_search_fixture.h"

namespace mbtest {
namespace {

struct LastTwo : SearchFixture {
    u8 v[8];
    void Solve(int trump, int leader) {
        Start(trump, leader);
        g.play.Next.NextLeader = u8(leader);
        std::memcpy(g.play.Next.Mask, g.play.TrickStartMask, sizeof g.play.Next.Mask);
        std::memcpy(g.play.Next.Length, g.play.TrickStartLength, sizeof g.play.Next.Length);
        LastTwoTricks(g, v);
    }
};

TEST_F(LastTwo, ASeatWithOneCardOfTheLedSuitMustPlayIt) {
    // North leads the spade ace, its first card. East would rather keep
    // the spade king for later, but holding one spade it must play it now,
    // and North's heart queen takes the second trick.
    Hands("A.Q.-.-", "2.2.-.-", "K.3.-.-", "-.54.-.-");
    Solve(NoTrump, North);
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(v[4], 0);
}

TEST_F(LastTwo, ASeatWithBothCardsOfTheLedSuitMayPlayEither) {
    // West holds the spade king and the two behind North's queen-jack:
    // with both cards in the suit it may duck first or cover first, and
    // either way takes one trick.
    Hands("QJ.-.-.-", "-.32.-.-", "-.54.-.-", "K2.-.-.-");
    Solve(NoTrump, North);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[4], 1);
    EXPECT_EQ(v[1], v[0]);
    EXPECT_EQ(v[5], v[4]);
    EXPECT_EQ(v[3], 0);
    EXPECT_EQ(v[7], 0);
}

TEST_F(LastTwo, AtEqualTricksTheDefendersKeepTheirTrumpOutOfTheirTrick) {
    // Hearts trumps, North leads. East-West take one trick whatever they
    // do; West can take it with the club queen instead of the heart two,
    // and does, so their trick is no trump trick.
    Hands("-.-.8.5", "-.6.-.9", "K9.-.-.-", "-.2.-.Q");
    Solve(Hearts, North);
    const u8 want[8] = {1, 1, 1, 0, 1, 1, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(v[i], want[i]) << "byte " << i;
}

// Double-dummy count of the two tricks, every order of every seat.
int Exact(const u16 (&abs)[4][4], int trump, int leader) {
    struct C {
        int s, r;
    };
    C cards[4][2];
    for (int p = 0; p < 4; ++p) {
        int n = 0;
        for (int s = 3; s >= 0; --s)
            for (int r = 0; r < 13; ++r)
                if (abs[s][p] & (1u << r)) cards[p][n++] = C{s, r};
    }
    auto winner = [&](const C* t, int lead) {
        int b = 0;
        for (int k = 1; k < 4; ++k)
            if ((t[k].s == trump && t[b].s != trump) || (t[k].s == t[b].s && t[k].r < t[b].r))
                b = k;
        return SeatOrder[lead][b];
    };
    // best[k] over the orders of the seats from position k on.
    std::function<int(int, int*)> go = [&](int k, int* first) -> int {
        if (k == 4) {
            C t1[4], t2[4];
            for (int j = 0; j < 4; ++j) t1[j] = cards[SeatOrder[leader][j]][first[j]];
            for (int j = 1; j < 4; ++j) {
                const C other = cards[SeatOrder[leader][j]][1 - first[j]];
                if (t1[j].s != t1[0].s && other.s == t1[0].s) return -1;
            }
            const int w = winner(t1, leader);
            for (int j = 0; j < 4; ++j) {
                const int seat = SeatOrder[w][j];
                t2[j] = cards[seat][1 - first[PosInTrick[leader][seat]]];
            }
            const int w2 = winner(t2, w);
            return (SideOf(w) == SideOf(leader)) + (SideOf(w2) == SideOf(leader));
        }
        int best = -1;
        for (int c = 0; c < 2; ++c) {
            first[k] = c;
            const int v = go(k + 1, first);
            if (v < 0) continue;
            if (best < 0 || ((k & 1) == 0 ? v > best : v < best)) best = v;
        }
        return best;
    };
    int first[4];
    return go(0, first);
}

TEST_F(LastTwo, TakesTheExactTrickCountOnRandomLayouts) {
    std::mt19937 rng(4242);
    for (int i = 0; i < 300; ++i) {
        int deck[52];
        for (int c = 0; c < 52; ++c) deck[c] = c;
        std::shuffle(deck, deck + 52, rng);
        std::memset(abs, 0, sizeof abs);
        for (int c = 0; c < 8; ++c) abs[deck[c] / 13][c / 2] |= u16(1u << (deck[c] % 13));
        const int trump = int(rng() % 5), leader = int(rng() % 4);
        Solve(trump, leader);
        const int exact = Exact(abs, trump, leader);
        ASSERT_EQ(v[0], exact) << "layout " << i;
        ASSERT_EQ(v[4], 2 - exact) << "layout " << i;
        ASSERT_LE(v[2], v[0]);
        ASSERT_LE(v[6], v[4]);
    }
}

}  // namespace
}  // namespace mbtest
