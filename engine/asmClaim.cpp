// The claim check: after a decision of the declaring side, can one
// side take every remaining trick by plain top cards?
#include "asmClaim.h"

#include <algorithm>

namespace mb {

namespace {

// Cards in a 13-bit mask; plain bit arithmetic, as the build does not
// assume a popcount instruction.
inline int Count(u16 m) {
    unsigned v = m - ((m >> 1) & 0x5555u);
    v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
    v = (v + (v >> 4)) & 0x0F0Fu;
    return int((v + (v >> 8)) & 0x1Fu);
}

// Length of the run of cards of the suit, from the highest still out,
// that belong to one side (mask of that side).
int TopRun(u16 side, int out) {
    int n = 0;
    while (n < out && ((side >> n) & 1)) ++n;
    return n;
}

}  // namespace

void ClaimCheck(AsmGlob& g) {
    auto& p = g.play;
    p.ClaimStatus = 0;
    int decl = g.contract.Declarer, dummy = PartnerOf(decl);
    if (SideOf(p.SeatToMove) != SideOf(decl)) return;
    int d1 = decl ^ 2, d2 = decl ^ 3;  // the defenders
    int left = p.TricksLeftMinusOne + 1;
    const auto& M = p.RealMask;
    const auto& Len = p.RealLength;

    if (p.OtherTricks == left) {
        // The defenders' tricks.
        int sum = 0;
        for (int s = 0; s < 4; ++s) {
            int out = p.SuitCardsLeft[s];
            u16 ours = u16(M[s][decl] | M[s][dummy]);
            u16 theirs = u16(M[s][d1] | M[s][d2]);
            if (s == p.Trump && ours) return;
            if ((ours & 1) && theirs) return;
            int run = TopRun(theirs, out);
            int theirLen = Count(theirs), ourLen = Count(ours);
            if (run == 1 && ourLen && theirLen >= 2) return;
            int longer = std::max<int>(Len[s][d1], Len[s][d2]);
            sum += run >= ourLen ? longer : std::min(run, longer);
        }
        if (sum >= left) p.ClaimStatus = 2;
    } else if (p.MoverTricks == left) {
        // The declaring side's tricks.
        int sum = 0, extraTrumps = 0;
        bool blocked = false;
        for (int s = 0; s < 4; ++s) {
            int out = p.SuitCardsLeft[s];
            u16 ours = u16(M[s][decl] | M[s][dummy]);
            u16 theirs = u16(M[s][d1] | M[s][d2]);
            int longer = std::max<int>(Len[s][decl], Len[s][dummy]);
            int shorter = std::min<int>(Len[s][decl], Len[s][dummy]);
            if (s == p.Trump) {
                if (theirs) return;
                extraTrumps = p.MoverTrumpTricks - longer;
            }
            int run = TopRun(ours, out);
            int count = run >= Count(theirs) ? longer : std::min(run, longer);
            if (shorter > count) blocked = true;
            sum += count;
        }
        if (!blocked) sum += extraTrumps;
        if (sum >= left) p.ClaimStatus = 1;
    }
}

}  // namespace mb
