// HorizonEstimate: the scenarios of the trump situation, each valued by
// BasicEstimate. No search: the suits are analysed one by one.
#include "asmHorizon.h"

#include <cstring>

namespace mb {

namespace {

inline int Max0(int v) { return v > 0 ? v : 0; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
inline u8 U(int v) { return u8(v < 0 ? 0 : v); }

constexpr u8 NoPair[2] = {NoSuit, NoSuit};

inline void Empty(u8 s[8]) {
    std::memset(s, 0, 8);
    s[0] = 0xFF;
}

// The lead hand of side `side` for its analysis: the leader's hand when it
// is on that side, else 7.
inline int LeadHand(const EstPos& p, int side) {
    return SideOf(p.Leader) == side ? (p.Leader & 1) : LeadOpponents;
}

void Estimate(AsmGlob& g, const EstPos& p, int N, const u8 set1[4], const u8 set2[4],
              const u8 pair0[2], const u8 pair1[2], int mode, u8 out[8]) {
    EstInput in;
    in.Pos = &p;
    in.TricksLeft = N;
    std::memcpy(in.Set[0], set1, 4);
    std::memcpy(in.Set[1], set2, 4);
    std::memcpy(in.Pair[0], pair0, 2);
    std::memcpy(in.Pair[1], pair1, 2);
    BasicEstimate(g, in, mode, out);
}

// The inputs of one group of ScenarioVariants.
struct Group {
    const EstPos* pos;
    int N;
    int p0, p1, o0, o1;  // group trump lengths: planning, opposing
    int r0, r1;          // ruffs reserved in the planning hands
    u8 pair[2];          // the planning side's ruff suits
    int L;               // side on lead: 0 the leader's side, 1 the other
    int k;               // trump leads of the group
    int F;               // side flag of the TrumpScenarios pass
    int t0, t1, e0, e1;  // real trump lengths
};

// Rounds of trumps the opposing side draws.
int DrawRounds(const Group& gr, int A, int c, int x) {
    if (gr.k == 0) return Min(A, c);
    if (c > 0) return Min(A, c - 1);
    if (x > 0) return Min(A, x - 1);
    return 0;
}

// One more trump round when both sides still hold trumps after b rounds:
// the lengths drop, the lead moves. Sets a and d (longest holdings left).
int AfterDraw(const Group& gr, int b, int pp[2], int oo[2], int& a, int& d) {
    pp[0] = Max0(gr.p0 - b);
    pp[1] = Max0(gr.p1 - b);
    oo[0] = Max0(gr.o0 - b);
    oo[1] = Max0(gr.o1 - b);
    a = Max(pp[0], pp[1]);
    d = Max(oo[0], oo[1]);
    int lead = gr.L;
    if (a > 0 && d > 0) {
        --a;
        --d;
        for (int i = 0; i < 2; ++i) {
            pp[i] = Max0(pp[i] - 1);
            oo[i] = Max0(oo[i] - 1);
        }
        lead = gr.F == 1 ? gr.L + 1 : gr.L - 1;
    }
    return lead;
}

// The opposing side's answers to one group's plan, into S[0..2].
void ScenarioVariants(AsmGlob& g, const Group& gr, u8 S[3][8]) {
    const EstPos& GP = *gr.pos;
    const int N = gr.N;
    const int A = Max(gr.p0, gr.p1), B = Max(gr.o0, gr.o1);
    u8* single = gr.F == 0 ? S[0] : S[1];
    const int leadO = LeadHand(GP, 1);

    // Case 1: the opposing side has no trump left in the group.
    if (B == 0) {
        const u8 set[4] = {U(gr.p0 + gr.r0), U(gr.p1 + gr.r1), 0, 0};
        u8 V[8];
        Estimate(g, GP, N, set, set, gr.pair, NoPair, gr.L, V);
        if (gr.F == 0 && gr.L == 1 && (gr.t0 > 0 || gr.t1 > 0)) {
            // One opposing trump assumed, the planning side on lead.
            const int e = Max(gr.e0, gr.e1);
            const u8 o0 = gr.e0 >= gr.e1 ? 1 : 0, o1 = gr.e1 >= gr.e0 ? 1 : 0;
            const bool uneven = gr.e0 != gr.e1;
            const u8 s1[4] = {set[0], set[1], o0, o1};
            const u8 s2[4] = {u8(set[0] + (uneven && gr.t0 - gr.r0 >= e)),
                              u8(set[1] + (uneven && gr.t1 - gr.r1 >= e)), o0, o1};
            u8 W[8];
            Estimate(g, GP, N, s1, s2, gr.pair, NoPair, 0, W);
            if (V[6] == 0 && W[6] != 0)
                for (int i = 4; i < 7; ++i) W[i] = U(W[i] - 1);
            if (W[0] > V[0] || (W[0] == V[0] && W[4] < V[4])) std::memcpy(V, W, 8);
        }
        std::memcpy(single, V, 8);
        return;
    }

    // Case 2: the planning side keeps only the trumps reserved for ruffs.
    const u8 tlO[4] = {U(gr.p0 + gr.r0), U(gr.p1 + gr.r1), U(gr.o0), U(gr.o1)};
    const SideAnalysis anO = SuitAnalysis(g, GP, 1, tlO, NoPair, leadO, N);
    if (A == 0) {
        EstPos GPc = GP;
        const u8 tlR[4] = {U(gr.p0), U(gr.p1), U(gr.o0), U(gr.o1)};
        u8 pairO[2];
        RuffSuits(g, GPc, 1, gr.F == 0, anO, tlR, pairO);
        const u8 set[4] = {U(gr.r0), U(gr.r1), U(gr.o0), U(gr.o1)};
        Estimate(g, GPc, N, set, set, gr.pair, pairO, gr.L, single);
        return;
    }

    // Case 3a: the opposing side draws first (first pass only).
    if (gr.F == 0) {
        const int b = DrawRounds(gr, A, anO.TopTrumps, anO.AllTrumps);
        int pp[2], oo[2], a, d;
        const int pa0 = Max0(gr.p0 - b), pa1 = Max0(gr.p1 - b);
        const u8 tlA[4] = {U(pa0 + gr.r0), U(pa1 + gr.r1), U(gr.o0 - b), U(gr.o1 - b)};
        const SideAnalysis anA = SuitAnalysis(g, GP, 1, tlA, NoPair, leadO, N);
        EstPos GPa = GP;
        u8 pairOa[2];
        RuffSuits(g, GPa, 1, true, anA, tlA, pairOa);
        const int lead = AfterDraw(gr, b, pp, oo, a, d);
        const u8 set1[4] = {U(Max0(pp[0] - d) + gr.r0), U(Max0(pp[1] - d) + gr.r1), U(gr.o0),
                            U(gr.o1)};
        const u8 set2[4] = {U(pp[0] + gr.r0), U(pp[1] + gr.r1), U(oo[0] - a), U(oo[1] - a)};
        Estimate(g, GPa, N, set1, set2, gr.pair, pairOa, lead, S[0]);
    }

    // Case 3b: the opposing side ruffs first.
    SideAnalysis anB = anO;
    EstPos GPb = GP;
    u8 pairOb[2];
    RuffSuits(g, GPb, 1, gr.F == 0, anB, tlO, pairOb);
    if (pairOb[0] != NoSuit) anB = SuitAnalysis(g, GPb, 1, tlO, pairOb, leadO, N);
    int u[2] = {anB.HandRuffs[0], anB.HandRuffs[1]};
    if (gr.F == 1)
        for (int h = 0; h < 2; ++h) {
            int most = 0;
            for (int i = 0; i < 4; ++i) most = Max(most, anB.PerHand[h][i]);
            u[h] += most;
        }
    const int o[2] = {gr.o0, gr.o1};
    const int m = Max(gr.o0 - u[0], gr.o1 - u[1]);
    int v[2] = {0, 0};
    bool oneHand = false, buildC = true;
    if (m > A) {
        if (u[0] > Max0(gr.o0 - A)) {
            v[0] = u[0];
            oneHand = true;
        } else if (u[1] > Max0(gr.o1 - A)) {
            v[1] = u[1];
            oneHand = true;
        } else {
            buildC = false;
        }
    } else {
        const u8 set1[4] = {U(Max0(gr.p0 - m) + gr.r0), U(Max0(gr.p1 - m) + gr.r1), U(gr.o0),
                            U(gr.o1)};
        const u8 set2[4] = {U(gr.t0), U(gr.t1), U(u[0]), U(u[1])};
        Estimate(g, GPb, N, set1, set2, gr.pair, pairOb, gr.L, S[1]);
    }

    // Case 3c: ruffs with the spare trumps, then the draw.
    if (!buildC || B < A) return;
    if (!oneHand) {
        const int h = gr.o0 != gr.o1 ? (gr.o0 > gr.o1 ? 0 : 1) : (u[0] < u[1] ? 0 : 1);
        v[h] = Max0(o[h] - A);
        v[h ^ 1] = u[h ^ 1];
    }
    if (v[0] == 0 && v[1] == 0) return;
    const int b2 = DrawRounds(gr, A, anB.TopTrumps, anB.AllTrumps);
    int pp[2], oo[2], a, d;
    const int lead = AfterDraw(gr, b2, pp, oo, a, d);
    const u8 set1[4] = {U(Max0(pp[0] - d) + gr.r0), U(Max0(pp[1] - d) + gr.r1), U(gr.o0), U(gr.o1)};
    const u8 set2[4] = {U(pp[0] + gr.r0), U(pp[1] + gr.r1), U(Max0(oo[0] - a - v[0]) + v[0]),
                        U(Max0(oo[1] - a - v[1]) + v[1])};
    Estimate(g, GPb, N, set1, set2, gr.pair, pairOb, lead, S[2]);
}

// The opposing side's trump tricks in a group's second and third values.
int OpposingTrumps(u8 S[3][8], int F) {
    const int at = F == 0 ? 6 : 2;
    int m = 0;
    for (int i = 1; i < 3; ++i)
        if (S[i][0] != 0xFF) m = Max(m, S[i][at]);
    return m;
}

// Top run of a combined mask.
int TopRunOf(u16 m) {
    int k = 0;
    while (m >> k & 1) ++k;
    return k;
}

}  // namespace

// The trump side's ruffing plan.
void RuffSuits(AsmGlob& g, EstPos& p, int T, bool notLeader, const SideAnalysis& a, const u8 tl[4],
               u8 pair[2]) {
    pair[0] = pair[1] = NoSuit;
    const int trump = g.play.Trump;
    if (trump >= 4) return;
    const int T0 = 2 * T, T1 = 2 * T + 1, O0 = 2 * (T ^ 1), O1 = O0 + 1;
    int best = 0, bestSum = 0, bestS = -1, bestK = 0;
    for (int s = 3; s >= 0; --s) {
        if (s == trump) continue;
        // Step 1: the shorter hand S can discard on the winners of s.
        const int S = p.Len[s][T1] < p.Len[s][T0] ? T1 : T0;
        const int L = S ^ 1;
        if (tl[S] == 0) continue;
        int o = 13;
        if (tl[O0] > 0) o = Min(o, p.Len[s][O0]);
        if (tl[O1] > 0) o = Min(o, p.Len[s][O1]);
        const int X = a.Res[s].Top;
        const int R = Min(X, o) - p.Len[s][S];
        if (R <= 0) continue;
        for (int s2 = 3; s2 >= 0; --s2) {
            if (s2 == trump || s2 == s) continue;
            const int X2 = a.Res[s2].Top, Y2 = a.Res[s2].LengthTricks;
            const int Z2 = a.Ruffs[s2][0] + a.Ruffs[s2][1];
            const int lenS = p.Len[s2][S], lenL = p.Len[s2][L];
            // Step 2.1: partner ruffs s2 already.
            const bool sTop = (p.Mask[s2][S] & 1) != 0;
            if ((lenL == 0 || (lenL == 1 && sTop)) && Z2 > 0) continue;
            // Step 2.2: top cards of s2 beyond the counted top tricks.
            const int run = TopRunOf(u16(p.Mask[s2][T0] | p.Mask[s2][T1]));
            const int W = Max0(Min(run, Max(p.Len[s2][T0], p.Len[s2][T1])) - X2);
            // Step 2.3 and 2.4: the losers S holds in s2.
            const int l0 = tl[T0] == 0 ? 13 : p.Len[s2][T0];
            const int l1 = tl[T1] == 0 ? 13 : p.Len[s2][T1];
            const int m = Max(Min(l0, l1), Max0(lenS - tl[L]));
            const int v = m - X2 - W;
            if (v <= 0) continue;
            const int gain = Max(v - Y2, 1);
            // Step 2.5: how many of S's cards stay.
            int d;
            if (X2 == 0 && W == 0 && notLeader) {
                if (Y2 == 0) continue;
                d = Max(lenS - R, 1);
            } else {
                d = Max(lenS - R, X2 + W);
            }
            // Step 2.6: what the discards cost.
            const int e = Min(Max0(d - lenL), tl[L]);
            int lose = Max0(Min(m, d - e) - X2 - W);
            if (lose > 0) lose = Max(lose - Y2, 1);
            // Step 2.7
            const int score = gain - lose;
            const int sum = X2 + W + Y2;
            if (score > best || (score == best && score != 0 && sum < bestSum)) {
                best = score;
                bestSum = sum;
                pair[0] = u8(s);
                pair[1] = u8(s2);
                bestS = S;
                bestK = lenS - d;
            }
        }
    }
    // Step 3: S's discards leave the position.
    if (pair[0] != NoSuit)
        for (int i = 0; i < bestK; ++i) RemoveLowest(p, pair[1], bestS);
}

// The groups of scenarios of one planning side.
void TrumpScenarios(AsmGlob& g, const EstPos& pos, int N, const u8 tlIn[4], int F, int firstSlot) {
    u8(*E)[8] = g.horizon.Scenario;
    EstPos P = pos;
    u8 t[4];
    std::memcpy(t, tlIn, 4);
    const int leaderSide = SideOf(P.Leader);
    if ((F == 0 && leaderSide == 1) || (F == 1 && leaderSide == 0)) Rotate(P, t);
    const int t0 = t[0], t1 = t[1], e0 = t[2], e1 = t[3];
    const int A = Max(t0, t1), B = Max(e0, e1);
    const int lead0 = LeadHand(P, 0);
    const int Lplan = F == 0 ? 0 : 1, Lopp = 1 - Lplan;

    // Step 1: the planning side's trump suit.
    const SideAnalysis an = SuitAnalysis(g, P, 0, t, NoPair, lead0, N);
    const bool gFlag = an.TrumpLoser != 0;
    const int c = an.TopTrumps;

    // Step 2: group 0, trumps drawn first.
    int k = Min(B, c);
    u8 tk[4];
    for (int i = 0; i < 4; ++i) tk[i] = U(t[i] - k);
    EstPos P0 = P;
    const SideAnalysis an0 = SuitAnalysis(g, P0, 0, tk, NoPair, lead0, N);
    Group g0{};
    RuffSuits(g, P0, 0, F == 1, an0, tk, g0.pair);
    g0.L = Lplan;
    if (gFlag) {
        for (auto& x : tk) x = U(x - 1);
        ++k;
        g0.L = Lopp;
    }
    g0.pos = &P0;
    g0.N = N;
    g0.p0 = tk[0], g0.p1 = tk[1], g0.o0 = tk[2], g0.o1 = tk[3];
    g0.k = k;
    g0.F = F;
    g0.t0 = t0, g0.t1 = t1, g0.e0 = e0, g0.e1 = e1;
    ScenarioVariants(g, g0, E + firstSlot);
    const int m0 = OpposingTrumps(E + firstSlot, F);

    // Step 3: group 1, ruffs first.
    SideAnalysis an1 = SuitAnalysis(g, P, 0, t, NoPair, lead0, N);
    EstPos P1 = P;
    u8 pair1[2];
    RuffSuits(g, P1, 0, F == 1, an1, t, pair1);
    if (pair1[0] != NoSuit) an1 = SuitAnalysis(g, P1, 0, t, pair1, lead0, N);
    const int c1 = an1.TopTrumps;
    const int r0 = an1.HandRuffs[0], r1 = an1.HandRuffs[1];
    int q[2] = {0, 0};
    bool direct = false, group2 = true;
    int m1 = 0;
    if (Max(t0 - r0, t1 - r1) > B) {
        if (r0 > t0 - B) {
            q[0] = r0;
            direct = true;
        } else if (r1 > t1 - B) {
            q[1] = r1;
            direct = true;
        } else {
            group2 = false;
        }
    } else {
        Group g1{};
        g1.pos = &P1;
        g1.N = N;
        g1.p0 = t0 - r0, g1.p1 = t1 - r1, g1.o0 = e0, g1.o1 = e1;
        g1.r0 = r0, g1.r1 = r1;
        std::memcpy(g1.pair, pair1, 2);
        g1.L = Lplan;
        g1.k = 0;
        g1.F = F;
        g1.t0 = t0, g1.t1 = t1, g1.e0 = e0, g1.e1 = e1;
        ScenarioVariants(g, g1, E + firstSlot + 3);
        m1 = OpposingTrumps(E + firstSlot + 3, F);
    }

    // Step 4: short of the opponents' trumps, no group 2.
    if (A < B) {
        group2 = false;
        if (m0 > m1)
            for (int i = 0; i < 3; ++i) Empty(E[firstSlot + i]);
    }

    // Step 5: group 2, ruffs with the spare trumps and then the draw.
    if (group2) {
        if (!direct) {
            const int h = t0 != t1 ? (t0 > t1 ? 0 : 1) : (r0 < r1 ? 0 : 1);
            const int tt[2] = {t0, t1}, rr[2] = {r0, r1};
            q[h] = Max0(tt[h] - B);
            q[h ^ 1] = rr[h ^ 1];
        }
        if (q[0] + q[1] > 0) {
            const int k2 = Min(B, c1 + 1);
            Group g2{};
            g2.pos = &P1;
            g2.N = N;
            g2.p0 = Max0(t0 - q[0] - k2), g2.p1 = Max0(t1 - q[1] - k2);
            g2.o0 = Max0(e0 - k2), g2.o1 = Max0(e1 - k2);
            g2.r0 = q[0], g2.r1 = q[1];
            std::memcpy(g2.pair, pair1, 2);
            g2.L = k2 > c1 ? Lopp : Lplan;
            g2.k = k2;
            g2.F = F;
            g2.t0 = t0, g2.t1 = t1, g2.e0 = e0, g2.e1 = e1;
            ScenarioVariants(g, g2, E + firstSlot + 6);
        }
    }

    // Step 6: a trump trick the opponents cannot be denied.
    if (gFlag) {
        const int opp = F == 0 ? 4 : 0;
        for (int grp : {0, 2})
            for (int i = 0; i < 3; ++i) {
                u8* v = E[firstSlot + grp * 3 + i];
                if (v[0] == 0xFF || v[0] + v[4] >= N || v[opp + 2] != 0) continue;
                ++v[opp];
                ++v[opp + 1];
                ++v[opp + 2];
            }
    }
}

void SecondTrumpPass(AsmGlob& g, const EstPos& p, int N, const u8 tl[4]);

// The trump situation decides the scenarios.
void HorizonEstimate(AsmGlob& g, const NextTrickState& pos, int tricksLeft) {
    auto& h = g.horizon;
    AnalysisReuseScope reuse(g);
    for (auto& s : h.Scenario) Empty(s);
    const int N = tricksLeft;
    if (N <= 0) {
        std::memset(h.Scenario[0], 0, 8);
        return;
    }
    const EstPos p = MakeEstPos(pos);
    const int trump = g.play.Trump;
    u8 tl[4] = {0, 0, 0, 0};
    if (trump < 4)
        for (int s = 0; s < 4; ++s) tl[s] = p.Len[trump][s];
    const bool has[2] = {tl[0] + tl[1] > 0, tl[2] + tl[3] > 0};

    // Case 1: no trumps in play.
    if (trump >= 4 || (!has[0] && !has[1])) {
        const u8 none[4] = {0, 0, 0, 0};
        Estimate(g, p, N, none, none, NoPair, NoPair, 0, h.Scenario[0]);
        return;
    }
    // Case 2: one side holds every trump.
    if (has[0] != has[1]) {
        const int t = has[0] ? 0 : 1;
        const SideAnalysis an = SuitAnalysis(g, p, t, tl, NoPair, LeadHand(p, t), N);
        EstPos q = p;
        u8 pair[2];
        RuffSuits(g, q, t, t != SideOf(p.Leader), an, tl, pair);
        Estimate(g, q, N, tl, tl, t == 0 ? pair : NoPair, t == 1 ? pair : NoPair, 0, h.Scenario[0]);
        return;
    }
    // Case 3: both sides hold trumps.
    TrumpScenarios(g, p, N, tl, 0, 0);
    SecondTrumpPass(g, p, N, tl);
    // Never leave the search without a value: the plain estimate.
    for (const auto& s : h.Scenario)
        if (s[0] != 0xFF) return;
    Estimate(g, p, N, tl, tl, NoPair, NoPair, 0, h.Scenario[0]);
}

// Case 3, at a search of one trick: the other side's plans too, when one
// of the leader's hands can ruff and is not the master of trumps.
void SecondTrumpPass(AsmGlob& g, const EstPos& p, int N, const u8 tl[4]) {
    if (g.search.MaxSearchTrick != 1) return;
    const int ls = SideOf(p.Leader);
    const SideAnalysis an = SuitAnalysis(g, p, ls, tl, NoPair, LeadHand(p, ls), N);
    const int n = an.TrumpCondition;
    if (n == 0) return;
    const int first = p.Leader, second = p.Leader ^ 1;
    for (int seat : {first, second}) {
        const int hand = seat & 1;
        bool counts = false;
        for (int i = 0; i < 4; ++i) counts = counts || an.PerHand[hand][i] != 0;
        const int mine = tl[seat];
        const bool longest =
            mine > tl[seat ^ 1] && mine > tl[(ls ^ 1) * 2] && mine > tl[(ls ^ 1) * 2 + 1];
        if (counts && !longest && mine > n) {
            TrumpScenarios(g, p, N, tl, 1, 9);
            return;
        }
    }
}

}  // namespace mb
