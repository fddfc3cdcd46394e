// The card-choice driver's pieces: one sampled layout, one decision.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/mbBenchDeals.h"
#include "engine/asmGlob.h"
#include "engine/asmKnow.h"
#include "engine/asmLevel.h"
#include "engine/asmModul.h"
#include "engine/asmRandom.h"
#include "engine/asmSample.h"
#include "records/CVcontract.h"

namespace {

// The first bench deal under the computer's contract, West or North to
// lead after the opening lead.
struct Position {
    std::unique_ptr<mb::AsmGlob> g = mb::AsmGlob::Create();
    mb::HandArray hands;
    Position(int level) {
        mb::LoadBenchDeals(g->board);
        int no = 2, vul = 0, dealer = 0;
        mb::LoadDeal(*g, no, vul, dealer, hands);
        int hcp[4], dummyLen[4];
        mb::SeatCounts counts[4];
        for (int seat = 0; seat < 4; ++seat) {
            mb::u16 m[4];
            // Masks are stored by suit, then seat: suit 2 of seat 1 is entry 9.
            for (int s = 0; s < 4; ++s) m[s] = g->cur.DealMasks[s * 4 + seat];
            counts[seat] = mb::CountSeatMasks(m);
            hcp[seat] = counts[seat].hcp;
        }
        int declarer = mb::ContractDeclarer(hcp, dealer);
        mb::Contract c = mb::ChooseContract(declarer, counts);
        int mode = 1, result = 0;
        mb::SetContract(*g, mode, declarer, c, result);
        // Partners differ in the lowest bit of the seat number (0 with 1, 2 with 3), so this is
        // dummy's length in each suit.
        for (int s = 0; s < 4; ++s) dummyLen[s] = counts[declarer ^ 1].len[s];
        // Takes the strain from the engine's contract, so SetContract has to run first.
        mb::WriteContractKnowledge(*g, hcp, declarer, g->contract.Strain, dummyLen);
        int leader = 0;
        mb::StartPlay(*g, leader);
        // Set before the first Card call, so the opening lead is already chosen with it.
        g->opt.TrustSignals = 1;
        Card(level);  // the opening lead
    }
    void Card(int level) {
        // The parameters belong to a seat as well as a level, so they are loaded again for the
        // seat to move before each card.
        mb::LoadLevelParamsForSeat(*g, level, g->play.SeatToMove);
        mb::CardCode card;
        int mode = 1, next = 0, last = 0, mt = 0, ot = 0, cl = 0, result = 0;
        mb::PlayCard(*g, hands, card, mode, next, last, mt, ot, cl, result);
    }
};

void BM_SampleLayout(benchmark::State& state) {
    Position pos(2);
    auto& g = *pos.g;
    auto& p = g.play;
    // Must come before the parameter load below, which uses this seat.
    p.SeatToMove = mb::SeatOrder[p.Leader][p.TrickPos];
    mb::LoadLevelParamsForSeat(g, 2, p.SeatToMove);
    // Keeps the true holdings while the loop samples layouts; the masks are copied back after it.
    std::memcpy(p.RealMask, p.TrickStartMask, sizeof p.RealMask);
    std::memcpy(p.RealLength, p.TrickStartLength, sizeof p.RealLength);
    g.decide.VotesClear = 1;
    mb::RestartPlayRandom(g);
    for (auto _ : state) {
        mb::SampleLayout(g);
        benchmark::DoNotOptimize(g.play.TrickStartMask);
    }
    std::memcpy(p.TrickStartMask, p.RealMask, sizeof p.RealMask);
}
BENCHMARK(BM_SampleLayout);

// The second card of the deal, decided again and again (the position is
// rebuilt outside the timing).
void BM_SecondCard(benchmark::State& state) {
    int level = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // A new position for each pass, because Card plays on from where the deal stands: a reused
        // one would time the third card next, then the fourth. The level also governs the untimed
        // opening lead.
        Position pos(level);
        state.ResumeTiming();
        pos.Card(level);
    }
}
// Each argument is a play level, so levels 1 and 2 are reported separately.
BENCHMARK(BM_SecondCard)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
