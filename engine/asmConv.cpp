// The lead and signal conventions among equal cards: which
// of several cards the search found equal the partnership can read.
#include "asmConv.h"

namespace mb {

namespace {

bool Has(u16 m, int r) { return r >= 0 && r < 16 && ((m >> r) & 1); }
int Highest(u16 m) { return m ? __builtin_ctz(m) : -1; }
int Lowest(u16 m) { return m ? 31 - __builtin_clz(m) : -1; }
// The k-th highest card (k from 1) of a holding, or -1.
int KthHighest(u16 m, int k) {
    for (int r = 0; r < 13; ++r)
        if (Has(m, r) && --k == 0) return r;
    return -1;
}

// What the conventions look at, read once.
struct View {
    int mover, partner, pos, leader, declarer, dummy;
    bool defender, opening, nt;
    int trump, suit, led, out, L, lfa;
    u16 m;
    bool longSuit;
};

// The lead table, on the leader's relative mask.
int LeadTable(const View& v, int rel) {
    u16 m = v.m;
    // A cashed top card stays: the partnership does not hold the next one.
    if (rel == 0 && (m & 3) != 3 && (!v.nt || !v.opening)) return rel;
    bool suit = !v.nt;
    int pick = -1;
    if (v.L == 2 && m == 3 && v.opening && v.lfa == 1)
        pick = 1;
    else if (v.L == 2)
        pick = Highest(m);
    else if (v.nt && v.L == 5 &&
             ((m & 0x7F) == 0x2C || (m & 0xFF) == 0x31 || (m & 0xFF) == 0x32 ||
              (m & 0xFF) == 0x34 || (m & 0xFF) == 0x58 || (m & 0x1FF) == 0x70 ||
              (m & 0x1FF) == 0xB0))
        pick = v.opening ? KthHighest(m, 4) : rel;
    else if (suit && v.opening && (m & 3) == 3)
        pick = v.lfa == 1 ? 0 : 1;
    else if (suit && v.opening && (m & 3) == 1 && v.suit != v.trump)
        pick = 0;
    else if (suit && v.opening && (m & 7) == 6)
        pick = 1;
    else if ((m & 7) == 7 || (m & 15) == 11 || (m & 63) == 51)
        pick = (v.opening && v.lfa == 1) ? 0 : 1;
    else if ((m & 15) == 14)
        pick = 1;
    else if ((m & 15) == 13)
        pick = 2;
    else if ((m & 31) == 22)
        pick = 1;
    else if ((m & 31) == 28)
        pick = 2;
    else if ((m & 31) == 25 || (m & 31) == 26)
        pick = 3;
    else if ((m & 63) == 44)
        pick = 2;
    else if ((m & 63) == 49 || (m & 63) == 50 || (m & 63) == 52)
        pick = 4;
    else if ((m & 63) == 56)
        pick = 3;
    else if ((m & 127) == 88)
        pick = 3;
    else if ((m & 127) == 112)
        pick = 4;
    else if ((m & 127) == 97 || (m & 127) == 98 || (m & 127) == 100 || (m & 127) == 104)
        pick = 5;
    else if ((m & 255) == 176)
        pick = 4;
    return Has(m, pick) ? pick : rel;
}

// A defender's first lead of a long suit. Returns true when the card is
// settled; sets *honour for an honour lead, which EqualCards finishes.
bool FirstLead(const AsmGlob& g, const View& v, int& rel, bool* honour) {
    const auto& p = g.play;
    if (rel <= 4) {
        *honour = true;
        return false;
    }
    u16 dm = p.RealMask[v.suit][v.dummy];
    bool dummySingletonHonour = p.RealLength[v.suit][v.dummy] == 1 && (dm & 0xF);
    if (!v.opening && dummySingletonHonour && v.L == 2 && (v.m & 0x1F)) return true;
    int k;
    if (v.suit == v.trump)
        k = v.L;
    else if (!(v.m & 0x1F))
        k = 1;
    else
        k = v.L == 2 ? 1 : v.L == 3 ? 3 : 4;
    int pick = KthHighest(v.m, k);
    if (pick >= 0) rel = pick;
    if (v.suit != v.trump) rel = LeadTable(v, rel);
    return true;
}

// Equal cards. Returns true when a random pick was made.
bool EqualCards(const AsmGlob& g, const View& v, int& rel, bool honour) {
    int t = rel, b = rel;
    while (t > 0 && Has(v.m, t - 1)) --t;
    while (b < 12 && Has(v.m, b + 1)) ++b;
    if (t == b) return false;
    int h = (v.out + 1) / 2 - 1;
    if (h < 0) h = 0;
    if (honour) {
        if (t == 0) {
            rel = (v.opening && v.lfa == 1) ? 0 : 1;
            rel = LeadTable(v, rel);
        } else if (t < 4 || t <= h) {
            rel = LeadTable(v, t);
        } else {
            rel = b;
        }
        return false;
    }
    bool declarer = v.mover == v.declarer;
    if (declarer || (v.defender && (v.pos == 1 || v.pos == 3) && v.L == 2 && (t == 2 || t == 3))) {
        rel = t + ((g.RandomWord() >> 8) % (b - t + 1));
        return declarer;
    }
    if (v.mover == v.dummy || v.pos == 0)
        rel = (t < 4 || t <= h) ? t : b;
    else
        rel = b;  // The Lowest From Sequence
    return false;
}

// The declarer's small card: a random one of the middle spots, so
// that the defenders cannot read his length from it.
void DeclarerSmallCard(const AsmGlob& g, const View& v, int& rel) {
    const auto& p = g.play;
    int lowBound = (v.out + 1) / 2 + 1;
    if (v.out < 11 || rel < lowBound || v.suit == v.trump) return;
    if (v.pos == 3) {
        if (v.suit != v.led) return;
        bool higher = false;
        for (int k = 0; k < 3; ++k) {
            int seat = SeatOrder[v.leader][k];
            if (p.TrickSuit[seat] == v.led && p.TrickRank[seat] < rel) higher = true;
        }
        if (!higher) return;
    }
    int held[5], n = 0;
    for (int r = lowBound; r < lowBound + 5 && r < 13; ++r)
        if (Has(v.m, r)) held[n++] = r;
    if (n >= 2) rel = held[(g.RandomWord() >> 8) % n];
}

// A defender's attitude signal with its lowest card.
void DefenderSignal(const AsmGlob& g, const View& v, int& rel) {
    const auto& p = g.play;
    bool follows = v.pos != 0 && v.suit == v.led;
    bool discards = v.pos != 0 && v.suit != v.led && v.suit != v.trump;
    if (follows && v.pos != 2) return;  // second and fourth hand keep the card
    if (!follows && !discards) return;
    if (rel != Lowest(v.m)) return;
    u16 m = v.m;
    bool partnerLed = follows && v.leader == v.partner;
    int ledRank = partnerLed ? p.TrickRank[v.leader] : -1;
    int second = SeatOrder[v.leader][1];
    bool secondTop = p.TrickSuit[second] == v.led && p.TrickRank[second] == 0;

    bool interest = Has(m, 0) || (Has(m, 1) && Has(m, 2));
    if (!interest && partnerLed) {
        if (ledRank == 0 && Has(m, 1)) interest = true;
        // Partner's opening lead: the first trick, whatever our position.
        bool openingLead = p.TricksLeftMinusOne == 12;
        bool ledSecond = ledRank == 1 || (ledRank == 0 && openingLead && v.lfa == 1);
        if (ledSecond && v.L != 2 && Has(m, 2)) interest = true;
        if ((ledRank == 2 || secondTop) && Has(m, 1)) interest = true;
    }
    if (!interest && discards && Has(m, 1)) {
        int dpos = PosInTrick[v.leader][v.dummy];
        bool dummyTop = Has(p.RealMask[v.suit][v.dummy], 0);
        if ((dpos == 1 && dummyTop) || (dpos == 3 && !dummyTop)) interest = true;
    }
    if (!interest) {
        // Ask for a ruff with the higher of a doubleton.
        bool sideSuit = !v.nt && v.suit != v.trump;
        if (partnerLed && sideSuit && v.L == 2 && p.RealLength[v.trump][v.mover] >= 1) {
            bool middle = (Has(m, 2) || Has(m, 3)) && m != 0xC;
            u16 dm = p.RealMask[v.suit][v.dummy];
            bool keepLow = middle && (secondTop || p.RealLength[v.suit][v.dummy] > 4 || Has(dm, 0));
            if (!keepLow) rel = Highest(m);
        }
        return;  // disinterest: the lowest card stays
    }
    // Showing interest: a relatively high small card.
    int t = rel;
    while (t > 0 && Has(m, t - 1)) --t;
    if (t >= 3 && t <= 5) {
        rel = t;
        return;
    }
    if (t <= 2) return;
    int c = -1;
    for (int r = 7; r <= 12; ++r)
        if (Has(m, r)) {
            c = r;
            break;
        }
    if (c < 0) return;
    bool thirdFollows = follows && v.pos == 2;
    bool side13 = follows && (v.pos == 1 || v.pos == 3);
    if (c == rel || thirdFollows) {
        if (!(c == rel && side13 && v.L >= 4)) {
            if (Has(m, 6)) {
                c = 6;
            } else if (Has(m, 5) &&
                       (v.L < 3 || (v.L == 3 && !(thirdFollows && partnerLed && ledRank == 3)) ||
                        (m & 31) == 0 || (m & 31) >= 17 || (m & 15) == 15 || (m & 15) == 14 ||
                        (m & 15) == 13 || (m & 15) == 11 || (m & 15) == 7 || (m & 15) == 3 ||
                        (thirdFollows && ((m & 15) == 12 || (m & 15) == 10 || (m & 15) == 9 ||
                                          (m & 15) == 6 || (m & 15) == 5)))) {
                c = 5;
            } else if (!side13 && Has(m, 4) && Has(m, 3) && Has(m, 2)) {
                c = 4;
            }
        }
    }
    if (c == 7 && Has(m, 6)) c = 6;
    if (c == 6 && Has(m, 5)) c = 5;
    if (Has(m, c)) rel = c;
}

}  // namespace

void ApplyConventions(AsmGlob& g, int suit, int& rel) {
    const auto& p = g.play;
    View v{};
    v.mover = p.SeatToMove;
    v.partner = PartnerOf(v.mover);
    v.pos = p.TrickPos;
    v.leader = p.Leader;
    v.declarer = g.contract.Declarer;
    v.dummy = PartnerOf(v.declarer);
    v.defender = SideOf(v.mover) != SideOf(v.declarer);
    v.opening = p.TricksLeftMinusOne == 12 && v.pos == 0;
    v.nt = p.Trump == NoTrump;
    v.trump = p.Trump;
    v.suit = suit;
    v.led = v.pos == 0 ? suit : p.TrickSuit[v.leader];
    v.out = p.SuitCardsLeft[suit];
    v.m = p.RealMask[suit][v.mover];
    v.L = p.RealLength[suit][v.mover];
    v.lfa = g.opt.LeadFromAKOption;
    v.longSuit = v.out >= 10;
    if (!Has(v.m, rel)) return;
    bool notPlayed = !p.HasPlayedSuit[suit][v.mover];

    // 1. A defender's first lead of a long suit.
    bool honour = false;
    if (v.pos == 0 && v.defender && notPlayed && v.longSuit && FirstLead(g, v, rel, &honour))
        return;
    // 2. Equal cards.
    bool randomPick = EqualCards(g, v, rel, honour);
    // 3. Signals.
    bool trust = g.opt.TrustSignals != 0;
    if (!v.longSuit || !notPlayed) return;
    if (v.mover == v.declarer && (trust || randomPick)) DeclarerSmallCard(g, v, rel);
    if (!trust || !v.defender) return;
    if (v.pos == 0)
        rel = LeadTable(v, rel);
    else
        DefenderSignal(g, v, rel);
}

}  // namespace mb
