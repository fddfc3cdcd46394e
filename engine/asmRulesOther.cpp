// Rules S1-S16: the computer's side on the other side of the trick
// (second and fourth to play), from the side split on.
#include "asmRules.h"

namespace mb {

namespace {

inline Flow Wins(const Judge& j, const Outcome& x) { return &x == &j.A ? Keep : Take; }
inline Flow Greater(int a, int b) { return a > b ? Keep : a < b ? Take : Next; }
inline Flow Lower(int a, int b) { return a < b ? Keep : a > b ? Take : Next; }
// The edges already favour the incumbent (b false) or the challenger, seen
// from the other side: OtherEdge > 0 and LeaderEdge < 0 favour the incumbent.
inline bool EdgesFavour(const CompareState& c, bool b) {
    return b ? (c.OtherEdge < 0 || c.LeaderEdge > 0) : (c.OtherEdge > 0 || c.LeaderEdge < 0);
}
bool Ruffs(const Judge& j, const Outcome& x) {
    return x.cardSuit == j.Trump && j.ledSuit(x) != j.Trump;
}

}  // namespace

// S1 hold-up flag: declarer's side ducks once with a single stopper.
Flow RuleS1(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    c.HoldUp = 0;
    if (!(!j.tbs() && j.follows(A) && j.declSide() && A.leaderWins != B.leaderWins &&
          A.cardRank <= 1))
        return Next;
    int s = A.cardSuit;
    u16 X = j.mask(s, j.J), P = j.mask(s, j.Pt), U = u16(X | P);
    bool go =
        B.lead.tricks > 1 || (B.lead.tricks == 1 && (U & Rel("AK")) != Rel("AK") &&
                              A.other.finesses() == B.other.finesses() && A.other.finesses() != 0);
    if (!go) return Next;
    auto hand = [&](u16 m) { return X == m || P == m; };
    if ((U & Rel("AKQ")) == Rel("AK") &&
        ((hand(Rel("J")) && (U & Rel("AKQJT9")) == Rel("AKJ")) ||
         (hand(Rel("T")) && (U & Rel("AKQJT9")) == Rel("AKT")) || (U & Rel("AKQJT")) == Rel("AK")))
        c.HoldUp = 1;
    if ((U & Rel("AK")) == Rel("A") &&
        ((hand(Rel("Q")) && (U & Rel("AKQJ")) == Rel("AQ")) || (U & Rel("AKQ")) == Rel("A")))
        c.HoldUp = 1;
    return Next;
}

// S2 second seat splitting honours over dummy's sequence.
Flow RuleS2(Judge& j) {
    CompareState& c = j.c;
    if (!(j.pos() == 1 && (j.A.cardRank == 1 || j.A.cardRank == 2) && j.dZero())) return Next;
    c.Decisive = 0;
    int s = j.A.cardSuit;
    int lp = j.Ldr ^ 1;
    u16 X = j.mask(s, j.J), P = j.mask(s, j.Pt), M = j.mask(s, lp), L = j.mask(s, j.Ldr);
    int lx = j.len(s, j.J);
    if ((lx == 2 || lx == 3) && (X & Rel("KQ")) && j.len(s, j.Pt) == 3 && (P & Rel("KQ")) &&
        j.len(s, lp) >= 5 &&
        ((M & Rel("AJT")) == Rel("AJT") || ((M | L) & Rel("AJT9")) == Rel("AJT9")))
        return Keep;
    return Next;
}

// S3 with trumps out, the opponents' fewer tricks beat ours.
Flow RuleS3(Judge& j) {
    CompareState& c = j.c;
    if (j.dZero()) c.Decisive = 0;
    if (!j.tbs()) return Next;
    if (c.LeaderEdge < 0 && j.A.other.tricksAlt > j.B.other.tricksAlt) return Keep;
    if (c.LeaderEdge > 0 && j.A.other.tricksAlt < j.B.other.tricksAlt) return Take;
    return Next;
}

// S4 fourth seat with partner winning: play low, do not ruff.
Flow RuleS4(Judge& j) {
    if (j.pos() != 3) return Next;
    int ls = j.ledSuit(), lr = j.ledRank();
    int s2 = j.playedSuit(1), r2 = j.playedRank(1);
    int s3 = j.playedSuit(2), r3 = j.playedRank(2);
    bool secondBeats = (s2 == ls && r2 < lr) || (s2 == j.Trump && ls != j.Trump);
    if (!secondBeats) return Next;
    bool thirdBeats = (s3 == s2 && r3 < r2) || (s3 == j.Trump && s2 != j.Trump);
    if (thirdBeats) return Next;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (!(j.dZero() || (A.lead.tricks == B.lead.tricks && A.other.tricks == B.other.tricks)))
        return Next;
    if (j.sameSuit()) return Take;
    if (Ruffs(j, A)) return Take;
    if (Ruffs(j, B)) return Keep;
    return Next;
}

// S5 the main trick comparison of the other side.
Flow RuleS5(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (!j.tbs()) {
        if (c.OtherEdge > 0) return Keep;
        if (c.OtherEdge < 0) return Take;
        if (c.LeaderEdge > 0) return Take;
        if (c.LeaderEdge < 0) {
            if (c.LeaderEdge == -1 && c.HoldUp) c.Decisive = 0;
            return Keep;
        }
        return Next;
    }
    int x = c.OtherEdge + B.lead.tricksAlt - A.lead.tricksAlt;
    int lean = 0;
    if (x > 0)
        lean = 1;
    else if (x < 0)
        lean = -1;
    else {
        if (A.cardSuit == j.Trump || B.cardSuit == j.Trump) return Next;
        int y = x - B.lead.trumpTricks + A.lead.trumpTricks;
        if (y > 0 && c.LeaderEdge <= 0)
            lean = 1;
        else if (y < 0 && c.LeaderEdge >= 0)
            lean = -1;
        else
            return Next;
    }
    bool fa = lean > 0;
    const Outcome& F = fa ? A : B;
    const Outcome& G = fa ? B : A;
    int fFeat = fa ? c.FeatureA : c.FeatureB, gFeat = fa ? c.FeatureB : c.FeatureA;
    int le = fa ? c.LeaderEdge : -c.LeaderEdge;  // < 0 favours F
    if (fFeat <= gFeat && (F.leaderWins == G.leaderWins || !F.leaderWins || le < 0))
        return Wins(j, F);
    if (c.OtherEdge > 0) return Keep;
    if (c.OtherEdge < 0) return Take;
    return Next;
}

// S6 at the decision keep the trump lead for the next trick.
Flow RuleS6(Judge& j) {
    CompareState& c = j.c;
    if (!(j.tbs() && c.MasterTrumpsOnly != 1 && j.declSide() && j.atDecision())) return Next;
    if ((c.NextLeadA & 1) == (c.NextLeadB & 1)) return Next;
    bool b = c.NextLeadB & 1;
    if (!EdgesFavour(c, b)) c.Decisive = 0;
    return Verdict(b);
}

// S7 a ruff that gives the leader's side fewer tricks.
Flow RuleS7(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (A.lead.tricksAlt > B.lead.tricksAlt && A.trumpPlayed < B.trumpPlayed &&
        B.cardSuit == j.Trump)
        return Take;
    if (A.lead.tricksAlt < B.lead.tricksAlt && A.trumpPlayed > B.trumpPlayed &&
        A.cardSuit == j.Trump)
        return Keep;
    return Next;
}

// S8 hold up, or fewer finesses and more plain tricks.
Flow RuleS8(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (A.leaderWins != B.leaderWins) return j.c.HoldUp ? Take : Flow(S9);
    Flow f;
    if (!j.tbs()) {
        if ((f = Lower(A.other.finesses(), B.other.finesses())) != Next) return f;
        if ((f = Greater(A.other.plain(), B.other.plain())) != Next) return f;
    } else if ((f = Greater(A.other.tricksAlt, B.other.tricksAlt)) != Next) {
        return f;
    }
    return S9;
}

// S9 complete lines, from the other side.
Flow RuleS9(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (j.tbs()) return j.atDecision() ? S10 : S11;
    int t = j.tlm1();
    auto allO = [&](const Outcome& x) { return x.other.tricksAlt >= t; };
    auto res = [&](const Outcome& x) { return x.lead.tricks + x.other.tricks > t; };
    auto resAlt = [&](const Outcome& x) { return x.lead.tricksAlt + x.other.tricksAlt > t; };
    if (allO(A)) return allO(B) ? S10 : S11;
    if (allO(B)) return S11;
    if (resAlt(A) && resAlt(B)) return S10;
    if (!res(A) || !res(B)) return S11;
    if (!resAlt(A) && !resAlt(B)) return S9c;
    if (A.lead.tricksAlt < B.lead.tricksAlt) return Keep;
    if (A.lead.tricksAlt > B.lead.tricksAlt) return S9d;
    if (A.other.tricksAlt > B.other.tricksAlt) return Keep;
    if (A.other.tricksAlt == B.other.tricksAlt) return S9c;
    return S9d;
}

// S9c who wins the trick when both lines are complete.
Flow RuleS9c(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    int s = A.cardSuit;
    if (j.sameSuit() && j.follows(A) && j.declSide() && !j.endgame()) {
        if (j.pos() == 3 && (j.mask(s, j.J) & Rel("AKQ")) == Rel("AQ")) return S11;
        if ((j.ours(s) & Rel("AK")) == Rel("AK")) return S11;
        c.Decisive = 1;
    }
    if (A.leaderWins && !B.leaderWins) return Keep;
    if (B.leaderWins && !A.leaderWins) return S9d;
    c.Decisive = 0;
    return S11;
}

// S9d keep a guard that the other line gives up.
Flow RuleS9d(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (A.leaderWins == B.leaderWins || !j.sameSuit() || !j.follows(A)) return Take;
    if (j.pos() != 3 && j.ledRank() > 3) return Take;
    int s = A.cardSuit;
    int n = j.len(s, j.J);
    u16 X = j.mask(s, j.J);
    auto keep0 = [&]() {
        c.Decisive = 0;
        return Keep;
    };
    if ((n == 2 && !(X & Rel("A"))) || (n == 3 && !(X & Rel("AK"))) ||
        (n == 4 && !(X & Rel("AKQ"))))
        return keep0();
    if (n < 3) return Take;
    if ((X & Rel("AJ")) == Rel("AJ")) return keep0();
    if (n < 4) return Take;
    if ((X & Rel("AT")) == Rel("AT") || (X & Rel("KT")) == Rel("KT")) return keep0();
    return Take;
}

// S10 second-hand defender covers only when it costs nothing.
Flow RuleS10(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (j.defender() && j.pos() == 1 && j.follows(A) && j.ledRank() > 2 && A.cardRank <= 2)
        return A.other.tricksAlt <= B.other.tricksAlt ? Take : Flow(S11);
    if (A.leaderWins < B.leaderWins) return Keep;
    if (A.leaderWins > B.leaderWins) return Take;
    return S11;
}

// S11 no losing ruff; tricks counted with the trumps they cost.
Flow RuleS11(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (j.pos() == 3 && !j.sameSuit()) {
        bool la = Ruffs(j, A) && A.trickWinner != j.J;
        bool lb = Ruffs(j, B) && B.trickWinner != j.J;
        if (la != lb) return Verdict(la);
    }
    int v = (A.other.tricksAlt - B.other.tricksAlt) + (B.other.trumpTricks - A.other.trumpTricks);
    if (v > 0) return Keep;
    if (v < 0) return Take;
    int d = A.lead.tricksAlt - B.lead.tricksAlt;
    if (A.cardSuit != j.Trump && B.cardSuit != j.Trump)
        d += B.lead.trumpTricks - A.lead.trumpTricks;
    if (d < 0) return Keep;
    if (d > 0) return Take;
    return Next;
}

// S12 the edges, then letting the leader's side win the trick.
Flow RuleS12(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (c.OtherEdge > 0) return Keep;
    if (c.OtherEdge < 0) return Take;
    if (c.LeaderEdge < 0) return Keep;
    if (c.LeaderEdge > 0) return Take;
    if (A.leaderWins != B.leaderWins) return Verdict(A.leaderWins);
    return j.declSide() ? Greater(A.other.tricks, B.other.tricks)
                        : Lower(A.lead.tricks, B.lead.tricks);
}

// S13 a defender keeps a lone top card.
Flow RuleS13(Judge& j) {
    if (!j.defender()) return Next;
    if (!j.sameSuit()) {
        auto lone = [&](const Outcome& x) {
            int s = x.cardSuit;
            return s < 4 && x.cardRank == 0 && j.left(s) > 1 && !(j.mask(s, j.J) & Rel("K"));
        };
        bool la = lone(j.A), lb = lone(j.B);
        if (la != lb) return Verdict(la);
    }
    return S16;
}

// S14 fourth seat over partner's only trump.
Flow RuleS14(Judge& j) {
    if (!(j.declSide() && j.pos() == 3 && j.Trump < 4 && j.ledSuit() == j.Trump &&
          j.playedSuit(1) == j.Trump && j.len(j.Trump, j.seatAt(1)) == 1))
        return Next;
    int r2 = j.playedRank(1);
    if (j.A.cardRank < r2 && j.B.cardRank > r2) return Keep;
    return Next;
}

// S15 the leader's side's potential, then the grade.
Flow RuleS15(Judge& j) {
    Flow f = Lower(j.A.lead.potential(), j.B.lead.potential());
    if (f != Next) return f;
    if (!j.A.trumpPlayed && !j.B.trumpPlayed) return Greater(j.A.other.grade(), j.B.other.grade());
    return Next;
}

// S16 the other side's potential; equal goes to the tie-breaks.
Flow RuleS16(Judge& j) {
    Flow f = Greater(j.A.other.potential(), j.B.other.potential());
    return f != Next ? f : Tie;
}

}  // namespace mb
