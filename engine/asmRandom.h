// The engine's random generator and the seeds of a session.
//
// One 32-bit state held as two 16-bit words (DealState::SeedLow and
// SeedHigh); one step is x <- x * 5^11 + 1 modulo 2^32. The high word is
// RandomWord. Dealing and play decisions share the state.
#pragma once

#include "asmGlob.h"

namespace mb {

constexpr u32 RandomMultiplier = 48828125u;  // 5^11

inline u32 RandomState(const AsmGlob& g) {
    return (u32(g.deal.SeedHigh) << 16) | g.deal.SeedLow;
}
inline void SetRandomState(AsmGlob& g, u32 x) {
    g.deal.SeedLow = u16(x);
    g.deal.SeedHigh = u16(x >> 16);
}
inline u32 RandomStep(u32 x) { return x * RandomMultiplier + 1u; }
// One step of the engine's generator; returns the new high word.
inline u16 NextRandomWord(AsmGlob& g) {
    SetRandomState(g, RandomStep(RandomState(g)));
    return g.deal.SeedHigh;
}
// The keys of one layout: key k is the high word of the k-th state from
// x (key 0 is x's own high word). Returns the state after 104 steps.
inline u32 MakeKeys(u32 x, u16 keys[104]) {
    // Two interleaved chains of double steps: x(k+2) = a*a*x(k) + a + 1.
    constexpr u32 a2 = RandomMultiplier * RandomMultiplier;
    constexpr u32 c2 = RandomMultiplier + 1u;
    u32 even = x, odd = RandomStep(x);
    for (int k = 0; k < 104; k += 2) {
        keys[k] = u16(even >> 16);
        keys[k + 1] = u16(odd >> 16);
        even = even * a2 + c2;
        odd = odd * a2 + c2;
    }
    return even;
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
