// Placeholder until the search lands: chooses nothing.
#include "asmSearch.h"

namespace mb {

void SearchDecision(AsmGlob& g) { g.play.ChosenSuit = NoCardSuit; }

}  // namespace mb
