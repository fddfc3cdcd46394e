/*
 * Takes the program from the executable's folder to an empty table with no session, and takes it
 * down again. StartUp finds the paths, reads the settings and texts, builds the main form with its
 * dialogs, and ends with InitialState, which resets Cv(), prepares Eng() and clears the table. The
 * order matters: the settings file is known only from the paths, and the engine's options come
 * from the settings. InitialState can also run alone, and then works with the paths and settings
 * already in Cv().
 */
#include "CVinit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVdisp.h"
#include "CVforms.h"
#include "CVlayout.h"
#include "CVnewses.h"
#include "CVsettings.h"
#include "UnitAbou.h"
#include "UnitAnal.h"
#include "UnitCnd1.h"
#include "UnitCnd2.h"
#include "UnitDcls.h"
#include "UnitHcp.h"
#include "UnitHist.h"
#include "UnitIntr.h"
#include "UnitLang.h"
#include "UnitMain.h"
#include "UnitOinf.h"
#include "UnitTarg.h"
#include "common/mbpaths.h"
#include "common/mbuserfiles.h"
#include "engine/asmGlob.h"
#include "engine/asmLevel.h"
#include "records/forms/UnitAnim.h"
#include "records/forms/UnitSc.h"
#include "records/forms/UnitScP.h"
#include "records/forms/UnitScrm.h"
#include "records/forms/UnitSvHn.h"

namespace mb {

// Works on the text of the path only. "/opt/mb/bin/" is cleaned to "/opt/mb/bin", which gives
// program "/opt/mb/bin/", base "/opt/mb/" and card "/opt/mb/card/". A path without any slash gets
// "/" as its base.
void DerivePaths(const QString& programDir, QString& program, QString& base, QString& card) {
    QString p = QDir::cleanPath(programDir);
    program = p + "/";
    const int cut = p.lastIndexOf('/');
    base = cut >= 0 ? p.left(cut + 1) : QString("/");
    card = base + "card/";
}

bool ResolvePaths(const QString& programDir, CVglob& cv, QString* error) {
    const TreePaths p = ResolveTreePaths(QDir::cleanPath(programDir).toStdString());
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    // This sets CardDir as well, so it must come before the line that puts the resolved card
    // folder there.
    DerivePaths(programDir, cv.ProgramDir, cv.BaseDir, cv.CardDir);
    cv.Installed = p.mode == TreeMode::Installed;
    cv.CardDir = q(p.cardDir);
    cv.DataDir = q(p.dataDir);
    cv.SettingsFile = q(p.settingsFile);
    cv.HandsDir = q(p.handsDir);
    // HandsDir is kept without a trailing slash, unlike MatchDir, to which file names are joined
    // directly.
    if (cv.HandsDir.endsWith('/')) cv.HandsDir.chop(1);
    cv.MatchDir = q(p.matchDir);
    std::string why;
    // All paths are in cv by now, so a failure here still leaves them set for the caller that goes
    // on.
    const bool ok = PrepareUserFiles(p, &why);
    if (!ok && error) *error = q(why);
    return ok;
}

// Needs the settings and MatchDir in place, because the play level, the ten's notation and the
// test for a stored session are taken from them. Settings, YourSeat and HandDisplayMode are not
// assigned here, so they carry over from one run to the next.
void InitialState() {
    CVglob& cv = Cv();
    AsmGlob& eng = Eng();
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) {
            cv.Hands[seat][s].set("");
            cv.DealtHands[seat][s].set("");
            cv.ShownHands[seat][s].set("");
        }
    cv.GamePhase = -1;
    cv.NumDeals = 0;
    cv.DealIndex = 0;
    cv.Declarer = SeatUnknown;
    cv.Dummy = NoSeat;
    cv.PlayRecord.clear();
    cv.TeamMatch = false;
    cv.SeatsSwapped = false;
    cv.ReplayMode = 0;
    cv.AutoPlayerState = 0;
    cv.AutoPlayerPid = 0;
    cv.ClosedHandsWritten = false;
    cv.DealScored = false;
    cv.WaitingForClick = false;
    cv.DealEnded = false;
    cv.ClaimsAllowed = true;
    cv.Busy = false;
    for (auto& r : cv.OpenRoom) r.reset();
    for (auto& r : cv.ClosedRoom) r.reset();
    LoadLevelParams(eng, cv.Settings.PlayLevel, false);
    eng.opt.TenAsT = cv.Settings.tenAsT() ? 1 : 0;
    // Gives the engine a function to call back, so that it can have messages handled during its
    // own work.
    eng.hooks.pump = &PumpMessages;
    // The state above is reset even without a main form; only the drawing and the menus depend on
    // it. They come last because they show the values just set.
    if (TFormMain* f = FormMain()) {
        HideHands(cv, *f);
        ClearTable(cv, *f);
        ShowStatus(cv, *f);
        ShowDealInfo(cv, *f);
        f->AuctionStartBtn->hide();
        f->PlayStartBtn->hide();
        f->ContinueBtn->hide();
        f->ButtonBorder->hide();
        f->SessionStartLabel->show();
        f->ShowAllHandsCmd->setChecked(cv.HandDisplayMode == 1);
        // Continuing a session is offered only if its file is there at this moment.
        f->ContinuationCmd->setEnabled(QFile::exists(cv.MatchDir + "LASTSESS.2LG"));
        f->UpdateMenus();
    }
    // StartUp sets this to true at its beginning, so it turns false only when the initial state is
    // complete.
    cv.CloseDone = false;
}

int StartUp(const StartOptions& opt) {
    CVglob& cv = Cv();
    // Step 1.
    cv.CloseDone = true;
    cv.ScreenClass = -1;
    cv.StartFailed = false;
    cv.Busy = false;
    // Step 2.
    // The game plays on when the user's files cannot be laid out: on the
    // defaults, and a save reports its own failure.
    QString pathError;
    if (!ResolvePaths(opt.programDir, cv, &pathError))
        qWarning("cvmini: %s", qPrintable(pathError));
    const QString ini = cv.SettingsFile;
    // Step 3: the Welcome dialog loads the texts; "Languages..." changes them.
    ReadLanguageSettings(ini, cv.Settings.SymbolNo, cv.Settings.Language);
    bool welcomeFailed = false;
    // The dialogs live only in this block, and so do the references their callbacks hold. Without
    // the Welcome dialog welcomeFailed stays false, and the load in step 5 is the first one.
    if (opt.showWelcome) {
        TDilgLang lang(ini);
        TDilgOinf welcome;
        // The language is looked up when the callback runs, so a load after "Languages..." uses
        // the new choice. True means failure, as with LoadTexts.
        welcome.onLoadTexts = [&] {
            welcomeFailed = LoadTexts(cv.DataDir, cv.Settings.Language);
            return welcomeFailed;
        };
        // Cancel returns false and leaves the symbol and language settings as they were.
        welcome.onLanguages = [&] {
            if (lang.exec() != QDialog::Accepted) return false;
            cv.Settings.SymbolNo = lang.SymbolNo;
            cv.Settings.Language = lang.Language;
            return true;
        };
        welcome.Run(cv.Settings.Language);
    }
    // Step 4.
    ReadSettings(ini, cv);
    // Step 5: the texts again, with the fonts reset; a failure ends it.
    if (LoadTexts(cv.DataDir, cv.Settings.Language, welcomeFailed)) cv.StartFailed = true;
    // Step 6.
    cv.ErrorCaption = Tx(10).left(16);
    cv.InfoCaption = Tx(11).left(16);
    cv.QuestionCaption = Tx(12).left(16);
    cv.WarningCaption = Tx(13).left(16);
    InstallQtTranslation(cv.Settings.Language);
    // Leaves before any form exists, so missing texts never lead to a half-built window.
    if (cv.StartFailed) return 1;
    // Step 7.
    QApplication::setApplicationDisplayName("Zelvo MiniBridge");
    auto* f = new TFormMain;
    // Closing the window must not delete the form, since ShutDown deletes it itself.
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    // The dialogs are made as children of the main form, so deleting it deletes them too.
    f->DilgHcp = new TDilgHcp(f);
    f->DilgTarg = new TDilgTarg(f);
    f->DilgDcls = new TDilgDcls(f);
    f->FormSc = new TFormSc(f);
    // With f as the context object, Qt drops the connection when the form goes.
    QObject::connect(f->FormSc, &TFormSc::ScoreSheetRequested, f, [] { ShowScoreSheet(); });
    f->FormScP1 = new TFormScP1(f);
    f->FormScP2 = new TFormScP2(f);
    f->DilgScrm = new TDilgScrm(f);
    f->FormAnim = new TFormAnim(f);
    QObject::connect(f->FormSc, &TFormSc::ClosedRoomRequested, f,
                     [](int n) { ShowClosedRoomPlay(n); });
    QObject::connect(f->FormSc, &TFormSc::AnalysisRequested, f, [] { ShowAnalysis(); });
    f->DilgAbou = new TDilgAbou(f);
    // Made before DilgCnd1, whose constructor takes it.
    f->DilgCnd2 = new TDilgCnd2(f);
    f->DilgCnd1 = new TDilgCnd1(f->DilgCnd2, f);
    f->DilgIntr = new TDilgIntr(f);
    f->CreateCommandForms();
    CreateAnalysisCommand();
    CreateHistoryCommands();
    f->DilgSvHn = new TDilgSvHn(f);
    QString error;
    if (!LoadCardPictures(*f, cv, &error))
        qWarning("cvmini: card pictures not loaded: %s", qPrintable(error));
    LayoutTable(*f, cv);
    ShowSeatLetters(cv, *f);
    // The class size is kept: the window cannot be resized away from it.
    const int cls = cv.ScreenClass < 0 ? 0 : cv.ScreenClass;
    // The table's fixed size comes first; adjustSize then fits the window around it.
    f->Table->setFixedSize(TableClientSize(cls));
    f->adjustSize();
    // Step 9.
    InitialState();
    // StartFailed was false when step 6 ended, so if it is true here a later step has set it. The
    // code 8 keeps this apart from the 1 for missing texts.
    return cv.StartFailed ? 8 : 0;
}

void ShutDown() {
    // The last deal's solver finishes and the history file is closed.
    ResetGameHistory();
    if (TFormMain* f = FormMain()) {
        // Runs while the form still exists; the delete after it also frees the child dialogs.
        CloseProgram();
        delete f;
    }
}

}  // namespace mb
