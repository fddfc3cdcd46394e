#include "asmGlob.h"

#include <cstdlib>
#include <new>

namespace mb {

// About 23 MB, most of it search and analysis tables that the play empties
// before it reads them. Zeroed memory from the system (calloc of a block
// this size maps fresh pages) is left untouched until used, so a program
// that only deals or reads files never faults those pages in; members with
// an initializer still get it from the default construction in Create.
void* AsmGlob::operator new(std::size_t size) {
    void* p = std::calloc(1, size);
    if (!p) throw std::bad_alloc();
    return p;
}

void AsmGlob::operator delete(void* p) noexcept { std::free(p); }

std::unique_ptr<AsmGlob> AsmGlob::Create() {
    // Default construction, not value construction: the block is already
    // zero, so nothing is written twice.
    return std::unique_ptr<AsmGlob>(new AsmGlob);
}

}  // namespace mb
