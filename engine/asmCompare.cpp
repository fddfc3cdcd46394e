// Outcome comparison: the frame of CompareOutcomes. Entry and fast path,
// the preparation values, the lead adjustments, the dispatch, the walk
// over the rule list, the simple ladder of the seats that oppose the
// computer's side, and the end of the call. The rules are in asmRules*.cpp.
#include "asmCompare.h"

#include <cstring>

#include "asmRules.h"

namespace mb {

namespace {

// p of the edges: the difference of extra1, halved toward zero for the
// declarer's side unless tricksAlt points the same way.
int EdgeExtra(const SideValue& a, const SideValue& b, bool declarerSide) {
    int p = a.extra1() - b.extra1();
    if (!declarerSide) return p;
    bool sameWay = (p < 0 && a.tricksAlt <= b.tricksAlt) || (p > 0 && a.tricksAlt >= b.tricksAlt);
    return sameWay ? p : p / 2;
}

// 1. Fast path: trick counts alone, for the end game inside the search.
bool FastPath(CompareState& c, const Outcome& a, const Outcome& b) {
    const SideValue& aj = c.JudgedSide ? a.other : a.lead;  // judged seat's side
    const SideValue& bj = c.JudgedSide ? b.other : b.lead;
    const SideValue& ao = c.JudgedSide ? a.lead : a.other;
    const SideValue& bo = c.JudgedSide ? b.lead : b.other;
    if (a.lead.tricks != b.lead.tricks)
        return c.JudgedSide == 0 ? a.lead.tricks < b.lead.tricks : a.lead.tricks > b.lead.tricks;
    c.Decisive = 0;
    // Own tricks won without trumps, the opponents made to spend theirs.
    if (aj.trumpTricks != bj.trumpTricks) return aj.trumpTricks > bj.trumpTricks;
    return ao.trumpTricks < bo.trumpTricks;
}

// 2. Preparation values.
void Prepare(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    c.JudgedIsDeclarerSide = (j.J >> 1) == (j.Decl >> 1);
    c.NextLeadA = u8(A.nextLeadBits());
    c.NextLeadB = u8(B.nextLeadBits());

    // Features count only when their record's grade is not below the other's.
    int qa = A.half(c.JudgedSide).grade(), qb = B.half(c.JudgedSide).grade();
    int fa =
        c.JudgedSide == 0 ? std::max<int>(A.trickFeature, 0) : std::min<int>(A.trickFeature, 0);
    int fb =
        c.JudgedSide == 0 ? std::max<int>(B.trickFeature, 0) : std::min<int>(B.trickFeature, 0);
    if ((fa != 0) != (fb != 0)) {
        if (fa != 0 && qa < qb) fa = 0;
        if (fb != 0 && qb < qa) fb = 0;
    }
    c.FeatureA = int8_t(fa);
    c.FeatureB = int8_t(fb);
    int ba = A.blockChange(), bb = B.blockChange();
    if ((ba != 0) != (bb != 0)) {
        if (ba != 0 && qa < qb) ba = 0;
        if (bb != 0 && qb < qa) bb = 0;
    }
    c.BlockA = u8(ba);
    c.BlockB = u8(bb);
    c.TrumpControlA = u8(A.trumpControl());
    c.TrumpControlB = u8(B.trumpControl());

    c.OpponentsHoldTopTwo = 0;
    c.MasterTrumpsOnly = 0;
    c.LeaderTrumpShort = c.PartnerTrumpShort = c.BothHoldTrumps = 0;
    if (j.suitContract()) {
        int t = j.Trump;
        u16 m1 = j.mask(t, j.O1), m2 = j.mask(t, j.O2);
        int l1 = j.len(t, j.O1), l2 = j.len(t, j.O2);
        if (l1 > 0 && l2 > 0 && (m1 | m2) == Rel("AK")) c.OpponentsHoldTopTwo = 1;
        if ((l1 > 0) != (l2 > 0)) {
            u16 m = l1 > 0 ? m1 : m2;
            int l = l1 > 0 ? l1 : l2;
            bool two = A.other.trumpTricks == 2 && B.other.trumpTricks == 2;
            if (m == Rel("A") || m == Rel("AK") || (m == Rel("AQ") && two)) c.MasterTrumpsOnly = 1;
            // A refinement of the value 1: the two top trumps as a doubleton.
            if (c.MasterTrumpsOnly == 1 && l == 2 && (m & Rel("K")) && A.other.trumpTricks == 1 &&
                B.other.trumpTricks == 1)
                c.MasterTrumpsOnly = 2;
        }
        if (c.JudgedPos == 0) {
            int longest = std::max(l1, l2);
            int tl = j.trumps(j.J), tp = j.trumps(j.Pt);
            c.LeaderTrumpShort = tl > 0 && tl <= longest;
            c.PartnerTrumpShort = tp > 0 && tp <= longest;
            c.BothHoldTrumps = tl > 0 && tp > 0;
        }
    }

    bool leaderIsDeclarer = (c.JudgedIsDeclarerSide != 0) == (c.JudgedSide == 0);
    c.LeaderEdge = int8_t(int(A.lead.tricks) - int(B.lead.tricks) +
                          EdgeExtra(A.lead, B.lead, leaderIsDeclarer));
    c.OtherEdge = int8_t(int(A.other.tricks) - int(B.other.tricks) +
                         EdgeExtra(A.other, B.other, !leaderIsDeclarer));
}

// 3. Lead adjustments: the number of rules 1-7 that charge the record's lead.
int LeadCharges(const Judge& j, const Outcome& x, const Outcome& y) {
    const CompareState& c = j.c;
    int s = x.cardSuit, r = x.cardRank;
    if (s > 3) return 0;
    u16 m = j.mask(s, j.J);
    int n = j.len(s, j.J);
    u16 pm = j.mask(s, j.Pt);
    int pl = j.len(s, j.Pt);
    bool partnerShortKnown = j.g.know.InferredLengthMin(s, j.Pt) < 4;
    bool opening = j.opening();
    int charges = 0;
    if (opening && j.g.contract.Level <= 5) {
        // 1 the ace: lead it only with the king, and never underlead it in a suit contract.
        if (m & Rel("A")) {
            if (r == 0 && !(m & Rel("K"))) charges++;
            if (r != 0 && j.suitContract()) charges++;
        }
        // 2 a doubleton king without the queen is not led unless partner has length.
        if ((m & Rel("AKQ")) == Rel("K") && n == 2 && partnerShortKnown) charges++;
        // 3 no trump: an honour from four or five cards wants a sequence.
        if (charges == 0 && !j.suitContract() && r <= 4 && (n == 4 || n == 5) &&
            partnerShortKnown) {
            u16 six = m & Rel("AKQJT9");
            bool seq = std::popcount(six) >= 3 && six != Rel("AK9") && six != Rel("AQ9") &&
                       six != Rel("AQT") && six != Rel("AJ9") && six != Rel("KJ9");
            u16 m78 = m & Rel("JT98");
            bool inner = m78 == Rel("JT8") || m78 == Rel("J98") || m78 == Rel("T98") ||
                         (m & Rel("T987")) == Rel("T97");
            if (!seq && !inner) charges++;
        }
    }
    if (!(c.JudgedPos == 0 && j.g.search.SearchTrick == 1 && j.defender())) return charges;
    // 4 a bare second-highest card led away from partner's length.
    if (m == Rel("K") && pl >= 2 && (!(pm & Rel("A")) || (opening && partnerShortKnown))) charges++;
    // 5 the second-highest led into dummy's tenace over it.
    if (r == 1 && !opening && (j.mask(s, j.Dum) & Rel("AKQ")) == Rel("AQ")) charges++;
    // 6 the third-highest from three trumps that costs a trump trick.
    if ((m & Rel("AKQJ")) == Rel("Q") && n == 3 && s == j.Trump &&
        x.lead.trumpTricks < y.lead.trumpTricks)
        charges++;
    // 7 a doubleton with the third-highest card.
    if (((m & Rel("AKQJ")) == Rel("Q") || (m & Rel("AKQJ")) == Rel("QJ")) && n == 2 && pl >= 2) {
        bool openCond = opening && partnerShortKnown;
        bool charged;
        if (pm & Rel("K"))
            charged = openCond;
        else if (!(pm & Rel("AK")))
            charged = true;
        else
            charged = (!(pm & Rel("J")) && !(m & Rel("J"))) || openCond;
        if (charged) charges++;
    }
    return charges;
}

void LeadAdjust(Judge& j) {
    CompareState& c = j.c;
    if (c.JudgedPos != 0) return;
    if (int n = LeadCharges(j, j.A, j.B)) {
        c.LeaderEdge = int8_t(c.LeaderEdge - n);
        c.OtherEdge = int8_t(c.OtherEdge + n);
        c.LeadPenaltyA = 1;
    }
    if (int n = LeadCharges(j, j.B, j.A)) {
        c.LeaderEdge = int8_t(c.LeaderEdge + n);
        c.OtherEdge = int8_t(c.OtherEdge - n);
        c.LeadPenaltyB = 1;
    }
}

// Greater value wins (keep for A): 0 when equal.
inline Flow Greater(int a, int b) { return a > b ? Keep : a < b ? Take : Next; }
inline Flow Lower(int a, int b) { return a < b ? Keep : a > b ? Take : Next; }

// 5. Simple ladder, written from the judged side: "mine" is the judged
// seat's half of the record, "yours" the opponents'. myEdge > 0 and
// yourEdge < 0 favour the incumbent.
Flow SimpleLadder(Judge& j) {
    CompareState& c = j.c;
    const SideValue& am = j.mine(j.A);
    const SideValue& bm = j.mine(j.B);
    const SideValue& ay = j.yours(j.A);
    const SideValue& by = j.yours(j.B);
    int myEdge = c.JudgedSide == 0 ? c.LeaderEdge : c.OtherEdge;
    int yourEdge = c.JudgedSide == 0 ? c.OtherEdge : c.LeaderEdge;
    Flow f;
    bool ownSide = (j.J >> 1) == (j.p.SeatToMove >> 1);
    if (j.tbs() && ownSide) {
        // 2 trump-aware: the opponents' tricks count against the edge.
        if (yourEdge < 0 && am.tricksAlt > bm.tricksAlt) return Keep;
        if (yourEdge > 0 && am.tricksAlt < bm.tricksAlt) return Take;
        int x = myEdge + by.tricksAlt - ay.tricksAlt;
        if (x > 0) return Keep;
        if (x < 0) return Take;
        int y = x - by.trumpTricks + ay.trumpTricks;
        if (y > 0 && yourEdge <= 0) return Keep;
        if (y < 0 && yourEdge >= 0) return Take;
        if ((f = Greater(am.tricksAlt, bm.tricksAlt)) != Next) return f;
        if ((f = Greater(am.plain(), bm.plain())) != Next) return f;
        if ((f = Greater(myEdge, 0)) != Next) return f;
        if ((f = Lower(yourEdge, 0)) != Next) return f;
        c.Decisive = 0;
    } else {
        // 1 tricks, then tricks won without trumps.
        if ((f = Greater(myEdge, 0)) != Next) return f;
        if ((f = Lower(yourEdge, 0)) != Next) return f;
        c.Decisive = 0;
        if ((f = Greater(am.plain(), bm.plain())) != Next) return f;
        if ((f = Greater(am.tricksAlt, bm.tricksAlt)) != Next) return f;
        if ((f = Lower(ay.tricksAlt, by.tricksAlt)) != Next) return f;
    }
    // 3 tail: the sure count, then fewer finesses, then potentials.
    if (j.declSide()) {
        if ((f = Greater(am.tricks, bm.tricks)) != Next) return f;
    } else {
        if ((f = Lower(ay.tricks, by.tricks)) != Next) return f;
    }
    if ((f = Lower(am.finesses(), bm.finesses())) != Next) return f;
    if ((f = Greater(ay.finesses(), by.finesses())) != Next) return f;
    if ((f = Lower(ay.potential(), by.potential())) != Next) return f;
    if ((f = Greater(am.grade(), bm.grade())) != Next) return f;
    if ((f = Greater(am.potential(), bm.potential())) != Next) return f;
    return Tie;
}

// 4. Dispatch: the rich list for the computer's side at the decision's
// trick, or at the next trick when that side leads it.
bool RichRules(const Judge& j) {
    int mover = j.p.SeatToMove >> 1;
    int st = j.g.search.SearchTrick;
    if (st == 1) return (j.J >> 1) == mover;
    if (st == 2) return (j.J >> 1) == mover && (j.Ldr >> 1) == mover;
    return false;
}

}  // namespace

Flow RunRules(Judge& j, Rule r) {
    while (r < TieEnd) {
        const RuleStep& step = RuleList[r];
        Flow f = step.rule(j);
        if (f == Keep || f == Take) {
            j.c.DecidedBy = r;
            return f;
        }
        if (f == Next)
            r = step.next;
        else if (f == Tie)
            r = j.c.CompareMode == 0 ? TieEnd : T1;
        else
            r = Rule(f);
    }
    j.c.DecidedBy = TieEnd;
    return Keep;
}

bool CompareOutcomes(AsmGlob& g, Outcome& a, Outcome& b) {
    CompareState& c = g.cmp;
    c.Swapped = 0;
    c.Decisive = 1;
    c.EdgeAdjusted = c.LeadPenaltyA = c.LeadPenaltyB = c.WindowSet = c.NoFinesseNeeded = 0;
    c.JudgedSeat = SeatOrder[g.play.Leader][c.JudgedPos & 3];
    bool take;
    if (a.empty()) {
        c.DecidedBy = ByEmpty;
        take = true;
    } else if (!(g.search.SearchTrick == 1 && c.JudgedPos == g.search.RootTrickPos) &&
               g.search.RootTricksLeftMinusOne <= g.level.EndgameThreshold) {
        c.DecidedBy = ByFastPath;
        take = FastPath(c, a, b);
    } else if (std::memcmp(&a, &b, sizeof a) == 0) {
        // A line is never better than itself.
        c.DecidedBy = BySame;
        c.Decisive = 0;
        take = false;
    } else {
        Judge j(g, a, b);
        c.SkipEndAdjust = 0;
        c.SuitSolid = c.SideWinners = c.DrawExact = c.ExpectedTrumpTricks = 0;
        c.ExtraTrumpLines = c.FinesseOk = c.LedTop = c.FinesseWon = c.HoldUp = 0;
        c.RestA = c.RestB = 0;
        c.WindowMask = 0;
        c.cA5 = c.cA6 = c.cB5 = c.cB6 = 0;
        Prepare(j);
        LeadAdjust(j);
        Flow f;
        if (RichRules(j)) {
            f = RunRules(j, R1);
        } else {
            c.DecidedBy = ByLadder;
            f = SimpleLadder(j);
            if (f == Tie) f = c.CompareMode == 0 ? Keep : RunRules(j, T1);
        }
        take = f == Take;
        // 8. End of the call: in the end game an equal count is no decision
        // for declarer's side.
        if (!c.SkipEndAdjust && c.JudgedIsDeclarerSide && j.endgame() &&
            a.lead.tricks == b.lead.tricks) {
            if (!take) {
                bool kept = c.JudgedPos == 0 && c.OpponentsHoldTopTwo && c.TrumpControlA == 1 &&
                            c.TrumpControlB != 1;
                if (!kept) c.Decisive = 0;
            } else if (!c.WindowSet) {
                c.Decisive = 0;
            }
        }
    }
    if (take) {
        c.Swapped = 1;
        if (c.CompareMode == 2) {
            Outcome t;
            std::memcpy(&t, &a, sizeof t);
            std::memcpy(&a, &b, sizeof t);
            std::memcpy(&b, &t, sizeof t);
        }
    }
    return take;
}

int SuitWindow(const AsmGlob& g, int suit) { return (g.play.SuitCardsLeft[suit] + 1) / 4 + 1; }

}  // namespace mb
