// The card-choice driver: the decision of a computer seat.
#include "asmDecide.h"

#include <algorithm>

namespace mb {

// C. Root statistics, per tried card and sample.
void AddRootStatistics(AsmGlob& g, const Outcome& after, int suit, int relRank) {
    auto& d = g.decide;
    auto& p = g.play;
    int c = suit * 13 + relRank;
    int pos = g.search.RootTrickPos;
    const SideValue& o = after.half(pos & 1);
    const SideValue& q = after.half((pos & 1) ^ 1);
    bool declSide = d.DeclarerSideDecision != 0;
    int tricksLeft = g.search.RootTricksLeftMinusOne + 1;

    d.CardSamples[c]++;
    d.MoverTrickSum[c] += o.tricksAlt;
    d.OtherTrickSum[c] += q.tricksAlt;
    d.TrumpTrickSum[c] += o.trumpTricks;

    // Finesses charged at half a point each, the halves carried per card.
    int mover = 2 * o.tricks + o.extra1();
    if (!declSide) mover += o.extra1();
    d.MoverHalf[c] += u8(std::min(o.finesses(), int(o.tricksAlt)));
    mover -= d.MoverHalf[c] / 2;
    d.MoverHalf[c] %= 2;
    d.MoverScore[c] += mover;

    int other = 2 * q.tricks + q.extra1();
    if (declSide) other += q.extra1();
    d.OtherHalf[c] += u8(std::min(q.finesses(), int(q.tricksAlt)));
    other -= d.OtherHalf[c] / 2;
    d.OtherHalf[c] %= 2;
    if (declSide) {
        int open = tricksLeft - o.tricks - q.tricks - q.extra1();
        if (open > 0) other += open;
    }
    d.OtherScore[c] += other;

    if (o.tricksAlt + q.tricksAlt < tricksLeft) d.AllTricksFlag = 0;

    int need = 6 + g.contract.Level;
    int dst = p.DeclarerSideTricks;
    if (o.tricks + q.tricks < tricksLeft) {
        d.GoalFlag = 1;
        if (declSide && dst + o.tricks >= need) d.CardGoal[c] = 1;
    } else {
        d.CardGoal[c] = 2;
        if (declSide && dst + o.tricks >= need) d.CardGoal[c] = 1;
        if (!declSide && tricksLeft + dst - o.tricks < need) d.CardGoal[c] = 1;
    }
    if (!declSide && relRank == 0 && suit != p.Trump && after.trickWinner == p.SeatToMove &&
        tricksLeft + dst == need)
        d.CardGoal2[c] = 1;
}

bool DecideCard(AsmGlob&, int&, int&) { return false; }

}  // namespace mb
