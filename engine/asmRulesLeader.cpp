// Rules R21-R30 and N1-N21: the computer's side on the leader's side of
// the trick (the leader and its partner, third to play).
#include "asmRules.h"

namespace mb {

namespace {

// Both records are told apart by address, so x must be a reference to j.A or j.B itself. A local
// copy of the incumbent would be read as the challenger and turn the verdict around.
inline Flow Wins(const Judge& j, const Outcome& x) { return &x == &j.A ? Keep : Take; }
inline Flow Loses(const Judge& j, const Outcome& x) { return &x == &j.A ? Take : Keep; }
// Greater (lower) value wins; Next when equal.
inline Flow Greater(int a, int b) { return a > b ? Keep : a < b ? Take : Next; }
inline Flow Lower(int a, int b) { return a < b ? Keep : a > b ? Take : Next; }
// The edges already favour the incumbent (b false) or the challenger.
inline bool EdgesFavour(const CompareState& c, bool b) {
    // The two edges have opposite signs: LeaderEdge above 0 speaks for the incumbent, OtherEdge
    // above 0 for the challenger. One agreeing edge is enough, so with both at 1 the function is
    // true for either value of b.
    return b ? (c.LeaderEdge < 0 || c.OtherEdge > 0) : (c.LeaderEdge > 0 || c.OtherEdge < 0);
}

}  // namespace

// R21 third seat does not ruff partner's king.
Flow RuleR21(Judge& j) {
    // Since the two cards differ in suit, at most one of them can be a trump, and the order of the
    // two trump tests below does not matter.
    if (!(j.c.LeaderEdge == 0 && j.pos() == 2 && j.declSide() && !j.sameSuit() && j.ledRank() == 1))
        return Next;
    int s = j.ledSuit();
    // When second hand has already put up the top card, partner's king no longer holds the trick
    // and the ban on ruffing does not apply.
    if (j.playedSuit(1) == s && j.playedRank(1) == 0) return Next;
    // The masks are those at the start of the trick, so the king just led still counts in the
    // leader's holding; the queen must be there beside it.
    if ((j.mask(s, j.Ldr) & Rel("KQ")) != Rel("KQ")) return Next;
    if (j.A.cardSuit == j.Trump) return Take;
    if (j.B.cardSuit == j.Trump) return Keep;
    return Next;
}

// R22 keeping a two-way guess open: lead low toward the guess.
Flow RuleR22(Judge& j) {
    CompareState& c = j.c;
    if (!(j.g.search.SearchTrick == 1 && j.pos() == 0 && j.sameSuit())) return Next;
    int s = j.A.cardSuit;
    int depth = j.g.search.GuessDepth[s];
    // Ranks count down from 0, the highest card. With a depth of 2, an incumbent of rank 0, 1 or 2
    // would spoil the guess and can be replaced, while rank 3 is already low enough and passes.
    if (depth < 1 || depth > 3 || j.g.search.GuessOpen[s] != 1 || j.A.cardRank > depth) return Next;
    // The challenger may be taken against the count: the incumbent can be ahead by exactly one on
    // the leader's side and by at most one more on the other side. Decisive is cleared because the
    // edges do not back this verdict.
    if (j.dZero() || (c.LeaderEdge == 1 && c.OtherEdge >= -1)) {
        c.Decisive = 0;
        return Take;
    }
    return Next;
}

// R23 leading top cards.
Flow RuleR23(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    // Outside the end game only. leadsTrump is true just for the first seat, so in third seat this
    // gate does not stop a ruff.
    if (!(j.tlm1() > j.g.level.EndgameThreshold && (c.LeaderEdge == 0 || c.EdgeAdjusted) &&
          !j.leadsTrump(A) && !j.leadsTrump(B)))
        return Next;
    // Item 2 is the default. The value 3 skips it, which happens only when the declaring side's
    // incumbent already reaches tlm1 tricks; a defender in that position still tries item 2.
    int item = 2;
    // 1 cash a winner only when it does not give up the other side's edge.
    if (A.lead.tricks >= j.tlm1()) {
        item = j.defender() ? 2 : 3;
    } else if (!j.tbs()) {
        // A card counts as cashing if it is the highest left, or the second highest while the
        // leader's partner holds the highest.
        auto cashes = [&](const Outcome& x) {
            int s = x.cardSuit;
            return x.cardRank == 0 || (x.cardRank == 1 && (j.mask(s, j.Ldr ^ 1) & Rel("A")));
        };
        // This goes against the usual reading of the edge: OtherEdge below 0 favours the
        // incumbent, yet its immediate winner is turned down for a line that does not win the
        // trick. The block flag tested is the one of the opposite record, and the mirrored case
        // follows.
        if (A.leaderWins && !B.leaderWins && c.OtherEdge < 0 && A.trickFeature == 0 &&
            c.BlockB == 0 && cashes(A)) {
            c.Decisive = 0;
            return Take;
        }
        if (B.leaderWins && !A.leaderWins && c.OtherEdge > 0 && B.trickFeature == 0 &&
            c.BlockA == 0 && cashes(B)) {
            c.Decisive = 0;
            return Keep;
        }
    }
    // 2 a top card that sets up the opponents' second-highest card.
    if (item == 2 && c.OtherEdge == 0) {
        // The record that is marked loses. otherBlock is the block flag of the opposite record,
        // which is why the calls below pass BlockB with A and BlockA with B.
        auto marked = [&](const Outcome& x, u8 otherBlock) {
            int s = x.cardSuit;
            if (s > 3 || x.trickFeature != 0 || otherBlock != 0 || j.len(s, j.J) == 0) return false;
            if (x.cardRank == 0) {
                // An opposing king with a small card beside it survives the ace and becomes high;
                // a bare king would fall, so length 2 is required.
                for (int o : {j.O1, j.O2})
                    if ((j.mask(s, o) & Rel("K")) && j.len(s, o) >= 2) return true;
            }
            // The ace also reaches this test when no guarded king was found. Six or more opposing
            // cards mean that one opponent has at least three, so the queen and jack need not both
            // fall under the ace and king.
            return j.declSide() && x.cardRank <= 1 && (j.ours(s) & Rel("AK")) == Rel("AK") &&
                   (j.theirs(s) & Rel("AKQJ")) == Rel("QJ") && j.theirsTotal(s) >= 6;
        };
        bool ma = marked(A, c.BlockB), mb = marked(B, c.BlockA);
        if (ma != mb) {
            // With adjusted edges Decisive keeps its value; otherwise the choice rests on the
            // holding alone and is marked as not decisive.
            if (!c.EdgeAdjusted) c.Decisive = 0;
            return Verdict(ma);
        }
    }
    // 3 underlead the king-queen toward partner's ruff.
    if (j.dZero() && j.suitContract() && j.sameSuit() && A.cardRank == 1) {
        // Only the incumbent is tested. It leads the king from king-queen while second hand has
        // the ace and partner is void with a trump left, so partner can ruff if the ace is played.
        int s = A.cardSuit;
        if ((j.mask(s, j.J) & Rel("AKQ")) == Rel("KQ") && j.len(s, j.Pt) == 0 &&
            j.trumps(j.Pt) > 0 && (j.mask(s, j.seatAt(1)) & Rel("A"))) {
            c.Decisive = 0;
            return Keep;
        }
    }
    return Next;
}

// R24 trump length after the trick.
Flow RuleR24(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (!(j.tbs() && c.MasterTrumpsOnly != 1 && j.pos() == 0 &&
          (j.g.search.SearchTrick == 1 || j.dZero())))
        return Next;
    // The longest trump holding of the four hands stands for the trumps to be worked off. With L =
    // 5, a line with 2 + 1 trump tricks leaves 2 and one with 3 + 1 leaves 1; the result is
    // floored at 0.
    int L = 0;
    for (int seat = 0; seat < 4; seat++) L = std::max(L, j.trumps(seat));
    int sA = std::max(L - j.totalTrumpTricks(A), 0), sB = std::max(L - j.totalTrumpTricks(B), 0);
    // These flags grant an allowance of one trick to a record with control 1, where its trump
    // trick difference goes together with a different remaining trump length. R27 reads cA6 and
    // cB6 again, so setting them matters even if this rule passes on.
    if (c.TrumpControlA == 1) {
        if (sA < sB && A.other.trumpTricks > B.other.trumpTricks) c.cA6 = 1;
        if (sA > sB && A.lead.trumpTricks < B.lead.trumpTricks) c.cA5 = 1;
    }
    if (c.TrumpControlB == 1) {
        if (sB < sA && B.other.trumpTricks > A.other.trumpTricks) c.cB6 = 1;
        if (sB > sA && B.lead.trumpTricks < A.lead.trumpTricks) c.cB5 = 1;
    }
    // Higher trump control wins unless one of four trick counts is worse by more than the
    // allowance. If the opponents make 2 trump tricks in A and 1 in B, then 2 - cA6 > 1 fails with
    // cA6 = 1 and A may still be kept; with cA6 = 0 the rule passes.
    if (c.TrumpControlA > c.TrumpControlB) {
        if (A.other.trumpTricks - c.cA6 > B.other.trumpTricks ||
            A.lead.tricksAlt - B.lead.tricksAlt + c.cA5 < 0 ||
            A.other.tricksAlt - B.other.tricksAlt > c.cA6 ||
            A.lead.trumpTricks + c.cA5 < B.lead.trumpTricks)
            return Next;
        // The verdict stands but loses its decisive mark when the edges speak for the other
        // record, or do not speak for this one while MasterTrumpsOnly is 2.
        if ((c.OtherEdge >= 0 && c.LeaderEdge <= 0 && c.MasterTrumpsOnly == 2) ||
            (c.OtherEdge > 0 && c.LeaderEdge < 0))
            c.Decisive = 0;
        return Keep;
    }
    if (c.TrumpControlA < c.TrumpControlB) {
        if (B.other.trumpTricks - c.cB6 > A.other.trumpTricks ||
            B.lead.tricksAlt - A.lead.tricksAlt + c.cB5 < 0 ||
            B.other.tricksAlt - A.other.tricksAlt > c.cB6 ||
            B.lead.trumpTricks + c.cB5 < A.lead.trumpTricks)
            return Next;
        if ((c.OtherEdge <= 0 && c.LeaderEdge >= 0 && c.MasterTrumpsOnly == 2) ||
            (c.OtherEdge < 0 && c.LeaderEdge > 0))
            c.Decisive = 0;
        return Take;
    }
    return Next;
}

// R25 defender's lead conventions.
Flow RuleR25(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (!((c.EdgeAdjusted || j.dZero()) &&
          (c.TrumpControlA == c.TrumpControlB || c.MasterTrumpsOnly == 2)))
        return Next;
    // Cleared before the test for a defender's lead, so the change stays in force for later rules
    // even when this one passes on. N1, for instance, goes on only while Decisive is 0.
    c.Decisive = 0;
    if (!(j.g.search.SearchTrick == 1 && j.pos() == 0 && j.defender())) return Next;
    bool opening = j.opening();
    bool same = j.sameSuit();
    int dumPos = PosInTrick[j.Ldr][j.Dum];
    // 1 the conventional card from a long suit.
    if (same) {
        int s = A.cardSuit;
        u16 m = j.mask(s, j.J);
        // At least 11 cards of the suit must be left, so it has hardly been played, and the leader
        // needs three or more of them.
        if (j.left(s) >= 11 && j.len(s, j.J) > 2) {
            // From a holding such as K-7-4 the king is the wrong card. The mask looks at the three
            // top cards only, so K-J-4 is caught as well.
            if (A.cardRank == 1 && (m & Rel("AKQ")) == Rel("K")) {
                c.Decisive = 1;
                return Take;
            }
            // The same for the queen, but here the jack counts as support: Q-J-x is not caught,
            // Q-T-x is.
            if (A.cardRank == 2 && (m & Rel("AKQJ")) == Rel("Q")) {
                c.Decisive = 1;
                return Take;
            }
        }
        if (j.suitContract() && A.cardRank == 0) {
            c.Decisive = 1;
            return Keep;
        }
        // At no trump the same-suit case ends in Next, since item 4 needs two different suits. In
        // a suit contract it runs on through item 3, which looks only at the suit and so finds
        // both records equal.
        if (!j.suitContract()) goto item4;
    }
    // 2 no underlead of an ace in a suit contract.
    if (!same && j.suitContract()) {
        // An underlead is any card but the ace from a holding with the ace. Two underleads, or
        // none, cancel out and item 3 is tried.
        auto under = [&](const Outcome& x) {
            return (j.mask(x.cardSuit, j.J) & Rel("A")) && x.cardRank != 0;
        };
        bool ua = under(A), ub = under(B);
        if (ua != ub) {
            c.Decisive = 1;
            return Verdict(ua);
        }
    }
    // 3 an unsupported honour is not led.
    {
        // True when the suit holds an honour that nothing on our side backs up. The record for
        // which it holds loses, if the other one is free of it.
        auto unsupported = [&](const Outcome& x) {
            int s = x.cardSuit;
            u16 dm = j.mask(s, j.Dum);
            if (!opening) {
                // With the top card in bit 0, the values 1 to 4 are dummy holding just the ace,
                // the king, ace-king or the queen. On the opening lead dummy's cards are left out
                // of the decision.
                if (dm >= 1 && dm <= 4) return false;
                if (dumPos == 3 && (dm == Rel("J") || (dm & Rel("AKQJ")) == 0)) return false;
            }
            if (j.len(s, j.J) < 2) return false;
            if (!j.suitContract()) {
                // At no trump a suit in which one of our hands is longer than each opposing hand
                // may be led from an unsupported honour, to set up its length.
                int ol = j.oursLong(s);
                if (ol > j.len(s, j.O1) && ol > j.len(s, j.O2)) return false;
            }
            u16 m = j.mask(s, j.J);
            // A king needs the queen beside it; a queen needs the king or the jack. The last line
            // then lets partner's ace stand in as support.
            bool honour = ((m & Rel("K")) && !(m & Rel("Q"))) ||
                          ((m & Rel("Q")) && !(m & Rel("K")) && !(m & Rel("J")));
            return honour && !(j.ours(s) & Rel("A"));
        };
        bool ua = unsupported(A), ub = unsupported(B);
        if (ua != ub) {
            const Outcome& U = ua ? A : B;
            const Outcome& O = ua ? B : A;
            if (!U.trumpPlayed) {
                u16 dmO = j.mask(O.cardSuit, j.Dum), dmU = j.mask(U.cardSuit, j.Dum);
                // Where this holds, the verdict is the same but Decisive stays at 0: either the
                // better lead is the ace into dummy's guarded king, or dummy plays second with a
                // broken top holding in the suit that is avoided.
                bool stays = (!opening && O.cardRank == 0 && (dmO & Rel("K")) && dmO != Rel("K") &&
                              dmO != Rel("KQ")) ||
                             (dumPos == 1 && ((dmU & Rel("AKQJ")) == Rel("AKJ") ||
                                              (dmU & Rel("AKQ")) == Rel("AQ")));
                if (!stays) c.Decisive = 1;
                return Wins(j, O);
            }
        }
    }
// The goto above can reach this label because the locals of items 2 and 3 sit in blocks of their
// own; C++ forbids jumping past an initialised variable into its scope. Declare any new local of
// those items inside the braces.
item4:
    // 4 dummy last: do not lead into its tenace.
    if (dumPos == 3 && !opening && !same) {
        // Each pattern is a lead through partner's honour into a higher card that dummy plays
        // last, such as A-Q in dummy over partner's king. With A-J in dummy, declarer must also
        // lack the king and queen. Decisive is still 0 for this verdict.
        auto marked = [&](const Outcome& x) {
            int s = x.cardSuit;
            u16 dm = j.mask(s, j.Dum), pm = j.mask(s, j.Pt), dec = j.mask(s, j.Decl);
            if (((dm & Rel("AKQJ")) == Rel("AKJ") || (dm & Rel("AKQJ")) == Rel("KJ")) &&
                (pm & Rel("Q")))
                return true;
            if ((dm & Rel("AKQJ")) == Rel("AJ") && (pm & Rel("KQ")) && !(dec & Rel("KQ")))
                return true;
            return (dm & Rel("AKQ")) == Rel("AQ") && (pm & Rel("K"));
        };
        bool ma = marked(A), mb = marked(B);
        if (ma != mb) return Verdict(ma);
    }
    return Next;
}

// R26 with trumps out, more tricks for us beats fewer for them.
Flow RuleR26(Judge& j) {
    CompareState& c = j.c;
    if (!j.tbs()) return Next;
    // Both signs must agree: the opponents' edge already favours the record, and its own side
    // makes more tricks too. Anything mixed is left to R27.
    if (c.OtherEdge < 0 && j.A.lead.tricksAlt > j.B.lead.tricksAlt) return Keep;
    if (c.OtherEdge > 0 && j.A.lead.tricksAlt < j.B.lead.tricksAlt) return Take;
    return Next;
}

// R27 the main trick comparison of the computer's side.
Flow RuleR27(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (!j.tbs()) {
        // Without trumps on both sides the leader's own edge comes strictly first, and the
        // opponents' edge counts only when it is level.
        if (c.LeaderEdge > 0) return Keep;
        if (c.LeaderEdge < 0) return Take;
        // A long suit of ours against a short one: the edge is not decisive.
        auto longer = [&](int s) {
            // Evenly split opponents raise the bar by one. Against 3-3 we need five cards in one
            // hand, against 3-2 four are enough.
            int th = j.theirsLong(s);
            if (j.len(s, j.O1) == j.len(s, j.O2)) th++;
            return j.oursLong(s) > th;
        };
        // Here x is the record the edge is about to reject: it loses this trick but works on our
        // long suit and makes more tricks for the lead side. It is rejected all the same, only not
        // decisively, and only for an edge of one.
        auto soft = [&](const Outcome& x, const Outcome& y) {
            return j.pos() == 0 && j.declSide() && !j.sameSuit() &&
                   x.lead.tricksAlt > y.lead.tricksAlt && !x.leaderWins && y.leaderWins &&
                   longer(x.cardSuit) && !longer(y.cardSuit);
        };
        if (c.OtherEdge > 0) {
            if (c.OtherEdge == 1 && soft(A, B)) c.Decisive = 0;
            return Take;
        }
        if (c.OtherEdge < 0) {
            if (c.OtherEdge == -1 && soft(B, A)) c.Decisive = 0;
            return Keep;
        }
        return R28;
    }
    int e = c.LeaderEdge;
    if (j.pos() == 0 && c.TrumpControlA != c.TrumpControlB) {
        // The allowance from R24 is carried over: a record that lets the opponents make one more
        // trump trick for the sake of length gets that trick credited before the sides are added
        // up.
        if (B.other.trumpTricks > A.other.trumpTricks && c.cB6) e--;
        if (B.other.trumpTricks < A.other.trumpTricks && c.cA6) e++;
    }
    // Gains for us and losses to them are put into one number. With e = 1, 4 opposing tricks in A
    // and 3 in B, x = 1 + 3 - 4 = 0, and the finer tests below must settle it.
    int x = e + B.other.tricksAlt - A.other.tricksAlt;
    int lean = 0;  // 1 toward the incumbent, -1 toward the challenger
    if (x > 0)
        lean = 1;
    else if (x < 0)
        lean = -1;
    else {
        // On a level total the opponents' trump tricks are taken out, so a line in which more of
        // their tricks are trumps looks better. The result must not contradict OtherEdge.
        int y = x - B.other.trumpTricks + A.other.trumpTricks;
        if (y > 0 && c.OtherEdge <= 0)
            lean = 1;
        else if (y < 0 && c.OtherEdge >= 0)
            lean = -1;
        else if (A.lead.tricksAlt > B.lead.tricksAlt && c.LeaderEdge > 0 && c.OtherEdge <= 0)
            lean = 1;
        else if (A.lead.tricksAlt < B.lead.tricksAlt && c.LeaderEdge < 0 && c.OtherEdge >= 0)
            lean = -1;
        else
            return R28;
    }
    // Lean, written for the favoured record F against the other record G.
    bool fa = lean > 0;
    // From here on one copy of the logic serves both records. The edges are negated when F is the
    // challenger, so above 0 in le and below 0 in oe mean good for F in both cases.
    const Outcome& F = fa ? A : B;
    const Outcome& G = fa ? B : A;
    int fFeat = fa ? c.FeatureA : c.FeatureB, gFeat = fa ? c.FeatureB : c.FeatureA;
    int le = fa ? c.LeaderEdge : -c.LeaderEdge;  // > 0 favours F
    int oe = fa ? c.OtherEdge : -c.OtherEdge;    // < 0 favours F
    // When F has the lower suit feature, the net lean is not enough; only a real lead on the
    // leader's side carries it.
    if (fFeat < gFeat && G.lead.grade() != 2) return le > 0 ? Wins(j, F) : Flow(R28);
    // F loses the trick that G wins, so at least one unadjusted edge has to back it up.
    if (F.leaderWins != G.leaderWins && !F.leaderWins) {
        if (oe < 0 || le > 0) return Wins(j, F);
        return R28;
    }
    int tcF = fa ? c.TrumpControlA : c.TrumpControlB, tcG = fa ? c.TrumpControlB : c.TrumpControlA;
    // The win stays decisive if any one reason supports it: either edge, fewer opposing trump
    // tricks, or trump control at least as good. Only when all four fail is the mark removed.
    if (!(le > 0 || oe < 0 || F.other.trumpTricks < G.other.trumpTricks || tcF >= tcG))
        c.Decisive = 0;
    return Wins(j, F);
}

// R28 leader's choice of suit by length.
Flow RuleR28(Judge& j) {
    // Third seat has no choice of suit to lead, so it jumps over R28Last, R29 and R30 as well.
    if (j.pos() != 0) return N1;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (!j.suitContract()) {
        if (j.opening()) {
            // The opening lead compares the leader's own length; later leads compare the longer of
            // our two hands with the longer of theirs, where equal length counts as good enough.
            Flow f = Greater(j.len(A.cardSuit, j.J), j.len(B.cardSuit, j.J));
            if (f != Next) return f;
        } else if (!j.endgame() && (j.defender() || A.lead.tricksAlt == B.lead.tricksAlt)) {
            bool oa = j.oursLong(A.cardSuit) >= j.theirsLong(A.cardSuit);
            bool ob = j.oursLong(B.cardSuit) >= j.theirsLong(B.cardSuit);
            if (oa && !ob) return Keep;
            if (!oa && ob) return Take;
        }
    }
    return Next;
}

// R28, last item: a trump lead that makes fewer trump tricks loses.
Flow RuleR28Last(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    // Entered from R30, trumps on both sides are treated as absent. That opens the test below and,
    // just as important, sends the list on to R29; otherwise this rule and R30 would keep handing
    // over to each other.
    bool tbs = j.tbs() && !j.fromR30;
    if (!tbs && j.dZero() && !j.sameSuit()) {
        if (j.leadsTrump(A) && A.lead.trumpTricks < B.lead.trumpTricks) {
            j.c.Decisive = 1;
            return Take;
        }
        if (j.leadsTrump(B) && B.lead.trumpTricks < A.lead.trumpTricks) {
            j.c.Decisive = 1;
            return Keep;
        }
    }
    if (tbs) return R30;
    return Next;
}

// R29 non-trump lead preferred.
Flow RuleR29(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    int t = j.tlm1();
    // Both lines already reach tlm1 tricks and they do not both win this one, so the kind of suit
    // led is no ground for a choice.
    if (A.lead.tricksAlt >= t && B.lead.tricksAlt >= t && !(A.leaderWins && B.leaderWins))
        return N1;
    bool la = j.leadsTrump(A), lb = j.leadsTrump(B);
    if (la == lb) return N1;
    // N is the record that does not lead a trump and it wins in every case from here. The edges
    // are turned to its view only to decide whether the verdict stays decisive.
    bool nIsA = !la;
    int le = nIsA ? c.LeaderEdge : -c.LeaderEdge;
    int oe = nIsA ? c.OtherEdge : -c.OtherEdge;
    bool behind = le < 0 || (le == 0 && oe > 0);
    if (behind && !(c.TrumpControlA || c.TrumpControlB)) c.Decisive = 0;
    return Verdict(!nIsA);
}

// R30 trump control at the lead.
Flow RuleR30(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (!j.tbs()) return N1;
    if (c.MasterTrumpsOnly == 1) {
        if (c.EdgeAdjusted || j.dZero()) c.Decisive = 0;
        // R29 is entered directly, past the test in R28Last. R29 itself ends in a verdict or N1,
        // so the list cannot come back here.
        return R29;
    }
    int ta = c.TrumpControlA, tb = c.TrumpControlB;
    if (ta == 2 && tb == 2) return N1;
    if (ta == 2) {
        // This compares the net trump balance of both lines. With 4 for us and 1 for them in A
        // against 5 and 2 in B, 4 - 1 + 2 = 5 reaches 5 and A is kept. If it falls short, the
        // total tricks decide, and a tie goes against the side with control.
        if (A.lead.trumpTricks - A.other.trumpTricks + B.other.trumpTricks >= B.lead.trumpTricks)
            return Keep;
        return A.lead.tricksAlt > B.lead.tricksAlt ? Keep : Take;
    }
    if (tb == 2) {
        if (B.lead.trumpTricks - B.other.trumpTricks + A.other.trumpTricks >= A.lead.trumpTricks)
            return Take;
        return B.lead.tricksAlt > A.lead.tricksAlt ? Take : Keep;
    }
    // The higher control always wins here; the branches settle only whether the win is decisive.
    // It is not when the edges oppose it and A makes fewer trump tricks, or when no edge supports
    // it and B has NextLeadB at 1 with someone other than the leader winning the trick.
    if (ta > tb) {
        if (c.LeaderEdge < 0 && c.OtherEdge >= 0 && A.lead.trumpTricks < B.lead.trumpTricks)
            c.Decisive = 0;
        else if (!(c.LeaderEdge > 0 || c.OtherEdge < 0 || c.NextLeadB != 1 ||
                   B.trickWinner == j.Ldr))
            c.Decisive = 0;
        return Keep;
    }
    if (ta < tb) {
        if (c.LeaderEdge > 0 && c.OtherEdge <= 0 && B.lead.trumpTricks < A.lead.trumpTricks)
            c.Decisive = 0;
        else if (!(c.LeaderEdge < 0 || c.OtherEdge > 0 || c.NextLeadA != 1 ||
                   A.trickWinner == j.Ldr))
            c.Decisive = 0;
        return Take;
    }
    if (j.declSide() && j.pos() == 0 && !(j.sameSuit() && A.cardSuit == j.Trump)) {
        // Only the lowest bit of the NextLead values is looked at, here and in N2.
        bool a1 = c.NextLeadA & 1, b1 = c.NextLeadB & 1;
        if (a1 && !b1) {
            if (!EdgesFavour(c, false)) c.Decisive = 0;
            return Keep;
        }
        if (b1 && !a1) {
            if (!EdgesFavour(c, true)) c.Decisive = 0;
            return Take;
        }
        if (a1 && b1 && j.dZero()) {
            // Both lines qualify, so lead the suit in which the shorter opposing hand is longer
            // and less likely to ruff. With 1 card in A's suit and 3 in B's, B is taken; if both
            // have at least two, the rule does not choose.
            int d1 = j.theirsShort(A.cardSuit), d2 = j.theirsShort(B.cardSuit);
            if ((d1 < 2 || d2 < 2) && d1 != d2) {
                c.Decisive = 0;
                return Verdict(d2 > d1);
            }
        }
    }
    // At this point ta equals tb and is not 2. Only when neither record has control does the list
    // step back to the last item of R28, with the flag set first to prevent a loop.
    if (ta != 0) return N1;
    j.fromR30 = true;
    return R28Last;
}

// N1 the leader's entries: underlead the king-queen to partner's void.
Flow RuleN1(Judge& j) {
    CompareState& c = j.c;
    // This runs before the seat test, so third seat also leaves here with Decisive cleared when
    // the edges are level or adjusted.
    if (c.EdgeAdjusted || j.dZero()) c.Decisive = 0;
    if (j.pos() != 0 || c.Decisive != 0) return Next;
    if (!j.sameSuit()) {
        if (!j.declSide()) return Next;
        // The incumbent is looked at first and wins if both suits fit.
        for (const Outcome* x : {&j.A, &j.B}) {
            int s = x->cardSuit;
            if ((j.mask(s, j.J) & Rel("AKQ")) == Rel("KQ") && j.len(s, j.Pt) == 0)
                return Wins(j, *x);
        }
        return Next;
    }
    int s = j.A.cardSuit;
    // From ace doubleton opposite three or more cards the incumbent stays, whichever of the two
    // cards it is.
    if (j.len(s, j.J) == 2 && (j.mask(s, j.J) & Rel("A")) && j.len(s, j.Pt) >= 3) return Keep;
    return Next;
}

// N2 third seat at the decision keeps the trump lead for next trick.
Flow RuleN2(Judge& j) {
    CompareState& c = j.c;
    if (!(j.pos() == 2 && j.tbs() && c.MasterTrumpsOnly != 1 && j.declSide())) return Next;
    if ((c.NextLeadA & 1) == (c.NextLeadB & 1)) return Next;
    bool b = c.NextLeadB & 1;
    if (!EdgesFavour(c, b)) c.Decisive = 0;
    return Verdict(b);
}

namespace {

// Cards of the judged seat touching index t (the runs just above and below).
int Touching(u16 x, int t) {
    // Index t itself is not counted and need not be held. With cards at 2, 3 and 5 and t = 4, the
    // run above gives 2 and the run below 1, so the result is 3.
    int n = 0;
    for (int i = t - 1; i >= 0 && Has(x, i); i--) n++;
    for (int i = t + 1; i < 13 && Has(x, i); i++) n++;
    return n;
}

}  // namespace

// N3 third seat following suit: third hand high, or finesse.
Flow RuleN3(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    int s = j.ledSuit();
    // With fewer than two opposing cards in the suit there is nothing to finesse, and the whole
    // block is skipped.
    if (!(j.pos() == 2 && j.follows(A) && j.theirsTotal(s) >= 2)) return N4;
    u16 X = j.mask(s, j.J);
    u16 ldr = j.mask(s, j.Ldr);
    // For the declaring side the led card is raised to the top of the leader's touching cards: a
    // ten led from Q-J-T counts as the queen, so t goes from 4 to 2. Defenders keep the card as
    // led.
    int t = j.ledRank();
    if (j.declSide())
        while (t > 0 && Has(ldr, t - 1)) t--;
    // The bound shrinks with the suit: 13 cards left give 14 / 4 + 1 = 4, nine left give 10 / 4 +
    // 1 = 3.
    int h = j.window(s);
    // Step 1. A low card led: play the card that stands over it.
    if (t > h) {
        // below is the first index after the run that starts at the incumbent's card. With cards
        // at 3 and 4 and t = 5, it is 3 + 2 = 5 and the search goes on; with only index 3 held it
        // is 4, a gap remains, and N3e decides.
        int below = A.cardRank + TopRunFrom(X, A.cardRank);
        if (below != t) return N3e;
    }
    // Step 2. No finesse wanted.
    if (c.SuitSolid || c.NoFinesseNeeded) return N4;
    // Shifting the leader's holding down and adding 1 leaves a single bit exactly when its cards
    // touch without a gap: 01110 becomes 0111, then 1000. Opposite such a solid holding no finesse
    // is needed.
    if (j.declSide() && ldr && std::has_single_bit(u16((ldr >> std::countr_zero(ldr)) + 1)) &&
        j.tbs())
        return N4;
    // Step 3. Second hand already covered, or a block changes.
    if (j.playedSuit(1) == s && j.playedRank(1) < t) return N3e;
    if (c.BlockA != c.BlockB) return N3e;
    // Step 4. Partner led a singleton or from shortness.
    if (j.len(s, j.Ldr) <= 1) {
        // The incumbent is below partner's card, so it adds nothing to the trick; N-final then
        // judges whether to go up with the challenger.
        if (A.cardRank > t) return NFinal;
        int n = Touching(X, t);
        if (n == 0 || n >= 3) return N3e;
        if (!A.leaderWins) return NFinal;
        return N3e;
    }
    // Step 5. Partner led from length.
    if (j.declSide()) return NFinal;
    int fourth = j.seatAt(3);
    // Defenders finesse only against a fourth hand with at most two cards including the king or
    // queen, and not when partner led from three or more with dummy last. In the other cases third
    // hand simply plays high.
    if ((j.len(s, j.Ldr) > 2 && fourth == j.Dum) || j.len(s, fourth) > 2 ||
        !(j.mask(s, fourth) & Rel("KQ")))
        return NFinal;
    if ((X & Rel("AKQ")) == Rel("AQ") || (X & Rel("AK")) == Rel("AK")) return N3e;
    return NFinal;
}

// N-final third hand plays high, except a defender's top card that dummy covers.
Flow RuleNFinal(Judge& j) {
    // This rule ends in a verdict in every case. The challenger is taken unless a defender's
    // incumbent is the top card of the suit.
    if (!(j.A.cardRank == 0 && j.defender())) return Take;
    int s = j.ledSuit();
    int fourth = j.seatAt(3);
    if (fourth == j.Dum) return j.c.BlockB == 1 ? Keep : Take;
    // Declarer plays last here. The top card is held on to only if declarer is short in the suit
    // and dummy has neither the king nor the queen to be captured later.
    if (j.len(s, fourth) > 2 || (j.mask(s, j.Dum) & Rel("KQ"))) return Take;
    return Keep;
}

// N3e the lower of two equal cards is kept when it does as well.
Flow RuleN3e(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (!(j.g.search.LowerCandidateThird && A.leaderWins == B.leaderWins &&
          B.cardRank > j.window(B.cardSuit)))
        return N4;
    if (j.pos() != 2) return Keep;
    int s = j.ledSuit();
    // 13 lies beyond the lowest index, 12, so a second hand that did not follow counts as beaten
    // by any card.
    int c2 = j.playedSuit(1) == s ? j.playedRank(1) : 13;
    if (c2 < A.cardRank) return N4;
    // m is the higher of partner's card and the challenger, the best our side shows without the
    // incumbent. If second hand already beats it, saving the incumbent would lose the trick.
    int m = std::min<int>(j.ledRank(), B.cardRank);
    if (m > c2) return Keep;
    if (j.seatAt(1) == j.Dum) {
        // The cards between the two, whichever of them is higher.
        u16 C = Between(std::min<int>(A.cardRank, m), std::max<int>(A.cardRank, m));
        // If dummy and the judged seat hold all cards between, the lower one does the same work.
        // For indexes 2 and 5 these are 3 and 4. Touching cards leave C empty, and the test is
        // then true as well.
        u16 held = u16(j.mask(s, j.Dum) | j.mask(s, j.J));
        if ((held & C) == C) return Take;
    }
    return Keep;
}

// N4 third seat not following: ruff only what partner does not win.
Flow RuleN4(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (j.pos() != 2 || j.follows(A)) return Next;
    int s = j.ledSuit();
    u16 ldr = j.mask(s, j.Ldr);
    int r = j.ledRank();
    // A king or queen counts as master when the leader also holds every card above it, but only
    // for the declaring side. A defender's partner must have led the top card itself.
    bool master = r == 0 || (j.declSide() && (((ldr & Rel("AKQ")) == Rel("AKQ") && r <= 2) ||
                                              ((ldr & Rel("AK")) == Rel("AK") && r <= 1)));
    if (!master) return Next;
    bool ra = A.cardSuit == j.Trump, rb = B.cardSuit == j.Trump;
    // A ruff of partner's winner is dropped unless it is ahead on the leader's side.
    if (ra && !rb && j.c.LeaderEdge <= 0) return Take;
    if (rb && !ra && j.c.LeaderEdge >= 0) return Keep;
    return Next;
}

// N5 fewer finesses, then tricks won without trumps.
Flow RuleN5(Judge& j) {
    CompareState& c = j.c;
    if (j.tbs()) return Next;
    // The added 1 keeps the block flag from being lost at the floor: with no finesses on either
    // side, BlockB = 1 gives 0 against 1 and A is kept. Without it both would be 0.
    int a = std::max(j.A.lead.finesses() + 1 - c.BlockB, 0);
    int b = std::max(j.B.lead.finesses() + 1 - c.BlockA, 0);
    Flow f = Lower(a, b);
    if (f != Next) return f;
    return Greater(j.A.lead.plain() - c.LeadPenaltyA, j.B.lead.plain() - c.LeadPenaltyB);
}

// N6 tricks with the lead penalties, then the suit-running feature.
Flow RuleN6(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    Flow f = Greater(A.lead.tricksAlt - c.LeadPenaltyA, B.lead.tricksAlt - c.LeadPenaltyB);
    if (f != Next) return f;
    if (j.declSide() && !j.endgame()) {
        // The feature does not count when the other line contains a ruff in the same suit with
        // trumps still on both sides.
        if (c.FeatureA > c.FeatureB && !(j.tbs() && B.trumpPlayed && j.sameSuit())) return Keep;
        if (c.FeatureA < c.FeatureB && !(j.tbs() && A.trumpPlayed && j.sameSuit())) return Take;
    }
    return Greater(A.lead.tricks - c.LeadPenaltyA, B.lead.tricks - c.LeadPenaltyB);
}

// N7 defender leading through dummy: not from a broken holding.
Flow RuleN7(Judge& j) {
    if (!(j.defender() && j.g.search.SearchTrick == 1 && j.pos() == 0 && j.dZero() &&
          !j.sameSuit() && j.seatAt(1) == j.Dum))
        return Next;
    // A marked lead loses. Not marked are suits nearly played out, those where partner is known to
    // have four cards, those partner signalled in with the ace or king, and singletons.
    auto marked = [&](const Outcome& x) {
        int s = x.cardSuit;
        if (s > 3 || j.left(s) < 8 || j.g.know.InferredLengthMin(s, j.Pt) >= 4) return false;
        if (j.g.know.SignalSeat[s] == j.Pt && (j.mask(s, j.Pt) & Rel("AK"))) return false;
        if (j.len(s, j.J) < 2) return false;
        u16 m = j.mask(s, j.J);
        u16 f = m & Rel("AKQJ");
        // The broken holdings are the ace without the king, and a king, queen or king-jack with no
        // other honour among the top four.
        return (m & Rel("AK")) == Rel("A") ||
               ((m & Rel("AK")) != Rel("AK") && (f == Rel("K") || f == Rel("Q") || f == Rel("KJ")));
    };
    bool ma = marked(j.A), mb = marked(j.B);
    if (ma && !mb) return Take;
    if (mb && !ma) return Keep;
    return Next;
}

// N8 ruffs in the trick.
Flow RuleN8(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (A.trumpPlayed && B.trumpPlayed) {
        if (j.pos() == 0 && A.leaderWins != B.leaderWins) {
            bool aWins = A.leaderWins != 0;
            // When MasterTrumpsOnly is 1 the preference flips, and the line that loses the trick
            // is the better one.
            if (c.MasterTrumpsOnly == 1) aWins = !aWins;
            return Verdict(!aWins);
        }
        return Next;
    }
    if (A.trumpPlayed == B.trumpPlayed) return Next;
    const Outcome& R = A.trumpPlayed ? A : B;  // the ruffed line
    const Outcome& D = A.trumpPlayed ? B : A;
    if (j.pos() > 0) {
        // Behind a led top card a ruff gains nothing if both lines end the same way, so the line
        // without it is chosen.
        if (j.ledRank() == 0 && A.leaderWins == B.leaderWins) return Wins(j, D);
        return Next;
    }
    int w = R.trickWinner;
    if ((w >> 1) == (j.Ldr >> 1)) {
        int tl = j.trumps(j.Ldr), tp = j.trumps(j.Ldr ^ 1);
        // A ruff won by our side is welcome, except when the declaring side leads from the hand
        // with fewer trumps, where it may shorten the longer holding. A leader with no trumps is
        // exempt only if the suits differ, both sides have trumps and neither flag at the end is
        // set.
        bool keepLength =
            j.declSide() && j.suitContract() && tl < tp &&
            (tl > 0 || j.sameSuit() || !j.tbs() || c.MasterTrumpsOnly == 1 || c.PartnerTrumpShort);
        if (!keepLength) return Wins(j, R);
        if (j.sameSuit() && j.tbs() && A.cardRank == 0) return Next;
        return Wins(j, D);
    }
    // The opponents won the ruff. Defenders still choose it, while the declaring side avoids it
    // unless MasterTrumpsOnly is 1.
    if (c.MasterTrumpsOnly == 1 || j.isDefenderSeat(j.Ldr)) return Wins(j, R);
    return Wins(j, D);
}

// N9 complete lines: every remaining trick assigned.
Flow RuleN9(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (j.tbs()) return N10;
    // t is one less than the tricks left. With five left, t = 4: all() asks for at least four for
    // us, while res() and resAlt() ask that both sides together account for at least five.
    int t = j.tlm1();
    auto all = [&](const Outcome& x) { return x.lead.tricksAlt >= t; };
    auto res = [&](const Outcome& x) { return x.lead.tricks + x.other.tricks > t; };
    auto resAlt = [&](const Outcome& x) { return x.lead.tricksAlt + x.other.tricksAlt > t; };
    // N12 compares two lines of the same completeness. When just one is complete, N11 and N12 are
    // both skipped.
    if (all(A)) return all(B) ? N12 : N13;
    if (all(B)) return N13;
    if (resAlt(A) && resAlt(B)) return N12;
    if (!res(A)) return res(B) ? N13 : N11;
    if (!res(B)) return N13;
    bool shortSuit = false;
    if (j.pos() == 0) {
        for (int s : {int(A.cardSuit), int(B.cardSuit)})
            if (s < 4 && j.oursLong(s) < j.theirsLong(s) && (j.theirs(s) & Rel("AKQJ")) == Rel("A"))
                shortSuit = true;
    }
    // If both sure counts are full but at most one of the others is, the opponents' tricks are
    // compared, as they are for a lead in a suit where they are longer with only the ace on top.
    if ((j.pos() == 0 && shortSuit) || resAlt(A) || resAlt(B)) {
        Flow f = Lower(A.other.tricksAlt, B.other.tricksAlt);
        if (f != Next) return f;
    }
    return N11;
}

// N10 with trumps out on both sides.
Flow RuleN10(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (j.pos() == 2 && !j.sameSuit()) {
        int second = j.seatAt(1);
        // A trump played third that still loses to second hand is wasted, so that record loses.
        bool la = A.cardSuit == j.Trump && A.trickWinner == second;
        bool lb = B.cardSuit == j.Trump && B.trickWinner == second;
        if (la != lb) return Verdict(la);
    }
    Flow f = Greater(A.lead.plain(), B.lead.plain());
    if (f != Next) return f;
    // The opponents' trump tricks are taken out if neither card is a trump. With 4 tricks, 2 of
    // them trumps, in A and 3 without trumps in B, d = 1 - 2 = -1 and A is kept.
    int d = A.other.tricksAlt - B.other.tricksAlt;
    if (A.cardSuit != j.Trump && B.cardSuit != j.Trump)
        d -= A.other.trumpTricks - B.other.trumpTricks;
    if (d < 0) return Keep;
    if (d > 0) return Take;
    return N13;
}

// N11 who wins the trick, then our holding patterns in the suits led.
Flow RuleN11(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    // With incomplete lines the one that gives up this trick is preferred. N12 makes the opposite
    // choice for complete ones.
    if (A.leaderWins && !B.leaderWins) return Take;
    if (!A.leaderWins && B.leaderWins) return Keep;
    if (!A.leaderWins) return N13;
    u16 ua = j.A.cardSuit < 4 ? j.ours(A.cardSuit) : 0,
        ub = j.B.cardSuit < 4 ? j.ours(B.cardSuit) : 0;
    struct Pat {
        u16 mask, value;
    };
    // The order matters: the first pattern that either suit shows settles the rule. A suit that
    // shows it alone loses, and if both do, the later patterns are not tried.
    for (Pat p : {Pat{Rel("AKQJT"), Rel("QJT")}, Pat{Rel("AKQJ"), Rel("KQJ")},
                  Pat{Rel("AKQJ"), Rel("KQ")}}) {
        bool pa = (ua & p.mask) == p.value, pb = (ub & p.mask) == p.value;
        if (pa && pb) return N13;
        if (pa != pb) return Verdict(pa);
    }
    return N13;
}

// N12 complete lines on lead: cash the suit that runs.
Flow RuleN12(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (j.pos() == 0 && A.other.tricksAlt >= 1 && !j.sameSuit()) {
        if (A.leaderWins != B.leaderWins) {
            const Outcome& W = A.leaderWins ? A : B;
            int s = W.cardSuit;
            // The suit runs if our combined hands hold as many top cards as the longer opposing
            // hand has cards. Against 3-2 that means ace, king and queen, with at least three
            // cards in one of our hands.
            int d = j.theirsLong(s);
            if (j.oursLong(s) >= d && (j.ours(s) & TopBits(d)) == TopBits(d)) return Wins(j, W);
        }
        // The incumbent is tested against all patterns before the challenger, so it wins when both
        // suits fit. The king must lie with partner in the first two.
        for (const Outcome* x : {&A, &B}) {
            int s = x->cardSuit;
            u16 U = j.ours(s), X = j.mask(s, j.J);
            int hand = j.oursLong(s);
            if ((U & Rel("AKQJT")) == Rel("KJT") && !(X & Rel("K")) && j.len(s, j.Pt) >= 2)
                return Wins(j, *x);
            if ((U & Rel("AKQJT")) == Rel("KJ") && !(X & Rel("K")) && !(X & Rel("J")))
                return Wins(j, *x);
            if ((U & Rel("AKQJT")) == Rel("QJT") && A.other.tricksAlt >= 2 && hand >= 3)
                return Wins(j, *x);
            if ((U & Rel("AKQ")) == Rel("KQ") && hand >= 2) return Wins(j, *x);
        }
    }
    if (A.leaderWins != B.leaderWins) return Verdict(B.leaderWins);
    return N13;
}

// N13 cash a top card in the suit partner can ruff later.
Flow RuleN13(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    // Only with level edges: the top card is cashed while partner is void in the suit and still
    // has a trump. If both cards qualify, the incumbent is kept.
    if (!(j.pos() == 0 && j.tbs() && (!(A.trumpPlayed || B.trumpPlayed) || j.sameSuit()) &&
          j.declSide() && j.trumps(j.Pt) > 0 && j.dZero()))
        return Next;
    for (const Outcome* x : {&A, &B})
        if (x->cardRank == 0 && x->leaderWins && j.len(x->cardSuit, j.Pt) == 0) return Wins(j, *x);
    return Next;
}

// N14 lead the singleton of the hand short in trumps.
Flow RuleN14(Judge& j) {
    CompareState& c = j.c;
    if (!(j.declSide() && !j.sameSuit() && j.tbs() && j.atDecision() && j.pos() == 0)) return Next;
    // The singleton has to lie in the hand that is flagged as short in trumps, so that a later
    // ruff there uses its short trumps.
    auto marked = [&](const Outcome& x) {
        int s = x.cardSuit;
        return (j.len(s, j.Pt) == 1 && c.PartnerTrumpShort) ||
               (j.len(s, j.J) == 1 && c.LeaderTrumpShort);
    };
    bool ma = marked(j.A), mb = marked(j.B);
    if (ma != mb) return Verdict(mb);
    return Next;
}

// N15 the edges, then partner's known length on the opening lead.
Flow RuleN15(Judge& j) {
    CompareState& c = j.c;
    // Past these four tests both edges are 0, and the rules that follow can rely on it.
    if (c.LeaderEdge > 0) return Keep;
    if (c.LeaderEdge < 0) return Take;
    if (c.OtherEdge < 0) return Keep;
    if (c.OtherEdge > 0) return Take;
    if (j.opening() && j.pos() == 0 && !j.sameSuit()) {
        // Lengths come from the inferences, not from the holdings: a suit where partner is known
        // to have four is preferred, then one where an opponent has four is avoided.
        const HandInferences& k = j.g.know;
        int sa = j.A.cardSuit, sb = j.B.cardSuit;
        bool pa = k.InferredLengthMin(sa, j.Pt) >= 4, pb = k.InferredLengthMin(sb, j.Pt) >= 4;
        if (pa != pb) return Verdict(pb);
        bool oa = std::max(k.InferredLengthMin(sa, j.O1), k.InferredLengthMin(sa, j.O2)) >= 4;
        bool ob = std::max(k.InferredLengthMin(sb, j.O1), k.InferredLengthMin(sb, j.O2)) >= 4;
        if (oa != ob) return Verdict(oa);
    }
    return Next;
}

// N16 the sure count, then fewer finesses with trumps out.
Flow RuleN16(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    // The declaring side counts its own tricks, a defender the fewest for the other side.
    Flow f = j.declSide() ? Greater(A.lead.tricks, B.lead.tricks)
                          : Lower(A.other.tricks, B.other.tricks);
    if (f != Next) return f;
    if (j.tbs()) {
        // Unlike N5 there is no added 1, so a block flag has no effect on a line without finesses.
        int a = std::max(A.lead.finesses() - c.BlockB, 0),
            b = std::max(B.lead.finesses() - c.BlockA, 0);
        if ((f = Lower(a, b)) != Next) return f;
        if (A.leaderWins != B.leaderWins) return Verdict(B.leaderWins);
    }
    return Next;
}

// N17 a defender does not cash a top card when another card does as well.
Flow RuleN17(Judge& j) {
    if (!(j.defender() && !j.sameSuit())) return Next;
    bool ta = j.A.cardRank == 0, tb = j.B.cardRank == 0;
    if (ta != tb) return Verdict(ta);
    // Neither or both are top cards: a defender with two different suits goes straight to N21 and
    // skips N18 to N20.
    return N21;
}

// N18 declarer's side drawing trumps from the short hand first.
Flow RuleN18(Judge& j) {
    const Outcome& A = j.A;
    if (!(j.declSide() && j.pos() == 0 && A.cardSuit == j.Trump && j.B.cardSuit == j.Trump))
        return Next;
    int t = j.trumps(j.J), p = j.trumps(j.Pt);
    // Half the opposing trumps plus one, but at least 3: five out give 3, seven give 4. A hand
    // with fewer trumps than this counts as short.
    int n = std::max(3, (j.trumps(j.O1) + j.trumps(j.O2)) / 2 + 1);
    if (t < p && t < n && (A.trickWinner != j.Pt || t + p <= A.lead.trumpTricks)) return Keep;
    if (t > p && p < n) return Take;
    return Next;
}

// N19 one trick deep: let partner win rather than the leader himself.
Flow RuleN19(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (!A.leaderWins || j.g.search.MaxSearchTrick >= 2) return Next;
    bool noTrump = A.cardSuit != j.Trump && B.cardSuit != j.Trump;
    // Two cards of one suit count as equal enough, except at the decision lead when a block flag
    // differs or when two cards face three or more with partner, where the winning hand matters
    // for running the suit.
    bool same =
        j.sameSuit() &&
        !(j.atDecision() && j.pos() == 0 &&
          (c.BlockA != c.BlockB || (j.len(A.cardSuit, j.Pt) >= 3 && j.len(A.cardSuit, j.J) == 2)));
    bool diff = !j.sameSuit() && j.tbs() && noTrump;
    if (!(same || diff)) return Next;
    bool la = A.trickWinner == j.Ldr, lb = B.trickWinner == j.Ldr;
    if (la == lb) return Next;
    if (j.tbs() && noTrump && !j.endgame()) c.Decisive = 1;
    return Verdict(la);
}

// N20 the other side's potential, then the grade.
Flow RuleN20(Judge& j) {
    Flow f = Lower(j.A.other.potential(), j.B.other.potential());
    if (f != Next) return f;
    // A ruff in either line makes the grades unfit for comparison, so only potential counts then.
    if (!j.A.trumpPlayed && !j.B.trumpPlayed) return Greater(j.A.lead.grade(), j.B.lead.grade());
    return Next;
}

// N21 the leader's side's potential; equal goes to the tie-breaks.
Flow RuleN21(Judge& j) {
    Flow f = Greater(j.A.lead.potential(), j.B.lead.potential());
    // Tie and not Next: the label after N21 is TieEnd, so a plain pass would keep the incumbent
    // without trying the tie-breaks.
    return f != Next ? f : Tie;
}

}  // namespace mb
