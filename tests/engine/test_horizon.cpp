// The horizon estimate: which scenarios each trump situation fills, and
// what every scenario value must respect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "../support/hands.h"
#include "engine/asmHorizon.h"
#include "engine/asmSearch.h"

namespace {

using namespace mb;
using u64 = unsigned long long;

// A position from four hands written "spades.hearts.diamonds.clubs" (rank
// letters; cards in no hand are gone), seat order N S E W.
NextTrickState Position(const char* const hands[4], int leader) {
    NextTrickState p{};
    p.NextLeader = u8(leader);
    int owner[4][13];
    for (auto& s : owner)
        for (int& o : s) o = -1;
    for (int seat = 0; seat < 4; ++seat) {
        RankMask m[4];
        EXPECT_TRUE(mbtest::ParseHand(hands[seat], m)) << hands[seat];
        for (int suit = 0; suit < 4; ++suit)
            for (int r = 0; r < 13; ++r)
                if ((m[suit] >> r) & 1) owner[suit][r] = seat;
    }
    for (int s = 0; s < 4; ++s) {
        int rel = 0;
        for (int r = 0; r < 13; ++r) {
            if (owner[s][r] < 0) continue;
            const int seat = owner[s][r];
            p.Mask[s][seat] = u16(p.Mask[s][seat] | (1u << rel));
            ++p.Length[s][seat];
            ++rel;
        }
        p.SuitCardsLeft[s] = u8(rel);
    }
    return p;
}

// A random position of n cards a hand.
NextTrickState RandomPosition(std::mt19937& rng, int n) {
    int cards[52];
    for (int i = 0; i < 52; ++i) cards[i] = i;
    std::shuffle(cards, cards + 52, rng);
    NextTrickState p{};
    p.NextLeader = u8(rng() % 4);
    int owner[52];
    for (int& o : owner) o = -1;
    for (int i = 0; i < 4 * n; ++i) owner[cards[i]] = i % 4;
    for (int s = 0; s < 4; ++s) {
        int rel = 0;
        for (int r = 0; r < 13; ++r) {
            const int seat = owner[s * 13 + r];
            if (seat < 0) continue;
            p.Mask[s][seat] = u16(p.Mask[s][seat] | (1u << rel));
            ++p.Length[s][seat];
            ++rel;
        }
        p.SuitCardsLeft[s] = u8(rel);
    }
    return p;
}

class Horizon : public ::testing::Test {
  protected:
    void SetUp() override {
        g = AsmGlob::Create();
        ClearSuitTable(*g);
        g->contract.Declarer = 0;
        g->play.SeatToMove = 0;
        g->search.MaxSearchTrick = 2;
        std::memset(g->play.ShownOut, 0, sizeof g->play.ShownOut);
    }
    int Filled() const {
        int n = 0;
        for (const auto& s : g->horizon.Scenario) n += s[0] != 0xFF;
        return n;
    }
    std::unique_ptr<AsmGlob> g;
};

TEST_F(Horizon, NoTrumpFillsOnlyTheFirstScenario) {
    const char* hands[4] = {"AKQ.2.-.-", "432.A.-.-", "JT9.3.-.-", "876.4.-.-"};
    const NextTrickState p = Position(hands, 0);
    g->play.Trump = NoTrump;
    HorizonEstimate(*g, p, 4);
    EXPECT_EQ(Filled(), 1);
    const u8* e = g->horizon.Scenario[0];
    EXPECT_NE(e[0], 0xFF);
    EXPECT_EQ(e[0] + e[4], 4);
    EXPECT_EQ(e[0], 4);  // three top spades and the heart ace
    EXPECT_EQ(e[2], 0);  // no trump tricks in no trump
}

TEST_F(Horizon, ASuitContractWithNoTrumpLeftIsValuedAsNoTrump) {
    const char* hands[4] = {"AKQ.2.-.-", "432.A.-.-", "JT9.3.-.-", "876.4.-.-"};
    const NextTrickState p = Position(hands, 0);
    g->play.Trump = Clubs;  // nobody holds a club
    HorizonEstimate(*g, p, 4);
    EXPECT_EQ(Filled(), 1);
    u8 inSuit[8];
    std::memcpy(inSuit, g->horizon.Scenario[0], 8);
    g->play.Trump = NoTrump;
    HorizonEstimate(*g, p, 4);
    EXPECT_EQ(std::memcmp(inSuit, g->horizon.Scenario[0], 8), 0);
}

TEST_F(Horizon, OneSideWithAllTheTrumpsFillsOnlyTheFirstScenario) {
    // North-South hold every heart; East-West's spade winners are ruffed.
    const char* hands[4] = {"-.AK.43.-", "-.QJ.76.-", "AKQJ.-.-.-", "T98.-.A.-"};
    const NextTrickState p = Position(hands, 2);
    g->play.Trump = Hearts;
    HorizonEstimate(*g, p, 4);
    EXPECT_EQ(Filled(), 1);
    const u8* e = g->horizon.Scenario[0];
    // Oriented to East, the leader: North-South are the other half.
    EXPECT_EQ(e[0] + e[4], 4);
    EXPECT_GE(e[6], 2);  // North-South win tricks with trumps
}

TEST_F(Horizon, FinesseCountsNeverPassThree) {
    // Four suits of AQ opposite xx with every king onside: four finesses.
    const char* hands[4] = {"AQ.AQ.AQ.AQ", "32.32.32.32", "JT.JT.JT.JT", "K4.K4.K4.K4"};
    const NextTrickState p = Position(hands, 1);
    g->play.Trump = NoTrump;
    HorizonEstimate(*g, p, 8);
    const SideValue& ns = *reinterpret_cast<const SideValue*>(g->horizon.Scenario[0]);
    EXPECT_EQ(ns.finesses(), 3);
    EXPECT_GE(ns.tricks, 6);
}

// Every filled scenario of random positions shares at most the remaining
// tricks, keeps its counts in range and its flags in their bits.
TEST_F(Horizon, EveryScenarioOfRandomPositionsIsAValidShare) {
    std::mt19937 rng(20261222);
    for (int i = 0; i < 400; ++i) {
        const int n = 2 + i % 7;
        const NextTrickState p = RandomPosition(rng, n);
        g->play.Trump = u8(i % 5);
        g->search.MaxSearchTrick = u8(1 + i % 2);
        HorizonEstimate(*g, p, n);
        ASSERT_GE(Filled(), 1) << "case " << i;
        for (int s = 0; s < 18; ++s) {
            const u8* e = g->horizon.Scenario[s];
            if (e[0] == 0xFF) continue;
            EXPECT_LE(e[0] + e[4], n) << "case " << i << " slot " << s;
            EXPECT_GE(e[0] + e[4], n - 1) << "case " << i << " slot " << s;
            for (int h = 0; h < 8; h += 4) {
                EXPECT_LE(e[h + 1], n);
                EXPECT_LE(e[h + 2], n);
                EXPECT_LE(e[h + 3] >> 6, 2);  // grade 0..2
            }
        }
        if (g->play.Trump == NoTrump) {
            ASSERT_EQ(Filled(), 1);
            ASSERT_NE(g->horizon.Scenario[0][0], 0xFF);
        }
    }
}

// Equal inputs give equal values, whatever the suit table holds.
TEST_F(Horizon, EqualPositionsGetEqualValuesWithAColdOrAWarmTable) {
    std::mt19937 rng(7);
    NextTrickState ps[60];
    u8 first[60][18][8];
    for (int i = 0; i < 60; ++i) {
        ps[i] = RandomPosition(rng, 3 + i % 6);
        g->play.Trump = u8(i % 5);
        ClearSuitTable(*g);
        HorizonEstimate(*g, ps[i], 3 + i % 6);
        std::memcpy(first[i], g->horizon.Scenario, sizeof first[i]);
    }
    for (int i = 59; i >= 0; --i) {
        g->play.Trump = u8(i % 5);
        HorizonEstimate(*g, ps[i], 3 + i % 6);
        EXPECT_EQ(std::memcmp(first[i], g->horizon.Scenario, sizeof first[i]), 0) << i;
    }
}

// The scenario groups follow the trump situation: the ruff-then-draw group
// needs the planning side's longest trumps to match the opponents', and
// the other side's plans come only at a search of one trick.
TEST_F(Horizon, ScenarioGroupsFollowTheTrumpSituation) {
    std::mt19937 rng(55);
    int both = 0, shortOfTrumps = 0;
    for (int i = 0; i < 300; ++i) {
        const int n = 3 + i % 6;
        const NextTrickState p = RandomPosition(rng, n);
        g->play.Trump = u8(i % 4);
        g->search.MaxSearchTrick = 2;
        const int t = g->play.Trump, ls = SideOf(p.NextLeader);
        const int mine = std::max(p.Length[t][ls * 2], p.Length[t][ls * 2 + 1]);
        const int theirs = std::max(p.Length[t][(ls ^ 1) * 2], p.Length[t][(ls ^ 1) * 2 + 1]);
        HorizonEstimate(*g, p, n);
        for (int s = 9; s < 18; ++s) EXPECT_EQ(g->horizon.Scenario[s][0], 0xFF) << i;
        if (mine == 0 || theirs == 0) {
            EXPECT_EQ(Filled(), 1) << i;
            continue;
        }
        ++both;
        if (mine < theirs) {
            ++shortOfTrumps;
            for (int s = 6; s < 9; ++s) EXPECT_EQ(g->horizon.Scenario[s][0], 0xFF) << i;
        }
    }
    EXPECT_GT(both, 50);
    EXPECT_GT(shortOfTrumps, 10);
}

// The second pass (the other side's plans, slots 9 to 17) runs only when
// the search looks one trick ahead, and only when both sides hold trumps;
// the first pass is the same either way.
TEST_F(Horizon, SecondPassOnlyOneTrickDeep) {
    std::mt19937 rng(56);
    int second = 0;
    for (int i = 0; i < 300; ++i) {
        const int n = 3 + i % 6;
        const NextTrickState p = RandomPosition(rng, n);
        g->play.Trump = u8(i % 4);
        g->search.MaxSearchTrick = 2;
        HorizonEstimate(*g, p, n);
        u8 deep[18][8];
        std::memcpy(deep, g->horizon.Scenario, sizeof deep);
        g->search.MaxSearchTrick = 1;
        HorizonEstimate(*g, p, n);
        bool more = false;
        for (int s = 9; s < 18; ++s) more = more || g->horizon.Scenario[s][0] != 0xFF;
        EXPECT_EQ(std::memcmp(deep, g->horizon.Scenario, 9 * 8), 0) << i;
        if (!more) continue;
        ++second;
        const int t = g->play.Trump;
        EXPECT_TRUE((p.Length[t][0] || p.Length[t][1]) && (p.Length[t][2] || p.Length[t][3])) << i;
    }
    EXPECT_GT(second, 10);
}

// RuffSuits removes only the discards of one hand in the second suit and
// keeps every suit's relative numbering whole.
TEST_F(Horizon, RuffSuitsDiscardsKeepThePositionWhole) {
    std::mt19937 rng(99);
    int found = 0;
    for (int i = 0; i < 400; ++i) {
        const int n = 4 + i % 9;
        const NextTrickState np = RandomPosition(rng, n);
        g->play.Trump = u8(i % 4);
        const EstPos p = MakeEstPos(np);
        u8 tl[4];
        for (int s = 0; s < 4; ++s) tl[s] = p.Len[g->play.Trump][s];
        const int side = i % 2;
        const u8 none[2] = {NoSuit, NoSuit};
        const SideAnalysis a = SuitAnalysis(*g, p, side, tl, none, LeadOpponents, n);
        EstPos q = p;
        u8 pair[2];
        RuffSuits(*g, q, side, false, a, tl, pair);
        if (pair[0] == NoSuit) {
            EXPECT_EQ(std::memcmp(&p, &q, sizeof p), 0);
            continue;
        }
        ++found;
        ASSERT_NE(pair[0], pair[1]);
        ASSERT_NE(pair[0], g->play.Trump);
        ASSERT_NE(pair[1], g->play.Trump);
        for (int s = 0; s < 4; ++s) {
            u16 all = 0;
            for (int h = 0; h < 4; ++h) {
                EXPECT_EQ(Count16(q.Mask[s][h]), q.Len[s][h]);
                EXPECT_EQ(all & q.Mask[s][h], 0);
                all = u16(all | q.Mask[s][h]);
                if (s != pair[1] || h / 2 != side) {
                    EXPECT_EQ(q.Len[s][h], p.Len[s][h]);
                }
            }
            EXPECT_EQ(all, u16((1u << q.CardsLeft[s]) - 1)) << "suit " << s;
        }
        // The cards that stay keep their order: the highest ones remain.
        for (int h = 0; h < 4; ++h) {
            const int gone = p.Len[pair[1]][h] - q.Len[pair[1]][h];
            EXPECT_GE(gone, 0);
            if (gone > 0) {
                EXPECT_EQ(h / 2, side);
            }
            if (gone > 0 && q.Mask[pair[1]][h]) {
                EXPECT_LE(HighIndex(q.Mask[pair[1]][h]), HighIndex(p.Mask[pair[1]][h]));
            }
        }
    }
    EXPECT_GT(found, 20);
}

// Turning the whole table a quarter round (N to E, S to W, E to S, W to N)
// with the leader changes nothing of a no-trump value.
TEST_F(Horizon, ANoTrumpValueDoesNotDependOnWhichSeatsHoldTheCards) {
    std::mt19937 rng(31);
    for (int i = 0; i < 200; ++i) {
        const int n = 2 + i % 8;
        const NextTrickState p = RandomPosition(rng, n);
        NextTrickState q = p;
        for (int seat = 0; seat < 4; ++seat)
            for (int s = 0; s < 4; ++s) {
                q.Mask[s][NextSeat[seat]] = p.Mask[s][seat];
                q.Length[s][NextSeat[seat]] = p.Length[s][seat];
            }
        q.NextLeader = u8(NextSeat[p.NextLeader]);
        g->play.Trump = NoTrump;
        HorizonEstimate(*g, p, n);
        u8 a[8];
        std::memcpy(a, g->horizon.Scenario[0], 8);
        HorizonEstimate(*g, q, n);
        EXPECT_EQ(std::memcmp(a, g->horizon.Scenario[0], 8), 0) << "case " << i;
    }
}

// Clear-cut endings valued as a player would, the scenarios combined as
// the search combines them.
TEST_F(Horizon, ClearCutEndingsGetThePlayersCount) {
    struct Case {
        const char* name;
        const char* hands[4];  // N S E W, spades.hearts.diamonds.clubs
        int leader, trump, tricks;
        int leaderTricks;  // for the leader's side
        int finesses;      // of the leader's side
    } cases[] = {
        {"top tricks in two suits",
         {"AKQ.2.-.-", "432.A.-.-", "JT9.3.-.-", "876.4.-.-"},
         0,
         NoTrump,
         4,
         4,
         0},
        {"winners in the hand that cannot be reached",
         {"-.-.432.-", "-.-.-.AKQ", "-.-.AKQ.-", "-.AKQ.-.-"},
         0,
         NoTrump,
         3,
         0,
         0},
        {"the same winners with the lead beside them",
         {"-.-.432.-", "-.-.-.AKQ", "-.-.AKQ.-", "-.AKQ.-.-"},
         1,
         NoTrump,
         3,
         3,
         0},
        {"trumps drawn, then the side suit",
         {"AKQ.AK.-.-", "432.32.-.-", "765.QJ.-.-", "JT9.T9.-.-"},
         0,
         Spades,
         5,
         5,
         0},
        {"a finesse towards AQ for both tricks",
         {"-.-.AQ.-", "-.-.32.-", "-.-.JT.-", "-.-.K4.-"},
         1,
         NoTrump,
         2,
         1,
         1},
        {"the last trick: the leader's ace",
         {"A.-.-.-", "2.-.-.-", "3.-.-.-", "4.-.-.-"},
         0,
         NoTrump,
         1,
         1,
         0},
        {"the last trick: the leader's ace ruffed",
         {"A.-.-.-", "2.-.-.-", "-.2.-.-", "4.-.-.-"},
         0,
         Hearts,
         1,
         0,
         0},
    };
    for (const auto& c : cases) {
        const NextTrickState p = Position(c.hands, c.leader);
        g->play.Trump = u8(c.trump);
        HorizonEstimate(*g, p, c.tricks);
        const u8(*e)[8] = g->horizon.Scenario;
        const u8* v = e[0];
        if (c.trump != NoTrump) {
            auto b0 = [](const u8* x, const u8* y) { return BetterEstimate(x, y, 0); };
            auto b1 = [](const u8* x, const u8* y) { return BetterEstimate(x, y, 1); };
            const u8* r1 = b0(e[10], e[11]);
            const u8* r2 = b0(e[13], e[14]);
            const u8* r3 = b0(e[16], e[17]);
            const u8* s1 = b1(b1(e[0], e[1]), e[2]);
            const u8* s2 = b1(b1(e[3], e[4]), e[5]);
            const u8* s3 = b1(b1(e[6], e[7]), e[8]);
            const u8* s4 = b1(b1(r1, r2), r3);
            v = b0(b0(s1, s2), b0(s3, s4));
        }
        SCOPED_TRACE(c.name);
        ASSERT_NE(v[0], 0xFF);
        EXPECT_EQ(v[0], c.leaderTricks);
        EXPECT_EQ((v[3] >> 2) & 3, c.finesses);
    }
}

// Exact tricks of the leader's side by plain minimax over every card, for
// small endings. cards[seat] are bits suit * 13 + rank (rank 0 the ace).
int ExactTricks(u64 cards[4], int leader, int trump, int n) {
    if (n == 0) return 0;
    struct Trick {
        u64* cards;
        int leader, trump, n;
        int played[4];
        int Go(int pos, int seat) {
            if (pos == 4) {
                int win = 0;
                for (int k = 1; k < 4; ++k) {
                    const int c = played[k], w = played[win];
                    if (c / 13 == w / 13 ? c % 13 < w % 13 : c / 13 == trump) win = k;
                }
                int winner = leader;
                for (int k = 0; k < win; ++k) winner = NextSeat[winner];
                for (int k = 0, s = leader; k < 4; ++k, s = NextSeat[s])
                    cards[s] &= ~(1ull << played[k]);
                const int rest = ExactTricks(cards, winner, trump, n - 1);
                for (int k = 0, s = leader; k < 4; ++k, s = NextSeat[s])
                    cards[s] |= 1ull << played[k];
                const bool ours = SideOf(winner) == SideOf(leader);
                return ours ? 1 + rest : n - 1 - rest;
            }
            u64 h = cards[seat];
            if (pos > 0) {
                const u64 follow = h & (0x1FFFull << (played[0] / 13 * 13));
                if (follow) h = follow;
            }
            const bool maxi = SideOf(seat) == SideOf(leader);
            int best = -1;
            for (int c = 0; c < 52; ++c) {
                if (!(h >> c & 1)) continue;
                played[pos] = c;
                const int v = Go(pos + 1, NextSeat[seat]);
                if (best < 0 || (maxi ? v > best : v < best)) best = v;
            }
            return best;
        }
    } t{cards, leader, trump, n, {}};
    return t.Go(0, leader);
}

// On random endings of three tricks the estimate (combined as the search
// combines it) mostly gives the exact count, and in no trump is never off
// by more than one trick.
TEST_F(Horizon, SmallEndingsAreMostlyCountedExactly) {
    std::mt19937 rng(2026);
    for (int trump : {int(NoTrump), int(Spades)}) {
        int exact = 0, far = 0;
        const int runs = 300;
        for (int i = 0; i < runs; ++i) {
            int deck[52];
            for (int c = 0; c < 52; ++c) deck[c] = c;
            std::shuffle(deck, deck + 52, rng);
            u64 cards[4] = {0, 0, 0, 0};
            for (int c = 0; c < 12; ++c) cards[c % 4] |= 1ull << deck[c];
            NextTrickState p{};
            p.NextLeader = u8(rng() % 4);
            for (int s = 0; s < 4; ++s) {
                int rel = 0;
                for (int r = 0; r < 13; ++r)
                    for (int seat = 0; seat < 4; ++seat)
                        if (cards[seat] >> (s * 13 + r) & 1) {
                            p.Mask[s][seat] = u16(p.Mask[s][seat] | (1u << rel));
                            ++p.Length[s][seat];
                            ++rel;
                        }
                p.SuitCardsLeft[s] = u8(rel);
            }
            g->play.Trump = u8(trump);
            HorizonEstimate(*g, p, 3);
            const u8(*e)[8] = g->horizon.Scenario;
            const u8* v = e[0];
            if (trump != NoTrump) {
                auto b0 = [](const u8* x, const u8* y) { return BetterEstimate(x, y, 0); };
                auto b1 = [](const u8* x, const u8* y) { return BetterEstimate(x, y, 1); };
                const u8* s1 = b1(b1(e[0], e[1]), e[2]);
                const u8* s2 = b1(b1(e[3], e[4]), e[5]);
                const u8* s3 = b1(b1(e[6], e[7]), e[8]);
                v = b0(b0(s1, s2), s3);
            }
            const int d = int(v[0]) - ExactTricks(cards, p.NextLeader, trump, 3);
            exact += d == 0;
            far += d > 1 || d < -1;
        }
        if (trump == NoTrump) {
            EXPECT_GE(exact, runs * 85 / 100);
            EXPECT_EQ(far, 0);
        } else {
            EXPECT_GE(exact, runs * 65 / 100);
        }
    }
}

// A value as bytes, for the messages of the rule tables.
std::string Bytes(const u8* v) {
    std::string t;
    for (int i = 0; i < 8; ++i) t.append(i ? "," : "").append(std::to_string(v[i]));
    return t;
}

// BasicEstimate's final rules, one row each where the rule decides: the
// ruffing count of a side that alone holds trumps (rule 3) and the cap of
// a side that would take every trick when the other side was analysed
// first (rule 4). Values are leader's side first: tricks, tricksAlt,
// trumpTricks, flags, then the same for the other side.
TEST_F(Horizon, FinalRulesOfTheBasicEstimate) {
    struct Case {
        const char* name;
        const char* hands[4];  // N S E W, spades.hearts.diamonds.clubs
        int leader, trump, tricks, mode;
        u8 set1[4], set2[4];  // trump lengths with which NS, EW are analysed
        const char* value;
    } cases[] = {
        // Rule 4: the cap, by mode.
        {"all tricks, leader's side first: no cap",
         {"AKQ.-.-.-", "432.-.-.-", "JT9.-.-.-", "876.-.-.-"},
         0,
         NoTrump,
         3,
         0,
         {},
         {},
         "3,3,0,64,0,0,0,0"},
        {"all tricks, other side first: one passes over",
         {"AKQ.-.-.-", "432.-.-.-", "JT9.-.-.-", "876.-.-.-"},
         0,
         NoTrump,
         3,
         1,
         {},
         {},
         "2,2,0,64,1,0,0,0"},
        {"all tricks, other side first, lead kept",
         {"AKQ.-.-.-", "432.-.-.-", "JT9.-.-.-", "876.-.-.-"},
         0,
         NoTrump,
         3,
         2,
         {},
         {},
         "2,2,0,64,1,0,0,0"},
        {"one trick short of all: no cap",
         {"AK2.-.-.-", "543.-.-.-", "QJT.-.-.-", "876.-.-.-"},
         0,
         NoTrump,
         3,
         1,
         {},
         {},
         "2,2,0,64,1,1,0,0"},
        {"all trump tricks, other side first",
         {"AKQ.-.-.-", "432.-.-.-", "-.JT9.-.-", "-.876.-.-"},
         0,
         Spades,
         3,
         1,
         {3, 3, 0, 0},
         {3, 3, 0, 0},
         "2,2,2,64,1,0,0,48"},
        {"mode -1 caps the other side",
         {"432.-.-.-", "765.-.-.-", "AKQ.-.-.-", "JT9.-.-.-"},
         0,
         NoTrump,
         3,
         -1,
         {},
         {},
         "1,0,0,0,2,2,0,64"},
        {"mode -1 leaves the leader's side",
         {"AKQ.-.-.-", "432.-.-.-", "JT9.-.-.-", "876.-.-.-"},
         0,
         NoTrump,
         3,
         -1,
         {},
         {},
         "3,3,0,64,0,0,0,0"},
        // Rule 3: NS alone hold trumps in the set EW are analysed with
        // (the opponents' trumps drawn in the scenario), but not in their own.
        {"spare trumps count beyond the trump tricks",
         {"AT987.-.-.-", "6.-.87.AT", "J.-.Q9.76", "2.JT.4.8"},
         0,
         Diamonds,
         5,
         0,
         {0, 2, 2, 1},
         {0, 2, 0, 0},
         "3,3,1,112,2,2,2,96"},
        {"the other side keeps a trump: no ruffing count",
         {"AT987.-.-.-", "6.-.87.AT", "J.-.Q9.76", "2.JT.4.8"},
         0,
         Diamonds,
         5,
         0,
         {0, 2, 2, 1},
         {0, 2, 1, 0},
         "1,1,0,114,4,4,2,128"},
        {"singletons: no excess, the open trick stays possible",
         {"-.8.9.J", "-.64.4.-", "5.Q.-.3", "6.9.7.-"},
         2,
         Diamonds,
         3,
         1,
         {1, 1, 0, 1},
         {1, 1, 0, 0},
         "1,1,0,80,2,2,1,65"},
        {"side suits with top cards: no excess",
         {"J.Q.K2.J", "-.92.J85.-", "K83.4.A.-", "T5.A3.7.-"},
         0,
         Hearts,
         5,
         -1,
         {1, 2, 1, 2},
         {1, 2, 0, 0},
         "3,3,2,48,2,2,1,176"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NextTrickState np = Position(c.hands, c.leader);
        g->play.Trump = u8(c.trump);
        const EstPos p = MakeEstPos(np);
        EstInput in;
        in.Pos = &p;
        in.TricksLeft = c.tricks;
        std::memcpy(in.Set[0], c.set1, 4);
        std::memcpy(in.Set[1], c.set2, 4);
        std::memset(in.Pair, NoSuit, sizeof in.Pair);
        u8 v[8];
        BasicEstimate(*g, in, c.mode, v);
        EXPECT_EQ(Bytes(v), c.value);
    }
}

// The scenario rules of a suit contract where both sides hold trumps, one
// row where each fires, one where its condition is off, one at its edge:
// which slots are filled and the value of the slot the rule decides.
TEST_F(Horizon, ScenarioRulesOfBothSidesWithTrumps) {
    struct Case {
        const char* name;
        const char* hands[4];  // N S E W, spades.hearts.diamonds.clubs
        int leader, trump, tricks, searchTricks;
        const char* filled;  // slots with a value
        int slot;            // the slot the rule decides
        const char* value;
    } cases[] = {
        // Short of the opponents' trumps, the draw-first group goes when
        // the opponents take more trump tricks in it than against ruffs.
        {"draw-first group emptied",
         {"-.8.Q9.T7", "9.-.8.KJ3", "T.A6.-.54", "5.-.T3.86"},
         2,
         Clubs,
         5,
         2,
         "3",
         3,
         "2,2,2,48,3,3,3,128"},
        {"draw-first group kept, fewer opposing trump tricks",
         {"8.4.-.85", "Q5.-.5.7", "K.J3.-.A", "2.65.-.2"},
         2,
         Clubs,
         4,
         2,
         "0,3,5",
         0,
         "3,3,1,80,1,1,1,65"},
        {"draw-first group kept, as many opposing trump tricks",
         {"3.-.-.Q3", "Q.-.6.4", "-.94.4.-", "-.6.2.K"},
         2,
         Clubs,
         3,
         2,
         "0,3",
         0,
         "1,1,1,81,2,2,1,64"},
        {"as many trumps as the opponents: the ruff-then-draw group too",
         {"Q.A5.-.6", "-.Q3.K5.-", "8.8.-.92", "K.K2.-.J"},
         1,
         Hearts,
         4,
         2,
         "0,3,6",
         6,
         "3,3,2,128,1,1,1,48"},
        // A trump loser: the opponents' trump trick where a value left one
        // unshared and gave them none.
        {"trump loser adds the opponents' trick",
         {"-.-.-.A7", "-.9.-.T", "-.-.T3.-", "-.-.-.K5"},
         1,
         Clubs,
         2,
         2,
         "0,3,4",
         0,
         "1,1,1,144,1,1,1,17"},
        {"trump loser, the opponents already have a trump trick",
         {"-.J8.J.-", "2.97.-.-", "4.-.5.2", "A.T2.-.-"},
         2,
         Diamonds,
         3,
         2,
         "0,3,4",
         0,
         "0,1,0,129,2,2,1,68"},
        {"no trump loser: no extra trick",
         {"K5.7.93.-", "-.4.J5.Q8", "2.KJ.4.A", "-.QT.AT6.-"},
         3,
         Hearts,
         5,
         2,
         "0",
         0,
         "4,4,2,132,0,1,0,48"},
        // The other side on lead with no trump left in the group: one
        // opposing trump assumed, the planning side on lead (W).
        {"W replaces V: more leader's tricks",
         {"K.-.Q.T8", "32.-.AT.-", "4.J85.-.-", "T7.7.-.7"},
         0,
         Spades,
         4,
         2,
         "0,3,4,5",
         0,
         "3,3,1,96,1,1,1,18"},
        {"W keeps V: fewer leader's tricks",
         {"Q.7.-.2", "9.-.3.Q", "-.-.KT5.-", "74.T.-.-"},
         3,
         Spades,
         3,
         2,
         "0",
         0,
         "2,2,1,128,1,1,1,80"},
        {"W ties V: V stays",
         {"-.Q9.6.-", "4.-.-.J4", "A8.-.-.K", "-.T.9.Q"},
         0,
         Clubs,
         3,
         1,
         "0",
         0,
         "1,1,1,64,2,2,1,96"},
        {"the planning side on lead: no W",
         {"A8.5.-.-", "-.-.Q.T8", "9.-.7.7", "3.J3.-.-"},
         0,
         Spades,
         3,
         2,
         "0",
         0,
         "2,2,2,67,1,1,0,80"},
        // The other side's plans at a search of one trick.
        {"second pass: a hand that can ruff and is not the longest",
         {"Q764.-.3.-", "-.986.-.95", "T.J.54.A", "-.K4.7.T7"},
         0,
         Clubs,
         5,
         1,
         "0,1,3,4,10,13",
         10,
         "0,0,0,66,5,5,2,128"},
        {"second pass: the same deeper",
         {"Q764.-.3.-", "-.986.-.95", "T.J.54.A", "-.K4.7.T7"},
         0,
         Clubs,
         5,
         2,
         "0,1,3,4",
         0,
         "0,0,0,35,5,5,2,128"},
        {"second pass: as many trumps as partner",
         {"-.-.8754.A", "82.6.A.6", "Q.AK.-.Q4", "95.-.T.KJ"},
         2,
         Clubs,
         5,
         1,
         "0,3,6,10,13,14",
         10,
         "4,4,2,65,1,1,1,98"},
        {"no second pass: trumps no longer than the condition",
         {"A9.J.-.J", "4.T.T8.-", "T.-.7.K9", "7.42.-.3"},
         3,
         Spades,
         4,
         1,
         "0,3",
         0,
         "0,0,0,96,4,4,2,128"},
        {"no second pass: the hand holds the most trumps",
         {"-.J2.A.-", "K.A.-.6", "-.-.J.KQ", "76.8.-.-"},
         1,
         Hearts,
         3,
         1,
         "0",
         0,
         "3,3,2,129,0,0,0,33"},
        {"no second pass: no ruffing count",
         {"A8.T43.-.-", "J.7.A.K8", "T.9.5.53", "3.5.3.96"},
         3,
         Clubs,
         5,
         1,
         "0,1,3,4",
         0,
         "1,1,1,0,4,4,1,128"},
        {"no second pass: no trump condition reported",
         {"T8.-.84.J", "J.8.T3.8", "92.J.-.64", "-.Q764.A.-"},
         3,
         Hearts,
         5,
         1,
         "0",
         0,
         "5,5,4,65,0,0,0,48"},
        // Group 1 skipped (a hand keeps more trumps than the opponents'
        // longest): group 2 with one hand's ruffs only when they exceed its
        // trumps beyond the opponents'; exactly as many is not enough.
        {"ruffs first skipped, ruffs no more than the spare trumps: no group 2",
         {"J.-.AQ.-", "K.-.K.A", "QT.A.-.-", "A9.-.-.K"},
         3,
         Spades,
         3,
         2,
         "0",
         0,
         "3,3,2,128,0,0,0,48"},
        // The ruff plan (RuffSuits) of each group: a second suit is left
        // out when the ruffing hand's partner is void in it, or holds a
        // singleton while the ruffing hand holds its top card, and the suit
        // already ruffs.
        {"ruff plan: the ruffing hand's partner void in a suit that ruffs",
         {"-.A.-.KQ", "A.K.K.-", "-.-.Q.AJ", "K.Q.A.-"},
         2,
         Hearts,
         3,
         1,
         "0,3,4,5",
         4,
         "1,1,0,16,2,2,1,129"},
        {"ruff plan: that partner's singleton under the ruffing hand's top card",
         {"KT.-.-.AQ", "-.K.KJ.J", "A.A.Q.K", "QJ9.-.A.-"},
         2,
         Diamonds,
         4,
         1,
         "0,3",
         3,
         "3,3,2,144,1,1,1,96"},
        // In the second pass the planning side is not on lead, and its
        // plan skips a second suit without top or length tricks.
        {"second pass: the draw-first plan of the side not on lead",
         {"A.Q.K.T", "-.A.Q.KQ", "K.J.AJ.-", "-.K.-.AJ9"},
         0,
         Clubs,
         4,
         1,
         "0,3,10",
         10,
         "2,2,1,80,2,2,2,128"},
        // In the second pass each opposing hand's ruffs rise by the largest
        // of its own four further counts.
        {"second pass: the opposing hands' further counts, each its own",
         {"-.-.-.AKT", "AK.-.Q.-", "QJ.-.-.J", "-.-.AK.Q"},
         3,
         Spades,
         3,
         1,
         "0,1,3,10,13",
         13,
         "0,0,0,80,3,3,2,128"},
        // One side holds every trump: its ruff plan goes with its half only.
        {"one side with every trump: its plan, not the other side's",
         {"T.-.K.AK", "K9.-.Q.Q", "AQ.A.A.-", "J8.KQ.-.-"},
         0,
         Hearts,
         4,
         2,
         "0",
         0,
         "1,1,0,48,3,3,2,128"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NextTrickState p = Position(c.hands, c.leader);
        g->play.Trump = u8(c.trump);
        g->search.MaxSearchTrick = u8(c.searchTricks);
        HorizonEstimate(*g, p, c.tricks);
        std::string filled;
        for (int s = 0; s < 18; ++s)
            if (g->horizon.Scenario[s][0] != 0xFF)
                filled.append(filled.empty() ? "" : ",").append(std::to_string(s));
        EXPECT_EQ(filled, c.filled);
        EXPECT_EQ(Bytes(g->horizon.Scenario[c.slot]), c.value);
    }
}

// RuffSuits for North-South with hearts trumps on an analysis given per
// suit (top tricks X, length tricks Y, ruffs Z): the pair it chooses and
// how many of the ruffing hand's cards of the second suit it discards.
// South, short in spades under North's A K Q, ruffs spades: R = min(3, 3)
// - 1 = 2. Diamonds as the second suit: South's three cards, North void
// (or a singleton under South's ace).
TEST_F(Horizon, RuffSuitsChoosesThePlan) {
    struct Case {
        const char* name;
        const char* hands[4];  // N S E W
        u8 tl[4];
        u8 top[4], length[4], ruffs[4];  // per suit, clubs first
        bool notLeader;
        const char* want;  // "ruff suit, second suit, cards gone" or "-"
    } cases[] = {
        // North void in diamonds: m = max(0, 3 - 2) = 1, v = 1, d = max(3 -
        // 2, 0) = 1, e = 1, a = 0: score 1; two of South's diamonds go.
        {"a second suit the partner is void in",
         {"AKQ.98.-.5", "2.76.432.432", "JT9.5.AKQ.AKQ", "876.4.JT9.JT9"},
         {2, 2, 1, 1},
         {0, 0, 0, 3},
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         false,
         "3,1,2"},
        {"the same when it ruffs already: left out",
         {"AKQ.98.-.5", "2.76.432.432", "JT9.5.AKQ.AKQ", "876.4.JT9.JT9"},
         {2, 2, 1, 1},
         {0, 0, 0, 3},
         {0, 0, 0, 0},
         {0, 1, 0, 0},
         false,
         "-"},
        // Not on lead: no top and no length trick in diamonds leaves them
        // out; one length trick gives d = max(3 - 2, 1) = 1 again.
        {"the side not on lead: nothing to set up",
         {"AKQ.98.-.5", "2.76.432.432", "JT9.5.AKQ.AKQ", "876.4.JT9.JT9"},
         {2, 2, 1, 1},
         {0, 0, 0, 3},
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         true,
         "-"},
        {"the side not on lead with a length trick",
         {"AKQ.98.-.5", "2.76.432.432", "JT9.5.AKQ.AKQ", "876.4.JT9.JT9"},
         {2, 2, 1, 1},
         {0, 0, 0, 3},
         {0, 1, 0, 0},
         {0, 0, 0, 0},
         true,
         "3,1,2"},
        // North's singleton diamond under South's ace, North with one
        // trump: m = max(1, 3 - 1) = 2, v = 2 - 1 = 1, d = max(1, 1) = 1,
        // e = 0, a = max(1 - 1, 0) = 0: score 1.
        {"a singleton under the ruffing hand's top card",
         {"AKQ.9.4.-", "2.76.A32.-", "JT9.5.KQJ.-", "876.4.T98.-"},
         {1, 2, 1, 1},
         {0, 1, 0, 3},
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         false,
         "3,1,2"},
        {"the same when it ruffs already: left out",
         {"AKQ.9.4.-", "2.76.A32.-", "JT9.5.KQJ.-", "876.4.T98.-"},
         {1, 2, 1, 1},
         {0, 1, 0, 3},
         {0, 0, 0, 0},
         {0, 1, 0, 0},
         false,
         "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g->play.Trump = Hearts;
        const EstPos p = MakeEstPos(Position(c.hands, 0));
        SideAnalysis a;
        std::memset(&a, 0, sizeof a);
        for (int s = 0; s < 4; ++s) {
            a.Res[s].Top = c.top[s];
            a.Res[s].LengthTricks = c.length[s];
            a.Ruffs[s][0] = c.ruffs[s];
        }
        EstPos q = p;
        u8 pair[2];
        RuffSuits(*g, q, 0, c.notLeader, a, c.tl, pair);
        int gone = 0;
        for (int s = 0; s < 4; ++s) gone += p.CardsLeft[s] - q.CardsLeft[s];
        const std::string got = pair[0] == NoSuit
                                    ? "-"
                                    : std::to_string(pair[0]) + "," + std::to_string(pair[1]) +
                                          "," + std::to_string(gone);
        EXPECT_EQ(got, c.want);
        if (gone) {
            // South's lowest diamonds leave.
            EXPECT_EQ(q.Len[Diamonds][South], p.Len[Diamonds][South] - gone);
        }
    }
}

TEST_F(Horizon, EachBasicEstimateIsCounted) {
    const char* hands[4] = {"AKQ.2.-.-", "432.A.-.-", "JT9.3.-.-", "876.4.-.-"};
    const NextTrickState p = Position(hands, 0);
    g->play.Trump = NoTrump;
    g->horizon.EstimateCount = 0;
    HorizonEstimate(*g, p, 4);
    EXPECT_EQ(g->horizon.EstimateCount, 1u);
}

}  // namespace
