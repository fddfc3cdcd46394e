#include "CVnewses.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <memory>

#include "CVTerms.h"
#include "CVbid.h"
#include "CVcmds.h"
#include "CVdialog.h"
#include "CVdisp.h"
#include "CVforms.h"
#include "CVplay.h"
#include "CVteam.h"
#include "UnitChoo.h"
#include "UnitHist.h"
#include "UnitMain.h"
#include "engine/asmGlob.h"
#include "engine/asmModul.h"
#include "engine/asmRandom.h"
#include "records/CVhandFile.h"
#include "records/CVpbn.h"
#include "records/CVscore.h"
#include "records/forms/UnitSc.h"

namespace mb {

// ------------------------------------------------------------ a session

void ResetSession() {
    CVglob& cv = Cv();
    cv.GamePhase = -1;
    cv.DealIndex = 0;
    if (TFormMain* f = FormMain()) ClearStatusText(*f);
    Eng().PlaySeedLow = 12345;
    Eng().PlaySeedHigh = 43517;
    EndTeamMatch();  // the summary of a team match that ends here
    cv.TeamMatch = false;
    cv.DealScored = false;
    if (cv.SeatsSwapped) {
        SwapBack();
        cv.SeatsSwapped = false;
    }
    for (auto& r : cv.OpenRoom) r.reset();
}

void DealNewSession() {
    CVglob& cv = Cv();
    AsmGlob& eng = Eng();
    ResetSession();
    cv.NumDeals = 8;
    long maxTries = 1;
    const SeedPair seed = ClockSeedNow();
    int seedLow = seed.low, seedHigh = seed.high;
    eng.deal.Restrictions.setWidest();
    int n = cv.NumDeals;
    DealSession(eng, n, seedLow, seedHigh, maxTries);
    // All MaxBoards slots are filled, not only the 8 dealt; slot 0 is board 1, so nothing from a
    // longer loaded session remains.
    for (int i = 0; i < MaxBoards; ++i) {
        cv.BoardNo[i] = i + 1;
        eng.board.BoardVulnerability[i] = 0;
    }
    SessionReady();
}

namespace {

// Where the next choice of a long PBN file starts, by file: the deals after
// those last chosen, so that the next 32 are one OK away.
struct PbnChoice {
    int first = 1;
    int count = MaxBoards;
};
QHash<QString, PbnChoice>& PbnChoices() {
    static QHash<QString, PbnChoice> choices;
    return choices;
}

// The warnings of a PBN file, at most ten of them in the box.
void ShowPbnWarnings(QWidget* parent, const std::vector<PbnWarning>& warnings) {
    constexpr size_t Shown = 10;
    QString text = Tx(780);
    for (size_t i = 0; i < warnings.size() && i < Shown; ++i)
        text += "\n" + QString::fromStdString(PbnWarningMessage(
                           warnings[i], [](int n) { return Tx(n).toStdString(); }));
    if (warnings.size() > Shown) text += "\n" + Tx(789).arg(warnings.size() - Shown);
    ShowInformation(parent, text);
}

}  // namespace

int NextPbnChoice(const QString& path) {
    return PbnChoices().value(QFileInfo(path).absoluteFilePath(), PbnChoice{}).first;
}

bool LoadSessionFromPath(const QString& path) {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    const int phaseBefore = cv.GamePhase;
    cv.GamePhase = -1;
    DealFileRead read;
    auto deals = std::make_unique<HandDeals>();
    if (!ReadDealFile(QDir::toNativeSeparators(path).toStdString(), *deals, read)) {
        const std::string msg = DealFileMessage(read, [](int n) { return Tx(n).toStdString(); });
        QString text = QString::fromStdString(msg);
        text.replace('\r', '\n');
        if (f) {
            // The table is cleared first: the message comes over an empty
            // table, and the invitation is not written across old hands.
            ClearTable(cv, *f);
            HideHands(cv, *f);
            ShowNoSession(cv, *f);
            // The last deal's score does not stand over an empty table.
            if (f->FormSc) f->FormSc->close();
            // No session now: the invitation, not the old session's button.
            HideButtons();
            ShowError(f, text);
            f->SessionStartLabel->show();
        }
        UpdateMenus();
        return false;
    }
    if (f && !read.all.warnings.empty()) ShowPbnWarnings(f, read.all.warnings);
    // A PBN file may hold any number of deals; the player picks the session's.
    if (f && read.all.games.size() > size_t(MaxBoards)) {
        const QString key = QFileInfo(path).absoluteFilePath();
        PbnChoice c = PbnChoices().value(key, PbnChoice{});
        if (c.first > int(read.all.games.size())) c.first = 1;
        TDilgChoo dlg(f, read.all.games, cv.Settings.SymbolNo);
        const bool chosen = dlg.Ask(c.first, c.count);
        ActivateTable();
        if (!chosen) {
            cv.GamePhase = phaseBefore;  // the session goes on as it was
            return false;
        }
        DealsOfGames(read.all.games, c.first - 1, c.count, *deals);
        // The count as set, not as cut at the file's end.
        PbnChoices().insert(key, PbnChoice{c.first + c.count, dlg.CountEdit->value()});
    }
    int boardNo[MaxBoards] = {};
    StoreDeals(*deals, Eng().board, boardNo);
    ResetSession();
    cv.NumDeals = Eng().board.BoardCount;
    for (int i = 0; i < MaxBoards; ++i) cv.BoardNo[i] = boardNo[i];
    SessionReady();
    return true;
}

bool LoadSessionFromFile() {
    TFormMain* f = FormMain();
    if (!f) return false;
    QFileDialog dlg(f, Tx(54), f->OpenDialogDir, Tx(53) + " (*.hnd *.pbn)");
    dlg.setObjectName("OpenDialog");
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // Cancelling leaves the current session as it was, because the phase is only changed inside
    // LoadSessionFromPath.
    const bool chosen = dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty();
    ActivateTable();
    if (!chosen) return false;
    // From now on the dialog opens where the user last was.
    f->OpenDialogDir = QFileInfo(dlg.selectedFiles().first()).absolutePath();
    return LoadSessionFromPath(dlg.selectedFiles().first());
}

void SessionReady() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    // Set ahead of the window test, so the session counts as ready even when there is no window to
    // draw on.
    cv.GamePhase = 0;
    if (!f) return;
    ClearTable(cv, *f);
    HideHands(cv, *f);
    ShowStatus(cv, *f);
    ShowDealInfo(cv, *f);
    f->SessionStartLabel->hide();
    f->PlayStartBtn->hide();
    f->ContinueBtn->hide();
    SetBigButtonCaption(f->AuctionStartBtn, Tx(161));
    f->AuctionStartBtn->show();
    f->ButtonBorder->show();
    f->AuctionStartBtn->raise();
    f->AuctionStartBtn->setFocus();  // Space or Enter presses it
    UpdateMenus();
}

// ------------------------------------------------------------ a deal

int DealerOfPosition(int dealer, int position) {
    // A hand file may leave the dealer blank: rotate as a dealt session.
    static constexpr int Rotation[4] = {North, East, South, West};
    // Positions count from 1: position 6 gives (5 % 4 + 4) % 4 = 1, East. Adding 4 keeps the index
    // from going negative; position 0 gives 3, West.
    return (dealer >= 0 && dealer <= 3) ? dealer : Rotation[((position - 1) % 4 + 4) % 4];
}

void StartAuction() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (f) f->Timer1->stop();
    // The last deal's score would hide the new deal's announcements.
    if (f && f->FormSc) f->FormSc->close();
    cv.GamePhase = 1;
    cv.DealIndex += 1;
    cv.Contract.set(" N  ");
    cv.Dummy = NoSeat;
    cv.WaitingForClick = false;
    cv.DealEnded = false;
    cv.TurnOwner = 0;
    int dealNo = cv.DealIndex, vul = 0, dealer = 0;
    LoadDeal(Eng(), dealNo, vul, dealer, cv.Hands);
    cv.Vulnerability = vul;
    cv.Dealer = DealerOfPosition(dealer, cv.DealIndex);
    if (f) ShowDealInfo(cv, *f);
    cv.DealtHands = cv.Hands;
    RunAuction();
}

void StartCardPlay() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (!f) return;
    cv.GamePhase = 2;
    // Face-up hands are redrawn: their suit order follows the trumps now.
    for (int seat = 0; seat < 4; ++seat)
        if (IsFaceUp(cv, seat)) ForceRedrawSeat(cv, seat);
    ShowContract(cv, *f);
    HideAuctionPanel(cv, *f);
    f->PlayStartBtn->hide();
    f->ButtonBorder->hide();
    UpdateMenus();
    // BeginPlay has to run before the timer starts, because the first tick reads the TurnOwner and
    // CardNo it sets.
    BeginPlay();
    f->Timer1->start(5);
}

// Puts the deal back to the first lead, both for a new play (ReplayMode 0) and for a rewind, which
// then plays the recorded cards again. State that must survive a rewind is therefore touched only
// in mode 0.
void BeginPlay() {
    CVglob& cv = Cv();
    AsmGlob& eng = Eng();
    TFormMain* f = FormMain();
    cv.Hands = cv.DealtHands;
    cv.DealEnded = false;
    // The first 16 inferred lengths are the minima and the next 16 the maxima. Deal 3 goes to row
    // 2; a rewind leaves the row as the first start of play stored it.
    if (cv.ReplayMode == 0 && cv.DealIndex >= 1 && cv.DealIndex <= 32) {
        for (int i = 0; i < 16; ++i) {
            cv.StoredLengthMin[cv.DealIndex - 1][i] = eng.know.InferredLength[i];
            cv.StoredLengthMax[cv.DealIndex - 1][i] = eng.know.InferredLength[16 + i];
        }
    }
    if (cv.ReplayMode == 0) {
        cv.PlayRecord.clear();
    } else {
        // The rewind's script stays: only the tricks it does not replay go.
        // An undo resumes at the first card of its stop trick, so that
        // trick's old cards go as well.
        const int keep = cv.ReplayMode == 1 ? cv.ReplayStopTrick - 1 : cv.ReplayStopTrick;
        // With stop trick 5, an undo keeps 4 tricks and clears indices 4 to 12, while the hint's
        // rewind keeps 5 and clears 5 to 12. The max covers a stop trick of 0, where an undo would
        // begin at -1.
        for (int t = std::max(0, keep); t < 13; ++t) {
            for (int c = 0; c < 4; ++c) cv.PlayRecord.trick[t][c].set("   ");
            cv.PlayRecord.trick[t][4].set("  ");
        }
    }
    cv.TrickNo = 0;
    if (f) {
        ShowStatus(cv, *f);
        ShowDealInfo(cv, *f);
        HidePlayPanel(cv, *f);
        ResetTrickCounters(cv, *f);
        DrawHands(cv, *f);
        ClearStatusText(*f);
    }
    int leader = 0;
    StartPlay(eng, leader);
    cv.NextToPlay = leader;
    cv.TrickWinner = leader;
    // The first tick acts on this owner: 0 lets the computer lead, 1 waits for the user's card.
    cv.TurnOwner = cv.Control[leader];
    cv.TrickNo = 1;
    cv.CardNo = 1;
    cv.CardByUser = false;
    cv.DeclarerTricks = cv.NsTricks = cv.EwTricks = 0;
    cv.MoverTricks = cv.OtherTricks = 0;
    cv.ClaimPending = 0;
    cv.ClaimMode = 0;
    // A rewind keeps the old value, so a claim the user refused earlier in the deal is not offered
    // again.
    if (cv.ReplayMode == 0) cv.ClaimsAllowed = true;
    if (cv.ReplayMode == 0) UpdateMenus();
}

void TimerStep() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (!f) return;
    f->Timer1->stop();
    if (cv.GamePhase != 2 || cv.DealEnded) return;
    if (cv.ReplayMode != 0) {
        // A rewind: the recorded card of the seat to play.
        cv.CardPlayed = RecordedCard(cv);
        PlayStep();
        return;
    }
    if (cv.CardNo == 1) {
        ClearTrick(*f);
        if (cv.TurnOwner != 4) ShowTurnMarker();
    }
    if (cv.WaitingForClick) {
        cv.WaitingForClick = false;
        UpdateMenus();
    }
    ClearStatusText(*f);
    switch (cv.TurnOwner) {
        case 0:
            PlayStep();
            break;
        case 4:
            ExposeAll();
            ScoreDeal();
            break;
        default:
            break;  // the user's card: a click or Enter plays it
    }
}

void ExposeAll() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    // Set before any drawing, so that a timer tick from now on returns without playing a card.
    cv.DealEnded = true;
    cv.WaitingForClick = false;
    // Play has removed cards from Hands, so the full deal comes back from the copy StartAuction
    // made.
    cv.Hands = cv.DealtHands;
    ForceRedraw(cv);
    if (f) {
        f->Timer1->stop();
        if (cv.GamePhase == 2) ClearTrick(*f);
        HideSelectionMark(*f);
        // Drawn as in the auction: the dealt order, every hand face up.
        DrawDealFaceUp(cv, *f);
    }
    AfterDeal();
}

void AfterDeal() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (f) {
        if (cv.DealIndex < cv.NumDeals) {
            SetBigButtonCaption(f->AuctionStartBtn, Tx(160));
            f->AuctionStartBtn->show();
            f->ButtonBorder->show();
            f->AuctionStartBtn->raise();
            f->AuctionStartBtn->setFocus();
            f->PlayStartBtn->hide();
            f->ContinueBtn->hide();
        } else {
            // The last deal's hands stay for the player to look at: the
            // invitation would be written across them. It comes back with
            // an empty table.
            f->SessionStartLabel->hide();
            f->AuctionStartBtn->hide();
            f->PlayStartBtn->hide();
            f->ContinueBtn->hide();
            f->ButtonBorder->hide();
        }
        ClearStatusText(*f);
    }
    UpdateMenus();
}

bool SessionOver(const CVglob& cv) {
    return cv.GamePhase > 0 && cv.DealEnded && cv.DealIndex >= cv.NumDeals;
}

void ScoreDeal() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    const bool passed = cv.Declarer == NoSeat || cv.Contract.passedOut();
    const int declarer = passed ? NoSeat : cv.Declarer;
    const bool vulnerable = ScoringVulnerable(cv.Settings.Language);
    // Whatever has come in, also when the game no longer counts the closed
    // room as running.
    ReadClosedResults();
    ScoreParts parts;
    const BoardResult r = ScoreBoard(passed ? std::string_view("P.O.") : cv.Contract.view(),
                                     declarer, vulnerable, cv.DeclarerTricks, &parts);
    if (cv.DealIndex >= 1 && cv.DealIndex <= 32) cv.OpenRoom[cv.DealIndex - 1] = r;
    cv.DealScored = true;
    RecordDealInHistory();
    if (f && f->FormSc) {
        f->FormSc->Fill(SessionForForms(cv), r, parts, cv.DeclarerTricks);
        f->FormSc->ShowOver(*f, cv.ScreenClass);
    }
    RefreshScoreSheets();
    UpdateMenus();
}

void HideButtons() {
    TFormMain* f = FormMain();
    if (f) {
        f->AuctionStartBtn->hide();
        f->PlayStartBtn->hide();
        f->ContinueBtn->hide();
        f->ButtonBorder->hide();
        f->SessionStartLabel->hide();
    }
    UpdateMenus();
}

// ------------------------------------------------------------ menus, waits, close

void UpdateMenus() {
    if (TFormMain* f = FormMain()) f->UpdateMenus();
}

void DisableMenus() {
    if (TFormMain* f = FormMain()) f->DisableMenus();
}

void Wait(int ms) {
    CVglob& cv = Cv();
    // The former value is restored rather than false, so a wait nested in another one does not
    // clear Busy for the outer one.
    const bool was = cv.Busy;
    cv.Busy = true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    // The clock decides: a loop left early waits out the rest.
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(ms - clock.elapsed()));
    cv.Busy = was;
}

void PumpMessages(void*) {
    CVglob& cv = Cv();
    const bool was = cv.Busy;
    cv.Busy = true;
    // Handles what is pending and returns without waiting for more, unlike Wait.
    QCoreApplication::processEvents();
    cv.Busy = was;
}

bool CloseProgram() {
    CVglob& cv = Cv();
    if (cv.CloseDone) return true;
    // 1. The closed room still plays: the user decides.
    if (!AskCloseWhileClosedRoomPlays()) return false;
    // 2. The stop request for an auto player is written at every exit; a
    // failed write does not keep the program open.
    WriteStopFlag();
    // 3. Closing before the closed room finished leaves no summary.
    if (cv.AutoPlayerState != AutoPlayerRunning) EndTeamMatch();
    // The lock goes with this program: a closed room of ours that played
    // on would write into the next game's match.
    EndOwnAutoPlayer();
    ReleaseTeamMatchLock();
    if (TFormMain* f = FormMain()) {
        f->Timer1->stop();
        FreeCardBacks(*f);
    }
    cv.CloseDone = true;
    return true;
}

QPoint DialogPoint(int dx, int dy) {
    TFormMain* f = FormMain();
    // Without a window the result is the point (0, 0) and the offsets are ignored.
    if (!f) return {};
    return f->AuctionStartBtn->mapToGlobal(QPoint(0, 0)) + QPoint(dx, dy);
}

}  // namespace mb
