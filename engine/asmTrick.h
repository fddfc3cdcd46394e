// Completing a trick: the winner, the trick's features and the position
// after it.
#pragma once

#include "asmGlob.h"

namespace mb {

// From the four cards in TrickSuit/TrickRank and the position at the start
// of the trick: sets play.Next (NextLeader and the next-trick state) and
// the trick bytes of search.Ply[4].
void ResolveTrick(AsmGlob& g);

// The next-trick state alone (counts, lengths and relative masks after
// the trick's four cards are removed and the ranks renumbered), written
// into out; NextLeader is left as it is. ResolveTrick builds play.Next
// with it after TrickFeatures, which may call it for a scratch copy.
void RemoveTrickCards(const AsmGlob& g, NextTrickState& out);

// The trick's features (suit-running test, trump control) written into
// search.Ply[4]; called by ResolveTrick once the winner is known and
// before the next-trick state is built.
void TrickFeatures(AsmGlob& g);

}  // namespace mb
