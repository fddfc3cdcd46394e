// cvtool: the batch face of the engine and the records.
#include <cstdio>
#include <cstring>

#include "cvtool.h"

namespace {

// run gets the arguments from the subcommand's name on, and its result becomes the exit status of
// cvtool.
struct Command {
    const char* name;
    int (*run)(int argc, char** argv);
    const char* summary;
};

// Usage lists the commands in this order. A new command needs an entry here and its declaration in
// cvtool.h.
const Command kCommands[] = {
    {"read", cvtool::Read, "check a hand file and print its deals"},
    {"score", cvtool::Score, "score a contract"},
    {"deal", cvtool::Deal, "deal a session from seeds, optionally restricted"},
    {"play", cvtool::Play, "four computer players play every deal of a hand file"},
    {"bench", cvtool::Bench, "time the computer's decisions on fixed deals"},
    {"analyse", cvtool::Analyse, "double-dummy table, par and the cost of every card played"},
    {"match", cvtool::Match, "team match between two levels on the same deals, in IMPs"},
    {"measure", cvtool::Measure, "a level's double-dummy losses on seeded deals, in slices"},
    {"history", cvtool::History, "the deals the user played, from the game's history"},
};

void Usage(FILE* f) {
    std::fprintf(f, "usage: cvtool COMMAND [ARGS]  (cvtool COMMAND --help for more)\n");
    // The field of 7 fits the longest names, such as "analyse"; a longer name would push its
    // summary out of line.
    for (const auto& c : kCommands) std::fprintf(f, "  %-7s %s\n", c.name, c.summary);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Usage(stderr);
        return 2;
    }
    if (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        Usage(stdout);
        return 0;
    }
    // For "cvtool deal --clock", argc 3 becomes 2 and argv[0] becomes "deal", so subcommands start
    // reading options at index 1.
    for (const auto& c : kCommands)
        if (!std::strcmp(argv[1], c.name)) return c.run(argc - 1, argv + 1);
    std::fprintf(stderr, "cvtool: unknown command '%s'\n", argv[1]);
    return 2;
}
