// The real game window driven offscreen: whole deals from the menus and
// buttons to the last-deal window, with the dialogs answered.
#include <QAction>
#include <QApplication>
#include <QTableWidget>

#include "CVTerms.h"
#include "CVplay.h"
#include "engine/asmGlob.h"
#include "records/forms/UnitScP.h"
#include "test_main_harness.h"

namespace {

using namespace mb;
using mbtest::TableFixture;

// The same cards with North and South exchanged: North declares.
const char* const NorthStrong[4][4] = {
    {"432", "AK2", "AK2", "AKQ2"},
    {"AKQJ", "543", "543", "543"},
    {"765", "QJT", "QJT9", "JT9"},
    {"T98", "9876", "876", "876"},
};
// North 10, South 10, East 11, West 9: the sides are equal.
const char* const Equal[4][4] = {
    {"", "Q", "A", "A"},
    {"J", "K", "K", "K"},
    {"Q", "AJ", "Q", "Q"},
    {"AK", "", "J", "J"},
};

// The tests below drive the main window through this fixture. Each test writes its ini and calls
// Start() to fill f before it uses a helper, because Load, ClickImage and ScoreShown all go
// through f.
class Flow : public TableFixture {
  protected:
    // Null until the test stores the result of Start() here.
    TFormMain* f = nullptr;
    // Answers queued with Push are expected to be used up, which tests check with script.Done().
    // Answers given to Allow may stay unused, and allowedSeen counts their uses.
    mbtest::DialogScript script;

    // An unanswered dialog is reported here, at the end of the test, before the base fixture tears
    // down. The message is built only when the check fails, so front() is not called on an empty
    // list.
    void TearDown() override {
        EXPECT_TRUE(script.unexpected.empty())
            << "unexpected dialog: " << script.unexpected.front();
        TableFixture::TearDown();
    }
    // An ASSERT in this void helper returns from the helper and not from the test, so a failed
    // load is recorded while the calling test runs on.
    void Load(const QString& path) {
        ASSERT_TRUE(LoadSessionFromPath(path));
        ASSERT_EQ(Cv().GamePhase, 0);
        ASSERT_TRUE(f->AuctionStartBtn->isVisible());
    }
    // An image the engine must refuse: a card of another suit while the
    // seat holds the suit led, or else a card of another seat.
    int RefusedImage() const {
        // The card comes from the next seat round the table, or from the one after it when the
        // next seat is dummy. If the user is to play from South or North with the other as dummy,
        // the seat found is a defender.
        const CVglob& cv = Cv();
        const int other =
            (cv.NextToPlay + 1) % 4 == cv.Dummy ? (cv.NextToPlay + 2) % 4 : (cv.NextToPlay + 1) % 4;
        for (int s = 0; s < 4; ++s) {
            // Bit r of the mask stands for rank r, and a card's image number is suit * 13 + rank.
            // Suit 2 with bit 5 as its lowest set bit gives image 31.
            RankMask m = 0;
            ParseHolding(cv.Hands[other][s].view(), m);
            for (int r = 0; r < 13; ++r)
                if (m & (1u << r)) return s * 13 + r;
        }
        // The seat holds no card. ClickImage turns this -1 into a test failure before it is used
        // as an index.
        return -1;
    }
    // A visible image gets a real mouse click. A hidden one cannot be clicked, so its handler is
    // called directly with the same number.
    void ClickImage(int k) {
        ASSERT_GE(k, 0);
        if (f->Image[k]->isVisible())
            QTest::mouseClick(f->Image[k], Qt::LeftButton);
        else
            f->CardClickCB(k);
    }
    bool ScoreShown() const { return f->FormSc->isVisible(); }
};

// The computer plays all four hands here, so the test presses Continue after the tricks and
// scripts no point count or contract. It also wraps the engine's pump hook to check that the
// window is serviced, with its commands off, while cards are chosen.
TEST_F(Flow, DemonstrationDealFromAutomaticDealToTheLastDealWindow) {
    WriteIni("PlayerMode=0\r\n");
    f = Start();
    ASSERT_TRUE(f->SessionStartLabel->isVisible());
    EXPECT_FALSE(f->NextBoardCmd->isEnabled());
    EXPECT_FALSE(f->LastDealCmd->isEnabled());
    f->AutomaticDealCmd->trigger();
    ASSERT_EQ(Cv().GamePhase, 0);
    EXPECT_EQ(Cv().NumDeals, 8);
    // The button carries text 161 before the first auction of a session and text 160 once a deal
    // has been scored, as the end of this test checks.
    EXPECT_EQ(f->AuctionStartBtn->text(), Tx(161));
    EXPECT_TRUE(f->NextBoardCmd->isEnabled());
    EXPECT_FALSE(f->CancelandExposeCmd->isEnabled());

    // Count the engine's message pumping while it chooses cards.
    // While it chooses, the commands that must not interrupt it are off,
    // the status bar says so and every handler is held off by Busy.
    static int pumps = 0, guarded = 0;
    // The hook is a plain function pointer, so the lambda cannot capture; the counters and the
    // saved pointer are static to be reachable from it. Statics outlive the test body, hence the
    // reset before use.
    pumps = guarded = 0;
    static void (*realPump)(void*) = nullptr;
    realPump = Eng().hooks.pump;
    ASSERT_NE(realPump, nullptr);
    // The wrapper must pass the call on to the real pump, or the window would not be serviced
    // while the engine thinks.
    Eng().hooks.pump = [](void* ctx) {
        ++pumps;
        TFormMain* m = FormMain();
        // A pump counts as guarded when the three commands are off and the status text is set, all
        // at the same moment. Comparing the two counters afterwards shows whether a single pump
        // missed any of these.
        if (!m->ExitCmd->isEnabled() && !m->NextBoardCmd->isEnabled() &&
            !m->ShowAllHandsCmd->isEnabled() && m->StatusBar4->text() == Tx(82))
            ++guarded;
        realPump(ctx);
    };

    // The computer declarer may claim or concede the rest: accepted.
    script.Allow({"TDilgDcls", [](QWidget* w) { return qobject_cast<TDilgDcls*>(w) != nullptr; },
                  [](QWidget* w) { static_cast<TDilgDcls*>(w)->YesBtn->click(); }});
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    EXPECT_EQ(Cv().DealIndex, 1);
    // A passed-out deal goes to the score at once; the next deal is played.
    while (Cv().Declarer == NoSeat && Cv().DealIndex < Cv().NumDeals) {
        EXPECT_TRUE(ScoreShown());
        // The score window has to be hidden again: the play loop below runs until ScoreShown(), so
        // a window left over from a passed-out deal would end it before a card was played.
        f->FormSc->hide();
        QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    }
    // The loop above also stops when the last deal is passed out, and then there is no play to
    // test.
    ASSERT_NE(Cv().Declarer, NoSeat);
    // DealIndex counts from 1 and OpenRoom from 0. If deals 1 and 2 are passed out, this is 3 and
    // the result is looked up in OpenRoom[2].
    const int deal = Cv().DealIndex;
    ASSERT_TRUE(f->PlayStartBtn->isVisible());
    EXPECT_EQ(Cv().Dummy, PartnerOf(Cv().Declarer));
    QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
    EXPECT_EQ(Cv().GamePhase, 2);
    int tricks = 0;
    while (!ScoreShown()) {
        // The play runs on the event loop, so the wait has to accept both ways a trick can end:
        // the Continue button, or the score window when the deal is over.
        ASSERT_TRUE(WaitFor([&] { return f->ContinueBtn->isVisible() || ScoreShown(); }))
            << "trick " << Cv().TrickNo;
        if (ScoreShown()) break;
        // Every trick of a demonstration ends with Continue, never a prompt.
        EXPECT_FALSE(Cv().WaitingForClick);
        ++tricks;
        QTest::mouseClick(f->ContinueBtn, Qt::LeftButton);
    }
    // The engine gets its own pump back before the final checks, so the counters stand still and
    // the wrapper does not stay installed for later tests.
    Eng().hooks.pump = realPump;
    EXPECT_EQ(Cv().TurnOwner, 4);
    EXPECT_GE(tricks, 1);
    // Without a claim all 13 tricks are played, and TrickNo stands one past the last, at 14.
    if (script.allowedSeen == 0) {
        EXPECT_EQ(Cv().TrickNo, 14);
        EXPECT_EQ(Cv().NsTricks + Cv().EwTricks, 13);
    } else {
        // A claim or concession: the record shows where the play stopped.
        bool words = false;
        // One trick whose first cell holds either word is enough. The cell then carries the word
        // in place of a card.
        for (const auto& t : Cv().PlayRecord.trick)
            words |= t[0].view() == "C l" || t[0].view() == "C o";
        EXPECT_TRUE(words);
    }
    EXPECT_TRUE(Cv().DealScored);
    EXPECT_TRUE(f->LastDealCmd->isEnabled());
    EXPECT_EQ(f->AuctionStartBtn->text(), Tx(160));
    EXPECT_TRUE(f->AuctionStartBtn->isVisible());
    // For a played deal the status is the declarer's seat; a passed-out deal holds StatusPassedOut
    // instead.
    EXPECT_EQ(Cv().OpenRoom[deal - 1].status, Cv().Declarer);
    // This check gives the next one its meaning: with no pumps at all, guarded and pumps would be
    // equal at 0.
    EXPECT_GT(pumps, 0) << "the window was not serviced while the computer chose";
    EXPECT_EQ(guarded, pumps);
    EXPECT_TRUE(f->ExitCmd->isEnabled());
}

// The user plays both South and the dummy through a whole deal. The loop handles one pause at a
// time and slips in two single trials, a refused card and a choice by keyboard, before it goes on
// with legal clicks.
TEST_F(Flow, UserSouthCountsChoosesContractAndPlaysByClickAndKey) {
    WriteIni("");
    f = Start();
    Load(WriteHands("south.hnd", {mbtest::MakeDeal(1, North, mbtest::SouthStrongDeal)}));
    // North, East announce; South is asked: 22 is refused, then 23.
    script.Push(mbtest::HcpAnswer(22));
    script.Push(mbtest::BoxAnswer(Tx(62), QMessageBox::Ok));
    // South holds AK2, AK2 and AKQ2 beside a suit without honours: 7 + 7 + 9 = 23.
    script.Push(mbtest::HcpAnswer(23));
    script.Push(mbtest::TargAnswer(1, 0));  // game in notrump
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    // The click returns after the whole auction, dialogs included, so the script can be checked at
    // once without waiting.
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().SeatHcp[South], 23);
    EXPECT_EQ(Cv().Declarer, South);
    EXPECT_EQ(Cv().Dummy, North);
    EXPECT_EQ(Cv().Contract.view(), "3N  ");
    // Every seat's points went to the engine as known exactly.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Eng().know.HcpEstimate[s], Cv().SeatHcp[s]);
    ASSERT_TRUE(f->PlayStartBtn->isVisible());
    QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
    EXPECT_EQ(Cv().NextToPlay, West);  // the declarer's left-hand opponent leads

    // Each trial is made once. The flags are checked after the loop, since a deal that gave no
    // chance for a trial would otherwise pass unnoticed.
    bool refusedTried = false, keyTried = false;
    while (!ScoreShown()) {
        // The game rests in three states: scored, waiting for a click at the end of a trick, or at
        // the user's turn. Timer1 must be idle as well, because TurnOwner alone does not show that
        // the table has settled.
        ASSERT_TRUE(WaitFor([&] {
            return ScoreShown() || Cv().WaitingForClick ||
                   (Cv().TurnOwner == 1 && !f->Timer1->isActive());
        })) << "trick "
            << Cv().TrickNo;
        if (ScoreShown()) break;
        // This refers to the live game state, so its values change with a click. What must be
        // compared afterwards is copied first.
        const CVglob& cv = Cv();
        if (cv.WaitingForClick) {
            EXPECT_EQ(f->StatusBar4->text(), Tx(80));
            // A click on one of the user's cards ends the trick and plays
            // nothing: the card stays in the hand (the computer plays on).
            const int trick = cv.TrickNo;
            // Finds South's first remaining card by suit and rank; image stays -1 when the hand is
            // empty.
            int image = -1;
            for (int s = 0; s < 4 && image < 0; ++s) {
                RankMask m = 0;
                ParseHolding(cv.Hands[South][s].view(), m);
                for (int r = 0; r < 13 && image < 0; ++r)
                    if (m & (1u << r)) image = s * 13 + r;
            }
            // With no card left to click, a click on the background of the window answers the
            // prompt.
            if (image < 0) {
                QTest::mouseClick(f->centralWidget(), Qt::LeftButton, {}, QPoint(5, 200));
            } else {
                ClickImage(image);
                // The last trick is played without asking the user, so from trick 13 on the
                // clicked card need not stay in the hand.
                if (trick < 13) {
                    RankMask m = 0;
                    ParseHolding(Cv().Hands[South][image / 13].view(), m);
                    EXPECT_TRUE(m & (1u << (image % 13))) << "trick " << trick;
                }
            }
            EXPECT_FALSE(Cv().WaitingForClick);
            // TrickNo has already moved on with the fourth card: after trick 5 it reads 6, and the
            // click that clears the prompt leaves it at 6.
            EXPECT_EQ(Cv().TrickNo, trick);
            continue;
        }
        ASSERT_LT(cv.TrickNo, 13) << "the user is never asked in the last trick";
        ASSERT_TRUE(cv.NextToPlay == South || cv.NextToPlay == North);
        // CardNo is the number of the next card in the trick, so a value above 1 means that a card
        // has been led.
        if (!refusedTried && cv.CardNo > 1) {
            refusedTried = true;
            // A full copy of the four hands, so that the comparison below notices a change in any
            // of them and not just in the seat to play.
            const HandArray before = cv.Hands;
            const int cardNo = cv.CardNo, trickNo = cv.TrickNo;
            ClickImage(RefusedImage());
            EXPECT_EQ(Cv().CardNo, cardNo);
            EXPECT_EQ(Cv().TrickNo, trickNo);
            EXPECT_EQ(std::memcmp(&before, &Cv().Hands, sizeof before), 0);
            EXPECT_EQ(f->StatusBar4->text(), Tx(81));
            // The refused card left the turn as it was, so the next pass finds the same seat to
            // play.
            continue;
        }
        if (!keyTried && f->CardSelectMark->isVisible()) {
            keyTried = true;
            // Slots are indexed by place on the screen as seen from the user's seat, not by seat,
            // so the seat to play is converted first.
            const int p = SeatPosition[cv.YourSeat][cv.NextToPlay];
            // Right from the last slot of the range wraps to its first.
            const int first = cv.SelectFirst, last = cv.SelectLast;
            // A hand has at most 13 cards, so 14 presses are enough to reach the last slot. The
            // bound turns a mark that does not move into a failed check instead of an endless
            // loop.
            for (int guard = 0; Cv().SelectIndex != last && guard < 14; ++guard)
                QTest::keyClick(f, Qt::Key_Right);
            EXPECT_EQ(Cv().SelectIndex, last);
            QTest::keyClick(f, Qt::Key_Right);
            EXPECT_EQ(Cv().SelectIndex, first);
            QTest::keyClick(f, Qt::Key_Left);
            EXPECT_EQ(Cv().SelectIndex, last);
            QTest::keyClick(f, Qt::Key_Right);
            // The code is copied before Return is pressed, because playing the card changes the
            // hand that the slots show.
            const CardCode expected = Cv().Slots[p][Cv().SelectIndex].code;
            const int cardNo = cv.CardNo;
            QTest::keyClick(f, Qt::Key_Return);
            EXPECT_TRUE(Cv().CardNo == cardNo + 1 || (cardNo == 4 && Cv().CardNo == 1));
            // The fourth card sets CardNo back to 1 and moves TrickNo on. A card that completes
            // trick 5 leaves TrickNo at 6, so it is looked up in trick 5, at index 4 of the
            // record.
            const int trick = Cv().CardNo == 1 ? Cv().TrickNo - 1 : Cv().TrickNo;
            EXPECT_EQ(Cv().PlayRecord.trick[trick - 1][TrickCell(Cv().CurrentSeat)].view(),
                      expected.view());
            continue;
        }
        ClickImage(mbtest::LegalImage());
    }
    EXPECT_TRUE(refusedTried);
    EXPECT_TRUE(keyTried) << "the selection mark never showed";
    EXPECT_EQ(Cv().NsTricks + Cv().EwTricks, 13);
    // South declares, so the declarer's tricks are those of the North-South side.
    EXPECT_EQ(Cv().DeclarerTricks, Cv().NsTricks);
    EXPECT_EQ(Cv().OpenRoom[0].status, South);
    // The last deal of the session: no Start Bidding, and no invitation
    // written across the exposed hands.
    EXPECT_FALSE(f->SessionStartLabel->isVisible());
    EXPECT_FALSE(f->AuctionStartBtn->isVisible());
    EXPECT_FALSE(f->NextBoardCmd->isEnabled());
}

// Both sides hold 20 points, 10 + 10 against 11 + 9, so there is no declarer. A second deal in the
// file shows what is offered after a passed-out one.
TEST_F(Flow, PassedOutDealGoesStraightToTheScore) {
    WriteIni("");
    f = Start();
    Load(WriteHands("equal.hnd", {mbtest::MakeDeal(3, East, Equal),
                                  mbtest::MakeDeal(4, South, mbtest::SouthStrongDeal)}));
    // South's J, K, K and K count 1 + 3 + 3 + 3 = 10.
    script.Push(mbtest::HcpAnswer(10));
    // During the pause after a computer announcement every command is held off.
    bool sawBusy = false;
    // The timer is set before the click because the click does not return until the auction is
    // over; it fires from the event loop that runs during the announcements.
    QTimer::singleShot(250, f, [&] {
        sawBusy = Cv().Busy;
        // The handlers are called directly, which goes round the disabled menu items and leaves
        // Busy as the thing that must stop them.
        f->NextBoardCmdClick();
        f->AutomaticDealCmdClick();
        f->CancelandExposeCmdClick();
        f->AuctionStartBtnClick();
    });
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    ASSERT_TRUE(script.Done());
    EXPECT_TRUE(sawBusy);
    // These two show that the calls made during the pause did nothing: an automatic deal would
    // have set NumDeals to 8, and another Start Bidding or Next Deal would have moved DealIndex
    // past 1.
    EXPECT_EQ(Cv().DealIndex, 1);
    EXPECT_EQ(Cv().NumDeals, 2);
    EXPECT_EQ(Cv().Declarer, NoSeat);
    EXPECT_EQ(Cv().Dummy, NoSeat);
    EXPECT_EQ(Cv().Contract.view(), "P.O.");
    EXPECT_FALSE(f->PlayStartBtn->isVisible());
    EXPECT_TRUE(ScoreShown());
    EXPECT_EQ(f->FormSc->Contract1->text(), Tx(193));
    EXPECT_EQ(f->FormSc->Total->text(), "0");
    // The window shows the board number from the file, 3, and not the deal's place in the session,
    // 1.
    EXPECT_TRUE(f->FormSc->BoardNo->text().endsWith("3"));
    EXPECT_EQ(Cv().OpenRoom[0].status, StatusPassedOut);
    // The window's Score Sheet button: the practice sheet, the deal passed out.
    f->FormSc->ScoreSheetBtn->click();
    ASSERT_TRUE(f->FormScP1->isVisible());
    EXPECT_FALSE(f->FormScP2->isVisible());
    // A cell that was not filled has no item, so the pointer is checked before its text is read.
    ASSERT_NE(f->FormScP1->StringGrid1->item(0, 2), nullptr);
    EXPECT_EQ(f->FormScP1->StringGrid1->item(0, 2)->text(), Tx(193));
    EXPECT_EQ(f->FormScP1->StringGrid1->item(0, 8)->text(), "0");
    EXPECT_EQ(f->FormScP1->StringGrid1->item(1, 0)->text(), "4");  // the file's board number
    // The second deal has a row with its board number, but its contract cell stays without an item
    // until it has a result.
    EXPECT_EQ(f->FormScP1->StringGrid1->item(1, 2), nullptr);
    f->FormScP1->hide();
    // One deal remains: Start Bidding offers it.
    EXPECT_TRUE(f->AuctionStartBtn->isVisible());
    EXPECT_EQ(f->AuctionStartBtn->text(), Tx(160));
    EXPECT_TRUE(f->NextBoardCmd->isEnabled());
}

// The same cards are dealt twice with North as declarer and the user as dummy. Accepting the offer
// on the first deal swaps the seats; refusing it on the second shows that the swap was undone in
// between.
TEST_F(Flow, UserAsDummyTakesOverTheDeclarerUntilTheNextAuction) {
    WriteIni("");
    f = Start();
    Load(WriteHands("north.hnd", {mbtest::MakeDeal(1, North, NorthStrong),
                                  mbtest::MakeDeal(2, East, NorthStrong)}));
    script.Push(mbtest::HcpAnswer(10));
    // The box with text 63 offers the dummy the declarer's place; Yes brings up the contract
    // choice that is answered next.
    script.Push(mbtest::BoxAnswer(Tx(63), QMessageBox::Yes));
    script.Push(mbtest::TargAnswer(0, 2));  // part score in hearts
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().Declarer, North);
    EXPECT_TRUE(Cv().SeatsSwapped);
    EXPECT_EQ(Cv().PlayerMode, 3);
    // A control value of 1 marks a seat played by the user, 0 one played by the computer.
    EXPECT_EQ(Cv().Control[North], 1);
    EXPECT_EQ(Cv().Contract.view(), "1H  ");
    QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
    // East leads; then the user plays North's card.
    ASSERT_TRUE(WaitFor([&] { return Cv().TurnOwner == 1 && !f->Timer1->isActive(); }));
    EXPECT_EQ(Cv().NextToPlay, South);  // dummy's turn, the user's as declarer
    ClickImage(mbtest::LegalImage());
    // East's lead was card 1 and dummy's card 2, so the third is due. The check directly follows
    // the click, before the computer has answered.
    EXPECT_EQ(Cv().CardNo, 3);

    // Next Deal: the declarer's seat goes back to the computer first.
    // North declares again and the user is dummy: asked again, says No.
    script.Push(mbtest::HcpAnswer(10));
    script.Push(mbtest::BoxAnswer(Tx(63), QMessageBox::No));
    // Next Deal starts the auction of deal 2 within this call, so both answers must be queued
    // beforehand. North's 23 and South's 10 make the 33 points, and the longest combined suits
    // have 4 + 3 = 7 cards.
    f->NextBoardCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().DealIndex, 2);
    EXPECT_FALSE(Cv().SeatsSwapped);
    // The second offer was refused, so a 1 here could only be left over from the first deal.
    EXPECT_EQ(Cv().Control[North], 0);
    EXPECT_EQ(Cv().PlayerMode, 1);
    // The computer declarer's own choice: no eight-card fit, 33 points.
    EXPECT_EQ(Cv().Contract.view(), "3N  ");
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Eng().know.AnnouncedHcpMax[s], Cv().SeatHcp[s]);
    EXPECT_TRUE(f->PlayStartBtn->isVisible());
}

TEST_F(Flow, HandFileChosenInTheOpenDialogStartsInMyHands) {
    WriteIni("");
    f = Start();
    const QString path = WriteHands("two.hnd", {mbtest::MakeDeal(7, West, mbtest::SouthStrongDeal),
                                                mbtest::MakeDeal(9, North, Equal)});
    // Both paths are made canonical, because the same directory can be spelled differently, for
    // instance through a symbolic link.
    EXPECT_EQ(QDir(f->OpenDialogDir).canonicalPath(), QDir(hands).canonicalPath());
    script.Push(mbtest::FileAnswer(path));
    f->LoadHandFromFileCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().GamePhase, 0);
    EXPECT_EQ(Cv().NumDeals, 2);
    // The numbers 7 and 9 come from the file; numbering by position would give 1 and 2.
    EXPECT_EQ(Cv().BoardNo[0], 7);
    EXPECT_EQ(Cv().BoardNo[1], 9);
    // The keyboard is the table's again: Enter starts the bidding.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), f);
}

TEST_F(Flow, BrokenHandFileLeavesNoSession) {
    WriteIni("");
    f = Start();
    // A session is started first so that the failed load has something to clear.
    f->AutomaticDealCmd->trigger();
    ASSERT_EQ(Cv().GamePhase, 0);
    QFile bad(hands + "bad.hnd");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The text stops after the board line and a single holding, so the deal is incomplete.
    bad.write("        1              N\r\n        AKQ\r\n");
    // Closing writes the buffered text to disk before the loader reads it.
    bad.close();
    script.Push({"hand file error",
                 [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                 [](QWidget* w) { static_cast<QMessageBox*>(w)->done(QMessageBox::Ok); }});
    EXPECT_FALSE(LoadSessionFromPath(hands + "bad.hnd"));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Cv().GamePhase, -1);
    EXPECT_FALSE(f->NextBoardCmd->isEnabled());
    // The old session's Start Bidding button is gone with it.
    EXPECT_FALSE(f->AuctionStartBtn->isVisible());
    EXPECT_TRUE(f->SessionStartLabel->isVisible());
}

// The flag file is the trace of a close. It is removed after the first one, so that its return
// would show that the work had been done again.
TEST_F(Flow, ClosingTwiceRunsTheCloseOnce) {
    WriteIni("");
    f = Start();
    const QString flag = bin + "AUTOSTOP.FLG";
    // A file left over from before would make the check after the first close pass without any
    // work.
    EXPECT_FALSE(QFile::exists(flag));
    f->close();
    ASSERT_TRUE(QFile::exists(flag));
    QFile in(flag);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), "STOP\r\n");
    in.close();
    QFile::remove(flag);
    // A repeated call still reports success, though it must not write the flag again.
    EXPECT_TRUE(CloseProgram());
    f->close();
    EXPECT_FALSE(QFile::exists(flag));
}

TEST_F(Flow, CancelAndExposeStopsThePlay) {
    WriteIni("PlayerMode=0\r\n");
    f = Start();
    // The second deal gives Start Bidding something to offer after the cancel; after the last deal
    // of a session the button is hidden.
    Load(WriteHands("south.hnd", {mbtest::MakeDeal(1, North, mbtest::SouthStrongDeal),
                                  mbtest::MakeDeal(2, North, mbtest::SouthStrongDeal)}));
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    ASSERT_TRUE(f->PlayStartBtn->isVisible());
    QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
    // The first Continue means that one trick is complete, so the play is stopped midway with
    // cards still in the hands.
    ASSERT_TRUE(WaitFor([&] { return f->ContinueBtn->isVisible(); }));
    f->CancelandExposeCmd->trigger();
    EXPECT_FALSE(Cv().DealScored);
    EXPECT_FALSE(f->FormSc->isVisible());
    EXPECT_TRUE(f->AuctionStartBtn->isVisible());
    const PlayRecord rec = Cv().PlayRecord;
    // The pause runs the event loop, so a timer still pending from the play would get the chance
    // to put down a card before the records are compared.
    QTest::qWait(100);
    // No card is played on the exposed table.
    EXPECT_EQ(std::memcmp(&rec, &Cv().PlayRecord, sizeof rec), 0);
    EXPECT_FALSE(f->ContinueBtn->isVisible());
}

}  // namespace

namespace {

using namespace mb;

// These tests call StartUp themselves and check its return value: 0 for a start, 1 for a missing
// text file and 8 for a screen that is too small.
class StartUpFlow : public mbtest::TableFixture {
  protected:
    mbtest::DialogScript script;
    // As in the fixture above, an unanswered dialog fails the test before the base class cleans
    // up.
    void TearDown() override {
        EXPECT_TRUE(script.unexpected.empty())
            << "unexpected dialog: " << script.unexpected.front();
        TableFixture::TearDown();
    }
};

TEST_F(StartUpFlow, WelcomeLoadsTheTextsAndOffersTheLanguages) {
    WriteIni("");
    // The window is met twice: first to open the languages, then, after that dialog is cancelled,
    // to be closed with OK. The script lists the three dialogs in that order.
    script.Push({"Welcome, Languages...", [](QWidget* w) { return w->objectName() == "TDilgOinf"; },
                 [](QWidget* w) {
                     // The title already comes from the text table, so the texts must be loaded
                     // before this window opens.
                     EXPECT_EQ(w->windowTitle(), Tx(250));
                     w->findChild<QPushButton*>("LanguagesBtn")->click();
                 },
                 true});
    // inherits() compares class names as Qt records them, so the namespace has to be part of the
    // string.
    script.Push({"Language dialog, Cancel", [](QWidget* w) { return w->inherits("mb::TDilgLang"); },
                 [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }});
    script.Push({"Welcome, OK", [](QWidget* w) { return w->objectName() == "TDilgOinf"; },
                 [](QWidget* w) { w->findChild<QPushButton*>("OkBtn")->click(); }});
    StartOptions o;
    o.programDir = bin;
    ASSERT_EQ(StartUp(o), 0);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Cv().GamePhase, -1);
    EXPECT_FALSE(Cv().CloseDone);
    // The caption is text 10 cut to its first 16 characters.
    EXPECT_EQ(Cv().ErrorCaption, Tx(10).left(16));
    EXPECT_NE(Tx(161), "#####");
    EXPECT_EQ(FormMain()->NextBoardCmd->text(), Tx(128));
}

TEST_F(StartUpFlow, MissingLanguageFileFailsTheStart) {
    WriteIni("Language=5\r\n");  // suffix "_  ": no such file here
    // Allow does not insist that the box appears, so the count at the end of the test proves that
    // it was shown exactly once.
    script.Allow({"the error", [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                  [](QWidget* w) {
                      EXPECT_TRUE(static_cast<QMessageBox*>(w)->text().contains("terms_  "));
                      static_cast<QMessageBox*>(w)->done(QMessageBox::Ok);
                  }});
    StartOptions o;
    o.programDir = bin;
    o.showWelcome = false;
    EXPECT_EQ(StartUp(o), 1);
    EXPECT_TRUE(Cv().StartFailed);
    // The start fails before the main window exists, unlike the screen size failure in the next
    // test, where the forms are built.
    EXPECT_EQ(FormMain(), nullptr);
    EXPECT_EQ(script.allowedSeen, 1);
}

TEST_F(StartUpFlow, ScreenSizeMaxBelowOneIsTooSmall) {
    WriteIni("ScreenSizeMax=0\r\n");
    script.Push(mbtest::BoxAnswer("Screen size is too small.", QMessageBox::Ok));
    StartOptions o;
    o.programDir = bin;
    o.showWelcome = false;
    EXPECT_EQ(StartUp(o), 8);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(Cv().StartFailed);
    EXPECT_EQ(Cv().ScreenClass, 0);
    // The forms still exist; the loop ends on the quit request with code 8.
    ASSERT_NE(FormMain(), nullptr);
    EXPECT_EQ(FormMain()->Table->size(), QSize(626, 420));
    // The quit request must already be waiting in the event queue, since QCoreApplication::exit
    // has no effect before the loop runs.
    EXPECT_EQ(QCoreApplication::exec(), 8);
}

TEST_F(StartUpFlow, MenusFollowThePhases) {
    WriteIni("");
    StartOptions o;
    o.programDir = bin;
    o.showWelcome = false;
    ASSERT_EQ(StartUp(o), 0);
    TFormMain* f = FormMain();
    // One row holds the expected state of the three commands that change between phases; the text
    // names the phase in a failure message.
    struct Row {
        const char* when;
        bool next, cancel, last;
    };
    // Besides the row, this checks the commands that stay on in all three phases. The score sheet
    // is derived from the phase instead: off at -1, on once there is a session.
    auto check = [&](const Row& r) {
        EXPECT_EQ(f->NextBoardCmd->isEnabled(), r.next) << r.when;
        EXPECT_EQ(f->CancelandExposeCmd->isEnabled(), r.cancel) << r.when;
        EXPECT_EQ(f->LastDealCmd->isEnabled(), r.last) << r.when;
        EXPECT_TRUE(f->PracticeCmd->isEnabled()) << r.when;
        EXPECT_TRUE(f->ExitCmd->isEnabled()) << r.when;
        EXPECT_TRUE(f->ShowAllHandsCmd->isEnabled()) << r.when;
        EXPECT_TRUE(f->SaveOptionSettingCmd->isEnabled()) << r.when;
        EXPECT_EQ(f->ScoreSheetCmd->isEnabled(), Cv().GamePhase != -1) << r.when;
    };
    check({"no session", false, false, false});
    f->AutomaticDealCmd->trigger();
    check({"session ready", true, false, false});
    // The last deal of the session: no Next Deal.
    Cv().DealIndex = Cv().NumDeals;
    // The index was set directly, which leaves the menus as they were, so they have to be
    // recomputed before the check.
    f->UpdateMenus();
    check({"last deal", false, false, false});
    // The commands of the session and the deal are in the menus (every
    // command's keyboard access: EveryCommandIsReachableByKeyboard).
    QStringList names;
    // Qt finds actions by object name, so an action without a name, or with one that does not end
    // in Cmd, is left out of the comparison.
    for (QAction* a : f->findChildren<QAction*>())
        if (!a->objectName().isEmpty() && a->objectName().endsWith("Cmd")) names << a->objectName();
    for (const char* n : {"AboutCmd",
                          "AutomaticDealCmd",
                          "CancelandExposeCmd",
                          "ContinuationCmd",
                          "ExitCmd",
                          "LastDealCmd",
                          "LoadHandFromFileCmd",
                          "NextBoardCmd",
                          "PracticeCmd",
                          "PrintHandsCmd",
                          "RestrictedDealCmd",
                          "SaveHandsCmd",
                          "SaveOptionSettingCmd",
                          "ScoreSheetCmd",
                          "ShowAllHandsCmd",
                          "TeamAutomaticDealCmd",
                          "TeamLoadHandFromFileCmd",
                          "TeamMatchCmd",
                          "TeamRestrictedDealCmd",
                          "ViewClosedRoomPlayCmd"})
        EXPECT_TRUE(names.contains(n)) << n;
    EXPECT_EQ(f->ViewClosedRoomPlayCmd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(f->ScoreSheetCmd->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(f->NextBoardCmd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(f->ShowAllHandsCmd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
}

}  // namespace

namespace {

using namespace mb;

class OptionsFlow : public mbtest::TableFixture {};

// The test counts the hands that are face up after the auction, turns all of them up, saves the
// setting and then switches back.
TEST_F(OptionsFlow, ShowAllHandsTurnsEveryHandUpAndIsSaved) {
    WriteIni("");
    TFormMain* f = Start();
    mbtest::DialogScript script;
    const char* const deal[4][4] = {{"AKQJ", "543", "543", "543"},
                                    {"432", "AK2", "AK2", "AKQ2"},
                                    {"765", "QJT", "QJT9", "JT9"},
                                    {"T98", "9876", "876", "876"}};
    ASSERT_TRUE(LoadSessionFromPath(WriteHands("s.hnd", {mbtest::MakeDeal(1, North, deal)})));
    // The dialogs are allowed rather than queued, so the auction may ask for them in any order or
    // not at all.
    script.Allow({"point count", [](QWidget* w) { return qobject_cast<TDilgHcp*>(w) != nullptr; },
                  [](QWidget* w) {
                      auto* d = static_cast<TDilgHcp*>(w);
                      // The true count of the seat being asked is entered, so the answer is not
                      // refused.
                      d->SpinEdit1->setValue(Cv().SeatHcp[Cv().CurrentSeat]);
                      d->Button1->click();
                  }});
    script.Allow({"contract", [](QWidget* w) { return qobject_cast<TDilgTarg*>(w) != nullptr; },
                  [](QWidget* w) { static_cast<TDilgTarg*>(w)->Button1->click(); }});
    script.Allow(
        {"dummy's offer", [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
         [](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click(); }});
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    // A hand is face up when its images carry their own faces.
    auto faceUpSeats = [f] {
        // A seat starts as face up and loses that with the first held card that shows another
        // picture. Void suits have an empty mask and do not count against it.
        int n = 0;
        for (int seat = 0; seat < 4; ++seat) {
            bool up = true;
            for (int s = 0; s < 4; ++s) {
                RankMask m = 0;
                ParseHolding(Cv().Hands[seat][s].view(), m);
                // Copies of a pixmap share their cache key, so equal keys mean the same picture
                // without comparing pixels.
                for (int r = 0; r < 13; ++r)
                    if (m & (1u << r))
                        up &= f->Image[s * 13 + r]->pixmap().cacheKey() ==
                              f->CardImageListV[s * 13 + r].cacheKey();
            }
            n += up;
        }
        return n;
    };
    // Null pixmaps all have the key 0, so without pictures the comparison would take hidden cards
    // for face-up ones.
    ASSERT_FALSE(f->CardImageListV[0].isNull()) << "no card pictures in the build";
    const int before = faceUpSeats();
    // The auction has ended but the play has not been started, and the dummy is already shown.
    EXPECT_EQ(before, 2);  // South and the dummy
    f->ShowAllHandsCmd->trigger();
    EXPECT_EQ(Cv().HandDisplayMode, 1);
    EXPECT_TRUE(f->ShowAllHandsCmd->isChecked());
    EXPECT_EQ(faceUpSeats(), 4);
    f->SaveOptionSettingCmd->trigger();
    QFile ini(bin + "CV.INI");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("HandDisplayMode=1"));
    f->ShowAllHandsCmd->trigger();
    EXPECT_EQ(Cv().HandDisplayMode, 0);
    // A second trigger of the same command takes the setting back, so the count must return to the
    // 2 hands seen before.
    EXPECT_EQ(faceUpSeats(), before);
}

}  // namespace
