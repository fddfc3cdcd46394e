// The Options dialogs, Select Deal, Review Play, the confirmation dialog,
// How to Play a Card and help at the real table; and the keyboard, the
// placement and the captions of the dialogs.
#include <QCheckBox>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLayout>
#include <QLibraryInfo>
#include <QUrl>

#include "CVdialog.h"
#include "CVsettings.h"
#include "CVtable.h"
#include "UnitCinf.h"
#include "UnitHowP.h"
#include "UnitLevl.h"
#include "UnitPmod.h"
#include "UnitSBC.h"
#include "UnitSbrd.h"
#include "UnitSeat.h"
#include "UnitSign.h"
#include "UnitVpla.h"
#include "engine/asmLevel.h"
#include "test_commands_harness.h"

namespace {

using namespace mb;
using mbtest::Answer;
using mbtest::CommandTable;

// D has to be named at the call, since it cannot be deduced from a lambda passed as a
// std::function. The result pairs a test for the dialog's class with the action to run on it, so a
// script entry says which dialog it expects as well as what to do there.
template <class D>
Answer DialogAnswer(const char* what, std::function<void(D*)> act) {
    // The action's static_cast relies on this test: act may run just on a widget the qobject_cast
    // has accepted. Both lambdas own what they need, act by copy, because they run long after this
    // function has returned.
    return {what, [](QWidget* w) { return qobject_cast<D*>(w) != nullptr; },
            [act](QWidget* w) { act(static_cast<D*>(w)); }};
}

// North 10, South 10, East 11, West 9: passed out.
const char* const Equal[4][4] = {
    {"", "Q", "A", "A"},
    {"J", "K", "K", "K"},
    {"Q", "AJ", "Q", "Q"},
    {"AK", "", "J", "J"},
};

// ------------------------------------------------------------ Player Mode

TEST_F(CommandTable, PlayerModeWithNoSeatTickedIsTheDemonstration) {
    // An empty ini leaves the built-in settings in force: the user plays South in normal mode,
    // which the first checks inside the dialog confirm.
    WriteIni("");
    f = Start();
    ToPlay(mbtest::SouthDeclares);
    ASSERT_TRUE(UserTurnIn(2));
    // Taken before the mode changes, as the mark for the progress check further down.
    const int trick = Cv().TrickNo;
    // The answer is queued before the command is triggered, because the dialog is answered while
    // trigger() is still running: script.Done() is asserted on the very next line. The other
    // scripted dialogs here follow the same order.
    script.Push(
        DialogAnswer<TDilgPmod>("Player Mode, multi-control, nothing ticked", [](TDilgPmod* d) {
            EXPECT_TRUE(d->RadioBtnNormal->isChecked());
            EXPECT_FALSE(d->CheckBox[South]->isEnabled());
            // The seat boxes are enabled by the choice of multi-control, so this must come before
            // they are touched.
            d->RadioBtnMulti->setChecked(true);
            EXPECT_TRUE(d->CheckBox[South]->isEnabled());
            // Multi-control with no seat ticked is stored as PlayerMode 0, not as the 3 that
            // multi-control has when seats are ticked. The four Control flags have to go to 0 with
            // it.
            for (QCheckBox* b : d->CheckBox) b->setChecked(false);
            d->BitBtn3->click();
        }));
    f->PlayerModeCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().PlayerMode, 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Cv().Control[s], 0);
    // The computer plays on at once; each trick waits for Continue.
    EXPECT_NE(Cv().TurnOwner, 1);
    EXPECT_FALSE(f->CardSelectMark->isVisible());
    ASSERT_TRUE(WaitFor([&] { return f->ContinueBtn->isVisible(); }));
    // The stop at the trick's end is held by the Continue button alone; WaitingForClick, the other
    // way of waiting, must stay off or two things would have to be answered.
    EXPECT_FALSE(Cv().WaitingForClick);
    // TrickNo has already moved on when Continue appears: with the dialog opened in trick 2, the
    // first stop shows 3 or more.
    EXPECT_GE(Cv().TrickNo, trick + 1);
    // Back to normal: the user plays South again.
    script.Push(DialogAnswer<TDilgPmod>("Player Mode, normal", [](TDilgPmod* d) {
        d->RadioBtnNormal->setChecked(true);
        d->BitBtn3->click();
    }));
    f->PlayerModeCmd->trigger();
    EXPECT_EQ(Cv().PlayerMode, 1);
    EXPECT_EQ(Cv().Control[South], 1);
    // Checked before the wait below: the button has to go during the command itself, not at some
    // later step of the play.
    EXPECT_FALSE(f->ContinueBtn->isVisible());
    ASSERT_TRUE(WaitFor([&] { return Settled(); }));
    EXPECT_EQ(Cv().TurnOwner, 1);
}

// The demonstration waits at a trick's end for Continue, and the declaring
// side is to lead: back in normal mode the Continue button goes and the
// user's lead is asked for at once, Hint included.
TEST_F(CommandTable, NormalModeAtATrickEndOffersTheHintForTheUsersLead) {
    WriteIni("PlayerMode=0\r\n");
    f = Start();
    ToPlay(mbtest::SouthDeclares);
    // Both conditions matter. South declares, so in normal mode the user leads from South and from
    // North; had a defender won the trick, the computer would lead first and the turn would not be
    // the user's straight after the change.
    ASSERT_TRUE(PlayUntil([&] {
        return f->ContinueBtn->isVisible() &&
               (Cv().NextToPlay == South || Cv().NextToPlay == North);
    }));
    EXPECT_FALSE(f->HintCmd->isEnabled());
    script.Push(DialogAnswer<TDilgPmod>("Player Mode, normal", [](TDilgPmod* d) {
        d->RadioBtnNormal->setChecked(true);
        d->BitBtn3->click();
    }));
    f->PlayerModeCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_FALSE(f->ContinueBtn->isVisible());
    // No WaitFor here: the turn has to be the user's by the time the command returns. An assertion
    // that waited would also pass if the lead were offered late.
    ASSERT_EQ(Cv().TurnOwner, 1);
    EXPECT_TRUE(f->HintCmd->isEnabled());
    EXPECT_TRUE(f->UndoCmd->isEnabled());
}

// The seat is given back while its own card is awaited. The mode change itself must then set the
// computer going, or the table would wait for a user who no longer controls East.
TEST_F(CommandTable, NormalModeInMidTrickLetsTheComputerPlayTheSeatItGotBack) {
    // The user plays South (declaring, with North) and East.
    WriteIni("PlayerMode=3\r\nControlSouth=1\r\nControlEast=1\r\n");
    f = Start();
    ToPlay(mbtest::SouthDeclares);
    ASSERT_TRUE(PlayUntil(
        [] { return Cv().TurnOwner == 1 && Cv().NextToPlay == East && !Cv().WaitingForClick; }));
    // Both numbers are kept because CardNo starts again with each trick. If East's card completes
    // trick 2, the play moves from card 4 of trick 2 to card 1 of trick 3: CardNo falls and
    // TrickNo alone shows the progress.
    const int trick = Cv().TrickNo, card = Cv().CardNo;
    script.Push(DialogAnswer<TDilgPmod>("Player Mode, normal", [](TDilgPmod* d) {
        EXPECT_TRUE(d->RadioBtnMulti->isChecked());
        EXPECT_TRUE(d->CheckBox[East]->isChecked());
        EXPECT_FALSE(d->CheckBox[North]->isChecked());
        d->RadioBtnNormal->setChecked(true);
        d->BitBtn3->click();
    }));
    f->PlayerModeCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().Control[East], 0);
    // East's card is on the table at once, by the computer.
    EXPECT_TRUE(Cv().TrickNo > trick || Cv().CardNo > card);
    // Tricks count from 1 and the record's rows from 0, hence trick - 1. A cell of three blanks
    // means that the seat has not played to the trick.
    EXPECT_NE(Cv().PlayRecord.trick[trick - 1][TrickCell(East)].view(), "   ");
}

// ------------------------------------------------------------ Change Seat

TEST_F(CommandTable, ChangeSeatInTheAuctionRepeatsItFromTheNewSeat) {
    WriteIni("");
    f = Start();
    ToStartPlay(mbtest::SouthDeclares);
    script.Push(DialogAnswer<TDilgSeat>("Change Seat to East", [](TDilgSeat* d) {
        EXPECT_TRUE(d->Item[South]->isChecked());
        d->Item[East]->setChecked(true);
        d->BitBtn1->click();
    }));
    // A snapshot, so that the check below counts just the question brought by the seat change and
    // not those answered on the way to this point.
    const int counted = script.allowedSeen;
    f->ChangeSeatCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().YourSeat, East);
    EXPECT_EQ(Cv().Control[East], 1);
    EXPECT_EQ(Cv().Control[South], 0);
    // East's count was asked this time, and East's announcement is at the bottom.
    EXPECT_EQ(script.allowedSeen, counted + 1);
    // Bidding and SideLabel are indexed by place at the table, not by seat: index 0 is the bottom,
    // which now belongs to East.
    EXPECT_EQ(f->Bidding[0]->text(), QString::number(Cv().SeatHcp[East]) + Tx(15));
    EXPECT_EQ(f->SideLabel[0]->text(), "E");
    EXPECT_TRUE(f->PlayStartBtn->isVisible());
    // Changing seat turns the table but leaves the cards with their seats, so the repeated auction
    // ends with the same declarer.
    EXPECT_EQ(Cv().Declarer, South);
}

// With South declaring, West makes the opening lead. Moving the user to West therefore makes the
// very first card of the replay the user's own, where the computer had led it before.
TEST_F(CommandTable, ChangeSeatInThePlayReplaysItFromTheNewSeat) {
    WriteIni("");
    f = Start();
    ToPlay(mbtest::SouthDeclares);
    ASSERT_TRUE(UserTurnIn(4));
    const std::string lead(Cv().PlayRecord.trick[0][TrickCell(West)].view());
    script.Push(DialogAnswer<TDilgSeat>("Change Seat to West", [](TDilgSeat* d) {
        d->Item[West]->setChecked(true);
        d->BitBtn1->click();
    }));
    f->ChangeSeatCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().YourSeat, West);
    // The play from the first card, West at the bottom: the user leads.
    ASSERT_TRUE(WaitFor([&] { return Settled(); }));
    EXPECT_EQ(Cv().TrickNo, 1);
    EXPECT_EQ(Cv().CardNo, 1);
    EXPECT_EQ(Cv().NextToPlay, West);
    EXPECT_EQ(Cv().TurnOwner, 1);
    // The computer's earlier lead has to be gone from the record, or the user would find the trick
    // already begun.
    EXPECT_EQ(Cv().PlayRecord.trick[0][TrickCell(West)].view(), "   ");
    int bottom = 0;
    // Hands holds a seat's cards suit by suit, so the four counts are added. Thirteen means that
    // West has a whole hand again before its lead.
    for (int s = 0; s < 4; ++s) bottom += HoldingCount(Cv().Hands[West][s].view());
    EXPECT_EQ(bottom, 13);
    PlayUserCard();
    EXPECT_NE(Cv().PlayRecord.trick[0][TrickCell(West)].view(), "   ");
    (void)lead;
}

// ------------------------------------------------------------ Level and Signals

TEST_F(CommandTable, LevelAndSignalsReachTheEngineOnTheNextCard) {
    WriteIni("");
    f = Start();
    AllowCounts();
    ToPlay(mbtest::EastDeclares);
    ASSERT_TRUE(UserTurnIn(2));
    ASSERT_EQ(Cv().Settings.PlayLevel, 1);
    script.Push(DialogAnswer<TDilgLevl>("Level 2", [](TDilgLevl* d) {
        // The dialog shows one item for each entry of LevelChoices. The first stands for level 1,
        // the value asserted just before, and the second for level 2.
        ASSERT_EQ(d->Item.size(), int(std::size(LevelChoices)));
        EXPECT_TRUE(d->Item[0]->isChecked());
        d->Item[1]->setChecked(true);
        d->OkBtn->click();
    }));
    f->LevelCmd->trigger();
    EXPECT_EQ(Cv().Settings.PlayLevel, 2);
    EXPECT_EQ(f->StatusBar2->text().right(1), "2");
    script.Push(DialogAnswer<TDilgSign>("Signals, Ace", [](TDilgSign* d) {
        EXPECT_TRUE(d->RadioButton1->isChecked());
        // The lead from ace and king is open to choice just while signals are on: RadioButton3 and
        // its text stay disabled until RadioButton2 is checked.
        EXPECT_FALSE(d->RadioButton3->isEnabled());
        EXPECT_FALSE(d->Text[1]->isEnabled());
        // The three headings stand out to the left of their conventions.
        for (int heading : {0, 7, 9})
            EXPECT_LT(d->Text[heading]->x(), d->Text[heading + 1]->x()) << heading;
        EXPECT_EQ(d->Text[6]->x(), d->Text[5]->x());
        d->RadioButton2->setChecked(true);
        EXPECT_TRUE(d->RadioButton3->isEnabled());
        EXPECT_TRUE(d->Text[1]->isEnabled());
        d->RadioButton3->setChecked(true);
        d->OkBtn->click();
    }));
    f->SignalsCmd->trigger();
    EXPECT_EQ(Cv().Settings.TrustSignals, 1);
    EXPECT_EQ(Cv().Settings.LeadFromAK, 1);
    // Before the next card the engine still has the old options; after it
    // the new ones, and the new level for the computer's side.
    ASSERT_EQ(Eng().opt.TrustSignals, 0);
    PlayUserCard();
    // The computer's cards follow the user's, so the engine's level is read once the table has
    // come to rest.
    ASSERT_TRUE(WaitFor([&] { return Settled(); }));
    EXPECT_EQ(Eng().level.PlayLevelByte, 2);
    EXPECT_EQ(Eng().opt.TrustSignals, 1);
    EXPECT_EQ(Eng().opt.LeadFromAKOption, 1);
}

// ------------------------------------------------------------ Select Deal, Review Play

TEST_F(CommandTable, SelectDealStartsTheChosenDeal) {
    WriteIni("");
    f = Start();
    ASSERT_TRUE(LoadSessionFromPath(
        WriteHands("three.hnd", {mbtest::MakeDeal(1, North, mbtest::SouthDeclares),
                                 mbtest::MakeDeal(2, North, mbtest::EastDeclares),
                                 mbtest::MakeDeal(3, North, mbtest::SouthDeclares)})));
    AllowCounts();
    script.Allow({"TDilgTarg", [](QWidget* w) { return qobject_cast<TDilgTarg*>(w) != nullptr; },
                  [](QWidget* w) { static_cast<TDilgTarg*>(w)->Button1->click(); }});
    script.Push(DialogAnswer<TDilgSbrd>("Select Deal 2", [](TDilgSbrd* d) {
        EXPECT_TRUE(d->Item[0]->isChecked());
        EXPECT_TRUE(d->Item[2]->isVisible());
        EXPECT_FALSE(d->Item[3]->isVisible());
        // The ampersand is taken out before comparing because it marks the item's accelerator and
        // is not part of the caption.
        EXPECT_EQ(d->Item[1]->text().remove('&'), Tx(352) + "  2");
        // The arrow key chooses the next deal.
        QTest::keyClick(d->Item[0], Qt::Key_Down);
        EXPECT_TRUE(d->Item[1]->isChecked());
        d->OkBtn->click();
    }));
    f->SelectBoardCmd->trigger();
    ASSERT_TRUE(script.Done());
    // DealIndex counts from 1 while the items count from 0, so Item[1] gives 2. East as declarer
    // confirms that the cards were changed too: of the three deals, the second alone is East's.
    EXPECT_EQ(Cv().DealIndex, 2);
    EXPECT_EQ(Cv().Declarer, East);
    // Cancel changes nothing.
    script.Push(DialogAnswer<TDilgSbrd>("Select Deal cancelled", [](TDilgSbrd* d) {
        EXPECT_TRUE(d->Item[1]->isChecked());
        // Another deal is chosen before Cancel, so that a dialog which stored its choice anyway
        // would turn DealIndex to 1 and be noticed.
        d->Item[0]->setChecked(true);
        d->CancelBtn->click();
    }));
    f->SelectBoardCmd->trigger();
    EXPECT_EQ(Cv().DealIndex, 2);
}

TEST_F(CommandTable, ReviewPlayAfterAClaimShowsTheWordsAndTheWinners) {
    WriteIni("");
    f = Start();
    ToPlay(mbtest::SouthDeclares);
    // The stop is at the first card of trick 3, with no click pending. Two tricks are then
    // complete in the record and the third row is still free for the words of the claim.
    ASSERT_TRUE(PlayUntil([] {
        return Cv().TrickNo == 3 && Cv().TurnOwner == 1 && !Cv().WaitingForClick &&
               Cv().CardNo == 1;
    }));
    // All the rest is the declarer's: the claim holds.
    Cv().MoverTricks = 0;
    Cv().OtherTricks = 15 - Cv().TrickNo;
    f->ClaimCmd->trigger();
    ASSERT_TRUE(WaitFor([&] { return f->FormSc->isVisible(); }));
    ASSERT_TRUE(f->ReviewPlayCmd->isEnabled());
    f->ReviewPlayCmd->trigger();
    // This dialog needs no scripted answer: trigger() returns while it is still open, so the test
    // looks at it directly and closes it at the end.
    TDilgVpla* v = f->DilgVpla;
    ASSERT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), Tx(350));
    // Two tricks played, the winner's card bold and underlined.
    for (int t = 0; t < 2; ++t) {
        // The fifth cell of a record row holds the trick's winner; ReviewWinnerCell turns it into
        // the column, 0 to 3, or -1 for none. The comparison below then covers both sides: the
        // winner's card has the marks and the three others lack them.
        const int w = ReviewWinnerCell(Cv().PlayRecord.trick[t][4]);
        ASSERT_GE(w, 0);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(v->Cell[t][c]->text().startsWith("<b><u>"), c == w) << t << ' ' << c;
    }
    // The claim words in trick 3, dashes after them.
    EXPECT_EQ(v->Cell[2][0]->text(), "C&nbsp;l") << mbtest::RecordText(Cv().PlayRecord);
    // A cell is three characters wide, so the word is spread with two letters and a blank between
    // them to a cell: C l, a i, then m. Blanks are turned into non-breaking spaces, as HTML would
    // otherwise drop or merge them.
    EXPECT_EQ(v->Cell[2][1]->text(), "a&nbsp;i");
    EXPECT_EQ(v->Cell[2][2]->text(), "m&nbsp;&nbsp;");
    EXPECT_EQ(v->Cell[12][3]->text(), "&nbsp;-&nbsp;");
    v->CloseBtn->click();
    EXPECT_FALSE(v->isVisible());
}

TEST(ReviewCells, SuitSymbolRankAndColour) {
    struct Row {
        const char* cell;
        int symbolNo;
        bool winner;
        const char* shown;
    };
    // The first character gives the suit symbol and its colour, the rest the rank without its
    // padding. Under symbolNo 1 the queen of "SQ " becomes D, and as the winner it is wrapped in
    // bold and underline. A dash cell is no card: it keeps its blanks and gets no colour.
    const Row rows[] = {
        {"HK ", 0, false, "<span style=\"color:#c00000\">\u2665</span>K"},
        {"SQ ", 1, true, "<b><u><span style=\"color:black\">\u2660</span>D</u></b>"},
        {"C10", 0, false, "<span style=\"color:black\">\u2663</span>10"},
        {"DT ", 3, false, "<span style=\"color:#c00000\">\u2666</span>T"},
        {" - ", 0, false, "&nbsp;-&nbsp;"},
    };
    for (const Row& r : rows) {
        Cell3 c;
        c.set(r.cell);
        EXPECT_EQ(ReviewCellText(c, r.symbolNo, r.winner).toStdString(), r.shown) << r.cell;
    }
    Cell3 w;
    // The winner's letter stands after a blank. E gives column 3, and a dash, for a trick without
    // a winner, gives -1.
    w.set(" E");
    EXPECT_EQ(ReviewWinnerCell(w), 3);
    w.set(" -");
    EXPECT_EQ(ReviewWinnerCell(w), -1);
}

// ------------------------------------------------------------ confirmation

TEST_F(CommandTable, ConfirmationAnswersAndCanBeTurnedOff) {
    WriteIni("");
    f = Start();
    TDilgCinf* d = f->DilgCinf;
    EXPECT_EQ(d->windowTitle(), Tx(12));
    EXPECT_EQ(d->Label1->text(), Tx(500));
    EXPECT_EQ(d->YesBtn->text(), Tx(4));
    EXPECT_EQ(d->NoBtn->text(), Tx(5));
    EXPECT_TRUE(d->CheckBox1->isChecked());
    script.Push(DialogAnswer<TDilgCinf>("No", [](TDilgCinf* c) { c->NoBtn->click(); }));
    // Confirm() returns after the dialog is answered, so its result can be checked at once.
    // Answering No with the box still ticked leaves the question on.
    EXPECT_FALSE(d->Confirm());
    EXPECT_EQ(d->Answer, 0);
    EXPECT_TRUE(d->QuestionOn);
    // Yes with the box unticked: the question is off for the run.
    script.Push(DialogAnswer<TDilgCinf>("Yes, unticked", [](TDilgCinf* c) {
        c->CheckBox1->setChecked(false);
        c->YesBtn->click();
    }));
    EXPECT_TRUE(d->Confirm());
    EXPECT_FALSE(d->QuestionOn);
    // Nothing is queued for this call: with QuestionOn false, Confirm() has to return true without
    // opening the dialog at all.
    EXPECT_TRUE(d->Confirm()) << "no question, the answer is yes";
    EXPECT_TRUE(script.Done());
}

// ------------------------------------------------------------ How to Play a Card

TEST_F(CommandTable, HowToPlayOpensOncePerRunAndWritesShowInfo) {
    struct Row {
        bool keep;
        int written;
    };
    // Each row is a whole run, from Start to ShutDown, because the dialog's opening by itself is
    // limited to once a run.
    for (const Row r : {Row{false, 0}, Row{true, 1}}) {
        WriteIni("ShowInfo=1\r\n");
        f = Start();
        f->activateWindow();
        // The dialog opens when the window is activated, so the activation is forced here and does
        // not depend on a window manager.
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(WaitFor([&] { return f->DilgHowP->isVisible(); }, 5000));
        TDilgHowP* h = f->DilgHowP;
        EXPECT_TRUE(h->CheckBox1->isChecked());
        EXPECT_EQ(h->Label[0]->text(), Tx(272));
        h->CheckBox1->setChecked(r.keep);
        h->CloseBtn->click();
        EXPECT_FALSE(h->isVisible());
        EXPECT_EQ(ReadShowInfo(SettingsPath(bin)), r.written);
        // The file and the memory part ways here. The file keeps the user's wish for the next run,
        // 1 if the box stayed ticked, while the setting in memory drops to 0 in both rows so that
        // this run does not ask again.
        EXPECT_EQ(Cv().Settings.ShowInfo, 0);
        // Activated again in the same run: it stays closed.
        f->hide();
        f->show();
        f->activateWindow();
        QApplication::setActiveWindow(f);
        // That something does not happen cannot be waited for by a condition, so the event loop
        // runs for a fixed moment in which a second opening would show.
        QTest::qWait(50);
        EXPECT_FALSE(h->isVisible());
        // From the Help menu it opens whenever asked.
        f->HowtoPlayCardCmd->trigger();
        EXPECT_TRUE(h->isVisible());
        EXPECT_EQ(h->CheckBox1->isChecked(), r.keep);
        h->close();
        ShutDown();
    }
}

// ------------------------------------------------------------ help

class HelpUrls : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    // QDesktopServices calls this by its name, "open", through the meta-object system. It must
    // therefore stay a slot taking a QUrl, and the class needs Q_OBJECT and the moc include at the
    // end of the file.
    void open(const QUrl& u) { urls << u; }
};

TEST_F(CommandTable, HelpOpensTheLanguagesPageAtItsAnchor) {
    HelpUrls seen;
    QDesktopServices::setUrlHandler("file", &seen, "open");
    for (const char* page : {"help_en.htm", "help_fr.htm"})
        QFile::copy(QString(MB_SOURCE_DATA) + "/" + page, bin + page);
    QFile::copy(QString(MB_SOURCE_DATA) + "/terms_fr.TXT", bin + "terms_fr.TXT");
    struct Row {
        // A pointer to member and not a QAction pointer, so that the table does not depend on a
        // particular window: f is assigned anew by each Start().
        QAction* TFormMain::*cmd;
        const char* anchor;
    };
    const Row rows[] = {{&TFormMain::RuleOfMiniBridgeCmd, "MiniBridge"},
                        {&TFormMain::WhatIsTeamMatchCmd, "TeamMatch"},
                        {&TFormMain::HandFileFormatCmd, "HandFile"},
                        {&TFormMain::ContractBridgeSoftwareCmd, "ZelvoBridge"}};
    WriteIni("Language=2\r\n");
    f = Start();
    for (const Row& r : rows) {
        // Emptied for each command, so that a size of 1 means this command opened exactly one
        // page.
        seen.urls.clear();
        (f->*r.cmd)->trigger();
        ASSERT_EQ(seen.urls.size(), 1) << r.anchor;
        // The path and the anchor are compared apart, as toLocalFile() leaves the fragment out.
        EXPECT_EQ(seen.urls[0].toLocalFile(), bin + "help_fr.htm");
        EXPECT_EQ(seen.urls[0].fragment(), r.anchor);
    }
    ShutDown();
    // English: the page in English, and the software's own dialog.
    WriteIni("");
    f = Start();
    seen.urls.clear();
    f->HandFileFormatCmd->trigger();
    ASSERT_EQ(seen.urls.size(), 1);
    EXPECT_EQ(seen.urls[0].toLocalFile(), bin + "help_en.htm");
    script.Push(DialogAnswer<TDilgSBC>("Contract Bridge Software", [](TDilgSBC* d) {
        EXPECT_EQ(d->windowTitle(), Tx(900));
        EXPECT_EQ(d->Label[0]->text(), Tx(258));
        d->OkBtn->click();
    }));
    f->ContractBridgeSoftwareCmd->trigger();
    EXPECT_TRUE(script.Done());
    // The handler is registered for the whole process and points to seen, which is local to this
    // test, so it is taken back before the test ends.
    QDesktopServices::unsetUrlHandler("file");
}

// Each help page's hand-file example is a file the reader takes: deal 1,
// dealer North, every anchor present.
TEST(HelpPages, EveryLanguageHasTheAnchorsAndAReadableExample) {
    // The pages are found by pattern, so a help page added for another language is checked without
    // a change here.
    const QStringList pages = QDir(MB_SOURCE_DATA).entryList({"help_*.htm"});
    ASSERT_TRUE(pages.contains("help_fr.htm"));
    for (const QString& name : pages) {
        QFile file(QString(MB_SOURCE_DATA) + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        for (const char* a : {"MiniBridge", "TeamMatch", "HandFile", "ZelvoBridge"})
            EXPECT_TRUE(page.contains(QString("id=\"%1\"").arg(a)))
                << name.toStdString() << ' ' << a;
        // The opening tag and its line break are 6 characters, which the cut below skips. With
        // from at 100 and to at 400, the example starts at 106 and is 294 characters long.
        const int from = page.indexOf("<pre>\n"), to = page.indexOf("</pre>");
        ASSERT_TRUE(from >= 0 && to > from) << name.toStdString();
        const std::string example = page.mid(from + 6, to - from - 6).toStdString();
        HandDeals deals;
        HandFileError err;
        ASSERT_TRUE(ReadHandText(example, HandRules::Game, deals, err)) << name.toStdString();
        ASSERT_EQ(deals.count, 1);
        EXPECT_EQ(deals.deal[0].boardNo, 1) << name.toStdString();
        EXPECT_EQ(deals.deal[0].dealer, North) << name.toStdString();
    }
}

// ------------------------------------------------------------ what a player hit

TEST_F(CommandTable, EnterPressesTheButtonTheTableOffers) {
    // In the demonstration no card is asked of the user, so the three buttons come up one after
    // another and Enter is the one input needed.
    WriteIni("PlayerMode=0\r\n");
    f = Start();
    ASSERT_TRUE(LoadSessionFromPath(
        WriteHands("d.hnd", {mbtest::MakeDeal(1, North, mbtest::SouthDeclares)})));
    f->activateWindow();
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(f->AuctionStartBtn->isVisible());
    // The key goes to the window, not to the button, so the window itself has to find the button
    // on offer. Return and the keypad's Enter are different key codes, and both are tried.
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(Cv().GamePhase, 1) << "Enter pressed Start Bidding";
    ASSERT_TRUE(f->PlayStartBtn->isVisible());
    QTest::keyClick(f, Qt::Key_Enter);
    EXPECT_EQ(Cv().GamePhase, 2) << "Enter pressed Start Play";
    ASSERT_TRUE(WaitFor([&] { return f->ContinueBtn->isVisible(); }));
    const int trick = Cv().TrickNo;
    QTest::keyClick(f, Qt::Key_Return);
    // Two outcomes count as success: the button is gone for now, or the play has already reached
    // the end of a later trick and shows it again. Looking at the button alone would mistake the
    // second for a failure.
    ASSERT_TRUE(WaitFor([&] { return Cv().TrickNo > trick || !f->ContinueBtn->isVisible(); }));
    EXPECT_FALSE(f->ContinueBtn->isVisible() && Cv().TrickNo == trick) << "Enter pressed Continue";
}

TEST_F(CommandTable, TargetDialogChosenFromTheKeyboardAndKeptInsideTheWindow) {
    WriteIni("");
    f = Start();
    ASSERT_TRUE(LoadSessionFromPath(
        WriteHands("d.hnd", {mbtest::MakeDeal(1, North, mbtest::SouthDeclares)})));
    AllowCounts();
    const QRect window = f->frameGeometry();
    Answer byKeyboard = DialogAnswer<TDilgTarg>("TDilgTarg by keyboard", [window](TDilgTarg* d) {
        EXPECT_TRUE(window.contains(d->frameGeometry()))
            << "the dialog stays on the table: " << d->frameGeometry().x() << ','
            << d->frameGeometry().y() << ' ' << d->frameGeometry().width() << 'x'
            << d->frameGeometry().height() << " in " << window.x() << ',' << window.y() << ' '
            << window.width() << 'x' << window.height();
        // The keyboard starts on the checked target; Down chooses Game.
        ASSERT_EQ(d->focusWidget(), d->TargetItem[0]);
        QTest::keyClick(d->TargetItem[0], Qt::Key_Down);
        EXPECT_TRUE(d->TargetItem[1]->isChecked());
        // Tab goes to the checked trump, not to an item it does not choose.
        EXPECT_EQ(d->TargetItem[0]->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(d->TrumpItem[0]->focusPolicy(), Qt::StrongFocus);
        QTest::keyClick(d->TrumpItem[0], Qt::Key_Up);  // wraps to clubs
        EXPECT_TRUE(d->TrumpItem[4]->isChecked());
        // Each item has its letter: spades.
        const QString spades = d->TrumpItem[1]->text();
        const int amp = spades.indexOf('&');
        // Without an accelerator amp would be -1 and the letter read below would be the caption's
        // first, so the test stops here.
        ASSERT_GE(amp, 0);
        QApplication::setActiveWindow(d);
        // The accelerator presses the item (its click follows a moment later).
        QTest::keyClick(d->TrumpItem[4], Qt::Key(spades[amp + 1].toUpper().unicode()),
                        Qt::AltModifier);
        EXPECT_TRUE(d->TrumpItem[1]->isDown());
        // Return is sent before the click of the pressed spades item has arrived, so clubs is
        // still the chosen trump when the dialog closes. Game in clubs is at the five level, hence
        // the 5C expected below, padded to four characters.
        QTest::keyClick(d->TrumpItem[4], Qt::Key_Return);
    });
    script.Push(byKeyboard);
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().Contract.view(), "5C  ");
}

TEST(RadioKeys, AcceleratorsAreLettersOfTheirOwn) {
    mbtest::EnsureApp();
    QWidget w;
    QList<QAbstractButton*> b;
    // The buttons are children of w and are deleted with it.
    for (const char* t : {"Clubs", "Cards", "C&at", "Dog"}) b << new QRadioButton(t, &w);
    AddAccelerators(b);
    EXPECT_EQ(b[0]->text(), "&Clubs");
    // A letter already marked in any caption is taken, even in a later one. Clubs gets C; in Cards
    // the C is used and the a belongs to "C&at", so the r is the first one free.
    EXPECT_EQ(b[1]->text(), "Ca&rds");
    EXPECT_EQ(b[2]->text(), "C&at");
    EXPECT_EQ(b[3]->text(), "&Dog");
}

TEST(DialogPlace, KeptInsideWithTheAnchorWhereItFits) {
    const QRect area(100, 50, 784, 600);
    EXPECT_EQ(KeepInside(area, {200, 120}, {300, 200}), QPoint(200, 120));
    // The area spans x from 100 to 884 and y from 50 to 650. A dialog 300 wide at 700 would end at
    // 1000, so it moves left to 884 - 300 = 584. In the same way a height of 200 at 600 moves up
    // to 650 - 200 = 450, and a position before the left or top edge is raised to that edge.
    EXPECT_EQ(KeepInside(area, {700, 120}, {300, 200}), QPoint(584, 120));
    EXPECT_EQ(KeepInside(area, {700, 600}, {300, 200}), QPoint(584, 450));
    EXPECT_EQ(KeepInside(area, {20, 10}, {300, 200}), QPoint(100, 50));
}

// The captions of every button of the window and its dialogs fit, in
// every language shipped.
TEST_F(CommandTable, CaptionsFitTheirButtonsInEveryLanguage) {
    const QStringList files = QDir(MB_SOURCE_DATA).entryList({"terms_*.TXT"});
    // Guards against a wrong data path: with no files found the loop would skip every language and
    // the test would pass with nothing checked.
    ASSERT_GE(files.size(), 2);
    static constexpr struct {
        const char* suffix;
        int language;
    } Languages[] = {{"_en", 0}, {"_jp", 1}, {"_fr", 2}, {"_sc", 3}, {"_tc", 4}};
    for (const auto& l : Languages) {
        const QString file = QString("terms%1.TXT").arg(l.suffix);
        if (!files.contains(file)) continue;
        // QFile::copy does not overwrite, so an existing copy has to go first or its texts would
        // be the ones measured.
        QFile::remove(bin + file);
        QFile::copy(QString(MB_SOURCE_DATA) + "/" + file, bin + file);
        WriteIni(QString("Language=%1\r\n").arg(l.language));
        f = Start();
        // The big buttons with each caption they take.
        for (int text : {160, 161, 162, 163}) {
            SetBigButtonCaption(f->AuctionStartBtn, Tx(text));
            EXPECT_TRUE(CaptionFits(f->AuctionStartBtn->font(), f->AuctionStartBtn->text(),
                                    f->AuctionStartBtn->width()))
                << file.toStdString() << " text " << text << ": " << Tx(text).toStdString();
            // Any caption can be made to fit by a small enough font, so the size has a lower limit
            // as well.
            EXPECT_GE(f->AuctionStartBtn->font().pointSize(), 10)
                << file.toStdString() << ' ' << text;
        }
        // Every dialog's buttons, laid out as shown.
        for (QDialog* d : f->findChildren<QDialog*>()) {
            // Laid out as when it is shown, without waiting for an answer.
            const Qt::WindowModality modality = d->windowModality();
            d->setWindowModality(Qt::NonModal);
            d->show();
            // The layout is done while events are handled; without this the widths below could be
            // those from before the dialog was shown.
            QApplication::processEvents();
            for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
                // Hidden buttons are left out, since the layout gives them no width worth
                // checking.
                if (b->text().isEmpty() || !b->isVisibleTo(d)) continue;
                const QFontMetrics fm(b->font());
                QString t = b->text();
                t.remove('&');
                // Two checks work together: the caption must fit the width the button asks for,
                // and the width the layout gave it must not be less than its minimum.
                EXPECT_LE(fm.horizontalAdvance(t), b->sizeHint().width())
                    << file.toStdString() << ' ' << d->objectName().toStdString() << ' '
                    << b->objectName().toStdString();
                EXPECT_GE(b->width(), b->minimumSizeHint().width())
                    << file.toStdString() << ' ' << d->objectName().toStdString() << ' '
                    << b->objectName().toStdString();
            }
            d->hide();
            d->setWindowModality(modality);
        }
        ShutDown();
    }
}

TEST_F(CommandTable, YesAndNoInTheLanguageOfTheTexts) {
    QFile::copy(QString(MB_SOURCE_DATA) + "/terms_fr.TXT", bin + "terms_fr.TXT");
    WriteIni("Language=2\r\nSymbolNo=1\r\nYourSeat=0\r\n");
    f = Start();
    // The checks below compare the box with Tx itself and would hold with English texts too, so it
    // is made certain here that the French ones are loaded.
    ASSERT_EQ(Tx(4), "&Oui");
    ASSERT_TRUE(LoadSessionFromPath(
        WriteHands("d.hnd", {mbtest::MakeDeal(1, North, mbtest::SouthDeclares)})));
    AllowCounts();
    // North is dummy: asked whether to play South's cards.
    script.Push({"dummy's question",
                 [](QWidget* w) {
                     // A QMessageBox has no class of its own to be known by, so the question is
                     // recognised by its text.
                     auto* b = qobject_cast<QMessageBox*>(w);
                     return b && b->text() == Tx(63);
                 },
                 [](QWidget* w) {
                     auto* b = static_cast<QMessageBox*>(w);
                     EXPECT_EQ(b->button(QMessageBox::Yes)->text(), Tx(4));
                     EXPECT_EQ(b->button(QMessageBox::No)->text(), Tx(5));
                     EXPECT_EQ(b->windowTitle(), Tx(12));
                     b->button(QMessageBox::No)->click();
                 }});
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(Cv().SeatsSwapped);
    // Qt's own boxes speak French as well, where Qt ships the translation.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm")) {
        // The box is not shown: its standard buttons have their captions as soon as it is built.
        QMessageBox plain(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
        EXPECT_NE(plain.button(QMessageBox::Yes)->text().remove('&'), "Yes");
    }
}

TEST_F(CommandTable, ANewSessionAfterAPassedOutDealShowsAnEmptyTable) {
    WriteIni("");
    f = Start();
    ASSERT_TRUE(LoadSessionFromPath(WriteHands("p.hnd", {mbtest::MakeDeal(1, East, Equal)})));
    AllowCounts();
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    ASSERT_TRUE(Cv().Contract.passedOut());
    // The panel has to be visible first, or finding it hidden after the new session is loaded
    // would prove nothing.
    ASSERT_TRUE(f->AuctionPanel->isVisible());
    f->FormSc->hide();
    ASSERT_TRUE(LoadSessionFromPath(
        WriteHands("q.hnd", {mbtest::MakeDeal(1, North, mbtest::SouthDeclares)})));
    EXPECT_FALSE(f->AuctionPanel->isVisible());
    for (QFrame* p : f->BidPanel) EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(f->DealerSide->isVisible());
    EXPECT_FALSE(f->ContractLabelBd[1]->isVisible());
    EXPECT_TRUE(f->AuctionStartBtn->isVisible());
}

}  // namespace

#include "test_options.moc"
