// BasicEstimate: sharing the remaining tricks between the two sides.
//
//   B1 trump tricks R of a side: its counted ruffs, plus its trump suit's
//      top and length tricks (a ruff by the long trump hand costs a length
//      trick); at most N - top total - suits with ruffs, at least the trump
//      suit's own tricks. Trump lengths bound the ruffs only. Against no trumps each trump can ruff
//      on its own: R is the crossruff count. Sure tricks = side-suit top tricks + R.
//   B2 the side analysed first takes its sure tricks (cut to N, the cut
//      taken off its finesses); the other side takes what is left of its
//      own, at least its trump tricks; a side that both ruffs and holds top
//      tricks in a suit has counted a card twice, one trick per such suit.
//   B3 tricks still unshared go first to length suits, the side on lead
//      first (it can set up its suit before the other), then to the ruffing
//      count of a side that alone holds trumps, and any rest is split, the
//      odd trick to the side not on lead (the side on lead opens suits).
//   B4 tricksAlt is the share with no finesse taken: each side's finesse
//      tricks pass to the other. extra1 = possible tricks (finesses not
//      seen, blocked or unshared length), extra2 = length beyond the ruff
//      limit, grade = hands with entries; each at most 3.
#include "asmSuitEstimate.h"

#include <cstring>

namespace mb {

namespace {

inline int Max0(int v) { return v > 0 ? v : 0; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }

struct Share {
    int sure = 0, tricks = 0, trumps = 0, fin = 0, extra1 = 0, extra2 = 0, grade = 0;
    int ruffTop = 0;
    int alt = 0;
};

// B1 for one side; opponents: the other side's trump lengths in this set.
int TrumpTricks(const SideAnalysis& a, const u8 tl[2], const u8 opp[2], int trump, int tricksLeft) {
    if (trump >= 4) return 0;
    const int t0 = tl[0], t1 = tl[1];
    // The trump suit's own tricks come from the cards; trumps drawn in the
    // scenario have left the lengths but not the cards (the rounds that
    // drew them are tricks too), so the lengths bound the ruffs only.
    const int own = a.TrumpTop + a.TrumpLength;
    if (opp[0] == 0 && opp[1] == 0) {
        // Nothing to draw: every trump can ruff on its own (a crossruff),
        // the ones left over fall together.
        const int p0 = a.RuffPotential[0], p1 = a.RuffPotential[1];
        int r = Min(t0, p0) + Min(t1, p1) + Max(Max0(t0 - p0), Max0(t1 - p1));
        r = Min(r, Max0(tricksLeft - a.TopTotal));
        return Max(r, own);
    }
    const int longHand = t0 >= t1 ? 0 : 1;
    const int ruffs = a.HandRuffs[0] + a.HandRuffs[1];
    const int suit = a.TrumpUse[0] + a.TrumpUse[1] + Max0(a.TrumpLength - a.HandRuffs[longHand]);
    int r = ruffs + suit;
    r = Min(r, Max0(tricksLeft - a.TopTotal - a.RuffSuitCount));
    return Max(r, own);
}

// The ruffing count of a side that alone holds trumps (final rule 3).
int RuffingCount(const EstPos& p, int side, const u8 tl[4], int trump) {
    const int h0 = side * 2, h1 = side * 2 + 1;
    int r1 = 0, r2 = 0;
    for (int s = 0; s < 4; ++s) {
        if (s == trump) continue;
        const int l0 = p.Len[s][h0], l1 = p.Len[s][h1];
        if (l0 < 2 || l1 < 2) continue;
        if ((p.Mask[s][h0] | p.Mask[s][h1]) & 3) continue;
        if (l1 > l0)
            r1 += l1 - l0;
        else
            r2 += l0 - l1;
    }
    const int t1 = tl[h0], t2 = tl[h1];
    return Min(t1, r1) + Min(t2, r2) + Max(Max0(t1 - r1), Max0(t2 - r2));
}

}  // namespace

void BasicEstimate(AsmGlob& g, const EstInput& in, int mode, u8 out[8]) {
    ++g.horizon.EstimateCount;
    std::memset(out, 0, 8);
    const EstPos& p = *in.Pos;
    const int N = in.TricksLeft;
    const int trump = g.play.Trump;
    const int leaderSide = SideOf(p.Leader);
    // Step 1: order of the sides and the lead.
    const int sideA = mode <= 0 ? leaderSide : leaderSide ^ 1;
    const int onLead = (mode == 0 || mode == 2) ? leaderSide : leaderSide ^ 1;
    const int order[2] = {sideA, sideA ^ 1};

    // Step 2: each side's analysis, with its own set of trump lengths.
    SideAnalysis an[2];
    Share sh[2];
    for (int i = 0; i < 2; ++i) {
        const int side = order[i];
        int lead = LeadOpponents;
        if (side == onLead) lead = SideOf(p.Leader) == side ? (p.Leader & 1) : LeadOpponents;
        an[i] = SuitAnalysis(g, p, side, in.Set[side], in.Pair[side], lead, N);
        const u8 tl[2] = {in.Set[side][side * 2], in.Set[side][side * 2 + 1]};
        const u8 opp[2] = {in.Set[side][(side ^ 1) * 2], in.Set[side][(side ^ 1) * 2 + 1]};
        sh[i].trumps = TrumpTricks(an[i], tl, opp, trump, N);
        sh[i].sure = an[i].TopTotal + sh[i].trumps;
        sh[i].fin = an[i].Finesses;
        sh[i].extra1 = an[i].FlagSum;
        sh[i].extra2 = an[i].Extra2Sum;
        sh[i].grade = an[i].Grade;
        sh[i].ruffTop = an[i].RuffTopSuits;
    }
    Share& A = sh[0];
    Share& B = sh[1];

    // Step 3 (B2): provisional shares.
    A.tricks = Min(A.sure, N);
    const int cutA = A.sure - A.tricks;
    A.fin = Max0(A.fin - cutA);
    if (A.tricks + B.sure >= N) {
        B.tricks = Max(N - A.tricks, Min(B.trumps, N));
        A.tricks = N - B.tricks;
        const int lostB = Max0(B.sure - B.tricks);
        B.fin = Max0(B.fin - lostB);
        const int rtA = cutA > 0 ? 0 : A.ruffTop;
        const int rtB = lostB > 0 ? 0 : B.ruffTop;
        if (rtA > 0) {
            const int m = Min(rtA, A.tricks);
            A.tricks -= m;
            B.tricks += m;
        } else if (rtB > 0) {
            const int m = Min(rtB, B.tricks);
            B.tricks -= m;
            A.tricks += m;
        }
    } else {
        B.tricks = B.sure;
    }
    int open = N - A.tricks - B.tricks;

    // Step 4 (B3): length suits, the side on lead first.
    for (int k = 0; k < 2; ++k) {
        const int i = (k == 0) ? (order[0] == onLead ? 0 : 1) : (order[0] == onLead ? 1 : 0);
        int len = 0;
        for (int j = 0; j < 2; ++j)
            if (an[i].LenSuit[j] != NoSuit) len += an[i].Res[an[i].LenSuit[j]].LengthTricks;
        const int given = Min(len, open);
        sh[i].tricks += given;
        open -= given;
        sh[i].extra1 += len - given;
    }

    // Step 5: final rule 3, the ruffing count of a side alone with trumps.
    int beyond[2] = {0, 0};
    if (trump < 4) {
        const u8* tl[2] = {in.Set[order[0]], in.Set[order[1]]};
        bool holds[2];
        for (int i = 0; i < 2; ++i) {
            const int s = order[i];
            holds[i] = tl[i][s * 2] + tl[i][s * 2 + 1] > 0;
        }
        for (int i = 0; i < 2; ++i) {
            if (!holds[i] || holds[i ^ 1]) continue;
            const int count = RuffingCount(p, order[i], tl[i], trump);
            const int excess = count - sh[i].trumps;
            if (excess <= 0) continue;
            const int add = Min(excess, open);
            sh[i].tricks += add;
            sh[i].trumps += add;
            open -= add;
            beyond[i] = excess - add;
            if (sh[i].extra1 > open) sh[i].extra1 = open;
        }
    }

    // Step 6: the rest, the odd trick to the side not on lead.
    if (open > 0) {
        const int notOnLead = order[0] == onLead ? 1 : 0;
        sh[notOnLead].tricks += (open + 1) / 2;
        sh[notOnLead ^ 1].tricks += open / 2;
    }

    // Step 7 (B4): the count with no finesse taken, the flags.
    for (int i = 0; i < 2; ++i) {
        sh[i].fin = Min(sh[i].fin, sh[i].tricks);
        sh[i].trumps = Min(sh[i].trumps, sh[i].tricks);
    }
    A.alt = A.tricks - A.fin + B.fin;
    A.alt = Max0(Min(A.alt, N));
    B.alt = N - A.alt;
    for (int i = 0; i < 2; ++i) {
        // The open part of rule 3: the excess also counts in tricksAlt and
        // trumpTricks, up to what tricksAlt falls short of tricks.
        if (beyond[i] > 0 && sh[i].alt < sh[i].tricks) {
            const int add = Min(beyond[i], sh[i].tricks - sh[i].alt);
            sh[i].alt += add;
            sh[i].trumps += add;
        }
    }
    // Final rule 2: all the tricks only when they rest on no finesse.
    for (int i = 0; i < 2; ++i) {
        if (sh[i].tricks == N && sh[i].alt < N && N > 0) {
            --sh[i].tricks;
            if (sh[i].alt < N - 1) sh[i ^ 1].tricks = 1;
            sh[i].trumps = Min(sh[i].trumps, Max(sh[i].tricks, sh[i].alt));
        }
    }

    // Step 8: the two halves, first-analysed side first (final rule 1).
    for (int i = 0; i < 2; ++i) {
        u8* h = out + 4 * i;
        h[0] = u8(sh[i].tricks);
        h[1] = u8(sh[i].alt);
        h[2] = u8(sh[i].trumps);
        SideValue v{};
        v.setExtra1(Min(sh[i].extra1, 3));
        v.setFinesses(Min(sh[i].fin, 3));
        v.setExtra2(Min(sh[i].extra2, 3));
        v.setGrade(Min(sh[i].grade, 2));
        h[3] = v.flags;
    }
    // Final rule 4: orient to the leader's side.
    auto cap = [&](u8* mine, u8* theirs) {
        if (mine[0] == N && N > 0) {
            --mine[0];
            ++theirs[0];
            if (mine[1] == N) --mine[1];
            if (mine[2] == N) --mine[2];
        }
    };
    if (mode > 0) {
        u8 t[4];
        std::memcpy(t, out, 4);
        std::memcpy(out, out + 4, 4);
        std::memcpy(out + 4, t, 4);
        cap(out, out + 4);
    } else if (mode < 0) {
        cap(out + 4, out);
    }
}

}  // namespace mb
