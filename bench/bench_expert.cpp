// The Expert (level 4) on 4 solver threads: the bench deals played by
// four Experts, with the decision times a player waits for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "analysis/mbExpert.h"
#include "bench/mbBenchDeals.h"
#include "table/mbTable.h"

namespace {

struct Times {
    std::vector<double> all, leads, deals;
    int inDeal = 0;
};

void Collect(void* ctx, int, int, double ms) {
    auto* t = static_cast<Times*>(ctx);
    t->all.push_back(ms);
    if (t->inDeal++ == 0) t->leads.push_back(ms);
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double Max(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Counters in milliseconds: the median and longest decision, the longest
// opening lead, the longest whole deal.
void BM_ExpertBenchDeals(benchmark::State& state) {
    mb::dd::SetResources(4, 0);
    auto g = mb::AsmGlob::Create();
    const int deals = mb::LoadBenchDeals(g->board);
    mb::Expert expert;
    expert.Install(*g);
    Times t;
    mb::ComputerTable table;
    table.level = mb::ExpertLevel;
    table.onDecision = Collect;
    table.ctx = &t;
    for (auto _ : state)
        for (int d = 1; d <= deals; ++d) {
            mb::ComputerDeal deal;
            t.inDeal = 0;
            mb::PlayComputerDeal(*g, d, table, deal);
            if (t.inDeal) t.deals.push_back(deal.ms);
            benchmark::DoNotOptimize(deal.tricks);
        }
    state.counters["median_ms"] = Median(t.all);
    state.counters["max_ms"] = Max(t.all);
    state.counters["lead_median_ms"] = Median(t.leads);
    state.counters["lead_max_ms"] = Max(t.leads);
    state.counters["deal_max_ms"] = Max(t.deals);
}
BENCHMARK(BM_ExpertBenchDeals)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
