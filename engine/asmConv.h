// The lead and signal conventions among equal cards (mode 1 only).
#pragma once

#include "asmGlob.h"

namespace mb {

// Adjusts the chosen card (suit, relative rank at the start of the
// trick) of play.SeatToMove among equal or equivalent cards.
void ApplyConventions(AsmGlob& g, int suit, int& rel);

}  // namespace mb
