// The horizon trick estimate's working set and the suit-analysis cache.
#pragma once

#include "asmTypes.h"

namespace mb {

// One SuitTable record, 64 bytes: the key of one suit analysis and the
// 30 result bytes of SuitCombination for it.
//
//   bytes  0-7   Mask[4]      relative masks of the four seats in the suit,
//                             seats renumbered so that the analysing side is
//                             seats 0 and 1; Mask[0] = 0xFFFF: empty record
//   bytes  8-11  TrumpLen[4]  trump length of each seat (0 in the trump suit)
//   bytes 12-13  Limit[2]     outside entries to our hands 0 and 1 (10 = no
//                             limit); a record serves every lookup whose
//                             limits are each at least the record's
//   byte  14     LeadCode     0 or 1: that hand of ours leads; 7: the
//                             opponents have the lead
//   byte  15     TrumpFlag    1 when the suit is the trump suit
//   bytes 16-17  Know[2]      two equal knowledge flags (see SuitAnalysis)
//   bytes 18-19  TrumpCount[2] our top trump tricks and all our trump tricks,
//                             from the trump suit's analysis (0 in it)
//   bytes 20-49  Result[30]   SuitResult bytes (asmSuitCombination.h)
//   bytes 50-63  unused
//
// Lifetime: a deal. StartPlay empties it with ClearSuitTable (one key word
// per record); every horizon evaluation of every decision of the deal
// shares it. One record per index, always replaced on a miss.
struct SuitRecord {
    u16 Mask[4];
    u8 TrumpLen[4];
    u8 Limit[2];
    u8 LeadCode;
    u8 TrumpFlag;
    u8 Know[2];
    u8 TrumpCount[2];
    u8 Result[30];
    u8 Unused[14];
};
static_assert(sizeof(SuitRecord) == 64, "SuitTable records are 64 bytes");

constexpr int SuitTableSize = 65536;

// A suit analysis' runs (the top and cash counts of one suit) and its
// played-out count depend on the four masks and their own arguments
// only, not on the rest of the SuitTable key: kept here by those (Args:
// finesse, lead, entries, rounds, trump flag, or the opponents' ruffs;
// 0 = empty), one record per index, replaced on a miss. 32 KB.
struct RunRecord {
    u16 Mask[4];
    u32 Args;
    u8 Value[4];  // tricks, finesses, wins of hand 0, of hand 1
};
constexpr int RunTableSize = 2048;
static_assert((RunTableSize & (RunTableSize - 1)) == 0, "the run table index is masked");

struct HorizonState {
    u8 Scenario[18][8];        // E0..E17, Outcome bytes 0-7; byte 0 = 0xFF empty
    u32 EstimateCount;         // BasicEstimate runs in the decision
    u8 SuitTableEnabled = 1;   // the cache switch; always on in play
    u32 SuitProbes, SuitHits;  // cache statistics, for the benchmark
    // While one horizon estimate runs: its repeated side analyses
    // (asmSuitAnalysis.h), on the estimate's stack; null otherwise.
    struct AnalysisReuse* Reuse = nullptr;
    RunRecord RunTable[RunTableSize];
    SuitRecord SuitTable[SuitTableSize];
};

}  // namespace mb
