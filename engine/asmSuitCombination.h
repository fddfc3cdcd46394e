// One suit, one side: what the suit is worth to the analysing side
// (seats 0 and 1) against the opponents (seats 2 and 3), cached in
// SuitTable.
#pragma once

#include "asmGlob.h"

namespace mb {

// The key of one analysis; field meanings as in SuitRecord.
struct SuitKey {
    u16 Mask[4];
    u8 TrumpLen[4];
    u8 Limit[2];
    u8 LeadCode;
    u8 TrumpFlag;
    u8 Know[2];
    u8 TrumpCount[2];
};

constexpr u8 LeadOpponents = 7;
constexpr u8 NoLimit = 10;
constexpr u8 NoRequirement = 7;

// The 30 result bytes. Counts are tricks of the analysing side in this
// suit; "hand" 0 and 1 are its two seats.
struct SuitResult {
    u8 Top;            // won in a row from the lead and entries given, finesses that work
    u8 Cash;           // the same by force (no finesse)
    u8 Finesse;        // 1 when Top needs a finesse
    u8 Use[2];         // trump suit: top tricks won by each hand's trumps
    u8 Ruff[2];        // side suit: ruffs each hand can make (before the trump cap)
    u8 LengthTricks;   // tricks beyond Top once the opponents' winners are gone
    u8 Requirement;    // tricks to lose first for them (7 = none)
    u8 FlagCount;      // possible tricks not counted (finesses not seen, blocked length)
    u8 Extra2;         // length tricks beyond the ruff limit
    u8 Wins[2];        // tricks each hand wins in the Top line: its entries
    u8 TopPlain;       // won in a row by force with free entries (trumps: drawn from the top)
    u8 FinesseRounds;  // finesses taken in the Top line
    u8 Natural;        // trump suit, short trumps: tricks the trumps make by rank
    u8 ShortTrumps;    // 1 when the short-trump count decided the result
    u8 PlayOut;        // our tricks when the suit is played out high card by high card
    u8 RuffLimit;      // rounds before an opponent can ruff
    u8 Discard[2];     // partner's winners beyond each hand's length (discards)
    u8 TopFree;        // Top with free entries
    u8 Draw;           // trump suit: rounds we can draw from the top with our lead and entries
    u8 Reserved[7];
};
static_assert(sizeof(SuitResult) == 30, "SuitCombination gives 30 bytes");

// The table index of a key (16 bits); inline, as every lookup needs it.
inline u16 SuitIndex(const SuitKey& k) {
    // Step 1: seat 0's mask, bytes exchanged, new low byte shifted by 3.
    u16 sw = u16((k.Mask[0] >> 8) | (k.Mask[0] << 8));
    u16 a = u16((sw & 0xFF00) | ((sw << 3) & 0xFF));
    a = u16(a ^ k.Mask[1]);
    // Step 2: lead code and limits.
    const u16 c = k.LeadCode < 2 ? k.LeadCode : 2;
    const u16 l0 = k.Limit[0] < 7 ? k.Limit[0] : 7;
    const u16 l1 = k.Limit[1] < 7 ? k.Limit[1] : 7;
    const u16 d = u16((((l1 | (c * 8)) * 256) | ((l0 * 32) & 0xFF)) * 8);
    a = u16(a ^ d);
    // Step 3: trump lengths.
    a = u16(a ^ ((k.TrumpLen[0] & 7) + (k.TrumpLen[1] & 7) * 8 + (k.TrumpLen[2] & 7) * 64 +
                 (k.TrumpLen[3] & 7) * 512));
    // Step 4: trump counts.
    a = u16(a ^ (((k.TrumpCount[0] & 7) + (k.TrumpCount[1] & 7) * 256) * 32));
    return a;
}

// The analysis itself, without the table.
SuitResult AnalyseSuit(const SuitKey& k);

// Whether a record answers a key: every key field equal and each limit
// at least the record's (more entries than the record was made with).
bool SuitKeyServes(const SuitRecord& rec, const SuitKey& k);

// The analysis through SuitTable: a hit needs every key field equal and
// each limit at least the record's; a miss replaces the record.
SuitResult SuitCombination(AsmGlob& g, const SuitKey& k);
// The same with the key's index already computed (SuitIndex(k)).
SuitResult SuitCombinationAt(AsmGlob& g, const SuitKey& k, u16 index);
// Asks for the record at index ahead of its lookup: the table is larger
// than the caches, so fetching several records at once hides the wait.
inline void PrefetchSuitRecord(const AsmGlob& g, u16 index) {
    __builtin_prefetch(&g.horizon.SuitTable[index], 1);
}

// Empties SuitTable: one key word per record. StartPlay calls it.
void ClearSuitTable(AsmGlob& g);

// Helpers on relative masks (bit 0 = highest card still unplayed).
// Plain bit arithmetic: the build does not assume a popcount instruction.
inline int Count16(u16 m) {
    unsigned v = m - ((m >> 1) & 0x5555u);
    v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
    v = (v + (v >> 4)) & 0x0F0Fu;
    return int((v + (v >> 8)) & 0x1Fu);
}
inline int HighIndex(u16 m) { return m ? __builtin_ctz(m) : 16; }
inline int LowIndex(u16 m) { return m ? 31 - __builtin_clz(m) : -1; }
// Removes the card with relative index i from a suit: the holder's bit
// goes and every lower card moves up one place, in all four masks.
void RemoveRelativeCard(u16 mask[4], int i);

}  // namespace mb
