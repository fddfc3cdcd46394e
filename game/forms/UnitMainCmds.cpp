// TFormMain's part for the player's commands, the options dialogs and
// help: their menu items, captions, availability and handlers.
#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "CVTerms.h"
#include "CVcmds.h"
#include "CVdialog.h"
#include "CVnewses.h"
#include "UnitCinf.h"
#include "UnitHowP.h"
#include "UnitLevl.h"
#include "UnitMain.h"
#include "UnitPmod.h"
#include "UnitSBC.h"
#include "UnitSbrd.h"
#include "UnitSeat.h"
#include "UnitSign.h"
#include "UnitVpla.h"

namespace mb {

// The dialog pointers are null until this runs. changeEvent tests DilgHowP for that, but the
// command handlers use their dialogs without a test, so this must come before any of the commands
// can be triggered.
void TFormMain::CreateCommandForms() {
    DilgSbrd = new TDilgSbrd(this);
    DilgVpla = new TDilgVpla(this);
    DilgPmod = new TDilgPmod(this);
    DilgSeat = new TDilgSeat(this);
    DilgLevl = new TDilgLevl(this);
    DilgSign = new TDilgSign(this);
    DilgCinf = new TDilgCinf(this);
    DilgSBC = new TDilgSBC(this);
    DilgHowP = new TDilgHowP(this);
}

// Each item is placed relative to one that already exists, so the three menus and NextBoardCmd,
// CancelandExposeCmd, SaveOptionSettingCmd and AboutCmd must be created first. The new items carry
// no text until SetCommandCaptions runs.
void TFormMain::CreateCommandMenus() {
    // A new item before `before` in `m` (at the end when before is null).
    auto item = [this](QMenu* m, QAction* before, const char* name, void (TFormMain::*slot)(),
                       QKeySequence key = {}) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        // Inserting before a fixed item keeps the order of the calls: Hint, then Undo, then Review
        // Play, all above Next Board.
        m->insertAction(before, a);
        return a;
    };
    using K = QKeySequence;
    QAction* next = NextBoardCmd;
    HintCmd = item(ActionsMenu, next, "HintCmd", &TFormMain::HintCmdClick, K(Qt::CTRL | Qt::Key_H));
    UndoCmd = item(ActionsMenu, next, "UndoCmd", &TFormMain::UndoCmdClick, K(Qt::CTRL | Qt::Key_U));
    ReviewPlayCmd = item(ActionsMenu, next, "ReviewPlayCmd", &TFormMain::ReviewPlayCmdClick);
    ActionsMenu->insertSeparator(next);
    ClaimCmd = item(ActionsMenu, next, "ClaimCmd", &TFormMain::ClaimCmdClick, K(Qt::Key_F2));
    ConcedeCmd = item(ActionsMenu, next, "ConcedeCmd", &TFormMain::ConcedeCmdClick, K(Qt::Key_F3));
    ActionsMenu->insertSeparator(next);
    RebidCmd =
        item(ActionsMenu, next, "RebidCmd", &TFormMain::RebidCmdClick, K(Qt::CTRL | Qt::Key_B));
    ReplayCmd =
        item(ActionsMenu, next, "ReplayCmd", &TFormMain::ReplayCmdClick, K(Qt::CTRL | Qt::Key_P));
    ActionsMenu->insertSeparator(next);
    // This one is anchored to CancelandExposeCmd, so it stands directly above that item and not in
    // the groups built above Next Board.
    SelectBoardCmd =
        item(ActionsMenu, CancelandExposeCmd, "SelectBoardCmd", &TFormMain::SelectBoardCmdClick);

    // The four option commands and a separator go above the save command, which keeps its place
    // below them.
    QAction* save = SaveOptionSettingCmd;
    PlayerModeCmd = item(OptionsMenu, save, "PlayerModeCmd", &TFormMain::PlayerModeCmdClick);
    ChangeSeatCmd = item(OptionsMenu, save, "ChangeSeatCmd", &TFormMain::ChangeSeatCmdClick);
    LevelCmd = item(OptionsMenu, save, "LevelCmd", &TFormMain::LevelCmdClick);
    SignalsCmd = item(OptionsMenu, save, "SignalsCmd", &TFormMain::SignalsCmdClick);
    OptionsMenu->insertSeparator(save);

    QAction* about = AboutCmd;
    HowtoPlayCardCmd = item(HelpMenu, about, "HowtoPlayCardCmd", &TFormMain::HowtoPlayCardCmdClick);
    HelpMenu->insertSeparator(about);
    RuleOfMiniBridgeCmd =
        item(HelpMenu, about, "RuleOfMiniBridgeCmd", &TFormMain::RuleOfMiniBridgeCmdClick);
    WhatIsTeamMatchCmd =
        item(HelpMenu, about, "WhatIsTeamMatchCmd", &TFormMain::WhatIsTeamMatchCmdClick);
    HandFileFormatCmd =
        item(HelpMenu, about, "HandFileFormatCmd", &TFormMain::HandFileFormatCmdClick);
    HelpMenu->insertSeparator(about);
    ContractBridgeSoftwareCmd = item(HelpMenu, about, "ContractBridgeSoftwareCmd",
                                     &TFormMain::ContractBridgeSoftwareCmdClick);
    HelpMenu->insertSeparator(about);
}

// The table holds member pointers, not the actions themselves, so it can be constant; the actions
// are looked up in this window when the loop runs. They must exist by then. Only the texts are
// replaced, so it can be run again. A new command needs a row here.
void TFormMain::SetCommandCaptions() {
    static constexpr struct {
        QAction* TFormMain::*action;
        int text;
    } Captions[] = {
        {&TFormMain::HintCmd, 121},
        {&TFormMain::UndoCmd, 122},
        {&TFormMain::ReviewPlayCmd, 123},
        {&TFormMain::ClaimCmd, 124},
        {&TFormMain::ConcedeCmd, 125},
        {&TFormMain::RebidCmd, 126},
        {&TFormMain::ReplayCmd, 127},
        {&TFormMain::SelectBoardCmd, 129},
        {&TFormMain::PlayerModeCmd, 142},
        {&TFormMain::ChangeSeatCmd, 143},
        {&TFormMain::LevelCmd, 144},
        {&TFormMain::SignalsCmd, 145},
        {&TFormMain::HowtoPlayCardCmd, 151},
        {&TFormMain::RuleOfMiniBridgeCmd, 152},
        {&TFormMain::WhatIsTeamMatchCmd, 153},
        {&TFormMain::HandFileFormatCmd, 154},
        {&TFormMain::ContractBridgeSoftwareCmd, 157},
    };
    for (const auto& c : Captions) (this->*c.action)->setText(Tx(c.text));
}

// The availability of these commands, by phase and what the table shows.
void TFormMain::UpdateCommandMenus() {
    const CVglob& cv = Cv();
    // isHidden gives the button's own state, while isVisible would also be false whenever the main
    // window itself is not shown.
    const bool bidding = !AuctionStartBtn->isHidden();
    const bool startPlay = !PlayStartBtn->isHidden();
    // The session's end counts as the invitation, which is left off there
    // so as not to cover the last deal's hands.
    const bool invitation = !SessionStartLabel->isHidden() || SessionOver(cv);
    const bool none = !bidding && !startPlay && !invitation;
    // The range test comes first because Declarer is used as an index into Control, and a value
    // outside 0 to 3 must not reach it.
    const bool declarerByUser = cv.Declarer >= 0 && cv.Declarer < 4 && cv.Control[cv.Declarer] == 1;
    const bool declaringSideToPlay = cv.NextToPlay == cv.Declarer || cv.NextToPlay == cv.Dummy;
    // Claim and Concede share one condition. For example, in phase 2 with a nonzero PlayerMode,
    // Declarer 2 and Control[2] equal to 1, both are enabled when seat 2 or the dummy is next to
    // play and no prompt is showing.
    const bool claim =
        cv.GamePhase == 2 && cv.PlayerMode != 0 && declarerByUser && declaringSideToPlay && none;
    // Hint is stricter than Undo: it needs phase 2 exactly, no pending click and a hidden Continue
    // button, whereas Undo stays available in later phases.
    HintCmd->setEnabled(cv.GamePhase == 2 && !cv.WaitingForClick && none &&
                        ContinueBtn->isHidden());
    UndoCmd->setEnabled(cv.GamePhase > 1 && none);
    ReviewPlayCmd->setEnabled(cv.GamePhase > 1);
    ReplayCmd->setEnabled(cv.GamePhase > 1);
    ClaimCmd->setEnabled(claim);
    ConcedeCmd->setEnabled(claim);
    // Rebid is available one phase earlier than Replay: in phase 1 Rebid is enabled and Replay is
    // not.
    RebidCmd->setEnabled(cv.GamePhase > 0);
    SelectBoardCmd->setEnabled(cv.GamePhase != -1);
    // The same SeatsSwapped test is repeated in the two handlers, which also refuse while Busy or
    // during a replay; the menu state does not show those two cases.
    PlayerModeCmd->setEnabled(!cv.SeatsSwapped);
    ChangeSeatCmd->setEnabled(!cv.SeatsSwapped);
    // Level and Signals have no condition, but they must still be switched on here because
    // DisableCommandMenus switches them off.
    LevelCmd->setEnabled(true);
    SignalsCmd->setEnabled(true);
}

// The help commands are not in this list and stay enabled; their handlers test Busy themselves.
// Disabling an action also stops its shortcut, so Ctrl+H or F2 does nothing until
// UpdateCommandMenus enables it again.
void TFormMain::DisableCommandMenus() {
    for (QAction* a : {HintCmd, UndoCmd, ClaimCmd, ConcedeCmd, ReviewPlayCmd, RebidCmd, ReplayCmd,
                       SelectBoardCmd, PlayerModeCmd, ChangeSeatCmd, LevelCmd, SignalsCmd})
        a->setEnabled(false);
}

// ------------------------------------------------------------ Actions

void TFormMain::HintCmdClick() { Hint(); }
void TFormMain::UndoCmdClick() { Undo(); }
// Claim and Concede run the same flow; the flag is true for conceding.
void TFormMain::ClaimCmdClick() { ClaimOrConcede(false); }
void TFormMain::ConcedeCmdClick() { ClaimOrConcede(true); }
void TFormMain::RebidCmdClick() { Rebid(); }
void TFormMain::ReplayCmdClick() { Replay(); }

void TFormMain::ReviewPlayCmdClick() {
    const CVglob& cv = Cv();
    // GamePhase below 2 is the opposite of the condition that enables the command in
    // UpdateCommandMenus; Busy is tested only here.
    if (cv.Busy || cv.GamePhase < 2) return;
    DilgVpla->ShowRecord(cv.PlayRecord, cv.Settings.SymbolNo);
}

void TFormMain::SelectBoardCmdClick() {
    const CVglob& cv = Cv();
    if (cv.Busy || cv.ReplayMode != 0 || cv.GamePhase == -1) return;
    // The test is whether the dialog gave a result, not what its value is, so deal 0 is accepted.
    // Without a result the current deal stays. The other option dialogs below follow the same
    // pattern.
    if (const auto deal = DilgSbrd->Ask(cv.NumDeals, cv.DealIndex)) SelectDeal(*deal);
}

// ------------------------------------------------------------ Options

void TFormMain::PlayerModeCmdClick() {
    const CVglob& cv = Cv();
    if (cv.Busy || cv.ReplayMode != 0 || cv.SeatsSwapped) return;
    // Mode and control come back together and are applied in one call, so a cancelled dialog
    // changes neither.
    if (const auto c = DilgPmod->Ask(cv.PlayerMode, cv.Control, cv.Settings.SymbolNo))
        ApplyPlayerMode(c->mode, c->control);
}

void TFormMain::ChangeSeatCmdClick() {
    const CVglob& cv = Cv();
    if (cv.Busy || cv.ReplayMode != 0 || cv.SeatsSwapped) return;
    if (const auto seat = DilgSeat->Ask(cv.YourSeat, cv.Settings.SymbolNo)) ApplySeat(*seat);
}

void TFormMain::LevelCmdClick() {
    if (Cv().Busy) return;
    if (const auto level = DilgLevl->Ask(Cv().Settings.PlayLevel)) ApplyLevel(*level);
}

void TFormMain::SignalsCmdClick() {
    const CVglob& cv = Cv();
    if (cv.Busy) return;
    if (const auto c = DilgSign->Ask(cv.Settings.TrustSignals, cv.Settings.LeadFromAK))
        ApplySignals(c->trustSignals, c->leadFromAK);
}

// ------------------------------------------------------------ Help

namespace {
// The help page of the language, or the English one when the language
// ships none.
void Help(const QString& anchor) {
    const CVglob& cv = Cv();
    int language = cv.Settings.Language;
    // Language 0 is the English page. The fallback is settled before opening, so the browser and
    // the message below both use the same page: if language 3 has no file, both refer to 0.
    if (!QFile::exists(HelpUrl(cv.DataDir, language, QString()).toLocalFile())) language = 0;
    if (OpenHelp(cv.DataDir, language, anchor)) return;
    // No web browser opened it: the player is told where the page is.
    const QString page = HelpUrl(cv.DataDir, language, QString()).toLocalFile();
    ShowInformation(FormMain(), Tx(740) + "\n" + QDir::toNativeSeparators(page));
}
}  // namespace

void TFormMain::HowtoPlayCardCmdClick() {
    if (!Cv().Busy) DilgHowP->ShowInfo();
}
void TFormMain::RuleOfMiniBridgeCmdClick() {
    if (!Cv().Busy) Help("#MiniBridge");
}
void TFormMain::WhatIsTeamMatchCmdClick() {
    if (!Cv().Busy) Help("#TeamMatch");
}
void TFormMain::HandFileFormatCmdClick() {
    if (!Cv().Busy) Help("#HandFile");
}

void TFormMain::ContractBridgeSoftwareCmdClick() {
    const CVglob& cv = Cv();
    if (cv.Busy) return;
    // Languages 1 and 2 get a section of the help page; the others get the dialog.
    if (cv.Settings.Language == 1 || cv.Settings.Language == 2) {
        Help("#ZelvoBridge");
        return;
    }
    // Captions are set at each opening, so a language change since the last one is taken up.
    DilgSBC->SetCaptions();
    CenterDialog(DilgSBC);
    DilgSBC->exec();
}

void TFormMain::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // This event also comes when the window loses activation, hence the second test.
    if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    const CVglob& cv = Cv();
    // DilgHowP is still null if the window is activated before CreateCommandForms has run.
    if (cv.CloseDone || cv.Settings.ShowInfo != 1 || !DilgHowP || DilgHowP->isVisible()) return;
    // After the activation has been handled, so the window comes on top.
    QTimer::singleShot(0, this, [this] {
        // The conditions are tested again because things may have changed before the timer fires;
        // two quick activations queue two calls, and the second must not act on a window already
        // showing. With this window as context, the call is dropped if the window is destroyed
        // first.
        if (Cv().Settings.ShowInfo == 1 && !DilgHowP->isVisible()) DilgHowP->ShowInfo();
    });
}

}  // namespace mb
