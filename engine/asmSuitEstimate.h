// BasicEstimate: one scenario value from the two sides' suit analyses.
#pragma once

#include "asmSuitAnalysis.h"

namespace mb {

// One estimate's input. Side 0 of the estimate is seats 0 and 1 of Pos.
struct EstInput {
    const EstPos* Pos;
    int TricksLeft;  // N
    u8 Set[2][4];    // trump lengths of the four seats with which side 0
                     // (Set[0]) and side 1 (Set[1]) are analysed
    u8 Pair[2][2];   // each side's ruff suits (4 = none)
};

// mode: -1 or 0 the leader's side is analysed first, 1 or 2 the other
// side; 0 and 2 leave the lead where the position has it, -1 and 1 give
// it to the other side. out: 8 bytes, Outcome bytes 0-7 oriented to the
// side of Pos->Leader. Adds one to EstimateCount.
void BasicEstimate(AsmGlob& g, const EstInput& in, int mode, u8 out[8]);

}  // namespace mb
