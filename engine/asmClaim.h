// The claim check after a computer decision.
#pragma once

#include "asmGlob.h"

namespace mb {

// Sets play.ClaimStatus: 1 the declaring side can take every remaining
// trick, 2 the defenders can, 0 neither or not the declaring side to move.
void ClaimCheck(AsmGlob& g);

}  // namespace mb
