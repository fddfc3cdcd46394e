// The trick estimate beyond the search horizon.
#pragma once

#include "asmGlob.h"

namespace mb {

// Values the position pos (all hands known, pos.NextLeader to lead) with
// tricksLeft tricks still to play. Fills the scenario slots of g.horizon
// (E0..E17, Outcome bytes 0-7 oriented to pos.NextLeader; byte 0 = 0xFF
// empty) and counts the run in EstimateCount.
void HorizonEstimate(AsmGlob& g, const NextTrickState& pos, int tricksLeft);

}  // namespace mb
