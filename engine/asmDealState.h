// Dealing state: the restriction set, the generator and the working
// tables of the constrained dealer (shared with the hidden-hand sampler).
#pragma once

#include "asmTypes.h"

namespace mb {

// Restriction set of a session deal, filled by the restricted-deal dialog
// or reset to the widest values before an automatic deal. Per seat
// [seat], per suit and seat [suit][seat], and for North-South together.
struct DealRestrictions {
    u8 HcpMin[4] = {0, 0, 0, 0}, HcpMax[4] = {37, 37, 37, 37};
    u8 DistMin[4] = {0, 0, 0, 0}, DistMax[4] = {15, 15, 15, 15};
    u8 LengthMin[4][4] = {},
       LengthMax[4][4] = {{13, 13, 13, 13}, {13, 13, 13, 13}, {13, 13, 13, 13}, {13, 13, 13, 13}};
    u8 PairHcpMin = 0, PairHcpMax = 40;
    u8 PairDistMin = 0, PairDistMax = 30;
    u8 PairLengthMin[4] = {0, 0, 0, 0}, PairLengthMax[4] = {13, 13, 13, 13};
    void setWidest() { *this = DealRestrictions{}; }
};

// CardFixes byte of a card (index suit * 13 + rank index).
constexpr u8 FixOutOfPlay = 0x80;                              // already played: not dealt
constexpr u8 FixToSeat = 0x04;                                 // bits 0-1 name the seat it goes to
constexpr u8 FixExcluded(int seat) { return u8(8u << seat); }  // never to that seat
constexpr u8 NoCardFix = 0;

// Dealing (the generator state lives here; its high word is RandomWord).
struct DealState {
    DealRestrictions Restrictions;
    u32 MaxTries;
    u16 SeedLow, SeedHigh;  // generator state
    u32 Tries;
    u16 BestPenalty;
    u8 BestTry[52];  // card bytes of the best try, DealerHands order

    // Constrained-dealer inputs, shared with the hidden-hand sampler.
    u8 CardFixes[52];                           // per card (suit*13 + rank): see Fix* above
    u8 SuitClosed[4][4];                        // [suit][seat] 1: no more cards of the suit
    u8 CardsPerHand;                            // cards every seat is to hold
    u8 TargetHcpMin[4], TargetHcpMax[4];        // plain A4 K3 Q2 J1 points
    u8 TargetLenMin[4][4], TargetLenMax[4][4];  // [suit][seat]
    u8 DealtCards[52];                          // working: the card list being dealt

    // Dealer working state of one layout.
    u16 Keys[104];  // 0..51 shuffle keys, 52..103 seat choices
    u8 KeyCursor;
    u8 Pool;                              // high-card points not yet placed
    u8 SuitLeft[4];                       // cards of each suit not yet placed
    u8 Held[4];                           // cards placed per seat
    u8 RunHcpMin[4], RunHcpMax[4];        // the targets still to be met, per seat
    u8 RunLenMin[4][4], RunLenMax[4][4];  // [suit][seat]
    u8 SumHcpMin, SumHcpMax;              // over the seats
    u8 SumLenMin[4], SumLenMax[4];        // per suit, over the seats
    u8 Eligible[52];        // per card (suit*13 + rank): bit per seat that may take it
    u8 DealerHands[4][13];  // per seat, card bytes in placing order
};

}  // namespace mb
