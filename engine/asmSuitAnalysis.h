// SuitAnalysis: every suit of a position counted for one side, with the
// entries between the suits, the ruffs its trumps allow and its length
// suits. The estimate's position type lives here too.
#pragma once

#include "asmSuitCombination.h"

namespace mb {

// The estimate's copy of a position. Seats may be renumbered (Rotate) so
// that a chosen side is seats 0 and 1; RealSeat remembers the table seat.
struct EstPos {
    u8 Leader;  // seat to lead, in this numbering
    u8 RealSeat[4];
    u8 CardsLeft[4];  // per suit
    u8 Len[4][4];     // [suit][seat]
    u16 Mask[4][4];   // [suit][seat], relative
};

// From the next-trick state, seats as at the table.
EstPos MakeEstPos(const NextTrickState& pos);
// Old seats 2, 3, 1, 0 become 0, 1, 2, 3 (the order of play is kept);
// trump lengths tl, when given, are renumbered with them.
void Rotate(EstPos& p, u8* tl = nullptr);
// Removes the lowest card of seat s in suit, renumbering all four masks.
void RemoveLowest(EstPos& p, int suit, int seat);

// What SuitAnalysis hands on; hands 0 and 1 are the analysing side's
// seats (seats 2 and 3 of the position when it analyses side 1).
struct SideAnalysis {
    SuitResult Res[4];
    u8 Ruffs[4][2];       // ruffs counted per suit and hand, within the trumps
    u8 HandRuffs[2];      // their sums
    u8 RuffPotential[2];  // each hand's ruffs over the side suits, trumps aside
    u8 TopTotal;          // side suits' top tricks
    u8 Finesses;          // top tricks that rest on a finesse
    u8 FlagSum;           // the suits' flag counts (possible extra tricks)
    u8 Extra2Sum;
    u8 Grade;           // 0..2: hands of the side that own entries
    u8 LenSuit[2];      // first and second length suit (4 = none)
    u8 TrumpTop;        // trump suit: top tricks won
    u8 TrumpLength;     // trump suit: length tricks
    u8 TrumpUse[2];     // trump suit: top tricks won by each hand
    u8 TopTrumps;       // c: trump tricks from the top, no finesse
    u8 AllTrumps;       // x: every trump trick the suit makes
    u8 TrumpLoser;      // g: drawing trumps loses a trick to a higher trump
    u8 TrumpCondition;  // 1 opponents hold the top trump, 2 top trumps cannot
                        // draw theirs, 3 even trumps (crossruff); 0 none
    u8 PerHand[2][4];   // ruffs left uncounted: trump shortage, discards,
                        // long trump hand, voids
    u8 RuffTopSuits;    // side suits with counted ruffs and top tricks
    u8 RuffSuitCount;   // side suits with counted ruffs
    u8 Passes;
};

// The side analyses of one horizon estimate, for its repeated calls.
// Within an estimate the play state is fixed, so an analysis depends on
// its arguments and on the suit-table records it probes. A call that
// wrote no record it had already probed leaves every probed record
// serving its key; while none of those records is written again, the
// same call again probes the same records, all hits, and gives the same
// result: it is replayed from here (the probe statistics included).
struct AnalysisReuse {
    static constexpr int MaxProbes = 48;
    struct Entry {
        EstPos Pos;
        u8 Side, Lead, N, Pair[2], Tl[4];
        u8 NProbed;
        u16 Probed[MaxProbes];  // the records the call probed
        uint64_t Filter;        // one bit per probed record, a quick no
        u32 MissesAfter;        // table writes (probes - hits) after the call
        u32 WriteMark;          // Writes logged before the call ended
        u32 Probes;
        SideAnalysis Result;
    };
    static constexpr int Size = 16;
    static constexpr int LogSize = 2048;
    Entry E[Size];
    int Count = 0, Next = 0;
    u32 NWrites = 0;  // records written by this estimate's misses, in order
    u16 Writes[LogSize];
};

// Sets g.horizon.Reuse for one estimate's lifetime.
struct AnalysisReuseScope {
    AnalysisReuse memo;
    AsmGlob& g;
    explicit AnalysisReuseScope(AsmGlob& glob) : g(glob) { g.horizon.Reuse = &memo; }
    ~AnalysisReuseScope() { g.horizon.Reuse = nullptr; }
    AnalysisReuseScope(const AnalysisReuseScope&) = delete;
    AnalysisReuseScope& operator=(const AnalysisReuseScope&) = delete;
};

// tl: trump lengths of the four seats of p; pair: the side's ruff suits
// (4 = none); leadHand: 0 or 1 when the side is on lead with that hand of
// its own, 7 when the other side is.
SideAnalysis SuitAnalysis(AsmGlob& g, const EstPos& p, int side, const u8 tl[4], const u8 pair[2],
                          int leadHand, int tricksLeft);

}  // namespace mb
