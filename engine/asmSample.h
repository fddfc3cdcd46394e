// The hidden-hand sampler: one layout of the unseen cards that agrees
// with what the auction and the play have shown.
#pragma once

#include "asmGlob.h"

namespace mb {

// Draws one layout and writes it into the search's working
// position: play.TrickStartMask and play.TrickStartLength of every seat.
// The seat to move and the hand it sees (decide.KnownPartner) keep their
// real cards; play.RealMask/RealLength must hold the real position.
void SampleLayout(AsmGlob& g);

}  // namespace mb
