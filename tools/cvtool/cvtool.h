// Subcommands of cvtool; argv[0] is the subcommand's name.
#pragma once

namespace cvtool {

int Read(int argc, char** argv);
int Score(int argc, char** argv);
int Deal(int argc, char** argv);
int Play(int argc, char** argv);
int Bench(int argc, char** argv);
int Analyse(int argc, char** argv);
int Match(int argc, char** argv);

// Shared by the subcommands: true when argv holds --help or -h.
bool WantsHelp(int argc, char** argv);
// Reads a whole number from lo to hi; false when s is not one.
bool ParseCount(const char* s, int lo, int hi, int& out);
// Placeholder for a subcommand not built yet: says so, exits 2.
int NotYet(const char* name);

}  // namespace cvtool
