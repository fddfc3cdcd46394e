// The lookahead search's working set and its transposition tables.
#pragma once

#include "asmTypes.h"

namespace mb {

struct SearchState {
    u8 SearchTrick;              // 1 the trick of the decision, 2 the next ...
    u8 MaxSearchTrick;
    u8 TrumpsBothSides;
    u8 RootLeader, RootTrickPos, RootTricksLeftMinusOne;
    u8 VoidKnownSecond, TrumpVoidKnownSecond, VoidKnownThird, TrumpVoidKnownThird;
    u8 LowerCandidateThird;
    u8 GuessDepth[4], GuessLength[4], GuessOpen[4], GuessSide[4];
    u8 DeclarerSideDecision;
    Outcome RunnerUps[7];        // best in slot 6; empty: byte 0 = 0xFF
    Outcome Ply[5];              // best line per position; [4] the completed trick
    u32 LeafCount;
};

}  // namespace mb
