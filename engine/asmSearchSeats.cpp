// Candidate cards per seat of the trick. Each generated card is tried at
// once; a try that reports a shallow cut-off ends the seat's list.
//
// "At the decision" is the ply of the real decision (SearchTrick 1, the
// trick's start position); "inside" is any other ply.
#include "asmSearch.h"

namespace mb {

namespace {

struct SeatGen {
    AsmGlob& g;
    int k;  // position in the trick
    int seat;
    int suit;
    int start = 0;

    // The generators read JudgedPos as the position they generate for;
    // a deeper try leaves another value there. So each generator sets it
    // first: NextSequenceCard's wider bound for "the trick's start
    // position equals JudgedPos" then holds for the decision seat's own
    // cards, whatever the last comparison left.
    int nsc() {
        g.cmp.JudgedPos = u8(k);
        return NextSequenceCard(g, seat, suit, &start);
    }
    int low() {
        g.cmp.JudgedPos = u8(k);
        return LowestCard(g, seat, suit, &start);
    }
    int sure() {
        g.cmp.JudgedPos = u8(k);
        return CheapestSureWinner(g, seat, suit, &start);
    }
    int beater() {
        g.cmp.JudgedPos = u8(k);
        return CheapestBeater(g, seat, suit, &start);
    }
    bool tryCard(int rank, u8 lower = 0) { return TryCard(g, k, suit, rank, lower); }
};

inline bool AtDecision(const AsmGlob& g, int k) {
    return g.search.SearchTrick == 1 && g.play.TrickPos == k;
}
inline int SeatAt(const AsmGlob& g, int k) { return SeatOrder[g.play.Leader][k]; }
inline int Len(const AsmGlob& g, int suit, int seat) { return g.play.TrickStartLength[suit][seat]; }
inline u16 Mask(const AsmGlob& g, int suit, int seat) { return g.play.TrickStartMask[suit][seat]; }
inline bool Holds(u16 mask, int i) { return i >= 0 && i < 13 && (mask & (1u << i)) != 0; }
// Cards from the top down to index c, inclusive.
inline u16 TopTo(int c) { return u16((1u << (c + 1)) - 1); }

// Tricks where only side suits decide: no trump, one side without trumps,
// or the end game.
inline bool PlainTrick(const AsmGlob& g) {
    return g.play.Trump == NoTrump || !g.search.TrumpsBothSides ||
           g.search.RootTricksLeftMinusOne <= g.level.EndgameThreshold;
}

void ClearRunnerUps(AsmGlob& g) {
    for (Outcome& o : g.search.RunnerUps) o.setEmpty();
}

// Tries every card NextSequenceCard gives; true on a cut-off.
bool EverySequenceCard(SeatGen& x) {
    for (int c = x.nsc(); c != NoCard; c = x.nsc())
        if (x.tryCard(c)) return true;
    return false;
}

// A seat void in the led suit (positions 1 to 3). Inside the tree the
// trump suit offers only its first sequence card; with noTrumpSeq not even
// that.
bool VoidInLed(AsmGlob& g, int k, int seat, bool noTrumpSeq) {
    const bool decision = AtDecision(g, k);
    for (int suit = 3; suit >= 0; --suit) {
        if (Len(g, suit, seat) == 0) continue;
        SeatGen x{g, k, seat, suit};
        if (suit == g.play.Trump) {
            if (decision) {
                if (EverySequenceCard(x)) return true;
            } else if (!noTrumpSeq) {
                const int c = x.nsc();
                if (c != NoCard && x.tryCard(c)) return true;
            }
            const int w = x.sure();
            if (w != NoCard && x.tryCard(w)) return true;
        } else if (Len(g, suit, seat) == 2) {
            // A doubleton discard: its top card only when leading the
            // trick is not ours or it is the suit's top card.
            const int c = x.nsc();
            if (c != NoCard) {
                if (g.play.TrickPos != 0 || c == 0) {
                    if (x.tryCard(c)) return true;
                } else {
                    x.start = c;
                }
            }
        }
        const int l = x.low();
        if (l != NoCard && x.tryCard(l)) return true;
    }
    return false;
}

// The leader's candidates.
void LeaderSeat(AsmGlob& g) {
    const int seat = g.play.Leader;
    if (AtDecision(g, 0)) ClearRunnerUps(g);
    const int trump = g.play.Trump;
    for (int n = 0; n < 4; ++n) {
        // Side suits from below the trump suit downwards, the trump suit
        // last; in no trump spades first.
        const int suit = trump == NoTrump ? 3 - n : (trump + 3 - n) & 3;
        if (Len(g, suit, seat) == 0) continue;
        SeatGen x{g, 0, seat, suit};
        const int c = x.nsc();
        if (c != NoCard) {
            if (x.tryCard(c)) return;
            if (g.search.SearchTrick == 1 && PlainTrick(g)) {
                const int c2 = x.nsc();
                if (c2 != NoCard && x.tryCard(c2)) return;
            }
        }
        const int l = x.low();
        if (l != NoCard && x.tryCard(l)) return;
    }
}

// Every sequence card, the cheapest sure winner and the lowest card: the
// following seats at the decision. third: the tries after the first carry
// LowerCandidateThird while the third seat's void knowledge is missing.
void FollowAtDecision(AsmGlob& g, int k, int seat, int led, bool third) {
    SeatGen x{g, k, seat, led};
    const u8 lower = third && !g.search.VoidKnownThird ? 1 : 0;
    int tries = 0;
    for (int c = x.nsc(); c != NoCard; c = x.nsc())
        if (x.tryCard(c, tries++ ? lower : 0)) return;
    const int w = x.sure();
    if (w != NoCard && x.tryCard(w, tries++ ? lower : 0)) return;
    const int l = x.low();
    if (l != NoCard) x.tryCard(l, tries ? lower : 0);
}

// The second seat's candidates.
void SecondSeat(AsmGlob& g) {
    PlayState& p = g.play;
    SearchState& s = g.search;
    const int seat = SeatAt(g, 1);
    const int leader = p.Leader;
    const int third = SeatAt(g, 2);
    const int fourth = SeatAt(g, 3);
    const int led = p.TrickSuit[leader];
    const int ledRank = p.TrickRank[leader];

    s.VoidKnownSecond = 1;
    s.TrumpVoidKnownSecond = 1;
    if (third != p.Dummy) {
        const int x = leader == p.Dummy ? fourth : leader;
        s.VoidKnownSecond = (p.ShownOut[led][third] || p.ShownOut[led][x]) ? 1 : 0;
        if (p.Trump != NoTrump)
            s.TrumpVoidKnownSecond = (p.ShownOut[p.Trump][third] || p.ShownOut[p.Trump][x]) ? 1 : 0;
    }
    if (AtDecision(g, 1)) ClearRunnerUps(g);

    if (Len(g, led, seat) == 0) {
        VoidInLed(g, 1, seat, false);
        return;
    }
    if (AtDecision(g, 1)) {
        FollowAtDecision(g, 1, seat, led, false);
        return;
    }

    SeatGen x{g, 1, seat, led};
    const u16 four = Mask(g, led, fourth);
    // A low card from a doubleton may stand in for an honour when the
    // fourth seat's holding makes the honour useless.
    auto holdingPasses = [&](int c) {
        if (Len(g, led, seat) != 2 || Len(g, led, fourth) < 2) return false;
        if (Len(g, led, leader) <= 1 && Len(g, led, third) <= 1) return true;
        if (!Holds(four, c + 1)) return false;
        if ((four & TopTo(c)) == 0) return true;
        return ledRank != 0 && (four & 7) < 5 && (four & 7) != 3;
    };

    bool toStep3 = true;
    const int c = x.nsc();
    if (c != NoCard) {
        if (c <= ledRank || holdingPasses(c)) {
            // Step 1. The top of the sequence, then the next one below the led card.
            if (x.tryCard(c)) return;
            const int c2 = x.nsc();
            if (c2 != NoCard) {
                if (c2 <= ledRank) {
                    if (x.tryCard(c2)) return;
                } else {
                    x.start = c2;
                    toStep3 = false;
                }
            }
        } else {
            // Step 2. A higher sequence: go on from it.
            x.start = c;
            toStep3 = false;
        }
    }
    if (toStep3) {
        // Step 3. The cheapest sure winner, in a plain trick the cheapest beater.
        const int w = x.sure();
        if (w != NoCard) {
            if (x.tryCard(w)) return;
            if (PlainTrick(g)) {
                const int b = x.beater();
                if (b != NoCard && x.tryCard(b)) return;
            }
        }
    }
    // Step 4. The lowest card.
    const int l = x.low();
    if (l != NoCard) x.tryCard(l);
}

// The third seat's candidates.
void ThirdSeat(AsmGlob& g) {
    PlayState& p = g.play;
    SearchState& s = g.search;
    const int seat = SeatAt(g, 2);
    const int leader = p.Leader;
    const int second = SeatAt(g, 1);
    const int fourth = SeatAt(g, 3);
    const int led = p.TrickSuit[leader];
    const int ledRank = p.TrickRank[leader];

    s.VoidKnownThird = 1;
    s.TrumpVoidKnownThird = 1;
    if (fourth != p.Dummy) {
        const int y = second == p.Dummy ? leader : second;
        s.VoidKnownThird = (p.ShownOut[led][fourth] || p.TrickSuit[y] != led) ? 1 : 0;
        if (p.Trump != NoTrump)
            s.TrumpVoidKnownThird = (p.ShownOut[p.Trump][fourth] || p.ShownOut[p.Trump][y]) ? 1 : 0;
    }
    s.LowerCandidateThird = 0;
    if (AtDecision(g, 2)) ClearRunnerUps(g);

    if (Len(g, led, seat) == 0) {
        VoidInLed(g, 2, seat, false);
        return;
    }
    if (AtDecision(g, 2)) {
        FollowAtDecision(g, 2, seat, led, true);
        return;
    }

    SeatGen x{g, 2, seat, led};
    const int secSuit = p.TrickSuit[second];
    const int secRank = p.TrickRank[second];
    auto beating = [&](int c) {
        if (c > ledRank) return false;
        const bool followedBelow = secSuit == led && secRank > c;
        const bool discarded = secSuit != led && secSuit != p.Trump;
        return followedBelow || discarded;
    };
    const int myLen = Len(g, led, seat);
    const int leadLen = Len(g, led, leader);
    const int secLen = Len(g, led, second);
    const int fourLen = Len(g, led, fourth);
    const u16 lead = Mask(g, led, leader);
    // After a card found by step 3 (or one standing in for it): the next
    // sequence card only when side suits decide or trumps were led.
    const bool nextAfterFound = p.Trump == NoTrump || !s.TrumpsBothSides || led == p.Trump;

    enum { Step3, AfterFound } next = Step3;
    const int c = x.nsc();
    if (c != NoCard) {
        const bool underLeader = (lead & TopTo(c)) == 0 || c > ledRank;
        const bool holdA = myLen == 2 && leadLen >= 2 && (secLen > 1 || fourLen > 1) &&
                           Holds(lead, c + 1) && underLeader;
        const bool holdB = myLen == 3 && secLen <= 2 && fourLen <= 2 && leadLen >= 4 && underLeader;
        if (beating(c)) {
            if (x.tryCard(c)) return;
        } else if (holdA || holdB) {
            if (x.tryCard(c)) return;
            next = AfterFound;
        } else if (myLen == 2 && leadLen >= 2 && secLen <= 1 && fourLen <= 1) {
            if (x.tryCard(c)) return;
        } else {
            x.start = 0;
        }
    }
    bool step4 = true;
    if (next == Step3) {
        const int w = x.sure();
        if (w != NoCard) {
            if (x.tryCard(w)) return;
            step4 = nextAfterFound;
        }
    } else {
        step4 = nextAfterFound;
    }
    if (step4) {
        const int c2 = x.nsc();
        if (c2 != NoCard) {
            if (beating(c2)) {
                if (x.tryCard(c2)) return;
            } else {
                x.start = c2;
            }
        }
    }
    const int l = x.low();
    if (l != NoCard) x.tryCard(l);
}

// The fourth seat's candidates.
void FourthSeat(AsmGlob& g) {
    PlayState& p = g.play;
    const int seat = SeatAt(g, 3);
    const int leader = p.Leader;
    const int second = SeatAt(g, 1);
    const int third = SeatAt(g, 2);
    const int led = p.TrickSuit[leader];
    if (AtDecision(g, 3)) ClearRunnerUps(g);

    if (Len(g, led, seat) == 0) {
        VoidInLed(g, 3, seat, !AtDecision(g, 3) && !g.search.DeclarerSideDecision);
        return;
    }
    if (AtDecision(g, 3)) {
        FollowAtDecision(g, 3, seat, led, false);
        return;
    }

    SeatGen x{g, 3, seat, led};
    const u16 sec = Mask(g, led, second);
    const u16 mine = Mask(g, led, seat);
    const int secRank = p.TrickRank[second];
    const int c = x.nsc();
    bool tried = false;
    if (c != NoCard) {
        // (a) Second seat played low from a doubleton and we hold every
        // card above its other card.
        bool caseA = false;
        if (Len(g, led, second) == 2 && p.TrickSuit[second] == led) {
            const u16 rest = u16(sec & ~(1u << secRank));
            int r2 = 0;
            while (r2 < 13 && !(rest & (1u << r2))) ++r2;
            if (r2 < 13 && secRank > r2 && r2 > 0) {
                const u16 above = u16((1u << r2) - 1);
                caseA = (mine & above) == above;
            }
        }
        // (b) Our doubleton against the second seat's holding.
        bool caseB = false;
        if (Len(g, led, seat) == 2 && Len(g, led, second) >= 2) {
            if (Len(g, led, leader) <= 1 && Len(g, led, third) <= 1)
                caseB = true;
            else if (Holds(sec, c + 1))
                caseB = (sec & TopTo(c)) == 0 || c > secRank;
        }
        if (caseA || caseB) {
            if (x.tryCard(c)) return;
            tried = true;
        }
    }
    if (!tried) x.start = 0;
    const int w = x.sure();
    if (w != NoCard && x.tryCard(w)) return;
    const int l = x.low();
    if (l != NoCard) x.tryCard(l);
}

}  // namespace

void SearchSeat(AsmGlob& g, int k) {
    g.search.Ply[k].setEmpty();
    switch (k) {
        case 0:
            LeaderSeat(g);
            break;
        case 1:
            SecondSeat(g);
            break;
        case 2:
            ThirdSeat(g);
            break;
        default:
            FourthSeat(g);
            break;
    }
}

}  // namespace mb
