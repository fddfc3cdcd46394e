// The card-choice driver's working set: the per-card statistics of one
// decision, the decision flags and the sampler's state. Cleared at the
// start of every decision; nothing here outlives it except GuessSide
// (kept by the search) and the best layout (rebuilt per sample).
#pragma once

#include "asmTypes.h"

namespace mb {

// Per-card statistics are indexed suit * 13 + relative rank index.
struct DecideState {
    // Statistics of one decision.
    u16 CardVotes[52];  // 0 also means "out of the running" once pruning is on
    u16 CardSamples[52];
    u16 MoverTrickSum[52], OtherTrickSum[52], TrumpTrickSum[52];
    int32_t MoverScore[52], OtherScore[52];
    u8 MoverHalf[52], OtherHalf[52];  // carried halves of the finesse charge
    u8 CardGoal[52], CardGoal2[52];   // per sample
    int32_t FinalScore[52];

    // Decision flags.
    u8 DeclarerSideDecision;
    u8 PruneByVotes;
    u8 VotesClear;
    u8 GoalFlag;
    u8 AllTricksFlag;
    u16 TrumpsBothCount;
    u16 SampleCount;  // N
    u16 SamplesLeft;

    // Sampler state.
    u8 KnownPartner;  // 4 = none (the opening lead, before dummy is seen)
    u16 Deviation, BestDeviation;
    u8 SavedLenMin[4][4];           // [suit][seat]
    u8 WindowMin[4], WindowMax[4];  // points plus distribution points
    u8 PointMin[4], PointMax[4];    // point targets of the deviation
    u8 LenMax[4][4];                // length maxima of the deviation
    u16 BestMask[4][4];             // [suit][seat], relative: the kept layout
    u16 CandMask[4][4];             // the candidate being scored
    u16 CandAbs[4][4];              // its absolute masks
    u16 BestAbs[4][4];
};

}  // namespace mb
