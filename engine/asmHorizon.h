// The trick estimate beyond the search horizon.
#pragma once

#include "asmSuitEstimate.h"

namespace mb {

// Values the position pos (all hands known, pos.NextLeader to lead) with
// tricksLeft tricks still to play. Fills the scenario slots of g.horizon
// (E0..E17, Outcome bytes 0-7 oriented to pos.NextLeader; byte 0 = 0xFF
// empty) and counts each BasicEstimate run in EstimateCount. The trump
// suit is g.play.Trump; the second trump pass runs only while
// g.search.MaxSearchTrick is 1.
void HorizonEstimate(AsmGlob& g, const NextTrickState& pos, int tricksLeft);

// The trump side T's ruffing plan: a suit s whose winners in one hand let
// the hand S that is shorter in it discard, and a second suit s2 that S
// then ruffs. Returns both in pair (4, 4 when none) and removes from p the
// cards S discards from s2. a is T's analysis; tl the trump lengths of
// the four seats of p; notLeader: T is not the leader's side.
void RuffSuits(AsmGlob& g, EstPos& p, int T, bool notLeader, const SideAnalysis& a, const u8 tl[4],
               u8 pair[2]);

// Fills up to three groups of three slots from firstSlot: side flag 0
// plans for the leader's side, 1 for the other side.
void TrumpScenarios(AsmGlob& g, const EstPos& pos, int tricksLeft, const u8 tl[4], int flag,
                    int firstSlot);

}  // namespace mb
