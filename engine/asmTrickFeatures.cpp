// Features of a completed trick: the suit-running test on its winners and
// on the seat to move's suit, and trump control after a trump lead.
#include "asmSearch.h"
#include "asmTrick.h"

namespace mb {

int SuitRunTest(int f, u16 fMask, int p, u16 pMask, int lMax, int lMin, int lTot, bool trickMode,
                bool ledTrump, bool trumpPlayed) {
    auto has = [](u16 m, int i) { return (m & (1u << i)) != 0; };
    // Steps 1 to 3: can the partnership run the suit from the long hand,
    // the short hand's honours out of the way?
    if (f != p && !(ledTrump && lTot < 2)) {
        const int a = f > p ? f : p;
        const u16 m = f > p ? fMask : pMask;
        const u16 s = f > p ? pMask : fMask;
        if (s & 1) {
            if (s == 1) {
                if (lMax <= 1 || has(m, 1) ||
                    (a >= 3 && ((has(m, 2) && has(m, 3)) || (lMax <= 2 && lTot <= 3))))
                    return 1;
            } else if (s == 3) {
                if (lMax <= 2 || has(m, 2) ||
                    (a >= 4 && ((has(m, 3) && has(m, 4)) || (lMax <= 3 && lTot <= 4))))
                    return 1;
            } else if (s == 7) {
                if (lMax <= 3 || has(m, 3)) return 1;
            }
        } else if ((m & 1) && s != 0 && (s & 0xFFF0) == 0) {
            const int u = (m | s) & 0xF;
            if ((u == 3 && lTot >= 2) || (u == 7 && a >= 3 && (lMax >= 3 || lTot >= 4)) ||
                (u == 0xF && a >= 4 && (lMax >= 4 || lTot >= 6)) ||
                (u == 0xB && !(s & 8) && lTot >= 2))
                return 1;
        }
    }
    // Step 4, in trick mode only.
    if (!trickMode) return 0;
    const u16 u = fMask | pMask;
    if (lMin == 0 && lTot >= 2 && (u & 1) && !(u & 2) && !(u & 4) &&
        (!trumpPlayed || (f <= 1 && p <= 1)))
        return -1;
    const int shorter = f < p ? f : p, longer = f > p ? f : p;
    const int top4 = u & 0xF;
    if (shorter == 0 && longer >= 2 && !trumpPlayed && (top4 == 0xD || top4 == 0xE || top4 == 6))
        return 1;
    return 0;
}

namespace {

// The test for seat and its partner in suit against the two opponents.
int RunTestFor(const u8 len[4], const u16 mask[4], int seat, bool trickMode, bool ledTrump,
               bool trumpPlayed) {
    const int partner = seat ^ 1;
    const int o1 = len[seat ^ 2], o2 = len[seat ^ 3];
    return SuitRunTest(len[seat], mask[seat], len[partner], mask[partner], o1 > o2 ? o1 : o2,
                       o1 < o2 ? o1 : o2, o1 + o2, trickMode, ledTrump, trumpPlayed);
}

}  // namespace

void TrickFeatures(AsmGlob& g) {
    const PlayState& p = g.play;
    const SearchState& s = g.search;
    Outcome& o = g.search.Ply[4];
    const int led = p.TrickSuit[p.Leader];
    const bool ledTrump = led == p.Trump;

    // The suit-running features, in the trick of the decision only.
    o.trickFeature = 0;
    o.trickFlags = 0;
    if (s.SearchTrick == 1) {
        const int r = RunTestFor(p.TrickStartLength[led], p.TrickStartMask[led], o.trickWinner,
                                 true, ledTrump, o.trumpPlayed != 0);
        o.trickFeature = int8_t(o.leaderWins ? r : -r);

        // blockChange: the seat to move's suit runs after the trick and
        // did not before it.
        const int m = SeatOrder[p.Leader][p.TrickPos & 3];  // a real trick may end at 4
        const int suit = p.TrickSuit[m];
        if (suit < 4) {
            const int before = RunTestFor(p.TrickStartLength[suit], p.TrickStartMask[suit], m,
                                          false, ledTrump, o.trumpPlayed != 0);
            NextTrickState after;
            RemoveTrickCards(g, after);
            const int now = RunTestFor(after.Length[suit], after.Mask[suit], m, false, ledTrump,
                                       o.trumpPlayed != 0);
            if (now == 1 && before != 1) o.trickFlags = 1;
        }
    }

    // Trump control after a trump lead while both sides hold trumps.
    o.controlBits = 0;
    if (s.TrumpsBothSides && ledTrump) {
        o.trickFeature = 0;
        const u8* len = p.TrickStartLength[p.Trump];
        const int ours = len[p.Leader] > len[p.Leader ^ 1] ? len[p.Leader] : len[p.Leader ^ 1];
        const int a = len[p.Leader ^ 2], b = len[p.Leader ^ 3];
        const int theirs = a > b ? a : b;
        o.setTrumpControl(ours == theirs ? 2 : ours > theirs ? 1 : 0);
    }
}

}  // namespace mb
