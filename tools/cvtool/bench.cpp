// cvtool bench: the computer plays a fixed set of deals at each level;
// prints the time per decision and one signature over every card played.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "analysis/mbExpert.h"
#include "bench/mbBenchDeals.h"
#include "cvtool.h"
#include "engine/asmGlob.h"
#include "table/mbTable.h"

namespace cvtool {

namespace {

// Help takes the stream as a parameter, so the same text could go to either stream; Bench sends it
// to standard output with exit status 0.
void Help(FILE* f) {
    std::fprintf(f,
                 "usage: cvtool bench [--level L] [--threads N]\n"
                 "  Four computer players play the bench deals at levels 1, 2 and 3 (or at\n"
                 "  level L; 4 the Expert, with N solver threads, default 4). Prints per\n"
                 "  level the number of decisions, the median, 90th percentile and\n"
                 "  largest time per decision and the total, then\n"
                 "  \"signature XXXXXXXX\" over every card played at those levels.\n");
}

// Called back through a plain function pointer, so ctx carries the vector that Bench stored in
// table.ctx; the two int arguments are not used.
void Collect(void* ctx, int, int, double ms) {
    static_cast<std::vector<double>*>(ctx)->push_back(ms);
}

// Nearest rank on a vector that must already be sorted ascending. For 10 values and pct 90, (900 +
// 99) / 100 gives rank 9, so index 8 is returned; for 5 values and pct 50 it is rank 3, index 2.
double Percentile(const std::vector<double>& sorted, int pct) {
    if (sorted.empty()) return 0;
    size_t i = (sorted.size() * size_t(pct) + 99) / 100;
    if (i > 0) --i;
    return sorted[std::min(i, sorted.size() - 1)];
}

}  // namespace

int Bench(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        Help(stdout);
        return 0;
    }
    // Zero stands for not given in both: levels 1 to 3 are then played and the solver's resources
    // are left as they are.
    int only = 0, threads = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--level") && i + 1 < argc && argv[i + 1][0] >= '1' &&
            argv[i + 1][0] <= '4' && !argv[i + 1][1]) {
            only = argv[++i][0] - '0';
        } else if (!std::strcmp(argv[i], "--threads") && i + 1 < argc &&
                   ParseCount(argv[i + 1], 1, 64, threads)) {
            ++i;
        } else {
            std::fprintf(stderr, "cvtool bench: unknown argument '%s'\n", argv[i]);
            return 2;
        }
    }
    auto g = mb::AsmGlob::Create();
    if (threads) mb::dd::SetResources(threads, 0);
    int deals = mb::LoadBenchDeals(g->board);
    std::vector<double> times;
    times.reserve(52 * deals);
    // The signature is seeded once and carried through the deals of all levels played, so it
    // depends on --level and on the order of the deals.
    mb::u32 signature = mb::PlaySignatureSeed;
    int status = 0;
    // Level 4 only when asked for: the default run and its signature
    // stay those of the engine's own levels.
    for (int level = 1; level <= (only == mb::ExpertLevel ? 4 : 3); ++level) {
        if (only && level != only) continue;
        mb::SetExpertLevel(*g, level);
        mb::ComputerTable table;
        table.level = level;
        table.onDecision = Collect;
        table.ctx = &times;
        // Clearing keeps one level's times out of the next level's figures; table.ctx still points
        // to the same vector.
        times.clear();
        double total = 0;
        for (int d = 1; d <= deals; ++d) {
            mb::ComputerDeal deal;
            mb::PlayComputerDeal(*g, d, table, deal);
            // An illegal deal makes the exit status 1, but its time and cards still count and the
            // run goes on.
            if (!deal.legal) {
                std::fprintf(stderr, "cvtool bench: level %d deal %d: %s\n", level, d,
                             deal.fault.c_str());
                status = 1;
            }
            total += deal.ms;
            signature = mb::PlaySignature(signature, deal);
        }
        // Percentile needs ascending order, and back() below is the largest time because of it.
        std::sort(times.begin(), times.end());
        std::printf("level %d: decisions=%zu median=%.2fms p90=%.2fms max=%.2fms total=%.0fms\n",
                    level, times.size(), Percentile(times, 50), Percentile(times, 90),
                    times.empty() ? 0.0 : times.back(), total);
        std::fflush(stdout);
    }
    std::printf("signature %08X\n", signature);
    return status;
}

}  // namespace cvtool
