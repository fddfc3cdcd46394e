// The table and the windows around it: the last deal's score window gives
// way to the next deal, the session's end keeps the last hands without the
// invitation over them, a failed load leaves an empty table and panel, the
// score sheet's buttons wait while the game is busy, Save Hands starts
// where the hand files were last looked for, and help without a browser
// says where its page is.
#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QToolButton>

#include "CVforms.h"
#include "records/forms/UnitFop1.h"
#include "records/forms/UnitScP.h"
#include "records/forms/UnitSvHn.h"
#include "test_commands_harness.h"

namespace {

using namespace mb;
using mbtest::CommandTable;

// Under a display, MB_SHOT_HOLD=N keeps the windows N seconds at the
// moment a player would look at, for a screenshot.
void HoldForShot() {
    if (const char* hold = std::getenv("MB_SHOT_HOLD")) QTest::qWait(std::atoi(hold) * 1000);
}

class TableWindows : public CommandTable {
  protected:
    // A session of `deals` deals in which South declares, the user's
    // counts and contract answered whenever asked.
    void LoadSession(int deals) {
        std::initializer_list<HandDeal> all = {MakeDeal(1, North, mbtest::SouthDeclares),
                                               MakeDeal(2, North, mbtest::SouthDeclares)};
        mb::HandDeals list;
        for (const auto& d : all)
            if (list.count < deals) list.deal[list.count++] = d;
        const QString path = hands + "session.hnd";
        ASSERT_TRUE(WriteHandFile(path.toStdString(), list));
        ASSERT_TRUE(LoadSessionFromPath(path));
        AllowCounts();
        script.Allow({"TDilgTarg",
                      [](QWidget* w) { return qobject_cast<TDilgTarg*>(w) != nullptr; },
                      [](QWidget* w) { static_cast<TDilgTarg*>(w)->Button1->click(); }});
    }
    void PlayDeal() {
        QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
        ASSERT_TRUE(f->PlayStartBtn->isVisible());
        QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
        PlayToTheEnd();
        ASSERT_TRUE(WaitFor([] { return Cv().DealScored && Cv().DealEnded; }));
    }
    static mb::HandDeal MakeDeal(int board, int dealer, const char* const deal[4][4]) {
        return mbtest::MakeDeal(board, dealer, deal);
    }
    int CardsShown() const {
        int n = 0;
        for (int k = 0; k < 52; ++k) n += f->Image[k]->isVisible();
        return n;
    }
};

// Enter at the end of a deal starts the next one: the old score window
// goes, so the new announcements are not under it.
TEST_F(TableWindows, ScoreWindowClosesWhenTheNextDealStarts) {
    WriteIni("");
    f = Start();
    LoadSession(2);
    PlayDeal();
    ASSERT_TRUE(f->FormSc->isVisible());
    ASSERT_TRUE(f->AuctionStartBtn->isVisible());
    f->activateWindow();
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(Cv().DealIndex, 2);
    EXPECT_FALSE(f->FormSc->isVisible());
    HoldForShot();
    // The Last Deal command still shows it.
    ASSERT_TRUE(f->LastDealCmd->isEnabled());
    f->LastDealCmd->trigger();
    EXPECT_TRUE(f->FormSc->isVisible());
}

// The session's last deal over: its hands stay face up, with neither Start
// Bidding nor the invitation across them, and the commands of a deal under
// way are off as when the invitation shows.
TEST_F(TableWindows, SessionEndKeepsTheHandsWithoutTheInvitation) {
    WriteIni("");
    f = Start();
    LoadSession(1);
    PlayDeal();
    // The player closes the score window to look at the deal.
    f->FormSc->close();
    HoldForShot();
    EXPECT_EQ(CardsShown(), 52);
    EXPECT_FALSE(f->SessionStartLabel->isVisible());
    EXPECT_FALSE(f->AuctionStartBtn->isVisible());
    EXPECT_FALSE(f->ButtonBorder->isVisible());
    EXPECT_FALSE(f->UndoCmd->isEnabled());
    EXPECT_FALSE(f->HintCmd->isEnabled());
    EXPECT_FALSE(f->ClaimCmd->isEnabled());
    EXPECT_FALSE(f->NextBoardCmd->isEnabled());
    EXPECT_TRUE(f->ReviewPlayCmd->isEnabled());
    // Cancel and Expose of the last deal ends the session the same way.
    f->RebidCmd->trigger();
    ASSERT_TRUE(f->PlayStartBtn->isVisible());
    f->CancelandExposeCmd->trigger();
    EXPECT_EQ(CardsShown(), 52);
    EXPECT_FALSE(f->SessionStartLabel->isVisible());
    EXPECT_FALSE(f->UndoCmd->isEnabled());
}

// A hand file that fails to load: the table is empty before the message
// comes (no old hands, no invitation across them), and afterwards the
// panel and the status bar show no session, as at start-up.
TEST_F(TableWindows, FailedLoadClearsTheTablePanelAndStatusBar) {
    WriteIni("");
    f = Start();
    const QString startBoard = f->BoardNoLabel->text();
    LoadSession(2);
    PlayDeal();
    ASSERT_EQ(f->BoardNoLabel->text(), Tx(186) + "  1");
    ASSERT_FALSE(f->StatusBar1->text().isEmpty());
    QFile bad(hands + "bad.hnd");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("        1              N\r\n        AKQ\r\n");
    bad.close();
    int cardsBehindTheBox = -1;
    bool invitationBehindTheBox = true;
    script.Push({"hand file error",
                 [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                 [&](QWidget* w) {
                     cardsBehindTheBox = CardsShown();
                     invitationBehindTheBox = f->SessionStartLabel->isVisible();
                     static_cast<QMessageBox*>(w)->done(QMessageBox::Ok);
                 }});
    EXPECT_FALSE(LoadSessionFromPath(hands + "bad.hnd"));
    ASSERT_TRUE(script.Done());
    HoldForShot();
    EXPECT_EQ(cardsBehindTheBox, 0);
    EXPECT_FALSE(invitationBehindTheBox);
    EXPECT_EQ(CardsShown(), 0);
    EXPECT_TRUE(f->SessionStartLabel->isVisible());
    EXPECT_EQ(f->BoardNoLabel->text(), startBoard);
    EXPECT_EQ(f->BoardNoLabel->text(), Tx(185));
    EXPECT_TRUE(f->DealerLabel->text().isEmpty());
    EXPECT_TRUE(f->StatusBar1->text().isEmpty());
    EXPECT_FALSE(f->FormSc->isVisible());
}

// While the game is busy (a wait, a dealing, a decision) the score sheet's
// File and Print buttons open nothing; once it is free, File asks.
TEST_F(TableWindows, SheetButtonsWaitWhileTheGameIsBusy) {
    WriteIni("");
    f = Start();
    LoadSession(1);
    f->ScoreSheetCmd->trigger();
    ASSERT_TRUE(f->FormScP1->isVisible());
    Cv().Busy = true;
    f->FormScP1->FileBtn->click();
    f->FormScP1->PrintBtn->click();
    EXPECT_TRUE(AskFileTarget(f, FileKind::ScoreSheet, hands).mode == FileTarget::None);
    Cv().Busy = false;
    EXPECT_TRUE(script.unexpected.empty()) << script.unexpected.front();
    script.Push({"TDilgFop1", [](QWidget* w) { return qobject_cast<TDilgFop1*>(w) != nullptr; },
                 [](QWidget* w) { static_cast<TDilgFop1*>(w)->CancelBtn->click(); }});
    f->FormScP1->FileBtn->click();
    EXPECT_TRUE(script.Done());
}

// Save Hands starts its file dialog in the folder the hand files were last
// loaded from, as the score sheets do, not always in MyHands.
TEST_F(TableWindows, SaveHandsStartsWhereTheHandsWereLoaded) {
    WriteIni("");
    f = Start();
    QDir(tmp.path()).mkpath("elsewhere");
    const QString elsewhere = tmp.path() + "/elsewhere";
    mb::HandDeals one;
    one.deal[one.count++] = MakeDeal(1, North, mbtest::SouthDeclares);
    ASSERT_TRUE(WriteHandFile((elsewhere + "/one.hnd").toStdString(), one));
    script.Push(mbtest::FileAnswer(elsewhere + "/one.hnd"));
    f->LoadHandFromFileCmd->trigger();
    ASSERT_TRUE(script.Done());
    ASSERT_EQ(Cv().GamePhase, 0);
    QString started;
    script.Push({"TDilgSvHn", [](QWidget* w) { return qobject_cast<TDilgSvHn*>(w) != nullptr; },
                 [](QWidget* w) {
                     auto* d = static_cast<TDilgSvHn*>(w);
                     d->CheckBox[0]->setChecked(true);
                     d->SaveBtn->click();
                 },
                 true});
    script.Push({"TDilgFop1", [](QWidget* w) { return qobject_cast<TDilgFop1*>(w) != nullptr; },
                 [](QWidget* w) { static_cast<TDilgFop1*>(w)->OkBtn->click(); }, true});
    script.Push({"file dialog", [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                 [&started](QWidget* w) {
                     auto* d = static_cast<QFileDialog*>(w);
                     started = d->directory().absolutePath();
                     d->reject();
                 },
                 false});
    // Cancelled file dialog: the options come back, and are cancelled.
    script.Push({"TDilgFop1 again",
                 [](QWidget* w) { return qobject_cast<TDilgFop1*>(w) != nullptr; },
                 [](QWidget* w) { static_cast<TDilgFop1*>(w)->CancelBtn->click(); }});
    f->SaveHandsCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(QDir(started).canonicalPath(), QDir(elsewhere).canonicalPath());
}

// A receiver without the slot the handler names: QDesktopServices then
// reports that nothing opened the page, as on a desktop without a browser.
class NoBrowser : public QObject {
    Q_OBJECT
};

TEST_F(TableWindows, HelpWithoutABrowserSaysWhereThePageIs) {
    QFile::copy(QString(MB_SOURCE_DATA) + "/help_en.htm", bin + "help_en.htm");
    WriteIni("");
    f = Start();
    NoBrowser none;
    QDesktopServices::setUrlHandler("file", &none, "noSuchSlot");
    QString seen;
    script.Push(mbtest::BoxStarting(Tx(740), &seen));
    f->HandFileFormatCmd->trigger();
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(seen, Tx(740) + "\n" + QDir::toNativeSeparators(bin + "help_en.htm"));
}

}  // namespace

#include "test_table_windows.moc"
