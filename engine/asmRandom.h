// The engine's random generator and the seeds of a session.
//
// One 32-bit state held as two 16-bit words (DealState::SeedLow and
// SeedHigh); one step is x <- x * 5^11 + 1 modulo 2^32. The high word is
// RandomWord. Dealing and play decisions share the state.
#pragma once

#include "asmGlob.h"

namespace mb {

constexpr u32 RandomMultiplier = 48828125u;  // 5^11

inline u32 RandomState(const AsmGlob& g) { return (u32(g.deal.SeedHigh) << 16) | g.deal.SeedLow; }
inline void SetRandomState(AsmGlob& g, u32 x) {
    g.deal.SeedLow = u16(x);
    g.deal.SeedHigh = u16(x >> 16);
}
inline u32 RandomStep(u32 x) { return x * RandomMultiplier + 1u; }
// The keys of one layout: key k is the high word of the k-th state from
// x (key 0 is x's own high word). Returns the state after 104 steps.
inline u32 MakeKeys(u32 x, u16 keys[104]) {
    // Four interleaved chains of quadruple steps:
    // x(k+4) = a^4 x(k) + a^3 + a^2 + a + 1.
    constexpr u32 a = RandomMultiplier;
    constexpr u32 a4 = a * a * a * a;
    constexpr u32 c4 = a * a * a + a * a + a + 1u;
    u32 x0 = x, x1 = RandomStep(x0), x2 = RandomStep(x1), x3 = RandomStep(x2);
    for (int k = 0; k < 104; k += 4) {
        keys[k] = u16(x0 >> 16);
        keys[k + 1] = u16(x1 >> 16);
        keys[k + 2] = u16(x2 >> 16);
        keys[k + 3] = u16(x3 >> 16);
        x0 = x0 * a4 + c4;
        x1 = x1 * a4 + c4;
        x2 = x2 * a4 + c4;
        x3 = x3 * a4 + c4;
    }
    return x0;
}
// Every card decision starts from the same pair, so a position played
// again gets the same card.
inline void RestartPlayRandom(AsmGlob& g) {
    g.deal.SeedLow = g.PlaySeedLow;
    g.deal.SeedHigh = g.PlaySeedHigh;
}

// Splits a 32-bit seed into DealSession's arguments: low = S >> 15 (its
// low 16 bits), high = S & 0x7FFF. A typed seed is used as it is split.
struct SeedPair {
    u16 low, high;
};
SeedPair SplitSeed(u32 seed);

// The automatic seed from the local date and time (month 1..12), modulo
// 2^32.
u32 ClockSeed(int year, int month, int day, int hour, int minute, int second, int millisecond);
// The clock seed split, with a zero half replaced (low 4321, high 8765)
// so that the generator never starts from a zero word.
SeedPair ClockSeedPair(u32 clockSeed);
// ClockSeedPair of the current local time.
SeedPair ClockSeedNow();

}  // namespace mb
