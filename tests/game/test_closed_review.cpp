// View Closed Room Play from the Score menu and from the last-deal window:
// the deal chooser, the question for a deal not yet played at the table,
// the review window.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "CVTerms.h"
#include "CVforms.h"
#include "UnitCinf.h"
#include "records/CVhandRecord.h"
#include "records/CVteamFiles.h"
#include "records/forms/UnitAnim.h"
#include "records/forms/UnitScP.h"
#include "records/forms/UnitScrm.h"
#include "test_main_harness.h"

namespace {

using namespace mb;

class ClosedReview : public mbtest::TableFixture {
  protected:
    mbtest::DialogScript script;
    // A team session of 8 deals with the closed room's result of deal 2.
    TFormMain* StartTeam() {
        WriteIni("");
        TFormMain* f = Start();
        f->AutomaticDealCmd->trigger();
        CVglob& cv = Cv();
        cv.TeamMatch = true;
        cv.AutoPlayerState = 0;
        HandRecordBoard b;
        b.boardNo = 2;
        b.dealer = East;
        for (int seat = 0; seat < 4; ++seat) b.hands[seat * 4 + seat] = FullSuit;
        b.contract.set("P.O.");
        b.declarer = NoSeat;
        HandRecordHeader h;
        cv.ClosedRoom[1] = ScoreBoard("P.O.", NoSeat, false, 0);
        QFile file(bin + QString::fromStdString(ResultFileName(2)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string text = ResultFileHead(cv.ClosedRoom[1]) + HandRecordText(b, h);
        file.write(text.data(), qint64(text.size()));
        file.close();
        f->UpdateMenus();
        return f;
    }
    static mbtest::Answer Chooser(int pick) {
        return {"TDilgScrm", [](QWidget* w) { return qobject_cast<TDilgScrm*>(w) != nullptr; },
                [pick](QWidget* w) {
                    auto* d = static_cast<TDilgScrm*>(w);
                    EXPECT_FALSE(d->DealBtn[0]->isEnabled());  // no result yet
                    EXPECT_TRUE(d->DealBtn[1]->isEnabled());
                    EXPECT_TRUE(d->DealBtn[1]->isChecked());
                    EXPECT_TRUE(d->DealBtn[7]->isVisibleTo(d));
                    EXPECT_FALSE(d->DealBtn[8]->isVisibleTo(d));  // beyond the session
                    EXPECT_EQ(d->DealBtn[1]->text(), Tx(352) + " 2");
                    if (pick)
                        d->OkBtn->click();
                    else
                        d->CancelBtn->click();
                }};
    }
    static mbtest::Answer Question(bool yes, bool keepAsking) {
        return {"the question", [](QWidget* w) { return qobject_cast<TDilgCinf*>(w) != nullptr; },
                [yes, keepAsking](QWidget* w) {
                    auto* d = static_cast<TDilgCinf*>(w);
                    EXPECT_EQ(d->Label2->text(), Tx(501));
                    EXPECT_TRUE(d->CheckBox1->isChecked());
                    d->CheckBox1->setChecked(keepAsking);
                    (yes ? d->YesBtn : d->NoBtn)->click();
                }};
    }
};

TEST_F(ClosedReview, ChooserQuestionAndReview) {
    TFormMain* f = StartTeam();
    ASSERT_TRUE(f->ViewClosedRoomPlayCmd->isEnabled());
    // Cancel in the chooser ends the command.
    script.Push(Chooser(0));
    f->ViewClosedRoomPlayCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_FALSE(f->FormAnim->isVisible());
    // Deal 2 is not played here yet: No ends it, the box stays ticked.
    script.Push(Chooser(2));
    script.Push(Question(false, true));
    f->ViewClosedRoomPlayCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_FALSE(f->FormAnim->isVisible());
    // Yes with the box unticked: the review, and no question again.
    script.Push(Chooser(2));
    script.Push(Question(true, false));
    f->ViewClosedRoomPlayCmd->trigger();
    ASSERT_TRUE(script.Done());
    ASSERT_TRUE(f->FormAnim->isVisible());
    EXPECT_EQ(f->FormAnim->ContractLbl1b->text(), Tx(193));
    EXPECT_EQ(f->FormAnim->BoradNoLbl->text(), Tx(186) + " 2");
    f->FormAnim->hide();
    script.Push(Chooser(2));
    f->ViewClosedRoomPlayCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_TRUE(f->FormAnim->isVisible());
    EXPECT_TRUE(script.unexpected.empty());
}

TEST_F(ClosedReview, LastDealWindowOffersTheClosedRoomOnceItsResultIsIn) {
    TFormMain* f = StartTeam();
    CVglob& cv = Cv();
    cv.DealIndex = 1;
    f->FormSc->Fill(SessionForForms(cv), cv.OpenRoom[0], ScoreParts{}, 0);
    EXPECT_TRUE(f->FormSc->ClosedRoomBtn->isHidden());
    cv.DealIndex = 2;
    f->FormSc->Fill(SessionForForms(cv), cv.OpenRoom[1], ScoreParts{}, 0);
    ASSERT_FALSE(f->FormSc->ClosedRoomBtn->isHidden());
    EXPECT_EQ(f->FormSc->ClosedRoomBtn->text(), Tx(138));
    f->FormSc->ClosedRoomBtn->click();  // no chooser, no question
    EXPECT_TRUE(f->FormAnim->isVisible());
    EXPECT_TRUE(script.unexpected.empty());
}

// A damaged result file: text 35, no review window, and the table has the
// keyboard again (its menu keys work).
TEST_F(ClosedReview, DamagedResultFileGivesTheKeyboardBack) {
    TFormMain* f = StartTeam();
    QFile file(bin + QString::fromStdString(ResultFileName(2)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\r\nP.O. 5  0     0\r\n<Hand Record>\r\n");
    file.close();
    f->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == f; }));
    script.Push(Chooser(2));
    script.Push(Question(true, true));
    script.Push(mbtest::BoxAnswer(Tx(35), QMessageBox::Ok));
    f->ViewClosedRoomPlayCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_FALSE(f->FormAnim->isVisible());
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == f; }, 2000));
    EXPECT_TRUE(script.unexpected.empty());
}

// Asked for from the menu, the last-deal window takes the keyboard, so its
// buttons can be reached; Escape closes it and gives the keyboard back to
// the table, and so it does the score sheet.
TEST_F(ClosedReview, LastDealCommandGivesTheWindowTheKeyboard) {
    TFormMain* f = StartTeam();
    CVglob& cv = Cv();
    cv.DealIndex = 2;
    cv.Declarer = NoSeat;
    cv.Contract.set("P.O.");
    ScoreDeal();
    f->FormSc->hide();
    f->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == f; }));
    ASSERT_TRUE(f->LastDealCmd->isEnabled());
    f->LastDealCmd->trigger();
    ASSERT_TRUE(f->FormSc->isVisible());
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == f->FormSc; }, 2000));
    QTest::keyClick(f->FormSc, Qt::Key_Escape);
    EXPECT_FALSE(f->FormSc->isVisible());
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == f; }, 2000));
    // The score sheet has no Close button: Escape closes it too.
    f->ScoreSheetCmd->trigger();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == f->FormScP2; }, 2000));
    QTest::keyClick(f->FormScP2, Qt::Key_Escape);
    EXPECT_FALSE(f->FormScP2->isVisible());
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == f; }, 2000));
    EXPECT_TRUE(script.unexpected.empty());
}

// At a deal's end the open sheet is refilled; the sheet of the session's
// kind is the one the command shows.
TEST_F(ClosedReview, OpenSheetRefilledAtTheDealsEnd) {
    TFormMain* f = StartTeam();
    f->ScoreSheetCmd->trigger();
    ASSERT_TRUE(f->FormScP2->isVisible());
    EXPECT_FALSE(f->FormScP1->isVisible());
    QTableWidget* grid = f->FormScP2->StringGrid1;
    EXPECT_EQ(grid->item(1, 2), nullptr);  // deal 2 not yet played here
    CVglob& cv = Cv();
    cv.DealIndex = 2;
    cv.Declarer = NoSeat;
    cv.Contract.set("P.O.");
    ScoreDeal();
    ASSERT_NE(grid->item(1, 2), nullptr);
    EXPECT_EQ(grid->item(1, 2)->text(), Tx(193));
    EXPECT_EQ(grid->item(1, 10)->text(), Tx(193));  // the closed room passed it out too
    EXPECT_EQ(grid->item(1, 18)->text(), "0");
    EXPECT_TRUE(script.unexpected.empty());
}

}  // namespace
