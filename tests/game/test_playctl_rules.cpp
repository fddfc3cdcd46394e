// The play controller's rules: who plays, the engine's mode, the signals
// trusted, the claim proposals and the keyboard's selection range.
#include <gtest/gtest.h>

#include "CVcmds.h"
#include "CVplay.h"

namespace {

using namespace mb;

CVglob Deal(int declarer, int yourSeat, int playerMode) {
    CVglob cv;
    cv.Declarer = declarer;
    cv.Dummy = PartnerOf(declarer);
    cv.YourSeat = yourSeat;
    cv.PlayerMode = playerMode;
    for (int s = 0; s < 4; ++s) cv.Control[s] = playerMode == 1 && s == yourSeat;
    cv.TrickNo = 3;
    return cv;
}

TEST(PlayMode, TheUsersSeatsAreCheckedTheRestChosen) {
    CVglob cv = Deal(South, South, 1);
    EXPECT_EQ(PlayModeFor(cv, South), 2);
    EXPECT_EQ(PlayModeFor(cv, North), 2);  // dummy follows the declarer
    EXPECT_EQ(PlayModeFor(cv, East), 1);
    cv.TrickNo = 13;  // the last trick is the computer's for every seat
    EXPECT_EQ(PlayModeFor(cv, South), 1);
    EXPECT_EQ(PlayModeFor(cv, North), 1);
    CVglob demo = Deal(East, South, 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(PlayModeFor(demo, s), 1);
    CVglob dummy = Deal(North, South, 1);  // the user is dummy
    EXPECT_EQ(PlayModeFor(dummy, South), 1);
}

TEST(TurnOwner, AfterACard) {
    CVglob cv = Deal(North, North, 1);
    struct Case {
        int trick;
        int next;
        int owner;
    };
    const Case cases[] = {
        {3, South, 1},                                 // dummy's turn: the declarer's controller
        {3, North, 1},  {3, East, 0}, {13, North, 0},  // the last trick plays itself
        {14, North, 4},                                // play over
    };
    for (const auto& c : cases) {
        cv.TrickNo = c.trick;
        cv.NextToPlay = c.next;
        EXPECT_EQ(TurnOwnerAfter(cv), c.owner) << c.trick << " " << c.next;
    }
}

TEST(TrustSignals, ComputerDefendersTrustEachOther) {
    // The user defends as East: West trusts only when the setting says so.
    CVglob cv = Deal(North, East, 1);
    EXPECT_FALSE(TrustSignalsFor(cv));
    cv.Settings.TrustSignals = 1;
    EXPECT_TRUE(TrustSignalsFor(cv));
    // The user declares: both defenders are the computer's.
    CVglob decl = Deal(South, South, 1);
    EXPECT_TRUE(TrustSignalsFor(decl));
    CVglob ew = Deal(West, South, 1);
    EXPECT_FALSE(TrustSignalsFor(ew));
    CVglob demo = Deal(West, South, 0);
    EXPECT_TRUE(TrustSignalsFor(demo));
}

// A rewind (undo, the hint) plays every seat as the user's; the recorded
// cards are read with the trust of the play itself, so that the engine
// knows afterwards what it knew before.
TEST(TrustSignals, ARewindReadsTheCardsAsThePlayDid) {
    CVglob& cv = Cv();
    const CVglob kept = cv;
    cv = Deal(South, South, 1);
    StartRewind(1);
    EXPECT_EQ(cv.Control[East], 1);
    EXPECT_TRUE(TrustSignalsFor(cv));
    EndRewind();
    EXPECT_TRUE(TrustSignalsFor(cv));
    cv = kept;
}

TEST(ClaimProposal, TakenUpOnlyWhenItCountsTheTricksLeft) {
    CVglob cv = Deal(East, South, 1);
    cv.TrickNo = 5;
    cv.CurrentSeat = East;
    cv.ClaimMode = 1;
    cv.MoverTricks = 9;
    cv.OtherTricks = 0;
    EXPECT_TRUE(TakeUpProposal(cv));
    cv.MoverTricks = 8;
    EXPECT_FALSE(TakeUpProposal(cv));
    cv.ClaimMode = 2;
    cv.OtherTricks = 9;
    EXPECT_TRUE(TakeUpProposal(cv));
    cv.CurrentSeat = South;  // a defender's decision proposes nothing
    EXPECT_FALSE(TakeUpProposal(cv));
    cv.CurrentSeat = West;  // dummy's card counts as the declarer's
    EXPECT_TRUE(TakeUpProposal(cv));
    cv.ClaimsAllowed = false;  // refused once in this deal
    EXPECT_FALSE(TakeUpProposal(cv));
    cv.ClaimsAllowed = true;
    cv.TrickNo = 13;
    cv.OtherTricks = 1;
    EXPECT_FALSE(TakeUpProposal(cv));
}

// Slots of the bottom hand: spades 3, hearts 4, clubs 2, diamonds 4.
void FillSlots(CVglob& cv, std::initializer_list<int> suits) {
    int k = 1;
    for (int s : suits) cv.Slots[0][k++].suit = s;
    for (; k <= 13; ++k) cv.Slots[0][k].suit = 4;
}

TEST(Selection, RangeAndStartSlot) {
    CVglob cv;
    FillSlots(cv, {Spades, Spades, Spades, Hearts, Hearts, Hearts, Hearts, Clubs, Clubs, Diamonds,
                   Diamonds, Diamonds, Diamonds});
    struct Case {
        int cardNo;
        int led;
        int first, last, index;
    };
    const Case cases[] = {
        {1, 0, 1, 13, 7},      // leading: the whole hand, the middle card
        {2, Hearts, 4, 7, 7},  // the lowest heart
        {3, Clubs, 8, 9, 9},
        {2, Diamonds, 10, 13, 13},
    };
    for (const auto& c : cases) {
        cv.CardNo = c.cardNo;
        cv.LedSuit = c.led;
        ChooseSelection(cv, 0);
        EXPECT_EQ(cv.SelectFirst, c.first) << c.led;
        EXPECT_EQ(cv.SelectLast, c.last) << c.led;
        EXPECT_EQ(cv.SelectIndex, c.index) << c.led;
    }
    // Void in the suit led: the whole hand that is left, the middle card.
    FillSlots(cv, {Spades, Spades, Clubs, Clubs, Clubs});
    cv.CardNo = 2;
    cv.LedSuit = Hearts;
    ChooseSelection(cv, 0);
    EXPECT_EQ(cv.SelectFirst, 1);
    EXPECT_EQ(cv.SelectLast, 5);
    EXPECT_EQ(cv.SelectIndex, 3);
}

}  // namespace
