// The auction's rules: counting a hand, the declarer with its tie rules,
// the user's contract choice and the knowledge written for the engine.
#include <gtest/gtest.h>

#include "CVbid.h"
#include "engine/asmGlob.h"

namespace {

using namespace mb;

// The points are indexed by seat with partners next to each other, so the first two add up to one
// side and the last two to the other. {9, 14, 10, 7} is 23 against 17, and South's 14 beats
// North's 9.
struct DeclarerCase {
    int hcp[4];  // N S E W
    int dealer;
    int declarer;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DeclarerCase. Without it a failing case would be listed as raw bytes.
void PrintTo(const DeclarerCase& c, std::ostream* os) {
    *os << c.hcp[0] << "-" << c.hcp[1] << "-" << c.hcp[2] << "-" << c.hcp[3] << " dealer "
        << SeatLetters[c.dealer];
}

class DeclarerRule : public ::testing::TestWithParam<DeclarerCase> {};

// The dealer matters only when the two partners of the stronger side are equal. With 12-12-8-8 and
// East dealing, the announcements go East, South, West, North, so South speaks before North and
// declares.
TEST_P(DeclarerRule, FollowsPointsThenTheFirstToAnnounce) {
    const auto& c = GetParam();
    EXPECT_EQ(DeclarerFor(c.hcp, c.dealer), c.declarer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeclarerRule,
    ::testing::Values(
        // Equal sides pass the deal out, whatever the dealer.
        DeclarerCase{{10, 10, 11, 9}, North, NoSeat}, DeclarerCase{{20, 0, 0, 20}, West, NoSeat},
        // The stronger member of the stronger side.
        DeclarerCase{{9, 14, 10, 7}, North, South}, DeclarerCase{{14, 9, 10, 7}, South, North},
        DeclarerCase{{5, 6, 15, 14}, North, East}, DeclarerCase{{5, 6, 14, 15}, East, West},
        // Ties inside the side: the one who announced first.
        DeclarerCase{{12, 12, 8, 8}, East, South}, DeclarerCase{{12, 12, 8, 8}, West, North},
        DeclarerCase{{12, 12, 8, 8}, North, North}, DeclarerCase{{12, 12, 8, 8}, South, South},
        DeclarerCase{{8, 8, 12, 12}, North, East}, DeclarerCase{{8, 8, 12, 12}, East, East},
        DeclarerCase{{8, 8, 12, 12}, South, West}, DeclarerCase{{8, 8, 12, 12}, West, West}));

// Each suit is stored under its own constant, so the caller's order is clubs, diamonds, hearts,
// spades. A void is passed as "-".
void SetHand(Holding h[4], const char* c, const char* d, const char* hh, const char* s) {
    h[Clubs].set(c);
    h[Diamonds].set(d);
    h[Hearts].set(hh);
    h[Spades].set(s);
}

TEST(CountSeat, TensInBothFormsCountAlike) {
    Holding a[4], b[4];
    SetHand(a, "AT5", "KQJ", "T98", "7654");
    SetHand(b, "A105", "KQJ", "1098", "7654");
    // These start without values, so the checks below depend on CountSeat assigning every result
    // instead of adding to what is there.
    int hcpA, hcpB, distA, distB, lenA[4], lenB[4];
    CountSeat(a, hcpA, lenA, distA);
    CountSeat(b, hcpB, lenB, distB);
    // The ace gives 4 and K-Q-J give 3 + 2 + 1, so the ten adds nothing in either spelling.
    EXPECT_EQ(hcpA, 10);
    EXPECT_EQ(hcpB, 10);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(lenA[s], lenB[s]);
    EXPECT_EQ(lenA[Spades], 4);
    EXPECT_EQ(distA, -1);  // 4-3-3-3
    EXPECT_EQ(distB, -1);
}

TEST(CountSeat, DistributionPoints) {
    struct Case {
        const char* h[4];
        int dist;
        int hcp;
    };
    const Case cases[] = {
        {{"AK32", "Q32", "J32", "432"}, -1, 10},   // 4-3-3-3
        {{"AK32", "Q432", "J32", "32"}, 0, 10},    // 4-4-3-2
        {{"AK432", "Q432", "J32", "2"}, 2, 10},    // 5-4-3-1
        {{"AKQJT98", "Q432", "J32", "-"}, 4, 13},  // a void
        {{"AKQJT9876", "Q432", "-", "-"}, 9, 12},  // two voids
    };
    for (const auto& c : cases) {
        Holding h[4];
        SetHand(h, c.h[0], c.h[1], c.h[2], c.h[3]);
        int hcp, dist, len[4];
        CountSeat(h, hcp, len, dist);
        // The club holding labels a failure, as it differs between rows that could otherwise be
        // confused, apart from the first two.
        EXPECT_EQ(dist, c.dist) << c.h[0];
        EXPECT_EQ(hcp, c.hcp) << c.h[0];
    }
}

TEST(ContractFromChoice, TargetAndTrumpGiveTheContractTable) {
    const char* part[5] = {"1N  ", "1S  ", "1H  ", "1D  ", "1C  "};
    const char* game[5] = {"3N  ", "4S  ", "4H  ", "5D  ", "5C  "};
    // The choice counts trumps downward from notrump at 0 to clubs at 4, which is not the order
    // SetHand takes the suits in. Target 0 stays at level one, while target 1 needs level 3, 4 or
    // 5 depending on the trump.
    for (int t = 0; t < 5; ++t) {
        EXPECT_EQ(ContractFromChoice(0, t).view(), part[t]);
        EXPECT_EQ(ContractFromChoice(1, t).view(), game[t]);
    }
}

struct Knowledge : ::testing::Test {
    std::unique_ptr<AsmGlob> eng = AsmGlob::Create();
    CVglob cv;
    void SetUp() override {
        const int hcp[4] = {12, 9, 11, 8};
        for (int s = 0; s < 4; ++s) cv.SeatHcp[s] = hcp[s];
        // No suit can hold 99 cards, so the value marks an entry that was not written. A written 0
        // still counts as written, which the notrump test needs.
        std::fill(std::begin(eng->know.AnnouncedLength), std::end(eng->know.AnnouncedLength), 99);
        std::fill(std::begin(eng->know.InferredLength), std::end(eng->know.InferredLength), 99);
        std::fill(std::begin(eng->know.LengthFloorCeiling), std::end(eng->know.LengthFloorCeiling),
                  99);
    }
    // The indexes written, all three length tables alike.
    std::vector<std::pair<int, int>> Written() const {
        std::vector<std::pair<int, int>> w;
        for (int i = 0; i < 32; ++i) {
            EXPECT_EQ(eng->know.AnnouncedLength[i], eng->know.InferredLength[i]) << i;
            EXPECT_EQ(eng->know.AnnouncedLength[i], eng->know.LengthFloorCeiling[i]) << i;
            if (eng->know.AnnouncedLength[i] != 99) w.push_back({i, eng->know.AnnouncedLength[i]});
        }
        return w;
    }
};

TEST_F(Knowledge, SuitContractGivesTheDeclarersMinimumTrumps) {
    cv.Declarer = East;
    cv.Dummy = West;
    cv.SuitLength[West][Hearts] = 3;
    cv.Contract.set("4H  ");
    WriteInferenceInputs(*eng, cv);
    // Dummy's 3 hearts leave the declarer at least 8 - 3 = 5. The comparison covers the whole
    // list, so a write for another seat or suit fails too.
    EXPECT_EQ(Written(), (std::vector<std::pair<int, int>>{{Hearts * 4 + East, 5}}));
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(eng->know.AnnouncedHcpMin[s], cv.SeatHcp[s]);
        EXPECT_EQ(eng->know.AnnouncedHcpMax[s], cv.SeatHcp[s]);
        EXPECT_EQ(eng->know.HcpFloor[s], cv.SeatHcp[s]);
        EXPECT_EQ(eng->know.HcpCeiling[s], cv.SeatHcp[s]);
        EXPECT_EQ(eng->know.HcpEstimate[s], cv.SeatHcp[s]);
    }
}

TEST_F(Knowledge, NotrumpGivesTheDeclarersMaximumInTheMajors) {
    cv.Declarer = North;
    cv.Dummy = South;
    cv.SuitLength[South][Hearts] = 2;
    cv.SuitLength[South][Spades] = 9;  // more than 8: the byte stays 0
    cv.Contract.set("3N  ");
    WriteInferenceInputs(*eng, cv);
    // Dummy's 2 hearts give a maximum of 8 - 2 = 6. These entries lie at 24 and 28 plus the seat,
    // apart from the minimum that a suit contract writes at suit * 4 + seat.
    EXPECT_EQ(Written(), (std::vector<std::pair<int, int>>{{24 + North, 6}, {28 + North, 0}}));
}

}  // namespace
