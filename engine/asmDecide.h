// The card-choice driver: the computer's decision and what every card
// played tells about the hidden hands.
#pragma once

#include "asmGlob.h"

namespace mb {

// Chooses the card of play.SeatToMove (mode 1 of PlayCard): sets
// play.ChosenSuit and the absolute rank in *absRank. False when no card
// can be chosen (PlayCard then refuses with result 1).
bool DecideCard(AsmGlob& g, int& suit, int& absRank);

// The end-game tenace rule after the selection: the card (suit x 13 +
// relative rank) that replaces the chosen one, or the chosen one.
int TenaceRule(const AsmGlob& g, int chosen);

// Knowledge from the play, run by PlayCard for every card after it is
// recorded and before the trick is resolved. relRank is the card's
// relative rank at the start of the trick.
void RecordPlayKnowledge(AsmGlob& g, int seat, int suit, int relRank);

// Root statistics: the search calls this at the decision ply for every
// card it tries, with the best line after that card (oriented to the
// trick's leader, as the ply records are).
void AddRootStatistics(AsmGlob& g, const Outcome& after, int suit, int relRank);

}  // namespace mb
