// The session summary LASTSESS.2LG, read for sessions of 1 to 32 deals
// (the count from the first byte, the file from the rest).
#include <cstdint>
#include <string_view>

#include "engine/asmGlob.h"
#include "records/CVteamFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int deals = 1 + data[0] % mb::MaxBoards;
    mb::BoardResult open[mb::MaxBoards], closed[mb::MaxBoards];
    mb::ReadSummaryText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), deals,
                        open, closed);
    return 0;
}
