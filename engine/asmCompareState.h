// What the outcome comparison is told before each call and the flags it
// leaves behind.
#pragma once

#include "asmTypes.h"

namespace mb {

struct CompareState {
    u8 JudgedPos;     // position 0..3 in the trick of the seat being judged
    u8 JudgedSeat;    // SeatOrder[Leader][JudgedPos]
    u8 JudgedSide;    // 0 leader's side (positions 0 and 2), 1 otherwise
    u8 CompareMode;   // 0 no tie-break stage, 1 compare only, 2 compare and exchange
    u8 Swapped;       // 1 when the verdict was take
    u8 Decisive;      // 1 when the verdict rests on a trick difference
};

}  // namespace mb
