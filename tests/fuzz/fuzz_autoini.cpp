// The auto player's reader of CV.INI keys.
#include <cstdint>
#include <string_view>

#include "records/CVteamFiles.h"

// Looks up five keys in two sections of the raw input; the values are dropped, so what counts is
// getting through without a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"SymbolNo", "PlayLevel", "T-10", "LeadFromAK"})
        mb::IniInt(text, "MiniBridge", key, 0);
    mb::IniInt(text, "Development Options", "AutoplayDebugMode", 0);
    return 0;
}
