// Two-way-guess markers of a sampled layout: suits in which the declaring
// side must guess which opponent holds a key card.
#include "asmSearch.h"

namespace mb {

namespace {

struct Split {
    u8 a, b;
};
// Depth 3: of the top seven the side holds exactly the 3rd, 4th, 6th and
// 7th, the 3rd and 4th in different hands; depth 2 and 1 likewise one
// card higher each. Every way to split such a holding.
constexpr Split Depth3[8] = {{Rel("J8"), Rel("Q9")}, {Rel("Q9"), Rel("J8")}, {Rel("J9"), Rel("Q8")},
                             {Rel("Q8"), Rel("J9")}, {Rel("J"), Rel("Q98")}, {Rel("Q98"), Rel("J")},
                             {Rel("J98"), Rel("Q")}, {Rel("Q"), Rel("J98")}};
constexpr Split Depth2[8] = {{Rel("Q9"), Rel("KT")}, {Rel("KT"), Rel("Q9")}, {Rel("QT"), Rel("K9")},
                             {Rel("K9"), Rel("QT")}, {Rel("Q"), Rel("KT9")}, {Rel("KT9"), Rel("Q")},
                             {Rel("QT9"), Rel("K")}, {Rel("K"), Rel("QT9")}};
constexpr Split Depth1[8] = {{Rel("KT"), Rel("AJ")}, {Rel("AJ"), Rel("KT")}, {Rel("KJ"), Rel("AT")},
                             {Rel("AT"), Rel("KJ")}, {Rel("K"), Rel("AJT")}, {Rel("AJT"), Rel("K")},
                             {Rel("KJT"), Rel("A")}, {Rel("A"), Rel("KJT")}};

bool InTable(const Split (&t)[8], int a, int b) {
    for (const Split& s : t)
        if (s.a == a && s.b == b) return true;
    return false;
}

}  // namespace

void SetGuessMarkers(AsmGlob& g) {
    const PlayState& p = g.play;
    SearchState& s = g.search;
    for (int suit = 0; suit < 4; ++suit) s.GuessDepth[suit] = s.GuessOpen[suit] = 0;
    const int m = SeatOrder[p.Leader][p.TrickPos];
    if (SideOf(m) != SideOf(g.contract.Declarer)) return;
    const int led = p.TrickPos != 0 ? p.TrickSuit[p.Leader] : -1;

    for (int suit = 3; suit >= 0; --suit) {
        if (suit == p.Trump || suit == led) continue;
        const u8* len = p.TrickStartLength[suit];
        const u16* mask = p.TrickStartMask[suit];
        const int pm = m ^ 1, o1 = m ^ 2, o2 = m ^ 3;
        // Step 1. Five or more cards of ours, two in each hand.
        if (len[m] < 2 || len[pm] < 2 || len[m] + len[pm] < 5) continue;
        s.GuessLength[suit] = u8(len[m] + len[pm]);
        if (len[o1] < 1 || len[o2] < 1) continue;
        // Step 2. The depth of the guess from our top cards.
        const int a = mask[m] & Rel("AKQJT987"), b = mask[pm] & Rel("AKQJT987");
        int depth = 0;
        if (InTable(Depth3, a & Rel("AKQJT98"), b & Rel("AKQJT98")))
            depth = 3;
        else if (InTable(Depth2, a & Rel("AKQJT9"), b & Rel("AKQJT9")))
            depth = 2;
        else if (InTable(Depth1, a & Rel("AKQJT"), b & Rel("AKQJT")))
            depth = 1;
        if (depth == 0) continue;
        s.GuessDepth[suit] = u8(depth);
        // Step 3. Fewer than four cards out: no guess.
        if (len[o1] + len[o2] < 4) {
            s.GuessDepth[suit] = 0;
            continue;
        }
        // Step 4. The opponent holding the key card.
        int o;
        if (mask[o2] & Rel("QJT"))
            o = o2;
        else if (mask[o1] & Rel("QJT"))
            o = o1;
        else {
            s.GuessDepth[suit] = 0;
            continue;
        }
        // Step 5. Open when the key card changed hands since the last
        // sample that marked the suit.
        s.GuessOpen[suit] = s.GuessSide[suit] != 4 && s.GuessSide[suit] != o ? 1 : 0;
        s.GuessSide[suit] = u8(o);
    }
}

}  // namespace mb
