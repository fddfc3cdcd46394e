// The lead and signal conventions among equal cards.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/asmConv.h"
#include "test_decide_fixture.h"

namespace mbtest {
namespace {

// The seat to move sees the real position, as a decision leaves it.
void AsDecision(AsmGlob& g) {
    std::memcpy(g.play.RealMask, g.play.TrickStartMask, sizeof g.play.RealMask);
    std::memcpy(g.play.RealLength, g.play.TrickStartLength, sizeof g.play.RealLength);
    g.play.SeatToMove = SeatOrder[g.play.Leader][g.play.TrickPos];
}

int RelOf(const AsmGlob& g, int suit, char rankLetter) {
    return RelRankOfAbs(g.play.RemainingCards[suit], RankFromLetter(rankLetter));
}

struct LeadCase {
    const char* name;
    const char* hearts;     // West's hearts
    const char* contract;   // South declares
    int leadAK;
    char searchCard;        // what the search chose
    char expected;
};

class DefenderLead : public ::testing::TestWithParam<LeadCase> {};

// West's opening lead of hearts, East's partner, against South.
TEST_P(DefenderLead, FollowsTheLeadTable) {
    const LeadCase& c = GetParam();
    std::string h[4] = {"?.?.?.?", "?.?.?.?", "?.?.?.?", std::string("?.") + c.hearts + ".?.?"};
    // Keep West's spades and the rest out of the way: West fills from the
    // other suits only.
    h[0] = "?.?.?.?";
    FillHands(h);
    DriverTable t;
    t.Deal(h[0], h[1], h[2], h[3]);
    t.Options(1, c.leadAK);
    t.Contract(c.contract, South);
    ASSERT_EQ(t.g->play.SeatToMove, West);
    AsDecision(*t.g);
    int rel = RelOf(*t.g, Hearts, c.searchCard);
    ApplyConventions(*t.g, Hearts, rel);
    EXPECT_EQ(rel, RelOf(*t.g, Hearts, c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Leads, DefenderLead,
    ::testing::Values(LeadCase{"xxx: the highest", "864", "4S  ", 0, '4', '8'},
                      LeadCase{"xxx in no trump", "864", "3N  ", 0, '6', '8'},
                      LeadCase{"Kxx: the lowest", "K73", "4S  ", 0, '7', '3'},
                      LeadCase{"Kxxx: the fourth highest", "K853", "4S  ", 0, '8', '3'},
                      LeadCase{"doubleton: the higher", "73", "4S  ", 0, '3', '7'},
                      LeadCase{"AKx, LeadFromAK 0: the king", "AK4", "4S  ", 0, 'A', 'K'},
                      LeadCase{"AKx, LeadFromAK 1: the ace", "AK4", "4S  ", 1, 'K', 'A'},
                      LeadCase{"KQTx: the king", "KQT5", "4S  ", 0, 'Q', 'K'},
                      LeadCase{"KQTx from the ten", "KQT5", "4S  ", 0, 'T', 'K'},
                      LeadCase{"QJTx: the queen", "QJT4", "4S  ", 0, 'J', 'Q'},
                      LeadCase{"JT9x: the jack", "JT93", "4S  ", 0, 'T', 'J'},
                      LeadCase{"JT9x in no trump", "JT93", "3N  ", 0, '9', 'J'}));

// A defender following to partner's lead: the attitude signal is given
// only when the partnership trusts its signals.
TEST(DefenderFollow, SignalsOnlyWhenTrusted) {
    std::string h[4] = {"?.?.?.?", "?.?.?.?", "?.A872.?.?", "?.KQ4.?.?"};
    FillHands(h);
    for (int trust : {0, 1}) {
        DriverTable t;
        t.Deal(h[0], h[1], h[2], h[3]);
        t.Options(trust);
        t.Contract("4S  ", South);
        ASSERT_TRUE(t.Play("HK "));
        // North (dummy) plays low.
        u16 north = t.g->play.TrickStartMask[Hearts][North];
        ASSERT_NE(north, 0);
        int low = 31 - __builtin_clz(north);
        std::string code(MakeCardCode(Hearts, AbsRankOfRel(t.g->play.RemainingCards[Hearts], low), true).view());
        ASSERT_TRUE(t.Play(code.c_str()));
        AsDecision(*t.g);
        ASSERT_EQ(t.g->play.SeatToMove, East);
        int rel = RelOf(*t.g, Hearts, '2');
        ApplyConventions(*t.g, Hearts, rel);
        char expect = trust ? '8' : '2';   // interest with the ace: a high spot
        EXPECT_EQ(rel, RelOf(*t.g, Hearts, expect)) << "TrustSignals " << trust;
    }
}

// The declarer's pick among equal cards is random but a function of the
// position: the same position gives the same card, and it is one of them.
TEST(DeclarerEqualCards, RandomButStable) {
    std::string h[4] = {"?.?.?.?", "?.?.QJ.?", "?.?.?.?", "?.?.?.?"};
    FillHands(h);
    int first = -1;
    for (int round = 0; round < 3; ++round) {
        DriverTable t;
        t.Deal(h[0], h[1], h[2], h[3]);
        t.Options(1);
        t.Contract("3N  ", South);
        AsDecision(*t.g);
        t.g->play.SeatToMove = South;   // as if South were on lead
        t.g->play.Leader = South;
        int rel = RelOf(*t.g, Diamonds, 'Q');
        ApplyConventions(*t.g, Diamonds, rel);
        int q = RelOf(*t.g, Diamonds, 'Q'), j = RelOf(*t.g, Diamonds, 'J');
        EXPECT_TRUE(rel == q || rel == j);
        if (first < 0) first = rel;
        EXPECT_EQ(rel, first);
    }
}

}  // namespace
}  // namespace mbtest
