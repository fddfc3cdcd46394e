// Placeholder comparison on tricks alone, until the rule lists land.
#include "asmCompare.h"

#include <cstring>

namespace mb {

bool CompareOutcomes(AsmGlob& g, Outcome& a, Outcome& b) {
    auto& c = g.cmp;
    c.Swapped = 0;
    c.Decisive = 1;
    bool take;
    if (a.empty()) take = true;
    else {
        int side = c.JudgedSide;
        take = b.half(side).tricks > a.half(side).tricks;
    }
    if (take) {
        c.Swapped = 1;
        if (c.CompareMode == 2) {
            Outcome t = a;
            a = b;
            b = t;
        }
    }
    return take;
}

int SuitWindow(const AsmGlob& g, int suit) { return (g.play.SuitCardsLeft[suit] + 1) / 4 + 1; }

}  // namespace mb
