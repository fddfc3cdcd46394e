// Placeholder until the card-choice driver lands: the computer chooses nothing.
#include "asmDecide.h"

namespace mb {

bool DecideCard(AsmGlob&, int&, int&) { return false; }
void RecordPlayKnowledge(AsmGlob&, int, int, int) {}

}  // namespace mb
