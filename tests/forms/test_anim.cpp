// The closed-room review: reading the result file, the card-by-card
// replay forwards and backwards, the automatic play's pauses on the timer,
// the claim and concession labels, the dummy's label.
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "forms_fixture.h"
#include "records/CVhandRecord.h"
#include "records/CVteamFiles.h"
#include "records/forms/UnitAnim.h"

namespace {

using namespace mb;
using formstest::DialogQueue;

// North holds the spades, South the hearts, East the diamonds, West the
// clubs; trick t takes each seat's card of rank t. South declares, so
// West leads; North wins the even tricks, West the odd ones.
HandRecordBoard Board(int tricksPlayed, bool concede) {
    HandRecordBoard b;
    b.boardNo = 5;
    b.dealer = East;
    const int suitOf[4] = {Spades, Hearts, Diamonds, Clubs};
    for (int seat = 0; seat < 4; ++seat) b.hands[seat * 4 + suitOf[seat]] = FullSuit;
    b.contract.set("4H  ");
    b.declarer = South;
    b.result = -3;
    b.nsScore = -150;
    b.play.clear();
    for (int t = 0; t < tricksPlayed; ++t) {
        for (int seat = 0; seat < 4; ++seat)
            b.play.trick[t][TrickCell(seat)].set(MakeCardCode(suitOf[seat], t, true).view());
        b.play.trick[t][4].set(t % 2 == 0 ? " N" : " W");
    }
    if (tricksPlayed < 13) b.play.markEnd(concede);
    return b;
}

class Anim : public ::testing::Test {
  protected:
    void SetUp() override {
        formstest::EnsureApp();
        formstest::Texts();
        ASSERT_TRUE(dir.isValid());
        session.ProgramDir = dir.path() + "/";
        session.YourSeat = South;
    }
    void WriteResult(int n, const HandRecordBoard& b, int symbolNo = 0) {
        BoardResult r;
        r.contract = b.contract;
        r.status = b.declarer;
        r.result = b.result;
        r.score = b.nsScore;
        HandRecordHeader h;
        h.dateTime = "2026-12-25 03:00:00";
        h.symbolNo = symbolNo;
        QFile f(session.ProgramDir + QString::fromStdString(ResultFileName(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string text = ResultFileHead(r) + HandRecordText(b, h);
        f.write(text.data(), qint64(text.size()));
    }
    // Next card, with the pause before a new trick run at once.
    static void Step(TFormAnim& a) {
        a.NextCard();
        if (a.ClearPending) {
            a.ReviewTimer->stop();
            a.ReviewTimerTimer();
        }
    }
    static bool Shown(QWidget* w) { return !w->isHidden(); }
    QTemporaryDir dir;
    ScoreSession session;
};

TEST_F(Anim, OpensAtTheOpeningLeadWithTheDummysLabel) {
    WriteResult(2, Board(13, false));
    TFormAnim a;
    a.Open(session, 2);
    ASSERT_FALSE(a.ReviewFailed);
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.NameLbl[North]->text(), FSeatName(North) + " (" + FTx(168) + ")");
    EXPECT_EQ(a.NameLbl[South]->text(), FSeatName(South));
    EXPECT_EQ(a.NameLbl[West]->text(), FSeatName(West));
    EXPECT_EQ(a.ReviewSeat, West);  // the seat after the declarer leads
    EXPECT_TRUE(Shown(a.WonShape[West]));
    EXPECT_EQ(a.BoradNoLbl->text(), FTx(186) + " 5");
    EXPECT_EQ(a.ContractLbl1b->text(), FTx(192));
    EXPECT_EQ(a.ContractLbl2b->text(), FTx(197));
    EXPECT_EQ(a.MakeDownLbl->text(), FTx(401) + "  3 " + FTx(403));
    // The user's seat at the bottom, North at the top.
    EXPECT_GT(a.NameLbl[South]->y(), a.NameLbl[North]->y());
    a.hide();
}

// A made contract shows the record's own number (the tricks over six),
// and the dealer is named as the record names him, here in the German
// notation while the game's is English.
TEST_F(Anim, MadeContractAndDealerAsTheRecordWritesThem) {
    HandRecordBoard b = Board(13, false);
    b.dealer = South;
    b.result = 4;
    b.nsScore = 420;
    WriteResult(3, b, 2);
    ASSERT_EQ(formstest::Texts().SymbolNo(), 0);
    TFormAnim a;
    a.Open(session, 3);
    ASSERT_FALSE(a.ReviewFailed);
    EXPECT_EQ(a.MakeDownLbl->text(), FTx(400) + "  4 " + FTx(403));
    EXPECT_EQ(a.DealerLbl->text(), FTx(187) + ": " + QString::fromUtf8("S\u00fcd"));
    a.hide();
}

// Opened again while the automatic play runs, wherever it stands (waiting
// for the next card, or clearing the centre before a new trick): the
// review starts over at the opening lead and every button works.
TEST_F(Anim, ReopenedDuringTheAutomaticPlayGivesTheButtonsBack) {
    WriteResult(1, Board(13, false));
    for (int cards = 1; cards <= 5; ++cards) {
        SCOPED_TRACE(cards);
        TFormAnim a;
        a.Open(session, 1);
        a.Automatic();
        // The first card is shown at once; each pause over shows the next,
        // the fifth pause clears the centre before trick 2.
        for (int k = 1; k < cards; ++k) {
            a.ReviewTimer->stop();
            a.ReviewTimerTimer();
        }
        ASSERT_TRUE(a.ReviewRunning);
        EXPECT_EQ(a.ClearPending, cards == 5);
        a.Open(session, 1);
        // Under a display, MB_SHOT_HOLD=N shows the reopened window N seconds.
        if (const char* hold = std::getenv("MB_SHOT_HOLD"); hold && cards == 5)
            QTest::qWait(std::atoi(hold) * 1000);
        EXPECT_FALSE(a.ReviewRunning);
        EXPECT_FALSE(a.ClearPending);
        EXPECT_EQ(a.ReviewCard, 0);
        for (QWidget* b :
             std::initializer_list<QWidget*>{a.StartPosButton, a.PrevCardButton, a.NextCardButton,
                                             a.AutomateButton, a.CloseButton})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        a.NextCardButton->click();
        EXPECT_EQ(a.ReviewCard, 1);
        a.AutomateButton->click();
        EXPECT_TRUE(a.ReviewRunning);
        a.Stop();
        a.hide();
    }
}

TEST_F(Anim, MissingOrDamagedFileShowsText35) {
    QFile bad(session.ProgramDir + "AUTORSLT.B4");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\r\n4H   1 -3  -150\r\n<Hand Record>\r\nnothing more\r\n");
    bad.close();
    for (int n : {3, 4}) {
        TFormAnim a;
        DialogQueue q;
        q.Push(formstest::MessageBoxAnswer(FTx(35)));
        a.Open(session, n);
        EXPECT_TRUE(q.Done()) << n;
        EXPECT_TRUE(a.ReviewFailed);
        EXPECT_FALSE(a.isVisible());
        EXPECT_TRUE(a.Panel1->isHidden());
        EXPECT_TRUE(a.Panel2->isHidden());
    }
}

TEST_F(Anim, CardsLeaveTheirHoldingsAndTricksGoToTheWinner) {
    WriteResult(1, Board(13, false));
    TFormAnim a;
    a.Open(session, 1);
    Step(a);  // West leads the club ace
    EXPECT_EQ(a.ShownHolding[West][Clubs], FullSuit & ~1u);
    EXPECT_TRUE(Shown(a.CardSuitLbl[West]));
    EXPECT_EQ(a.CardRankLbl[West]->text(), "A");
    for (int k = 0; k < 3; ++k) Step(a);
    EXPECT_EQ(a.ReviewNs, 1);  // North won trick 1
    EXPECT_TRUE(Shown(a.WonShape[North]));
    EXPECT_FALSE(Shown(a.WonShape[West]));
    Step(a);  // North leads trick 2
    EXPECT_EQ(a.ReviewTrick, 1);
    EXPECT_EQ(a.ReviewCard, 1);
    EXPECT_TRUE(Shown(a.CardSuitLbl[North]));
    EXPECT_FALSE(Shown(a.CardSuitLbl[West]));
    for (int k = 0; k < 60; ++k) Step(a);
    EXPECT_EQ(a.ReviewTrick, 12);
    EXPECT_EQ(a.ReviewCard, 4);
    EXPECT_EQ(a.ReviewNs, 7);
    EXPECT_EQ(a.ReviewEw, 6);
    for (int seat = 0; seat < 4; ++seat)
        for (int suit = 0; suit < 4; ++suit) EXPECT_EQ(a.ShownHolding[seat][suit], 0);
    a.hide();
}

TEST_F(Anim, ConcessionInTrick9StopsAtText531) {
    WriteResult(1, Board(8, true));
    TFormAnim a;
    a.Open(session, 1);
    for (int k = 0; k < 32; ++k) Step(a);
    EXPECT_EQ(a.ReviewTrick, 7);
    EXPECT_EQ(a.ReviewCard, 4);
    EXPECT_TRUE(a.ClaimLbl->isHidden());
    Step(a);
    EXPECT_FALSE(a.ClaimLbl->isHidden());
    EXPECT_EQ(a.ClaimLbl->text(), FTx(531));
    Step(a);  // and no further
    EXPECT_EQ(a.ReviewTrick, 7);
    EXPECT_EQ(a.ReviewCard, 4);
    a.hide();

    // A claim after one trick: text 530, the automatic play stops there.
    WriteResult(2, Board(1, false));
    a.Open(session, 2);
    for (int k = 0; k < 4; ++k) Step(a);
    a.Automatic();
    EXPECT_EQ(a.ClaimLbl->text(), FTx(530));
    EXPECT_FALSE(a.ReviewRunning);
    EXPECT_TRUE(a.NextCardButton->isEnabled());
    a.hide();
}

TEST_F(Anim, PreviousCardAfterTheLeadOfTrick3ShowsTrick2Complete) {
    WriteResult(1, Board(13, false));
    TFormAnim a;
    a.Open(session, 1);
    for (int k = 0; k < 9; ++k) Step(a);
    ASSERT_EQ(a.ReviewTrick, 2);
    ASSERT_EQ(a.ReviewCard, 1);
    a.PrevCard();
    EXPECT_EQ(a.ReviewTrick, 1);
    EXPECT_EQ(a.ReviewCard, 4);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(Shown(a.CardSuitLbl[seat])) << seat;
        EXPECT_EQ(a.CardRankLbl[seat]->text(), "K");  // trick 2: the kings
        EXPECT_EQ(a.ShownHolding[seat][seat == North   ? Spades
                                       : seat == South ? Hearts
                                       : seat == East  ? Diamonds
                                                       : Clubs],
                  FullSuit & ~3u);
    }
    EXPECT_EQ(a.ReviewNs, 1);
    EXPECT_EQ(a.ReviewEw, 1);
    EXPECT_TRUE(Shown(a.WonShape[West]));
    // Back to the previous card within the trick, then to the very start.
    a.PrevCard();
    EXPECT_EQ(a.ReviewCard, 3);
    EXPECT_EQ(a.ReviewEw, 0);
    EXPECT_FALSE(Shown(a.CardSuitLbl[West]));  // North led, West played last
    for (int k = 0; k < 7; ++k) a.PrevCard();
    EXPECT_EQ(a.ReviewTrick, 0);
    EXPECT_EQ(a.ReviewCard, 0);
    a.PrevCard();  // nothing at the very start
    EXPECT_EQ(a.ReviewCard, 0);
    a.hide();
}

struct PauseCase {
    int speed;
    int afterCard, afterTrick, beforeClearing;
};

TEST_F(Anim, AutomaticPausesRunOnTheTimer) {
    WriteResult(1, Board(13, false));
    const PauseCase cases[] = {{-3, 280, 600, 80}, {0, 700, 1500, 200}, {6, 1540, 3300, 440}};
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.speed);
        TFormAnim a;
        a.Open(session, 1);
        a.TrackBar1->setValue(c.speed);
        a.Automatic();
        // The first card is shown at once; the window waits on the timer.
        EXPECT_EQ(a.ReviewCard, 1);
        EXPECT_TRUE(a.ReviewTimer->isActive());
        EXPECT_EQ(a.ReviewTimer->interval(), c.afterCard);
        EXPECT_FALSE(a.NextCardButton->isEnabled());
        EXPECT_FALSE(a.CloseButton->isEnabled());
        for (int k = 0; k < 3; ++k) {
            a.ReviewTimer->stop();
            a.ReviewTimerTimer();
        }
        EXPECT_EQ(a.ReviewCard, 4);
        EXPECT_EQ(a.ReviewTimer->interval(), c.afterTrick);
        a.ReviewTimer->stop();
        a.ReviewTimerTimer();  // the centre is cleared, then a pause
        EXPECT_TRUE(a.ClearPending);
        EXPECT_FALSE(Shown(a.CardSuitLbl[West]));
        EXPECT_EQ(a.ReviewTimer->interval(), c.beforeClearing);
        a.ReviewTimer->stop();
        a.ReviewTimerTimer();
        EXPECT_EQ(a.ReviewTrick, 1);
        EXPECT_EQ(a.ReviewCard, 1);
        EXPECT_EQ(a.ReviewTimer->interval(), c.afterCard);
        // The window refuses to close while it runs; Stop ends it at this card.
        EXPECT_FALSE(a.close());
        a.StopButton->click();
        EXPECT_FALSE(a.ReviewRunning);
        EXPECT_FALSE(a.ReviewTimer->isActive());
        EXPECT_TRUE(a.NextCardButton->isEnabled());
        EXPECT_EQ(a.ReviewCard, 1);
        EXPECT_TRUE(a.close());
    }
}

// From the keyboard: Space on Automatic starts the play, the next Space
// stops it, the one after starts it again.
TEST_F(Anim, TheKeyThatStartsTheAutomaticPlayStopsIt) {
    WriteResult(1, Board(13, false));
    TFormAnim a;
    a.Open(session, 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    a.AutomateButton->setFocus();
    QTest::keyClick(a.focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(a.ReviewRunning);
    QTest::keyClick(a.focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(a.ReviewRunning);
    EXPECT_TRUE(a.NextCardButton->isEnabled());
    QTest::keyClick(a.focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(a.ReviewRunning);
    a.Stop();
    a.hide();
}

TEST_F(Anim, AutomaticPlayRunsByItselfToTheEnd) {
    WriteResult(1, Board(1, false));
    TFormAnim a;
    a.Open(session, 1);
    a.TrackBar1->setValue(-3);
    a.Automatic();
    // Responsive all along: the event loop turns while the review plays.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.ReviewRunning; }, 10000));
    EXPECT_EQ(a.ReviewTrick, 0);
    EXPECT_EQ(a.ReviewCard, 4);
    EXPECT_EQ(a.ClaimLbl->text(), FTx(530));
    EXPECT_TRUE(a.AutomateButton->isEnabled());
    a.hide();
}

}  // namespace
