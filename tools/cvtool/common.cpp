#include <cstdio>
#include <cstring>

#include "cvtool.h"

namespace cvtool {

bool WantsHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) return true;
    return false;
}

int NotYet(const char* name) {
    std::fprintf(stderr, "cvtool %s: not available in this build\n", name);
    return 2;
}

}  // namespace cvtool
