#include "CvpUtil.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "common/mbtext.h"
#include "records/CVteamFiles.h"

namespace mb {

AutoSettings ReadAutoSettings(const std::string& iniPath) {
    std::ifstream f(iniPath, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    AutoSettings s;
    s.SymbolNo = IniInt(text, "MiniBridge", "SymbolNo", s.SymbolNo);
    s.Language = IniInt(text, "MiniBridge", "Language", s.Language);
    s.AutoplayDebugMode =
        IniInt(text, "Development Options", "AutoplayDebugMode", s.AutoplayDebugMode);
    s.PlayLevel = IniInt(text, "MiniBridge", "PlayLevel", s.PlayLevel);
    s.TenMode = IniInt(text, "MiniBridge", "T-10", s.TenMode);
    s.LeadFromAK = IniInt(text, "MiniBridge", "LeadFromAK", s.LeadFromAK);
    if (s.SymbolNo < 0 || s.SymbolNo > 10) s.SymbolNo = 0;
    if (s.PlayLevel < 1 || s.PlayLevel > MaxAutoLevel) s.PlayLevel = 2;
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
    static const std::string levels =
        MaxAutoLevel == 3 ? "1, 2 or 3" : "1 to " + std::to_string(MaxAutoLevel);
    const Rule rules[3] = {{"play level", 1, MaxAutoLevel, levels.c_str()},
                           {"T-10", 1, 2, "1 or 2"},
                           {"LeadFromAK", 0, 1, "0 or 1"}};
    int v[3] = {};
    for (int i = 0; i < 3; ++i) {
        long n = 0;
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
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace mb
