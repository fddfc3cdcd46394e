// A small position builder for the search tests: hands written as
// "spades.hearts.diamonds.clubs" per seat, only the cards still out.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "../support/hands.h"
#include "engine/asmCompare.h"
#include "engine/asmSearch.h"
#include "engine/asmTrick.h"

namespace mbtest {

using namespace mb;

inline int RankOf(char c) {
    const char* r = "AKQJT98765432";
    const char* p = std::strchr(r, c);
    return p ? int(p - r) : -1;
}

struct SearchFixture : ::testing::Test {
    std::unique_ptr<AsmGlob> gp = AsmGlob::Create();
    AsmGlob& g = *gp;

    // As at the start of a decision: no guess side seen yet.
    SearchFixture() {
        for (u8& side : g.search.GuessSide) side = 4;
    }

    // abs[suit][seat]: absolute masks of the cards still out.
    u16 abs[4][4] = {};

    // Seats N, S, E, W; each "S.H.D.C", "-" or "" for a void.
    void Hands(const char* n, const char* s, const char* e, const char* w) {
        const char* h[4] = {n, s, e, w};
        std::memset(abs, 0, sizeof abs);
        for (int seat = 0; seat < 4; ++seat) {
            u16 m[4];
            EXPECT_TRUE(ParseHand(h[seat], m)) << h[seat];
            for (int suit = 0; suit < 4; ++suit) abs[suit][seat] = m[suit];
        }
    }

    // Relative index of an absolute rank among the cards of the suit out.
    int Rel(int suit, char rank) const {
        const int r = RankOf(rank);
        u16 all = 0;
        for (int seat = 0; seat < 4; ++seat) all |= abs[suit][seat];
        int i = 0;
        for (int k = 0; k < r; ++k)
            if (all & (1u << k)) ++i;
        return i;
    }

    // Sets up the play state from abs: leader to lead, the trick empty.
    void Start(int trump, int leader, int declarer = 1, int endgame = 6) {
        PlayState& p = g.play;
        p.Trump = u8(trump);
        p.Leader = u8(leader);
        p.TrickPos = 0;
        p.SeatToMove = u8(leader);
        g.contract.Declarer = u8(declarer);
        g.contract.Level = 1;
        p.Dummy = u8(declarer ^ 1);
        int cards = 0;
        for (int suit = 0; suit < 4; ++suit) {
            u16 all = 0;
            for (int seat = 0; seat < 4; ++seat) all |= abs[suit][seat];
            p.SuitCardsLeft[suit] = 0;
            for (int seat = 0; seat < 4; ++seat) {
                u16 rel = 0;
                int i = 0;
                for (int r = 0; r < 13; ++r) {
                    if (!(all & (1u << r))) continue;
                    if (abs[suit][seat] & (1u << r)) rel |= u16(1u << i);
                    ++i;
                }
                p.TrickStartMask[suit][seat] = rel;
                p.TrickStartLength[suit][seat] = u8(__builtin_popcount(rel));
                p.SuitCardsLeft[suit] = u8(p.SuitCardsLeft[suit] + p.TrickStartLength[suit][seat]);
                cards += p.TrickStartLength[suit][seat];
            }
            for (int seat = 0; seat < 4; ++seat) p.ShownOut[suit][seat] = 0;
        }
        for (int seat = 0; seat < 4; ++seat) p.TrickSuit[seat] = NoCardSuit;
        p.TricksLeftMinusOne = u8(cards / 4 - 1);
        g.level.EndgameThreshold = u8(endgame);
        SearchState& s = g.search;
        s.SearchTrick = 1;
        s.MaxSearchTrick = u8(cards / 4);
        s.RootLeader = u8(leader);
        s.RootTrickPos = 0;
        s.RootTricksLeftMinusOne = p.TricksLeftMinusOne;
        s.DeclarerSideDecision = SideOf(leader) == SideOf(declarer) ? 1 : 0;
        for (int suit = 0; suit < 4; ++suit) {
            s.GuessDepth[suit] = s.GuessOpen[suit] = s.GuessLength[suit] = 0;
        }
        s.VoidKnownSecond = s.VoidKnownThird = 1;
        s.TrumpVoidKnownSecond = s.TrumpVoidKnownThird = 1;
        s.LowerCandidateThird = 0;
        s.CutOff = 0;
        s.LeafCount = 0;
    }

    // Plays a card to the current trick (relative rank) without resolving.
    void Play(int seat, int suit, char rank) {
        g.play.TrickSuit[seat] = u8(suit);
        g.play.TrickRank[seat] = u8(Rel(suit, rank));
        ++g.play.TrickPos;
        g.play.SeatToMove = SeatOrder[g.play.Leader][g.play.TrickPos & 3];
    }
};

}  // namespace mbtest
