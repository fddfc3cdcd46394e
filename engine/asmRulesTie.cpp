// Tie-break stage T1-T13: records the ladders leave equal.
#include "asmRules.h"

namespace mb {

namespace {

// Compares addresses, so x must be j.A or j.B itself, bound by reference. A copy of A would fail
// the test and read as Take.
inline Flow Wins(const Judge& j, const Outcome& x) { return &x == &j.A ? Keep : Take; }
// Keep stands for line A and Take for line B. A tie gives Next, which callers use to fall through
// to their following test.
inline Flow Greater(int a, int b) { return a > b ? Keep : a < b ? Take : Next; }
inline Flow Lower(int a, int b) { return a < b ? Keep : a > b ? Take : Next; }
// A trump played on a trump lead is following suit, not ruffing, hence the second condition.
bool Ruffs(const Judge& j, const Outcome& x) {
    return x.cardSuit == j.Trump && j.ledSuit(x) != j.Trump;
}
// Keep, with Decisive 0 only after R17's window and with D's zero.
Flow SoftKeep(Judge& j) {
    if (j.c.WindowSet && j.dZero()) j.c.Decisive = 0;
    return Keep;
}

}  // namespace

// T1 both lines ruff and make every trump we hold: take the lower trump.
Flow RuleT1(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    // A Trump above 3 means there is no trump suit, so nothing here can apply.
    if (A.cardSuit != j.Trump || j.Trump > 3 || !A.trumpPlayed || !B.trumpPlayed) return Next;
    int ours = j.trumps(j.J) + j.trumps(j.Pt);
    // Both lines must make exactly as many trump tricks as the two hands hold trumps. With 4
    // opposite 3 that is 7 in A and 7 in B; 7 and 6 goes on to the next rule.
    if (ours == A.lead.trumpTricks && ours == B.lead.trumpTricks) return Take;
    return Next;
}

// T2 win cheaply with touching honours when the suit is short all round.
Flow RuleT2(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    int pos = j.pos();
    if (!(j.sameSuit() && j.follows(A) && (pos == 2 || pos == 3) && A.trickWinner == j.J &&
          B.trickWinner != j.J))
        return Next;
    int s = A.cardSuit;
    // Rank 1 is the king, rank 0 being the ace. The king counts as out once it is led or has been
    // played by a hand before ours.
    bool secondOut = j.ledRank() == 1 || (j.playedSuit(1) == s && j.playedRank(1) == 1) ||
                     (pos == 3 && j.playedSuit(2) == s && j.playedRank(2) == 1);
    u16 X = j.mask(s, j.J);
    // With the king out, the ace plus the king or queen is enough; otherwise ace and king are both
    // needed.
    bool ok = secondOut ? ((X & Rel("AKQ")) == Rel("AKQ") || (X & Rel("AKQ")) == Rel("AK") ||
                           (X & Rel("AKQ")) == Rel("AQ"))
                        : (X & Rel("AK")) == Rel("AK");
    int most = 0, total = 0;
    for (int seat = 0; seat < 4; seat++) {
        if (seat == j.J) continue;
        most = std::max(most, j.len(s, seat));
        total += j.len(s, seat);
    }
    // The other three hands may hold 2-2-1 (total 5) but not 2-2-2 (total 6) when the honours
    // touch. Without them, no other hand may have more than one card.
    if (ok ? (most <= 2 && total <= 5) : most <= 1) return Keep;
    return Next;
}

// T3 fourth seat plays the lower of cards that are not equal for us.
Flow RuleT3(Judge& j) {
    if (j.pos() != 3 || !j.sameSuit()) return Next;
    int a = j.A.cardRank, b = j.B.cardRank;
    // The run covers ranks a to b-1. With a = 1 and b = 3 it is king and queen: if our two hands
    // hold both, the cards are equal and the choice passes on, otherwise the lower one is taken.
    // An empty run also gives Next.
    u16 run = u16(TopBits(b) & ~TopBits(a));
    if ((j.ours(j.A.cardSuit) & run) == run) return Next;
    return Take;
}

// T4 lead toward partner's tenace from a broken holding.
Flow RuleT4(Judge& j) {
    if (j.pos() != 0 || !j.sameSuit()) return Next;
    int s = j.A.cardSuit;
    if (j.len(s, j.Pt) < 3) return Next;
    // Partner's whole mask, as the patterns are written: they already fit
    // the three-card condition.
    u16 X = j.mask(s, j.J), P = j.mask(s, j.Pt);
    // Goes on only if our side has ace, queen, jack and ten without the king, this hand has
    // neither ace nor king but some card from the queen to the nine, and partner's holding is not
    // just AQJ or AQJT.
    if ((X & Rel("AK")) || !(X & Rel("AKQJT9")) || (j.ours(s) & Rel("AKQJT")) != Rel("AQJT") ||
        P == Rel("AQJ") || P == Rel("AQJT"))
        return Next;
    // P is compared whole, so AQT with a small card is not AQT. Next needs both four or more cards
    // here and partner holding exactly AQT or AJT; three cards opposite AQT still keep A.
    if (j.len(s, j.J) < 4 || (P != Rel("AQT") && P != Rel("AJT"))) return Keep;
    return Next;
}

// T5 defender keeps the honour over dummy's bare third card.
Flow RuleT5(Judge& j) {
    if (!(j.defender() && (j.pos() == 0 || j.pos() == 1) && j.sameSuit())) return Next;
    int s = j.A.cardSuit;
    // Mask 4 is bit 2 alone, so the queen is dummy's only card in the suit. This hand holds the
    // jack, and A plays the ace or king.
    if (j.mask(s, j.Dum) == 4 && Has(j.mask(s, j.J), 3) && j.A.cardRank <= 1) return Keep;
    return Next;
}

// T6 declarer's side second hand with a split tenace; then the block flags.
Flow RuleT6(Judge& j) {
    CompareState& c = j.c;
    // This exit also guards the block flags below, so they are not consulted for defenders or when
    // either line has a trump played.
    if (!j.declSide() || j.A.trumpPlayed || j.B.trumpPlayed) return Next;
    int s = j.A.cardSuit;
    if (j.pos() == 1 && j.sameSuit() && j.len(s, j.J) >= 3 && j.len(s, j.Pt) == 2 &&
        j.theirsTotal(s) >= 3) {
        u16 X = j.mask(s, j.J) & Rel("AKQJ"), P = j.mask(s, j.Pt);
        // Partner has exactly two cards here, so AJ or KJ among the top four is his whole holding,
        // while KT and QT must be matched on the full mask.
        if ((X == Rel("Q") && P == Rel("KT")) ||
            (X == Rel("K") && (P == Rel("QT") || (P & Rel("AKQJ")) == Rel("AJ"))) ||
            (X == Rel("A") && (P & Rel("AKQJ")) == Rel("KJ")))
            return Take;
    }
    if (c.BlockA < c.BlockB) return Keep;
    if (c.BlockA > c.BlockB) return Take;
    // The flags are equal by now, so BlockA == 1 means both are 1. The line kept plays A's card
    // from the hand shorter than partner's.
    if (c.BlockA == 1 && j.sameSuit() && j.len(s, j.J) < j.len(s, j.Pt)) return Keep;
    return Next;
}

// T7 different suits on lead at the decision's trick.
Flow RuleT7(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (j.g.search.SearchTrick != 1) return Keep;
    // T9 and T8 are routes to another rule rather than verdicts. Past these two tests the rule
    // ends in Keep or Take on each path and does not return Next.
    if (j.pos() != 0) return T9;
    if (j.sameSuit()) return T8;
    // 1 the edges that are left.
    if (j.side() == 0) {
        if (c.OtherEdge < 0) return Keep;
        if (c.OtherEdge > 0) return Take;
    } else {
        if (c.LeaderEdge < 0) return Keep;
        if (c.LeaderEdge > 0) return Take;
    }
    int sa = A.cardSuit, sb = B.cardSuit;
    // 2 cash a winner in a suit partner can ruff.
    if (j.declSide() && !j.tbs() && j.suitContract() && j.trumps(j.Pt) > 0) {
        bool shortSide = false;
        for (int s = 0; s < 4; s++)
            if (s != j.Trump && (j.len(s, j.Pt) == 1 || j.len(s, j.Pt) == 2)) shortSide = true;
        // Partner needs a side suit of one or two cards before this applies. The winner is the top
        // card of a suit where partner is void; A is tried first, so it is chosen if both qualify.
        if (shortSide)
            for (const Outcome* x : {&A, &B})
                if (x->cardRank == 0 && j.len(x->cardSuit, j.Pt) == 0) return Wins(j, *x);
    }
    // 3 a finesse that wins while we hold the top of the other suit.
    if (j.declSide()) {
        // The suits are crossed on purpose: A's finesse counts only with the ace of B's suit on
        // our side, and the reverse. If both or neither count, the test decides nothing.
        bool ma = A.finessed() && (j.ours(sb) & Rel("A")),
             mb = B.finessed() && (j.ours(sa) & Rel("A"));
        if (ma != mb) return Verdict(mb);
    }
    // 4 no lead from an honour doubleton on the opening lead.
    if (j.opening()) {
        // Only a difference decides, and the line not leading from the honour doubleton is
        // preferred.
        bool da = j.len(sa, j.J) == 2 && (j.mask(sa, j.J) & Rel("AKQJ"));
        bool db = j.len(sb, j.J) == 2 && (j.mask(sb, j.J) & Rel("AKQJ"));
        if (da != db) return Verdict(da);
    }
    // 5 suit lengths.
    if (j.declSide() && j.tbs()) {
        Flow f = Greater(j.theirsShort(sa), j.theirsShort(sb));
        if (f != Next) return f;
        return j.theirsTotal(sa) >= j.theirsTotal(sb) ? Keep : Take;
    }
    // A suit in which the opponents have no cards left is preferred over one they can still follow
    // to.
    bool va = j.theirsTotal(sa) == 0, vb = j.theirsTotal(sb) == 0;
    if (va != vb) return Verdict(vb);
    // Compares our longer holding with their longer one, suit by suit. Five against three gives 2
    // and beats four against three, which gives 1.
    Flow f = Greater(j.oursLong(sa) - j.theirsLong(sa), j.oursLong(sb) - j.theirsLong(sb));
    if (f != Next) return f;
    return j.len(sa, j.Ldr) >= j.len(sb, j.Ldr) ? Keep : Take;
}

// T8 same suit on lead: which card of the suit.
Flow RuleT8(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    int s = A.cardSuit;
    // Partners differ in the lowest bit of the seat number, so Ldr ^ 1 is the leader's partner.
    u16 L = j.mask(s, j.Ldr), P = j.mask(s, j.Ldr ^ 1), U = j.ours(s);
    int lenL = j.len(s, j.Ldr), lenP = j.len(s, j.Ldr ^ 1);
    int a = A.cardRank;
    // 1 lead toward partner's tenace, or back partner's suit.
    if (j.declSide()) {
        // One card cannot sit in two hands, so this is ace opposite king-jack or king opposite
        // ace-jack, with the queen missing from both.
        if (j.theirsTotal(s) <= 5 &&
            ((L & Rel("AKQJ")) == Rel("A") || (L & Rel("AKQJ")) == Rel("K")) &&
            ((P & Rel("AKQJ")) == Rel("AJ") || (P & Rel("AKQJ")) == Rel("KJ")) && lenP >= 3)
            return Keep;
    } else if (lenP >= lenL && j.g.know.FirstLeadSeat[s] == (j.Ldr ^ 1)) {
        return Keep;
    }
    // Covers ranks 0 to window(s) inclusive. The later steps ask whether either hand holds a card
    // in it.
    u16 W = TopBits(j.window(s) + 1);
    int item = 2;
    // The items are the steps of a decision graph. Each jump goes to a higher number, so the loop
    // ends; a new jump backwards could make it spin.
    for (;;) {
        switch (item) {
            case 2:
                if (P == 0) {
                    if (j.suitContract() && j.trumps(j.Ldr ^ 1) > 0) return Take;
                    item = 6;
                    break;
                }
                // Exact match: partner has the ace alone, or ace and king alone. This sets a flag
                // for later and picks no card, so the walk goes on.
                if (!j.endgame() && (P == Rel("A") || P == Rel("AK"))) c.Decisive = 1;
                item = (P & W) ? 3 : 6;
                break;
            case 3:
                if (j.declSide() && lenL != lenP && std::min(lenL, lenP) == 2 &&
                    j.theirsTotal(s) >= 3) {
                    // The honours must be split between the hands. The second form adds cases the
                    // first misses: ten and a small card opposite KQJ fails the first, since the
                    // leader has none of those three, but passes the second.
                    if (((L & Rel("KQJ")) && (P & Rel("KQJ")) && (U & Rel("AKQJ")) == Rel("KQJ")) ||
                        ((L & Rel("KQJT")) && (P & Rel("KQJT")) &&
                         (U & Rel("AKQJT")) == Rel("KQJT")))
                        c.Decisive = 1;
                }
                item = 4;
                break;
            case 4:
                if (lenP < 3) return Take;
                if (lenL == 2) {
                    item = 5;
                    break;
                }
                // Has(L, a + 1) asks for the card just below A's, such as the queen under the
                // king. Without that backing the lower card is led.
                if (!(L & W) || !Has(L, a + 1)) return Take;
                if (j.defender()) {
                    item = 7;
                    break;
                }
                return lenP >= 4 ? Keep : Take;
            case 5:
                if (s == j.Trump && A.leaderWins && B.leaderWins) {
                    // With their longer trump holding at 2, top is ace, king and queen. If our two
                    // hands hold all three the low trump is taken; if one is missing, A is kept.
                    u16 top = TopBits(j.theirsLong(j.Trump) + 1);
                    return (U & top) == top ? Take : Keep;
                }
                return Keep;
            case 6:
                if (!(L & W)) return Keep;
                if (!Has(L, a + 1)) return Take;
                item = 7;
                break;
            case 7: {
                if (j.opening()) return Keep;
                // D is declarer's hand when dummy leads, otherwise dummy's. For the short holdings
                // listed, A is kept only if its card outranks D's best: against a bare king only
                // the ace (a = 0) is kept, against queen-jack the ace or king.
                u16 D = j.mask(s, j.Ldr == j.Dum ? j.Decl : j.Dum);
                if (D == Rel("A") || D == Rel("AK")) return Take;
                if (D == Rel("K") || D == Rel("KQ")) return a == 0 ? Keep : Take;
                if (D == Rel("Q") || D == Rel("QJ")) return a <= 1 ? Keep : Take;
                if (D == Rel("J") || D == Rel("JT")) return a > 2 ? Take : Keep;
                return Keep;
            }
            default:
                return Keep;
        }
    }
}

// T9 positions 1 to 3: ruffs, discards, or honour play in the led suit.
Flow RuleT9(Judge& j) {
    // Trumps are tested before following suit, so a line with a ruff goes to T13 even when the
    // other is a plain discard.
    if (j.A.trumpPlayed || j.B.trumpPlayed) return T13;
    if (!j.follows(j.A)) return T12;
    // T10 reads this mask, so it has to be filled before routing there. A window already set is
    // left alone.
    if (!j.c.WindowSet) j.c.WindowMask = TopBits(j.window(j.ledSuit()) + 1);
    if (j.pos() == 1) return T10;
    if (j.pos() == 2) return T11;
    return Take;
}

// T10 second-hand honours.
Flow RuleT10(Judge& j) {
    CompareState& c = j.c;
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    int s = j.ledSuit();
    u16 P = j.mask(s, j.Pt), W = c.WindowMask;
    int a = A.cardRank, b = B.cardRank, l = j.ledRank();
    int h = j.window(s);
    int item = 2;
    // Step 1. Partner's touching card or a high tenace decides the route.
    if (!(a > 2 && (Has(P, a + 1) || Has(P, a - 1)))) {
        // As numbers, queen, jack and ten are bits worth 4, 8 and 16, so a value of at most 3
        // means partner has none of them. P >> 5 asks for a card below the ten.
        if (j.declSide() && (P & Rel("AK")) && (P & Rel("AKQJT")) <= 3 && (P >> 5)) {
            // Item 2 is kept when A's card fills in beside partner's honours: ace or queen with
            // his king, king with his ace, queen with his ace-king. Other cards skip to item 5.
            if ((P & Rel("AK")) == Rel("K"))
                item = a <= 2 ? 2 : 5;
            else if ((P & Rel("AK")) == Rel("A"))
                item = a == 1 ? 2 : 5;
            else
                item = a == 2 ? 2 : 5;
        }
    }
    // As in T8, each jump goes to a higher item, which is what ends the loop.
    for (;;) {
        switch (item) {
            case 2:
                if (P == 0) {
                    item = (!j.suitContract() || j.trumps(j.Pt) == 0) ? 5 : 3;
                    break;
                }
                if (!j.endgame() && (P == Rel("A") || P == Rel("AK"))) c.Decisive = 1;
                item = (P & W) ? 3 : 5;
                break;
            case 3: {
                int third = j.seatAt(2);
                // Dummy plays next, has one card of the led suit and could ruff later. The high
                // card is kept because only line A leaves the trick in this hand.
                if (third == j.Dum && j.len(s, third) == 1 && j.suitContract() &&
                    j.trumps(third) > 0 && A.trickWinner == j.J && B.trickWinner != j.J)
                    return SoftKeep(j);
                item = 4;
                break;
            }
            case 4:
                if (j.len(s, j.Pt) < 3) return Take;
                if (j.len(s, j.J) != 2) return Take;
                if (j.declSide() || l <= h) {
                    item = 6;
                    break;
                }
                return Take;
            case 5:
                if (j.defender()) return Take;
                item = 6;
                break;
            case 6:
                if (a >= l) return Take;
                // Lower rank numbers are higher cards. With l = 4 and h = 4, a = 1 and b = 2 the
                // cheaper card also beats the lead, so it is taken; with b = 5 it would not, and A
                // is kept.
                if (b <= l && b <= h) return Take;
                return SoftKeep(j);
            default:
                return Keep;
        }
    }
}

// T11 third-hand honours.
Flow RuleT11(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    int s = j.ledSuit();
    u16 X = j.mask(s, j.J);
    int a = A.cardRank, b = B.cardRank;
    int led = j.ledRank();
    // For declarer's side, l climbs through the leader's touching cards: a jack led with king and
    // queen still behind it gives l = 1. The card actually led stays in led.
    int l = led;
    if (j.declSide()) {
        u16 L = j.mask(s, j.Ldr);
        while (l > 0 && Has(L, l - 1)) l--;
    }
    int h = j.window(s);
    // 1 not below partner's card, nor a card equal to it.
    if (a >= l) return Take;
    // The run of held cards starting at a reaches down to partner's card, so beating him would
    // gain nothing.
    if (a + TopRunFrom(X, a) == l) return Take;
    // 2 partner led an honour that stands.
    int c2 = j.playedSuit(1) == s ? j.playedRank(1) : 13;
    if (l <= h && l <= c2) return NFinal;
    // 3 second hand is already above us.
    if (a >= c2) return Take;
    // 4 dummy fourth wins in both lines.
    int fourth = j.seatAt(3);
    u16 dm = j.mask(s, j.Dum);
    if (fourth == j.Dum && A.trickWinner == j.Dum && B.trickWinner == j.Dum && j.len(s, j.J) != 2) {
        u16 C = Between(a, std::min(led, b));
        if (!(dm & C)) return Take;
        // Dummy's cards fill the places just under A's. With a = 1, dummy holding queen and jack,
        // or queen with the jack led, makes the high card pointless.
        if (Has(dm, a + 1) && (Has(dm, a + 2) || led == a + 2)) return Take;
    }
    // 5 the lower card against second hand's card.
    int c2p = j.playedRank(1);
    if (b <= c2p) {
        if (j.seatAt(1) == j.Dum) {
            u16 C = Between(a, b);
            // C is tested first because an empty gap would pass the equality. If dummy holds the
            // whole gap the two cards are worth the same; if none of it, A is kept; a part of it
            // goes on.
            if (C && (dm & C) == C) return Take;
            if (!(dm & C)) return Keep;
        }
        if (fourth == j.Dum && !(dm & TopBits(b + 1))) return NFinal;
        if (b <= h) return NFinal;
    }
    // 6
    return SoftKeep(j);
}

// T12 discards.
Flow RuleT12(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    if (j.sameSuit()) return Take;
    int sa = A.cardSuit, sb = B.cardSuit;
    // The length and mask queries below are made for real suits, 0 to 3, only.
    if (sa > 3 || sb > 3) return Keep;
    bool holdsTrumps = j.suitContract() && j.trumps(j.J) > 0;
    // 1 with trumps in hand, keep a top card.
    if (holdsTrumps) {
        bool ta = A.cardRank == 0, tb = B.cardRank == 0;
        if (ta != tb) return Verdict(ta);
    }
    // 2 declarer's side keeps an established suit.
    if (j.declSide()) {
        auto established = [&](int s) {
            u16 U = j.ours(s);
            // Holding the top n cards; nothing left to beat (n = 0) counts too.
            auto tops = [&](u16 m, int n) { return (m & TopBits(n)) == TopBits(n); };
            // Three ways to qualify: the top cards to the length of our longer hand; the same for
            // this hand plus one, counting the ace as held, so KQ in a two-card holding passes; or
            // as many top cards as the opponents have in the suit.
            return tops(U, j.oursLong(s)) ||
                   (j.len(s, j.J) > 1 && tops(u16(U | 1), j.len(s, j.J) + 1)) ||
                   tops(U, j.theirsTotal(s));
        };
        bool ea = established(sa), eb = established(sb);
        if (ea != eb) return Verdict(ea);
        // A lone card opposite partner's ace is this hand's last link to it, so the line that
        // throws it loses the comparison.
        auto single = [&](int s) { return j.len(s, j.J) == 1 && (j.mask(s, j.Pt) & Rel("A")); };
        bool xa = single(sa), xb = single(sb);
        if (xa != xb) return Verdict(xa);
    }
    // 3 a defender keeps his guards.
    if (j.defender() && j.len(sa, j.J) >= 2 && j.len(sb, j.J) >= 2) {
        auto guard = [&](int s) {
            // With 8 cards left the guard must be among the top five, with 10 among the top six.
            // Below 8 left, the suit counts as unguarded whatever is held.
            if (j.left(s) < 8 || !(j.mask(s, j.J) & TopBits(j.left(s) / 2 + 1))) return 0;
            return j.len(s, j.J);
        };
        int ga = guard(sa), gb = guard(sb);
        if (ga == 0 && gb > 0) return Take;
        if (ga > 0 && gb == 0) return Keep;
        if (ga > gb) return Take;
        if (ga < gb) return Keep;
    }
    // 4 spare length.
    auto spare = [&](int s) {
        int n = j.len(s, j.J);
        // Strictly longer than each opponent; a tie with either is not spare length.
        return (n > j.len(s, j.O1) && n > j.len(s, j.O2)) ? n : 0;
    };
    int pa = spare(sa), pb = spare(sb);
    if ((pa != 0) != (pb != 0)) {
        bool fa = pa != 0;
        const Outcome& F = fa ? A : B;  // discards from its spare length
        const Outcome& G = fa ? B : A;
        int gs = G.cardSuit;
        int n = j.len(gs, j.J);
        bool keepF;
        // F throws from the spare suit and n is our length in G's suit. Without trumps F is
        // chosen, and a defender needs three cards there. Declarer's side prefers shortening G's
        // suit, except mainly when partner is out of it and has at least two trumps.
        if (!holdsTrumps)
            keepF = true;
        else if (j.defender())
            keepF = n >= 3;
        else if ((n == 2 && !(j.mask(gs, j.J) & Rel("A"))) || n > 2)
            keepF = false;
        else if (j.len(gs, j.Pt) > 0 || j.trumps(j.J) < j.trumps(j.Pt))
            keepF = false;
        else
            keepF = j.trumps(j.Pt) >= 2;
        return keepF ? Wins(j, F) : Wins(j, G);
    }
    // 5 honours.
    u16 ha = j.mask(sa, j.J), hb = j.mask(sb, j.J);
    // Declarer's side judges the ace and king from both hands together, a defender from his own
    // hand alone.
    u16 ga = j.declSide() ? j.ours(sa) : ha, gb = j.declSide() ? j.ours(sb) : hb;
    auto exposed = [](u16 g, u16 h) {
        // Ace without king on our side, with queen or jack in this hand: a holding worth keeping
        // intact, so the other line is preferred when just one suit has it.
        return (g & Rel("A")) && !(g & Rel("K")) && (h & Rel("QJ"));
    };
    bool xa = exposed(ga, ha), xb = exposed(gb, hb);
    if ((ga & Rel("A")) && (gb & Rel("A"))) {
        if (xa != xb) return Verdict(xa);
    } else if (ga & Rel("A")) {
        if (hb & Rel("KQ")) return Keep;
        if (xa) return Take;
    } else if (gb & Rel("A")) {
        if (ha & Rel("KQ")) return Take;
        if (xb) return Keep;
    } else {
        // Neither suit has our ace. A singleton in a suit with at most four cards left is thrown
        // first, A being checked before B.
        for (const Outcome* x : {&A, &B})
            if (j.len(x->cardSuit, j.J) == 1 && j.left(x->cardSuit) <= 4) return Wins(j, *x);
        bool la = (ha & Rel("KQ")) != 0, lb = (hb & Rel("KQ")) != 0;
        if (la != lb) return Verdict(la);
    }
    // 6 last preferences.
    if (j.defender()) {
        auto mark = [&](int s) {
            return j.len(s, j.Dum) > j.len(s, j.Decl) && j.len(s, j.J) > j.len(s, j.Dum);
        };
        bool ma = mark(sa), mb = mark(sb);
        if (ma != mb) return Verdict(mb);
    }
    Flow f;
    if ((f = Greater(j.len(sa, j.J), j.len(sb, j.J))) != Next) return f;
    // The masks are compared as plain numbers with the ace as bit 0, so a jack (8) weighs more
    // than ace and king together (3).
    if ((f = Lower(ha & Rel("AKQJ"), hb & Rel("AKQJ"))) != Next) return f;
    if ((f = Lower(ha & Rel("AKQJT"), hb & Rel("AKQJT"))) != Next) return f;
    if ((f = Greater(j.len(sa, j.Pt), j.len(sb, j.Pt))) != Next) return f;
    return Keep;
}

// T13 ruffs.
Flow RuleT13(Judge& j) {
    const Outcome& A = j.A;
    const Outcome& B = j.B;
    const SearchState& ss = j.g.search;
    int pos = j.pos();
    int led = j.ledSuit();
    bool ra = Ruffs(j, A), rb = Ruffs(j, B);
    // 1 both ruff: the lower trump unless the next hand can over-ruff.
    if (ra && rb) {
        // In the last seat nobody can over-ruff, and the two tests below cover a next hand known
        // to be out of both the led suit and trumps.
        if (pos == 3) return Take;
        if (pos == 1 && ss.VoidKnownSecond && ss.TrumpVoidKnownSecond) return Take;
        if (pos == 2 && ss.VoidKnownThird && ss.TrumpVoidKnownThird) return Take;
        // The next hand's length in the led suit stands for the chance of an over-ruff: three or
        // more takes the low trump, none or one keeps the high one, and exactly two goes to the
        // count below.
        int n = j.len(led, j.seatAt(pos + 1));
        if (n > 2) return Take;
        if (n < 2) return Keep;
        int t = j.Trump;
        int cl = std::max(j.trumps(j.J), j.trumps(j.Pt)),
            el = std::min(j.trumps(j.J), j.trumps(j.Pt));
        int d = j.theirsLong(t);
        int o1 = j.trumps(j.O1), o2 = j.trumps(j.O2);
        // An even, non-zero split of their trumps is raised by one unless both random bits are
        // zero. The order of the tests matters: a word is drawn only for such a split.
        if (o1 == o2 && o1 != 0 && (j.g.RandomWord() & 0x3000)) d++;
        // Our long trumps plus what the short hand has beyond their longer holding: 5 and 3
        // against 2 gives 5 + 1 = 6.
        int x = cl + std::max(el - d, 0);
        int tot = j.totalTrumpTricks(A);
        // When tot exceeds x it also exceeds cl, so a is at least 1 on either branch. With x = 6,
        // cl = 5 and tot = 7, a is 2.
        int a = x >= tot ? 1 : tot - cl;
        u16 theirs = j.theirs(t);
        int k = o1 + o2 + a + ((theirs & Rel("A")) ? 0 : 1);
        // Asks whether they hold a trump among the top k, leaving out the ace. With o1 = 2, o2 =
        // 1, a = 1 and the ace not theirs, k is 5, so any of king to ten with them takes the low
        // trump.
        return (theirs & TopBits(k) & ~1u) ? Take : Keep;
    }
    // 2 one line ruffs.
    if (j.follows(A) && j.follows(B)) return Take;
    if ((pos == 0 || pos == 1) && j.declSide() && !A.leaderWins && !B.leaderWins && A.trumpPlayed &&
        B.trumpPlayed && ra != rb) {
        int t = j.trumps(j.J), p = j.trumps(j.Pt);
        // The hand with fewer trumps than partner prefers to ruff and the one with more prefers
        // not to; equal lengths go on.
        if (t < p) return Verdict(rb);
        if (t > p) return Verdict(ra);
    }
    // 3 the ruff against the discard.
    if (ra == rb) return Keep;
    const Outcome& R = ra ? A : B;
    const Outcome& D = ra ? B : A;
    // "The judged seat wins D's trick" cannot hold for a discard: its side.
    if (j.ourSideWins(D)) return j.ourSideWins(R) ? Wins(j, D) : Wins(j, R);
    if (pos == 0 || pos == 1) {
        // These are the cards above the one led. If the fourth hand has one the discard is chosen;
        // an ace led leaves the mask empty and picks the ruff.
        u16 fourth = j.mask(led, j.seatAt(3));
        return (fourth & TopBits(j.ledRank())) ? Wins(j, D) : Wins(j, R);
    }
    if (pos == 3) return Wins(j, D);
    // Second hand has already played, so a ruff that still loses to it would waste a trump.
    return (R.trickWinner == j.seatAt(1) || D.trumpPlayed) ? Wins(j, D) : Wins(j, R);
}

}  // namespace mb
