// Exhaustive double-dummy minimax on complete layouts, the reference the
// search's tests and the horizon's accuracy benchmark count against.
#pragma once

#include <algorithm>
#include <array>
#include <map>

#include "engine/asmGlob.h"

namespace mbtest {

using mb::SeatOrder;
using mb::SideOf;
using mb::u16;

// Exhaustive double-dummy minimax over absolute masks: every legal card
// of every seat, a memo of whole tricks keyed by the hands and the leader.
struct Minimax {
    int trump;
    std::map<std::array<u16, 17>, int> memo;

    static int Winner(const int* suit, const int* rank, int leader, int trump) {
        int best = 0;
        for (int k = 1; k < 4; ++k) {
            const bool ruffs = suit[k] == trump && suit[best] != trump;
            const bool beats = suit[k] == suit[best] && rank[k] < rank[best];
            if (ruffs || beats) best = k;
        }
        return SeatOrder[leader][best];
    }

    // Tricks for the leader's side from a trick start.
    int Solve(u16 (&h)[4][4], int leader, int tricks) {
        if (tricks == 0) return 0;
        std::array<u16, 17> key;
        for (int s = 0; s < 4; ++s)
            for (int p = 0; p < 4; ++p) key[s * 4 + p] = h[s][p];
        key[16] = u16(leader);
        auto it = memo.find(key);
        if (it != memo.end()) return it->second;
        int suit[4], rank[4];
        const int v = Ply(h, leader, tricks, 0, suit, rank);
        memo[key] = v;
        return v;
    }

    // Best for the leader's side with k cards of the trick played, within
    // the window (alpha, beta). Touching cards of one seat are one choice.
    int Ply(u16 (&h)[4][4], int leader, int tricks, int k, int* suit, int* rank, int alpha = -1,
            int beta = 99) {
        if (k == 4) {
            const int w = Winner(suit, rank, leader, trump);
            const int rest = Solve(h, w, tricks - 1);
            return SideOf(w) == SideOf(leader) ? 1 + rest : tricks - 1 - rest;
        }
        const int seat = SeatOrder[leader][k];
        const bool maxSide = (k & 1) == 0;
        const bool follow = k > 0 && h[suit[0]][seat] != 0;
        int best = maxSide ? -1 : 99;
        for (int s = 0; s < 4; ++s) {
            if (follow && s != suit[0]) continue;
            // Cards still in the hands or in this trick separate runs.
            u16 present = 0;
            for (int p = 0; p < 4; ++p) present |= h[s][p];
            for (int j = 0; j < k; ++j)
                if (suit[j] == s) present |= u16(1u << rank[j]);
            for (int r = 0; r < 13; ++r) {
                if (!(h[s][seat] & (1u << r))) continue;
                int above = r - 1;
                while (above >= 0 && !(present & (1u << above))) --above;
                if (above >= 0 && (h[s][seat] & (1u << above))) continue;  // same run
                h[s][seat] &= u16(~(1u << r));
                suit[k] = s;
                rank[k] = r;
                const int v = Ply(h, leader, tricks, k + 1, suit, rank, alpha, beta);
                h[s][seat] |= u16(1u << r);
                if (maxSide) {
                    best = std::max(best, v);
                    alpha = std::max(alpha, v);
                } else {
                    best = std::min(best, v);
                    beta = std::min(beta, v);
                }
                if (alpha >= beta) return best;
            }
        }
        return best;
    }
};

}  // namespace mbtest
