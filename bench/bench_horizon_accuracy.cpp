// How often the horizon's value alone gives the exact double-dummy trick
// count: positions of 3 to 7 tricks, every trump suit and no trump, with
// the seat to move on the declaring side (every knowledge flag 1) or on
// the defence (the defenders' flags 0), searched one trick deep (the
// second trump pass) or more. Counters: exact = share of positions whose
// leader-side tricks equal the minimax count; mean_error = mean absolute
// difference in tricks; bias = mean signed difference (estimate - exact).
// The timed loop is the estimate itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/asmHorizon.h"
#include "engine/asmSearch.h"
#include "tests/engine/minimax.h"

namespace {

using namespace mb;

constexpr int kPositions = 200;

struct Layout {
    u16 abs[4][4];  // [suit][seat] absolute masks
    int leader;
};

// A random deal cut to `tricks` cards a hand, a random seat to lead.
std::vector<Layout> Layouts(int tricks) {
    std::mt19937 rng(1600 + tricks);
    std::vector<Layout> out(kPositions);
    for (Layout& l : out) {
        int cards[52];
        for (int i = 0; i < 52; ++i) cards[i] = i;
        std::shuffle(cards, cards + 52, rng);
        std::memset(l.abs, 0, sizeof l.abs);
        for (int i = 0; i < 4 * tricks; ++i)
            l.abs[cards[i] / 13][i % 4] |= u16(1u << (cards[i] % 13));
        l.leader = int(rng() % 4);
    }
    return out;
}

// The layout as the search hands it to the horizon: relative masks.
NextTrickState Relative(const Layout& l) {
    NextTrickState p{};
    p.NextLeader = u8(l.leader);
    for (int s = 0; s < 4; ++s) {
        int rel = 0;
        for (int r = 0; r < 13; ++r)
            for (int seat = 0; seat < 4; ++seat)
                if (l.abs[s][seat] & (1u << r)) {
                    p.Mask[s][seat] = u16(p.Mask[s][seat] | (1u << rel));
                    ++p.Length[s][seat];
                    ++rel;
                }
        p.SuitCardsLeft[s] = u8(rel);
    }
    return p;
}

// Minimax counts for the leader's side, by tricks and strain, solved once.
const std::vector<int>& Exact(int tricks, int trump, const std::vector<Layout>& layouts) {
    static std::map<int, std::vector<int>> cache;
    std::vector<int>& v = cache[tricks * 8 + trump];
    if (v.empty())
        for (const Layout& l : layouts) {
            mbtest::Minimax m{trump, {}};
            u16 h[4][4];
            std::memcpy(h, l.abs, sizeof h);
            v.push_back(m.Solve(h, l.leader, tricks));
        }
    return v;
}

struct Setup {
    std::unique_ptr<AsmGlob> g = AsmGlob::Create();
    Setup(int trump, bool moverDefends, int depth) {
        g->play.Trump = u8(trump);
        g->contract.Declarer = North;
        g->contract.Strain = u8(trump);
        g->play.Dummy = South;
        g->play.SeatToMove = moverDefends ? East : North;
        std::memset(g->play.ShownOut, 0, sizeof g->play.ShownOut);
        g->search.MaxSearchTrick = u8(depth);
        ClearSuitTable(*g);
    }
    // The value the search takes at the horizon, bytes 0-7 to the leader.
    int LeaderTricks(const NextTrickState& pos, int tricks) {
        PlayState& p = g->play;
        p.Next = pos;
        p.Leader = pos.NextLeader;
        p.TricksLeftMinusOne = u8(tricks);
        if (g->search.MaxSearchTrick != 1) ClearLeafTable(*g);
        HorizonValue(*g);
        return reinterpret_cast<const u8*>(&g->search.Ply[4])[0];
    }
};

// Arguments: tricks left (3..7), trump (0..3, 4 no trump), mover on the
// defence (0/1), search depth (1 or 2).
void BM_HorizonAccuracy(benchmark::State& state) {
    const int tricks = int(state.range(0)), trump = int(state.range(1));
    const bool defends = state.range(2) != 0;
    const int depth = int(state.range(3));
    const std::vector<Layout> layouts = Layouts(tricks);
    const std::vector<int>& exact = Exact(tricks, trump, layouts);
    Setup s(trump, defends, depth);
    std::vector<NextTrickState> pos;
    int hits = 0, abs = 0, bias = 0;
    for (size_t i = 0; i < layouts.size(); ++i) {
        pos.push_back(Relative(layouts[i]));
        const int d = s.LeaderTricks(pos.back(), tricks) - exact[i];
        hits += d == 0;
        abs += d < 0 ? -d : d;
        bias += d;
    }
    size_t i = 0;
    for (auto _ : state) {
        HorizonEstimate(*s.g, pos[i % pos.size()], tricks);
        benchmark::DoNotOptimize(s.g->horizon.Scenario[0][0]);
        ++i;
    }
    const double n = double(layouts.size());
    state.counters["exact"] = hits / n;
    state.counters["mean_error"] = abs / n;
    state.counters["bias"] = bias / n;
    static const char* strains[] = {"clubs", "diamonds", "hearts", "spades", "no_trump"};
    state.SetLabel(std::string(strains[trump]) + (defends ? " mover_defends" : " mover_declares") +
                   (depth == 1 ? " depth_1" : " depth_2"));
}

BENCHMARK(BM_HorizonAccuracy)
    ->ArgNames({"tricks", "trump", "defends", "depth"})
    ->ArgsProduct({{3, 4, 5, 6, 7}, {4, 3, 2, 1, 0}, {0, 1}, {1, 2}})
    ->Iterations(2000);

}  // namespace
