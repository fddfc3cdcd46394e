// Suit layouts with the tricks a bridge player counts for them, and what
// the suit analysis reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/asmSuitCombination.h"

namespace {

using namespace mb;

// Four holdings of one suit (ours: seats 0 and 1, theirs: 2 and 3) as rank
// letters; cards in no holding have been played. Gives relative masks.
void Masks(const std::string hand[4], u16 out[4]) {
    int owner[13];
    for (int& o : owner) o = -1;
    for (int s = 0; s < 4; ++s)
        for (char ch : hand[s]) {
            const int r = RankFromLetter(ch);
            ASSERT_GE(r, 0) << ch;
            ASSERT_EQ(owner[r], -1) << "rank twice: " << ch;
            owner[r] = s;
        }
    for (int s = 0; s < 4; ++s) out[s] = 0;
    int rel = 0;
    for (int r = 0; r < 13; ++r) {
        if (owner[r] < 0) continue;
        out[owner[r]] = u16(out[owner[r]] | (1u << rel));
        ++rel;
    }
}

SuitKey Key(const std::string hand[4], int lead, int lim0 = NoLimit, int lim1 = NoLimit) {
    SuitKey k{};
    Masks(hand, k.Mask);
    k.Limit[0] = u8(lim0);
    k.Limit[1] = u8(lim1);
    k.LeadCode = u8(lead);
    k.Know[0] = k.Know[1] = 1;
    return k;
}

struct Layout {
    const char* name;
    const char* hand[4];  // ours 0, ours 1, LHO of hand 0 (seat 2), seat 3
    int lead;             // 0, 1 or 7
    int lim0, lim1;       // outside entries
    int top, cash, finesse, length, requirement;
    int topFree;  // with free entries; -1: as top
};

// Seat 2 plays second when hand 0 leads, seat 3 when hand 1 leads.
const Layout kLayouts[] = {
    {"AKQ opposite xxx, 4-3 break", {"AKQ", "432", "JT98", "765"}, 0, 10, 10, 3, 3, 0, 0, 7, -1},
    {"AQ opposite xx, lead from xx, K onside",
     {"AQ", "32", "JT98", "K654"},
     1,
     10,
     10,
     2,
     1,
     1,
     0,
     7,
     -1},
    {"AQ opposite xx, lead from xx, K offside",
     {"AQ", "32", "K654", "JT98"},
     1,
     10,
     10,
     1,
     1,
     0,
     0,
     7,
     -1},
    {"AKxxx opposite xx, 3-3 break", {"AK765", "43", "Q98", "JT2"}, 0, 10, 10, 2, 2, 0, 2, 1, -1},
    {"AKxxx opposite xx, 4-2 break", {"AK765", "43", "QJ98", "T2"}, 0, 10, 10, 2, 2, 0, 1, 2, -1},
    {"Kx opposite AQJxx, no side entry: the king first",
     {"K2", "AQJ43", "T98", "765"},
     0,
     0,
     0,
     5,
     5,
     0,
     0,
     7,
     -1},
    {"Kx opposite AQJxx, no entry, lead from the long hand",
     {"K2", "AQJ43", "T98", "765"},
     1,
     0,
     0,
     5,
     5,
     0,
     0,
     7,
     -1},
    {"AK opposite Qxxxx, no side entry: blocked",
     {"AK", "Q5432", "JT9", "876"},
     0,
     0,
     0,
     2,
     2,
     0,
     0,
     7,
     5},
    {"AK opposite Qxxxx, one entry to the long hand",
     {"AK", "Q5432", "JT9", "876"},
     0,
     0,
     1,
     5,
     5,
     0,
     0,
     7,
     -1},
    {"bare K opposite AQJxx, lead from the long hand, no entry: overtake",
     {"K", "AQJ43", "T98", "7652"},
     1,
     0,
     0,
     3,
     3,
     0,
     0,
     7,
     5},
    {"KQJ opposite xxx: one trick to lose first",
     {"KQJ", "432", "AT98", "765"},
     0,
     10,
     10,
     0,
     0,
     0,
     2,
     1,
     -1},
    {"AQT opposite xxx, KJ onside: two finesses",
     {"AQT", "432", "8765", "KJ9"},
     1,
     10,
     10,
     3,
     1,
     1,
     0,
     7,
     -1},
    {"AJ9 opposite xxx, KQ offside: nothing but the ace",
     {"AJ9", "432", "KQT", "8765"},
     1,
     10,
     10,
     1,
     1,
     0,
     0,
     7,
     -1},
    {"void opposite AKQ", {"", "AKQ", "JT9", "8765"}, 0, 10, 10, 3, 3, 0, 0, 7, -1},
    {"no cards of ours", {"", "", "AKQ", "JT9"}, 0, 10, 10, 0, 0, 0, 0, 7, -1},
};

class SuitLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(SuitLayouts, CountsLikeABridgePlayer) {
    const Layout& c = GetParam();
    const std::string h[4] = {c.hand[0], c.hand[1], c.hand[2], c.hand[3]};
    const SuitResult r = AnalyseSuit(Key(h, c.lead, c.lim0, c.lim1));
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r.Top, c.top);
    EXPECT_EQ(r.TopFree, c.topFree < 0 ? c.top : c.topFree);
    EXPECT_EQ(r.FlagCount, std::min(3, r.TopFree - r.Top));  // blocked tricks are possible ones
    EXPECT_EQ(r.Cash, c.cash);
    EXPECT_EQ(r.Finesse, c.finesse);
    EXPECT_EQ(r.LengthTricks, c.length);
    EXPECT_EQ(r.Requirement, c.requirement);
    EXPECT_LE(r.Cash, r.Top);
    EXPECT_EQ(r.Wins[0] + r.Wins[1], r.Top);
}

INSTANTIATE_TEST_SUITE_P(Table, SuitLayouts, ::testing::ValuesIn(kLayouts));

// Q8 opposite a bare 7: the 7 never wins a trick, so it is no entry.
TEST(SuitCombination, OurHigherCardTakesTheTrickWhoeverLeads) {
    const std::string h[4] = {"Q8", "7", "4", ""};
    for (int lead : {0, 1, int(LeadOpponents)}) {
        const SuitResult r = AnalyseSuit(Key(h, lead));
        EXPECT_EQ(r.Top, 2) << lead;
        EXPECT_EQ(r.Wins[0], 2) << lead;
        EXPECT_EQ(r.Wins[1], 0) << lead;
    }
}

TEST(SuitCombination, AFinesseCountsOnlyWhenTheSideKnowsTheLayout) {
    const std::string h[4] = {"AQ", "32", "JT98", "K654"};
    SuitKey k = Key(h, 1);
    k.Know[0] = k.Know[1] = 0;
    const SuitResult r = AnalyseSuit(k);
    EXPECT_EQ(r.Top, 1);
    EXPECT_EQ(r.Finesse, 0);
    EXPECT_EQ(r.FlagCount, 1);  // the finesse is a possible trick
}

TEST(SuitCombination, AnOpponentWithTrumpsStopsTheRunAtHisLength) {
    const std::string h[4] = {"AKQ", "432", "JT", "98765"};
    SuitKey k = Key(h, 0);
    k.TrumpLen[2] = 3;  // seat 2 ruffs the third round
    EXPECT_EQ(AnalyseSuit(k).Top, 2);
    EXPECT_EQ(AnalyseSuit(k).RuffLimit, 2);
    k.TrumpCount[0] = 3;  // unless our top trumps draw his first
    EXPECT_EQ(AnalyseSuit(k).Top, 3);
}

TEST(SuitCombination, TheShortHandRuffsThePartnersLosers) {
    struct Case {
        const char* hand[4];
        int trumps0;
        int ruff0;
    } cases[] = {
        {{"", "432", "AKQ", "JT98"}, 3, 3},   // void opposite three losers
        {{"", "432", "AKQ", "JT98"}, 2, 2},   // no more ruffs than trumps
        {{"", "A32", "KQJ", "T98"}, 3, 2},    // the ace is no loser
        {{"5", "432", "AKQ", "JT98"}, 3, 2},  // a singleton ruffs after one round
        {{"", "432", "AKQ", "JT98"}, 0, 0},   // no trumps, no ruffs
    };
    for (const auto& c : cases) {
        const std::string h[4] = {c.hand[0], c.hand[1], c.hand[2], c.hand[3]};
        SuitKey k = Key(h, 0);
        k.TrumpLen[0] = u8(c.trumps0);
        EXPECT_EQ(AnalyseSuit(k).Ruff[0], c.ruff0) << c.hand[0] << " / " << c.hand[1];
    }
}

TEST(SuitCombination, ShortTrumpsCountByRank) {
    struct Case {
        const char* hand[4];
        int tricks;
    } cases[] = {
        {{"K2", "", "A9876", "543"}, 1},  // Kx behind the ace's holder: one
        {{"KQ2", "", "A9876", "543"}, 2},
        {{"K", "", "A9876", "5432"}, 0},  // a bare king falls
        {{"Q2", "3", "AK9876", "54"}, 0},
        {{"K", "A", "9876", "5432"}, 1},  // the bare honours fall together
        {{"K2", "A3", "9876", "JT54"}, 2},
    };
    for (const auto& c : cases) {
        const std::string h[4] = {c.hand[0], c.hand[1], c.hand[2], c.hand[3]};
        SuitKey k = Key(h, 0);
        k.TrumpFlag = 1;
        const SuitResult r = AnalyseSuit(k);
        EXPECT_EQ(r.ShortTrumps, 1) << c.hand[0];
        EXPECT_EQ(r.Top, c.tricks) << c.hand[0];
    }
}

TEST(SuitCombination, TrumpTricksAreChargedToTheHandThatWinsThem) {
    const std::string h[4] = {"AK", "Q5432", "JT9", "876"};
    SuitKey k = Key(h, 0);
    k.TrumpFlag = 1;
    const SuitResult r = AnalyseSuit(k);
    EXPECT_EQ(r.Top, 5);
    EXPECT_EQ(r.Use[0] + r.Use[1], 5);
    EXPECT_EQ(r.Use[0], 2);  // the short hand's honours go first
}

// A record stored with limits (3, 3) serves (5, 4) but not (2, 5).
TEST(SuitTable, ARecordServesKeysWithLimitsAtLeastItsOwn) {
    auto g = AsmGlob::Create();
    ClearSuitTable(*g);
    const std::string h[4] = {"AK", "Q5432", "JT9", "876"};
    const SuitKey stored = Key(h, 0, 3, 3);
    SuitCombination(*g, stored);
    const SuitRecord& rec = g->horizon.SuitTable[SuitIndex(stored)];
    struct Case {
        int lim0, lim1;
        bool serves;
    } cases[] = {{5, 4, true}, {3, 3, true}, {10, 10, true}, {2, 5, false}, {3, 2, false}};
    for (const auto& c : cases) {
        SuitKey k = stored;
        k.Limit[0] = u8(c.lim0);
        k.Limit[1] = u8(c.lim1);
        EXPECT_EQ(SuitKeyServes(rec, k), c.serves) << c.lim0 << "," << c.lim1;
    }
}

// Limits above 7 share an index, so there the rule decides hit or miss.
TEST(SuitTable, LimitsOfSevenAndMoreShareARecord) {
    auto g = AsmGlob::Create();
    ClearSuitTable(*g);
    const std::string h[4] = {"AK", "Q5432", "JT9", "876"};
    const SuitKey seven = Key(h, 0, 7, 7), free = Key(h, 0, NoLimit, NoLimit);
    ASSERT_EQ(SuitIndex(seven), SuitIndex(free));
    SuitCombination(*g, seven);
    u32 hits = g->horizon.SuitHits;
    SuitCombination(*g, free);
    EXPECT_EQ(g->horizon.SuitHits, hits + 1);  // (7, 7) serves (10, 10)
    ClearSuitTable(*g);
    SuitCombination(*g, free);
    hits = g->horizon.SuitHits;
    SuitCombination(*g, seven);
    EXPECT_EQ(g->horizon.SuitHits, hits);  // (10, 10) does not serve (7, 7)
}

TEST(SuitTable, OtherKeyFieldsMustMatch) {
    auto g = AsmGlob::Create();
    ClearSuitTable(*g);
    const std::string h[4] = {"AK", "Q5432", "JT9", "876"};
    const SuitKey base = Key(h, 0, 3, 3);
    SuitKey variants[5] = {base, base, base, base, base};
    variants[0].LeadCode = 1;
    variants[1].TrumpFlag = 1;
    variants[2].Know[0] = variants[2].Know[1] = 0;
    variants[3].TrumpCount[0] = 2;
    variants[4].TrumpLen[3] = 1;
    for (const auto& v : variants) {
        SuitCombination(*g, base);
        const u32 hits = g->horizon.SuitHits;
        const SuitResult r = SuitCombination(*g, v);
        EXPECT_EQ(g->horizon.SuitHits, hits);
        const SuitResult direct = AnalyseSuit(v);
        EXPECT_EQ(std::memcmp(&r, &direct, sizeof r), 0);
    }
}

TEST(SuitTable, ClearingWritesTheEmptyKeyInEveryRecord) {
    auto g = AsmGlob::Create();
    ClearSuitTable(*g);
    for (const auto& rec : g->horizon.SuitTable) ASSERT_EQ(rec.Mask[0], EmptyKey);
}

TEST(SuitMasks, RemovingACardRenumbersEverySeat) {
    // Suit AKQJ split A / K / Q / J: removing the K moves Q and J up.
    u16 m[4] = {0x1, 0x2, 0x4, 0x8};
    RemoveRelativeCard(m, 1);
    EXPECT_EQ(m[0], 0x1);
    EXPECT_EQ(m[1], 0x0);
    EXPECT_EQ(m[2], 0x2);
    EXPECT_EQ(m[3], 0x4);
}

}  // namespace
