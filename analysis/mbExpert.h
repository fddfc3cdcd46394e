// Level 4, the Expert: the engine's knowledge and layout sampler, every
// sampled layout solved double dummy, and the card of the most tricks
// over the layouts (the contract's count deciding only where the layouts
// leave no doubt, and between equal tricks). Installed in the engine's card-choice hook, so its
// card enters through PlayCard like any computer card. Deterministic: the generator restarts from
// the play seed pair at every decision and the solver's values are exact.
#pragma once

#include <vector>

#include "analysis/mbSolver.h"
#include "engine/asmGlob.h"

namespace mb {

constexpr int ExpertLevel = 4;

struct ExpertConfig {
    int layouts = 64;      // sampled layouts a decision
    int leadLayouts = 40;  // for the opening lead, the longest to solve
    // The first tricks' other decisions, the next longest.
    int earlyLayouts = 40;
    int earlyTricks = 2;
    // Half the layouts suffice when on none of them a card beat the best.
    bool settle = true;
    // The contract's count decides between two cards only when it differs
    // by this share of the layouts; below that the tricks decide. At 100
    // the tricks come first (the count decides only between a card that
    // makes on every layout and one that makes on none, and between equal
    // tricks): measured on a thousand deals, 3 lost more tricks on both
    // sides, the count's lead on a few layouts being mostly their noise.
    int goalMarginPercent = 100;
    // The plain double-dummy sampler to measure against: uniform layouts
    // that fit the announced points and the shown voids, nothing else,
    // and the card of the most tricks on average (50 layouts a card).
    bool plain = false;
    // The declaring side draws the plain sampler's layouts (the defenders
    // the engine's).
    bool plainDeclarer = true;
    // The defenders draw the plain sampler's layouts too.
    bool plainDefender = false;
    // A close decision (the best card ahead of the next different one by
    // less than this many hundredths of a trick a layout, 0 never) draws
    // and solves closeLayouts more layouts.
    int closeHundredths = 0;
    int closeLayouts = 0;
    // When no more than this many layouts fit what is known (two hands
    // hidden), every one of them is solved instead of a sample; 0 never.
    // For the sides that draw plain layouts, and with everyEngine for
    // the engine sampler's side too.
    int everyLayout = 0;
    bool everyEngine = false;
    // The vote flag the engine's sampler reads: 0 relaxes its targets and
    // drops the not-held marks (what a program playing only the Expert
    // had), 1 keeps them.
    int votesClear = 0;
};

// The yardstick: the plain sampler, 50 layouts at every card, none spared.
inline ExpertConfig PlainConfig() {
    ExpertConfig c;
    c.plain = true;
    c.layouts = c.leadLayouts = c.earlyLayouts = 50;
    c.settle = false;
    return c;
}

class Expert {
  public:
    explicit Expert(ExpertConfig config = {});
    // Puts this Expert into g's card-choice hook, or takes it out.
    void Install(AsmGlob& g);
    static void Remove(AsmGlob& g);
    // The decision of play.SeatToMove; the hook calls it.
    bool Choose(AsmGlob& g, int& suit, int& absRank);

    const ExpertConfig& config() const { return config_; }
    // The last decision's layouts, and the values of those solved.
    size_t layouts() const { return positions_.size(); }
    size_t solved() const { return solved_; }
    const dd::CardValues* values() const { return values_.data(); }

  private:
    bool AddPosition(const AsmGlob& g);
    // Every layout that keeps the seen cards, the points and the shown
    // voids, added as positions: their number, or -1 (none added) when
    // more than cap fit or more than two hands are hidden.
    int AddEveryLayout(AsmGlob& g, int cap);

    ExpertConfig config_;
    std::vector<dd::Position> positions_, spare_;
    std::vector<dd::CardValues> values_;
    size_t solved_ = 0;
};

// The plain sampler's layout, written as SampleLayout writes its own
// (play.TrickStartMask/Length; the mover and the hand it sees keep their
// real cards; play.RealMask/RealLength must hold the real position).
// seed is the sampler's generator, advanced. False when no draw met the
// conditions; the last draw is written then.
bool SamplePlainLayout(AsmGlob& g, u32& seed);

// The game's, cvauto's and cvtool's switch: level 4 installs one shared
// Expert into g's hook, any other level takes it out. The engine's level
// parameters stay those of level 3 (the sampler reads them).
void SetExpertLevel(AsmGlob& g, int level);
// The engine's own level for a play level: 1..3 as they are, 4 as 3.
inline int EngineLevel(int level) { return level >= ExpertLevel ? 3 : level; }

}  // namespace mb
