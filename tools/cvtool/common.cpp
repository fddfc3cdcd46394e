/*
 * Small helpers for the subcommands: a scan for the help flags, a checked number parser and a stub
 * that reports failure.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cvtool.h"

namespace cvtool {

bool WantsHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) return true;
    return false;
}

bool ParseCount(const char* s, int lo, int hi, int& out) {
    if (!s || !*s) return false;
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    // Any character left after the number, as in "12x", rejects it, and out stays unchanged.
    if (*end || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

int NotYet(const char* name) {
    std::fprintf(stderr, "cvtool %s: not available in this build\n", name);
    return 2;
}

}  // namespace cvtool
