#include "cvtool.h"

namespace cvtool {

int Play(int, char**) { return NotYet("play"); }

}  // namespace cvtool
