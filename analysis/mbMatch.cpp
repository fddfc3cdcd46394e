/*
 * Lets each side play at its own level by taking over the engine's card-choice hook; SideHook only
 * turns the hook's context back into the table.
 */
#include "mbMatch.h"

#include "engine/asmDecide.h"
#include "engine/asmLevel.h"
#include "table/mbTable.h"

namespace mb {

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
    // Both sides share g, so the parameters are loaded anew at each card; level 4 loads those of
    // level 3.
    LoadLevelParamsForSeat(g, EngineLevel(level), seat);
    if (level >= ExpertLevel) return expert_.Choose(g, suit, absRank);
    return DecideCard(g, suit, absRank);
}

void PlayMatchDeal(AsmGlob& g, int dealNo, int nsLevel, int ewLevel, const ComputerTable& table,
                   ComputerDeal& out) {
    // The installed hook points at the local side, so the caller's hooks must be back before it
    // goes.
    const EngineHooks saved = g.hooks;
    SideTable side(nsLevel, ewLevel);
    side.Install(g);
    PlayComputerDeal(g, dealNo, table, out);
    g.hooks = saved;
}

}  // namespace mb
