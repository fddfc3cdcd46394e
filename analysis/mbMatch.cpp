#include "mbMatch.h"

#include <cstdlib>

#include "engine/asmDecide.h"
#include "engine/asmLevel.h"

namespace mb {

int ImpsOf(int d) {
    static constexpr int kUpper[] = {10,   40,   80,   120,  160,  210,  260,  310,
                                     360,  420,  490,  590,  740,  890,  1090, 1290,
                                     1490, 1740, 1990, 2240, 2490, 2990, 3490, 3990};
    const int a = std::abs(d);
    int imps = 0;
    while (imps < 24 && a > kUpper[imps]) ++imps;
    return d < 0 ? -imps : imps;
}

namespace {

bool SideHook(void* ctx, AsmGlob& g, int& suit, int& absRank) {
    return static_cast<SideTable*>(ctx)->Choose(g, suit, absRank);
}

}  // namespace

SideTable::SideTable(int nsLevel, int ewLevel, ExpertConfig config)
    : level_{nsLevel, ewLevel}, expert_(config) {}

void SideTable::Install(AsmGlob& g) {
    g.hooks.choose = SideHook;
    g.hooks.chooseCtx = this;
}

bool SideTable::Choose(AsmGlob& g, int& suit, int& absRank) {
    const int seat = SeatOrder[g.play.Leader & 3][g.play.TrickPos & 3];
    const int level = level_[SideOf(seat)];
    LoadLevelParamsForSeat(g, EngineLevel(level), seat);
    if (level >= ExpertLevel) return expert_.Choose(g, suit, absRank);
    return DecideCard(g, suit, absRank);
}

void PlayMatchDeal(AsmGlob& g, int dealNo, int nsLevel, int ewLevel, const ComputerTable& table,
                   ComputerDeal& out) {
    const EngineHooks saved = g.hooks;
    SideTable side(nsLevel, ewLevel);
    side.Install(g);
    PlayComputerDeal(g, dealNo, table, out);
    g.hooks = saved;
}

}  // namespace mb
