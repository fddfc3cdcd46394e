/*
 * Builds the main window with its table and menus, and turns clicks, keys and menu commands into
 * steps of the game. The handlers hold little logic: they test the shared state in Cv() and pass
 * on to functions such as StartAuction, PlayStep and TimerStep. GamePhase, DealEnded, TurnOwner
 * and WaitingForClick decide whether a click or key counts as a card, as the end of a trick or as
 * nothing. Busy turns input away while a wait or a computer decision is running, so a new handler
 * that changes the game should test it first.
 */
#include "UnitMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVdisp.h"
#include "CVforms.h"
#include "CVlayout.h"
#include "CVnewses.h"
#include "CVplay.h"
#include "CVrestrict.h"
#include "CVteam.h"
#include "UnitAbou.h"
#include "records/forms/UnitAnim.h"
#include "records/forms/UnitSc.h"
#include "records/forms/UnitScP.h"
#include "records/forms/UnitSvHn.h"

namespace mb {

namespace {
TFormMain* theFormMain = nullptr;
}

TFormMain* FormMain() { return theFormMain; }

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent) {
    theFormMain = this;
    InstallFormsTexts();
    CVglob& cv = Cv();
    setObjectName("FormMain");
    setWindowTitle("Zelvo MiniBridge");

    // The table's size class from the desktop and ScreenSizeMax.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    bool tooSmall = false;
    cv.ScreenClass = ChooseScreenClass(DesktopClass(desk.width(), desk.height()),
                                       cv.Settings.ScreenSizeMax, tooSmall);
    if (tooSmall) {
        cv.ScreenClass = 0;
        QMessageBox::critical(nullptr, cv.ErrorCaption, "Screen size is too small.");
        cv.StartFailed = true;
        // QCoreApplication::exit has no effect before the event loop runs, so the call is queued.
        // Until then construction goes on with size class 0, and StartFailed marks the failure.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(8); }, Qt::QueuedConnection);
    }

    auto* table = new QWidget(this);
    table->setObjectName("Table");
    setCentralWidget(table);
    // Comes before the connects below, which need the buttons and card labels to exist.
    CreateTableControls(table, *this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    Timer1->setInterval(5);
    connect(Timer1, &QTimer::timeout, this, &TFormMain::Timer1Timer);

    connect(AuctionStartBtn, &QPushButton::clicked, this, &TFormMain::AuctionStartBtnClick);
    connect(PlayStartBtn, &QPushButton::clicked, this, &TFormMain::PlayStartBtnClick);
    connect(ContinueBtn, &QPushButton::clicked, this, &TFormMain::ContinueBtnClick);
    for (int k = 0; k < 52; ++k)
        connect(Image[k], &ClickLabel::clicked, this, [this, k] { CardClickCB(k); });
    for (int p = 0; p < 4; ++p)
        connect(PlayCard[p], &ClickLabel::clicked, this, &TFormMain::FormClick);
    table->installEventFilter(this);
    CenterPanel->installEventFilter(this);

    // Comes before SetCaptions, which writes to the menus and actions made here.
    CreateMenus();
    // Keyboard play: every key of the application passes the filter.
    qApp->installEventFilter(this);
    OpenDialogDir = cv.HandsDir;
    SetCaptions();
}

TFormMain::~TFormMain() {
    qApp->removeEventFilter(this);
    if (theFormMain == this) theFormMain = nullptr;
}

void TFormMain::CreateMenus() {
    // The text stays empty until SetCaptions fills it in. The slot is a member function without
    // arguments, so the checked state that triggered sends is dropped.
    auto action = [this](QMenu* m, const char* name, void (TFormMain::*slot)()) {
        QAction* a = m->addAction(QString());
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    NewSessionMenu = menuBar()->addMenu(QString());
    NewSessionMenu->setObjectName("NewSessionMenu");
    PracticeMenu = NewSessionMenu->addMenu(QString());
    PracticeMenu->setObjectName("PracticeMenu");
    // The submenu's own action, kept so that UpdateMenus and DisableMenus can switch the whole
    // submenu with one call.
    PracticeCmd = PracticeMenu->menuAction();
    PracticeCmd->setObjectName("PracticeCmd");
    AutomaticDealCmd = action(PracticeMenu, "AutomaticDealCmd", &TFormMain::AutomaticDealCmdClick);
    RestrictedDealCmd =
        action(PracticeMenu, "RestrictedDealCmd", &TFormMain::RestrictedDealCmdClick);
    LoadHandFromFileCmd =
        action(PracticeMenu, "LoadHandFromFileCmd", &TFormMain::LoadHandFromFileCmdClick);
    TeamMatchMenu = NewSessionMenu->addMenu(QString());
    TeamMatchMenu->setObjectName("TeamMatchMenu");
    TeamMatchCmd = TeamMatchMenu->menuAction();
    TeamMatchCmd->setObjectName("TeamMatchCmd");
    TeamAutomaticDealCmd =
        action(TeamMatchMenu, "TeamAutomaticDealCmd", &TFormMain::TeamAutomaticDealCmdClick);
    TeamRestrictedDealCmd =
        action(TeamMatchMenu, "TeamRestrictedDealCmd", &TFormMain::TeamRestrictedDealCmdClick);
    TeamLoadHandFromFileCmd =
        action(TeamMatchMenu, "TeamLoadHandFromFileCmd", &TFormMain::TeamLoadHandFromFileCmdClick);
    TeamMatchMenu->addSeparator();
    ContinuationCmd = action(TeamMatchMenu, "ContinuationCmd", &TFormMain::ContinuationCmdClick);
    ContinuationCmd->setEnabled(false);
    NewSessionMenu->addSeparator();
    ExitCmd = action(NewSessionMenu, "ExitCmd", &TFormMain::ExitCmdClick);

    ActionsMenu = menuBar()->addMenu(QString());
    ActionsMenu->setObjectName("ActionsMenu");
    NextBoardCmd = action(ActionsMenu, "NextBoardCmd", &TFormMain::NextBoardCmdClick);
    NextBoardCmd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    CancelandExposeCmd =
        action(ActionsMenu, "CancelandExposeCmd", &TFormMain::CancelandExposeCmdClick);
    ActionsMenu->addSeparator();
    SaveHandsCmd = action(ActionsMenu, "SaveHandsCmd", &TFormMain::SaveHandsCmdClick);
    PrintHandsCmd = action(ActionsMenu, "PrintHandsCmd", &TFormMain::PrintHandsCmdClick);

    ScoreMenu = menuBar()->addMenu(QString());
    ScoreMenu->setObjectName("ScoreMenu");
    LastDealCmd = action(ScoreMenu, "LastDealCmd", &TFormMain::LastDealCmdClick);
    ScoreSheetCmd = action(ScoreMenu, "ScoreSheetCmd", &TFormMain::ScoreSheetCmdClick);
    ScoreSheetCmd->setShortcut(QKeySequence(Qt::Key_F6));
    ViewClosedRoomPlayCmd =
        action(ScoreMenu, "ViewClosedRoomPlayCmd", &TFormMain::ViewClosedRoomPlayCmdClick);
    ViewClosedRoomPlayCmd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));

    OptionsMenu = menuBar()->addMenu(QString());
    OptionsMenu->setObjectName("OptionsMenu");
    ShowAllHandsCmd = action(OptionsMenu, "ShowAllHandsCmd", &TFormMain::ShowAllHandsCmdClick);
    ShowAllHandsCmd->setCheckable(true);
    ShowAllHandsCmd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    OptionsMenu->addSeparator();
    SaveOptionSettingCmd =
        action(OptionsMenu, "SaveOptionSettingCmd", &TFormMain::SaveOptionSettingCmdClick);

    HelpMenu = menuBar()->addMenu(QString());
    HelpMenu->setObjectName("HelpMenu");
    AboutCmd = action(HelpMenu, "AboutCmd", &TFormMain::AboutCmdClick);
    CreateCommandMenus();
}

void TFormMain::SetCaptions() {
    NewSessionMenu->setTitle(Tx(110));
    PracticeMenu->setTitle(Tx(111));
    ExitCmd->setText(Tx(113));
    AutomaticDealCmd->setText(Tx(115));
    RestrictedDealCmd->setText(Tx(116));
    LoadHandFromFileCmd->setText(Tx(117));
    TeamMatchMenu->setTitle(Tx(112));
    TeamAutomaticDealCmd->setText(Tx(115));
    TeamRestrictedDealCmd->setText(Tx(116));
    TeamLoadHandFromFileCmd->setText(Tx(117));
    ContinuationCmd->setText(Tx(118));
    ActionsMenu->setTitle(Tx(120));
    NextBoardCmd->setText(Tx(128));
    CancelandExposeCmd->setText(Tx(130));
    SaveHandsCmd->setText(Tx(131));
    PrintHandsCmd->setText(Tx(132));
    ScoreMenu->setTitle(Tx(135));
    LastDealCmd->setText(Tx(136));
    ScoreSheetCmd->setText(Tx(137));
    ViewClosedRoomPlayCmd->setText(Tx(138));
    OptionsMenu->setTitle(Tx(140));
    ShowAllHandsCmd->setText(Tx(141));
    SaveOptionSettingCmd->setText(Tx(146));
    HelpMenu->setTitle(Tx(150));
    AboutCmd->setText(Tx(159));
    SetCommandCaptions();
    SetTableCaptions(*this);
}

// ------------------------------------------------------------ menus

void TFormMain::UpdateMenus() {
    // A GamePhase of -1 shuts the score sheet, next board, save and print commands, and exposing
    // the hands needs a phase above 0. Next board is also shut once DealIndex equals NumDeals, for
    // example with both at 16.
    const CVglob& cv = Cv();
    PracticeCmd->setEnabled(true);
    TeamMatchCmd->setEnabled(true);
    ExitCmd->setEnabled(true);
    ShowAllHandsCmd->setEnabled(true);
    SaveOptionSettingCmd->setEnabled(true);
    LastDealCmd->setEnabled(cv.DealScored);
    ScoreSheetCmd->setEnabled(cv.GamePhase != -1);
    ViewClosedRoomPlayCmd->setEnabled(cv.TeamMatch);
    CancelandExposeCmd->setEnabled(cv.GamePhase > 0);
    NextBoardCmd->setEnabled(cv.GamePhase != -1 && cv.DealIndex != cv.NumDeals);
    SaveHandsCmd->setEnabled(cv.GamePhase != -1);
    PrintHandsCmd->setEnabled(cv.GamePhase != -1);
    UpdateCommandMenus();
}

void TFormMain::DisableMenus() {
    // A disabled action ignores its shortcut too, so Ctrl+N or F6 does nothing until the action is
    // enabled again. ContinuationCmd is in neither list here.
    for (QAction* a : {SaveHandsCmd, PrintHandsCmd}) a->setEnabled(false);
    for (QAction* a :
         {PracticeCmd, TeamMatchCmd, ExitCmd, NextBoardCmd, CancelandExposeCmd, LastDealCmd,
          ScoreSheetCmd, ViewClosedRoomPlayCmd, ShowAllHandsCmd, SaveOptionSettingCmd})
        a->setEnabled(false);
    DisableCommandMenus();
}

// ------------------------------------------------------------ buttons and clicks

void TFormMain::AuctionStartBtnClick() {
    if (Cv().Busy) return;
    AuctionStartBtn->hide();
    ButtonBorder->hide();
    StartAuction();
    // The qualified name picks the free function; a plain UpdateMenus here would be the member,
    // which class scope finds first.
    mb::UpdateMenus();
}

void TFormMain::PlayStartBtnClick() {
    if (Cv().Busy) return;
    StartCardPlay();
}

void TFormMain::ContinueBtnClick() {
    CVglob& cv = Cv();
    if (cv.Busy) return;
    ContinueBtn->hide();
    ButtonBorder->hide();
    // The button is hidden even when there is nothing to go on with: outside phase 2, or after the
    // deal has ended, the click does no more.
    if (cv.GamePhase != 2 || cv.DealEnded) return;
    if (cv.CardNo == 1) ClearTrick(*this);
    if (cv.TurnOwner != 4) ShowTurnMarker();
    // TurnOwner 0 lets the program play at once, and 4 ends the deal, exposing and scoring it.
    // With 1 nothing more happens here, because the card comes from CardClickCB or KeyFilter.
    if (cv.TurnOwner == 0) {
        PlayStep();
    } else if (cv.TurnOwner == 4) {
        ExposeAll();
        ScoreDeal();
    }
}

namespace {
// An offered button has to be answered first: while one is on show, clicks on the cards and the
// table are ignored.
bool ButtonShown(const TFormMain& f) {
    return f.AuctionStartBtn->isVisible() || f.PlayStartBtn->isVisible() ||
           f.ContinueBtn->isVisible();
}
}  // namespace

void TFormMain::CardClickCB(int image) {
    CVglob& cv = Cv();
    if (cv.Busy || cv.GamePhase != 2 || cv.DealEnded || ButtonShown(*this)) return;
    if (cv.WaitingForClick) {
        // The click ends the trick; it plays nothing.
        TimerStep();
        return;
    }
    if (Timer1->isActive() || cv.TurnOwner != 1) return;
    ClearStatusText(*this);
    HideSelectionMark(*this);
    // Images run in blocks of 13 but the table in blocks of 14, whose last entry is skipped. Image
    // 30 is block 2, place 4, so it reads entry 2 * 14 + 4 = 32; image 51 reads entry 54.
    // CardPlayed must be set before PlayStep runs.
    cv.CardPlayed = CardCodeTable[size_t((image / 13) * 14 + image % 13)];
    PlayStep();
}

void TFormMain::FormClick() {
    CVglob& cv = Cv();
    if (cv.Busy || cv.GamePhase != 2 || cv.DealEnded || ButtonShown(*this)) return;
    if (!cv.WaitingForClick) return;
    // Cleared before the step, so a further click arriving during it is not taken for the same
    // wait.
    cv.WaitingForClick = false;
    mb::UpdateMenus();
    TimerStep();
}

void TFormMain::Timer1Timer() { TimerStep(); }

// Returns true when the key was used, which makes eventFilter stop it; false lets it go on to the
// widget it was meant for. The tests run in order of priority: an offered button, then a finished
// trick waiting for Enter, then the selection mark, moved by the arrows and played by Enter.
bool TFormMain::KeyFilter(int key) {
    CVglob& cv = Cv();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter presses the button the table offers, as Space does.
    if (enter && !cv.Busy)
        for (QPushButton* b : {AuctionStartBtn, PlayStartBtn, ContinueBtn})
            if (!b->isHidden()) {
                b->click();
                return true;
            }
    if (cv.Busy || cv.GamePhase != 2 || cv.DealEnded) return false;
    if (cv.WaitingForClick) {
        if (!enter) return false;
        cv.WaitingForClick = false;
        mb::UpdateMenus();
        TimerStep();
        return true;
    }
    // Without a visible mark there is no card to choose by keyboard, so arrows and Enter are left
    // alone. The mark being shown stands in for the TurnOwner test of CardClickCB.
    if (Timer1->isActive() || !CardSelectMark->isVisible()) return false;
    const int p = SeatPosition[cv.YourSeat][cv.NextToPlay];
    switch (key) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            cv.SelectIndex = NextSlot(cv.SelectIndex, cv.SelectFirst, cv.SelectLast);
            PlaceSelectionMark(*this, p, cv.SelectIndex);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            cv.SelectIndex = PrevSlot(cv.SelectIndex, cv.SelectFirst, cv.SelectLast);
            PlaceSelectionMark(*this, p, cv.SelectIndex);
            return true;
        default:
            break;
    }
    if (!enter) return false;
    HideSelectionMark(*this);
    // Slots are used from 1 to 13 here: the clamp turns a SelectIndex of 0 into slot 1 and one of
    // 14 into slot 13.
    cv.CardPlayed = cv.Slots[p][std::clamp(cv.SelectIndex, 1, 13)].code;
    PlayStep();
    return true;
}

// The application, the table and the centre panel all use this filter, so one press on the table
// can arrive twice; FormClick acts only while WaitingForClick is set and clears it first.
bool TFormMain::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        // Only keys meant for this window: the main window is active.
        auto* w = qobject_cast<QWidget*>(obj);
        // Qt hands a key press to the native window object before the widget; the cast gives null
        // for that one, so the key is not acted on twice. Keys for other windows, or under a modal
        // dialog, pass untouched.
        if (w && w->window() == this && !QApplication::activeModalWidget()) {
            if (KeyFilter(static_cast<QKeyEvent*>(e)->key())) return true;
        }
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress && (obj == Table || obj == CenterPanel)) {
        FormClick();
        return false;
    }
    return QMainWindow::eventFilter(obj, e);
}

// ------------------------------------------------------------ commands

void TFormMain::AutomaticDealCmdClick() {
    if (Cv().Busy) return;
    HideButtons();
    DealNewSession();
}

void TFormMain::RestrictedDealCmdClick() {
    if (Cv().Busy) return;
    DealRestrictedSession();
}

void TFormMain::LoadHandFromFileCmdClick() {
    if (Cv().Busy) return;
    LoadSessionFromFile();
}

void TFormMain::TeamAutomaticDealCmdClick() {
    // The lock is asked for before anything is dealt, so on a refusal this handler deals no new
    // session. While Busy it is not asked for at all.
    if (Cv().Busy || !TakeTeamMatchLock()) return;
    HideButtons();
    DealNewSession();
    StartTeamMatch();
    ShowStatus(Cv(), *this);
}

void TFormMain::TeamRestrictedDealCmdClick() {
    if (Cv().Busy || !TakeTeamMatchLock()) return;
    // Unlike the automatic deal, this can come back false, and then StartTeamMatch must not run on
    // whatever session is loaded.
    if (!DealRestrictedSession()) return;
    StartTeamMatch();
    ShowStatus(Cv(), *this);
}

void TFormMain::TeamLoadHandFromFileCmdClick() {
    if (Cv().Busy || !TakeTeamMatchLock()) return;
    if (!LoadSessionFromFile()) return;
    StartTeamMatch();
    ShowStatus(Cv(), *this);
}

void TFormMain::ContinuationCmdClick() { ContinueLastSession(); }

void TFormMain::ExitCmdClick() {
    if (Cv().Busy) return;
    close();
}

void TFormMain::NextBoardCmdClick() {
    if (Cv().Busy) return;
    HideButtons();
    StartAuction();
    mb::UpdateMenus();
}

void TFormMain::CancelandExposeCmdClick() {
    if (Cv().Busy || Cv().GamePhase < 1) return;
    ExposeAll();
}

void TFormMain::ScoreSheetCmdClick() {
    if (Cv().Busy || Cv().GamePhase == -1) return;
    ShowScoreSheet();
}

void TFormMain::ViewClosedRoomPlayCmdClick() {
    if (Cv().Busy || !Cv().TeamMatch) return;
    ViewClosedRoomPlay();
}

void TFormMain::SaveHandsCmdClick() {
    if (Cv().Busy || !DilgSvHn || Cv().GamePhase == -1) return;
    DilgSvHn->Run(false, HandsForForms(Cv()), frameGeometry().topLeft() + QPoint(30, 90));
    ActivateTable();
}

void TFormMain::PrintHandsCmdClick() {
    if (Cv().Busy || !DilgSvHn || Cv().GamePhase == -1) return;
    DilgSvHn->Run(true, HandsForForms(Cv()), frameGeometry().topLeft() + QPoint(30, 90));
    ActivateTable();
}

void TFormMain::LastDealCmdClick() {
    if (Cv().Busy || !FormSc) return;
    // Closed-room results may have come in since the deal was scored.
    if (Cv().TeamMatch) {
        // Results are read before the team score is filled from the session, or the window would
        // show those of an earlier reading.
        ReadClosedResults();
        FormSc->FillTeam(SessionForForms(Cv()));
    }
    FormSc->ShowOver(*this, Cv().ScreenClass, true);
}

void TFormMain::ShowAllHandsCmdClick() {
    CVglob& cv = Cv();
    if (cv.Busy) {
        // Qt has already flipped the check mark of a checkable action when triggered arrives, so a
        // refused click has to put it back to match HandDisplayMode.
        ShowAllHandsCmd->setChecked(cv.HandDisplayMode == 1);
        return;
    }
    cv.HandDisplayMode = cv.HandDisplayMode == 1 ? 0 : 1;
    ShowAllHandsCmd->setChecked(cv.HandDisplayMode == 1);
    RedrawHands(cv, *this);
}

void TFormMain::SaveOptionSettingCmdClick() {
    CVglob& cv = Cv();
    if (cv.Busy) return;
    const QString path = cv.SettingsFile;
    if (!SaveOptionSettings(path, cv)) ShowError(this, Tx(32) + "\n" + path);
}

void TFormMain::AboutCmdClick() {
    if (Cv().Busy || !DilgAbou) return;
    DilgAbou->adjustSize();
    // Needs the size set just above. With the main window's centre at (500, 400) and a dialog of
    // 300 by 200, whose rect centre is (149, 99), the corner goes to (351, 301).
    DilgAbou->move(geometry().center() - DilgAbou->rect().center());
    DilgAbou->exec();
}

// ------------------------------------------------------------ window

void TFormMain::closeEvent(QCloseEvent* e) {
    // A wait or a computer decision is running: the close would pull the
    // window from under it.
    if (Cv().Busy || !CloseProgram()) {
        // CloseProgram is not even asked while Busy, as the test stops at its first true part.
        // Ignoring the event keeps the window open.
        e->ignore();
        return;
    }
    // Other windows left visible could stay on the screen after the main one and keep Qt from
    // ending, so they are hidden; the animation is stopped before its window goes.
    if (FormSc) FormSc->hide();
    if (FormAnim) FormAnim->Stop();
    for (QWidget* w : {static_cast<QWidget*>(FormScP1), static_cast<QWidget*>(FormScP2),
                       static_cast<QWidget*>(FormAnim)})
        if (w) w->hide();
    e->accept();
}

}  // namespace mb
