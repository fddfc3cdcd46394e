#include "cvtool.h"

namespace cvtool {

int Deal(int, char**) { return NotYet("deal"); }

}  // namespace cvtool
