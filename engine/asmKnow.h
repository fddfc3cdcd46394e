// Knowledge about the hidden hands: point and length tables, reset by
// SetContract, written by the game after the contract and narrowed by the
// play; and the per-suit records of leads, signals and finesses seen.
#pragma once

#include "asmTypes.h"

namespace mb {

struct HandInferences {
    // Point tables, per seat.
    u8 AnnouncedHcpMin[4], AnnouncedHcpMax[4];
    u8 HcpFloor[4], HcpCeiling[4];
    u8 HcpEstimate[4];
    // Length tables: 16 minimum bytes (suit*4 + seat), then 16 maximum.
    u8 AnnouncedLength[32];
    u8 InferredLength[32];
    u8 LengthFloorCeiling[32];
    u8 InferredLengthMin(int suit, int seat) const { return InferredLength[suit * 4 + seat]; }
    u8 InferredLengthMax(int suit, int seat) const { return InferredLength[16 + suit * 4 + seat]; }

    // Auction records: reset by the game at every auction, not read.
    u8 AuctionSeatFlags[8];
    u8 AuctionFlag;
    u8 AuctionBid[4][4];   // 127 = no bid
    u16 AuctionWord;

    // Play records, per suit: a seat (4 = none) and a rank.
    u8 FirstLeadSeat[4], FirstLeadRank[4];
    u8 SpotLeadSeat[4], SpotLeadRank[4];
    u8 LowLeadSeat[4], LowLeadRank[4];
    u8 SignalSeat[4], SignalValue[4];
    u8 FinesseSeat[4], FinesseRank[4];
    u8 HighCardSeat[4], HighCardRank[4];
    u8 CoverSeat[4], CoverRank[4];
    u8 DeclarerSuit1, DeclarerSuit2;   // 4 = none
};

}  // namespace mb
