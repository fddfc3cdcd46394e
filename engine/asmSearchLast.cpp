// The last two tricks, solved by enumerating the order in which each seat
// plays its two cards.
#include "asmSearch.h"

namespace mb {

namespace {

struct Card {
    u8 suit, rank;
};

// Winner's position in a trick of four cards in play order.
int TrickWinner(const Card* c, int trump) {
    int best = 0;
    for (int k = 1; k < 4; ++k) {
        const bool ruffs = c[k].suit == trump && c[best].suit != trump;
        const bool beats = c[k].suit == c[best].suit && c[k].rank < c[best].rank;
        if (ruffs || beats) best = k;
    }
    return best;
}

// Score bytes of one deal of the two tricks: tricks and trump tricks of
// the leader's side, then of the other side; byte 0 0xFF when illegal.
struct Score {
    u8 b[4];
};

}  // namespace

void LastTwoTricks(const AsmGlob& g, u8 out[8]) {
    const NextTrickState& n = g.play.Next;
    const int trump = g.play.Trump;
    const int leader = n.NextLeader;

    // Each seat's first card: the highest card of its highest suit.
    Card first[4], second[4];
    for (int seat = 0; seat < 4; ++seat) {
        int found = 0;
        Card c[2] = {{0, 0}, {0, 0}};
        for (int s = 3; s >= 0 && found < 2; --s)
            for (int r = 0; r < 13 && found < 2; ++r)
                if (n.Mask[s][seat] & (1u << r)) c[found++] = Card{u8(s), u8(r)};
        first[seat] = c[0];
        second[seat] = c[1];
    }

    // Step 1 and 2. Score all 16 deals; bit k of d: the seat at position
    // k plays its second card first.
    Score score[16];
    for (int d = 0; d < 16; ++d) {
        Card t1[4], t2[4];
        int seatAt[4];
        for (int k = 0; k < 4; ++k) {
            const int seat = SeatOrder[leader][k];
            seatAt[k] = seat;
            const bool swap = (d >> k) & 1;
            t1[k] = swap ? second[seat] : first[seat];
        }
        Score& sc = score[d];
        sc.b[0] = sc.b[1] = sc.b[2] = sc.b[3] = 0;
        bool legal = true;
        const int led = t1[0].suit;
        for (int k = 1; k < 4; ++k) {
            const int seat = seatAt[k];
            const bool swap = (d >> k) & 1;
            const Card other = swap ? first[seat] : second[seat];
            if (t1[k].suit != led && other.suit == led) legal = false;
        }
        if (!legal) {
            sc.b[0] = 0xFF;
            continue;
        }
        auto count = [&](const Card* c, int winnerSeat) {
            bool trumpTrick = false;
            for (int k = 0; k < 4; ++k) trumpTrick |= c[k].suit == trump;
            const int h = SideOf(winnerSeat) == SideOf(leader) ? 0 : 2;
            ++sc.b[h];
            if (trumpTrick) ++sc.b[h + 1];
        };
        const int w1 = seatAt[TrickWinner(t1, trump)];
        count(t1, w1);
        // Trick 2: the winner leads its other card.
        for (int k = 0; k < 4; ++k) {
            const int seat = SeatOrder[w1][k];
            const bool swap = (d >> PosInTrick[leader][seat]) & 1;
            t2[k] = swap ? first[seat] : second[seat];
        }
        count(t2, SeatOrder[w1][TrickWinner(t2, trump)]);
    }

    // Step 3. Minimax in play order: the fourth seat chooses first (for
    // every choice of the others), the leader last. A seat of the leader's
    // side wants bytes 0 up and 1 down, the other side bytes 2 up and 3
    // down; an illegal result loses, a full tie keeps the first card first.
    auto better = [](const Score& r, const Score& best, int k) {
        if (best.b[0] == 0xFF) return r.b[0] != 0xFF;
        if (r.b[0] == 0xFF) return false;
        const int h = (k & 1) ? 2 : 0;
        if (r.b[h] != best.b[h]) return r.b[h] > best.b[h];
        return r.b[h + 1] < best.b[h + 1];
    };
    for (int k = 3; k >= 0; --k) {
        const int half = 1 << k;
        for (int d = 0; d < half; ++d)
            if (better(score[d + half], score[d], k)) score[d] = score[d + half];
    }

    // Step 4. The chosen line into both sides' outcome bytes.
    const Score& v = score[0];
    out[0] = out[1] = v.b[0];
    out[2] = v.b[1];
    out[3] = 0;
    out[4] = out[5] = v.b[2];
    out[6] = v.b[3];
    out[7] = 0;
}

}  // namespace mb
