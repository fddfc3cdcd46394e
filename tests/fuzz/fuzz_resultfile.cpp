// The result file AUTORSLT.Bn as the game reads it, possibly half written.
#include <cstdint>
#include <string_view>

#include "records/CVteamFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    mb::ReadResultFileText(bytes);
    mb::BoardResult r;
    mb::ReadResultRecord(bytes, 1, r);
    mb::ReadResultRecord(bytes, 21, r);
    return 0;
}
