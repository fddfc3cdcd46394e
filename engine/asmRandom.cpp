/*
 * Turns a 32-bit seed, typed or built from the local clock, into the two 16-bit words that start
 * the random generator.
 */
#include "asmRandom.h"

#include <chrono>
#include <ctime>

namespace mb {

// The cast drops bit 31, so seeds 2^31 apart split alike; 98309 = 3 * 32768 + 5 gives low 3, high
// 5.
SeedPair SplitSeed(u32 seed) { return {u16(seed >> 15), u16(seed & 0x7FFF)}; }

u32 ClockSeed(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Unsigned arithmetic: the sum wraps modulo 2^32 as intended.
    u32 s = u32(day);
    s += u32(year % 3) * 5529600u;
    s += u32(minute) * 16588800u;
    s += u32(second) * 92160u;
    s += u32(hour) * 3840u;
    s += u32(month - 1) * 320u;
    s += u32(millisecond % 10) * 32u;
    return s;
}

SeedPair ClockSeedPair(u32 clockSeed) {
    SeedPair p = SplitSeed(clockSeed);
    // Each half is tested on its own: clock seed 7 splits into 0 and 7 and becomes 4321 and 7.
    if (p.low == 0) p.low = 4321;
    if (p.high == 0) p.high = 8765;
    return p;
}

SeedPair ClockSeedNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm lt{};
    localtime_r(&t, &lt);
    const int ms = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return ClockSeedPair(ClockSeed(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour,
                                   lt.tm_min, lt.tm_sec, ms));
}

}  // namespace mb
