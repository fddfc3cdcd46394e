// The auto player's settings and arguments, and the few file steps it
// needs: CV.INI beside the program, the three arguments the game passes,
// existence of the stop flag.
#pragma once

#include <string>
#include <vector>

#include "records/CVini.h"

namespace mb {

// CV.INI keys of [MiniBridge] and [Development Options] the auto player
// reads, with their defaults.
struct AutoSettings {
    int SymbolNo = IniDefault(CvIni::SymbolNo);                    // notation of the hand records
    int Language = IniDefault(CvIni::Language);                    // 1: both sides vulnerable
    int AutoplayDebugMode = IniDefault(CvIni::AutoplayDebugMode);  // 1: development mode
    int PlayLevel = IniDefault(CvIni::PlayLevel);  // the next three only without arguments
    int TenMode = IniDefault(CvIni::TenMode);      // T-10: 1 "T", else "10"
    int LeadFromAK = IniDefault(CvIni::LeadFromAK);
};
// As the game reads them (records/CVini.h); a missing file gives the defaults.
AutoSettings ReadAutoSettings(const std::string& iniPath);
AutoSettings ReadAutoSettingsText(const IniText& ini);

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
