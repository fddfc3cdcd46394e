// Dealing state: the restriction set, the generator and the working
// tables of the constrained dealer (shared with the hidden-hand sampler).
#pragma once

#include "asmTypes.h"

namespace mb {

// Restriction set of the constrained dealer: per seat and for North-South
// together, minimum and maximum bytes. Widest values mean no restriction.
struct SeatRestriction {
    u8 hcpMin = 0, hcpMax = 37;
    u8 distMin = 0, distMax = 255;
    u8 lenMin[4] = {0, 0, 0, 0};
    u8 lenMax[4] = {13, 13, 13, 13};
};
struct DealRestrictions {
    SeatRestriction seat[4];
    SeatRestriction ns;              // North and South together
    void setWidest() { *this = DealRestrictions{}; }
};

// Dealing (the generator state lives here; its high word is RandomWord).
struct DealState {
    DealRestrictions Restrictions;
    u32 MaxTries;
    u16 SeedLow, SeedHigh;           // generator state
    u32 Tries;
    u16 BestPenalty;
    u8 BestTry[52];                  // card bytes of the best try
    // Constrained-dealer inputs, shared with the hidden-hand sampler.
    u8 CardFixes[52];                // per card: seat it must go to, or 0xFF
    u8 SuitClosed[4][4];             // [suit][seat] 1: no more cards of the suit
    u8 CardsPerHand[4];
    u8 TargetHcpMin[4], TargetHcpMax[4];
    u8 TargetLenMin[4][4], TargetLenMax[4][4];  // [suit][seat]
    u8 DealtCards[52];               // working: the layout being built
};

}  // namespace mb
