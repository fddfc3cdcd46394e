// TFormMain: the game window. The table's controls are its members (from
// TableControls); the menus, the three big buttons' handlers, Timer1 and
// the keyboard filter live here and hand over to the flow functions.
#pragma once

#include <QMainWindow>

#include "CVtable.h"

class QAction;
class QMenu;
class QTimer;

namespace mb {

class TDilgHcp;
class TDilgTarg;
class TDilgDcls;
class TDilgAbou;
class TDilgCnd1;
class TDilgCnd2;
class TDilgSvHn;
class TFormSc;
class TDilgIntr;
class TFormScP1;
class TFormScP2;
class TDilgSbrd;
class TDilgVpla;
class TDilgPmod;
class TDilgSeat;
class TDilgLevl;
class TDilgSign;
class TDilgCinf;
class TDilgSBC;
class TDilgHowP;
class TFormAnim;
class TDilgScrm;

class TFormMain : public QMainWindow, public TableControls {
    Q_OBJECT
  public:
    // Chooses the screen class (may set StartFailed and post the quit
    // request), creates the table's controls and the menus.
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    QTimer* Timer1;

    // Menus: the commands this game offers.
    QMenu* NewSessionMenu;
    QMenu* PracticeMenu;
    QAction* PracticeCmd;  // the Practice submenu as a menu item
    QAction* AutomaticDealCmd;
    QAction* RestrictedDealCmd;
    QAction* LoadHandFromFileCmd;
    QMenu* TeamMatchMenu;
    QAction* TeamMatchCmd;  // the Team Match submenu as a menu item
    QAction* TeamAutomaticDealCmd;
    QAction* TeamRestrictedDealCmd;
    QAction* TeamLoadHandFromFileCmd;
    QAction* ContinuationCmd;
    QAction* ExitCmd;
    QMenu* ActionsMenu;
    QAction* NextBoardCmd;
    QAction* CancelandExposeCmd;
    QAction* SaveHandsCmd;
    QAction* PrintHandsCmd;
    QMenu* ScoreMenu;
    QAction* LastDealCmd;
    QAction* ScoreSheetCmd;
    QAction* ViewClosedRoomPlayCmd;
    QMenu* OptionsMenu;
    QAction* ShowAllHandsCmd;
    QAction* SaveOptionSettingCmd;
    QMenu* HelpMenu;
    QAction* AboutCmd;
    // The player's commands, the options dialogs and help.
    QAction* HintCmd;
    QAction* UndoCmd;
    QAction* ReviewPlayCmd;
    QAction* ClaimCmd;
    QAction* ConcedeCmd;
    QAction* RebidCmd;
    QAction* ReplayCmd;
    QAction* SelectBoardCmd;
    QAction* PlayerModeCmd;
    QAction* ChangeSeatCmd;
    QAction* LevelCmd;
    QAction* SignalsCmd;
    QAction* HowtoPlayCardCmd;
    QAction* RuleOfMiniBridgeCmd;
    QAction* WhatIsTeamMatchCmd;
    QAction* HandFileFormatCmd;
    QAction* ContractBridgeSoftwareCmd;

    // The forms created after the main window.
    TDilgHcp* DilgHcp = nullptr;
    TDilgTarg* DilgTarg = nullptr;
    TDilgDcls* DilgDcls = nullptr;
    TFormSc* FormSc = nullptr;
    TFormScP1* FormScP1 = nullptr;
    TFormScP2* FormScP2 = nullptr;
    TDilgScrm* DilgScrm = nullptr;
    TFormAnim* FormAnim = nullptr;
    TDilgAbou* DilgAbou = nullptr;
    TDilgCnd1* DilgCnd1 = nullptr;
    TDilgCnd2* DilgCnd2 = nullptr;
    TDilgIntr* DilgIntr = nullptr;
    TDilgSbrd* DilgSbrd = nullptr;
    TDilgVpla* DilgVpla = nullptr;
    TDilgPmod* DilgPmod = nullptr;
    TDilgSeat* DilgSeat = nullptr;
    TDilgLevl* DilgLevl = nullptr;
    TDilgSign* DilgSign = nullptr;
    TDilgCinf* DilgCinf = nullptr;
    TDilgSBC* DilgSBC = nullptr;
    TDilgHowP* DilgHowP = nullptr;
    // Creates the forms above (after the main window, at start-up).
    void CreateCommandForms();
    TDilgSvHn* DilgSvHn = nullptr;

    // Where the hand-file open dialog starts; cleared after a file is
    // chosen so it opens where the user last was.
    QString OpenDialogDir;

    void SetCaptions();
    void UpdateMenus();
    void DisableMenus();

    // Handlers.
    void AuctionStartBtnClick();
    void PlayStartBtnClick();
    void ContinueBtnClick();
    void CardClickCB(int image);  // image 0..51
    void FormClick();
    void Timer1Timer();
    void AutomaticDealCmdClick();
    void RestrictedDealCmdClick();
    void LoadHandFromFileCmdClick();
    void TeamAutomaticDealCmdClick();
    void TeamRestrictedDealCmdClick();
    void TeamLoadHandFromFileCmdClick();
    void ContinuationCmdClick();
    void ExitCmdClick();
    void NextBoardCmdClick();
    void CancelandExposeCmdClick();
    void SaveHandsCmdClick();
    void PrintHandsCmdClick();
    void LastDealCmdClick();
    void ScoreSheetCmdClick();
    void ViewClosedRoomPlayCmdClick();
    void ShowAllHandsCmdClick();
    void SaveOptionSettingCmdClick();
    void AboutCmdClick();
    void HintCmdClick();
    void UndoCmdClick();
    void ReviewPlayCmdClick();
    void ClaimCmdClick();
    void ConcedeCmdClick();
    void RebidCmdClick();
    void ReplayCmdClick();
    void SelectBoardCmdClick();
    void PlayerModeCmdClick();
    void ChangeSeatCmdClick();
    void LevelCmdClick();
    void SignalsCmdClick();
    void HowtoPlayCardCmdClick();
    void RuleOfMiniBridgeCmdClick();
    void WhatIsTeamMatchCmdClick();
    void HandFileFormatCmdClick();
    void ContractBridgeSoftwareCmdClick();

    // The keyboard filter: true when the key was consumed.
    bool KeyFilter(int key);

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    // The first activation opens How to Play a Card while ShowInfo is 1.
    void changeEvent(QEvent* e) override;

  private:
    void CreateMenus();
    void CreateCommandMenus();
    void SetCommandCaptions();
    void UpdateCommandMenus();
    void DisableCommandMenus();
};

// The program's main window (null before it is created).
TFormMain* FormMain();

}  // namespace mb
