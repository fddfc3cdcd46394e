// Knowledge about the hidden hands: point and length tables, reset by
// SetContract, written by the game after the contract and narrowed by the
// play; and the per-suit records of leads, signals and finesses seen.
#pragma once

#include "asmTypes.h"

namespace mb {

constexpr u8 NoRecordSeat = 4;  // a play record's seat byte when unset
constexpr u8 NoSuit = 4;        // DeclarerSuit1/2 when unset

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
    u8 AnnouncedLengthMin(int suit, int seat) const { return AnnouncedLength[suit * 4 + seat]; }
    u8 LengthFloor(int suit, int seat) const { return LengthFloorCeiling[suit * 4 + seat]; }
    u8 LengthCeiling(int suit, int seat) const { return LengthFloorCeiling[16 + suit * 4 + seat]; }

    // Auction records: reset by the game at every auction, not read.
    u8 AuctionSeatFlags[8];
    u8 AuctionFlag;
    u8 AuctionBid[4][4];  // 127 = no bid
    u16 AuctionWord;

    // Play records, per suit: a seat (4 = none) and a rank.
    u8 FirstLeadSeat[4], FirstLeadRank[4];  // rank: relative, read as a rank index
    u8 SpotLeadSeat[4], SpotLeadRank[4];    // absolute
    u8 LowLeadSeat[4], LowLeadRank[4];      // absolute
    u8 SignalSeat[4], SignalValue[4];       // absolute rank, bit 4: under partner's lead
    u8 FinesseSeat[4], FinesseRank[4];      // absolute, a card the seat does not hold
    u8 HighCardSeat[4], HighCardRank[4];    // absolute, the seat holds nothing above it
    u8 CoverSeat[4], CoverRank[4];          // absolute, a card the seat should hold
    u8 DeclarerSuit1, DeclarerSuit2;        // 4 = none
};

struct AsmGlob;

// SetContract: the point and length tables to their widest values.
void ResetKnowledge(AsmGlob& g);
// The game, at the start of every auction: flags 0, bids 127, word 0.
void ClearAuctionRecords(AsmGlob& g);
// StartPlay: every play record to none, no declarer suits.
void ResetPlayRecords(AsmGlob& g);
// Every seat's announced (true) points into the five point tables: what
// the four announcements of a MiniBridge deal tell.
void WriteAnnouncedPoints(AsmGlob& g, const int hcp[4]);
// The game's writes after SetContract: every seat's announced (true)
// points into the five point tables and the contract's length
// assumptions for the declarer. dummyLen is dummy's length per suit.
void WriteContractKnowledge(AsmGlob& g, const int hcp[4], int declarer, int strain,
                            const int dummyLen[4]);

// Rank helpers over an absolute mask of the cards still out.
// Absolute rank of the card of relative rank rel, or 13 when none.
int AbsRankOfRel(u16 remaining, int rel);
// Relative rank of an absolute rank among the cards still out.
int RelRankOfAbs(u16 remaining, int absRank);

}  // namespace mb
