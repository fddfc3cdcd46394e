// The horizon trick estimate's working set and the suit-analysis cache.
#pragma once

#include "asmTypes.h"

namespace mb {

struct HorizonState {
    u8 Scenario[18][8];   // E0..E17, Outcome bytes 0-7; byte 0 = 0xFF empty
    u32 EstimateCount;
};

}  // namespace mb
