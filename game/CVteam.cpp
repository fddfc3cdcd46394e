#include "CVteam.h"

#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <memory>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVdisp.h"
#include "CVnewses.h"
#include "CVprocess.h"
#include "UnitHist.h"
#include "UnitIntr.h"
#include "UnitMain.h"
#include "engine/asmGlob.h"
#include "records/CVatomicFile.h"
#include "records/CVhandFile.h"
#include "records/CVteamFiles.h"

namespace mb {

namespace {

// The exchange files: in the tree when it is portable, in the user's own
// match folder when it is installed.
QString InMatchDir(const char* name) { return Cv().MatchDir + name; }

void ShowError(const QString& text) {
    QString t = text;
    t.replace('\r', '\n');
    // The game's own box: its button from the texts, the keyboard back on
    // the table when it closes.
    MessageBox(FormMain(), QMessageBox::Critical, Cv().ErrorCaption, t);
}

void SetContinuation(bool on) {
    if (TFormMain* f = FormMain())
        if (f->ContinuationCmd) f->ContinuationCmd->setEnabled(on);
}

// The lock on the exchange files: one game at a time plays team matches
// with them. Taken by the first team match (or continuation) and held
// until the program closes; a game that ended without releasing it leaves
// a stale lock, which the next one takes over.
std::unique_ptr<QLockFile>& ExchangeLock() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

enum class LockState { Held, OtherGame, Unavailable };

LockState TakeExchangeLock() {
    std::unique_ptr<QLockFile>& lock = ExchangeLock();
    if (lock && lock->isLocked()) return LockState::Held;
    lock = std::make_unique<QLockFile>(InMatchDir(ExchangeLockName));
    if (lock->tryLock(0)) return LockState::Held;
    // A folder that cannot hold the lock file cannot hold the exchange
    // files either: those fail with their own messages.
    return lock->error() == QLockFile::LockFailedError ? LockState::OtherGame
                                                       : LockState::Unavailable;
}

// Waits up to ms for the auto player to end, messages processed.
bool WaitAutoPlayerGone(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (AutoPlayerAlive()) {
        if (clock.elapsed() >= ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return true;
}

// Ends the auto player this game started, by its process: asked to
// terminate, then killed when it does not (a stopped process keeps the
// request pending). True once it is gone.
bool EndAutoPlayer() {
    CVglob& cv = Cv();
    const bool was = cv.Busy;
    cv.Busy = true;
    if (SignalProcess(cv.AutoPlayerPid, AutoPlayerProgram(), SIGTERM) && !WaitAutoPlayerGone(1000))
        SignalProcess(cv.AutoPlayerPid, AutoPlayerProgram(), SIGKILL);
    const bool gone = WaitAutoPlayerGone(5000);
    cv.Busy = was;
    return gone;
}

// Step 1 of a team match's start: the stop flag, then the wait dialog
// until the old auto player has ended or the user goes on. Going on ends
// it: one that plays on would write its deals' results under the new
// match's names once the new match has deleted the flag. False when it
// could not be ended.
bool StopEarlierAutoPlayer() {
    CVglob& cv = Cv();
    if (!AutoPlayerAlive()) return true;
    WriteStopFlag();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TFormMain* f = FormMain();
    TDilgIntr* d = f ? f->DilgIntr : nullptr;
    const bool was = cv.Busy;
    cv.Busy = true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!AutoPlayerAlive() || (d && d->Forced)) loop.quit();
    });
    if (d) {
        d->Forced = false;
        QObject::connect(d, &QDialog::rejected, &loop, [d] { d->Forced = true; });
        d->show();
        d->raise();
    }
    poll.start();
    loop.exec();
    if (d) {
        QObject::disconnect(d, &QDialog::rejected, &loop, nullptr);
        d->hide();
    }
    const bool gone = !AutoPlayerAlive() || EndAutoPlayer();
    cv.Busy = was;
    QApplication::restoreOverrideCursor();
    return gone;
}

}  // namespace

QString AutoPlayerProgram() { return Cv().ProgramDir + "cvauto"; }

QStringList AutoPlayerArgs(const CVglob& cv) {
    return {QString::number(cv.Settings.PlayLevel), cv.Settings.tenAsT() ? "1" : "2",
            cv.Settings.LeadFromAK == 1 ? "1" : "0"};
}

bool AutoPlayerAlive() {
    const CVglob& cv = Cv();
    return cv.AutoPlayerPid > 0 && ProcessRunning(cv.AutoPlayerPid, AutoPlayerProgram());
}

bool TakeTeamMatchLock() {
    if (TakeExchangeLock() != LockState::OtherGame) return true;
    ShowError(Tx(725) + "\n" + QDir::toNativeSeparators(Cv().MatchDir) + "\n" + Tx(726));
    return false;
}

void ReleaseTeamMatchLock() { ExchangeLock().reset(); }

bool EndOwnAutoPlayer() { return !AutoPlayerAlive() || EndAutoPlayer(); }

void WriteStopFlag() {
    // The flag of another game's match would stop its closed room.
    if (TakeExchangeLock() == LockState::OtherGame) return;
    QFile flag(InMatchDir(StopFlagName));
    if (flag.open(QIODevice::WriteOnly | QIODevice::Truncate)) flag.write("STOP\r\n");
}

void StartTeamMatch() {
    CVglob& cv = Cv();
    // Another game's match keeps its files.
    if (TakeExchangeLock() == LockState::OtherGame) return;
    // 1.
    if (!StopEarlierAutoPlayer()) {
        ShowError(Tx(727));
        UpdateMenus();
        return;
    }
    // 2.
    cv.TeamMatch = true;
    // 3. The closed room's deals with their own board numbers.
    Wait(50);
    HandDeals deals;
    DealsFromBoards(Eng().board, cv.BoardNo, deals);
    // The closed room deals as the table does, also where a hand file
    // left the dealer blank.
    for (int i = 0; i < deals.count; ++i)
        deals.deal[i].dealer = DealerOfPosition(deals.deal[i].dealer, i + 1);
    // A PBN file's board numbers may not fit the column format's two
    // digits (0 to 64 as the auto player reads): then by their place.
    for (int i = 0; i < deals.count; ++i)
        if (deals.deal[i].boardNo < 0 || deals.deal[i].boardNo > 64) {
            NumberDeals(deals);
            break;
        }
    const QString hands = InMatchDir(ClosedHandsName);
    const bool written = WriteHandFile(hands.toStdString(), deals, cv.Settings.tenAsT());
    cv.ClosedHandsWritten = written;
    // 4.
    QFile::remove(InMatchDir(StopFlagName));
    QFile::remove(InMatchDir(SummaryName));
    SetContinuation(false);
    // 5.
    for (int n = 1; n <= MaxBoards; ++n) {
        QFile::remove(InMatchDir(ResultFileName(n).c_str()));
        cv.ClosedRoom[n - 1].reset();
    }
    // 6. A closed room on an old CLOSED.HND would play other deals: without
    // this match's deals it is not started.
    cv.AutoPlayerPid = 0;
    if (written) {
        cv.AutoPlayerPid = StartDetached(AutoPlayerProgram(), AutoPlayerArgs(cv), cv.MatchDir);
    } else {
        // The old file stays as it was: without the summary nothing reads it.
        ShowError(Tx(32) + "\n" + hands);
    }
    cv.AutoPlayerState = cv.AutoPlayerPid > 0 ? AutoPlayerRunning : 0;
    // 7.
    UpdateMenus();
}

void ReadClosedResults() {
    CVglob& cv = Cv();
    if (!cv.TeamMatch) return;
    // Seen before the files are read: whatever an ended auto player wrote
    // is complete by now.
    const bool ended = cv.AutoPlayerState == AutoPlayerRunning && !AutoPlayerAlive();
    const int deals = std::min(cv.NumDeals, MaxBoards);
    for (int n = 1; n <= deals; ++n) {
        BoardResult& closed = cv.ClosedRoom[n - 1];
        if (closed.played()) continue;
        QFile f(InMatchDir(ResultFileName(n).c_str()));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        f.close();
        const ResultFileRead r =
            ReadResultFileText(std::string_view(bytes.constData(), size_t(bytes.size())));
        if (r.kind == ResultFileRead::Error) {
            ShowError(QString::fromLocal8Bit(r.error.c_str()));
            break;
        }
        if (r.kind == ResultFileRead::Result) closed = r.record;
    }
    FillClosedResults();  // the history's rows that waited for them
    if (cv.AutoPlayerState != AutoPlayerRunning) return;
    if (deals > 0 && cv.ClosedRoom[deals - 1].played()) {
        cv.AutoPlayerState = 0;
    } else if (ended) {
        cv.AutoPlayerState = 0;
        // Once: the deals it did not play drop out of the comparison.
        int missing = 0;
        for (int n = 1; n <= deals; ++n) missing += cv.ClosedRoom[n - 1].played() ? 0 : 1;
        MessageBox(FormMain(), QMessageBox::Warning, cv.WarningCaption,
                   Tx(722) + "\n" + Tx(723).arg(missing) + "\n" + Tx(724));
    }
}

void EndTeamMatch() {
    CVglob& cv = Cv();
    if (!cv.TeamMatch) return;
    if (cv.AutoPlayerState == AutoPlayerRunning) ReadClosedResults();
    if (cv.AutoPlayerState == AutoPlayerRunning) return;
    // A summary beside other deals' CLOSED.HND would continue the wrong
    // deals: without this match's deals there is nothing to continue.
    if (!cv.ClosedHandsWritten) return;
    const int deals = std::min(cv.NumDeals, MaxBoards);
    const std::string text = SummaryText(deals, cv.OpenRoom, cv.ClosedRoom);
    const std::string path = InMatchDir(SummaryName).toStdString();
    while (!WriteFileAtomic(path, text)) {
        if (MessageBox(FormMain(), QMessageBox::Critical, cv.ErrorCaption, Tx(33),
                       QMessageBox::Retry | QMessageBox::Cancel) != QMessageBox::Retry)
            return;
    }
    SetContinuation(true);
}

bool AskCloseWhileClosedRoomPlays() {
    CVglob& cv = Cv();
    if (!cv.TeamMatch || cv.AutoPlayerState != AutoPlayerRunning) return true;
    ReadClosedResults();
    if (cv.AutoPlayerState != AutoPlayerRunning) return true;
    return AskYesNo(FormMain(), Tx(65) + "\n" + Tx(66), QMessageBox::Warning, cv.WarningCaption);
}

void ContinueLastSession() {
    CVglob& cv = Cv();
    if (cv.Busy || cv.AutoPlayerState == AutoPlayerRunning) return;
    // The summary of this session is written again when it ends.
    if (!TakeTeamMatchLock()) {
        UpdateMenus();
        return;
    }
    TFormMain* f = FormMain();
    // 1 and 2: the deals, and a new session of them.
    if (!LoadSessionFromPath(InMatchDir(ClosedHandsName))) {
        UpdateMenus();
        return;
    }
    cv.TeamMatch = true;
    cv.ClosedHandsWritten = true;  // the deals came from it
    for (auto& r : cv.ClosedRoom) r.reset();
    // 3 to 5: the summary.
    auto refuse = [&](int text) {
        ShowError(InMatchDir(SummaryName) + "  " + Tx(text));
        if (f) {
            ClearTable(cv, *f);
            HideHands(cv, *f);
            // The session of CLOSED.HND stays, a team match.
            ShowStatus(cv, *f);
        }
        UpdateMenus();
    };
    QFile file(InMatchDir(SummaryName));
    if (!file.open(QIODevice::ReadOnly)) return refuse(30);
    const QByteArray bytes = file.readAll();
    file.close();
    const SummaryRead r =
        ReadSummaryText(std::string_view(bytes.constData(), size_t(bytes.size())),
                        std::min(cv.NumDeals, MaxBoards), cv.OpenRoom, cv.ClosedRoom);
    if (r.status != SummaryRead::Ok) return refuse(31);
    // 6.
    cv.DealIndex = r.current;
    if (f) ShowStatus(cv, *f);
    UpdateMenus();
}

}  // namespace mb
