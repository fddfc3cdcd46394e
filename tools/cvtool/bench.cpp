#include "cvtool.h"

namespace cvtool {

int Bench(int, char**) { return NotYet("bench"); }

}  // namespace cvtool
