#include "CVglob.h"

#include "engine/asmGlob.h"

namespace mb {

CVglob& Cv() {
    static CVglob g;
    return g;
}

AsmGlob& Eng() {
    // About 23 MB, allocated once for the life of the program.
    static std::unique_ptr<AsmGlob> g = AsmGlob::Create();
    return *g;
}

}  // namespace mb
