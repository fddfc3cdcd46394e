// The search's trick count against an exhaustive minimax on complete
// end-game layouts. With at most four cards of a suit out the candidate
// rules never drop a card that matters, so the two must agree exactly.
#include <cstdio>
#include <map>
#include <random>

#include "minimax.h"
#include "test_search_fixture.h"

namespace mbtest {
namespace {

// A random layout of `tricks` tricks with `perSuit` cards of each suit
// out (tricks * 4 = the sum), dealt at random to the four seats.
void RandomLayout(std::mt19937& rng, int tricks, const int* perSuit, u16 (&abs)[4][4]) {
    int cards[52], n = 0;
    for (int s = 0; s < 4; ++s) {
        int ranks[13];
        for (int r = 0; r < 13; ++r) ranks[r] = r;
        std::shuffle(ranks, ranks + 13, rng);
        for (int i = 0; i < perSuit[s]; ++i) cards[n++] = s * 13 + ranks[i];
    }
    std::shuffle(cards, cards + n, rng);
    std::memset(abs, 0, sizeof abs);
    for (int i = 0; i < n; ++i) abs[cards[i] / 13][i / tricks] |= u16(1u << (cards[i] % 13));
}

struct Compared {
    int layouts = 0, differ = 0, worst = 0, sum = 0;  // the chosen card's count
    int lineDiffer = 0, lineWorst = 0, lineSum = 0;   // the best line of any root card
    void add(const Compared& c) {
        layouts += c.layouts;
        differ += c.differ;
        sum += c.sum;
        worst = std::max(worst, c.worst);
        lineDiffer += c.lineDiffer;
        lineSum += c.lineSum;
        lineWorst = std::max(lineWorst, c.lineWorst);
    }
};

// The most tricks any root card's line gave the leader's side: the tree's
// own figure, whatever the comparator prefers at the root.
int gBestLine;
void NoteRootLine(AsmGlob&, const Outcome& line, int, int) {
    gBestLine = std::max(gBestLine, int(line.lead.tricksAlt));
}

// The leader's side's tricks by the search against the minimax.
Compared Compare(SearchFixture& f, std::mt19937& rng, int tricks, const int* perSuit, int count,
                 bool report = false) {
    Compared c;
    for (int i = 0; i < count; ++i) {
        RandomLayout(rng, tricks, perSuit, f.abs);
        const int trump = int(rng() % 5);
        const int leader = int(rng() % 4);
        const int declarer = int(rng() % 4);
        f.Start(trump, leader, declarer);
        ClearTrickTables(f.g);
        ClearLeafTable(f.g);
        gBestLine = 0;
        f.g.search.RootTried = NoteRootLine;
        SearchDecision(f.g);
        f.g.search.RootTried = nullptr;
        Minimax m{trump, {}};
        u16 h[4][4];
        for (int s = 0; s < 4; ++s)
            for (int p = 0; p < 4; ++p) h[s][p] = f.abs[s][p];
        const int exact = m.Solve(h, leader, tricks);
        const int got = f.g.play.MoverTricks;
        ++c.layouts;
        if (gBestLine != exact) {
            ++c.lineDiffer;
            const int d = std::abs(gBestLine - exact);
            c.lineSum += d;
            c.lineWorst = std::max(c.lineWorst, d);
        }
        if (got != exact) {
            ++c.differ;
            const int d = std::abs(got - exact);
            c.sum += d;
            c.worst = std::max(c.worst, d);
        }
        if (got != exact && report) {
            std::printf("trump %d leader %d declarer %d: search %d (best line %d), exact %d\n",
                        trump, leader, declarer, got, gBestLine, exact);
            for (int p = 0; p < 4; ++p) {
                std::printf("  %c:", "NSEW"[p]);
                for (int s2 = 3; s2 >= 0; --s2) {
                    std::printf(" ");
                    for (int r = 0; r < 13; ++r)
                        if (f.abs[s2][p] & (1u << r)) std::printf("%c", "AKQJT98765432"[r]);
                    if (!f.abs[s2][p]) std::printf("-");
                }
                std::printf("\n");
            }
        }
        // The search always plays a card the seat holds.
        const int s = f.g.play.ChosenSuit;
        EXPECT_LT(s, 4);
        if (s >= 4) continue;
        EXPECT_NE(f.g.play.TrickStartMask[s][leader] & (1u << f.g.play.ChosenRank), 0);
    }
    return c;
}

TEST_F(SearchFixture, MatchesMinimaxWhenNoSuitHasMoreThanFourCardsOut) {
    std::mt19937 rng(20261222);
    const int four[4] = {4, 4, 4, 4};
    const int three[4] = {3, 3, 3, 3};
    const int mixed[4] = {4, 3, 2, 3};
    Compared a = Compare(*this, rng, 4, four, 150);
    Compared b = Compare(*this, rng, 3, three, 150);
    Compared c = Compare(*this, rng, 3, mixed, 100);
    for (const Compared* x : {&a, &b, &c}) {
        EXPECT_EQ(x->lineDiffer, 0);
        EXPECT_EQ(x->differ, 0);
    }
}

// The same from the second, third and fourth seat: the trick is started
// with random legal cards and the seat to move decides.
TEST_F(SearchFixture, MatchesMinimaxInTheMiddleOfATrick) {
    std::mt19937 rng(777);
    const int four[4] = {4, 4, 4, 4};
    int differ = 0;
    for (int i = 0; i < 240; ++i) {
        RandomLayout(rng, 4, four, abs);
        const int trump = int(rng() % 5), leader = int(rng() % 4), declarer = int(rng() % 4);
        const int pos = 1 + i % 3;
        Start(trump, leader, declarer);
        ClearTrickTables(g);
        ClearLeafTable(g);
        u16 h[4][4];
        std::memcpy(h, abs, sizeof h);
        int suit[4], rank[4];
        for (int k = 0; k < pos; ++k) {
            const int seat = SeatOrder[leader][k];
            int pick[13 * 4], n = 0;
            const bool follow = k > 0 && h[suit[0]][seat] != 0;
            for (int s2 = 0; s2 < 4; ++s2)
                for (int r = 0; r < 13; ++r)
                    if ((h[s2][seat] & (1u << r)) && (!follow || s2 == suit[0]))
                        pick[n++] = s2 * 13 + r;
            const int c = pick[rng() % n];
            suit[k] = c / 13;
            rank[k] = c % 13;
            h[suit[k]][seat] &= u16(~(1u << rank[k]));
            g.play.TrickSuit[seat] = u8(suit[k]);
            g.play.TrickRank[seat] = u8(Rel(suit[k], "AKQJT98765432"[rank[k]]));
        }
        g.play.TrickPos = u8(pos);
        g.search.RootTrickPos = u8(pos);
        g.play.SeatToMove = SeatOrder[leader][pos];
        SearchDecision(g);
        Minimax m{trump, {}};
        const int leaderSide = m.Ply(h, leader, 4, pos, suit, rank);
        const int exact = (pos & 1) ? 4 - leaderSide : leaderSide;
        if (g.play.MoverTricks != exact) ++differ;
        EXPECT_EQ(g.play.MoverTricks, exact) << "layout " << i << " position " << pos;
    }
    EXPECT_EQ(differ, 0);
}

// A warm trick table gives what a cold one gives: its records hold whole
// positions, so a later search reaching them can only read the same value.
TEST_F(SearchFixture, WarmTablesChangeNothing) {
    std::mt19937 rng(31337);
    for (int i = 0; i < 60; ++i) {
        int per[4] = {0, 0, 0, 0};
        for (int k = 0; k < 24; ++k) {
            int s2;
            do s2 = int(rng() % 4);
            while (per[s2] == 13);
            ++per[s2];
        }
        RandomLayout(rng, 6, per, abs);
        const int trump = int(rng() % 5), leader = int(rng() % 4), declarer = int(rng() % 4);
        Start(trump, leader, declarer);
        ClearTrickTables(g);
        ClearLeafTable(g);
        SearchDecision(g);
        const u8 cold[3] = {g.play.ChosenSuit, g.play.ChosenRank, g.play.MoverTricks};
        const u8 coldRunner = g.search.RunnerUps[6].cardRank;
        Start(trump, leader, declarer);
        SearchDecision(g);
        EXPECT_EQ(g.play.ChosenSuit, cold[0]) << "layout " << i;
        EXPECT_EQ(g.play.ChosenRank, cold[1]) << "layout " << i;
        EXPECT_EQ(g.play.MoverTricks, cold[2]) << "layout " << i;
        EXPECT_EQ(g.search.RunnerUps[6].cardRank, coldRunner) << "layout " << i;
    }
}

// Not a pass/fail check: prints how often the candidate rules cost the
// side to move tricks on longer end games (run with --gtest_also_run_disabled_tests).
TEST_F(SearchFixture, DISABLED_ReportAgainstMinimaxOnFiveAndSixTricks) {
    std::mt19937 rng(77);
    for (int tricks = 5; tricks <= 6; ++tricks) {
        Compared all;
        for (int i = 0; i < 1000; ++i) {
            int per[4] = {0, 0, 0, 0};
            for (int k = 0; k < tricks * 4; ++k) {
                int s;
                do s = int(rng() % 4);
                while (per[s] == 13);
                ++per[s];
            }
            all.add(Compare(*this, rng, tricks, per, 1, true));
        }
        std::printf(
            "%d tricks: %d layouts; chosen card: %d differ (%.1f%%), mean %.2f, worst %d;"
            " best line: %d differ (%.1f%%), mean %.2f, worst %d\n",
            tricks, all.layouts, all.differ, 100.0 * all.differ / all.layouts,
            all.differ ? double(all.sum) / all.differ : 0.0, all.worst, all.lineDiffer,
            100.0 * all.lineDiffer / all.layouts,
            all.lineDiffer ? double(all.lineSum) / all.lineDiffer : 0.0, all.lineWorst);
    }
}

}  // namespace
}  // namespace mbtest
