// The auto player's settings and arguments, and the few file steps it
// needs: CV.INI beside the program, the three arguments the game passes,
// existence of the stop flag.
#pragma once

#include <string>
#include <vector>

namespace mb {

// CV.INI keys of [MiniBridge] and [Development Options] the auto player
// reads, with their defaults.
struct AutoSettings {
    int SymbolNo = 0;           // notation set of the hand records
    int Language = 0;           // 1: both sides vulnerable
    int AutoplayDebugMode = 0;  // 1: development mode
    int PlayLevel = 2;          // the next three only without arguments
    int TenMode = 1;            // T-10: 1 "T", else "10"
    int LeadFromAK = 0;
};
AutoSettings ReadAutoSettings(const std::string& iniPath);

// What the game passes: play level, T-10 value, LeadFromAK value.
struct AutoArgs {
    int level = 2;
    int tenMode = 1;
    int leadFromAK = 0;
};
// The highest play level the auto player accepts.
constexpr int MaxAutoLevel = 4;  // 4 the Expert
// Parses exactly three decimal integers (blanks around them allowed).
// False with the error label's text, naming the argument that is wrong.
bool ParseAutoArgs(const std::vector<std::string>& args, AutoArgs& out, std::string& error);

bool FileExists(const std::string& path);

}  // namespace mb
