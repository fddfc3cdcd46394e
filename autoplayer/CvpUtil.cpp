/*
 * Reads the auto player's settings and its command-line arguments. Settings are forgiving: a
 * symbol number or level out of range falls back to its default. Arguments are strict: the first
 * bad one ends the parse with a message, and the output is filled only after all three pass.
 */
#include "CvpUtil.h"

#include <sys/stat.h>

#include "common/mbtext.h"

namespace mb {

AutoSettings ReadAutoSettings(const std::string& iniPath) {
    return ReadAutoSettingsText(ReadIniFile(iniPath).ini);
}

AutoSettings ReadAutoSettingsText(const IniText& ini) {
    AutoSettings s;
    s.SymbolNo = ini.read(CvIni::SymbolNo);
    s.Language = ini.read(CvIni::Language);
    s.AutoplayDebugMode = ini.read(CvIni::AutoplayDebugMode);
    s.PlayLevel = ini.read(CvIni::PlayLevel);
    s.TenMode = ini.read(CvIni::TenMode);
    s.LeadFromAK = ini.read(CvIni::LeadFromAK);
    if (s.SymbolNo < 0 || s.SymbolNo > 10) s.SymbolNo = IniDefault(CvIni::SymbolNo);
    if (s.PlayLevel < 1 || s.PlayLevel > MaxAutoLevel) s.PlayLevel = IniDefault(CvIni::PlayLevel);
    // Only 1 switches it on; 2 or -1 becomes 0.
    s.LeadFromAK = s.LeadFromAK == 1 ? 1 : 0;
    return s;
}

bool ParseAutoArgs(const std::vector<std::string>& args, AutoArgs& out, std::string& error) {
    if (args.size() != 3) {
        error = "Error: 3 parameters expected (play level, T-10, LeadFromAK), " +
                std::to_string(args.size()) + " given.";
        return false;
    }
    struct Rule {
        const char* name;
        int low, high;
        const char* allowed;
    };
    // The rules table points into this string, so it must outlive the table; at level limit 4 it
    // reads "1 to 4".
    static const std::string levels =
        MaxAutoLevel == 3 ? "1, 2 or 3" : "1 to " + std::to_string(MaxAutoLevel);
    const Rule rules[3] = {{"play level", 1, MaxAutoLevel, levels.c_str()},
                           {"T-10", 1, 2, "1 or 2"},
                           {"LeadFromAK", 0, 1, "0 or 1"}};
    int v[3] = {};
    for (int i = 0; i < 3; ++i) {
        long n = 0;
        // The range test runs on the long, before the cast to int; "5" as first argument fails as
        // Parameter 1.
        if (!ParseInt(args[size_t(i)], n) || n < rules[i].low || n > rules[i].high) {
            error = "Error: Parameter " + std::to_string(i + 1) + " (" + rules[i].name + ") is \"" +
                    args[size_t(i)] + "\"; it must be " + rules[i].allowed + ".";
            return false;
        }
        v[i] = int(n);
    }
    out.level = v[0];
    out.tenMode = v[1];
    out.leadFromAK = v[2];
    return true;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    // A directory also counts as existing.
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace mb
