// The computer's auction rules and four computer players at the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bench/mbBenchDeals.h"
#include "records/CVcontract.h"
#include "table/mbTable.h"
#include "test_decide_fixture.h"

namespace mbtest {
namespace {

struct DeclarerCase {
    int hcp[4];  // N S E W
    int dealer;
    int declarer;
};

class Declarer : public ::testing::TestWithParam<DeclarerCase> {};

TEST_P(Declarer, ByPointsThenFirstToAnnounce) {
    const auto& c = GetParam();
    EXPECT_EQ(ContractDeclarer(c.hcp, c.dealer), c.declarer);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Declarer,
    ::testing::Values(
        DeclarerCase{{10, 10, 11, 9}, North, NoSeat},  // 20 each: passed out
        DeclarerCase{{12, 12, 8, 8}, East, South},     // South announced first
        DeclarerCase{{12, 12, 8, 8}, West, North}, DeclarerCase{{12, 12, 8, 8}, South, South},
        DeclarerCase{{13, 12, 8, 7}, South, North}, DeclarerCase{{8, 8, 12, 12}, North, East},
        DeclarerCase{{8, 8, 12, 12}, South, West}, DeclarerCase{{8, 7, 11, 14}, North, West}));

// A seat's counts from its lengths (S H D C) and points per suit.
SeatCounts Counts(std::array<int, 4> shdc, std::array<int, 4> pts) {
    SeatCounts c;
    c.dist = -1;
    for (int i = 0; i < 4; ++i) {
        int s = 3 - i;
        c.len[s] = shdc[i];
        c.suitHcp[s] = pts[i];
        c.hcp += pts[i];
        if (shdc[i] < 3) c.dist += shdc[i] == 0 ? 5 : shdc[i] == 1 ? 3 : 1;
    }
    return c;
}

struct ContractCase {
    const char* name;
    std::array<int, 4> declLen, declPts, dummyLen, dummyPts;
    const char* contract;
};

class ComputerContract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(ComputerContract, Chooses) {
    const auto& c = GetParam();
    SeatCounts seats[4];
    seats[South] = Counts(c.declLen, c.declPts);
    seats[North] = Counts(c.dummyLen, c.dummyPts);
    EXPECT_EQ(ChooseContract(South, seats).view(), std::string_view(c.contract)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ComputerContract,
    ::testing::Values(
        // 5-3 spades and 4-4 hearts, 24 with distribution: the 4-4 fit, part score.
        ContractCase{
            "4-4 before 5-3", {5, 4, 2, 2}, {4, 4, 3, 1}, {3, 4, 3, 3}, {3, 3, 3, 3}, "1H  "},
        ContractCase{"the same with 25: game",
                     {5, 4, 2, 2},
                     {4, 4, 3, 2},
                     {3, 4, 3, 3},
                     {3, 3, 3, 3},
                     "4H  "},
        // An 8-card diamond fit and a 7-card heart fit: diamonds stays.
        ContractCase{
            "no major fit", {2, 4, 5, 2}, {3, 4, 4, 0}, {4, 3, 3, 3}, {3, 2, 2, 0}, "1D  "},
        // A major fit one card shorter than the minor's is preferred.
        ContractCase{
            "9 diamonds, 8 hearts", {2, 4, 5, 2}, {3, 4, 4, 0}, {1, 4, 4, 4}, {0, 3, 3, 3}, "1H  "},
        ContractCase{"10 diamonds, 8 hearts",
                     {1, 4, 6, 2},
                     {3, 4, 4, 0},
                     {1, 4, 4, 4},
                     {0, 3, 3, 3},
                     "1D  "},
        // Both hands 4-3-3-3 with 8 spades and 26 points: no trump.
        ContractCase{
            "4-3-3-3 twice", {4, 3, 3, 3}, {4, 3, 3, 3}, {4, 3, 3, 3}, {4, 3, 3, 3}, "3N  "},
        ContractCase{
            "no fit at all", {4, 3, 3, 3}, {4, 3, 3, 3}, {3, 4, 3, 3}, {1, 1, 1, 1}, "1N  "},
        // A minor game needs 29.
        ContractCase{"minor game", {1, 2, 5, 5}, {4, 4, 3, 4}, {3, 2, 3, 5}, {4, 2, 4, 4}, "5C  "},
        // No trump instead of a minor. V -1 (a 4-3-3-3 and one doubleton):
        ContractCase{"V -1 with a minor fit: no trump",
                     {3, 3, 2, 5},
                     {3, 3, 2, 4},
                     {3, 3, 3, 4},
                     {3, 3, 3, 4},
                     "3N  "},
        ContractCase{"V -1 with a major fit: the suit",
                     {5, 3, 2, 3},
                     {4, 3, 2, 3},
                     {4, 3, 3, 3},
                     {4, 3, 4, 3},
                     "4S  "},
        // V 0: every short fit stopped with S = points + fit of 8 or more.
        ContractCase{"V 0, every suit stopped: no trump",
                     {3, 3, 2, 5},
                     {1, 2, 1, 6},
                     {3, 2, 4, 4},
                     {1, 1, 1, 4},
                     "1N  "},
        ContractCase{"V 0, spades S 7: the minor",
                     {3, 3, 2, 5},
                     {0, 2, 1, 7},
                     {3, 2, 4, 4},
                     {1, 1, 1, 4},
                     "1C  "},
        ContractCase{"V 0, hearts S 7: the minor",
                     {3, 3, 2, 5},
                     {1, 1, 1, 7},
                     {3, 2, 4, 4},
                     {1, 1, 1, 4},
                     "1C  "},
        // V 1: S must reach 9.
        ContractCase{"V 1, every suit S 9: no trump",
                     {3, 3, 1, 6},
                     {2, 2, 3, 3},
                     {3, 3, 4, 3},
                     {1, 1, 1, 1},
                     "1N  "},
        ContractCase{"V 1, spades S 8: the minor",
                     {3, 3, 1, 6},
                     {1, 2, 3, 4},
                     {3, 3, 4, 3},
                     {1, 1, 1, 1},
                     "1C  "},
        ContractCase{"V 1, diamonds S 8: the minor",
                     {3, 3, 1, 6},
                     {2, 2, 2, 4},
                     {3, 3, 4, 3},
                     {1, 1, 1, 1},
                     "1C  "},
        // A fit of three or less keeps the minor whatever its points.
        ContractCase{"V 2, a three-card fit: the minor",
                     {1, 3, 4, 5},
                     {4, 2, 1, 3},
                     {2, 4, 3, 4},
                     {2, 1, 1, 1},
                     "1C  "},
        // V 3 keeps the minor although every suit is stopped.
        ContractCase{
            "V 3: the minor", {4, 3, 1, 5}, {3, 3, 3, 1}, {2, 2, 4, 5}, {2, 2, 2, 2}, "1C  "},
        ContractCase{"V 2, the same stoppers: no trump",
                     {4, 3, 1, 5},
                     {3, 3, 3, 1},
                     {2, 3, 3, 5},
                     {2, 2, 2, 2},
                     "1N  "}));

TEST(ComputerTable, PlaysLegalDealsTheSameEveryTime) {
    auto g = AsmGlob::Create();
    int deals = LoadBenchDeals(g->board);
    ASSERT_GE(deals, 3);
    ComputerTable table;
    table.level = 1;
    for (int d = 1; d <= 3; ++d) {
        ComputerDeal a, b;
        PlayComputerDeal(*g, d, table, a);
        PlayComputerDeal(*g, d, table, b);
        EXPECT_TRUE(a.legal) << a.fault;
        EXPECT_EQ(PlaySignature(PlaySignatureSeed, a), PlaySignature(PlaySignatureSeed, b));
        if (a.board.declarer == NoSeat) continue;
        std::set<std::string> cards;
        for (const auto& trick : a.board.play.trick) {
            for (int cell = 0; cell < 4; ++cell) cards.insert(std::string(trick[cell].view()));
            EXPECT_NE(trick[4].c[1], ' ');
        }
        EXPECT_EQ(cards.size(), 52u);
        EXPECT_LE(a.tricks, 13);
    }
}

}  // namespace
}  // namespace mbtest

namespace mbtest {
namespace {

// The play of the first eight bench deals at level 1. A change of play
// changes it: update it in the same commit and say why in the message.
// Every bench deal at every level: data/bench.sig (test_play_pin).
constexpr uint32_t kLevel1Signature = 0x312AF12Cu;

TEST(BenchSignature, LevelOnePlayIsPinned) {
    auto g = AsmGlob::Create();
    const int deals = std::min(8, LoadBenchDeals(g->board));
    ComputerTable table;
    table.level = 1;
    uint32_t sig = PlaySignatureSeed;
    for (int d = 1; d <= deals; ++d) {
        ComputerDeal deal;
        PlayComputerDeal(*g, d, table, deal);
        ASSERT_TRUE(deal.legal) << deal.fault;
        sig = PlaySignature(sig, deal);
    }
    EXPECT_EQ(sig, kLevel1Signature) << std::hex << sig;
}

}  // namespace
}  // namespace mbtest
