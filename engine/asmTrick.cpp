// Completing a trick: who won it and the position after it. Used by the
// search for every searched trick and by PlayCard for every real one.
#include "asmTrick.h"

namespace mb {

namespace {

// Index i of a suit disappears: lower bits stay, higher bits move down.
inline u16 RemoveIndex(u16 mask, int i) {
    const u16 below = u16((1u << i) - 1);
    return u16((mask & below) | ((mask >> 1) & 0x0FFF & ~below));
}

}  // namespace

void RemoveTrickCards(const AsmGlob& g, NextTrickState& out) {
    const PlayState& p = g.play;
    for (int s = 0; s < 4; ++s) {
        out.SuitCardsLeft[s] = p.SuitCardsLeft[s];
        for (int seat = 0; seat < 4; ++seat) {
            out.Length[s][seat] = p.TrickStartLength[s][seat];
            out.Mask[s][seat] = p.TrickStartMask[s][seat];
        }
    }
    // The indices still to be removed; lowered as higher cards go.
    u8 rank[4];
    for (int seat = 0; seat < 4; ++seat) rank[seat] = p.TrickRank[seat];
    for (int seat = 3; seat >= 0; --seat) {
        const int s = p.TrickSuit[seat];
        if (s > 3) continue;  // cannot happen in a complete trick
        const int i = rank[seat];
        for (int t = 0; t < 4; ++t) out.Mask[s][t] = RemoveIndex(out.Mask[s][t], i);
        --out.Length[s][seat];
        --out.SuitCardsLeft[s];
        for (int later = seat - 1; later >= 0; --later)
            if (p.TrickSuit[later] == s && rank[later] > i) --rank[later];
    }
}

void ResolveTrick(AsmGlob& g) {
    PlayState& p = g.play;
    Outcome& o = g.search.Ply[4];
    const int leader = p.Leader;
    const int led = p.TrickSuit[leader];
    const int trump = p.Trump;  // 4 = no trump, matches no suit

    // Step 1. Winner: the highest trump when one was played to a lead of
    // another suit, else the highest card of the led suit.
    int winner = leader;
    int bestSuit = led;
    int bestRank = p.TrickRank[leader];
    u8 trumpPlayed = 0;
    for (int k = 1; k < 4; ++k) {
        const int seat = SeatOrder[leader][k];
        const int s = p.TrickSuit[seat];
        const int r = p.TrickRank[seat];
        if (s == trump && led != trump) trumpPlayed = 1;
        if (s == bestSuit) {
            if (r < bestRank) {
                winner = seat;
                bestRank = r;
            }
        } else if (s == trump) {  // first trump to a side-suit lead
            winner = seat;
            bestSuit = s;
            bestRank = r;
        }
    }
    p.Next.NextLeader = u8(winner);
    o.trickWinner = u8(winner);
    o.leaderWins = SideOf(winner) == SideOf(leader) ? 1 : 0;
    o.trumpPlayed = trumpPlayed;
    o.trickFeature = 0;
    o.controlBits = 0;
    o.trickFlags = 0;

    // Steps 2 and 3. Trick features, on the position at the start of the
    // trick.
    TrickFeatures(g);

    // Step 4. The next-trick state.
    RemoveTrickCards(g, p.Next);
}

}  // namespace mb
