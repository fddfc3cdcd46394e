// Horizon estimates per second on positions of one deal, with the suit
// table (as in a deal) and without it (every suit analysed afresh).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "engine/asmHorizon.h"

namespace {

using namespace mb;

// Positions as a search meets them: one deal, with a random card of each
// hand gone for every trick already played.
NextTrickState PositionOfDeal(const int owner52[52], std::mt19937& rng, int n) {
    int owner[52];
    std::copy(owner52, owner52 + 52, owner);
    for (int seat = 0; seat < 4; ++seat)
        for (int gone = 0; gone < 13 - n;) {
            const int c = int(rng() % 52);
            if (owner[c] != seat) continue;
            owner[c] = -1;
            ++gone;
        }
    NextTrickState p{};
    p.NextLeader = u8(rng() % 4);
    for (int s = 0; s < 4; ++s) {
        int rel = 0;
        for (int r = 0; r < 13; ++r) {
            const int seat = owner[s * 13 + r];
            if (seat < 0) continue;
            p.Mask[s][seat] = u16(p.Mask[s][seat] | (1u << rel));
            ++p.Length[s][seat];
            ++rel;
        }
        p.SuitCardsLeft[s] = u8(rel);
    }
    return p;
}

struct Fixture {
    std::unique_ptr<AsmGlob> g = AsmGlob::Create();
    NextTrickState pos[256];
    int tricks[256];
    explicit Fixture(int trump) {
        std::mt19937 rng(4242);
        int owner[52];
        for (int i = 0; i < 52; ++i) owner[i] = i % 4;
        std::shuffle(owner, owner + 52, rng);
        for (int i = 0; i < 256; ++i) {
            tricks[i] = 5 + i % 8;  // 5 to 12 tricks beyond the horizon
            pos[i] = PositionOfDeal(owner, rng, tricks[i]);
        }
        g->play.Trump = u8(trump);
        g->contract.Declarer = 0;
        g->play.SeatToMove = 0;
        g->search.MaxSearchTrick = 2;
        ClearSuitTable(*g);
    }
};

void Run(benchmark::State& state, bool table) {
    Fixture f(int(state.range(0)));
    state.SetLabel(state.range(0) == 4 ? "no trump" : "spades");
    f.g->horizon.SuitTableEnabled = table ? 1 : 0;
    int i = 0;
    for (auto _ : state) {
        HorizonEstimate(*f.g, f.pos[i & 255], f.tricks[i & 255]);
        benchmark::DoNotOptimize(f.g->horizon.Scenario[0][0]);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["basic_per_estimate"] =
        double(f.g->horizon.EstimateCount) / double(state.iterations() ? state.iterations() : 1);
    if (table)
        state.counters["suit_hit_rate"] =
            double(f.g->horizon.SuitHits) /
            double(f.g->horizon.SuitProbes ? f.g->horizon.SuitProbes : 1);
}

// The argument is the trump suit (4 = no trump, 3 = spades), named in the
// label so that it is not read as a trick count. With the suit table as
// in a deal, and with every suit analysed afresh.
void BM_HorizonEstimate(benchmark::State& state) { Run(state, true); }
void BM_HorizonEstimateNoSuitTable(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_HorizonEstimate)->ArgName("trump")->Arg(4)->Arg(3);
BENCHMARK(BM_HorizonEstimateNoSuitTable)->ArgName("trump")->Arg(4)->Arg(3);

}  // namespace
