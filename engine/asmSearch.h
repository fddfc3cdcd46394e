// The lookahead search over one complete layout.
#pragma once

#include "asmGlob.h"

namespace mb {

// Searches the trick from play.TrickPos with search.SearchTrick = 1 and
// search.MaxSearchTrick set; results in play.ChosenSuit/ChosenRank,
// MoverTricks, MoverTrumpTricks, OtherTricks and search.RunnerUps.
void SearchDecision(AsmGlob& g);

}  // namespace mb
