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

// The seat to move plays its highest or lowest card of the suit.
bool PlayEnd(DriverTable& t, int suit, bool highest) {
    auto& p = t.g->play;
    u16 m = p.TrickStartMask[suit][p.SeatToMove];
    if (!m) return false;
    int r = highest ? __builtin_ctz(m) : 31 - __builtin_clz(m);
    std::string code(MakeCardCode(suit, AbsRankOfRel(p.RemainingCards[suit], r), true).view());
    return t.Play(code.c_str());
}

// East's card for the search's lowest heart, after the lead and dummy's low one.
int EastSignal(DriverTable& t, const char* lead) {
    EXPECT_TRUE(t.Play(lead));
    EXPECT_TRUE(PlayEnd(t, Hearts, false));  // North (dummy) plays low
    AsDecision(*t.g);
    EXPECT_EQ(t.g->play.SeatToMove, East);
    int rel = RelOf(*t.g, Hearts, '2');
    ApplyConventions(*t.g, Hearts, rel);
    return rel;
}

struct LeadCase {
    const char* name;
    const char* hearts;    // West's hearts
    const char* contract;  // South declares
    int leadAK;
    char searchCard;  // what the search chose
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
                      LeadCase{"JT9x in no trump", "JT93", "3N  ", 0, '9', 'J'},
                      LeadCase{"AK doubleton, LeadFromAK 1: the king", "AK", "4S  ", 1, 'A', 'K'},
                      LeadCase{"AQJx in no trump: the queen", "AQJ4", "3N  ", 0, '4', 'Q'},
                      LeadCase{"KQTx in no trump: the king", "KQT5", "3N  ", 0, '5', 'K'}));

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
        int rel = EastSignal(t, "HK ");
        char expect = trust ? '8' : '2';  // interest with the ace: a high spot
        EXPECT_EQ(rel, RelOf(*t.g, Hearts, expect)) << "TrustSignals " << trust;
    }
}

// Third hand's attitude under partner's opening lead of the ace, as
// LeadFromAK 1 leads it from ace-king: the queen shows interest.
struct ThirdHandCase {
    const char* what;
    const char* east;  // East's hearts
    int leadAK;
    bool opening;   // the ace led at the first trick
    char expected;  // East's card for the search's lowest
};

class ThirdHandSignal : public ::testing::TestWithParam<ThirdHandCase> {};

TEST_P(ThirdHandSignal, UnderPartnersAce) {
    const ThirdHandCase& c = GetParam();
    // South holds the king; West leads the ace.
    std::string h[4] = {"?.?.?.?", "?.K.?.?", std::string("?.") + c.east + ".?.?", "?.AJ.AKQJT.?"};
    FillHands(h);
    DriverTable t;
    t.Deal(h[0], h[1], h[2], h[3]);
    t.Options(1, c.leadAK);
    t.Contract("4S  ", South);
    if (!c.opening) {
        // A first trick in diamonds, won by West's ace, then the ace of hearts.
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(PlayEnd(t, Diamonds, t.g->play.SeatToMove == West));
        ASSERT_EQ(t.g->play.Leader, West) << c.what;
    }
    int rel = EastSignal(t, "HA ");
    EXPECT_EQ(rel, RelOf(*t.g, Hearts, c.expected)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ThirdHandSignal,
    ::testing::Values(ThirdHandCase{"Q842, LeadFromAK 1: interest", "Q842", 1, true, '8'},
                      ThirdHandCase{"Q842, LeadFromAK 0: the ace denies the king", "Q842", 0, true,
                                    '2'},
                      ThirdHandCase{"Q842, the ace led later: no interest", "Q842", 1, false, '2'},
                      ThirdHandCase{"Q2 doubleton: no interest", "Q2", 1, true, '2'}));

// Third hand's attitude when partner's lead or dummy's card leaves East's
// king the second-highest card: interest, a high spot. West leads, North
// (dummy, second) plays its lowest heart.
struct KingSignalCase {
    const char* what;
    const char* north;  // North's hearts
    const char* south;
    const char* west;
    const char* lead;
    char expected;  // East's card for the search's lowest
    const char* east = "K852";
};

TEST(DefenderFollow, KingSecondHighestShowsInterest) {
    const KingSignalCase cases[] = {
        {"partner leads the queen, the ace with declarer", "T7", "A64", "QJ93", "HQ ", '8'},
        {"dummy's bare ace goes up over partner's low lead", "A", "T764", "QJ93", "H3 ", '8'},
        {"dummy plays low under partner's low lead: no interest", "T7", "A64", "QJ93", "H3 ", '2'},
        {"four top honours and the nine: the nine", "764", "T", "853", "H3 ", '9', "AKQJ92"},
    };
    for (const KingSignalCase& c : cases) {
        std::string h[4] = {
            std::string("?.") + c.north + ".?.?", std::string("?.") + c.south + ".?.?",
            std::string("?.") + c.east + ".?.?", std::string("?.") + c.west + ".?.?"};
        FillHands(h);
        DriverTable t;
        t.Deal(h[0], h[1], h[2], h[3]);
        t.Options(1);
        t.Contract("4S  ", South);
        int rel = EastSignal(t, c.lead);
        EXPECT_EQ(rel, RelOf(*t.g, Hearts, c.expected)) << c.what;
    }
}

// East's first discard of hearts under West's diamond lead: with the ace
// a high spot, moved down to the lowest of a run of spots above the search's
// card (the seven, then the eight, then the nine).
TEST(DefenderDiscard, InterestMovesDownTheRunOfSpots) {
    const struct {
        const char* east;  // East's hearts, void in diamonds
        char expected;
    } cases[] = {{"A9875", '9'}, {"A875", '8'}, {"A75", '7'}};
    for (const auto& c : cases) {
        std::string h[4] = {"?.?.64.?", "?.?.?.?", std::string("?.") + c.east + "..?", "?.?.AKQ.?"};
        FillHands(h);
        DriverTable t;
        t.Deal(h[0], h[1], h[2], h[3]);
        t.Options(1);
        t.Contract("4S  ", South);
        ASSERT_TRUE(t.Play("DA "));
        ASSERT_TRUE(PlayEnd(t, Diamonds, false));  // North plays low
        AsDecision(*t.g);
        ASSERT_EQ(t.g->play.SeatToMove, East);
        int rel = RelOf(*t.g, Hearts, '5');
        ApplyConventions(*t.g, Hearts, rel);
        EXPECT_EQ(rel, RelOf(*t.g, Hearts, c.expected)) << "East " << c.east;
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
        t.g->play.SeatToMove = South;  // as if South were on lead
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
