// Outcome comparison: the engine's judgement of play.
#pragma once

#include "asmGlob.h"

namespace mb {

// Weighs challenger against incumbent for the seat at cmp.JudgedPos under
// cmp.CompareMode. Returns true (take) when the challenger is better; sets
// cmp.Swapped and cmp.Decisive; with mode 2 a take exchanges the records.
bool CompareOutcomes(AsmGlob& g, Outcome& incumbent, Outcome& challenger);

// ((cards of the suit still unplayed + 1) div 4) + 1.
int SuitWindow(const AsmGlob& g, int suit);

}  // namespace mb
