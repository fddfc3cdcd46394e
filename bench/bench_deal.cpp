// The dealer's speed: layouts per second with the widest restrictions, with
// restrictions and as the sampler asks for them, and
// satisfying boards per second for North 20-22 points with 5+ spades,
// against a plain rejection dealer on the same machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/asmDeal.h"
#include "engine/asmRandom.h"

namespace {

using namespace mb;

void NorthStrongSpades(DealRestrictions& r) {
    r.setWidest();
    r.HcpMin[North] = 20;
    r.HcpMax[North] = 22;
    r.LengthMin[Spades][North] = 5;
}

// One layout with the widest targets.
void BM_DealLayoutWidest(benchmark::State& state) {
    auto g = AsmGlob::Create();
    g->deal.Restrictions.setWidest();
    SetSessionDealInputs(*g);
    SetRandomState(*g, 0x2468ACE1u);
    for (auto _ : state) {
        DealLayout(*g);
        benchmark::DoNotOptimize(g->deal.DealerHands);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DealLayoutWidest);

// One layout as the hidden-hand sampler asks for it in the middle of the
// play: cards out of play, the declarer's and dummy's cards fixed, a void
// shown, an exclusion and point and length targets.
void BM_DealLayoutSampler(benchmark::State& state) {
    auto g = AsmGlob::Create();
    DealState& d = g->deal;
    d.Restrictions.setWidest();
    SetSessionDealInputs(*g);
    d.CardsPerHand = 11;
    for (int c : {0, 14, 27, 40, 5, 18, 31, 44}) d.CardFixes[c] = FixOutOfPlay;
    for (int c : {1, 2, 3, 15, 16, 17, 20, 22, 28, 30, 33}) d.CardFixes[c] = FixToSeat | South;
    for (int c : {4, 6, 7, 19, 21, 23, 29, 32, 34, 36, 37}) d.CardFixes[c] = FixToSeat | North;
    d.CardFixes[41] = FixExcluded(East) | FixExcluded(West);
    d.CardFixes[42] = FixExcluded(North);
    d.SuitClosed[Hearts][East] = 1;
    d.TargetHcpMin[West] = 8;
    d.TargetHcpMax[West] = 11;
    SetRandomState(*g, 0x2468ACE1u);
    for (auto _ : state) {
        DealLayout(*g);
        benchmark::DoNotOptimize(g->deal.DealerHands);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DealLayoutSampler);

// One layout with North 20-22 points and 5+ spades (the restricted path).
void BM_DealLayoutRestricted(benchmark::State& state) {
    auto g = AsmGlob::Create();
    NorthStrongSpades(g->deal.Restrictions);
    SetSessionDealInputs(*g);
    SetRandomState(*g, 0x2468ACE1u);
    for (auto _ : state) {
        DealLayout(*g);
        benchmark::DoNotOptimize(g->deal.DealerHands);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DealLayoutRestricted);

// One try of the session loop: layout, masks, statistics, penalty.
void BM_DealTryWidest(benchmark::State& state) {
    auto g = AsmGlob::Create();
    g->deal.Restrictions.setWidest();
    SetSessionDealInputs(*g);
    SetRandomState(*g, 0x2468ACE1u);
    for (auto _ : state) {
        DealLayout(*g);
        u16 h[4][4];
        LayoutSeatMasks(*g, h);
        HandStats st;
        ComputeHandStats(h, st);
        benchmark::DoNotOptimize(LayoutPenalty(g->deal.Restrictions, st));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DealTryWidest);

// Satisfying boards of a restricted session, as DealSession deals them
// (items = boards; every one is satisfied long before the try limit).
void BM_RestrictedBoards(benchmark::State& state) {
    auto g = AsmGlob::Create();
    NorthStrongSpades(g->deal.Restrictions);
    u16 seed = 1;
    int unsatisfied = 0;
    for (auto _ : state) {
        DealSessionBoards(*g, 32, seed, u16(seed * 7 + 3), 1000000);
        ++seed;
        for (int i = 0; i < 32; ++i) unsatisfied += g->board.BoardStatus[i];
    }
    state.SetItemsProcessed(state.iterations() * 32);
    state.counters["unsatisfied"] = unsatisfied;
}
BENCHMARK(BM_RestrictedBoards);

// The reference: shuffle 52 cards with the same generator and keep the
// deal only when it meets the restriction.
void BM_RejectionBoards(benchmark::State& state) {
    DealRestrictions r;
    NorthStrongSpades(r);
    u32 x = 12345;
    int64_t boards = 0;
    for (auto _ : state) {
        u8 deck[52];
        for (int i = 0; i < 52; ++i) deck[i] = u8(i);
        for (int i = 51; i > 0; --i) {
            x = RandomStep(x);
            std::swap(deck[i], deck[(x >> 16) % unsigned(i + 1)]);
        }
        u16 h[4][4] = {};
        for (int i = 0; i < 52; ++i) h[i / 13][deck[i] / 13] |= u16(1u << (deck[i] % 13));
        HandStats st;
        ComputeHandStats(h, st);
        if (LayoutPenalty(r, st) == 0) ++boards;
    }
    state.SetItemsProcessed(boards);
    state.counters["boards"] = double(boards);
}
BENCHMARK(BM_RejectionBoards);

}  // namespace
