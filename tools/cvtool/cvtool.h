// Subcommands of cvtool; argv[0] is the subcommand's name.
#pragma once

#include <functional>

namespace mb {
struct AsmGlob;
}

namespace cvtool {

int Read(int argc, char** argv);
int Score(int argc, char** argv);
int Deal(int argc, char** argv);
int Play(int argc, char** argv);
int Bench(int argc, char** argv);
int Analyse(int argc, char** argv);
int Match(int argc, char** argv);
int Measure(int argc, char** argv);
int History(int argc, char** argv);

// Shared by the subcommands: true when argv holds --help or -h.
bool WantsHelp(int argc, char** argv);
// Reads a whole number from lo to hi; false when s is not one.
bool ParseCount(const char* s, int lo, int hi, int& out);
// Deals dealt from seeds as `cvtool deal --seed S --sessions K --deals N`
// deals them, and the slice I of M that one process takes: deal j (from
// 0, session by session) when j modulo M is I - 1.
struct SeedSlice {
    unsigned long seed = 0;
    bool haveSeed = false;
    int sessions = 1, deals = 32, shard = 1, shards = 1;
};
// Reads --seed, --sessions, --deals or --shard at argv[i] (and its value,
// i advanced): 1 when read, 0 when argv[i] is none of them, -1 (a message
// printed for cmd) when its value is wrong.
int ParseSliceArg(const char* cmd, int argc, char** argv, int& i, SeedSlice& slice);
// Each session with a deal in the slice dealt into g's board store, then
// f(session's seed, board number 1..N) for each of its deals in the slice.
void ForEachSliceDeal(mb::AsmGlob& g, const SeedSlice& slice,
                      const std::function<void(unsigned long seed, int board)>& f);

}  // namespace cvtool
