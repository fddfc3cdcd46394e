// Dealing: the constrained dealer, the hand statistics the restrictions
// are tested on, the penalty of a layout and the session loop.
//
// The constrained dealer is written once for two callers: the session
// deal (13 cards a seat, nothing fixed, targets from the restrictions) and
// the hidden-hand sampler, which fills the inputs of g.deal itself
// (CardFixes, SuitClosed, CardsPerHand, the targets) and calls DealLayout
// for each candidate. Nothing here allocates.
#pragma once

#include "asmGlob.h"

namespace mb {

// Statistics of one seat's cards (absolute masks per suit).
int SeatHcp(const u16 suitMasks[4]);         // A4 K3 Q2 J1, -1 per singleton K, Q or J
int SeatDistPoints(const u16 suitMasks[4]);  // void 5, singleton 3, doubleton 1, then -1

// The statistics of a whole layout.
struct HandStats {
    u8 Length[4][4];  // [seat][suit]
    u8 Hcp[4];
    u8 Dist[4];
};
// hands: [seat][suit] absolute masks.
void ComputeHandStats(const u16 hands[4][4], HandStats& out);

// Distance of the layout from the restrictions; 0 = every restriction met.
// Lengths weigh twice as much as points.
u16 LayoutPenalty(const DealRestrictions& r, const HandStats& st);

// The dealer's inputs for a session deal: 13 cards a seat, nothing fixed
// or closed, targets = the restriction lengths and points of each seat.
void SetSessionDealInputs(AsmGlob& g);

// Deals one layout from the inputs in g.deal (CardFixes, SuitClosed,
// CardsPerHand, TargetHcp*, TargetLen*), taking 104 steps of the
// generator. The result is g.deal.DealerHands[seat][0 .. Held[seat]-1]
// (card bytes, placing order).
void DealLayout(AsmGlob& g);

// Masks of the last layout, [suit][seat]: absolute, and relative among
// the cards still in play (cards with FixOutOfPlay are skipped when the
// ranks are numbered from the ace down). Either pointer may be null.
void LayoutMasks(const AsmGlob& g, u16 (*abs)[4], u16 (*rel)[4]);
// The last layout as [seat][suit] absolute masks (the board store order).
void LayoutSeatMasks(const AsmGlob& g, u16 hands[4][4]);

// Vulnerability and dealer of board index i (0-based) of a session.
u8 SessionVulnerability(int boardIndex);
u8 SessionDealer(int boardIndex);

// The whole session deal behind DealSession: fills the board store for
// boards 1..numDeals (the others keep status 2) from the restrictions in
// g.deal.Restrictions, and reports progress after each board when
// maxTries is not 1. A restricted deal also calls the pump hook every
// PumpTries tries of a board (about every 6 ms), so that the window
// repaints while a board costs up to a million tries; the pump never
// touches the generator, so the deals are the same with or without it.
constexpr u32 PumpTries = 4096;
void DealSessionBoards(AsmGlob& g, int numDeals, u16 seedLow, u16 seedHigh, u32 maxTries);

// The progress text of the boards dealt so far: "O" satisfied, "X" best
// try kept, one per board; boards 17..32 after a '\n'. out holds 34 bytes.
void BoardStatusText(const AsmGlob& g, int boardsDealt, char out[34]);

}  // namespace mb
