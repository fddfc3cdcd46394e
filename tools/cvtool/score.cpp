#include "cvtool.h"

namespace cvtool {

int Score(int, char**) { return NotYet("score"); }

}  // namespace cvtool
