// Placeholder estimate: the tricks shared evenly, until the suit analysis lands.
#include "asmHorizon.h"

#include <cstring>

namespace mb {

void HorizonEstimate(AsmGlob& g, const NextTrickState&, int tricksLeft) {
    auto& h = g.horizon;
    std::memset(h.Scenario, 0, sizeof h.Scenario);
    for (auto& s : h.Scenario) s[0] = 0xFF;
    h.Scenario[0][0] = h.Scenario[0][1] = u8((tricksLeft + 1) / 2);
    h.Scenario[0][4] = h.Scenario[0][5] = u8(tricksLeft / 2);
    ++h.EstimateCount;
}

}  // namespace mb
