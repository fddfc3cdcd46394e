#include "CVteam.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVdisp.h"
#include "CVnewses.h"
#include "CVprocess.h"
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

// Step 1 of a team match's start: the stop flag, then the wait dialog
// until the old auto player has ended or the user goes on.
void StopEarlierAutoPlayer() {
    CVglob& cv = Cv();
    if (!AutoPlayerAlive()) return;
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
    cv.Busy = was;
    QApplication::restoreOverrideCursor();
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

void WriteStopFlag() {
    QFile flag(InMatchDir(StopFlagName));
    if (flag.open(QIODevice::WriteOnly | QIODevice::Truncate)) flag.write("STOP\r\n");
}

void StartTeamMatch() {
    CVglob& cv = Cv();
    // 1.
    StopEarlierAutoPlayer();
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
    if (cv.AutoPlayerState == AutoPlayerRunning &&
        ((deals > 0 && cv.ClosedRoom[deals - 1].played()) || ended))
        cv.AutoPlayerState = 0;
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
