// Engine matches: two configurations play the same deals in two rooms,
// each side with its own level, scored in IMPs as teams are.
#pragma once

#include "analysis/mbExpert.h"
#include "records/CVscore.h"
#include "table/mbTable.h"

namespace mb {

// A table whose two sides play at their own levels (1..4; 4 the Expert).
// While installed, its hook chooses every computer card: the level
// parameters of the seat's side, then the engine's decision or the
// Expert's.
class SideTable {
  public:
    SideTable(int nsLevel, int ewLevel, ExpertConfig config = {});
    void Install(AsmGlob& g);
    bool Choose(AsmGlob& g, int& suit, int& absRank);

  private:
    int level_[2];
    Expert expert_;
};

// Plays board dealNo of g's store with North-South at nsLevel and
// East-West at ewLevel, as PlayComputerDeal does for one level.
void PlayMatchDeal(AsmGlob& g, int dealNo, int nsLevel, int ewLevel, const ComputerTable& table,
                   ComputerDeal& out);

}  // namespace mb
