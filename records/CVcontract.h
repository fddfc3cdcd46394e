// The computer's side of the MiniBridge auction: the point counts, the
// declarer with its tie rules and the contract a computer declarer
// chooses. Shared by the game, the closed-room auto player and cvtool.
#pragma once

#include "common/mbtypes.h"

namespace mb {

// What the auction counts of one seat.
struct SeatCounts {
    int hcp = 0;          // A4 K3 Q2 J1
    int dist = 0;         // void 5, singleton 3, doubleton 1, then -1
    int len[4] = {};      // per suit
    int suitHcp[4] = {};  // points per suit
};
// Counts of one seat from absolute masks per suit.
SeatCounts CountSeatMasks(const RankMask suits[4]);

// The declarer: the partnership with more points declares, its member
// with more points (on a tie the one who announced first, clockwise from
// the dealer) becomes declarer. NoSeat when the sides are equal.
int ContractDeclarer(const int hcp[4], int dealer);

// The contract of a computer declarer (dummy = its partner), from the
// counts of the four seats: an eight-card fit in a suit, a major before a
// minor, game with 25 points (29 for a minor), else no trump.
Contract ChooseContract(int declarer, const SeatCounts counts[4]);
// The same from the game's own tables ([seat][suit] lengths and points).
Contract ChooseContract(int declarer, int dummy, const int len[4][4], const int hcp[4],
                        const int dist[4], const int suitHcp[4][4]);

}  // namespace mb
