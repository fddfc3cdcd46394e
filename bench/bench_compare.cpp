// Calls per second of the outcome comparison: the end-game fast path, the
// simple ladder, and the rule list of the computer's side walked to its
// tie-break stage.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "engine/asmCompare.h"

namespace {

using namespace mb;

// A middle-game position: South declares four spades, West on lead,
// relative masks for every seat.
void SetPosition(AsmGlob& g) {
    std::memset(&g.play, 0, sizeof g.play);
    std::memset(&g.cmp, 0, sizeof g.cmp);
    std::memset(&g.know, 0, sizeof g.know);
    g.contract.Declarer = 1;
    g.contract.Strain = 3;
    g.contract.Level = 4;
    g.play.Trump = 3;
    g.play.Dummy = 0;
    g.play.Leader = 3;
    g.play.TricksLeftMinusOne = 8;
    const u16 masks[4][4] = {
        // [suit][seat]: N, S, E, W
        {0x1111, 0x0444, 0x0222, 0x0888},
        {0x1111, 0x0444, 0x0222, 0x0888},
        {0x1111, 0x0444, 0x0222, 0x0888},
        {0x1111, 0x0444, 0x0222, 0x0888},
    };
    for (int s = 0; s < 4; s++) {
        int n = 0;
        for (int seat = 0; seat < 4; seat++) {
            g.play.TrickStartMask[s][seat] = masks[s][seat];
            g.play.TrickStartLength[s][seat] = u8(__builtin_popcount(masks[s][seat]));
            n += g.play.TrickStartLength[s][seat];
        }
        g.play.SuitCardsLeft[s] = u8(n);
        g.know.SignalSeat[s] = g.know.FirstLeadSeat[s] = 4;
    }
    for (int seat = 0; seat < 4; seat++) g.play.TrickSuit[seat] = NoCardSuit;
    g.level.EndgameThreshold = 3;
    g.search.SearchTrick = 1;
    g.search.MaxSearchTrick = 3;
    g.search.TrumpsBothSides = 1;
    g.search.RootTricksLeftMinusOne = 8;
    g.search.RootTrickPos = 0;
    g.play.SeatToMove = 3;
}

Outcome Line(int lead, int other, int suit, int rank) {
    Outcome o{};
    o.lead = SideValue{u8(lead), u8(lead), 0, 0};
    o.other = SideValue{u8(other), u8(other), 0, 0};
    o.cardSuit = u8(suit);
    o.cardRank = u8(rank);
    o.trickWinner = 0;
    return o;
}

void Run(benchmark::State& state, AsmGlob& g, Outcome a, Outcome b) {
    g.cmp.CompareMode = 1;
    for (auto _ : state) {
        bool take = CompareOutcomes(g, a, b);
        benchmark::DoNotOptimize(take);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
    state.SetItemsProcessed(state.iterations());
}

AsmGlob& State() {
    static std::unique_ptr<AsmGlob> g = AsmGlob::Create();
    return *g;
}

// Inside the search in the end game: two or three byte comparisons.
void BM_CompareFastPath(benchmark::State& state) {
    AsmGlob& g = State();
    SetPosition(g);
    g.search.RootTricksLeftMinusOne = 3;
    g.search.SearchTrick = 2;
    g.cmp.JudgedPos = 1;
    g.cmp.JudgedSide = 1;
    Run(state, g, Line(2, 1, 2, 4), Line(2, 1, 2, 8));
}
BENCHMARK(BM_CompareFastPath);

// A seat that opposes the computer's side: the simple ladder to its tail.
void BM_CompareLadder(benchmark::State& state) {
    AsmGlob& g = State();
    SetPosition(g);
    g.cmp.JudgedPos = 1;
    g.cmp.JudgedSide = 1;
    g.play.TrickSuit[3] = 2;
    g.play.TrickRank[3] = 3;
    Run(state, g, Line(4, 4, 2, 4), Line(4, 4, 2, 8));
}
BENCHMARK(BM_CompareLadder);

// The decision seat with two equal lines in different suits: the whole
// rule list of the leader's side down to the tie-break stage.
void BM_CompareRichPath(benchmark::State& state) {
    AsmGlob& g = State();
    SetPosition(g);
    g.cmp.JudgedPos = 0;
    g.cmp.JudgedSide = 0;
    Run(state, g, Line(3, 5, 2, 7), Line(3, 5, 1, 7));
}
BENCHMARK(BM_CompareRichPath);

// The other side's list: second seat at the decision, following suit.
void BM_CompareRichOtherSide(benchmark::State& state) {
    AsmGlob& g = State();
    SetPosition(g);
    g.search.RootTrickPos = 1;
    g.play.SeatToMove = 0;
    g.cmp.JudgedPos = 1;
    g.cmp.JudgedSide = 1;
    g.play.TrickSuit[3] = 2;
    g.play.TrickRank[3] = 7;
    Run(state, g, Line(4, 4, 2, 4), Line(4, 4, 2, 8));
}
BENCHMARK(BM_CompareRichOtherSide);

}  // namespace
