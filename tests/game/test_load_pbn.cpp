// Load Hand From File with PBN files: a PBN session loads, one of more
// than 32 deals asks which and remembers the choice, warnings are shown
// with their lines, a malformed one shows the line and leaves no session.
#include <QAction>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <vector>

#include "CVTerms.h"
#include "CVnewses.h"
#include "UnitChoo.h"
#include "engine/asmGlob.h"
#include "records/CVpbn.h"
#include "test_main_harness.h"

namespace {

using namespace mb;
using mbtest::ScriptedTable;

class LoadPbn : public ScriptedTable {
  protected:
    QString WritePbn(const QString& name, int deals) {
        std::vector<PbnGame> games(static_cast<size_t>(deals));
        for (int i = 0; i < deals; ++i)
            games[size_t(i)].deal = mbtest::MakeDeal(i + 1, i % 4, mbtest::SouthStrongDeal);
        std::string text = PbnGamesText(games);
        QFile file(hands + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        return file.fileName();
    }
};

TEST_F(LoadPbn, PbnFileMakesTheSession) {
    WriteIni("");
    f = Start();
    ASSERT_TRUE(LoadSessionFromPath(WritePbn("four.pbn", 4)));
    EXPECT_EQ(Cv().GamePhase, 0);
    EXPECT_EQ(Cv().NumDeals, 4);
    EXPECT_EQ(Cv().BoardNo[3], 4);
    EXPECT_EQ(Eng().board.BoardDealer[1], South);
    const HandDeal want = mbtest::MakeDeal(1, 0, mbtest::SouthStrongDeal);
    // MakeDeal's cards don't depend on board number or dealer, so board 1's hands also serve for
    // index 2.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(Eng().board.BoardHands[2][k], want.hands[k]);
}

// The chooser: checks what it offers, optionally picks rows of the list,
// then OK (or Cancel).
mbtest::Answer ChooseAnswer(int offeredFirst, int offeredCount, int rowFrom, int rowTo,
                            bool ok = true) {
    return {"TDilgChoo", [](QWidget* w) { return qobject_cast<TDilgChoo*>(w) != nullptr; },
            [=](QWidget* w) {
                auto* d = static_cast<TDilgChoo*>(w);
                EXPECT_EQ(d->FirstEdit->value(), offeredFirst);
                EXPECT_EQ(d->CountEdit->value(), offeredCount);
                EXPECT_EQ(d->DealList->selectionModel()->selectedRows().size(),
                          std::min(offeredCount, d->DealList->rowCount() - offeredFirst + 1));
                if (rowFrom >= 0) {
                    d->DealList->clearSelection();
                    d->DealList->setRangeSelected(QTableWidgetSelectionRange(rowFrom, 0, rowTo, 3),
                                                  true);
                }
                (ok ? d->OkBtn : d->CancelBtn)->click();
            }};
}

TEST_F(LoadPbn, MoreThanThirtyTwoDealsAskWhichAndRememberTheChoice) {
    WriteIni("");
    f = Start();
    const QString forty = WritePbn("forty.pbn", 40);
    // First the first 32; a list range of rows 5..14 then picks deals 6 to 15.
    script.Push(ChooseAnswer(1, 32, 5, 14));
    ASSERT_TRUE(LoadSessionFromPath(forty));
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(Cv().NumDeals, 10);
    EXPECT_EQ(Cv().BoardNo[0], 6);
    EXPECT_EQ(Cv().BoardNo[9], 15);
    EXPECT_EQ(NextPbnChoice(forty), 16);
    // The next ten are one step away: OK as offered.
    script.Push(ChooseAnswer(16, 10, -1, -1));
    ASSERT_TRUE(LoadSessionFromPath(forty));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Cv().BoardNo[0], 16);
    EXPECT_EQ(Cv().NumDeals, 10);
    // Cancelled: the session stays.
    script.Push(ChooseAnswer(26, 10, -1, -1, false));
    EXPECT_FALSE(LoadSessionFromPath(forty));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Cv().BoardNo[0], 16);
    EXPECT_EQ(Cv().GamePhase, 0);
    // Past the end the count is cut to what is left: deals 36 to 40.
    script.Push(ChooseAnswer(26, 10, 35, 35));
    ASSERT_TRUE(LoadSessionFromPath(forty));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Cv().NumDeals, 5);
    EXPECT_EQ(Cv().BoardNo[4], 40);
    // Exactly 32: no question.
    ASSERT_TRUE(LoadSessionFromPath(WritePbn("thirtytwo.pbn", 32)));
    EXPECT_EQ(Cv().NumDeals, 32);
}

TEST_F(LoadPbn, WarningsAreShownWithTheirLinesAndTheFileLoads) {
    WriteIni("");
    f = Start();
    QFile file(hands + "warn.pbn");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[Event Random Deal #]\r\n[Board \"948\"]\r\n[Dealer \"N\"]\r\n"
        "[Deal \"N:AKQJ.543.543.543 765.QJT.QJT9.JT9 432.AK2.AK2.AKQ2 T98.9876.876.876\"]\r\n");
    file.close();
    const QString want = Tx(780) + "\n" + Tx(781) + " 1: " + Tx(782) + " [[Event Random Deal #]]";
    script.Push(mbtest::BoxAnswer(want, QMessageBox::Ok));
    ASSERT_TRUE(LoadSessionFromPath(file.fileName()));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Cv().NumDeals, 1);
    EXPECT_EQ(Cv().BoardNo[0], 948);
}

TEST_F(LoadPbn, MalformedPbnShowsTheLineAndLoadsNothing) {
    WriteIni("");
    f = Start();
    ASSERT_TRUE(LoadSessionFromPath(WritePbn("good.pbn", 3)));
    QFile bad(hands + "bad.pbn");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(
        "% PBN 2.1\r\n[Board \"1\"]\r\n[Dealer \"N\"]\r\n"
        "[Deal \"N:AKQJ.543.543.543 765.QJT.QJT9.JT9 432.AK2.AK2.AKQ2\"]\r\n");
    bad.close();
    const QString want = Tx(46) + "\n" + Tx(36) +
                         " 4: [[Deal \"N:AKQJ.543.543.543 765.QJT.QJT9.JT9 432.AK2.AK2.AKQ2\"]]\n" +
                         Tx(43);
    script.Push(mbtest::BoxAnswer(want, QMessageBox::Ok));
    EXPECT_FALSE(LoadSessionFromPath(hands + "bad.pbn"));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Cv().GamePhase, -1);
    EXPECT_TRUE(f->SessionStartLabel->isVisible());
    // The deals loaded before are still in the store.
    EXPECT_EQ(Eng().board.BoardCount, 3);
}

}  // namespace
