/*
 * Reads the arguments that several subcommands share and deals the boards of a seeded slice.
 * ParseSliceArg looks at one argv position, checks the value mostly through ParseCount and fills
 * the caller's SeedSlice. Once all arguments are read, ForEachSliceDeal deals the sessions that
 * have a board in the slice. Each session stays in g's board store while the callback runs and is
 * overwritten by the next.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cvtool.h"
#include "engine/asmGlob.h"
#include "engine/asmModul.h"
#include "engine/asmRandom.h"

namespace cvtool {

bool WantsHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) return true;
    return false;
}

bool ParseCount(const char* s, int lo, int hi, int& out) {
    if (!s || !*s) return false;
    char* end = nullptr;
    // Overflow is clamped by strtol to the ends of long, which the range test then refuses; *end
    // refuses trailing text such as "12x".
    const long v = std::strtol(s, &end, 10);
    if (*end || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

int ParseSliceArg(const char* cmd, int argc, char** argv, int& i, SeedSlice& slice) {
    const char* a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    auto fail = [cmd](const char* what) {
        std::fprintf(stderr, "cvtool %s: %s\n", cmd, what);
        return -1;
    };
    if (!std::strcmp(a, "--seed")) {
        char* end = nullptr;
        // strtoul would accept a minus sign and wrap the value, so the first character has to be a
        // digit.
        if (!v || *v < '0' || *v > '9') return fail("--seed takes a number 0..4294967295");
        slice.seed = std::strtoul(v, &end, 10);
        if (*end || slice.seed > 4294967295ul) return fail("--seed takes a number 0..4294967295");
        slice.haveSeed = true;
    } else if (!std::strcmp(a, "--sessions")) {
        if (!ParseCount(v, 1, 100000, slice.sessions)) return fail("--sessions takes 1..100000");
    } else if (!std::strcmp(a, "--deals")) {
        if (!ParseCount(v, 1, 32, slice.deals)) return fail("--deals takes 1..32");
    } else if (!std::strcmp(a, "--shard")) {
        const char* slash = v ? std::strchr(v, '/') : nullptr;
        // ParseCount wants the string to end after the number, so the part before the slash is
        // copied out.
        const std::string index = slash ? std::string(v, slash) : std::string();
        if (!slash || !ParseCount(index.c_str(), 1, 1000000, slice.shard) ||
            !ParseCount(slash + 1, 1, 1000000, slice.shards) || slice.shard > slice.shards)
            return fail("--shard takes I/M, 1 <= I <= M");
    } else {
        return 0;
    }
    ++i;
    return 1;
}

void ForEachSliceDeal(mb::AsmGlob& g, const SeedSlice& slice,
                      const std::function<void(unsigned long seed, int board)>& f) {
    // With 3 deals a session and slice 1/2, deals 0, 2 and 4 are taken: boards 1 and 3 of session
    // 0, board 2 of session 1.
    auto taken = [&](int k, int i) {
        return (k * slice.deals + i) % slice.shards == slice.shard - 1;
    };
    for (int k = 0; k < slice.sessions; ++k) {
        bool any = false;
        for (int i = 0; i < slice.deals && !any; ++i) any = taken(k, i);
        if (!any) continue;
        // Session seeds wrap from 4294967295 to 0.
        const unsigned long seed = (slice.seed + static_cast<unsigned long>(k)) & 0xFFFFFFFFul;
        const mb::SeedPair pair = mb::SplitSeed(mb::u32(seed));
        int n = slice.deals, lo = pair.low, hi = pair.high;
        long tries = 1;
        mb::DealSession(g, n, lo, hi, tries);
        for (int i = 0; i < slice.deals; ++i)
            if (taken(k, i)) f(seed, i + 1);
    }
}

}  // namespace cvtool
