// The level parameters: how far the search looks, how many layouts are
// drawn and how much work a decision may spend, per level and side.
#pragma once

#include "asmGlob.h"

namespace mb {

// Loads g.level for the play level (1..3) and the side of the seat about
// to play. The sample counts and budgets that differ between no trump and
// suit contracts are taken for g.play.Trump, so call it after StartPlay.
void LoadLevelParams(AsmGlob& g, int level, bool declarerSide);
// The same, for the seat about to play (play.SeatToMove).
void LoadLevelParamsForSeat(AsmGlob& g, int level, int seat);

// Empty loop steps of the last card's busy delay at a level.
u32 LastCardDelaySteps(int level);

}  // namespace mb
