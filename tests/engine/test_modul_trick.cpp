// ResolveTrick: the winner after the fourth card and the position after
// the trick, with ranks renumbered.
#include <gtest/gtest.h>

#include <bit>
#include <memory>

#include "engine/asmTrick.h"

namespace {

using namespace mb;

// Relative index of absolute rank r among the cards still in play.
int RelIndex(u16 inPlay, int r) { return std::popcount(unsigned(inPlay & ((1u << r) - 1))); }

// Relative mask of one holding within the cards still in play.
u16 RelMask(u16 inPlay, u16 holding) {
    u16 m = 0;
    for (int r = 0; r < 13; ++r)
        if (holding & (1u << r)) m |= u16(1u << RelIndex(inPlay, r));
    return m;
}

// Loads the trick-start position from absolute holdings [seat][suit].
void SetPosition(AsmGlob& g, const u16 abs[4][4], int leader, int trump) {
    PlayState& p = g.play;
    p.Leader = u8(leader);
    p.Trump = u8(trump);
    for (int s = 0; s < 4; ++s) {
        u16 all = 0;
        for (int seat = 0; seat < 4; ++seat) all |= abs[seat][s];
        p.SuitCardsLeft[s] = u8(std::popcount(unsigned(all)));
        for (int seat = 0; seat < 4; ++seat) {
            p.TrickStartLength[s][seat] = u8(std::popcount(unsigned(abs[seat][s])));
            p.TrickStartMask[s][seat] = RelMask(all, abs[seat][s]);
        }
    }
}

struct Card {
    int suit, rel;
};

struct WinnerCase {
    const char* what;
    int leader, trump;
    Card cards[4];  // by seat N S E W
    int winner, leaderWins, trumpPlayed;
};

TEST(ResolveTrick, WinnerAfterFourthCard) {
    const WinnerCase cases[] = {
        {"highest of led suit, played last", 0, 4, {{2, 3}, {2, 2}, {2, 4}, {2, 0}}, 3, 0, 0},
        {"leader keeps it", 0, 4, {{2, 0}, {2, 2}, {2, 4}, {2, 1}}, 0, 1, 0},
        {"discard of a higher rank does not win", 2, 4, {{2, 3}, {1, 0}, {2, 5}, {0, 0}}, 0, 0, 0},
        {"single ruff in fourth seat", 1, 3, {{0, 1}, {0, 2}, {3, 9}, {0, 0}}, 2, 0, 1},
        {"over-ruff beats the first ruff", 3, 0, {{0, 5}, {2, 0}, {0, 3}, {2, 1}}, 2, 1, 1},
        {"under-ruff loses to the first ruff", 3, 1, {{1, 2}, {1, 9}, {2, 4}, {2, 0}}, 0, 0, 1},
        {"trump lead: highest trump wins, no ruff",
         0,
         3,
         {{3, 4}, {3, 0}, {3, 1}, {3, 2}},
         1,
         1,
         0},
        {"discarded ace in no trump", 3, 4, {{3, 2}, {3, 1}, {1, 0}, {3, 3}}, 1, 0, 0},
    };
    auto g = AsmGlob::Create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g->play.Leader = u8(c.leader);
        g->play.Trump = u8(c.trump);
        for (int seat = 0; seat < 4; ++seat) {
            // A position in which every seat holds the card it plays.
            for (int s = 0; s < 4; ++s) {
                g->play.TrickStartMask[s][seat] = 0;
                g->play.TrickStartLength[s][seat] = 0;
            }
        }
        for (int seat = 0; seat < 4; ++seat) {
            g->play.TrickSuit[seat] = u8(c.cards[seat].suit);
            g->play.TrickRank[seat] = u8(c.cards[seat].rel);
            g->play.TrickStartMask[c.cards[seat].suit][seat] |= u16(1u << c.cards[seat].rel);
            ++g->play.TrickStartLength[c.cards[seat].suit][seat];
        }
        for (int s = 0; s < 4; ++s) g->play.SuitCardsLeft[s] = 13;
        ResolveTrick(*g);
        EXPECT_EQ(g->play.Next.NextLeader, c.winner);
        EXPECT_EQ(g->search.Ply[4].trickWinner, c.winner);
        EXPECT_EQ(g->search.Ply[4].leaderWins, c.leaderWins);
        EXPECT_EQ(g->search.Ply[4].trumpPlayed, c.trumpPlayed);
    }
}

TEST(ResolveTrick, HoleInHoldingClosesUp) {
    // North holds clubs A Q (indices 0 and 2); East, void in diamonds,
    // discards the club king (index 1) on West's diamond lead.
    const u16 abs[4][4] = {
        {0b0000101, 0b0000010, 0, 0},  // N: C AQ, D K
        {0b0010000, 0b0001000, 0, 0},  // S: C T, D J
        {0b0000010, 0, 0b1, 0},        // E: C K, H A
        {0b1000000, 0b0000101, 0, 0},  // W: C 8, D AQ
    };
    auto g = AsmGlob::Create();
    SetPosition(*g, abs, 3, 4);
    const Card play[4] = {{1, 1}, {1, 3}, {0, 1}, {1, 0}};  // W leads DA
    for (int seat = 0; seat < 4; ++seat) {
        g->play.TrickSuit[seat] = u8(play[seat].suit);
        g->play.TrickRank[seat] = u8(play[seat].rel);
    }
    ResolveTrick(*g);
    const NextTrickState& n = g->play.Next;
    EXPECT_EQ(n.NextLeader, 3);
    EXPECT_EQ(n.Mask[0][0], 0b011);  // A Q now the top two clubs
    EXPECT_EQ(n.Mask[0][1], 0b100);  // the ten third
    EXPECT_EQ(n.Mask[0][2], 0);
    EXPECT_EQ(n.Mask[0][3], 0b1000);  // the eight fourth
    EXPECT_EQ(n.Mask[1][3], 0b1);     // W's diamond queen is now the top
    EXPECT_EQ(n.SuitCardsLeft[0], 4);
    EXPECT_EQ(n.SuitCardsLeft[1], 1);
    EXPECT_EQ(n.Length[0][2], 0);
    EXPECT_EQ(n.Length[1][0], 0);
    EXPECT_EQ(n.Length[1][3], 1);
}

// Tiny deterministic generator for the play-out below.
struct Lcg {
    u32 x;
    u32 next() { return x = x * 1664525u + 1013904223u; }
};

TEST(ResolveTrick, PlayOutAgreesWithAbsoluteCards) {
    // Deal 52 cards, play 13 tricks of random legal cards, and after each
    // trick compare the next-trick state with one rebuilt from the cards
    // still held: several cards of one suit per trick exercise the
    // renumbering of the ranks still to be removed.
    auto g = AsmGlob::Create();
    for (u32 seed = 1; seed <= 40; ++seed) {
        Lcg rng{seed};
        u16 abs[4][4] = {};
        int deck[52];
        for (int i = 0; i < 52; ++i) deck[i] = i;
        for (int i = 51; i > 0; --i) {
            int j = int(rng.next() >> 8) % (i + 1);
            std::swap(deck[i], deck[j]);
        }
        for (int i = 0; i < 52; ++i) abs[i / 13][deck[i] / 13] |= u16(1u << (deck[i] % 13));
        const int trump = int(seed % 5);
        int leader = int(seed % 4);
        for (int trick = 0; trick < 13; ++trick) {
            SetPosition(*g, abs, leader, trump);
            u16 inPlay[4] = {};
            for (int s = 0; s < 4; ++s)
                for (int seat = 0; seat < 4; ++seat) inPlay[s] |= abs[seat][s];
            int absCard[4][2];
            int led = -1, win = -1, winSuit = -1, winRank = 99;
            for (int k = 0; k < 4; ++k) {
                const int seat = SeatOrder[leader][k];
                int suits[4], n = 0;
                for (int s = 0; s < 4; ++s)
                    if (abs[seat][s] && (led < 0 || s == led)) suits[n++] = s;
                if (n == 0)
                    for (int s = 0; s < 4; ++s)
                        if (abs[seat][s]) suits[n++] = s;
                const int s = suits[rng.next() % unsigned(n)];
                int ranks[13], m = 0;
                for (int r = 0; r < 13; ++r)
                    if (abs[seat][s] & (1u << r)) ranks[m++] = r;
                const int r = ranks[rng.next() % unsigned(m)];
                if (k == 0) led = s;
                absCard[seat][0] = s;
                absCard[seat][1] = r;
                g->play.TrickSuit[seat] = u8(s);
                g->play.TrickRank[seat] = u8(RelIndex(inPlay[s], r));
                const bool beats =
                    (s == winSuit && r < winRank) || (s == trump && winSuit != trump) || win < 0;
                if (beats) {
                    win = seat;
                    winSuit = s;
                    winRank = r;
                }
            }
            ResolveTrick(*g);
            ASSERT_EQ(g->play.Next.NextLeader, win) << "seed " << seed << " trick " << trick;
            for (int seat = 0; seat < 4; ++seat)
                abs[seat][absCard[seat][0]] &= u16(~(1u << absCard[seat][1]));
            for (int s = 0; s < 4; ++s) {
                u16 all = 0;
                for (int seat = 0; seat < 4; ++seat) all |= abs[seat][s];
                ASSERT_EQ(g->play.Next.SuitCardsLeft[s], std::popcount(unsigned(all)));
                for (int seat = 0; seat < 4; ++seat) {
                    ASSERT_EQ(g->play.Next.Mask[s][seat], RelMask(all, abs[seat][s]))
                        << "seed " << seed << " trick " << trick << " suit " << s;
                    ASSERT_EQ(g->play.Next.Length[s][seat], std::popcount(unsigned(abs[seat][s])));
                }
            }
            leader = win;
        }
    }
}

}  // namespace
