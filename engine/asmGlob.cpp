#include "asmGlob.h"

namespace mb {

std::unique_ptr<AsmGlob> AsmGlob::Create() {
    // About 23 MB: never on the stack, allocated once.
    auto g = std::make_unique<AsmGlob>();
    return g;
}

}  // namespace mb
