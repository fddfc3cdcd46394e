// Engine encodings: play order, the Outcome record, small constants.
// Integers inside the engine are bytes and 16-bit words.
#pragma once

#include <cstdint>

namespace mb {

using u8 = uint8_t;
using u16 = uint16_t;
using u32 = uint32_t;

// SeatOrder[leader][k]: the seat playing the k-th card of a trick.
constexpr u8 SeatOrder[4][4] = {
    {0, 2, 1, 3},  // North leads: N E S W
    {1, 3, 0, 2},  // South: S W N E
    {2, 1, 3, 0},  // East: E S W N
    {3, 0, 2, 1},  // West: W N E S
};
// Position of a seat in a trick led by leader (inverse of SeatOrder).
constexpr u8 PosInTrick[4][4] = {
    {0, 2, 1, 3},
    {2, 0, 3, 1},
    {3, 1, 0, 2},
    {1, 3, 2, 0},
};
// The declarer's left-hand opponent leads.
constexpr u8 OpeningLeader[4] = {2, 3, 1, 0};

// Letter table of the engine: index 13 marks a void; "1" is the first
// character of "10".
constexpr char EngineRankLetters[] = "AKQJ198765432-";

// A relative holding spelt by its cards, highest first: bit i is the
// i-th highest card still out in the suit (A, K, Q, ... whatever their
// ranks), so Rel("AQJT") is 0x1D. Read at compile time; a letter out of
// order or not a card does not compile.
consteval u16 Rel(const char* cards) {
    constexpr char order[] = "AKQJT98765432";
    u16 m = 0;
    int last = -1;
    for (; *cards; ++cards) {
        int i = 0;
        while (order[i] && order[i] != *cards) ++i;
        if (!order[i] || i <= last) throw "Rel: cards highest first, from AKQJT98765432";
        m = u16(m | (1u << i));
        last = i;
    }
    return m;
}
static_assert(Rel("AQJT") == 0x1D && Rel("K") == 2 && Rel("AKQJT98765432") == 0x1FFF);

constexpr u8 NoCardSuit = 15;     // TrickSuit of a seat that has not played
constexpr u16 EmptyKey = 0xFFFF;  // first key word of an empty table record

// Card byte: suit * 64 + rank index; bit 4 marks a placed card while dealing.
constexpr u8 CardByte(int suit, int rank) { return u8(suit * 64 + rank); }
constexpr int CardSuit(u8 c) { return c >> 6; }
constexpr int CardRank(u8 c) { return c & 0x0F; }
constexpr u8 CardPlacedBit = 16;

// PlayedCards[suit*13 + rank]: bit 2 and bits 0-1 = seat once played;
// bit (3 + seat) = that seat is known not to hold the card.
constexpr u8 PlayedBit = 4;
constexpr u8 NotHeldBit(int seat) { return u8(8u << seat); }

// The value of one line of play, seen from the trick being searched.
// Bytes 0-3 the leader's side, 4-7 the other side, 8-15 the trick.
struct SideValue {
    u8 tricks;       // 0xFF in the leader half of a best-so-far record: no line yet
    u8 tricksAlt;    // the same tricks with fewer guesses charged
    u8 trumpTricks;  // tricks won with a trump
    u8 flags;        // bits 0-1 extra1, 2-3 finesses, 4-5 extra2, 6-7 grade

    int extra1() const { return flags & 3; }
    int finesses() const { return (flags >> 2) & 3; }
    int extra2() const { return (flags >> 4) & 3; }
    int grade() const { return (flags >> 6) & 3; }
    void setExtra1(int v) { flags = u8((flags & ~0x03) | (v & 3)); }
    void setFinesses(int v) { flags = u8((flags & ~0x0C) | ((v & 3) << 2)); }
    void setExtra2(int v) { flags = u8((flags & ~0x30) | ((v & 3) << 4)); }
    void setGrade(int v) { flags = u8((flags & ~0xC0) | ((v & 3) << 6)); }
    // Plain tricks, risk and full potential of a side.
    int plain() const { return int(tricksAlt) - int(trumpTricks); }
    int potential() const { return int(tricks) + extra1() + extra2(); }
};
static_assert(sizeof(SideValue) == 4);

struct Outcome {
    SideValue lead;       // 0-3 the leader's side
    SideValue other;      // 4-7 the other side
    int8_t trickFeature;  // 8: suit-running test of the trick's winners, signed by side
    u8 controlBits;       // 9: bits 0-1 trumpControl, bits 2-3 nextLeadBits
    u8 leaderWins;        // 10
    u8 trickWinner;       // 11
    u8 cardSuit;          // 12
    u8 cardRank;          // 13: relative rank index
    u8 trumpPlayed;       // 14: a ruff or over-ruff to a non-trump lead
    u8 trickFlags;        // 15: bits 0-1 blockChange, bit 2 finessed

    bool empty() const { return lead.tricks == 0xFF; }
    void setEmpty() { lead.tricks = 0xFF; }
    int trumpControl() const { return controlBits & 3; }
    int nextLeadBits() const { return (controlBits >> 2) & 3; }
    void setTrumpControl(int v) { controlBits = u8((controlBits & ~0x03) | (v & 3)); }
    void setNextLeadBits(int v) { controlBits = u8((controlBits & ~0x0C) | ((v & 3) << 2)); }
    int blockChange() const { return trickFlags & 3; }
    bool finessed() const { return (trickFlags & 4) != 0; }
    // The half of the side that led (side 0) or did not (side 1).
    SideValue& half(int side) { return side ? other : lead; }
    const SideValue& half(int side) const { return side ? other : lead; }
};
static_assert(sizeof(Outcome) == 16, "Outcome is 16 bytes, byte for byte");

}  // namespace mb
