#include "cvtool.h"

namespace cvtool {

int Read(int, char**) { return NotYet("read"); }

}  // namespace cvtool
