// Rules R1-R20: the computer's side, both seats, up to the side split.
#include "asmRules.h"

namespace mb {

namespace {

// A verdict for record x: keep when x is the incumbent.
inline Flow Wins(const Judge& j, const Outcome& x) { return &x == &j.A ? Keep : Take; }
// Wins and Loses tell the records apart by address, so x must refer to j.A or j.B itself. A copy
// of the incumbent would be read as the challenger and turn the verdict round.
inline Flow Loses(const Judge& j, const Outcome& x) { return &x == &j.A ? Take : Keep; }

}  // namespace

// R1 defender's lead away from an ace: charge the edge, no verdict.
Flow RuleR1(Judge& j) {
    // The rule speaks only through the shared state. A charge against A lowers LeaderEdge, a
    // charge against B raises it, so it has to run before the rules that read the edge, such as
    // R8, R9 and R11.
    CompareState& c = j.c;
    if (!(j.pos() == 0 && j.g.search.SearchTrick == 1 && !j.opening() &&
          j.tlm1() > j.g.level.EndgameThreshold && j.g.contract.Level <= 5 && j.defender() &&
          !j.sameSuit() && j.dZero()))
        return Next;
    // A suit counts with eight or more cards left and the ace in this hand without the king. It is
    // let off when partner is the signalling seat and the two hands hold ace and king between
    // them, which puts the king with partner.
    auto away = [&](const Outcome& x) {
        int s = x.cardSuit;
        if (j.left(s) < 8 || (j.mask(s, j.J) & Rel("AK")) != Rel("A")) return false;
        return !(j.g.know.SignalSeat[s] == j.Pt && (j.ours(s) & Rel("AK")) == Rel("AK"));
    };
    if (away(j.A)) {
        c.LeaderEdge--;
        c.EdgeAdjusted = 1;
    }
    // Both tests run, without an else: if both records lead away from an ace, the edge returns to
    // its old value while EdgeAdjusted stays set.
    if (away(j.B)) {
        c.LeaderEdge++;
        c.EdgeAdjusted = 1;
    }
    return Next;
}

// R2 second-hand defender plays low early: keep the lowest low card.
Flow RuleR2(Judge& j) {
    // Ranks count downwards from 0 for the top card, so a larger cardRank is a lower card.
    if (j.pos() != 1 || !j.defender() || !j.follows(j.A) || j.left(j.ledSuit()) < 11) return Next;
    if (j.A.cardRank >= 5) return Take;
    // Rank 4 gives way only when the hand also holds rank 5. With ranks 4 and 5 in hand and A
    // playing the 4 the answer is Take; without the 5 the question passes on.
    if (j.A.cardRank == 4 && Has(j.mask(j.A.cardSuit, j.J), 5)) return Take;
    return Next;
}

// R3 defender leads from a solid sequence: the top of it is as good as any.
Flow RuleR3(Judge& j) {
    if (!(j.sameSuit() && j.pos() == 0 && !j.opening() && j.defender() && j.dZero() &&
          j.A.cardRank <= 2))
        return Next;
    int s = j.A.cardSuit;
    u16 m = j.mask(s, j.J);
    // At least one of the top three must be present, because countr_zero of an empty mask returns
    // 16, which is no card to start a run from.
    if (!(m & Rel("AKQ"))) return Next;
    // Bit 0 is the top card, so the lowest set bit is the highest honour held. From KQJ the run
    // starts at 1 and is three long.
    int n = TopRunFrom(m, std::countr_zero(u16(m & Rel("AKQ"))));
    int others = 0;
    // The hands counted are partner's and declarer's; dummy is compared separately below. A run of
    // three stands up to three cards in those two hands together and up to three in dummy. Keep is
    // then returned as a preference only, with Decisive cleared.
    for (int seat = 0; seat < 4; seat++)
        if (seat != j.J && seat != j.Dum) others += j.len(s, seat);
    if (n >= others && n >= j.len(s, j.Dum)) {
        j.c.Decisive = 0;
        return Keep;
    }
    return Next;
}

// R4 declarer's side with the only trumps left runs a side suit.
Flow RuleR4(Judge& j) {
    if (!(!j.tbs() && j.declSide() && j.pos() == 0 && !j.sameSuit() && j.suitContract() &&
          j.dZero() && j.trumps(j.J) > 0 && j.trumps(j.Pt) > 0))
        return Next;
    // One unsuitable suit ends the rule for both records. The suits meant are those whose honours
    // lack the ace, or ace and king, so that they must first lose the lead before they run.
    for (const Outcome* x : {&j.A, &j.B}) {
        int s = x->cardSuit;
        u16 u = j.ours(s);
        int lj = j.len(s, j.J), lp = j.len(s, j.Pt);
        if (lj > 2 && lp > 2 &&
            ((u & Rel("AKQJT")) == Rel("QJT") || (u & Rel("AKQJ")) == Rel("KQJ")))
            return Next;
        if ((lj <= 2 || lp <= 2) && (u & Rel("AKQ")) == Rel("KQ")) return Next;
    }
    struct Run {
        bool runnable, voidShort;
        int rest;
    };
    // Estimates whether a suit can be run by cashing the top cards and ruffing the remainder in
    // the shorter hand. A trump lead returns all false, so it loses to any runnable side suit.
    auto run = [&](const Outcome& x) {
        Run r{false, false, 0};
        int s = x.cardSuit;
        if (s == j.Trump) return r;
        int lj = j.len(s, j.J), lp = j.len(s, j.Pt);
        int shortHand = lj <= lp ? j.J : j.Pt;
        int sh = std::min(lj, lp), lo = std::max(lj, lp);
        int w = TopRun(j.ours(s));
        // Once the top run reaches the opponents' count nobody can follow any more, so the small
        // cards of the long hand win too and the full length is used.
        if (w >= j.theirsTotal(s)) w = lo;
        // One trump of the short hand is held back. With five cards opposite two, three top
        // winners and three trumps in the short hand, ruffs is min(3, 2) = 2; 3 + 2 covers the
        // five cards, so the suit is runnable and rest is 2.
        int ruffs = std::min(lo - sh, j.trumps(shortHand) - 1);
        r.runnable = w >= sh && w + ruffs >= lo;
        r.voidShort = sh == 0;
        r.rest = lo - w;
        return r;
    };
    Run a = run(j.A), b = run(j.B);
    Flow f = Next;
    if (a.runnable != b.runnable)
        f = Verdict(b.runnable);
    else if (a.runnable) {
        // Reached only when both suits run. The tests go in order of weight: a void in the short
        // hand, then trickFeature equal to 1, then at least two cards to be ruffed; the first
        // difference decides.
        if (a.voidShort != b.voidShort)
            f = Verdict(b.voidShort);
        else if ((j.A.trickFeature == 1) != (j.B.trickFeature == 1))
            f = Verdict(j.B.trickFeature == 1);
        else if ((a.rest >= 2) != (b.rest >= 2))
            f = Verdict(b.rest >= 2);
    }
    // Read as kept: every one of the four verdicts clears Decisive, not
    // only the first; the later ones also rest on equal tricks.
    if (f != Next) j.c.Decisive = 0;
    return f;
}

// R5 solid suit flag: our top cards cover every round the opponents follow.
Flow RuleR5(Judge& j) {
    CompareState& c = j.c;
    // Cleared before the suit test, so that a pair in different suits leaves 0 behind and not the
    // result of another comparison. R13 reads the flag in its item 6.
    c.SuitSolid = 0;
    if (!j.sameSuit()) return Next;
    int s = j.A.cardSuit;
    int o = j.theirsTotal(s);
    if (j.pos() == 3 && j.playedSuit(0) == s && j.playedSuit(2) == s) o--;
    // d is the number of rounds to cover: no more than the opponents can follow and no more than
    // our longer hand can play. The fourth-seat corrections before and after it allow for the
    // trick in progress.
    int d = std::min(o, j.oursLong(s));
    if (j.pos() == 3 && j.A.cardRank > d) d--;
    u16 u = j.ours(s);
    // One round or none needs no honours. A d of 6 or more matches no case below and so stays not
    // solid.
    bool solid = d <= 1;
    // Each case accepts d + 1 cards in sequence from the ace, or d + 1 from the king when the ace
    // is missing. For d = 3 that is AKQJ, or KQJT without the ace.
    switch (d) {
        case 2:
            solid = (u & Rel("AKQ")) == Rel("AKQ") || (u & Rel("AKQJ")) == Rel("KQJ");
            break;
        case 3:
            solid = (u & Rel("AKQJ")) == Rel("AKQJ") || (u & Rel("AKQJT")) == Rel("KQJT");
            break;
        case 4:
            solid = (u & Rel("AKQJT")) == Rel("AKQJT") || (u & Rel("AKQJT9")) == Rel("KQJT9");
            break;
        case 5:
            solid = (u & Rel("AKQJT9")) == Rel("AKQJT9") || (u & Rel("AKQJT98")) == Rel("KQJT98");
            break;
        default:
            break;
    }
    // The second-highest doubleton that partner's entry unblocks.
    u16 top = d == 3 ? Rel("AKQJT") : d == 4 ? Rel("AKQJT9") : Rel("AKQJT98");
    // A gap is the king-high sequence exactly one card short of what the switch asks: for d = 3,
    // KQJ without ace and ten.
    bool gap = (d == 3 && (u & Rel("AKQJT")) == Rel("KQJ")) ||
               (d == 4 && (u & Rel("AKQJT9")) == Rel("KQJT")) ||
               (d == 5 && (u & Rel("AKQJT98")) == Rel("KQJT9"));
    // The value 2 is bit 1 alone, so this hand's doubleton is the king with one card below the
    // window.
    if (!solid && gap && j.len(s, j.J) == 2 && (j.mask(s, j.J) & top) == 2) {
        int limit = d == 5 ? 5 : 4;
        // In third or fourth seat partner has already played, and the suit passes only if that
        // card ranks below the limit; a higher one has spent an honour the sequence counts on. In
        // the first two seats partner's card is still to come.
        if (j.pos() <= 1 || j.playedRank(j.pos() - 2) > limit) solid = true;
    }
    c.SuitSolid = solid;
    return Next;
}

// R6 declarer's side second or fourth at the decision: keep the lead
// that holds trump control next trick.
Flow RuleR6(Judge& j) {
    CompareState& c = j.c;
    // RootTrickPos equal to the current seat, together with SearchTrick 1, ties the rule to the
    // real decision. Seats 1 and 3 play against the leader, so leaderWins false in both records
    // means our side takes the trick either way and only the next lead is left to compare.
    int rp = j.g.search.RootTrickPos;
    if (!(j.declSide() && j.g.search.SearchTrick == 1 && rp == j.pos() && (rp == 1 || rp == 3) &&
          j.tbs() && c.MasterTrumpsOnly != 1 && j.dZero() && !j.A.leaderWins && !j.B.leaderWins))
        return Next;
    // Only the low bit of NextLead counts here. Values 3 and 1 are therefore equal and pass to the
    // next rule.
    if ((c.NextLeadA & 1) != (c.NextLeadB & 1)) return Verdict(c.NextLeadB & 1);
    return Next;
}

// R7 trick-winning preferences at the decision itself.
Flow RuleR7(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    // The rule breaks ties only: our own side's edge, its tricksAlt and the features must all be
    // equal before the trick itself is looked at.
    int edge = j.side() == 0 ? c.LeaderEdge : c.OtherEdge;
    if (!(j.atDecision() && j.mine(A).tricksAlt == j.mine(B).tricksAlt && edge == 0 &&
          c.FeatureA == c.FeatureB))
        return Next;
    bool wa = j.weWin(A), wb = j.weWin(B);
    if (!wa && !wb) {
        // A ruff that loses the trick still takes a trump out.
        if (j.sameSuit() && A.trumpPlayed != B.trumpPlayed) return Verdict(B.trumpPlayed);
        return Next;
    }
    // When both lines win the preference is the reverse of the losing case above: the line that
    // spends no trump is chosen.
    if (wa && wb) {
        if (j.tbs()) return Next;
        if (j.pos() == 0 && !j.sameSuit() && A.cardSuit != j.Trump && B.cardSuit != j.Trump) {
            // A is tested first, so it is kept if both suits qualify. The exception favours
            // ruffing out a suit of three or more headed by the king without the ace, where the
            // opponents have five cards at most.
            for (const Outcome* x : {&A, &B}) {
                int s = x->cardSuit;
                u16 m = j.mask(s, j.J);
                if (j.theirsTotal(s) <= 5 && j.len(s, j.J) >= 3 && (m & Rel("AK")) == Rel("K") &&
                    x->trumpPlayed)
                    return Wins(j, *x);
            }
        }
        if (A.trumpPlayed != B.trumpPlayed) {
            if (j.dZero()) c.Decisive = 0;
            return Verdict(A.trumpPlayed);
        }
        return Next;
    }
    // One line wins, the other loses: a ruff that wins against a side card.
    const Outcome& W = wa ? A : B;
    const Outcome& Lz = wa ? B : A;
    // From here exactly one line wins the trick. Only a winning trump against a losing side card
    // is judged; other pairs pass on.
    if (!(Lz.cardSuit != j.Trump && W.cardSuit == j.Trump && W.trumpPlayed)) return Next;
    if (!(j.declSide() && j.side() == 1)) return Wins(j, W);
    int t = j.trumps(j.J), p = j.trumps(j.Pt);
    int e3 = j.trumps(j.seatAt(2));
    // The third hand's trump on this trick no longer counts against our length.
    if (j.pos() == 3 && j.playedSuit(2) == j.Trump) e3--;
    int e = std::max(e3, j.trumps(j.seatAt(0)));
    int opp = j.trumps(j.O1) + j.trumps(j.O2);
    // Refusing the ruff is considered only when our trumps are longer than partner's, just level
    // with the longest opposing holding, and partner, with a trump and a single card in the led
    // suit, can soon ruff instead. With 4 and 3 trumps against 4 and 2, t equals e and 7 exceeds
    // 6, so the rule goes on if partner's led suit is a singleton.
    if (t <= p || p < 1 || t != e || t + p <= opp || j.len(j.ledSuit(), j.Pt) != 1)
        return Wins(j, W);
    // The ruff would cost the trump length that controls the hand.
    int lw = wa ? c.LeaderEdge : -c.LeaderEdge;
    // The edge is turned to W's view. We play against the leader here, so a value below zero
    // speaks for the ruff, which is then kept without being decisive; zero or more gives it up.
    if (lw >= 0) return Loses(j, W);
    c.Decisive = 0;
    return Wins(j, W);
}

// R8 side-suit winners (no verdict), and where the list goes next.
Flow RuleR8(Judge& j) {
    CompareState& c = j.c;
    // The winners are counted before any of the exits, because R11 reads SideWinners and R10a
    // reads RestA and RestB as well.
    int sum = 0;
    int wOf[4] = {0, 0, 0, 0};
    for (int s = 0; s < 4; s++) {
        int w = TopRun(j.ours(s));
        // A run that outlasts the opponents makes every card of the longer hand a winner, as in
        // R4.
        if (w >= j.theirsTotal(s)) w = j.oursLong(s);
        wOf[s] = w;
        if (s != j.Trump) sum += w;
    }
    c.SideWinners = u8(sum);
    // Gives the long cards left to set up, after the winners and the rounds the short hand can
    // follow. Five opposite two with three winners gives 5 - 3 = 2; five opposite four gives 1.
    // The index is masked so that a suit value above 3 stays inside the array before the test
    // turns it into 0.
    auto rest = [&](int s) {
        int w = wOf[s & 3];
        if (s > 3 || w >= 4) return 0;
        return j.oursLong(s) - std::max(w, j.oursShort(s));
    };
    c.RestA = int8_t(rest(j.A.cardSuit));
    c.RestB = int8_t(rest(j.B.cardSuit));
    // An edge for the leader's side skips the ruffing and trump management rules and goes straight
    // to the trump lead comparison.
    if (c.LeaderEdge != 0) {
        c.Decisive = 1;
        return R11;
    }
    // The other side's edge points to the record that plays a trump, so R9 and R10 are passed over
    // and the trump plan is judged first.
    if ((c.OtherEdge > 0 && j.A.cardSuit == j.Trump) ||
        (c.OtherEdge < 0 && j.B.cardSuit == j.Trump))
        return R10a;
    return Next;
}

// R9 ruffed winners: a top card that gets ruffed loses to the other line.
Flow RuleR9(Judge& j) {
    if (j.pos() != 0) return Next;
    CompareState& c = j.c;
    // True when a trump falls on a trick the leader's side wins although the card led was good by
    // itself: the top card, or one from a run as long as the suit in the hands counted.
    auto ruffed = [&](const Outcome& x) {
        if (!x.trumpPlayed || !x.leaderWins) return false;
        if (x.cardRank == 0) return true;
        int s = x.cardSuit;
        // Declarer's side leaves out its own partner hand, so the count covers the opponents. A
        // defender leaves out dummy and counts partner and declarer.
        int skip = j.J == j.Dum ? j.Decl : j.Dum;
        int others = 0;
        for (int seat = 0; seat < 4; seat++)
            if (seat != j.J && seat != skip) others += j.len(s, seat);
        return TopRun(j.mask(s, j.J)) >= others;
    };
    // With the edge at zero and both lines ruffed, this first test decides and the challenger is
    // taken.
    if (c.LeaderEdge <= 0 && ruffed(j.A)) return Take;
    if (c.LeaderEdge >= 0 && ruffed(j.B)) return Keep;
    return Next;
}

// R10 not overtaking partner's honours.
Flow RuleR10(Judge& j) {
    if (!j.sameSuit()) return Next;
    int s = j.A.cardSuit;
    // The comparisons below are for equality: partner must hold exactly these cards in the suit
    // and no small one to play instead, so an honour of ours would fall together with partner's.
    u16 P = j.mask(s, j.Pt);
    int a = j.A.cardRank, b = j.B.cardRank;
    bool dz = j.dZero();
    if (P == Rel("A") || P == Rel("AK")) return Take;
    if (P == Rel("K") && a == 2) return Take;
    if (P == Rel("Q")) {
        // Against a lone queen the king is given up, except when B is the jack or dZero does not
        // hold.
        if (a == 1 && !(b == 3 || !dz)) return Take;
        if (a == 3) return Take;
    }
    if (P == Rel("KQ") && a == 3) return Take;
    // A lone king or queen has had its tests above. The rest looks at the card partner has already
    // played, which exists only from third seat on, and it is left out when BlockB is set.
    if (P == Rel("K") || P == Rel("Q") || j.pos() < 2 || j.c.BlockB != 0) return Next;
    if (j.playedSuit(j.pos() - 2) != s) return Next;
    // The same idea applied to the card on the table. On partner's ace nothing higher than needed
    // is spent; on partner's king only rank 0 escapes the Take.
    int pc = j.playedRank(j.pos() - 2);
    if (pc == 0) return Take;
    if (pc == 1 && a >= 2) return Take;
    if (pc == 2) {
        if (a == 1 && !(b == 3 || !dz)) return Take;
        if (a >= 3) return Take;
    }
    return Next;
}

// R10a trump management by declarer's side on lead.
Flow RuleR10a(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    // The common way out: the verdict is left to R11 and counts as decisive, undoing a Decisive
    // cleared earlier in this rule.
    auto skip = [&]() {
        c.Decisive = 1;
        return Flow(R11);
    };
    if (!(j.pos() == 0 && j.declSide() && A.other.trumpTricks == B.other.trumpTricks &&
          (A.lead.trumpTricks > 0 || B.lead.trumpTricks > 0)))
        return skip();
    // Step 1. Trump tricks our two hands can make by drawing.
    c.DrawExact = 0;
    int t = j.trumps(j.J), p = j.trumps(j.Pt);
    // Each hand counts its trumps beyond two, plus two for both together. With 5 and 3 trumps E is
    // 3 + 1 + 2 = 6; with 2 and 1 it is 2.
    int E = std::max(t - 2, 0) + std::max(p - 2, 0) + 2;
    int tA = j.totalTrumpTricks(A), tB = j.totalTrumpTricks(B);
    int T = std::max(tA, tB);
    if (E > T) return skip();
    // An exact match goes on, but it switches off the singleton ruff in step 4 and ends step 6 at
    // once.
    if (E == T) c.DrawExact = 1;
    // Step 2. Expected trump tricks after the opponents' trumps are drawn.
    int d = j.theirsLong(j.Trump);
    int o1 = j.trumps(j.O1), o2 = j.trumps(j.O2);
    if (o1 == o2 && o1 != 0) {
        // With the opponents' trumps evenly split one more round may be needed. Two bits of the
        // random word are tested, and only both clear leaves d as it was.
        if (j.g.RandomWord() & 0x3000) d++;
        if (c.OtherEdge == 0) c.Decisive = 0;
    }
    int cl = std::max(t, p), el = std::min(t, p);
    // Must follow the even-split case, since it sets Decisive again when the draw takes more
    // rounds than the short trump hand has cards.
    if (d > el) c.Decisive = 1;
    // The long hand keeps its full length and the short hand adds what remains after the draw.
    // With 5 and 3 trumps, d = 2 gives 5 + 1 = 6 and d = 3 gives 5.
    int X = cl + std::max(el - d, 0);
    c.ExpectedTrumpTricks = u8(X);
    // Step 3. Which lines make more trump tricks than expected.
    bool la = j.leadsTrump(A), lb = j.leadsTrump(B);
    // A two-bit set: 1 stands for line A, 2 for line B, 3 for both, and 0 for no line above the
    // expected count.
    int etl = 0;
    if (la && !lb) {
        // The trump lead is left to R11 when its tricks are firm, with tricksAlt equal to tricks,
        // and it either takes more than the other line or ties with enough side winners. Otherwise
        // only the other line's trump count is held against X.
        if (A.lead.tricksAlt == A.lead.tricks &&
            (A.lead.tricksAlt > B.lead.tricksAlt ||
             (A.lead.tricksAlt == B.lead.tricksAlt && c.SideWinners > B.lead.plain())))
            return skip();
        if (X > tB) return skip();
        etl = X == tB ? 0 : 2;
    } else if (lb && !la) {
        if (B.lead.tricksAlt == B.lead.tricks &&
            (B.lead.tricksAlt > A.lead.tricksAlt ||
             (B.lead.tricksAlt == A.lead.tricksAlt && c.SideWinners > A.lead.plain())))
            return skip();
        if (X > tA) return skip();
        etl = X == tA ? 0 : 1;
    } else if (la && lb) {
        return skip();
    } else {
        // Kept as written: "X <= tB" (not "<"), so B's bit goes with A's
        // also when B only reaches the expected count.
        if (X < tA)
            etl = X <= tB ? 3 : 1;
        else if (X > tA) {
            // Line A falls short here. With X = 6, tA = 5 and tB = 7 the result is 2; with tB = 6
            // or less neither line beats the plan and the rule ends.
            if (X >= tB) return skip();
            etl = 2;
        } else {
            // Line A meets X exactly. B below it ends the rule, B level gives 0, and B above gives
            // 2.
            if (X > tB) return skip();
            etl = X == tB ? 0 : 2;
        }
    }
    c.ExtraTrumpLines = u8(etl);
    // Step 4. Ruff potential of the short hand in each record's suit.
    int ruffA = 0, ruffB = 0;
    if (!j.sameSuit() && t >= 2 && p >= 2) {
        // Grades the short hand's ruffing chance in x's suit: 2 for a singleton, 1 for a
        // doubleton, 0 otherwise, a void included. It needs long cards left to set up and at least
        // as many lead trump tricks as the other record.
        auto ruff = [&](const Outcome& x, const Outcome& y, int rest) {
            int s = x.cardSuit;
            if (x.lead.trumpTricks < y.lead.trumpTricks || rest <= 0 || s == j.Trump) return 0;
            int lj = j.len(s, j.J), lp = j.len(s, j.Pt);
            if (lj == lp) return 0;
            int sh = lj < lp ? j.J : j.Pt, lo = lj < lp ? j.Pt : j.J;
            int n = j.len(s, sh);
            // The hand short in the suit must not be the longer trump hand, and both opponents
            // must hold more cards there than it does, so that they still follow when it ruffs.
            // Four opposite one with four in each opposing hand passes and gives 2.
            if (j.trumps(sh) > j.trumps(lo) || j.len(s, j.O1) <= n || j.len(s, j.O2) <= n) return 0;
            if (n == 1) return c.DrawExact ? 0 : 2;
            return n == 2 ? 1 : 0;
        };
        ruffA = ruff(A, B, c.RestA);
        ruffB = ruff(B, A, c.RestB);
    }
    auto bitOf = [](const Outcome* x, const Outcome* a) { return x == a ? 1 : 2; };
    // Step 5. The favoured ruffing line.
    const Outcome* fav = nullptr;
    // The better ruffing chance comes first. Equal chances other than zero are split by etl, but
    // only if it names a single line.
    if (ruffA != ruffB)
        fav = ruffA > ruffB ? &A : &B;
    else if (ruffA != 0 && (etl == 1 || etl == 2))
        fav = etl == 1 ? &A : &B;
    bool step7 = false;
    if (fav) {
        if (etl == 0)
            step7 = true;
        else if (!(etl & bitOf(fav, &A)))
            return skip();
        else {
            // The choice is only a preference when two or more long cards remain and the line
            // makes fewer than two trump tricks above X.
            int rest = fav == &A ? c.RestA : c.RestB;
            if (fav->leaderWins && c.OtherEdge == 0 && rest >= 2 &&
                j.totalTrumpTricks(*fav) - X < 2)
                c.Decisive = 0;
            return Wins(j, *fav);
        }
    }
    // Step 6. Ruffing winners with the long trump hand kept.
    if (!step7) {
        if (c.DrawExact) return skip();
        // k is the seat with the longer trumps. With equal length it is 4, which matches no seat,
        // so the winner test below then stops nothing.
        int k = t > p ? j.J : p > t ? j.Pt : 4;
        // Both flags can be set only when the two lines have equal lead trump tricks; etl must
        // then name one line, or the rule ends.
        bool rwA = A.lead.trumpTricks >= B.lead.trumpTricks && A.trumpPlayed && A.leaderWins;
        bool rwB = B.lead.trumpTricks >= A.lead.trumpTricks && B.trumpPlayed && B.leaderWins;
        if (rwA && rwB) {
            if (etl == 1)
                fav = &A;
            else if (etl == 2)
                fav = &B;
            else
                return skip();
        } else if (rwA || rwB) {
            fav = rwA ? &A : &B;
        } else {
            return skip();
        }
        // A ruff won in the long trump hand adds no trick to its length, so only ruffs elsewhere
        // go on.
        if (fav->trickWinner == k) return skip();
        if (etl == 0)
            step7 = true;
        else if (!(etl & bitOf(fav, &A)))
            return skip();
        else if (fav == &B) {
            // Taking B is not final when A leads another side suit, or when A wins the trick
            // unruffed with one of the two top cards of the same suit.
            if ((!j.sameSuit() && A.cardSuit != j.Trump) ||
                (j.sameSuit() && !A.trumpPlayed && A.leaderWins && A.cardRank <= 1))
                c.Decisive = 0;
            return Take;
        } else {
            if (B.cardSuit != j.Trump) c.Decisive = 0;
            return Keep;
        }
    }
    // Step 7. No extra trump line: decisive only where length or a void speaks.
    bool oneLeads = la != lb;
    bool half = false;
    if (oneLeads) {
        // The suit examined is that of the line which does not lead trumps. With 13 cards left,
        // seven in our hands pass, as 14 is at least 13; six give 12 and fail.
        int s = la ? B.cardSuit : A.cardSuit;
        half = s < 4 && 2 * (j.len(s, j.J) + j.len(s, j.Pt)) >= j.left(s);
    }
    // This assignment replaces whatever the earlier steps left in Decisive, and R11 then gives the
    // verdict.
    c.Decisive = (oneLeads && half) || o1 == 0 || o2 == 0;
    return R11;
}

// R11 trump leads while both sides hold trumps.
Flow RuleR11(Judge& j) {
    if (!j.tbs()) return Next;
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (j.pos() == 0 && j.leadsTrump(A) != j.leadsTrump(B)) {
        // N is the line that leads another suit and T the trump lead. Edges and next lead are
        // turned to N's view, so that one set of tests serves both orders of the records.
        bool nIsA = !j.leadsTrump(A);
        const Outcome& N = nIsA ? A : B;
        const Outcome& T = nIsA ? B : A;
        int e = nIsA ? c.LeaderEdge : -c.LeaderEdge;  // > 0 favours N
        int o = nIsA ? c.OtherEdge : -c.OtherEdge;    // < 0 favours N
        u8 nextN = nIsA ? c.NextLeadA : c.NextLeadB;
        // Without trump control behind the trump lead, N is chosen if it gives the other side no
        // more trump tricks, unless the edges already speak against it. It is decisive only if at
        // least one edge speaks for N.
        if (T.trumpControl() == 0) {
            if ((e < 0 && o == 0) || (e <= 0 && o > 0)) return Next;
            if (N.other.trumpTricks <= T.other.trumpTricks) {
                if (!(e > 0 || o < 0)) c.Decisive = 0;
                return Wins(j, N);
            }
            return Next;
        }
        // N holds the other side to fewer trump tricks, or ties there and gains on lead trump
        // tricks. It still needs an edge, or more tricks with extra1 added, to win.
        bool nSide = N.other.trumpTricks < T.other.trumpTricks ||
                     (N.other.trumpTricks == T.other.trumpTricks && e >= 0 &&
                      N.lead.trumpTricks > T.lead.trumpTricks && o < 0);
        if (nSide) {
            if (e > 0) return Wins(j, N);
            if (e == 0 && N.lead.tricksAlt + N.lead.extra1() > T.lead.tricksAlt + T.lead.extra1())
                return Wins(j, N);
            return Next;
        }
        if (!(c.MasterTrumpsOnly != 1 && T.trumpControl() != 2 && e <= 0 &&
              N.lead.tricksAlt <= T.lead.tricksAlt))
            return Next;
        // An exception before the trump lead is chosen: at equal tricks N may ruff first while
        // partner is short in trumps, provided side winners and trump tricks after T do not exceed
        // tlm1.
        if (N.lead.tricksAlt == T.lead.tricksAlt && nextN != 0 && N.trumpPlayed &&
            c.PartnerTrumpShort && c.SideWinners + j.totalTrumpTricks(T) <= j.tlm1()) {
            c.Decisive = 0;
            return Wins(j, N);
        }
        // The test above left e at zero or below, so e >= 0 means exactly zero here. The trump
        // lead is still returned, but no longer as decisive.
        if (e >= 0 && o <= 0 && N.lead.trumpTricks >= T.lead.trumpTricks &&
            (c.MasterTrumpsOnly == 2 || (nextN == 1 && N.trickWinner != j.Ldr)))
            c.Decisive = 0;
        return Wins(j, T);
    }
    bool trumpLed = j.pos() > 0 && j.ledSuit() == j.Trump && A.cardSuit == j.Trump;
    // Both lines leave the trick to the leader's side, so the edge alone decides. Only the case
    // for the challenger is answered; an edge for the incumbent passes on.
    if (trumpLed && (j.pos() == 1 || j.pos() == 3) && A.leaderWins && B.leaderWins &&
        c.LeaderEdge > 0)
        return Take;
    if (trumpLed && j.pos() == 2 && !A.leaderWins && !B.leaderWins && c.OtherEdge > 0) return Take;
    return Next;
}

// R12 trump control flags: equal length counts only with the tricks.
Flow RuleR12(Judge& j) {
    CompareState& c = j.c;
    // Declarer's side is allowed one trick less before the flag falls. With A at 8 and B at 9, 8 +
    // 1 < 9 fails and the flag stays; at 7 it is cleared.
    int plus = j.declSide() ? 1 : 0;
    if (c.TrumpControlA == 2 && c.TrumpControlB != 2 &&
        j.A.lead.tricksAlt + plus < j.B.lead.tricksAlt)
        c.TrumpControlA = 0;
    // Only one flag can be cleared in a call, since the first test requires that B's flag is not
    // 2.
    if (c.TrumpControlB == 2 && c.TrumpControlA != 2 &&
        j.B.lead.tricksAlt + plus < j.A.lead.tricksAlt)
        c.TrumpControlB = 0;
    return Next;
}

// R13 same-suit choices, items 1-14.
Flow RuleR13(Judge& j) {
    if (!j.sameSuit()) return Next;
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    int s = A.cardSuit;
    u16 X = j.mask(s, j.J), P = j.mask(s, j.Pt);
    int lenX = j.len(s, j.J), lenP = j.len(s, j.Pt);
    int side = j.side();
    // am and bm are the values for the side to play, so the later items read the same from either
    // side of the trick.
    const SideValue& am = j.mine(A);
    const SideValue& bm = j.mine(B);
    bool trumpSuit = s == j.Trump;
    int item = 1;
    // The items form a decision graph and item holds the next node. Item 13 can go back to 9 and 9
    // to 3 or 4, but no path returns to a node it has left, so the loop ends. A changed jump must
    // keep that.
    for (;;) {
        switch (item) {
            case 1:
                item = ((!j.ourSideWins(A) && !j.ourSideWins(B)) ||
                        (A.trickWinner == j.Pt && B.trickWinner == j.Pt))
                           ? 2
                           : 8;
                break;
            case 2:
                if (j.pos() == 3 && lenP <= 1) return Take;
                if (side == 1 && A.other.plain() <= B.other.plain() && c.LeaderEdge > 0)
                    return Take;
                if (side == 0 && A.lead.plain() <= B.lead.plain() && c.OtherEdge > 0) return Take;
                // Item 3 requires the same winner in both lines, already played before us: our own
                // card then has no effect on who takes the trick.
                item =
                    (A.trickWinner == B.trickWinner && PosInTrick[j.Ldr][A.trickWinner] < j.pos())
                        ? 3
                        : 8;
                break;
            case 3:
                if (c.BlockA != c.BlockB) {
                    item = 14;
                    break;
                }
                // Partner's card is single and the opponents have one card of the suit at most, so
                // the ace is good without further care.
                if (lenX >= 2 && (X & Rel("A")) && lenP == 1 && j.left(s) <= lenX + lenP + 1) {
                    item = 14;
                    break;
                }
                item = 4;
                break;
            case 4:
                if (A.trickWinner == B.trickWinner && c.BlockA == 1 && c.BlockB == 1 && j.dZero() &&
                    lenX < lenP) {
                    c.Decisive = 0;
                    return Keep;
                }
                item = 5;
                break;
            case 5: {
                bool seven = false;
                // Item 7, the plain trick count, is chosen when the edges do not speak for A. A
                // smaller block value for A leads to item 6 instead, where a solid suit settles
                // it.
                if (c.BlockA >= c.BlockB) {
                    if (side == 0)
                        seven = c.LeaderEdge - c.OtherEdge <= 0;
                    else {
                        int d = c.OtherEdge - c.LeaderEdge;
                        // At level edges the trick count is normally used. The exception is
                        // declarer's side in fourth seat at the decision with trumps still out,
                        // which looks at SuitSolid first.
                        bool except = j.tbs() && c.MasterTrumpsOnly != 1 && j.declSide() &&
                                      j.pos() == 3 && j.g.search.RootTrickPos == 3 &&
                                      j.g.search.SearchTrick == 1;
                        seven = d < 0 || (d == 0 && !except);
                    }
                }
                item = seven ? 7 : 6;
                break;
            }
            case 6:
                item = c.SuitSolid ? 14 : 7;
                break;
            case 7: {
                // Compares tricks without the trump tricks; extra1 is added only if partner has at
                // most one card left in the suit. Level values are compared again with tricks in
                // place of tricksAlt, and if these are level too the challenger is taken, so A
                // must be strictly better to go on.
                int ka = lenP <= 1 ? am.extra1() : 0, kb = lenP <= 1 ? bm.extra1() : 0;
                int va = ka + am.tricksAlt - am.trumpTricks,
                    vb = kb + bm.tricksAlt - bm.trumpTricks;
                if (va > vb) {
                    item = 14;
                    break;
                }
                if (va < vb) return Take;
                va = ka + am.tricks - am.trumpTricks;
                vb = kb + bm.tricks - bm.trumpTricks;
                if (va > vb) {
                    item = 14;
                    break;
                }
                return Take;
            }
            case 8:
                if (A.trickWinner == j.J)
                    item = B.trickWinner == j.J ? 9 : 10;
                else
                    item = 12;
                break;
            case 9:
                // In other seats later cards can still change the trick, so the pair passes on.
                if (j.pos() != 3) return Next;
                item = A.trumpPlayed != 1 ? 3 : 4;
                break;
            case 10:
                // Unblocking: win now with the honour that would block partner.
                if (P == Rel("K")) {
                    bool ok = (X & Rel("A")) && lenX >= 2;
                    // Holding the queen as well, the hand must lack the jack and have a card of
                    // rank 4 or lower; the shift by 4 drops the four top cards. AQT passes, AQ
                    // alone does not.
                    if (ok && (X & Rel("Q"))) ok = !(X & Rel("J")) && (X >> 4) != 0;
                    item = ok ? 11 : 12;
                } else if (P == Rel("Q")) {
                    item = ((X & Rel("AK")) == Rel("AK") && !(X & Rel("J")) && (X >> 4) != 0) ? 11
                                                                                              : 12;
                } else if ((P == Rel("KQ") && lenX >= 3 && (X & Rel("A"))) ||
                           (P == Rel("KQJ") && lenX >= 4 && (X & Rel("A"))) ||
                           (P == Rel("QJ") && lenX >= 3 && (X & Rel("AK")) == Rel("AK"))) {
                    item = 111;
                } else {
                    item = 12;
                }
                break;
            case 11:
                // Unblocking is worth it only while the opponents can follow long enough: more
                // than one card in a hand if we have just the ace, otherwise more than two,
                // counted together for declarer's side and by hand for a defender.
                if ((X & Rel("AKQ")) == Rel("A"))
                    item = (j.len(s, j.O1) > 1 || j.len(s, j.O2) > 1) ? 111 : 12;
                else if (j.declSide())
                    item = j.theirsTotal(s) > 2 ? 111 : 12;
                else
                    item = (j.len(s, j.O1) > 2 || j.len(s, j.O2) > 2) ? 111 : 12;
                break;
            case 111: {  // 11a unblock
                // In the trump suit itself the trump tricks are part of the comparison, so they
                // are subtracted only for side suits.
                int ta = trumpSuit ? 0 : am.trumpTricks, tb = trumpSuit ? 0 : bm.trumpTricks;
                int va = am.tricksAlt - ta, vb = bm.tricksAlt - tb;
                if (va == vb) {
                    va = am.tricks - ta;
                    vb = bm.tricks - tb;
                }
                if (va > vb) return R14;
                if (va < vb) return Take;
                if (side == 0 && c.LeaderEdge >= 0 && c.OtherEdge <= 0 && c.NextLeadA != 0 &&
                    c.NextLeadB == 0)
                    return R14;
                // An edge altered by EdgeAdjusted is not taken as proof, and the choice falls
                // through to the weaker verdict below.
                if (!c.EdgeAdjusted) {
                    if (side == 0 && (c.LeaderEdge < 0 || c.OtherEdge > 0)) return Take;
                    if (side == 1 && (c.OtherEdge < 0 || c.LeaderEdge > 0)) return Take;
                }
                if (!trumpSuit) c.Decisive = 0;
                return Take;
            }
            case 12:
                if (trumpSuit) {
                    u16 U = j.ours(s);
                    // The -1 for no top honour is tested before TopRunFrom is called, which keeps
                    // it from being used as a starting rank.
                    int first = (U & Rel("AKQ")) ? std::countr_zero(u16(U & Rel("AKQ"))) : -1;
                    // The run must outlast all opposing trumps by one. Against three trumps, KQJT
                    // starts at 1 and is four long, so it is enough. Partner's singleton must not
                    // be the ace, and a lone king or queen needs a higher honour in our hands.
                    int need = j.trumps(j.O1) + j.trumps(j.O2) + 1;
                    bool ok =
                        first >= 0 && TopRunFrom(U, first) >= need && lenP == 1 && P != Rel("A");
                    if (ok && P == Rel("K")) ok = (U & Rel("A")) != 0;
                    if (ok && P == Rel("Q")) ok = (U & Rel("AK")) != 0;
                    if (ok && am.tricksAlt >= bm.tricksAlt) return Keep;
                }
                item = 13;
                break;
            case 13:
                item = (j.ourSideWins(A) && j.ourSideWins(B)) ? 9 : 14;
                break;
            case 14:
                // Both records discard from the same side suit.
                if (trumpSuit || s == j.ledSuit()) return R14;
                // "At the decision itself" is the real decision's trick and seat,
                // as in R6 and R7, not the position alone.
                if (j.atDecision() && c.BlockA == c.BlockB) return Take;
                // The suit is neither trumps nor the suit led, so both cards are discards. A goes
                // on to R14 only with strictly more plain tricks for our side; a tie takes the
                // challenger.
                if (side == 1) return A.other.plain() > B.other.plain() ? Flow(R14) : Take;
                return A.lead.plain() <= B.lead.plain() ? Take : Flow(R14);
            default:
                return Next;
        }
    }
}

// R14 discarding honours: keep the top card that still controls a suit.
Flow RuleR14(Judge& j) {
    CompareState& c = j.c;
    // R14 concerns discards only: a leader or a hand that follows suit has nothing to judge here.
    if (j.pos() == 0 || j.follows(j.A)) return Next;
    if (j.endgame() && j.A.lead.tricksAlt != j.B.lead.tricksAlt) return Next;
    // Marked means that x would throw away a card worth keeping, so the verdict goes to the other
    // record if just one is marked. The top card qualifies for either side, the second only for a
    // defender whose partner still has the suit.
    auto marked = [&](const Outcome& x, const Outcome& y) {
        int s = x.cardSuit;
        if (s == j.Trump || s > 3) return false;
        bool top = x.cardRank == 0;
        bool second = x.cardRank == 1 && j.defender() && j.len(s, j.Pt) > 0;
        if (!top && !second) return false;
        // A lone honour may go when partner holds queen and jack, which take over the suit.
        if (j.len(s, j.J) == 1 && (j.mask(s, j.Pt) & Rel("QJ")) == Rel("QJ")) return false;
        // Both opponents still follow and one of them holds a top honour, so the card thrown would
        // have been a stopper.
        if (j.len(s, j.O1) > 0 && j.len(s, j.O2) > 0 && (j.theirs(s) & Rel("AK"))) return true;
        if (top && j.dZero() && !j.suitContract() && y.cardSuit != s && y.cardSuit < 4 &&
            (j.mask(y.cardSuit, j.J) & Rel("A"))) {
            c.Decisive = 0;
            return true;
        }
        return false;
    };
    // Both calls come before the comparison because marked can clear Decisive. If both or neither
    // are marked, Decisive is set again below; a single marked record keeps the cleared value.
    bool ma = marked(j.A, j.B), mb = marked(j.B, j.A);
    if (ma != mb) return Verdict(ma);
    c.Decisive = 1;
    return Next;
}

// R15 second-hand defender with an honour led.
Flow RuleR15(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (!(j.pos() == 1 && j.defender() && j.dZero() && j.follows(A))) return Next;
    int s = A.cardSuit;
    int L = j.ledRank();
    u16 X = j.mask(s, j.J);
    int lenX = j.len(s, j.J), lenP = j.len(s, j.Pt);
    int a = A.cardRank;
    // 1 cover an honour with an honour when partner has length.
    if (L <= 4 && a <= L && L <= B.cardRank && L <= a + 2) {
        u16 dm = j.mask(s, j.Dum);
        // Covering is skipped when the leader's side wins anyway and dummy has the card next to
        // the one led, above or below.
        bool skip = A.leaderWins && (Has(dm, L + 1) || Has(dm, L - 1));
        // With the jack led (3) and our king (1), 3 <= 1 + 2 allows the cover; the ace is excluded
        // here. Partner needs two cards and the two hands five in all, so that a lower card can be
        // promoted.
        if (!skip && a != 0 && lenP >= 2 && lenX + lenP >= 5) {
            c.Decisive = 0;
            return Keep;
        }
    }
    // 2 an unsupported honour under the leader's partner's top card.
    if ((a == 1 && !Has(X, 2)) || (a == 2 && !Has(X, 3))) {
        // A king without the queen, or a queen without the jack, would fall to the ace behind it,
        // so the low card is taken while partner has not shown out.
        if ((j.mask(s, j.Ldr ^ 1) & Rel("A")) && !j.p.ShownOut[s][j.Pt]) return Take;
    }
    // 3 dummy's broken honours over a tenace.
    int lp = j.Ldr ^ 1;
    u16 dm = j.mask(s, lp);
    if (lp == j.Dum && j.len(s, lp) >= 2 && (Has(dm, 1) != Has(dm, 2)) && lenX >= 3 &&
        ((X & Rel("AKQJ")) == Rel("AJ") || (X & Rel("AKQJ")) == Rel("AQ"))) {
        // The duck is decisive for a trump or a suit with eleven or more cards left, and only a
        // preference later in a side suit.
        if (!(s == j.Trump || j.left(s) >= 11)) c.Decisive = 0;
        return Take;
    }
    // 4 early in the suit second hand plays low.
    if (j.left(s) >= 11) {
        // Giving up one of the four top ranks is a judgement, so it stays open to other rules; a
        // lower card is settled.
        if (a <= 3) c.Decisive = 0;
        return Take;
    }
    return Next;
}

// R16 declarer's side ducks to keep control of a long suit.
Flow RuleR16(Judge& j) {
    const Outcome& A = j.A;
    if (!(j.pos() == 0 || j.pos() == 2) || !j.declSide() || A.leaderWins == j.B.leaderWins ||
        j.tbs() || !j.sameSuit() || (j.pos() == 2 && !j.follows(A)) || !j.dZero() || j.endgame())
        return Next;
    // A contract needs six tricks plus its level, so level 3 gives 9. With DeclarerSideTricks 2
    // and 7 lead tricks in A, 9 >= 9 holds and the duck is considered.
    int need = 6 + j.g.contract.Level;
    bool applies = A.other.tricks > 1 ||
                   (A.other.tricks == 1 && (A.lead.tricks + A.other.tricks <= j.tlm1() ||
                                            need >= j.p.DeclarerSideTricks + A.lead.tricks));
    if (!applies) return Next;
    int s = A.cardSuit;
    int cl = j.oursLong(s), e = j.oursShort(s), d = j.theirsLong(s), f = j.theirsShort(s);
    // Our length must outlast theirs. With equal longest hands, 4-3 against 4-2 passes as 3 > 2,
    // while 4-4 against 4-3 fails as 4 > 4 is false.
    bool go = cl > d || (cl == d && ((cl != e && e > f) || (cl == e && e > f + 1)));
    if (!go) return Next;
    u16 U = j.ours(s);
    // The ace, or ace and king, stands without the next honours, so the suit needs a trick given
    // up anyway; ducking first keeps the top card as an entry to the long cards.
    if ((cl >= 3 && ((U & Rel("AKQJT")) == Rel("AJ") || (U & Rel("AKQJ")) == Rel("A"))) ||
        (cl >= 4 && ((U & Rel("AKQJT9")) == Rel("AKT") || (U & Rel("AKQJT")) == Rel("AK")))) {
        j.c.Decisive = 0;
        return Take;
    }
    return Next;
}

// R17 declarer's side finesses in second or third seat.
Flow RuleR17(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    int pos = j.pos();
    if (!((pos == 1 || pos == 2) && j.declSide() && j.sameSuit() && c.BlockA == c.BlockB &&
          !A.trumpPlayed && !B.trumpPlayed))
        return Next;
    int s = A.cardSuit;
    int led = j.ledRank();
    // Against an ace, king or queen led there is no finesse in second seat. In third seat partner
    // must have led below the king and second hand followed with a card below the queen.
    if (pos == 1 && led <= 2) return Next;
    if (pos == 2 && !(led > 1 && j.playedSuit(1) == j.ledSuit() && j.playedRank(1) > 2))
        return Next;
    // Step 1. The edge a finesse may cost.
    int edge = j.side() == 0 ? c.LeaderEdge : c.OtherEdge;
    if (edge < 0) return Next;
    if (edge > 0) {
        // The edge may not exceed the additional finesses in A. With edge 1 and finesses 2 against
        // 1 the difference is 1, and A is allowed. FinesseOk is only set here, not cleared, and
        // step 7 relies on it.
        if (edge > j.mine(A).finesses() - j.mine(B).finesses()) return Next;
        c.FinesseOk = 1;
    }
    // Step 2. Holdings that need no finesse.
    int d = j.theirsTotal(s), l = j.oursLong(s);
    u16 U = j.ours(s);
    // The last test says that B's card already belongs to our run of winners: with AKQ the run is
    // 3, so a B of rank 2 wins without help.
    if ((U & Rel("AKQJ")) == Rel("A") || (l <= 2 && (U & Rel("AKQJ")) == Rel("AJ")) ||
        TopRun(U) > B.cardRank)
        return Next;
    // Step 3. Partner led from the top of our cards.
    c.LedTop = pos == 2 && (TopRun(U) > led || TopRun(u16(U | 1)) > led);
    // Step 4. Solid suits.
    bool solid = false;
    // The longer the suit, the more honours are asked: two, three, then four in sequence from ace
    // or king. A lead from the top lowers the length limits by one or two, since a card has been
    // used; with LedTop and d above 4 nothing counts as solid.
    if (l == 2 || d <= (c.LedTop ? 2 : 3))
        solid = (U & Rel("AK")) == Rel("AK") || (U & Rel("AKQ")) == Rel("KQ");
    else if (l == 3 || d <= (c.LedTop ? 3 : 5))
        solid = (U & Rel("AKQ")) == Rel("AKQ") || (U & Rel("AKQJ")) == Rel("KQJ");
    else if (!(c.LedTop && d > 4))
        solid = (U & Rel("AKQJ")) == Rel("AKQJ") || (U & Rel("AKQJT")) == Rel("KQJT");
    if (solid) {
        if (!c.LedTop) c.NoFinesseNeeded = 1;
        return Next;
    }
    // Step 5. Second hand in a side suit with trumps out.
    bool sideSuitTbs = j.tbs() && pos == 1 && s != j.Trump;
    // An opponent with fewer than three cards may ruff a later round, so the finesse is dropped
    // while trumps are out.
    if (sideSuitTbs && (c.LeaderEdge < 0 || j.len(s, j.O1) < 3 || j.len(s, j.O2) < 3)) return Next;
    // Step 6. Does the finesse card win against this layout?
    c.FinesseWon = 0;
    if (A.leaderWins == B.leaderWins && j.mine(A).tricksAlt >= j.mine(B).tricksAlt) {
        int a = A.cardRank;
        if (a <= 1) {
            if (!j.weWin(A)) return Next;
        } else if (a > 3) {
            return Next;
        } else {
            int low = B.cardRank;
            // In third seat partner's led card can be lower than B's, and the gap to be searched
            // reaches down to it.
            if (pos == 2 && j.playedSuit(0) == s) low = std::max(low, j.playedRank(0));
            u16 C = Between(a, low);
            int nextSeat = j.seatAt(pos + 1);
            int otherOpp = nextSeat == j.O1 ? j.O2 : j.O1;
            // The next player can beat the finesse with any card in the gap, so that ends the
            // rule. The other opponent holding just the jack or just the ten there means the
            // finesse gains.
            if (j.mask(s, nextSeat) & C) return Next;
            u16 held = u16(j.mask(s, otherOpp) & C);
            if (held == Rel("J") || held == Rel("T")) c.FinesseWon = 1;
        }
    }
    // Step 7. How much the verdict weighs.
    if (c.FinesseOk) {
        // The allowed finesse is kept at once and skips the honour rules, which the other outcomes
        // go on to.
        c.Decisive = 0;
        return Keep;
    }
    if (c.FinesseWon) {
        c.Decisive = 0;
    } else {
        c.Decisive = 1;
        // A top card in a side suit where partner is single and has a trump can be followed by a
        // ruff, so playing it is no longer a firm choice.
        if (j.dZero() && A.cardRank == 0 && s != j.Trump && j.len(s, j.Pt) == 1 &&
            j.suitContract() && j.trumps(j.Pt) > 0)
            c.Decisive = 0;
        if (sideSuitTbs && c.LeaderEdge <= 0) c.Decisive = 0;
    }
    // Step 8. Continue with the honour rules over the window of top cards.
    c.WindowMask = TopBits(j.window(j.ledSuit()) + 1);
    // WindowSet tells T10 and T11 that the mask stored just before is ready, so both must be
    // written before the jump.
    c.WindowSet = 1;
    return pos == 1 ? T10 : T11;
}

// R18 trump leads in the same suit: trade trump tricks for tricks.
Flow RuleR18(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (!j.sameSuit() || j.ledSuit() != j.Trump) return Next;
    // Stays in force when the rule then returns Next, so the rules that follow also start from a
    // cleared Decisive.
    if (j.dZero()) j.c.Decisive = 0;
    int dT = A.lead.trumpTricks - B.lead.trumpTricks,
        dO = A.other.trumpTricks - B.other.trumpTricks;
    int dL = A.lead.tricks - B.lead.tricks, dOt = A.other.tricks - B.other.tricks;
    if (j.side() == 0) {
        // A's fewer trump tricks count against it only if they do not hurt the other side and
        // bring no trick in return. dT = -1 with dO = 0 and dL = 0 takes B; with dL = 1 the trade
        // is open and the pair passes on.
        if (dT < 0 && dO >= 0 && dL <= 0) return Take;
        if (dT > 0 && dO <= 0 && dL >= 0) return Keep;
    } else {
        if (dO < 0 && dT >= 0 && dOt <= 0) return Take;
        if (dO > 0 && dT <= 0 && dOt >= 0) return Keep;
    }
    return Next;
}

// R19 safe cash against a finesse.
Flow RuleR19(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (!(j.pos() == 0 && !j.tbs() && j.dZero() && !j.sameSuit() && A.cardSuit != j.Trump &&
          B.cardSuit != j.Trump && A.finessed() != B.finessed()))
        return Next;
    const Outcome& X = A.finessed() ? B : A;
    int s = X.cardSuit;
    int a = j.theirsLong(s);
    u16 top = TopBits(a);
    // The longest opposing holding sets the rounds needed. For a = 3 our hands must hold the three
    // top cards and one hand must have length three; both opponents are then out of the suit.
    if (X.lead.tricksAlt == X.lead.tricks && j.oursLong(s) >= a && (j.ours(s) & top) == top) {
        j.c.SkipEndAdjust = 1;
        return Wins(j, X);
    }
    return Next;
}

// R20 side split; for the leader's side, fewer finesses at equal tricks.
Flow RuleR20(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    // The split: the side playing against the leader continues with the S rules, and everything
    // below serves the leader's side alone.
    if (j.side() == 1) return S1;
    if (!j.tbs() && j.dZero()) {
        bool la = j.leadsTrump(A), lb = j.leadsTrump(B);
        bool drop = j.pos() == 0 && c.BothHoldTrumps && la != lb;
        // When one line leads trumps while both sides hold them, the finesses of that line are
        // counted as zero.
        int fa = (drop && la) ? 0 : 1, fb = (drop && lb) ? 0 : 1;
        int rA = fa * A.lead.finesses() - fb * B.lead.finesses();
        int rO = fa * A.other.finesses() - fb * B.other.finesses();
        Flow f = Next;
        // Our own finesses are weighed first and the opponents' only if those do not decide. With
        // 0 against 1 on the lead side and equal tricks rA is -1 and A is kept, as a preference
        // only. Fewer finesses at a loss of tricks decide nothing.
        if (rA < 0 && A.lead.tricksAlt >= B.lead.tricksAlt)
            f = Keep;
        else if (rA > 0 && A.lead.tricksAlt <= B.lead.tricksAlt)
            f = Take;
        else if (rO > 0 && A.other.tricksAlt <= B.other.tricksAlt)
            f = Keep;
        else if (rO < 0 && A.other.tricksAlt >= B.other.tricksAlt)
            f = Take;
        if (f != Next) {
            c.Decisive = 0;
            return f;
        }
    }
    return R21;
}

}  // namespace mb
