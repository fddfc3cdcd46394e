// The team match on the game's side: the auto player started beside the
// real window, its results read as they arrive, the close question, the
// session summary and the continuation of the last session.
#include <signal.h>

#include <QAction>
#include <QDateTime>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <array>
#include <vector>

#include "CVTerms.h"
#include "CVforms.h"
#include "CVprocess.h"
#include "CVteam.h"
#include "UnitIntr.h"
#include "common/mbtext.h"
#include "records/CVpbn.h"
#include "records/CVteamFiles.h"
#include "records/forms/UnitSc.h"
#include "test_main_harness.h"

namespace {

using namespace mb;
using mbtest::TableFixture;

// The status is the declarer's seat (1 South, 2 East) or 5 for a passed-out deal. The result
// counts tricks above six, or is negative for a contract that went down. The score is seen from
// North-South: 1N by East, down one, is -1 and +50.
BoardResult Rec(const char* contract, int status, int result, int score) {
    BoardResult r;
    r.contract.set(contract);
    r.status = status;
    r.result = result;
    r.score = score;
    return r;
}

// An unreadable file and an empty one both give an empty string, so a test that cares about the
// difference must check for the file itself.
std::string Slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

class Team : public TableFixture {
  protected:
    // Stays null until a test calls Start(), which comes after the ini file and the auto player
    // are in place.
    TFormMain* f = nullptr;
    // Holds the answers to dialogs. An answer has to be queued before the action that opens its
    // dialog, because the action doesn't return until the dialog is answered.
    mbtest::DialogScript script;

    void TearDown() override {
        // Whatever a test left running is stopped before the window closes.
        if (Cv().AutoPlayerPid > 0) ::kill(pid_t(Cv().AutoPlayerPid), SIGKILL);
        Cv().AutoPlayerState = 0;
        EXPECT_TRUE(script.unexpected.empty())
            << "unexpected dialog: " << script.unexpected.front();
        TableFixture::TearDown();
    }
    // The real auto player beside the game.
    void InstallAutoPlayer() {
        ASSERT_TRUE(QFile::copy(QString(MB_DIST_DIR) + "/bin/cvauto", bin + "cvauto"));
    }
    // A stand-in that runs for level + T-10 + LeadFromAK seconds and writes
    // nothing: sleep takes the three arguments as seconds to add up.
    void InstallSleeper() { ASSERT_TRUE(QFile::copy("/bin/sleep", bin + "cvauto")); }
    // n deals of the sample session from deal from + 1 on.
    QString FourDeals(int n = 4, int from = 0) {
        HandDeals all;
        HandFileError err;
        EXPECT_TRUE(ReadHandFile(std::string(MB_SOURCE_DATA) + "/MyHands/session8.hnd",
                                 HandRules::Game, all, err));
        HandDeals some;
        for (int i = from; i < from + n; ++i) some.deal[some.count++] = all.deal[i];
        const QString path = hands + "team.hnd";
        EXPECT_TRUE(WriteHandFile(path.toStdString(), some));
        return path;
    }
    // Another game holding the lock on the exchange files as QLockFile
    // does: its process id, program and host in the file, the file locked
    // while it runs. The process is the holder itself, so killing it
    // frees the lock.
    qint64 StartLockHolder() {
        QProcess p;
        p.setProgram("/bin/sh");
        p.setArguments({"-c",
                        "printf '%s\\nsleep\\n%s\\n' $$ \"$HOST\" > \"$LOCK\"; exec 9<\"$LOCK\"; "
                        "flock -n 9 || exit 1; echo locked > \"$LOCK.ready\"; exec sleep 60"});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOST", QSysInfo::machineHostName());
        env.insert("LOCK", bin + "TEAMMATCH.LCK");
        p.setProcessEnvironment(env);
        qint64 pid = 0;
        EXPECT_TRUE(p.startDetached(&pid));
        EXPECT_TRUE(WaitFor([&] { return QFile::exists(bin + "TEAMMATCH.LCK.ready"); }));
        QFile::remove(bin + "TEAMMATCH.LCK.ready");
        return pid;
    }
    // Plays the next deal at the user's table, in demonstration mode.
    void PlayOneDeal() {
        f->FormSc->hide();
        ASSERT_TRUE(f->AuctionStartBtn->isVisible());
        QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
        if (f->FormSc->isVisible()) return;  // passed out
        ASSERT_TRUE(f->PlayStartBtn->isVisible());
        QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
        while (!f->FormSc->isVisible()) {
            ASSERT_TRUE(
                WaitFor([&] { return f->ContinueBtn->isVisible() || f->FormSc->isVisible(); }));
            if (f->ContinueBtn->isVisible()) QTest::mouseClick(f->ContinueBtn, Qt::LeftButton);
        }
    }
    void StartMatchFromFile(const QString& path) {
        script.Push(mbtest::FileAnswer(path));
        f->TeamLoadHandFromFileCmd->trigger();
        ASSERT_TRUE(script.Done());
        ASSERT_TRUE(Cv().TeamMatch);
    }
    // Plays every remaining deal at the user's table, in demonstration mode.
    void PlayOpenRoom() {
        script.Allow({"TDilgDcls",
                      [](QWidget* w) { return qobject_cast<TDilgDcls*>(w) != nullptr; },
                      [](QWidget* w) { static_cast<TDilgDcls*>(w)->YesBtn->click(); }});
        while (Cv().DealIndex < Cv().NumDeals) {
            PlayOneDeal();
            if (HasFatalFailure()) return;
        }
    }
    bool WaitForClosedRoom() {
        return WaitFor(
            [] {
                ReadClosedResults();
                return Cv().AutoPlayerState == 0;
            },
            60000);
    }
    void WriteBin(const QString& name, const std::string& bytes) {
        QFile out(bin + name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes.data(), qint64(bytes.size()));
    }
    mbtest::Answer CloseQuestion(QMessageBox::StandardButton b) {
        return mbtest::BoxAnswer(Tx(65) + "\n" + Tx(66), b);
    }
};

// The whole road: the menu starts the match, cvauto plays the closed room
// while the user's table plays the same deals; the closed room's records
// are what cvtool play gives; the summary is written at the match's end
// and the continuation brings the session back.
TEST_F(Team, EndToEndWithTheRealAutoPlayer) {
    WriteIni("PlayerMode=0\r\n");
    InstallAutoPlayer();
    f = Start();
    EXPECT_FALSE(f->ContinuationCmd->isEnabled());
    StartMatchFromFile(FourDeals());
    EXPECT_EQ(Cv().AutoPlayerState, AutoPlayerRunning);
    EXPECT_GT(Cv().AutoPlayerPid, 0);
    EXPECT_TRUE(QFile::exists(bin + "CLOSED.HND"));
    EXPECT_EQ(Cv().GamePhase, 0);
    EXPECT_EQ(Cv().DealIndex, 0);
    PlayOpenRoom();
    ASSERT_TRUE(WaitForClosedRoom());
    // The last-deal window shows the closed room and the end of the match.
    f->LastDealCmd->trigger();
    EXPECT_TRUE(f->FormSc->ImpPanel->isVisible());
    EXPECT_TRUE(f->FormSc->ContinuationMsg->isVisible());
    // Beside the difference, its IMPs.
    const int imps = ImpsOf(TeamDifference(Cv().OpenRoom[3], Cv().ClosedRoom[3], Cv().YourSeat));
    EXPECT_EQ(f->FormSc->ImpLine5i->text(),
              Tx(720) + (imps > 0 ? " +" : " ") + QString::number(imps));
    EXPECT_TRUE(f->FormSc->ImpLine5i->isVisible());

    QProcess tool;
    tool.start(QString(MB_DIST_DIR) + "/bin/cvtool", {"play", "--level", "1", bin + "CLOSED.HND"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    const QStringList lines = QString(tool.readAllStandardOutput()).split('\n');
    int n = 0;
    for (const QString& l : lines) {
        if (!l.startsWith("board=")) continue;
        SCOPED_TRACE(l.toStdString());
        ASSERT_LT(n, 4);
        const BoardResult& c = Cv().ClosedRoom[n++];
        const QString contract = l.section("contract=", 1).section(' ', 0, 0);
        EXPECT_EQ(Trim(c.contract.view()), contract.toStdString());
        const QString decl = l.section("declarer=", 1).section(' ', 0, 0);
        EXPECT_EQ(c.status, decl == "-" ? StatusPassedOut : SeatFromLetter(decl[0].toLatin1()));
        EXPECT_EQ(c.score, l.section("ns=", 1).section(' ', 0, 0).toInt());
    }
    EXPECT_EQ(n, 4);

    BoardResult open[4], closed[4];
    for (int i = 0; i < 4; ++i) {
        open[i] = Cv().OpenRoom[i];
        closed[i] = Cv().ClosedRoom[i];
        EXPECT_TRUE(open[i].played());
    }
    // A new session ends the match: the summary, and Continuation.
    f->AutomaticDealCmd->trigger();
    EXPECT_FALSE(Cv().TeamMatch);
    EXPECT_EQ(Slurp(bin + "LASTSESS.2LG"), SummaryText(4, open, closed));
    EXPECT_TRUE(f->ContinuationCmd->isEnabled());

    f->ContinuationCmd->trigger();
    EXPECT_TRUE(Cv().TeamMatch);
    EXPECT_EQ(Cv().NumDeals, 4);
    EXPECT_EQ(Cv().DealIndex, 0);  // the last deal was played: from deal 1 again
    EXPECT_EQ(Cv().AutoPlayerState, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Cv().OpenRoom[i].score, open[i].score);
        EXPECT_EQ(Cv().ClosedRoom[i].score, closed[i].score);
        EXPECT_EQ(Cv().ClosedRoom[i].status, closed[i].status);
    }
    EXPECT_TRUE(f->AuctionStartBtn->isVisible());
}

// A level the closed room does not know, stored by hand: the game plays
// and shows the default, and the closed room plays at it.
TEST_F(Team, LevelOutOfRangeInTheSettingsPlaysAtTheDefault) {
    WriteIni("PlayLevel=0\r\n");
    InstallAutoPlayer();
    f = Start();
    EXPECT_EQ(f->StatusBar2->text(), Tx(184) + " 2");
    StartMatchFromFile(FourDeals(2));
    EXPECT_EQ(AutoPlayerArgs(Cv()).front(), "2");
    ASSERT_EQ(Cv().AutoPlayerState, AutoPlayerRunning);
    ASSERT_TRUE(WaitForClosedRoom());
    EXPECT_TRUE(Cv().ClosedRoom[0].played());
    EXPECT_TRUE(Cv().ClosedRoom[1].played());
}

TEST_F(Team, AutoPlayerKilledLeavesTheMatchConsistent) {
    WriteIni("PlayerMode=0\r\nPlayLevel=2\r\n");
    InstallAutoPlayer();
    f = Start();
    StartMatchFromFile(FourDeals());
    ASSERT_EQ(Cv().AutoPlayerState, AutoPlayerRunning);
    // Killed in the middle of its first deal.
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(bin + "AUTORSLT.B1"); }));
    QTest::qWait(100);
    ::kill(pid_t(Cv().AutoPlayerPid), SIGKILL);
    ASSERT_TRUE(WaitFor([] { return !AutoPlayerAlive(); }));
    // The player is told how many deals drop out of the comparison.
    QString told;
    script.Push({"the closed room ended early",
                 [](QWidget* w) {
                     auto* b = qobject_cast<QMessageBox*>(w);
                     return b && b->text().startsWith(Tx(722));
                 },
                 [&told](QWidget* w) {
                     told = static_cast<QMessageBox*>(w)->text();
                     static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
                 }});
    ReadClosedResults();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().AutoPlayerState, 0);
    EXPECT_FALSE(Cv().ClosedRoom[3].played());
    int missing = 0;
    for (int i = 0; i < 4; ++i) missing += Cv().ClosedRoom[i].played() ? 0 : 1;
    EXPECT_EQ(told, Tx(722) + "\n" + Tx(723).arg(missing) + "\n" + Tx(724));
    // Once: the next readings say nothing (the script fails on a box).
    ReadClosedResults();
    f->LastDealCmd->trigger();
    // It ended without finishing: the last-deal window does not say it did.
    f->FormSc->FillTeam(SessionForForms(Cv()));
    EXPECT_TRUE(f->FormSc->ContinuationMsg->isHidden());
    BoardResult closed[4];
    for (int i = 0; i < 4; ++i) closed[i] = Cv().ClosedRoom[i];
    // The match ends with no question, the summary holds what arrived,
    // and the session can be continued.
    f->AutomaticDealCmd->trigger();
    ASSERT_TRUE(script.Done());
    const std::string summary = Slurp(bin + "LASTSESS.2LG");
    ASSERT_FALSE(summary.empty());
    EXPECT_NE(summary.find("     4  0     0\r\n"), std::string::npos);
    f->ContinuationCmd->trigger();
    ASSERT_TRUE(Cv().TeamMatch);
    EXPECT_EQ(Cv().NumDeals, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Cv().ClosedRoom[i].status, closed[i].status) << i;
        EXPECT_EQ(Cv().ClosedRoom[i].score, closed[i].score) << i;
    }
    f->close();
    ASSERT_TRUE(script.Done());
}

TEST_F(Team, SecondMatchWaitsForTheFirstAutoPlayer) {
    // The stand-in runs 1 + 1 + 0 seconds.
    WriteIni("");
    InstallSleeper();
    f = Start();
    StartMatchFromFile(FourDeals());
    const long long first = Cv().AutoPlayerPid;
    ASSERT_TRUE(AutoPlayerAlive());
    bool dialogSeen = false, busySeen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        dialogSeen |= f->DilgIntr->isVisible();
        busySeen |= Cv().Busy && f->DilgIntr->isVisible();
    });
    poll.start();
    const QString path = FourDeals(3);
    script.Push(mbtest::FileAnswer(path));
    f->TeamLoadHandFromFileCmd->trigger();
    poll.stop();
    EXPECT_TRUE(dialogSeen);
    EXPECT_TRUE(busySeen);
    EXPECT_FALSE(f->DilgIntr->isVisible());
    EXPECT_FALSE(ProcessRunning(first, AutoPlayerProgram()));
    EXPECT_NE(Cv().AutoPlayerPid, first);
    EXPECT_EQ(Cv().AutoPlayerState, AutoPlayerRunning);
    EXPECT_FALSE(QFile::exists(bin + "AUTOSTOP.FLG"));  // deleted for the new match
    HandDeals deals;
    HandFileError err;
    ASSERT_TRUE(ReadHandFile((bin + "CLOSED.HND").toStdString(), HandRules::Auto, deals, err));
    EXPECT_EQ(deals.count, 3);
}

// The old closed room caught in a decision that does not end (stopped,
// so it cannot look at the stop flag): Force to Continue ends it before
// anything of the new match is written, and the new match's results are
// the new deals' own.
TEST_F(Team, ForceToContinueEndsTheOldAutoPlayer) {
    WriteIni("PlayerMode=0\r\n");
    InstallAutoPlayer();
    f = Start();
    StartMatchFromFile(FourDeals());
    const long long first = Cv().AutoPlayerPid;
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(bin + "AUTORSLT.B1"); }));
    ASSERT_EQ(::kill(pid_t(first), SIGSTOP), 0);
    // The user goes on as soon as the wait dialog shows.
    QTimer force;
    force.setInterval(100);
    QObject::connect(&force, &QTimer::timeout, [&] {
        if (f->DilgIntr->isVisible()) f->DilgIntr->Button1->click();
    });
    force.start();
    script.Push(mbtest::FileAnswer(FourDeals(2, 4)));
    f->TeamLoadHandFromFileCmd->trigger();
    force.stop();
    ASSERT_TRUE(script.Done());
    const bool oldGone = !ProcessRunning(first, AutoPlayerProgram());
    EXPECT_TRUE(oldGone);
    // Had it stayed, it would now play on into the new match's files.
    if (!oldGone) ::kill(pid_t(first), SIGCONT);
    EXPECT_NE(Cv().AutoPlayerPid, first);
    ASSERT_EQ(Cv().AutoPlayerState, AutoPlayerRunning);
    ASSERT_TRUE(WaitForClosedRoom());
    QProcess tool;
    tool.start(QString(MB_DIST_DIR) + "/bin/cvtool", {"play", "--level", "1", bin + "CLOSED.HND"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    int n = 0;
    for (const QString& l : QString(tool.readAllStandardOutput()).split('\n')) {
        if (!l.startsWith("board=")) continue;
        ASSERT_LT(n, 2);
        EXPECT_EQ(Cv().ClosedRoom[n++].score, l.section("ns=", 1).section(' ', 0, 0).toInt())
            << l.toStdString();
    }
    EXPECT_EQ(n, 2);
    if (!oldGone) ::kill(pid_t(first), SIGKILL);
}

// Result files written by hand beside a stand-in that keeps running.
TEST_F(Team, ResultsAreTakenOnlyWhenComplete) {
    WriteIni("PlayLevel=3\r\nT-10=2\r\nLeadFromAK=1\r\n");
    InstallSleeper();
    f = Start();
    StartMatchFromFile(FourDeals(3));
    ASSERT_EQ(Cv().AutoPlayerState, AutoPlayerRunning);
    // The line breaks off within the score -90 and has no line end. Taking it now would record -9.
    WriteBin("AUTORSLT.B1", "\r\n1N   2  1   -9");
    ReadClosedResults();
    EXPECT_FALSE(Cv().ClosedRoom[0].played());
    WriteBin("AUTORSLT.B1", "\r\n1N   2  1   -90\r\n<Hand Record>\r\n");
    // An empty file stands for a deal whose result hasn't been written, which must not count as
    // played.
    WriteBin("AUTORSLT.B2", "");
    WriteBin("AUTORSLT.B3", "\r\nP.O. 5  0     0\r\n");
    ReadClosedResults();
    // The columns of "1N   2  1   -90" are contract, status, result and score: East makes one
    // notrump, which costs North-South 90. The text after the line doesn't disturb the reading.
    EXPECT_EQ(Cv().ClosedRoom[0].score, -90);
    EXPECT_EQ(Cv().ClosedRoom[0].status, East);
    EXPECT_FALSE(Cv().ClosedRoom[1].played());
    // A later deal's result is read although an earlier one is missing;
    // the last one's result ends the closed room.
    EXPECT_EQ(Cv().ClosedRoom[2].status, StatusPassedOut);
    EXPECT_EQ(Cv().AutoPlayerState, 0);
}

// The last deal's result read while an earlier deal's file could not be
// read: the room counts as finished, and the earlier result, once there,
// is still read at the end of the next deal.
TEST_F(Team, ResultsAreReadAtEveryDealEnd) {
    // The stand-in runs 1 + 2 + 1 seconds.
    WriteIni("PlayerMode=0\r\nPlayLevel=1\r\nT-10=2\r\nLeadFromAK=1\r\n");
    InstallSleeper();
    f = Start();
    StartMatchFromFile(FourDeals(2));
    ASSERT_EQ(Cv().AutoPlayerState, AutoPlayerRunning);
    WriteBin("AUTORSLT.B2", "\r\nP.O. 5  0     0\r\n");
    ReadClosedResults();
    ASSERT_EQ(Cv().AutoPlayerState, 0);
    ASSERT_FALSE(Cv().ClosedRoom[0].played());
    WriteBin("AUTORSLT.B1", "\r\n1N   2  1   -90\r\n");
    PlayOneDeal();
    EXPECT_EQ(Cv().ClosedRoom[0].score, -90);
    EXPECT_TRUE(f->FormSc->ClosedRoomBtn->isVisible());
}

TEST_F(Team, AnErrorLineIsShownAndStopsTheReading) {
    WriteIni("PlayLevel=3\r\nT-10=2\r\nLeadFromAK=1\r\n");
    InstallSleeper();
    f = Start();
    StartMatchFromFile(FourDeals(3));
    const QString line = "Error: " + bin + "CLOSED.HND file not found.";
    WriteBin("AUTORSLT.B1", line.toStdString() + "\r\n");
    // A complete result for the second deal, there to show that the reading stops at the first
    // file's error and doesn't go on.
    WriteBin("AUTORSLT.B2", "\r\n1N   2  1   -90\r\n");
    script.Push(mbtest::BoxAnswer(line, QMessageBox::Ok));
    ReadClosedResults();
    ASSERT_TRUE(script.Done());
    EXPECT_FALSE(Cv().ClosedRoom[1].played());
    // The error line alone doesn't end the closed room, since the process is still running.
    EXPECT_EQ(Cv().AutoPlayerState, AutoPlayerRunning);
}

TEST_F(Team, ClosingWhileTheClosedRoomPlays) {
    WriteIni("PlayLevel=3\r\nT-10=2\r\nLeadFromAK=1\r\n");
    InstallSleeper();
    f = Start();
    StartMatchFromFile(FourDeals(2));
    script.Push(CloseQuestion(QMessageBox::No));
    f->close();
    ASSERT_TRUE(script.Done());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(QFile::exists(bin + "AUTOSTOP.FLG"));
    EXPECT_TRUE(AutoPlayerAlive());
    const long long pid = Cv().AutoPlayerPid;
    script.Push(CloseQuestion(QMessageBox::Yes));
    f->close();
    ASSERT_TRUE(script.Done());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Slurp(bin + "AUTOSTOP.FLG"), "STOP\r\n");
    EXPECT_FALSE(QFile::exists(bin + "LASTSESS.2LG"));
    // The lock goes with the game: its closed room does not play on into
    // the next game's match.
    EXPECT_FALSE(ProcessRunning(pid, AutoPlayerProgram()));
}

// Two games in one folder: the first (a stand-in holding the lock, its
// closed room a stand-in too) keeps its files and its auto player.
TEST_F(Team, SecondGameLeavesTheFirstGamesMatchAlone) {
    WriteIni("");
    InstallSleeper();
    WriteBin("CLOSED.HND", "the first game's deals");
    WriteBin("AUTORSLT.B1", "\r\n1N   2  1   -90\r\n");
    const long long firstAuto = StartDetached(bin + "cvauto", {"60"}, bin);
    ASSERT_GT(firstAuto, 0);
    const qint64 firstGame = StartLockHolder();
    ASSERT_GT(firstGame, 0);
    // A lock older than QLockFile's stale time is still the first game's
    // while it runs.
    {
        QFile lock(bin + "TEAMMATCH.LCK");
        ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
        lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                         QFileDevice::FileModificationTime);
    }
    WriteBin("LASTSESS.2LG", SummaryText(1, std::array<BoardResult, 1>{}.data(),
                                         std::array<BoardResult, 1>{}.data()));
    f = Start();
    const QString refusal = Tx(725) + "\n" + bin + "\n" + Tx(726);
    for (QAction* cmd : {f->TeamAutomaticDealCmd, f->TeamRestrictedDealCmd,
                         f->TeamLoadHandFromFileCmd, f->ContinuationCmd}) {
        SCOPED_TRACE(cmd->objectName().toStdString());
        script.Push(mbtest::BoxAnswer(refusal, QMessageBox::Ok));
        cmd->trigger();
        ASSERT_TRUE(script.Done());
        EXPECT_FALSE(Cv().TeamMatch);
        EXPECT_EQ(Cv().AutoPlayerPid, 0);
    }
    EXPECT_EQ(Slurp(bin + "CLOSED.HND"), "the first game's deals");
    EXPECT_TRUE(QFile::exists(bin + "AUTORSLT.B1"));
    // Its exit writes no stop flag for the first game's closed room.
    f->close();
    EXPECT_FALSE(QFile::exists(bin + "AUTOSTOP.FLG"));
    EXPECT_TRUE(ProcessRunning(firstAuto, bin + "cvauto"));
    ::kill(pid_t(firstAuto), SIGKILL);
    ::kill(pid_t(firstGame), SIGKILL);
}

// A game that ended without releasing the lock (killed) leaves it to the
// next; and a game with a match holds it until it closes.
TEST_F(Team, TheLockOfAKilledGameIsTakenOver) {
    WriteIni("");
    const qint64 killed = StartLockHolder();
    ASSERT_GT(killed, 0);
    ASSERT_EQ(::kill(pid_t(killed), SIGKILL), 0);
    ASSERT_TRUE(WaitFor([&] { return !ProcessRunning(killed, "/bin/sleep"); }));
    f = Start();
    StartMatchFromFile(FourDeals(2));
    QLockFile other(bin + "TEAMMATCH.LCK");
    EXPECT_FALSE(other.tryLock(0));
    f->AutomaticDealCmd->trigger();  // the match ends, the game goes on
    EXPECT_FALSE(other.tryLock(0));
    f->close();
    EXPECT_TRUE(other.tryLock(0));
}

TEST_F(Team, ClosedHandsCarryTheDealersTheTableUses) {
    WriteIni("");
    f = Start();
    HandDeals all;
    HandFileError err;
    ASSERT_TRUE(ReadHandFile(std::string(MB_SOURCE_DATA) + "/MyHands/session8.hnd", HandRules::Game,
                             all, err));
    all.count = 5;
    for (int i = 0; i < 5; ++i) all.deal[i].dealer = 4;  // the column left blank
    all.deal[2].dealer = West;
    const QString path = hands + "blank.hnd";
    ASSERT_TRUE(WriteHandFile(path.toStdString(), all));
    StartMatchFromFile(path);
    HandDeals closed;
    ASSERT_TRUE(ReadHandFile((bin + "CLOSED.HND").toStdString(), HandRules::Auto, closed, err));
    ASSERT_EQ(closed.count, 5);
    const int want[5] = {North, East, West, West, North};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(closed.deal[i].dealer, want[i]) << i;
}

TEST_F(Team, ClosedHandsOfAPbnFileWithHighBoardsReadInTheAutoPlayer) {
    WriteIni("");
    f = Start();
    HandDeals all;
    HandFileError err;
    ASSERT_TRUE(ReadHandFile(std::string(MB_SOURCE_DATA) + "/MyHands/session8.hnd", HandRules::Game,
                             all, err));
    std::vector<PbnGame> games(3);
    for (int i = 0; i < 3; ++i) {
        games[size_t(i)].deal = all.deal[i];
        games[size_t(i)].deal.boardNo = 948 + i;  // beyond the column format's two digits
    }
    const QString path = hands + "high.pbn";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string text = PbnGamesText(games);
    file.write(text.data(), qint64(text.size()));
    file.close();
    StartMatchFromFile(path);
    EXPECT_EQ(Cv().BoardNo[0], 948);
    // The closed room's file numbers them by their place, as the auto player reads.
    HandDeals closed;
    ASSERT_TRUE(ReadHandFile((bin + "CLOSED.HND").toStdString(), HandRules::Auto, closed, err))
        << err.text;
    ASSERT_EQ(closed.count, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(closed.deal[i].boardNo, i + 1);
        for (int k = 0; k < 16; ++k) EXPECT_EQ(closed.deal[i].hands[k], all.deal[i].hands[k]);
    }
}

TEST_F(Team, NoSummaryWhenTheClosedHandsCouldNotBeWritten) {
    WriteIni("");
    f = Start();
    QDir(bin).mkdir("CLOSED.HND");  // in the way of this match's deals
    script.Push(mbtest::FileAnswer(FourDeals(2)));
    script.Push(mbtest::BoxAnswer(Tx(32) + "\n" + bin + "CLOSED.HND", QMessageBox::Ok));
    f->TeamLoadHandFromFileCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().AutoPlayerState, 0);
    f->AutomaticDealCmd->trigger();  // the match ends
    EXPECT_FALSE(QFile::exists(bin + "LASTSESS.2LG"));
    EXPECT_FALSE(f->ContinuationCmd->isEnabled());
}

TEST_F(Team, WithoutAnAutoPlayerTheMatchGoesOn) {
    WriteIni("");
    f = Start();
    StartMatchFromFile(FourDeals(2));
    // No program was installed, so nothing could be started, yet the deals are written and the
    // match goes on at the user's table.
    EXPECT_EQ(Cv().AutoPlayerState, 0);
    EXPECT_TRUE(QFile::exists(bin + "CLOSED.HND"));
    // No closed room played: none has finished its deals.
    f->FormSc->FillTeam(SessionForForms(Cv()));
    EXPECT_TRUE(f->FormSc->ContinuationMsg->isHidden());
    // Closing ends the match as a new session does and writes the summary. With state 0 no
    // question comes first.
    f->close();
    // Default records count as not played, so the expected summary has a blank contract in both
    // rooms.
    BoardResult none[2];
    EXPECT_EQ(Slurp(bin + "LASTSESS.2LG"), SummaryText(2, none, none));
}

TEST_F(Team, SummaryRetriedWhenItCannotBeWritten) {
    WriteIni("");
    f = Start();
    StartMatchFromFile(FourDeals(2));
    QDir(bin).mkdir("LASTSESS.2LG");  // in the way of the summary
    script.Push({"text 33, Retry",
                 [](QWidget* w) {
                     auto* b = qobject_cast<QMessageBox*>(w);
                     return b && b->text() == Tx(33);
                 },
                 [this](QWidget* w) {
                     QDir(bin).rmdir("LASTSESS.2LG");
                     static_cast<QMessageBox*>(w)->button(QMessageBox::Retry)->click();
                 }});
    f->AutomaticDealCmd->trigger();
    ASSERT_TRUE(script.Done());
    BoardResult none[2];
    EXPECT_EQ(Slurp(bin + "LASTSESS.2LG"), SummaryText(2, none, none));
    EXPECT_TRUE(f->ContinuationCmd->isEnabled());
}

class Continuation : public Team {
  protected:
    void SetUp() override {
        Team::SetUp();
        // Leaves the settings at their defaults, so no test here depends on a stored value.
        WriteIni("");
        HandDeals all;
        HandFileError err;
        ASSERT_TRUE(ReadHandFile(std::string(MB_SOURCE_DATA) + "/MyHands/session8.hnd",
                                 HandRules::Game, all, err));
        // The count must agree with the four records that Summary() writes, or the continuation is
        // refused.
        all.count = 4;
        ASSERT_TRUE(WriteHandFile((bin + "CLOSED.HND").toStdString(), all));
    }
    std::string Summary(const BoardResult (&open)[4], const BoardResult (&closed)[4]) {
        return SummaryText(4, open, closed);
    }
};

TEST_F(Continuation, RestoresBothRoomsAndTheCurrentDeal) {
    const BoardResult open[4] = {Rec("P.O.", 5, 0, 0), Rec("4H  ", 0, 4, 420)};
    const BoardResult closed[4] = {Rec("1N  ", 2, -1, 50), Rec("P.O.", 5, 0, 0),
                                   Rec("3N  ", 1, 3, 400)};
    WriteBin("LASTSESS.2LG", Summary(open, closed));
    f = Start();
    EXPECT_TRUE(f->ContinuationCmd->isEnabled());  // at start-up: the summary exists
    f->ContinuationCmd->trigger();
    ASSERT_TRUE(Cv().TeamMatch);
    EXPECT_EQ(Cv().DealIndex, 2);
    EXPECT_EQ(Cv().OpenRoom[0].status, StatusPassedOut);
    EXPECT_EQ(Cv().OpenRoom[0].contract.view(), "P.O.");
    EXPECT_EQ(Cv().OpenRoom[1].score, 420);
    EXPECT_FALSE(Cv().OpenRoom[2].played());
    EXPECT_EQ(Cv().ClosedRoom[1].status, StatusPassedOut);
    EXPECT_EQ(Cv().ClosedRoom[2].score, 400);
    EXPECT_FALSE(Cv().ClosedRoom[3].played());
    // Start Bidding offers the third deal next.
    EXPECT_TRUE(f->AuctionStartBtn->isVisible());
}

TEST_F(Continuation, EveryOpenContractBlankStartsAtTheFirstDeal) {
    const BoardResult open[4];
    const BoardResult closed[4] = {Rec("1N  ", 2, -1, 50)};
    WriteBin("LASTSESS.2LG", Summary(open, closed));
    f = Start();
    f->ContinuationCmd->trigger();
    ASSERT_TRUE(Cv().TeamMatch);
    EXPECT_EQ(Cv().DealIndex, 0);
    EXPECT_EQ(Cv().ClosedRoom[0].score, 50);
}

TEST_F(Continuation, RefusedSummaries) {
    struct Case {
        const char* what;
        bool write;
        std::string bytes;
        int text;
    } cases[] = {
        {"missing", false, "", 30},
        {"count differs", true, " 8 IMPs          \r\n", 31},
        {"ends early", true, " 4 IMPs          \r\n4H   0  4   420     P.O. 5  0     0\r\n", 31},
    };
    f = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(bin + "LASTSESS.2LG");
        // The match the last case left would be summed up first.
        Cv().TeamMatch = false;
        if (c.write) WriteBin("LASTSESS.2LG", c.bytes);
        script.Push(mbtest::BoxAnswer(bin + "LASTSESS.2LG  " + Tx(c.text), QMessageBox::Ok));
        // The command itself: a summary removed since start-up leaves it on.
        f->ContinuationCmdClick();
        ASSERT_TRUE(script.Done());
        // The deals of CLOSED.HND stay loaded.
        EXPECT_EQ(Cv().NumDeals, 4);
        EXPECT_EQ(Cv().GamePhase, 0);
        EXPECT_TRUE(Cv().TeamMatch);
        EXPECT_EQ(f->StatusBar0->text(), Tx(180));  // and the status bar says so
    }
}

TEST_F(Continuation, DoesNothingWhileTheClosedRoomPlays) {
    WriteBin("LASTSESS.2LG", Summary({}, {}));
    f = Start();
    // Only the state is set, without a process. That alone must keep the command from doing
    // anything.
    Cv().AutoPlayerState = AutoPlayerRunning;
    f->ContinuationCmd->trigger();
    // Phase -1 is the value from start-up, so nothing was loaded.
    EXPECT_EQ(Cv().GamePhase, -1);
    EXPECT_FALSE(Cv().TeamMatch);
}

// The closed room's lines of the last-deal window.
TEST_F(Team, ImpPanelLines) {
    WriteIni("");
    f = Start();
    CVglob& cv = Cv();
    cv.OpenRoom[0] = Rec("4H  ", 0, 4, 420);
    struct Case {
        const char* what;
        BoardResult closed;
        int yourSeat;
        QString line1, line3, line4, line5, diff, imps;
    } cases[] = {
        {"no result yet", BoardResult(), South, "", "", Tx(407), "", "", ""},
        {"passed out", Rec("P.O.", 5, 0, 0), South, Tx(193), "", "", "N-S:     0",
         Tx(408) + " +420", Tx(720) + " +9"},
        {"East down one, user North", Rec("3N  ", 2, -1, 50), North, Tx(190) + ": " + Tx(192),
         Tx(170) + ": East", Tx(401) + "  1 " + Tx(402), "N-S:    50", Tx(408) + " +370",
         Tx(720) + " +9"},
        {"the same, user West", Rec("3N  ", 2, -1, 50), West, Tx(190) + ": " + Tx(192),
         Tx(170) + ": East", Tx(401) + "  1 " + Tx(402), "E-W:   -50", Tx(408) + " -370",
         Tx(720) + " -9"},
        {"equal", Rec("4H  ", 1, 4, 420), South, Tx(190) + ": " + Tx(192), Tx(170) + ": South",
         Tx(400) + "  10 " + Tx(403), "N-S:   420", Tx(408) + " 0", Tx(720) + " 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cv.ClosedRoom[0] = c.closed;
        cv.YourSeat = c.yourSeat;
        const ImpPanelTexts t = MakeImpPanelTexts(SessionForForms(cv), 1);
        EXPECT_EQ(t.line[0], Tx(405));
        EXPECT_EQ(t.line[1], c.line1);
        EXPECT_EQ(t.line[3], c.line3);
        EXPECT_EQ(t.line[4], c.line4);
        EXPECT_EQ(t.line[5], c.line5);
        EXPECT_EQ(t.diff, c.diff);
        EXPECT_EQ(t.imps, c.imps);
        ScoreSession team = SessionForForms(cv);
        team.TeamMatch = true;
        f->FormSc->FilledDeal = 1;
        f->FormSc->FillTeam(team);
        EXPECT_EQ(f->FormSc->ImpLine5i->text(), c.imps);
        if (!c.closed.played()) {
            EXPECT_EQ(t.line[2], Tx(406));
        }
    }
    cv.YourSeat = South;
}

}  // namespace
