// The computer's contract rules.
#include "records/CVcontract.h"

namespace mb {

// The seat's counts come from one pass over its four suits. Suits of three cards or more add
// nothing to dist, so 5-3-3-2 ends at 0 (-1 + 1) and 5-4-4-0 at 4 (-1 + 5).
SeatCounts CountSeatMasks(const RankMask suits[4]) {
    SeatCounts c;
    c.dist = -1;  // the seat's own minus one: 4-3-3-3 counts -1
    static constexpr int ShortSuitPoints[3] = {5, 3, 1};
    for (int s = 0; s < 4; ++s) {
        c.len[s] = MaskCount(suits[s]);
        c.suitHcp[s] = MaskHcp(suits[s]);
        c.hcp += c.suitHcp[s];
        // The test also keeps the index inside the three-entry table.
        if (c.len[s] < 3) c.dist += ShortSuitPoints[c.len[s]];
    }
    return c;
}

// Sides are compared first, then partners; the dealer matters only when two partners tie. With
// East dealing, a North-South tie goes to South, who is reached before North.
int ContractDeclarer(const int hcp[4], int dealer) {
    int ns = hcp[North] + hcp[South], ew = hcp[East] + hcp[West];
    if (ns == ew) return NoSeat;
    if (ns > ew) {
        if (hcp[North] != hcp[South]) return hcp[North] > hcp[South] ? North : South;
        return (dealer == North || dealer == West) ? North : South;
    }
    if (hcp[East] != hcp[West]) return hcp[East] > hcp[West] ? East : West;
    return (dealer == North || dealer == East) ? East : West;
}

Contract ChooseContract(int declarer, int dummy, const int len[4][4], const int hcp[4],
                        const int dist[4], const int suitHcp[4][4]) {
    const int D = declarer, P = dummy;
    auto fit = [&](int x) { return len[D][x] + len[P][x]; };
    auto longer = [&](int x) { return len[D][x] > len[P][x] ? len[D][x] : len[P][x]; };
    auto major = [](int x) { return x == Hearts || x == Spades; };
    // H and V cover the two hands together; the defenders' counts are never read.
    const int H = hcp[D] + hcp[P];
    const int V = dist[D] + dist[P];
    Contract c;
    auto noTrump = [&]() {
        // High cards alone decide the level here; distribution is left out.
        c.set(H >= 25 ? "3N  " : "1N  ");
        return c;
    };

    // 1. Fit search: the best fit b and the last other fit t.
    int b = -1, t = -1;
    for (int x = Clubs; x <= Spades; ++x) {
        if (fit(x) < 8) continue;
        if (b < 0) {
            // The strict comparison keeps the lower suit as b when two fits are equally long.
            b = x;
        } else if (fit(x) > fit(b)) {
            t = b;
            b = x;
        } else {
            t = x;
        }
    }
    // 3. No eight-card fit.
    if (b < 0) return noTrump();
    // 2. Preferences between two fits.
    int x = b;
    if (t >= 0) {
        if (major(b) == major(t)) {
            if (fit(t) == fit(b) && longer(t) < longer(b)) x = t;  // 4-4 before 5-3
        } else if (!major(b) && major(t)) {
            // Clubs 9 and hearts 8 give hearts (9 < 10); clubs 10 and hearts 8 stay in clubs.
            if (fit(b) < fit(t) + 2) x = t;  // a major at most one card shorter
        }
    }
    // 5. No trump instead of a minor with flat hands.
    if (V == -2 || (V == -1 && !major(x))) return noTrump();
    if (V < 3 && !major(x)) {
        bool allStopped = true;
        for (int y = Clubs; y <= Spades && allStopped; ++y) {
            if (fit(y) <= 3)
                allStopped = false;
            else if (fit(y) <= 6) {
                // Points plus cards measure the stopper: a king in five cards scores 8, enough at
                // V 0 but not at V 1 or 2. Seven cards or more pass untested.
                int S = suitHcp[D][y] + suitHcp[P][y] + fit(y);
                if ((V == 0 && S < 8) || (V > 0 && S < 9)) allStopped = false;
            }
        }
        if (allStopped) return noTrump();
    }
    // 4. The suit contract.
    const int Q = H + V;
    static constexpr const char* Game[4] = {"5C  ", "5D  ", "4H  ", "4S  "};
    static constexpr const char* Part[4] = {"1C  ", "1D  ", "1H  ", "1S  "};
    // With H 24 and V 2, Q is 26: game in a major, the one level in a minor.
    c.set((Q >= (major(x) ? 25 : 29)) ? Game[x] : Part[x]);
    return c;
}

// Regroups the per-seat counts into tables for the overload above. declarer indexes them, so a
// NoSeat from ContractDeclarer has to be handled before this call.
Contract ChooseContract(int declarer, const SeatCounts counts[4]) {
    int len[4][4], hcp[4], dist[4], suitHcp[4][4];
    for (int seat = 0; seat < 4; ++seat) {
        hcp[seat] = counts[seat].hcp;
        dist[seat] = counts[seat].dist;
        for (int s = 0; s < 4; ++s) {
            len[seat][s] = counts[seat].len[s];
            suitHcp[seat][s] = counts[seat].suitHcp[s];
        }
    }
    return ChooseContract(declarer, PartnerOf(declarer), len, hcp, dist, suitHcp);
}

}  // namespace mb
