// The four candidate generators. Each looks at one seat's relative mask
// in one suit at the start of the trick, from a start index on, and either
// gives a card (moving the start index past it) or gives none.
#include "asmSearch.h"

namespace mb {

namespace {

inline u16 MaskOf(const AsmGlob& g, int seat, int suit) {
    return g.play.TrickStartMask[suit][seat];
}

// Lowest index >= start held in mask, or 13.
inline int FirstHeld(u16 mask, int start) {
    for (int i = start; i < 13; ++i)
        if (mask & (1u << i)) return i;
    return 13;
}

// The seat's lowest card (highest index) above target (index < target),
// not before start; NoCard when there is none.
inline int LowestAbove(u16 mask, int target, int start) {
    for (int i = target - 1; i >= start; --i)
        if (mask & (1u << i)) return i;
    return NoCard;
}

struct TrickSoFar {
    int led;        // suit led
    int bestLed;    // best index played in the led suit (13: none)
    int bestTrump;  // best trump played to a side-suit lead (13: none)
    bool ruffed;    // a trump was played to a side-suit lead
};

// The cards played before position pos of the trick.
TrickSoFar Played(const AsmGlob& g, int pos) {
    const PlayState& p = g.play;
    TrickSoFar t{p.TrickSuit[p.Leader], 13, 13, false};
    for (int k = 0; k < pos; ++k) {
        const int seat = SeatOrder[p.Leader][k];
        const int s = p.TrickSuit[seat];
        const int r = p.TrickRank[seat];
        if (s == t.led) {
            if (r < t.bestLed) t.bestLed = r;
        } else if (s == p.Trump) {
            t.ruffed = true;
            if (r < t.bestTrump) t.bestTrump = r;
        }
    }
    return t;
}

}  // namespace

int NextSequenceCard(const AsmGlob& g, int seat, int suit, int* start) {
    const u16 mask = MaskOf(g, seat, suit);
    const int i = FirstHeld(mask, *start);
    if (i > 12) return NoCard;
    const int n = g.play.SuitCardsLeft[suit];
    const SearchState& s = g.search;
    const int endgame = g.level.EndgameThreshold;
    // Pruning bound: long suits are not tried card by card.
    int b;
    if (s.RootTricksLeftMinusOne > endgame && g.play.TrickPos == 0)
        b = (3 * n + 1) / 8;
    else
        b = (n + 1) / 2 - 1 > 0 ? (n + 1) / 2 - 1 : 0;
    bool ok = i <= b || i <= 3;
    if (!ok && (i <= b + 1 || i <= 4))
        ok = s.RootTricksLeftMinusOne < endgame ||
             (*start == 0 && s.SearchTrick == 1 && g.play.TrickPos == g.cmp.JudgedPos);
    if (!ok) return NoCard;
    // The run of touching cards is tried once, through its highest card.
    int j = i;
    while (j + 1 < 13 && (mask & (1u << (j + 1)))) ++j;
    *start = j + 1;
    return i;
}

int LowestCard(const AsmGlob& g, int seat, int suit, int* start) {
    const u16 mask = MaskOf(g, seat, suit);
    for (int i = 12; i >= *start; --i)
        if (mask & (1u << i)) {
            *start = i + 1;
            return i;
        }
    return NoCard;
}

int CheapestSureWinner(const AsmGlob& g, int seat, int suit, int* start) {
    const PlayState& p = g.play;
    const SearchState& s = g.search;
    const int pos = g.cmp.JudgedPos;
    if (pos == 1 && !s.VoidKnownSecond) return NoCard;
    if (pos == 2 && !s.VoidKnownThird) return NoCard;
    if (pos < 1) return NoCard;
    const TrickSoFar t = Played(g, pos);
    const u16 mask = MaskOf(g, seat, suit);
    int target;
    if (suit == t.led) {
        // Following (trumps led included): beat what is played and what
        // the next seat can play.
        if (t.ruffed) return NoCard;
        target = t.bestLed;
        if (pos < 3) {
            const u16 nextMask = MaskOf(g, SeatOrder[p.Leader][pos + 1], suit);
            const int top = FirstHeld(nextMask, 0);
            if (top < target) target = top;
        }
    } else if (suit == p.Trump) {
        // Ruffing: beat every trump played and every trump a later seat
        // void in the led suit can ruff with; none of them: any trump.
        target = t.bestTrump;
        for (int k = pos + 1; k < 4; ++k) {
            const int later = SeatOrder[p.Leader][k];
            if (p.TrickStartLength[t.led][later] != 0) continue;
            const int top = FirstHeld(MaskOf(g, later, suit), 0);
            if (top < target) target = top;
        }
    } else {
        return NoCard;
    }
    const int c = LowestAbove(mask, target, *start);
    if (c != NoCard) *start = c + 1;
    return c;
}

int CheapestBeater(const AsmGlob& g, int seat, int suit, int* start) {
    const TrickSoFar t = Played(g, g.cmp.JudgedPos);
    if (t.ruffed || suit != t.led) return NoCard;
    const int c = LowestAbove(MaskOf(g, seat, suit), t.bestLed, *start);
    if (c != NoCard) *start = c + 1;
    return c;
}

}  // namespace mb
