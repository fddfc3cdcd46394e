// The card-choice driver's working set: sampler state, votes, scores.
#pragma once

#include "asmTypes.h"

namespace mb {

struct DecideState {
    u8 KnownPartner;
    u16 Deviation, BestDeviation;
};

}  // namespace mb
