// What the outcome comparison is told before each call, the values it
// prepares once per call, and the flags its rules set and read. Nothing
// here outlives one call except Swapped and Decisive, which the caller
// reads right after it.
#pragma once

#include "asmTypes.h"

namespace mb {

struct CompareState {
    // Set by the caller before each call.
    u8 JudgedPos;    // position 0..3 in the trick of the seat being judged
    u8 JudgedSeat;   // SeatOrder[Leader][JudgedPos] (filled in by the call)
    u8 JudgedSide;   // 0 leader's side (positions 0 and 2), 1 otherwise
    u8 CompareMode;  // 0 no tie-break stage, 1 compare only, 2 compare and exchange

    // Read by the caller after the call.
    u8 Swapped;   // 1 when the verdict was take
    u8 Decisive;  // 1 when the verdict rests on a trick difference

    // Preparation values, one call.
    u8 JudgedIsDeclarerSide;
    u8 NextLeadA, NextLeadB;
    int8_t FeatureA, FeatureB;
    u8 BlockA, BlockB;
    u8 TrumpControlA, TrumpControlB;
    u8 OpponentsHoldTopTwo;
    u8 MasterTrumpsOnly;  // 0, 1 or 2
    u8 LeaderTrumpShort, PartnerTrumpShort, BothHoldTrumps;
    int8_t LeaderEdge;  // > 0 favours the incumbent for the leader's side
    int8_t OtherEdge;   // < 0 favours the incumbent against the other side

    // Flags the rules set and later rules read, one call.
    u8 EdgeAdjusted;
    u8 LeadPenaltyA, LeadPenaltyB;
    u8 SuitSolid;
    u8 SideWinners;
    int8_t RestA, RestB;
    u8 DrawExact;
    u8 ExpectedTrumpTricks;
    u8 ExtraTrumpLines;  // bit 0 incumbent, bit 1 challenger
    u8 FinesseOk, LedTop, NoFinesseNeeded, FinesseWon;
    u8 WindowSet;
    u16 WindowMask;  // the top (SuitWindow + 1) cards, once WindowSet
    u8 HoldUp;
    u8 cA5, cA6, cB5, cB6;  // trump-length corrections of R24, read by R27
    u8 SkipEndAdjust;       // the verdict came from R19
    u8 DecidedBy;           // label of the rule that gave the verdict (diagnostics)
};

}  // namespace mb
