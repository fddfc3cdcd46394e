// A table for the driver's tests: a deal from four hand texts, the
// computer's contract or a given one, and cards played through PlayCard.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/hands.h"
#include "engine/asmGlob.h"
#include "engine/asmKnow.h"
#include "engine/asmLevel.h"
#include "engine/asmModul.h"

namespace mbtest {

using namespace mb;

struct DriverTable {
    std::unique_ptr<AsmGlob> g = AsmGlob::Create();
    HandArray hands;
    int level = 1;
    int moverTricks = 0, otherTricks = 0;  // the last computer card's expectations

    // Hands by seat N, S, E, W.
    void Deal(const std::string& n, const std::string& s, const std::string& e,
              const std::string& w, int dealer = North) {
        const std::string* texts[4] = {&n, &s, &e, &w};
        for (int seat = 0; seat < 4; ++seat) {
            u16 m[4];
            EXPECT_TRUE(ParseHand(*texts[seat], m)) << *texts[seat];
            for (int suit = 0; suit < 4; ++suit) g->board.BoardHands[0][seat * 4 + suit] = m[suit];
        }
        g->board.BoardDealer[0] = u8(dealer);
        g->board.BoardCount = 1;
        int no = 1, vul = 0, d = 0;
        LoadDeal(*g, no, vul, d, hands);
    }

    // Contract text ("4S  ") for declarer, with the game's knowledge writes.
    void Contract(const char* text, int declarer) {
        mb::Contract c;
        c.set(text);
        int mode = 1, decl = declarer, result = 0;
        SetContract(*g, mode, decl, c, result);
        ASSERT_EQ(result, 0);
        int hcp[4], dummyLen[4];
        for (int seat = 0; seat < 4; ++seat) {
            hcp[seat] = 0;
            for (int s = 0; s < 4; ++s) hcp[seat] += MaskHcp(g->cur.DealMasks[s * 4 + seat]);
        }
        for (int s = 0; s < 4; ++s)
            dummyLen[s] = MaskCount(g->cur.DealMasks[s * 4 + (declarer ^ 1)]);
        WriteContractKnowledge(*g, hcp, declarer, g->contract.Strain, dummyLen);
        int leader = 0;
        StartPlay(*g, leader);
    }

    void Options(int trust, int leadAK = 0) {
        g->opt.TrustSignals = u8(trust);
        g->opt.LeadFromAKOption = u8(leadAK);
        g->opt.TenAsT = 1;
    }

    // A given card ("SQ ") for the seat to move; true when accepted.
    bool Play(const char* code) {
        CardCode c;
        c.set(code);
        int mode = 2, next = 0, last = 0, mt = 0, ot = 0, cl = 0, result = 0;
        PlayCard(*g, hands, c, mode, next, last, mt, ot, cl, result);
        return result == 0;
    }

    // The computer's card for the seat to move.
    std::string Computer() {
        LoadLevelParamsForSeat(*g, level, g->play.SeatToMove);
        CardCode c;
        int mode = 1, next = 0, last = 0, mt = 0, ot = 0, cl = 0, result = 0;
        PlayCard(*g, hands, c, mode, next, last, mt, ot, cl, result);
        moverTricks = mt;
        otherTricks = ot;
        if (result != 0) return "refused";
        return std::string(c.view());
    }
};

}  // namespace mbtest

namespace mbtest {

// Hands from partial texts: per seat "S.H.D.C" with '?' for a suit left
// to fill; the cards nobody was given are dealt out in turn, the highest
// first, to the seats still short of 13.
inline void FillHands(std::string hands[4]) {
    u16 given[4][4] = {};
    bool open[4][4] = {};
    u16 used[4] = {};
    for (int seat = 0; seat < 4; ++seat) {
        std::string parts[4];
        EXPECT_TRUE(SplitHand(hands[seat], parts)) << hands[seat];
        for (int s = 0; s < 4; ++s) {
            if (parts[s] == "?") {
                open[seat][s] = true;
                continue;
            }
            RankMask m = 0;
            EXPECT_TRUE(ParseHolding(parts[s].empty() ? "-" : parts[s], m)) << hands[seat];
            given[seat][s] = m;
            used[s] |= m;
        }
    }
    // The seat with the least room to spare takes the next card, so that
    // a seat with a void given still reaches 13.
    auto count = [&](int seat) {
        int n = 0;
        for (int t = 0; t < 4; ++t) n += MaskCount(given[seat][t]);
        return n;
    };
    int turn = 0;
    for (int s = 3; s >= 0; --s)
        for (int r = 0; r < 13; ++r) {
            if (used[s] & (1u << r)) continue;
            int best = -1, bestSpare = 99;
            for (int i = 0; i < 4; ++i) {
                int seat = (turn + i) % 4;
                int need = 13 - count(seat);
                if (!open[seat][s] || need <= 0) continue;
                int avail = 0;
                for (int t = 0; t < 4; ++t)
                    if (open[seat][t]) avail += 13 - MaskCount(used[t]);
                if (avail - need < bestSpare) {
                    best = seat;
                    bestSpare = avail - need;
                }
            }
            if (best < 0) continue;
            given[best][s] |= u16(1u << r);
            used[s] |= u16(1u << r);
            turn = best + 1;
        }
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(count(seat), 13) << "seat " << seat;
    for (int seat = 0; seat < 4; ++seat) {
        std::string t;
        for (int s = 3; s >= 0; --s) {
            if (s != 3) t += '.';
            t += given[seat][s] ? HoldingText(given[seat][s], true) : "";
        }
        hands[seat] = t;
    }
}

}  // namespace mbtest
