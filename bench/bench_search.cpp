// Search speed: cards tried (nodes) per second on fixed deals, in the
// middle game (a few tricks and the horizon) and in the end game (to the
// last trick, with the trick tables).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>

#include "engine/asmSearch.h"

namespace {

using namespace mb;

// A random layout of `tricks` tricks (cards still out per seat), North
// declaring, leader and strain from the seed.
void Layout(AsmGlob& g, unsigned seed, int tricks, int maxSearch, int endgame) {
    std::mt19937 rng(seed);
    int deck[52];
    for (int c = 0; c < 52; ++c) deck[c] = c;
    std::shuffle(deck, deck + 52, rng);
    u16 abs[4][4] = {};
    for (int c = 0; c < tricks * 4; ++c) abs[deck[c] / 13][c / tricks] |= u16(1u << (deck[c] % 13));
    PlayState& p = g.play;
    p.Trump = u8(rng() % 5);
    p.Leader = u8(rng() % 4);
    p.TrickPos = 0;
    p.SeatToMove = p.Leader;
    g.contract.Declarer = North;
    g.contract.Level = 3;
    p.Dummy = South;
    for (int s = 0; s < 4; ++s) {
        u16 all = abs[s][0] | abs[s][1] | abs[s][2] | abs[s][3];
        p.SuitCardsLeft[s] = u8(__builtin_popcount(all));
        for (int seat = 0; seat < 4; ++seat) {
            u16 rel = 0;
            int i = 0;
            for (int r = 0; r < 13; ++r)
                if (all & (1u << r)) {
                    if (abs[s][seat] & (1u << r)) rel |= u16(1u << i);
                    ++i;
                }
            p.TrickStartMask[s][seat] = rel;
            p.TrickStartLength[s][seat] = u8(__builtin_popcount(rel));
            p.ShownOut[s][seat] = 0;
        }
    }
    for (int seat = 0; seat < 4; ++seat) p.TrickSuit[seat] = NoCardSuit;
    p.TricksLeftMinusOne = u8(tricks - 1);
    g.level.EndgameThreshold = u8(endgame);
    g.search.MaxSearchTrick = u8(maxSearch);
    for (int s = 0; s < 4; ++s) {
        g.search.GuessDepth[s] = g.search.GuessOpen[s] = 0;
        g.search.GuessSide[s] = 4;
    }
}

void Run(benchmark::State& state, int tricks, int maxSearch, int endgame) {
    auto g = AsmGlob::Create();
    ClearTrickTables(*g);
    unsigned seed = 1;
    uint64_t nodes = 0, leaves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Layout(*g, seed++, tricks, maxSearch, endgame);
        ClearLeafTable(*g);
        g->search.NodeCount = 0;
        g->search.LeafCount = 0;
        state.ResumeTiming();
        SearchDecision(*g);
        benchmark::DoNotOptimize(g->play.ChosenRank);
        nodes += g->search.NodeCount;
        leaves += g->search.LeafCount;
    }
    state.counters["nodes/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
    state.counters["leaves/s"] = benchmark::Counter(double(leaves), benchmark::Counter::kIsRate);
    state.counters["nodes/search"] =
        benchmark::Counter(double(nodes), benchmark::Counter::kAvgIterations);
}

// Opening lead at level 3: two tricks ahead and the horizon.
void BM_SearchOpeningLeadTwoTricks(benchmark::State& s) { Run(s, 13, 2, 6); }
// Middle game at level 3: three tricks ahead.
void BM_SearchMiddleGameThreeTricks(benchmark::State& s) { Run(s, 10, 3, 6); }
// End game of seven tricks to the end, the trick tables in use.
void BM_SearchEndgameSevenTricks(benchmark::State& s) { Run(s, 7, 7, 6); }
// End game of five tricks.
void BM_SearchEndgameFiveTricks(benchmark::State& s) { Run(s, 5, 5, 6); }

BENCHMARK(BM_SearchOpeningLeadTwoTricks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchMiddleGameThreeTricks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchEndgameSevenTricks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchEndgameFiveTricks)->Unit(benchmark::kMicrosecond);

}  // namespace
