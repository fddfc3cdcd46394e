// The constrained dealer and the session deal.
#include "asmDeal.h"

#include <bit>
#include <cstring>

#include "asmRandom.h"

namespace mb {

namespace {

constexpr u8 PlacedBit = CardPlacedBit;  // 16: the card byte is placed
constexpr int CardIndex(u8 card) { return CardSuit(card) * 13 + CardRank(card); }
inline int Sub0(int v, int by) { return v > by ? v - by : 0; }
inline int Distance(int v, int lo, int hi) { return v < lo ? lo - v : (v > hi ? v - hi : 0); }

// The dealer's running values, kept in locals for the hot loop and written
// back to DealState at the end of a layout.
struct Dealer {
    u8 list[52];
    u16 keys[104];
    int cursor;
    int pool;
    int suitLeft[4];
    int held[4];
    int hcpMin[4], hcpMax[4];
    int lenMin[4][4], lenMax[4][4];  // [suit][seat]
    int sumHcpMin, sumHcpMax;
    int sumLenMin[4], sumLenMax[4];
    u8 hands[4][13];
    int cardsPerHand;

    // Step 7. Placing a card on a seat; a full seat takes nothing.
    void place(int j, int seat) {
        if (held[seat] >= cardsPerHand) return;
        const u8 card = list[j];
        const int s = CardSuit(card);
        const int p = HcpOfRank(CardRank(card));
        hands[seat][held[seat]++] = u8(card & ~PlacedBit);
        list[j] = u8(card | PlacedBit);
        pool -= p;
        hcpMin[seat] = Sub0(hcpMin[seat], p);
        hcpMax[seat] = Sub0(hcpMax[seat], p);
        sumHcpMin = Sub0(sumHcpMin, p);
        sumHcpMax = Sub0(sumHcpMax, p);
        --suitLeft[s];
        sumLenMin[s] = Sub0(sumLenMin[s], 1);
        sumLenMax[s] = Sub0(sumLenMax[s], 1);
        lenMin[s][seat] = Sub0(lenMin[s][seat], 1);
        lenMax[s][seat] = Sub0(lenMax[s][seat], 1);
    }

    // Step 6 classes: 0 cannot take it, 1 reluctant, 2 may, 3 must.
    int seatClass(const DealState& d, u8 card, int seat) const {
        const int s = CardSuit(card);
        const int c = CardIndex(card);
        const int p = HcpOfRank(CardRank(card));
        if (held[seat] >= cardsPerHand || d.SuitClosed[s][seat] == 1) return 0;
        if (d.CardFixes[c] & FixExcluded(seat)) return 1;
        if (p > 0) {
            if (p > hcpMax[seat]) return 1;
            if (hcpMin[seat] + p > pool) return 3;
            if (hcpMin[seat] < p && sumHcpMin - hcpMin[seat] + p > pool) return 1;
        }
        if (lenMax[s][seat] == 0) return 1;
        if (lenMin[s][seat] + 1 > suitLeft[s]) return 3;
        if (lenMin[s][seat] >= 1) return 2;
        if (sumLenMin[s] + 1 > suitLeft[s]) return 1;
        const int minsLeft = lenMin[0][seat] + lenMin[1][seat] + lenMin[2][seat] + lenMin[3][seat];
        if (minsLeft + 1 + held[seat] > cardsPerHand) return 1;
        return 2;
    }

    // Step 6 for one card: the class decides who may take it, the next key
    // word and the seats' needs decide who does.
    void chooseSeat(const DealState& d, int j) {
        const u8 card = list[j];
        int cls[4];
        int best = 0;
        for (int seat = 0; seat < 4; ++seat) {
            cls[seat] = seatClass(d, card, seat);
            if (cls[seat] > best) best = cls[seat];
        }
        if (best == 0) {
            // Nobody wants it: the highest-numbered seat with room, no key.
            for (int seat = 3; seat >= 0; --seat)
                if (held[seat] < cardsPerHand) {
                    place(j, seat);
                    return;
                }
            return;
        }
        const unsigned w = keys[cursor < 104 ? cursor : 103];
        ++cursor;
        const int s = CardSuit(card);
        const int quarter = suitLeft[s] / 4;
        const int poolQuarter = pool / 4;
        int winner = -1, bestScore = -1000;
        for (int seat = 3; seat >= 0; --seat) {
            if (cls[seat] != best) continue;
            int score = int((w >> seat) & 15);
            if (lenMin[s][seat] > quarter)
                score += 4;
            else if (lenMax[s][seat] < quarter + 1)
                score -= 4;
            if (hcpMin[seat] > poolQuarter + 3)
                score += 2;
            else if (hcpMax[seat] < poolQuarter)
                score -= 2;
            if (score >= bestScore) {  // going down: ties go to the lower seat
                bestScore = score;
                winner = seat;
            }
        }
        place(j, winner);
    }
};

}  // namespace

// ---------------------------------------------------------------- statistics

int SeatHcp(const u16 suitMasks[4]) {
    int hcp = 0;
    for (int s = 0; s < 4; ++s) {
        const u16 m = suitMasks[s];
        hcp += 4 * (m & 1) + 3 * ((m >> 1) & 1) + 2 * ((m >> 2) & 1) + ((m >> 3) & 1);
        // A singleton king, queen or jack is worth one point less.
        if (std::popcount(unsigned(m)) == 1 && (m & 0x0E)) --hcp;
    }
    return hcp;
}

int SeatDistPoints(const u16 suitMasks[4]) {
    static constexpr int ByLength[4] = {5, 3, 1, 0};
    int d = 0;
    for (int s = 0; s < 4; ++s) {
        const int len = std::popcount(unsigned(suitMasks[s]));
        if (len < 3) d += ByLength[len];
    }
    return d > 0 ? d - 1 : 0;
}

void ComputeHandStats(const u16 hands[4][4], HandStats& out) {
    for (int seat = 0; seat < 4; ++seat) {
        for (int s = 0; s < 4; ++s) out.Length[seat][s] = u8(std::popcount(unsigned(hands[seat][s])));
        out.Hcp[seat] = u8(SeatHcp(hands[seat]));
        out.Dist[seat] = u8(SeatDistPoints(hands[seat]));
    }
}

u16 LayoutPenalty(const DealRestrictions& r, const HandStats& st) {
    int pen = 0;
    for (int seat = 0; seat < 4; ++seat) {
        for (int s = 0; s < 4; ++s)
            pen += 2 * Distance(st.Length[seat][s], r.LengthMin[s][seat], r.LengthMax[s][seat]);
        pen += Distance(st.Hcp[seat], r.HcpMin[seat], r.HcpMax[seat]);
        pen += Distance(st.Dist[seat], r.DistMin[seat], r.DistMax[seat]);
    }
    for (int s = 0; s < 4; ++s)
        pen += 2 * Distance(st.Length[North][s] + st.Length[South][s], r.PairLengthMin[s],
                            r.PairLengthMax[s]);
    pen += Distance(st.Hcp[North] + st.Hcp[South], r.PairHcpMin, r.PairHcpMax);
    pen += Distance(st.Dist[North] + st.Dist[South], r.PairDistMin, r.PairDistMax);
    return u16(pen);
}

// ---------------------------------------------------------------- dealer

void SetSessionDealInputs(AsmGlob& g) {
    DealState& d = g.deal;
    const DealRestrictions& r = d.Restrictions;
    d.CardsPerHand = 13;
    std::memset(d.CardFixes, NoCardFix, sizeof d.CardFixes);
    std::memset(d.SuitClosed, 0, sizeof d.SuitClosed);
    for (int seat = 0; seat < 4; ++seat) {
        d.TargetHcpMin[seat] = r.HcpMin[seat];
        d.TargetHcpMax[seat] = r.HcpMax[seat];
        for (int s = 0; s < 4; ++s) {
            d.TargetLenMin[s][seat] = r.LengthMin[s][seat];
            d.TargetLenMax[s][seat] = r.LengthMax[s][seat];
        }
    }
}

void DealLayout(AsmGlob& g) {
    DealState& d = g.deal;
    Dealer w;

    // Step 1. Keys: 104 generator steps; key 0 is the current high word.
    SetRandomState(g, MakeKeys(RandomState(g), w.keys));

    // Step 2. The card list, twos first (S H D C), aces last; the running
    // values from the targets.
    for (int j = 0; j < 52; ++j) w.list[j] = CardByte(3 - (j & 3), 12 - (j >> 2));
    w.cursor = 52;
    w.pool = 40;
    w.cardsPerHand = d.CardsPerHand;
    w.sumHcpMin = w.sumHcpMax = 0;
    for (int seat = 0; seat < 4; ++seat) {
        w.held[seat] = 0;
        w.hcpMin[seat] = d.TargetHcpMin[seat];
        w.hcpMax[seat] = d.TargetHcpMax[seat];
        w.sumHcpMin += w.hcpMin[seat];
        w.sumHcpMax += w.hcpMax[seat];
    }
    for (int s = 0; s < 4; ++s) {
        w.suitLeft[s] = 13;
        w.sumLenMin[s] = w.sumLenMax[s] = 0;
        for (int seat = 0; seat < 4; ++seat) {
            w.lenMin[s][seat] = d.TargetLenMin[s][seat];
            w.lenMax[s][seat] = d.TargetLenMax[s][seat];
            w.sumLenMin[s] += w.lenMin[s][seat];
            w.sumLenMax[s] += w.lenMax[s][seat];
        }
    }
    // Seats that may take each card: suit not closed, no exclusion bit.
    int eligibleCount[52];
    for (int c = 0; c < 52; ++c) {
        const u8 fix = d.CardFixes[c];
        u8 m = 0;
        for (int seat = 0; seat < 4; ++seat)
            if (!d.SuitClosed[c / 13][seat] && !(fix & FixExcluded(seat))) m |= u8(1u << seat);
        d.Eligible[c] = m;
        eligibleCount[c] = std::popcount(unsigned(m));
    }

    // Step 3. Cards out of play leave the list; fixed cards go to their seat.
    for (int j = 51; j >= 0; --j) {
        const u8 card = w.list[j];
        const int c = CardIndex(card);
        const u8 fix = d.CardFixes[c];
        if (fix & FixOutOfPlay) {
            w.list[j] = u8(card | PlacedBit);
            w.pool -= HcpOfRank(CardRank(card));
            --w.suitLeft[CardSuit(card)];
        } else if (fix & FixToSeat) {
            const int seat = fix & 3;
            if (!d.SuitClosed[CardSuit(card)][seat]) w.place(j, seat);
        }
    }

    // Step 4. A card only one seat may take goes there.
    for (int j = 51; j >= 0; --j) {
        const u8 card = w.list[j];
        if (card & PlacedBit) continue;
        const int c = CardIndex(card);
        if (eligibleCount[c] == 1) w.place(j, std::countr_zero(unsigned(d.Eligible[c])));
    }

    // Step 5. Shuffle. Under pressure for points (the minimums wanted
    // against the pool) more honours lose bit 15 and are placed first.
    const int need = 4 * w.sumHcpMin;
    const int pool = w.pool;
    const int threshold = need < pool ? 0 : need < 2 * pool ? 85 : need < 3 * pool ? 170 : 255;
    for (int k = 0; k < 36; ++k) w.keys[k] |= 0x8000;
    for (int k = 36; k < 52; ++k) {
        if ((w.keys[k] & 0xFF) <= threshold)
            w.keys[k] &= 0x7FFF;
        else
            w.keys[k] |= 0x8000;
    }
    static constexpr int Gaps[3] = {13, 4, 1};
    for (int gap : Gaps) {
        for (int i = gap; i < 52; ++i) {
            const int16_t key = int16_t(w.keys[i]);
            const u8 card = w.list[i];
            int j = i;
            while (j >= gap && int16_t(w.keys[j - gap]) > key) {
                w.keys[j] = w.keys[j - gap];
                w.list[j] = w.list[j - gap];
                j -= gap;
            }
            w.keys[j] = u16(key);
            w.list[j] = card;
        }
    }

    // Step 6. Seat choice: the cards with two eligible seats, then three,
    // then every card still unplaced.
    for (int pass = 0; pass < 3; ++pass) {
        for (int j = 51; j >= 0; --j) {
            const u8 card = w.list[j];
            if (card & PlacedBit) continue;
            if (pass < 2 && eligibleCount[CardIndex(card)] != pass + 2) continue;
            w.chooseSeat(d, j);
        }
    }

    // The layout and the working state back into the engine state.
    std::memcpy(d.DealerHands, w.hands, sizeof d.DealerHands);
    std::memcpy(d.DealtCards, w.list, sizeof d.DealtCards);
    std::memcpy(d.Keys, w.keys, sizeof d.Keys);
    d.KeyCursor = u8(w.cursor);
    d.Pool = u8(w.pool);
    d.SumHcpMin = u8(w.sumHcpMin);
    d.SumHcpMax = u8(w.sumHcpMax);
    for (int seat = 0; seat < 4; ++seat) {
        d.Held[seat] = u8(w.held[seat]);
        d.RunHcpMin[seat] = u8(w.hcpMin[seat]);
        d.RunHcpMax[seat] = u8(w.hcpMax[seat]);
    }
    for (int s = 0; s < 4; ++s) {
        d.SuitLeft[s] = u8(w.suitLeft[s]);
        d.SumLenMin[s] = u8(w.sumLenMin[s]);
        d.SumLenMax[s] = u8(w.sumLenMax[s]);
        for (int seat = 0; seat < 4; ++seat) {
            d.RunLenMin[s][seat] = u8(w.lenMin[s][seat]);
            d.RunLenMax[s][seat] = u8(w.lenMax[s][seat]);
        }
    }
}

void LayoutMasks(const AsmGlob& g, u16 (*abs)[4], u16 (*rel)[4]) {
    const DealState& d = g.deal;
    u16 a[4][4] = {};
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 0; i < d.Held[seat]; ++i) {
            const u8 card = d.DealerHands[seat][i];
            a[CardSuit(card)][seat] |= u16(1u << CardRank(card));
        }
    if (abs) std::memcpy(abs, a, sizeof a);
    if (!rel) return;
    for (int s = 0; s < 4; ++s) {
        // Rank r is numbered by the cards in play above it.
        u16 inPlay = 0;
        for (int r = 0; r < 13; ++r)
            if (!(d.CardFixes[s * 13 + r] & FixOutOfPlay)) inPlay |= u16(1u << r);
        for (int seat = 0; seat < 4; ++seat) {
            u16 m = 0;
            for (u16 h = a[s][seat]; h; h &= u16(h - 1)) {
                const int r = std::countr_zero(unsigned(h));
                m |= u16(1u << std::popcount(unsigned(inPlay & ((1u << r) - 1))));
            }
            rel[s][seat] = m;
        }
    }
}

void LayoutSeatMasks(const AsmGlob& g, u16 hands[4][4]) {
    u16 a[4][4];
    LayoutMasks(g, a, nullptr);
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) hands[seat][s] = a[s][seat];
}

// ---------------------------------------------------------------- session

u8 SessionVulnerability(int boardIndex) {
    // The duplicate table of boards 1..16: 0 none, 1 NS, 2 EW, 3 both.
    static constexpr u8 Table[16] = {0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};
    return Table[boardIndex & 15];
}

u8 SessionDealer(int boardIndex) {
    static constexpr u8 Table[4] = {North, East, South, West};
    return Table[boardIndex & 3];
}

void BoardStatusText(const AsmGlob& g, int boardsDealt, char out[34]) {
    int n = 0;
    for (int i = 0; i < boardsDealt && i < MaxBoards; ++i) {
        if (i == 16) out[n++] = '\n';
        out[n++] = g.board.BoardStatus[i] == 0 ? 'O' : 'X';
    }
    out[n] = '\0';
}

void DealSessionBoards(AsmGlob& g, int numDeals, u16 seedLow, u16 seedHigh, u32 maxTries) {
    BoardStore& b = g.board;
    DealState& d = g.deal;
    if (numDeals < 0) numDeals = 0;
    if (numDeals > MaxBoards) numDeals = MaxBoards;
    // No try at all would leave nothing to keep: at least one layout.
    if (maxTries < 1) maxTries = 1;

    // Step 1. Board status, generator, dealer inputs.
    std::memset(b.BoardStatus, 2, sizeof b.BoardStatus);
    b.BoardCount = u8(numDeals);
    d.SeedLow = seedLow;
    d.SeedHigh = seedHigh;
    d.MaxTries = maxTries;
    SetSessionDealInputs(g);

    // Step 2. Each board.
    for (int i = 0; i < numDeals; ++i) {
        b.BoardVulnerability[i] = SessionVulnerability(i);
        b.BoardDealer[i] = SessionDealer(i);

        // Step 2.3. Tries, keeping the least penalty met first.
        u16 hands[4][4];
        d.BestPenalty = 32767;
        u8 unsatisfied = 0;
        d.Tries = 0;
        for (;;) {
            if (++d.Tries > maxTries) {
                std::memcpy(d.DealerHands, d.BestTry, sizeof d.DealerHands);
                for (int seat = 0; seat < 4; ++seat) d.Held[seat] = 13;
                LayoutSeatMasks(g, hands);
                break;
            }
            DealLayout(g);
            LayoutSeatMasks(g, hands);
            HandStats st;
            ComputeHandStats(hands, st);
            const u16 pen = LayoutPenalty(d.Restrictions, st);
            if (pen == 0) {
                unsatisfied = 0;
                break;
            }
            if (pen < d.BestPenalty) {
                d.BestPenalty = pen;
                std::memcpy(d.BestTry, d.DealerHands, sizeof d.BestTry);
                unsatisfied = 1;
            }
        }

        // Step 2.4. Into the board store, seat-major.
        for (int seat = 0; seat < 4; ++seat)
            for (int s = 0; s < 4; ++s) b.BoardHands[i][seat * 4 + s] = hands[seat][s];
        b.BoardStatus[i] = unsatisfied;

        // Step 2.5. Progress of a restricted deal.
        if (maxTries != 1 && g.hooks.progress) {
            char text[34];
            BoardStatusText(g, i + 1, text);
            g.hooks.progress(g.hooks.ctx, text);
        }
    }
}

}  // namespace mb
