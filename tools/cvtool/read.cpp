// cvtool read FILE [--auto]: checks a hand file with the game's reading
// rules (or the auto player's) and prints its deals back as written.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "cvtool.h"
#include "records/CVhandFile.h"

namespace cvtool {

namespace {

void Help(FILE* f) {
    std::fprintf(f,
                 "usage: cvtool read FILE [--auto] [--ten10]\n"
                 "  Reads FILE with the game's rules (the auto player's with --auto).\n"
                 "  On success prints the deals in the hand-file layout and exits 0\n"
                 "  (--ten10 writes the ten as \"10\"). On failure exits 1 and prints\n"
                 "  \"error N\" (N the language text number) and the offending line, or\n"
                 "  with --auto the auto player's one-line error text.\n");
}

}  // namespace

int Read(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        Help(stdout);
        return 0;
    }
    const char* file = nullptr;
    bool autoRules = false, ten10 = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--auto")) autoRules = true;
        else if (!std::strcmp(argv[i], "--ten10")) ten10 = true;
        else if (argv[i][0] == '-' && argv[i][1]) {
            std::fprintf(stderr, "cvtool read: unknown option '%s'\n", argv[i]);
            return 2;
        } else if (!file) file = argv[i];
        else {
            std::fprintf(stderr, "cvtool read: one FILE only\n");
            return 2;
        }
    }
    if (!file) {
        Help(stderr);
        return 2;
    }
    auto deals = std::make_unique<mb::HandDeals>();
    mb::HandFileError err;
    if (!mb::ReadHandFile(file, autoRules ? mb::HandRules::Auto : mb::HandRules::Game, *deals, err)) {
        if (autoRules) {
            std::printf("%s\n", mb::AutoHandFileMessage(err).c_str());
        } else {
            std::printf("error %d\n", err.text);
            if (err.hasLine) {
                std::fwrite(err.line.data(), 1, err.line.size(), stdout);
                std::fputc('\n', stdout);
            }
        }
        return 1;
    }
    std::string text = mb::HandFileText(*deals, !ten10);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace cvtool
