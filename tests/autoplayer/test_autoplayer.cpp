// The closed-room auto player: start-up checks and their exact error
// texts, the arguments, development mode, the stop flag, the result files
// and CLOSED.REC, and the same cards as `cvtool play`.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/mbtext.h"
#include "records/CVteamFiles.h"
#include "test_autoplayer_fixture.h"

using namespace mbtest;

namespace {

// Four one-suit hands of 10 points each: both sides 20, passed out.
const char* PassedOutDeal =
    "         5              N\r\n"
    "       *South           West            North           East\r\n"
    "        -               -               AKQJT98765432   -\r\n"
    "        AKQJT98765432   -               -               -\r\n"
    "        -               -               -               AKQJT98765432\r\n"
    "        -               AKQJT98765432   -               -\r\n";

// What a failed start-up shows: the error, Close, nothing else.
void ExpectFailedWindow(const mb::TFormAuto& w, const QString& error) {
    EXPECT_TRUE(w.Failed());
    EXPECT_EQ(w.ErrorLabel->text(), error);
    // isHidden() tells whether the widget itself was hidden, so it works on a window that was not
    // shown. isVisible() would be false for each child there and prove nothing.
    EXPECT_FALSE(w.ErrorLabel->isHidden());
    EXPECT_FALSE(w.CloseBtn->isHidden());
    EXPECT_TRUE(w.StartBtn->isHidden());
    EXPECT_TRUE(w.DealLabel->isHidden());
    // A window that started well has Timer1 running, so this check tells a refused start from one
    // about to play.
    EXPECT_FALSE(w.Timer1->isActive());
}

}  // namespace

// With no arguments and no AutoplayDebugMode in CV.INI the start is refused, although the hands
// are there. Unlike a wrong argument, this leaves no AUTORSLT.B1 behind.
TEST_F(AutoFixture, NoArgumentsWithoutDevelopmentMode) {
    WriteIni("PlayLevel=1\r\n");
    CopyHands("three_deals.hnd");
    auto w = Make({});
    ExpectFailedWindow(*w, "Error: No parameters.");
    EXPECT_FALSE(Exists("CLOSED.REC"));
    EXPECT_FALSE(Exists("AUTORSLT.B1"));
    // Escape closes it as Close does.
    w->show();
    w->activateWindow();
    // The window must really be up before Escape is sent. Otherwise the isVisible() check at the
    // end would hold without the key doing anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(AutoFixture, WrongArgumentsPlayNothing) {
    CopyHands("three_deals.hnd");
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"0", "1", "0"}, "Parameter 1 (play level)"},
        {{"5", "1", "0"}, "Parameter 1 (play level)"},
        {{"x", "1", "0"}, "Parameter 1 (play level)"},
        {{"2.5", "1", "0"}, "Parameter 1 (play level)"},
        {{"2", "T", "0"}, "Parameter 2 (T-10)"},
        {{"2", "3", "0"}, "Parameter 2 (T-10)"},
        {{"2", "1", "2"}, "Parameter 3 (LeadFromAK)"},
        {{"2", "1", ""}, "Parameter 3 (LeadFromAK)"},
        {{"2", "1"}, "3 parameters expected"},
        {{"2", "1", "0", "0"}, "3 parameters expected"},
    };
    // The rows sit just outside what is accepted: levels 0 and 5 around 1 to 4, then text and a
    // fraction, an empty third argument, and two or four arguments in place of three.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        auto w = Make(c.args);
        EXPECT_TRUE(w->Failed());
        EXPECT_TRUE(w->ErrorLabel->text().contains(c.says)) << w->ErrorLabel->text().toStdString();
        EXPECT_TRUE(w->ErrorLabel->text().startsWith("Error: "));
        EXPECT_TRUE(w->StartBtn->isHidden());
        EXPECT_FALSE(w->Timer1->isActive());
        // Arguments are checked before the record file is created. A missing CLOSED.HND is found
        // later and leaves an empty CLOSED.REC, as the next test shows.
        EXPECT_FALSE(Exists("CLOSED.REC"));
        // The game reads the error from the first result file and shows it.
        const mb::ResultFileRead r = mb::ReadResultFileText(Read("AUTORSLT.B1"));
        EXPECT_EQ(r.kind, mb::ResultFileRead::Error);
        EXPECT_EQ(QString::fromStdString(r.error), w->ErrorLabel->text());
        // The folder is shared by all rows, so the file must go or the next row could pass on this
        // row's error text.
        QFile::remove(dir + "AUTORSLT.B1");
    }
    // Blanks around the numbers, as the game's fixed columns give them.
    auto w = Make({"  1", " 1", " 0"});
    EXPECT_FALSE(w->Failed());
    EXPECT_TRUE(w->Timer1->isActive());
}

TEST_F(AutoFixture, ClosedHandsMissingOrBroken) {
    {
        SCOPED_TRACE("missing");
        auto w = Make({"1", "1", "0"});
        // The message carries the full path. dir already ends in '/', so the name is joined on
        // directly.
        const QString line = "Error: " + dir + "CLOSED.HND file not found.";
        ExpectFailedWindow(*w, line);
        EXPECT_EQ(Read("AUTORSLT.B1"), line.toStdString() + "\r\n");
        EXPECT_EQ(Read("CLOSED.REC"), "");
        // Read() gives an empty string for a missing file as well as for an empty one, so
        // existence needs its own check.
        EXPECT_TRUE(Exists("CLOSED.REC"));
        // The game shows that line.
        const mb::ResultFileRead r = mb::ReadResultFileText(Read("AUTORSLT.B1"));
        EXPECT_EQ(r.kind, mb::ResultFileRead::Error);
        EXPECT_EQ(QString::fromStdString(r.error), line);
    }
    {
        SCOPED_TRACE("board number 7 and a blank: an error for the auto player");
        std::string text = PassedOutDeal;
        // Both strings are 10 characters long: nine blanks and the 5 become eight blanks, the 5
        // and a blank. The line keeps its length and just the digit moves one column left, which
        // is enough for a format error.
        text.replace(text.find("         5"), 10, "        5 ");
        WriteFile("CLOSED.HND", text);
        auto w = Make({"1", "1", "0"});
        const QString line = "Error: " + dir + "CLOSED.HND file format error.";
        ExpectFailedWindow(*w, line);
        EXPECT_EQ(Read("AUTORSLT.B1"), line.toStdString() + "\r\n");
    }
}

TEST_F(AutoFixture, FilesThatCannotBeCreated) {
    CopyHands("three_deals.hnd");
    // A folder of the same name makes opening the file for writing fail whatever rights the user
    // running the tests has. Each blocker is removed before the next is set, so one file at a time
    // is at fault.
    QDir(dir).mkdir("CLOSED.REC");
    {
        auto w = Make({"1", "1", "0"});
        ExpectFailedWindow(*w, "Error: " + dir + "CLOSED.REC file could not be opened.");
    }
    QDir(dir).rmdir("CLOSED.REC");
    QDir(dir).mkdir("AUTORSLT.B1");
    {
        auto w = Make({"1", "1", "0"});
        ExpectFailedWindow(*w, "Error: " + dir + "AUTORSLT.B1 file could not be opened.");
    }
    QDir(dir).rmdir("AUTORSLT.B1");
    // A later result file: the run stops there, the earlier deal stands.
    QDir(dir).mkdir("AUTORSLT.B2");
    auto w = Make({"1", "1", "0"});
    // AUTORSLT.B1 is opened while the window is made, but B2 only when its deal is reached, so
    // start-up succeeds here and the error comes out of PlayAllDeals().
    ASSERT_FALSE(w->Failed());
    // PlayAllDeals() lets events through while it plays, so Timer1 is stopped first. The direct
    // call below then drives the run alone, with no timeout coming in between.
    w->Timer1->stop();
    w->PlayAllDeals();
    EXPECT_EQ(w->ErrorLabel->text(), "Error: " + dir + "AUTORSLT.B2 file could not be opened.");
    EXPECT_EQ(mb::ReadResultFileText(Read("AUTORSLT.B1")).kind, mb::ResultFileRead::Result);
    EXPECT_FALSE(Exists("AUTORSLT.B3"));
    EXPECT_EQ(Records(Read("CLOSED.REC")).size(), 1u);
}

TEST_F(AutoFixture, PassedOutDeal) {
    WriteIni("SymbolNo=0\r\n");
    WriteFile("CLOSED.HND", PassedOutDeal);
    auto w = Make({"1", "1", "0"});
    ASSERT_FALSE(w->Failed());
    w->Timer1->stop();
    w->PlayAllDeals();
    const std::string file = Read("AUTORSLT.B1");
    // The 19 characters are a line break (2), the 15-column result line and another line break
    // (2). The 5 in column 6 is the status, not the board number, which happens to be 5 as well.
    EXPECT_EQ(file.substr(0, 19), "\r\nP.O. 5  0     0\r\n");
    const auto recs = Records(file);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].board.boardNo, 5);
    EXPECT_EQ(recs[0].board.declarer, mb::NoSeat);
    for (const auto& trick : recs[0].board.play.trick)
        for (int cell = 0; cell < 4; ++cell) EXPECT_EQ(mb::Trim(trick[cell].view()), "");
    // From offset 19 on, the result file holds the hand record, and CLOSED.REC gets the same bytes
    // without the result line.
    EXPECT_EQ(Read("CLOSED.REC"), file.substr(19));
}

TEST_F(AutoFixture, StopFlagBeforeTheFirstDeal) {
    CopyHands("three_deals.hnd");
    WriteFile("AUTOSTOP.FLG", "STOP\r\n");
    // The flag does not make start-up fail. AUTORSLT.B1 is already created at this point, which is
    // why it exists but stays empty below.
    auto w = Make({"1", "1", "0"});
    ASSERT_FALSE(w->Failed());
    w->Timer1->stop();
    w->PlayAllDeals();
    EXPECT_TRUE(Exists("AUTORSLT.B1"));
    EXPECT_EQ(Read("AUTORSLT.B1"), "");
    EXPECT_FALSE(Exists("AUTORSLT.B2"));
    EXPECT_EQ(Read("CLOSED.REC"), "");
}

TEST_F(AutoFixture, StopFlagIsAskedBeforeTricksOneToEleven) {
    CopyHands("three_deals.hnd");
    auto w = Make({"1", "1", "0"});
    ASSERT_FALSE(w->Failed());
    w->Timer1->stop();
    WriteFile("AUTOSTOP.FLG", "STOP\r\n");
    struct Case {
        int card;
        bool goesOn;
    } cases[] = {{0, false}, {1, true},  {4, false}, {40, false},
                 {41, true}, {44, true}, {48, true}};
    // Cards count from 0, four to a trick. Cards 0, 4 and 40 open tricks 1, 2 and 11 and obey the
    // flag; 1 and 41 fall inside a trick; 44 and 48 open tricks 12 and 13, where the deal is
    // played out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(w->BeforeCard(c.card), c.goesOn);
    }
    QFile::remove(dir + "AUTOSTOP.FLG");
    // The file is looked for on each call, so with the flag gone the same card 0 may be played
    // again.
    EXPECT_TRUE(w->BeforeCard(0));
}

TEST_F(AutoFixture, StopFlagInsideADealLeavesItWithoutAResult) {
    CopyHands("three_deals.hnd");
    auto w = Make({"1", "1", "0"});
    ASSERT_FALSE(w->Failed());
    w->Timer1->stop();
    // The game asks to stop while deal 2 is played: its fifth card.
    int cards = 0;
    QTimer poll;
    // A timer with interval 0 fires whenever events are processed, so it gets its turn inside
    // PlayAllDeals(), between the cards.
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The count goes up per tick once AUTORSLT.B2 exists, and the test for exactly 5 writes
        // the flag once. Play then goes on to the start of the next trick before it stops.
        if (Exists("AUTORSLT.B2") && ++cards == 5) WriteFile("AUTOSTOP.FLG", "STOP\r\n");
    });
    poll.start();
    w->PlayAllDeals();
    poll.stop();
    EXPECT_EQ(mb::ReadResultFileText(Read("AUTORSLT.B1")).kind, mb::ResultFileRead::Result);
    EXPECT_EQ(Read("AUTORSLT.B2"), "");
    EXPECT_FALSE(Exists("AUTORSLT.B3"));
    // A record is added when its deal is complete, so the broken-off deal 2 leaves nothing in
    // CLOSED.REC.
    EXPECT_EQ(Records(Read("CLOSED.REC")).size(), 1u);
}

TEST_F(AutoFixture, DevelopmentModeWaitsForStartAndShowsTheCards) {
    WriteIni("PlayLevel=1\r\nT-10=2\r\n[Development Options]\r\nAutoplayDebugMode=1\r\n");
    CopyHands("three_deals.hnd");
    WriteFile("AUTOSTOP.FLG", "STOP\r\n");  // not asked in development mode
    auto w = Make({});
    ASSERT_FALSE(w->Failed());
    EXPECT_FALSE(w->StartBtn->isHidden());
    EXPECT_FALSE(w->CloseBtn->isHidden());
    EXPECT_FALSE(w->PlayLabel->isHidden());
    EXPECT_FALSE(w->DealLabel->isHidden());
    EXPECT_FALSE(w->Timer1->isActive());
    // Without arguments the level comes from PlayLevel in CV.INI.
    EXPECT_EQ(w->LevelLabel->text(), "Level :  1");
    EXPECT_EQ(w->TotalLabel->text(), "Total :  3  Boards");
    QStringList shown;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A text is noted only when it differs from the last one, so the size counts changes, not
        // ticks. The bound of 20 below is far under the 156 cards of three deals and leaves room
        // for changes a tick misses.
        if (shown.isEmpty() || shown.back() != w->PlayLabel->text()) shown << w->PlayLabel->text();
    });
    poll.start();
    // click() runs the whole play before it returns, so the checks below see the finished run.
    w->StartBtn->click();
    poll.stop();
    EXPECT_TRUE(w->StartBtn->isEnabled());
    EXPECT_EQ(Records(Read("CLOSED.REC")).size(), 3u);
    EXPECT_TRUE(Exists("AUTORSLT.B3"));
    EXPECT_GT(shown.size(), 20);
    EXPECT_EQ(w->DealLabel->text(), "Now Playing Deal  #17");
    // Start again: the deals are played again, the records added.
    w->StartBtn->click();
    // The second run appends to CLOSED.REC: 3 records and 3 more make 6.
    EXPECT_EQ(Records(Read("CLOSED.REC")).size(), 6u);
}

TEST_F(AutoFixture, DevelopmentModeCloseStopsAfterTheCard) {
    WriteIni("PlayLevel=1\r\n[Development Options]\r\nAutoplayDebugMode=1\r\n");
    CopyHands("three_deals.hnd");
    auto w = Make({});
    w->show();
    int ticks = 0;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The click arrives while StartBtn->click() is still running, so play has to wind itself
        // up before that call returns. Tick 30 is meant to fall inside the first deal of 52 cards.
        if (++ticks == 30) w->CloseBtn->click();
    });
    poll.start();
    w->StartBtn->click();
    poll.stop();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Read("AUTORSLT.B1"), "");  // the deal stopped has no result line
    EXPECT_FALSE(Exists("AUTORSLT.B2"));
}

// The program as the game starts it: every deal played, then it ends; the
// result lines in their columns; the same cards as `cvtool play`.
TEST_F(AutoFixture, ProgramPlaysEveryDealAsCvtoolPlay) {
    WriteIni("SymbolNo=0\r\nLanguage=0\r\n");
    CopySourceHands("MyHands/session8.hnd");
    ASSERT_EQ(RunProgram({"1", "1", "0"}), 0);
    const auto recs = Records(Read("CLOSED.REC"));
    // This and the later size checks are ASSERTs because the loop indexes both lists up to 7.
    ASSERT_EQ(recs.size(), 8u);
    EXPECT_FALSE(Exists("AUTORSLT.B9"));

    QProcess tool;
    // The tool gets the same CLOSED.HND and the same level 1, so any difference in the cards comes
    // from the auto player.
    tool.start(CVTOOL_PATH, {"play", "--level", "1", dir + "CLOSED.HND"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    const std::string out = tool.readAllStandardOutput().toStdString();
    const auto want = Records(out);
    ASSERT_EQ(want.size(), 8u);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const std::string file = Read("AUTORSLT.B" + QString::number(n));
        const mb::ResultFileRead line = mb::ReadResultFileText(file);
        ASSERT_EQ(line.kind, mb::ResultFileRead::Result);
        const auto got = Records(file);
        ASSERT_EQ(got.size(), 1u);
        const mb::HandRecordBoard& a = got[0].board;
        // Result files are numbered from 1 and the list from 0: AUTORSLT.B1 belongs to want[0].
        const mb::HandRecordBoard& b = want[size_t(n - 1)].board;
        EXPECT_EQ(a.boardNo, b.boardNo);
        EXPECT_EQ(a.contract.view(), b.contract.view());
        EXPECT_EQ(a.declarer, b.declarer);
        EXPECT_EQ(a.nsScore, b.nsScore);
        for (int t = 0; t < 13; ++t)
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ(a.play.trick[t][c].view(), b.play.trick[t][c].view()) << t << " " << c;
        // The result line from the record: contract 1-4, status 6, result 7-9, score 10-15.
        EXPECT_EQ(line.record.contract.view(), a.contract.view());
        EXPECT_EQ(line.record.status, a.declarer);
        EXPECT_EQ(line.record.score, a.nsScore);
        // A passed-out deal has 0 in the result column, whatever the record's own result field
        // holds.
        EXPECT_EQ(line.record.result, a.declarer == mb::NoSeat ? 0 : a.result);
        EXPECT_EQ(file.substr(0, 2), "\r\n");
        // 2 characters of line break and 15 columns put the second line break at offset 17.
        EXPECT_EQ(file.substr(17, 2), "\r\n");  // a 15-column result line
        EXPECT_EQ(recs[size_t(n - 1)].board.boardNo, b.boardNo);
    }
}

// A level the auto player does not know, given by the game: the built
// program says so where the game reads it, and plays nothing.
TEST_F(AutoFixture, ProgramWritesAnArgumentErrorForTheGame) {
    CopyHands("three_deals.hnd");
    ASSERT_TRUE(QFile::copy(CVAUTO_PATH, dir + "cvauto"));
    // RunProgram() waits for the end, but this program must still be running when the flag is
    // written, so it is started by hand.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(dir + "cvauto", {"  0", " 1", " 0"});
    ASSERT_TRUE(p.waitForStarted());
    // It waits for content, not for the file, which may exist before its text is written.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Read("AUTORSLT.B1").empty(); }, 20000));
    // The error stays in its window until the game asks it to stop.
    WriteFile("AUTOSTOP.FLG", "STOP\r\n");
    EXPECT_TRUE(p.waitForFinished(20000));
    // The argument is quoted as given, with its two blanks, though blanks are ignored when the
    // number is read.
    EXPECT_EQ(Read("AUTORSLT.B1"),
              "Error: Parameter 1 (play level) is \"  0\"; it must be 1 to 4.\r\n");
    EXPECT_FALSE(Exists("AUTORSLT.B2"));
    EXPECT_FALSE(Exists("CLOSED.REC"));
}

TEST_F(AutoFixture, ProgramWithAnErrorEndsWhenTheGameAsksItToStop) {
    // No CLOSED.HND: the error window stays until the stop flag appears.
    QTimer::singleShot(1500, [&] { WriteFile("AUTOSTOP.FLG", "STOP\r\n"); });
    // The program runs outside; the flag is written by this process's loop.
    const QString exe = dir + "cvauto";
    ASSERT_TRUE(QFile::copy(CVAUTO_PATH, exe));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(exe, {"1", "1", "0"});
    ASSERT_TRUE(p.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    // waitForFinished() does not run this process's timers, so processEvents() must be called in
    // turn for the single shot to write the flag. The 20 seconds keep a program that does not end
    // from hanging the test.
    while (p.state() != QProcess::NotRunning && clock.elapsed() < 20000) {
        QCoreApplication::processEvents();
        p.waitForFinished(50);
    }
    EXPECT_EQ(p.state(), QProcess::NotRunning);
    EXPECT_EQ(mb::ReadResultFileText(Read("AUTORSLT.B1")).kind, mb::ResultFileRead::Error);
}
