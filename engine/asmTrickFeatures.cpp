// Placeholder: no trick features until the search lands.
#include "asmTrick.h"

namespace mb {

void TrickFeatures(AsmGlob&) {}

}  // namespace mb
