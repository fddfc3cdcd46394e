// Knowledge of the hidden hands: the contract writes and what the play
// shows, through the entries as the game drives them.
#include <gtest/gtest.h>

#include "test_decide_fixture.h"

namespace mbtest {
namespace {

TEST(ContractKnowledge, PointsPinnedAndLengthsByStrain) {
    DriverTable t;
    // North 11 with three spades, South 13 declares.
    std::string h[4] = {"KQ2.?.?.?", "A54.?.?.?", "?.?.?.?", "?.?.?.?"};
    FillHands(h);
    t.Deal(h[0], h[1], h[2], h[3]);
    t.Contract("4S  ", South);
    const auto& k = t.g->know;
    for (int seat = 0; seat < 4; ++seat) {
        int hcp = 0;
        for (int s = 0; s < 4; ++s) hcp += MaskHcp(t.g->cur.DealMasks[s * 4 + seat]);
        EXPECT_EQ(k.AnnouncedHcpMin[seat], hcp);
        EXPECT_EQ(k.AnnouncedHcpMax[seat], hcp);
        EXPECT_EQ(k.HcpFloor[seat], hcp);
        EXPECT_EQ(k.HcpCeiling[seat], hcp);
        EXPECT_EQ(k.HcpEstimate[seat], hcp);
    }
    // Dummy (North) holds 3 spades: the declarer is placed with 5.
    EXPECT_EQ(k.InferredLengthMin(Spades, South), 5);
    EXPECT_EQ(k.AnnouncedLengthMin(Spades, South), 5);
    EXPECT_EQ(k.LengthFloor(Spades, South), 5);
    EXPECT_EQ(k.InferredLengthMax(Hearts, South), 13);

    DriverTable nt;
    nt.Deal(h[0], h[1], h[2], h[3]);
    nt.Contract("3N  ", South);
    int dummyHearts = MaskCount(nt.g->cur.DealMasks[Hearts * 4 + North]);
    EXPECT_EQ(nt.g->know.InferredLengthMax(Spades, South), 5);
    EXPECT_EQ(nt.g->know.InferredLengthMax(Hearts, South), std::max(0, 8 - dummyHearts));
    EXPECT_EQ(nt.g->know.LengthCeiling(Spades, South), 5);
    EXPECT_EQ(nt.g->know.InferredLengthMin(Spades, South), 0);
}

TEST(PlayKnowledge, NoTrumpOpeningLeadPromisesLength) {
    DriverTable t;
    std::string h[4] = {"?.?.?.?", "?.?.?.?", "?.?.?.?", "?.?.?.Q9852"};
    FillHands(h);
    t.Deal(h[0], h[1], h[2], h[3]);
    t.Options(1);
    t.Contract("3N  ", South);
    ASSERT_TRUE(t.Play("C5 "));
    EXPECT_EQ(t.g->know.InferredLengthMin(Clubs, West), 3);
    EXPECT_EQ(t.g->know.LengthFloor(Clubs, West), 3);
    EXPECT_EQ(t.g->know.InferredLengthMin(Clubs, East), 0);
}

struct LeadRecordCase {
    const char* name;
    const char* westClubs;
    const char* lead;
    int trust;
    // Expected records in clubs.
    int firstSeat, firstRank;  // relative rank
    int spotSeat, spotRank;    // absolute rank
    int deniedRank;            // absolute rank West is marked not to hold, -1 none
};

class DefenderFirstLead : public ::testing::TestWithParam<LeadRecordCase> {};

TEST_P(DefenderFirstLead, Records) {
    const auto& c = GetParam();
    DriverTable t;
    std::string h[4] = {"?.?.?.?", "?.?.?.?", "?.?.?.?", std::string("?.?.?.") + c.westClubs};
    FillHands(h);
    t.Deal(h[0], h[1], h[2], h[3]);
    t.Options(c.trust);
    t.Contract("4S  ", South);
    ASSERT_TRUE(t.Play(c.lead));
    const auto& k = t.g->know;
    EXPECT_EQ(k.FirstLeadSeat[Clubs], c.firstSeat) << c.name;
    if (c.firstSeat != NoRecordSeat) {
        EXPECT_EQ(k.FirstLeadRank[Clubs], c.firstRank) << c.name;
    }
    EXPECT_EQ(k.SpotLeadSeat[Clubs], c.spotSeat) << c.name;
    if (c.spotSeat != NoRecordSeat) {
        EXPECT_EQ(k.SpotLeadRank[Clubs], c.spotRank) << c.name;
    }
    for (int r = 0; r < 13; ++r) {
        bool marked = t.g->play.PlayedCards[Clubs * 13 + r] & NotHeldBit(West);
        EXPECT_EQ(marked, r == c.deniedRank) << c.name << " rank " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Leads, DefenderFirstLead,
    ::testing::Values(LeadRecordCase{"ace led", "A95", "CA ", 1, West, 0, NoRecordSeat, 0, -1},
                      LeadRecordCase{"king led", "KQ5", "CK ", 1, West, 1, NoRecordSeat, 0, -1},
                      LeadRecordCase{"queen led denies the king", "QJ5", "CQ ", 1, West, 2,
                                     NoRecordSeat, 0, 1},
                      LeadRecordCase{"queen led, signals not trusted", "QJ5", "CQ ", 0, West, 2,
                                     NoRecordSeat, 0, -1},
                      LeadRecordCase{"spot card", "Q95", "C9 ", 1, NoRecordSeat, 0, West, 5, -1}));

TEST(PlayKnowledge, FirstDiscardIsASignal) {
    DriverTable t;
    // East has no clubs and discards a heart on West's club lead.
    std::string h[4] = {"?.?.?.?", "?.?.?.?", "?.Q8643.?.-", "?.?.?.?"};
    FillHands(h);
    t.Deal(h[0], h[1], h[2], h[3]);
    t.Options(1);
    t.Contract("3N  ", South);
    u16 west = t.g->play.TrickStartMask[Clubs][West];
    ASSERT_NE(west, 0);
    std::string lead(MakeCardCode(Clubs, 31 - __builtin_clz(west), true).view());
    ASSERT_TRUE(t.Play(lead.c_str()));
    u16 north = t.g->play.TrickStartMask[Clubs][North];
    ASSERT_NE(north, 0);
    std::string second(MakeCardCode(Clubs, 31 - __builtin_clz(north), true).view());
    ASSERT_TRUE(t.Play(second.c_str()));
    u16 eastHearts = t.g->play.TrickStartMask[Hearts][East];
    ASSERT_NE(eastHearts, 0);
    int rank = __builtin_ctz(eastHearts);
    std::string discard(MakeCardCode(Hearts, rank, true).view());
    ASSERT_TRUE(t.Play(discard.c_str()));
    EXPECT_EQ(t.g->know.SignalSeat[Hearts], East);
    EXPECT_EQ(t.g->know.SignalValue[Hearts], rank);
    EXPECT_TRUE(t.g->play.ShownOut[Clubs][East]);
}

// Third hand's card under partner's lead is a signal; led from the second
// or third card down (or the opening ace under LeadFromAK 1) it is read as
// a high-card signal, 16 above the card.
TEST(PlayKnowledge, ThirdHandSignalUnderPartnersLead) {
    const struct {
        const char* west;  // West's hearts
        const char* lead;
        int leadAK;
        int plus;
    } cases[] = {
        {"QJ93", "HQ ", 0, 16}, {"KQJ3", "HK ", 0, 16}, {"QJ93", "H3 ", 0, 0},
        {"AKJ3", "HA ", 1, 16}, {"AKJ3", "HA ", 0, 0},
    };
    for (const auto& c : cases) {
        DriverTable t;
        std::string h[4] = {"?.764.?.?", "?.?.?.?", "?.852.?.?",
                            std::string("?.") + c.west + ".?.?"};
        FillHands(h);
        t.Deal(h[0], h[1], h[2], h[3]);
        t.Options(1, c.leadAK);
        t.Contract("4S  ", South);
        for (const char* card : {c.lead, "H4 ", "H2 "}) ASSERT_TRUE(t.Play(card)) << card;
        EXPECT_EQ(t.g->know.SignalSeat[Hearts], East) << c.lead;
        EXPECT_EQ(t.g->know.SignalValue[Hearts], RankFromLetter('2') + c.plus)
            << c.west << " " << c.lead;
    }
}

TEST(PlayKnowledge, DeclarerSuitsInNoTrump) {
    DriverTable t;
    std::string h[4] = {"?.?.?.?", "?.?.?.?", "?.?.?.?", "?.?.?.?"};
    FillHands(h);
    t.Deal(h[0], h[1], h[2], h[3]);
    t.Options(1);
    t.Contract("3N  ", South);
    const auto& k = t.g->know;
    EXPECT_EQ(k.DeclarerSuit1, NoSuit);
    // Every card the lowest legal one, until the declaring side leads twice.
    int declLeads = 0;
    int suits[2] = {-1, -1};
    for (int n = 0; n < 52 && declLeads < 2; ++n) {
        auto& p = t.g->play;
        int seat = p.SeatToMove;
        int led = p.TrickPos ? p.TrickSuit[p.Leader] : -1;
        int suit = -1;
        if (led >= 0 && p.TrickStartMask[led][seat]) suit = led;
        for (int s = 0; s < 4 && suit < 0; ++s)
            if (p.TrickStartMask[s][seat]) suit = s;
        u16 held = p.TrickStartMask[suit][seat];
        int rel = 31 - __builtin_clz(held);
        if (p.TrickPos == 0 && SideOf(seat) == SideOf(South)) {
            if (declLeads < 2) suits[declLeads] = suit;
            ++declLeads;
        }
        std::string code(
            MakeCardCode(suit, AbsRankOfRel(p.RemainingCards[suit], rel), true).view());
        ASSERT_TRUE(t.Play(code.c_str())) << code;
    }
    ASSERT_EQ(declLeads, 2);
    EXPECT_EQ(k.DeclarerSuit1, suits[0]);
    EXPECT_EQ(k.DeclarerSuit2, suits[1] == suits[0] ? NoSuit : suits[1]);
}

}  // namespace
}  // namespace mbtest

namespace mbtest {
namespace {

// South leads low towards dummy's K-Q and East wins the ace: with K-Q-10
// against A-J the record says where the jack is not.
TEST(PlayKnowledge, FinesseRecordAfterTheAceWins) {
    DriverTable t;
    std::string h[4] = {"KQ3.?.?.32", "T54.?.?.AKQJT", "A98.?.?.54", "J762.?.?.9876"};
    FillHands(h);
    t.Deal(h[0], h[1], h[2], h[3]);
    t.Options(1);
    t.Contract("3N  ", South);
    for (const char* c : {"C6 ", "C2 ", "C4 ", "CA ", "S4 ", "S2 ", "S3 "})
        ASSERT_TRUE(t.Play(c)) << c;
    EXPECT_EQ(t.g->know.FinesseSeat[Spades], NoRecordSeat);
    ASSERT_TRUE(t.Play("SA "));
    EXPECT_EQ(t.g->know.FinesseSeat[Spades], East);
    EXPECT_EQ(t.g->know.FinesseRank[Spades], 3);  // the jack
    // The cover record of the same trick: nobody played the jack after
    // the ace, so no seat is asked to hold a card.
    EXPECT_EQ(t.g->know.CoverSeat[Spades], NoRecordSeat);
}

}  // namespace
}  // namespace mbtest

namespace mbtest {
namespace {

// West leads a low spade into declarer's side's K-Q-10 and East wins the ace
// third: East is read as not holding the jack only when South, fourth, has
// no honour above it to play.
TEST(PlayKnowledge, FinesseRecordWhenThirdHandWinsTheAce) {
    const struct {
        const char* north;
        const char* south;
        const char* southCard;
        int seat;
    } cases[] = {
        {"KQT.?.?.?", "543.?.?.?", "S3 ", East},
        {"QT3.?.?.?", "K54.?.?.?", "S4 ", NoRecordSeat},
    };
    for (const auto& c : cases) {
        DriverTable t;
        std::string h[4] = {c.north, c.south, "A98.?.?.?", "J762.?.?.?"};
        FillHands(h);
        t.Deal(h[0], h[1], h[2], h[3]);
        t.Options(1);
        t.Contract("3N  ", South);
        const char* north = c.north[0] == 'K' ? "ST " : "S3 ";
        for (const char* card : {"S2 ", north, "SA ", c.southCard})
            ASSERT_TRUE(t.Play(card)) << card;
        EXPECT_EQ(t.g->know.FinesseSeat[Spades], c.seat) << "South " << c.south;
        if (c.seat != NoRecordSeat) EXPECT_EQ(t.g->know.FinesseRank[Spades], 3);  // the jack
    }
}

// Dummy's ace fells East's king: East is expected to hold the queen.
TEST(PlayKnowledge, CoverRecordWhenAnHonourFalls) {
    DriverTable t;
    std::string h[4] = {"A3.?.?.32", "T54.?.?.AKQJT", "KQ8.?.?.54", "J9762.?.?.9876"};
    FillHands(h);
    t.Deal(h[0], h[1], h[2], h[3]);
    t.Options(1);
    t.Contract("3N  ", South);
    for (const char* c : {"C6 ", "C2 ", "C4 ", "CA ", "S4 ", "S2 ", "SA ", "SK "})
        ASSERT_TRUE(t.Play(c)) << c;
    EXPECT_EQ(t.g->know.CoverSeat[Spades], East);
    EXPECT_EQ(t.g->know.CoverRank[Spades], 2);  // the queen
    EXPECT_EQ(t.g->know.FinesseSeat[Spades], NoRecordSeat);
}

// West's ace fells declarer's king: South is asked to hold the queen only
// when dummy does not show it.
TEST(PlayKnowledge, CoverRecordForDeclarerUnlessDummyHoldsTheCard) {
    const struct {
        const char* north;
        const char* east;
        const char* west;
        int seat;
    } cases[] = {
        {"Q53.?.?.?", "9842.?.?.?", "AJ76.?.?.?", NoRecordSeat},
        {"J53.?.?.?", "Q842.?.?.?", "A976.?.?.?", South},
    };
    for (const auto& c : cases) {
        DriverTable t;
        std::string h[4] = {c.north, "KT.?.?.?", c.east, c.west};
        FillHands(h);
        t.Deal(h[0], h[1], h[2], h[3]);
        t.Options(1);
        t.Contract("3N  ", South);
        for (const char* card : {"SA ", "S3 ", "S2 ", "SK "}) ASSERT_TRUE(t.Play(card)) << card;
        EXPECT_EQ(t.g->know.CoverSeat[Spades], c.seat) << "North " << c.north;
        if (c.seat != NoRecordSeat) EXPECT_EQ(t.g->know.CoverRank[Spades], 2);  // the queen
    }
}

}  // namespace
}  // namespace mbtest
