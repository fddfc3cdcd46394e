// cvtool deal's restriction file, and a board dealt under what it reads
// (a few tries, so odd bounds reach the dealer too).
#include <cstdint>
#include <string_view>

#include "engine/asmDealRestrict.h"
#include "engine/asmGlob.h"
#include "engine/asmModul.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<mb::AsmGlob> g = mb::AsmGlob::Create();
    mb::RestrictionError err;
    if (!mb::ParseRestrictions(std::string_view(reinterpret_cast<const char*>(data), size),
                               g->deal.Restrictions, err))
        return 0;
    int deals = 1, low = size & 0xFFFF, high = 4321;
    long tries = 3;
    mb::DealSession(*g, deals, low, high, tries);
    return 0;
}
