// The Analysis window after a deal played at the table: the solver off
// the interface thread, the table, par and the costly cards marked.
#include <signal.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTableWidget>
#include <QThread>
#include <memory>

#include "CVteam.h"
#include "UnitAnal.h"
#include "UnitDcls.h"
#include "records/CVhandRecord.h"
#include "records/CVteamFiles.h"
#include "records/forms/UnitSc.h"
#include "test_commands_harness.h"

namespace {

using namespace mb;
using mbtest::CommandTable;

// Board 2 of three_deals.hnd: East declares three no trump; the user at
// South plays the first legal card every time, which costs tricks.
const char* const EastThreeNoTrump[4][4] = {
    {"T865", "Q653", "AJ64", "2"},
    {"72", "K97", "T9", "KQ9874"},
    {"AK3", "T2", "KQ875", "A65"},
    {"QJ94", "AJ84", "32", "JT3"},
};

TEST(ParContract, InTheNotationsLetters) {
    struct Row {
        const char* par;
        int symbolNo;
        const char* shown;
    };
    for (const Row& r :
         {Row{"3N NS +2", 0, "3N NS +2"}, Row{"4S N", 0, "4S N"}, Row{"3N NS +2", 1, "3SA NS +2"},
          Row{"5DX EW -1", 1, "5KX EO -1"}, Row{"1C W", 1, "1T O"}, Row{"4H E", 3, "4H O"},
          Row{"2S NS", 3, "2S NZ"}, Row{"", 1, ""}})
        EXPECT_EQ(ParContractText(r.par, r.symbolNo).toStdString(), r.shown)
            << r.par << ' ' << r.symbolNo;
}

// The card texts of a page's play grid, a row a trick, the costs left out.
std::vector<std::string> GridCards(const QTableWidget* play) {
    std::vector<std::string> rows;
    for (int r = 0; r < play->rowCount(); ++r) {
        std::string row;
        for (int c = 0; c < play->columnCount(); ++c)
            if (const QTableWidgetItem* it = play->item(r, c))
                row += it->text().section(' ', 0, 0).toStdString() + '|';
        rows.push_back(row);
    }
    return rows;
}

// Every row of the play grid as tall as the first.
void ExpectEvenRows(const QTableWidget* play) {
    for (int r = 1; r < play->rowCount(); ++r)
        EXPECT_EQ(play->rowHeight(r), play->rowHeight(0)) << "row " << r;
}

TEST_F(CommandTable, AnalysisWindowMarksTheCardsThatCostATrick) {
    WriteIni("");
    f = Start();
    AllowCounts();
    ToPlay(EastThreeNoTrump);
    // The declarer's claim is refused, so that every card is played.
    script.Allow({"TDilgDcls", [](QWidget* w) { return qobject_cast<TDilgDcls*>(w) != nullptr; },
                  [](QWidget* w) { static_cast<TDilgDcls*>(w)->NoBtn->click(); }});
    PlayToTheEnd();
    ASSERT_TRUE(WaitFor([] { return Cv().DealScored; }));
    auto* cmd = f->findChild<QAction*>("AnalysisCmd");
    ASSERT_NE(cmd, nullptr);
    emit f->ScoreMenu->aboutToShow();
    EXPECT_TRUE(cmd->isEnabled());
    EXPECT_EQ(cmd->text(), Tx(700));
    cmd->trigger();
    auto* w = f->findChild<TFormAnal*>("TFormAnal");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The interface thread is free while the solver works.
    EXPECT_TRUE(w->Solving() || w->Progress->isHidden());
    ASSERT_TRUE(WaitFor([&] { return !w->Solving() && w->Progress->isHidden(); }));
    EXPECT_TRUE(w->StatusLabel->text().isEmpty());
    ASSERT_EQ(w->RoomTabs->count(), 1);  // a practice deal: the open room only
    EXPECT_TRUE(w->windowTitle().startsWith(Tx(701)));
    EXPECT_TRUE(w->windowTitle().contains(Tx(186) + " " +
                                          QString::number(Cv().BoardNo[Cv().DealIndex - 1])))
        << w->windowTitle().toStdString();
    QTableWidget* table = w->TableGrid(0);
    ASSERT_NE(table->item(0, 0), nullptr);
    // Every cell of the table is a trick count.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            bool number = false;
            const int t = table->item(r, c)->text().toInt(&number);
            EXPECT_TRUE(number && t >= 0 && t <= 13) << r << " " << c;
        }
    EXPECT_EQ(table->item(1, 0)->text(), "10");  // East in no trump, as the solver says
    QTableWidget* play = w->PlayGrid(0);
    int cards = 0, costly = 0;
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 4; ++c)
            if (QTableWidgetItem* it = play->item(r, c)) {
                ++cards;
                if (it->text().contains(" -")) {
                    ++costly;
                    play->setCurrentCell(r, c);
                    EXPECT_TRUE(w->BetterLabel(0)->text().contains(Tx(708)))
                        << w->BetterLabel(0)->text().toStdString();
                }
            }
    EXPECT_EQ(cards, 52);
    EXPECT_GT(costly, 0);
    // A card that cost nothing selected: every costly card is listed with
    // the cards that would have kept the tricks, and each says so itself.
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 4; ++c)
            if (QTableWidgetItem* it = play->item(r, c)) {
                if (it->text().contains(" -"))
                    EXPECT_TRUE(it->toolTip().contains(Tx(708)));
                else if (!play->currentItem()->text().contains(" -"))
                    continue;
                else
                    play->setCurrentCell(r, c);
            }
    ASSERT_FALSE(play->currentItem()->text().contains(" -"));
    EXPECT_EQ(w->BetterLabel(0)->text().count(Tx(708)), costly)
        << w->BetterLabel(0)->text().toStdString();
    ExpectEvenRows(play);
    // The card that won each trick in bold and underlined, as Review Play
    // marks it: the seat of the record's winner cell.
    for (int r = 0; r < 13; ++r) {
        int bold = -1, count = 0;
        for (int c = 0; c < 4; ++c)
            if (play->item(r, c)->font().bold() && play->item(r, c)->font().underline())
                bold = c, ++count;
        const int winner = SeatFromLetter(Cv().PlayRecord.trick[r][4].c[1]);
        EXPECT_EQ(count, 1) << "trick " << r + 1;
        EXPECT_EQ(bold, TrickCell(winner)) << "trick " << r + 1;
    }
    // The contract and the result above the table, as the last-deal window
    // words them.
    const QString contract = w->ContractLabel(0)->text();
    for (QLabel* l :
         {f->FormSc->Contract1, f->FormSc->Contract2, f->FormSc->Declarer, f->FormSc->MadeDown})
        EXPECT_TRUE(contract.contains(l->text()))
            << contract.toStdString() << " / " << l->text().toStdString();
    if (const char* dir = std::getenv("MB_SHOT_DIR")) {
        w->RoomTabs->setCurrentIndex(0);
        w->grab().save(QString(dir) + "/analysis.png");
        if (const char* hold = std::getenv("MB_SHOT_HOLD")) QTest::qWait(std::atoi(hold) * 1000);
    }
    w->close();
    // The last-deal window opens it too.
    ASSERT_FALSE(f->FormSc->AnalysisBtn->isHidden());
    f->FormSc->AnalysisBtn->click();
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(WaitFor([&] { return !w->Solving(); }));
    w->close();
}

// The declarer's claim accepted: the play ends early, and the summary
// says why.
TEST_F(CommandTable, AnalysisWindowSaysTheDeclarerClaimed) {
    WriteIni("");
    f = Start();
    AllowCounts();
    ToPlay(EastThreeNoTrump);
    auto asked = std::make_shared<bool>(false);
    script.Allow({"TDilgDcls", [](QWidget* w) { return qobject_cast<TDilgDcls*>(w) != nullptr; },
                  [asked](QWidget* w) {
                      *asked = true;
                      static_cast<TDilgDcls*>(w)->YesBtn->click();
                  }});
    PlayToTheEnd();
    ASSERT_TRUE(WaitFor([] { return Cv().DealScored; }));
    ASSERT_TRUE(*asked) << "no claim in this deal";
    f->findChild<QAction*>("AnalysisCmd")->trigger();
    auto* w = f->findChild<TFormAnal*>("TFormAnal");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitFor([&] { return !w->Solving() && w->Progress->isHidden(); }));
    const QString summary = w->findChild<QLabel*>("SummaryLabel")->text();
    EXPECT_TRUE(summary.endsWith("  " + Tx(530))) << summary.toStdString();
    EXPECT_TRUE(GridCards(w->PlayGrid(0))[12].empty());
    w->close();
}

// A deal passed out (North 10, South 10, East 11, West 9): the table and
// par, the page naming it passed out, no play.
TEST_F(CommandTable, AnalysisWindowOfADealPassedOut) {
    const char* const passedOut[4][4] = {{"AKQJ", "-", "-", "-"},
                                         {"-", "AKQJ", "-", "-"},
                                         {"-", "-", "AKQJ", "J"},
                                         {"-", "-", "-", "AKQ"}};
    WriteIni("");
    f = Start();
    AllowCounts();
    ASSERT_TRUE(LoadSessionFromPath(WriteHands("d.hnd", {mbtest::MakeDeal(1, North, passedOut)})));
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([] { return Cv().DealScored; }));
    ASSERT_EQ(Cv().Declarer, NoSeat);
    f->findChild<QAction*>("AnalysisCmd")->trigger();
    auto* w = f->findChild<TFormAnal*>("TFormAnal");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitFor([&] { return !w->Solving() && w->Progress->isHidden(); }));
    ASSERT_EQ(w->RoomTabs->count(), 1);
    EXPECT_EQ(w->ContractLabel(0)->text(), Tx(193));
    ASSERT_NE(w->TableGrid(0)->item(0, 0), nullptr);
    EXPECT_EQ(GridCards(w->PlayGrid(0)), std::vector<std::string>(13));
    w->close();
}

// A team match of one deal with the real auto player: the user at South
// plays the first legal card every time, the closed room its own play.
// The Analysis window then has a page for each room, the closed room's
// with the play of its hand record and its own contract and result.
TEST_F(CommandTable, AnalysisWindowShowsTheClosedRoomsPlay) {
    WriteIni("");
    ASSERT_TRUE(QFile::copy(QString(MB_DIST_DIR) + "/bin/cvauto", bin + "cvauto"));
    f = Start();
    AllowCounts();
    script.Allow({"TDilgDcls", [](QWidget* w) { return qobject_cast<TDilgDcls*>(w) != nullptr; },
                  [](QWidget* w) { static_cast<TDilgDcls*>(w)->NoBtn->click(); }});
    script.Push(
        mbtest::FileAnswer(WriteHands("team.hnd", {mbtest::MakeDeal(1, North, EastThreeNoTrump)})));
    f->TeamLoadHandFromFileCmd->trigger();
    ASSERT_TRUE(script.Done());
    ASSERT_TRUE(Cv().TeamMatch);
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
    PlayToTheEnd();
    ASSERT_TRUE(WaitFor([] { return Cv().DealScored; }));
    ASSERT_TRUE(WaitFor(
        [] {
            ReadClosedResults();
            return Cv().ClosedRoom[0].played();
        },
        60000));
    HandRecordRead closed;
    {
        QFile in(bin + QString::fromStdString(ResultFileName(1)));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        const int from = bytes.indexOf("<Hand Record>");
        ASSERT_GE(from, 0);
        ASSERT_TRUE(ReadHandRecord(
            std::string_view(bytes.constData() + from, size_t(bytes.size() - from)), closed));
    }

    emit f->ScoreMenu->aboutToShow();
    f->findChild<QAction*>("AnalysisCmd")->trigger();
    auto* w = f->findChild<TFormAnal*>("TFormAnal");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitFor([&] { return !w->Solving() && w->Progress->isHidden(); }));
    ASSERT_EQ(w->RoomTabs->count(), 2);
    EXPECT_EQ(w->RoomTabs->tabText(0), Tx(704));
    EXPECT_EQ(w->RoomTabs->tabText(1), Tx(705));
    // The closed room's page: the cards of its record, trick by trick.
    std::vector<std::string> record;
    for (const auto& t : closed.board.play.trick) {
        std::string row;
        for (int c = 0; c < 4; ++c) {
            int suit = 0, rank = 0;
            if (ParseCardCode(t[c].view(), suit, rank))
                row += HintCardText(MakeCardCode(suit, rank, true), Cv().Settings.SymbolNo)
                           .toStdString() +
                       '|';
        }
        record.push_back(row);
    }
    const std::vector<std::string> closedCards = GridCards(w->PlayGrid(1));
    EXPECT_EQ(closedCards, record);
    EXPECT_FALSE(closedCards[0].empty());
    EXPECT_NE(closedCards, GridCards(w->PlayGrid(0)))
        << "the rooms played alike: no proof the page is the closed room's";
    // Its table is the same deal's, its contract line the closed room's.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(w->TableGrid(1)->item(r, c)->text(), w->TableGrid(0)->item(r, c)->text())
                << r << ' ' << c;
    const ContractLines lines = MakeContractLines(Cv().ClosedRoom[0]);
    EXPECT_TRUE(w->ContractLabel(1)->text().contains(lines.declarer))
        << w->ContractLabel(1)->text().toStdString();
    EXPECT_TRUE(w->ContractLabel(1)->text().contains(lines.madeDown))
        << w->ContractLabel(1)->text().toStdString();
    // The page was not shown when it was filled: its rows are even all the same.
    ExpectEvenRows(w->PlayGrid(1));
    w->close();
}

// In a team match whose closed room has not played the deal yet, the
// closed room's page says so until its result comes in.
TEST_F(CommandTable, AnalysisWindowWaitsForTheClosedRoomsResult) {
    WriteIni("PlayerMode=0\r\n");
    // A stand-in that runs a few seconds and writes nothing.
    ASSERT_TRUE(QFile::copy("/bin/sleep", bin + "cvauto"));
    f = Start();
    script.Allow({"TDilgDcls", [](QWidget* w) { return qobject_cast<TDilgDcls*>(w) != nullptr; },
                  [](QWidget* w) { static_cast<TDilgDcls*>(w)->YesBtn->click(); }});
    // The stand-in may end before the result is written by hand: the game
    // then says that the closed room ended early.
    script.Allow(
        mbtest::BoxAnswer(Tx(722) + "\n" + Tx(723).arg(1) + "\n" + Tx(724), QMessageBox::Ok));
    script.Push(
        mbtest::FileAnswer(WriteHands("team.hnd", {mbtest::MakeDeal(1, North, EastThreeNoTrump)})));
    f->TeamLoadHandFromFileCmd->trigger();
    ASSERT_TRUE(script.Done());
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
    PlayToTheEnd();
    ASSERT_TRUE(WaitFor([] { return Cv().DealScored; }));
    f->findChild<QAction*>("AnalysisCmd")->trigger();
    auto* w = f->findChild<TFormAnal*>("TFormAnal");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitFor([&] { return !w->Solving() && w->Progress->isHidden(); }));
    ASSERT_EQ(w->RoomTabs->count(), 2);
    EXPECT_EQ(w->RoomTabs->tabText(1), Tx(705));
    auto* note = qobject_cast<QLabel*>(w->RoomTabs->widget(1));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), Tx(406) + "\n" + Tx(407));
    // The result comes in while the window is open (the open room's play
    // written as the closed room's): the page turns into the room's own,
    // and the page the player looks at stays in front.
    w->RoomTabs->setCurrentIndex(1);
    HandRecordBoard b;
    b.boardNo = 1;
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s)
            ParseHolding(Cv().DealtHands[seat][s].view(), b.hands[seat * 4 + s]);
    b.contract = Cv().Contract;
    b.declarer = Cv().Declarer;
    b.result = Cv().OpenRoom[0].result;
    b.nsScore = Cv().OpenRoom[0].score;
    b.play = Cv().PlayRecord;
    {
        QFile out(bin + QString::fromStdString(ResultFileName(1)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(ResultFileHead(Cv().OpenRoom[0]) +
                                            HandRecordText(b, HandRecordHeader())));
    }
    ASSERT_TRUE(
        WaitFor([&] { return w->PlayGrid(1) && !w->Solving() && w->Progress->isHidden(); }));
    EXPECT_EQ(w->RoomTabs->count(), 2);
    EXPECT_EQ(w->RoomTabs->currentIndex(), 1);
    EXPECT_EQ(GridCards(w->PlayGrid(1)), GridCards(w->PlayGrid(0)));
    EXPECT_FALSE(GridCards(w->PlayGrid(1))[0].empty());
    w->close();
    if (Cv().AutoPlayerPid > 0) ::kill(pid_t(Cv().AutoPlayerPid), SIGKILL);
    Cv().AutoPlayerState = 0;
}

}  // namespace
