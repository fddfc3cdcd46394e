// The suit table's misses go through the run table (runs and played-out
// counts kept by masks and arguments): whatever that table holds, a miss
// must give the analysis of the key itself.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/asmSuitCombination.h"

namespace {

using namespace mb;

// A fixed stream of keys of every kind: trumps and side suits, limits,
// leads, knowledge, trump counts; holdings of 1 to 13 cards.
std::vector<SuitKey> Keys(int count) {
    u32 x = 12345;
    auto next = [&](u32 n) {
        x = x * 1103515245u + 12345u;
        return (x >> 8) % n;
    };
    std::vector<SuitKey> keys;
    const u8 leads[3] = {0, 1, LeadOpponents};
    const u8 limits[9] = {0, 1, 2, 3, 4, 5, 6, 7, NoLimit};
    for (int i = 0; i < count; ++i) {
        SuitKey k{};
        const int n = 1 + int(next(13));
        for (int b = 0; b < n; ++b) k.Mask[next(4)] |= u16(1u << b);
        k.TrumpFlag = u8(next(3) == 0);
        for (auto& t : k.TrumpLen) t = k.TrumpFlag ? 0 : u8(next(5));
        k.Limit[0] = limits[next(9)];
        k.Limit[1] = limits[next(9)];
        k.LeadCode = leads[next(3)];
        k.Know[0] = k.Know[1] = u8(next(2));
        if (!k.TrumpFlag) {
            k.TrumpCount[0] = u8(next(8));
            k.TrumpCount[1] = u8(next(8));
        }
        keys.push_back(k);
    }
    return keys;
}

TEST(SuitRuns, AMissGivesTheKeysOwnAnalysisWhateverTheRunTableHolds) {
    auto g = AsmGlob::Create();
    const std::vector<SuitKey> keys = Keys(2000);
    // Twice over: the second time the run table is full of other keys' runs.
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < keys.size(); ++i) {
            ClearSuitTable(*g);
            const SuitResult viaTable = SuitCombination(*g, keys[i]);
            const SuitResult plain = AnalyseSuit(keys[i]);
            ASSERT_EQ(std::memcmp(&viaTable, &plain, sizeof plain), 0)
                << "key " << i << " round " << round;
        }
}

}  // namespace
