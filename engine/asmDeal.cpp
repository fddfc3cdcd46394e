// The constrained dealer and the session deal.
//
// The dealer runs up to a million times per board. With restrictions its
// seat classes and scores are computed for the four seats at once: each
// running per-seat value is one 4-lane vector (lane = seat; GCC/Clang
// vector extensions, SSE2 on x86-64). Without restrictions a lean path
// keeps only what the choice can still depend on.
#include "asmDeal.h"

#include <array>
#include <bit>
#include <cstring>

#include "asmRandom.h"

namespace mb {

namespace {

constexpr int PlacedBit = CardPlacedBit;  // 16: the card is placed
constexpr int CardIndex(int card) { return CardSuit(u8(card)) * 13 + CardRank(u8(card)); }
inline int Distance(int v, int lo, int hi) { return v < lo ? lo - v : (v > hi ? v - hi : 0); }

// Bits set in a 16-bit mask, without the library call a plain build makes.
inline int Count16(unsigned x) {
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    return int((x + (x >> 8)) & 0x1Fu);
}

// Four seats, one lane each. Comparisons give -1 (true) or 0 per lane.
using V4 = int32_t __attribute__((vector_size(16)));
using V8 = int16_t __attribute__((vector_size(16)));
constexpr V4 SeatLane = {0, 1, 2, 3};
inline V4 Splat(int v) { return V4{v, v, v, v}; }
inline V4 Select(V4 mask, V4 a, V4 b) { return (a & mask) | (b & ~mask); }
inline V4 Max0(V4 v) { return v & (v > 0); }
inline int Sub0(int v, int by) { return v > by ? v - by : 0; }
// High-card points by rank index, without a branch.
constexpr int HcpTable[16] = {4, 3, 2, 1};
inline int Hcp(int rank) { return HcpTable[rank & 15]; }

// The dealer's running values for one layout, written back to DealState
// at its end.
struct Dealer {
    int list[52];  // card bytes, PlacedBit once placed
    u16 keys[104];
    int cursor;               // next seat-choice key
    int pool;                 // high-card points not yet placed
    int suitLeft[4];          // cards of each suit not yet placed
    V4 held;                  // cards placed per seat
    int heldOf[4];            // the same, for scalar reads
    V4 hcpMin, hcpMax;        // per seat, the point targets still to meet
    V4 lenMin[4], lenMax[4];  // per suit, the length targets still to meet
    int sumHcpMin, sumHcpMax;
    int sumLenMin[4], sumLenMax[4];
    int hands[4][13];
    int cardsPerHand;
    V4 closedOne[4];        // per suit: -1 where SuitClosed is exactly 1
    int excluded[52];       // per card: seats with the exclusion bit
    int eligibleCount[52];  // per card: seats that may take it

    // Step 7. Placing a card on a seat; a full seat takes nothing.
    void place(int j, int seat) {
        const int n = heldOf[seat];
        if (n >= cardsPerHand) return;
        heldOf[seat] = n + 1;
        const int card = list[j];
        const int s = CardSuit(u8(card));
        const int p = Hcp(CardRank(u8(card)));
        hands[seat][n] = card & ~PlacedBit;
        list[j] = card | PlacedBit;
        // The running values are never below 0, so lowering only the
        // seat's lane and clamping all lanes is the same.
        const V4 one = SeatLane == Splat(seat);
        const V4 pOne = Splat(p) & one;
        held -= one;
        pool -= p;
        hcpMin = Max0(hcpMin - pOne);
        hcpMax = Max0(hcpMax - pOne);
        sumHcpMin = Sub0(sumHcpMin, p);
        sumHcpMax = Sub0(sumHcpMax, p);
        --suitLeft[s];
        sumLenMin[s] = Sub0(sumLenMin[s], 1);
        sumLenMax[s] = Sub0(sumLenMax[s], 1);
        lenMin[s] = Max0(lenMin[s] + one);
        lenMax[s] = Max0(lenMax[s] + one);
    }

    // Step 6 classes of every seat for a card: 0 cannot take it, 1
    // reluctant, 2 may, 3 must. The rules are first-match. Every rule's
    // test is made at once and the first match is then found in a few
    // steps (the rules giving 1 and 3 of the point group, then of the
    // length group when no point rule matched), not one after the other:
    // the next card waits for this.
    V4 seatClasses(int c, int s, int p) const {
        const V4 cph = Splat(cardsPerHand);
        const V4 left = Splat(suitLeft[s]);
        // The point rules, for an honour only (no branch: honours come in
        // random order).
        const V4 honour = Splat(p > 0 ? -1 : 0);
        const V4 pv = Splat(p), poolv = Splat(pool);
        const V4 none = (held >= cph) | closedOne[s];
        const V4 excl = (Splat(excluded[c]) & V4{1, 2, 4, 8}) != 0;
        const V4 overMax = honour & (pv > hcpMax);
        const V4 mustPoints = honour & (hcpMin + p > poolv);
        const V4 othersShort = honour & (hcpMin < pv) & (Splat(sumHcpMin + p) - hcpMin > poolv);
        // The length rules.
        const V4 noRoom = lenMax[s] == 0;
        const V4 mustLength = lenMin[s] + 1 > left;
        const V4 wantsLength = lenMin[s] >= 1;
        const V4 minsLeft = lenMin[0] + lenMin[1] + lenMin[2] + lenMin[3];
        const V4 crowded =
            Splat(sumLenMin[s] + 1 > suitLeft[s] ? -1 : 0) | (minsLeft + 1 + held > cph);
        // First match: excluded or over the maximum 1, must have the
        // points 3, the others short of points 1; then the length rules.
        const V4 oneA = excl | overMax | (~mustPoints & othersShort);
        const V4 threeA = ~(excl | overMax) & mustPoints;
        const V4 anyA = oneA | threeA;
        const V4 threeB = ~noRoom & mustLength;
        const V4 oneB = noRoom | (~mustLength & ~wantsLength & crowded);
        const V4 one = oneA | (~anyA & oneB);
        const V4 three = threeA | (~anyA & threeB);
        return (Splat(2) + one - three) & ~none;
    }

    // Step 6 for one card: the class decides who may take it, the next key
    // word and the seats' needs decide who does. Class, score and seat go
    // into one number per seat, class * 128 + (score + 8) * 4 + (3 - seat):
    // its highest is the highest class, in it the highest score, on a tie
    // the lower seat, found in one reduction instead of two.
    void chooseSeat(int j) {
        const int card = list[j];
        const int s = CardSuit(u8(card));
        const int r = CardRank(u8(card));
        const V4 cls = seatClasses(s * 13 + r, s, Hcp(r));
        const int w = keys[cursor < 104 ? cursor : 103];
        const int quarter = suitLeft[s] / 4;
        const int poolQuarter = pool / 4;
        V4 score = (Splat(w) >> SeatLane) & 15;  // -6 .. 21 after the adjustments
        score += Select(lenMin[s] > quarter, Splat(4),
                        Select(lenMax[s] < quarter + 1, Splat(-4), Splat(0)));
        score += Select(hcpMin > poolQuarter + 3, Splat(2),
                        Select(hcpMax < poolQuarter, Splat(-2), Splat(0)));
        const V4 rank = (cls << 7) | ((score + 8) << 2) | (3 - SeatLane);
        const int r01 = rank[0] > rank[1] ? rank[0] : rank[1];
        const int r23 = rank[2] > rank[3] ? rank[2] : rank[3];
        const int top = r01 > r23 ? r01 : r23;
        if (top < 128) {
            // Nobody wants it: the highest-numbered seat with room, no key.
            for (int seat = 3; seat >= 0; --seat)
                if (heldOf[seat] < cardsPerHand) {
                    place(j, seat);
                    return;
                }
            return;
        }
        ++cursor;
        place(j, 3 - (top & 3));
    }
};

// Step 6 when every target is at its widest and nothing is fixed or
// closed, 13 cards a seat. Then no class rule but the full-seat one can
// fire (no seat can hold more than 37 points or all 13 cards of a suit
// while a card of it is unplaced, and every minimum is 0), so every seat
// with room is class 2. Neither minus one can apply either: a seat's
// remaining maximum length is at least 13 - h for h cards of the suit,
// so at least the cards of the suit left, and that is never at most a
// quarter of them while one is left; its remaining maximum points are at
// least pool - 3, never below pool / 4 while that is above 0. So the
// winner depends only on the key word's low 7 bits and on which seats are
// full.
//
// SeatByKey[full seats][w & 127]: the highest (w >> seat) & 15 among the
// seats with room, the lower seat on a tie; 0 when every seat is full.
constexpr std::array<std::array<u8, 128>, 16> SeatByKey = [] {
    std::array<std::array<u8, 128>, 16> t{};
    for (unsigned full = 0; full < 16; ++full)
        for (unsigned w = 0; w < 128; ++w) {
            int winner = 0, top = -1;
            for (int seat = 3; seat >= 0; --seat) {
                if ((full >> seat) & 1) continue;
                const int score = int((w >> seat) & 15);
                if (score >= top) {
                    top = score;
                    winner = seat;
                }
            }
            t[full][w] = u8(winner);
        }
    return t;
}();

// Points of a card byte's rank (the low four bits).
constexpr u8 HcpByRank[16] = {4, 3, 2, 1};

// Step 5's shell sort (gaps 13, 4, 1) of the card list by the keys as
// signed 16-bit numbers. An element moves down while the key before it at
// the gap distance is greater, so equal keys keep their order within a
// pass. Key and card travel together as key * 256 + card. These are the
// passes of the given gaps.
void ShellPasses(int32_t packed[52], const int* gaps, int count) {
    for (int g = 0; g < count; ++g) {
        const int gap = gaps[g];
        for (int i = gap; i < 52; ++i) {
            const int32_t v = packed[i];
            const int32_t bound = v | 0xFF;  // greater key <=> packed > bound
            int j = i;
            while (j >= gap && packed[j - gap] > bound) {
                packed[j] = packed[j - gap];
                j -= gap;
            }
            packed[j] = v;
        }
    }
}

// The shell sort's order, found faster. Each element's rank is the number
// of smaller keys (counted eight keys at a time). With 52 different keys
// the ranks are the places. Equal keys share a rank; their order is the
// one the shell sort leaves: its last pass (gap 1) is a plain insertion
// sort, which keeps equal keys in the order the passes 13 and 4 left them,
// so those two passes run and the equal keys fill their places in that
// order.
void SortByKeys(u16 keys[104], int list[52]) {
    int16_t k[56];
    for (int i = 0; i < 52; ++i) k[i] = int16_t(keys[i]);
    for (int i = 52; i < 56; ++i) k[i] = 32767;  // padding, not counted
    V8 kv[7], rank[7];
    std::memcpy(kv, k, sizeof kv);
    for (auto& r : rank) r = V8{};
    for (int j = 0; j < 52; ++j) {
        const int16_t x = k[j];
        const V8 b = {x, x, x, x, x, x, x, x};
        for (int blk = 0; blk < 7; ++blk) rank[blk] -= b < kv[blk];
    }
    // Different keys give the ranks 0..51, which sum to 1326; a shared
    // rank makes the sum fall short.
    const V8 sum = rank[0] + rank[1] + rank[2] + rank[3] + rank[4] + rank[5] +
                   (rank[6] & V8{-1, -1, -1, -1, 0, 0, 0, 0});
    int total = 0;
    for (int l = 0; l < 8; ++l) total += sum[l];
    int16_t pos[56];
    std::memcpy(pos, rank, sizeof pos);
    int cards[52];
    std::memcpy(cards, list, sizeof cards);
    if (total == 1326) {
        for (int i = 0; i < 52; ++i) {
            keys[pos[i]] = u16(k[i]);
            list[pos[i]] = cards[i];
        }
        return;
    }
    int32_t passed[52];
    for (int i = 0; i < 52; ++i) passed[i] = int32_t(k[i]) * 256 + cards[i];
    static constexpr int FirstGaps[2] = {13, 4};
    ShellPasses(passed, FirstGaps, 2);
    u8 rankOf[256];  // by card byte (cards are different)
    u8 next[52];     // next free place of each rank
    for (int i = 0; i < 52; ++i) {
        rankOf[cards[i] & 0xFF] = u8(pos[i]);
        next[i] = u8(i);
    }
    for (int i = 0; i < 52; ++i) {
        const int place = next[rankOf[passed[i] & 0xFF]]++;
        keys[place] = u16(passed[i] >> 8);
        list[place] = passed[i] & 0xFF;
    }
}

// Step 2's card list: twos first (S H D C), aces last.
constexpr auto InitialList = [] {
    std::array<int, 52> l{};
    for (int j = 0; j < 52; ++j) l[j] = CardByte(3 - (j & 3), 12 - (j >> 2));
    return l;
}();

// Nothing fixed or closed, 13 cards a seat, every target at its widest.
// (Fewer cards a seat leave cards unplaced, which only the full rules
// handle.)
bool IsOpen(const DealState& d) {
    static constexpr u8 NoFixes[52] = {};
    static constexpr u8 NoClosed[4][4] = {};
    if (d.CardsPerHand != 13 || std::memcmp(d.CardFixes, NoFixes, sizeof NoFixes) != 0 ||
        std::memcmp(d.SuitClosed, NoClosed, sizeof NoClosed) != 0)
        return false;
    for (int seat = 0; seat < 4; ++seat) {
        if (d.TargetHcpMin[seat] != 0 || d.TargetHcpMax[seat] < 37) return false;
        for (int s = 0; s < 4; ++s)
            if (d.TargetLenMin[s][seat] != 0 || d.TargetLenMax[s][seat] < 13) return false;
    }
    return true;
}

// The dealer on open inputs: the steps that do something there, and the
// working state left as the full dealer leaves it.
void DealOpenLayout(AsmGlob& g) {
    DealState& d = g.deal;
    u16 keys[104];
    int list[52];

    // Step 1. The keys of the layout.
    SetRandomState(g, MakeKeys(RandomState(g), keys));

    // Steps 2 and 5. No points wanted: the honour threshold is 0.
    std::memcpy(list, InitialList.data(), sizeof list);
    for (int k = 0; k < 36; ++k) keys[k] |= 0x8000;
    for (int k = 36; k < 52; ++k) {
        if ((keys[k] & 0xFF) == 0)
            keys[k] &= 0x7FFF;
        else
            keys[k] |= 0x8000;
    }
    SortByKeys(keys, list);

    // Step 6. Cards held, points and suit lengths per seat, one byte per
    // seat. The full-seat mask changes three times a layout: each change
    // leaves the inner loop, so within it the table is fixed and the cards
    // do not wait for each other (a conditional move would chain them).
    u32 heldBytes = 0, pointBytes = 0;
    u32 lengthBytes[4] = {};
    u8 hands[4][13];
    unsigned full = 0;
    int j = 51;
    while (j >= 0) {
        const u8* seatOf = SeatByKey[full].data();
        for (; j >= 0; --j) {
            const int card = list[j];
            const int winner = seatOf[keys[103 - j] & 127];
            const int shift = 8 * winner;
            const int n = int((heldBytes >> shift) & 0xFF);
            heldBytes += 1u << shift;
            pointBytes += u32(HcpByRank[card & 15]) << shift;
            lengthBytes[CardSuit(u8(card))] += 1u << shift;
            hands[winner][n] = u8(card);
            if (n == 12) {
                full |= 1u << winner;
                --j;
                break;
            }
        }
    }

    // The working state as the full dealer leaves it: everything placed,
    // the maximums and their sums down by what was placed, not below 0,
    // the minimums 0.
    std::memcpy(d.DealerHands, hands, sizeof hands);
    std::memcpy(d.Keys, keys, sizeof keys);
    for (int i = 0; i < 52; ++i) d.DealtCards[i] = u8(list[i] | PlacedBit);
    std::memset(d.Eligible, 15, sizeof d.Eligible);
    d.KeyCursor = 104;
    d.Pool = 0;
    d.SumHcpMin = 0;
    int sumHcpMax = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const int shift = 8 * seat;
        d.Held[seat] = 13;
        d.RunHcpMin[seat] = 0;
        d.RunHcpMax[seat] = u8(Sub0(d.TargetHcpMax[seat], int((pointBytes >> shift) & 0xFF)));
        sumHcpMax += d.TargetHcpMax[seat];
    }
    d.SumHcpMax = u8(Sub0(sumHcpMax, 40));
    for (int s = 0; s < 4; ++s) {
        int sumLenMax = 0;
        for (int seat = 0; seat < 4; ++seat) {
            d.RunLenMin[s][seat] = 0;
            d.RunLenMax[s][seat] =
                u8(Sub0(d.TargetLenMax[s][seat], int((lengthBytes[s] >> (8 * seat)) & 0xFF)));
            sumLenMax += d.TargetLenMax[s][seat];
        }
        d.SuitLeft[s] = 0;
        d.SumLenMin[s] = 0;
        d.SumLenMax[s] = u8(Sub0(sumLenMax, 13));
    }
}

}  // namespace

// ---------------------------------------------------------------- statistics

int SeatHcp(const u16 suitMasks[4]) {
    int hcp = 0;
    for (int s = 0; s < 4; ++s) {
        const u16 m = suitMasks[s];
        hcp += 4 * (m & 1) + 3 * ((m >> 1) & 1) + 2 * ((m >> 2) & 1) + ((m >> 3) & 1);
        // A singleton king, queen or jack is worth one point less.
        if (Count16(m) == 1 && (m & 0x0E)) --hcp;
    }
    return hcp;
}

int SeatDistPoints(const u16 suitMasks[4]) {
    static constexpr int ByLength[4] = {5, 3, 1, 0};
    int d = 0;
    for (int s = 0; s < 4; ++s) {
        const int len = Count16(suitMasks[s]);
        if (len < 3) d += ByLength[len];
    }
    return d > 0 ? d - 1 : 0;
}

void ComputeHandStats(const u16 hands[4][4], HandStats& out) {
    // SeatHcp and SeatDistPoints from one count per suit (every try of a
    // session deal comes here).
    static constexpr u8 HcpOfTop4[16] = {0, 4, 3, 7, 2, 6, 5, 9, 1, 5, 4, 8, 3, 7, 6, 10};
    static constexpr u8 DistByLength[4] = {5, 3, 1, 0};
    for (int seat = 0; seat < 4; ++seat) {
        int hcp = 0, dist = 0;
        for (int s = 0; s < 4; ++s) {
            const unsigned m = hands[seat][s];
            const int len = Count16(m);
            out.Length[seat][s] = u8(len);
            hcp += HcpOfTop4[m & 15] - int(len == 1 && (m & 0x0E) != 0);
            dist += len < 3 ? DistByLength[len] : 0;
        }
        out.Hcp[seat] = u8(hcp);
        out.Dist[seat] = u8(dist > 0 ? dist - 1 : 0);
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
    if (IsOpen(d)) {
        DealOpenLayout(g);
        return;
    }
    Dealer w;
    std::memset(w.hands, 0, sizeof w.hands);

    // Step 1. Keys: 104 generator steps; key 0 is the current high word.
    SetRandomState(g, MakeKeys(RandomState(g), w.keys));

    // Step 2. The card list; the running values from the targets.
    std::memcpy(w.list, InitialList.data(), sizeof w.list);
    w.cursor = 52;
    w.pool = 40;
    w.cardsPerHand = d.CardsPerHand;
    w.held = Splat(0);
    for (int seat = 0; seat < 4; ++seat) w.heldOf[seat] = 0;
    w.sumHcpMin = w.sumHcpMax = 0;
    for (int seat = 0; seat < 4; ++seat) {
        w.hcpMin[seat] = d.TargetHcpMin[seat];
        w.hcpMax[seat] = d.TargetHcpMax[seat];
        w.sumHcpMin += d.TargetHcpMin[seat];
        w.sumHcpMax += d.TargetHcpMax[seat];
    }
    int closedAny[4];
    for (int s = 0; s < 4; ++s) {
        const u8* lo = d.TargetLenMin[s];
        const u8* hi = d.TargetLenMax[s];
        const u8* cl = d.SuitClosed[s];
        w.suitLeft[s] = 13;
        w.lenMin[s] = V4{lo[0], lo[1], lo[2], lo[3]};
        w.lenMax[s] = V4{hi[0], hi[1], hi[2], hi[3]};
        w.sumLenMin[s] = lo[0] + lo[1] + lo[2] + lo[3];
        w.sumLenMax[s] = hi[0] + hi[1] + hi[2] + hi[3];
        w.closedOne[s] = V4{cl[0], cl[1], cl[2], cl[3]} == 1;
        closedAny[s] = (cl[0] != 0) | (cl[1] != 0) << 1 | (cl[2] != 0) << 2 | (cl[3] != 0) << 3;
    }
    // Seats that may take each card: suit not closed, no exclusion bit.
    static constexpr int CountOf4[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
    static constexpr u8 NoFixes[52] = {};
    const bool anyFix = std::memcmp(d.CardFixes, NoFixes, sizeof NoFixes) != 0;
    const bool anyClosedSuit = (closedAny[0] | closedAny[1] | closedAny[2] | closedAny[3]) != 0;
    if (anyFix || anyClosedSuit) {
        for (int c = 0; c < 52; ++c) {
            w.excluded[c] = (d.CardFixes[c] >> 3) & 15;
            const int m = ~(closedAny[c / 13] | w.excluded[c]) & 15;
            d.Eligible[c] = u8(m);
            w.eligibleCount[c] = CountOf4[m];
        }
    } else {
        std::memset(d.Eligible, 15, sizeof d.Eligible);
        for (int c = 0; c < 52; ++c) {
            w.excluded[c] = 0;
            w.eligibleCount[c] = 4;
        }
    }
    const bool anyClosed = (closedAny[0] | closedAny[1] | closedAny[2] | closedAny[3]) != 0;

    if (anyFix || anyClosed) {
        // Step 3. Cards out of play leave the list; fixed cards go to
        // their seat unless it is closed in the suit.
        for (int j = 51; j >= 0; --j) {
            const int card = w.list[j];
            const int c = CardIndex(card);
            const u8 fix = d.CardFixes[c];
            if (fix & FixOutOfPlay) {
                w.list[j] = card | PlacedBit;
                w.pool -= HcpOfRank(CardRank(u8(card)));
                --w.suitLeft[CardSuit(u8(card))];
            } else if (fix & FixToSeat) {
                const int seat = fix & 3;
                if (!((closedAny[c / 13] >> seat) & 1)) w.place(j, seat);
            }
        }
        // Step 4. A card only one seat may take goes there.
        for (int j = 51; j >= 0; --j) {
            const int card = w.list[j];
            if (card & PlacedBit) continue;
            const int c = CardIndex(card);
            if (w.eligibleCount[c] == 1) w.place(j, std::countr_zero(unsigned(d.Eligible[c])));
        }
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
    SortByKeys(w.keys, w.list);

    // Step 6. Seat choice: the cards with two eligible seats, then three,
    // then every card still unplaced. The entries of each pass are listed
    // first, without a branch (which card is placed or how many seats may
    // take it follows the shuffle, and no predictor can follow that). A
    // pass places only its own cards, so the first two lists can be made
    // at once; the last is made after them.
    u8 order[52];
    if (anyFix || anyClosed) {
        u8 two[52], three[52];
        int nTwo = 0, nThree = 0;
        for (int j = 51; j >= 0; --j) {
            const int card = w.list[j];
            const int unplaced = ((card & PlacedBit) >> 4) - 1;  // -1 or 0
            const int count = w.eligibleCount[CardIndex(card)] & unplaced;
            two[nTwo] = u8(j);
            nTwo += count == 2;
            three[nThree] = u8(j);
            nThree += count == 3;
        }
        for (int i = 0; i < nTwo; ++i) w.chooseSeat(two[i]);
        for (int i = 0; i < nThree; ++i) w.chooseSeat(three[i]);
    }
    int nLeft = 0;
    for (int j = 51; j >= 0; --j) {
        order[nLeft] = u8(j);
        nLeft += (w.list[j] & PlacedBit) == 0;
    }
    for (int i = 0; i < nLeft; ++i) w.chooseSeat(order[i]);

    // The layout and the working state back into the engine state.
    for (int seat = 0; seat < 4; ++seat) {
        d.Held[seat] = u8(w.held[seat]);
        d.RunHcpMin[seat] = u8(w.hcpMin[seat]);
        d.RunHcpMax[seat] = u8(w.hcpMax[seat]);
        for (int i = 0; i < 13; ++i) d.DealerHands[seat][i] = u8(w.hands[seat][i]);
    }
    for (int j = 0; j < 52; ++j) d.DealtCards[j] = u8(w.list[j]);
    std::memcpy(d.Keys, w.keys, sizeof d.Keys);
    d.KeyCursor = u8(w.cursor);
    d.Pool = u8(w.pool);
    d.SumHcpMin = u8(w.sumHcpMin);
    d.SumHcpMax = u8(w.sumHcpMax);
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
                m |= u16(1u << Count16(inPlay & ((1u << r) - 1)));
            }
            rel[s][seat] = m;
        }
    }
}

void LayoutSeatMasks(const AsmGlob& g, u16 hands[4][4]) {
    const DealState& d = g.deal;
    for (int seat = 0; seat < 4; ++seat) {
        u16 m[4] = {};
        for (int i = 0; i < d.Held[seat]; ++i) {
            const u8 card = d.DealerHands[seat][i];
            m[CardSuit(card)] |= u16(1u << CardRank(card));
        }
        for (int s = 0; s < 4; ++s) hands[seat][s] = m[s];
    }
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
            // A board that is hard to meet may take a million tries: the
            // window is serviced every PumpTries of them.
            if ((d.Tries & (PumpTries - 1)) == 0 && maxTries != 1) g.Pump();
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
