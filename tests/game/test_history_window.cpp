// The learner's record in the game: a deal the user plays lands in the
// history with its double-dummy figures; the History window lists,
// filters and exports it; a damaged history file is reported once and the
// deal is still scored.
#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QSet>
#include <QTableWidget>

#include "CVTerms.h"
#include "CVteam.h"
#include "UnitAnal.h"
#include "UnitHist.h"
#include "records/CVpbn.h"
#include "records/forms/UnitSc.h"
#include "test_main_harness.h"

namespace {

using namespace mb;

class HistoryTable : public mbtest::ScriptedTable {
  protected:
    // South announces 23 and plays 3NT, the user's cards the lowest legal.
    // At the user's first turn from the fourth trick on, once NS won one: the hint's
    // values and the card then played.
    bool askHint = false;
    int hintValues[52] = {};
    int hintCard = -1, hintCardNo = -1;

    // atEnd: a dialog expected once the deal is scored. team: the deal
    // was loaded as a team match's.
    void PlayTheDeal(const mbtest::Answer* atEnd = nullptr, bool team = false) {
        if (!team) {
            ASSERT_TRUE(LoadSessionFromPath(
                WriteHands("south.hnd", {mbtest::MakeDeal(1, North, mbtest::SouthStrongDeal)})));
        }
        script.Push(mbtest::HcpAnswer(23));
        script.Push(mbtest::TargAnswer(1, 0));
        QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
        ASSERT_TRUE(script.Done());
        if (atEnd) script.Push(*atEnd);
        QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
        while (!f->FormSc->isVisible()) {
            ASSERT_TRUE(WaitFor([&] {
                return f->FormSc->isVisible() || Cv().WaitingForClick ||
                       (Cv().TurnOwner == 1 && !f->Timer1->isActive());
            }));
            if (f->FormSc->isVisible()) break;
            if (Cv().WaitingForClick) {
                QTest::mouseClick(f->centralWidget(), Qt::LeftButton, {}, QPoint(5, 200));
                continue;
            }
            const int k = mbtest::LegalImage();
            ASSERT_GE(k, 0);
            if (askHint && hintCard < 0 && Cv().TrickNo >= 4 && Cv().NsTricks > 0) {
                ASSERT_TRUE(HintCardValues(hintValues));
                script.Push({"teaching hint",
                             [](QWidget* w) {
                                 auto* b = qobject_cast<QMessageBox*>(w);
                                 return b && b->text().contains(Tx(891)) && b->text().contains("*");
                             },
                             [](QWidget* w) { static_cast<QMessageBox*>(w)->accept(); }});
                f->HintCmd->trigger();
                ASSERT_TRUE(script.Done());
                ASSERT_TRUE(WaitFor(
                    [&] { return Cv().TurnOwner == 1 && !f->Timer1->isActive() && !Cv().Busy; }));
                ASSERT_EQ(mbtest::LegalImage(), k) << "the hint moved the table";
                hintCard = k;
                int played = 0;
                for (int t = 0; t < 13; ++t)
                    for (int c = 0; c < 4; ++c) {
                        int suit, rank;
                        played += ParseCardCode(Cv().PlayRecord.trick[t][c].view(), suit, rank);
                    }
                hintCardNo = played;
            }
            f->CardClickCB(k);
        }
    }
};

TEST_F(HistoryTable, APlayedDealIsKeptWithItsAnalysisListedAndExported) {
    WriteIni("");
    f = Start();
    PlayTheDeal();
    WaitForHistoryAnalysis();
    ASSERT_GE(Cv().HistoryWriteMs, 0);
    HistoryStore* store = GameHistory();
    ASSERT_NE(store, nullptr);
    std::vector<HistoryDeal> rows;
    ASSERT_TRUE(store->All(rows));
    ASSERT_EQ(rows.size(), 1u);
    const HistoryDeal& d = rows[0];
    EXPECT_EQ(d.role(), HistoryRole::Declarer);
    EXPECT_EQ(d.contract, "3N  ");
    EXPECT_EQ(d.deal.declarer, South);
    EXPECT_EQ(d.deal.cards, 52);
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.declarerTricks, Cv().DeclarerTricks);
    EXPECT_EQ(d.result.score, Cv().OpenRoom[0].score);
    // The figures are the solver's on the same play.
    ASSERT_TRUE(d.analysed);
    std::vector<DealAnalysis> a;
    ASSERT_TRUE(AnalyseDeals({d.deal}, 0, a));
    EXPECT_EQ(d.ddStart, a[0].ddStart);
    EXPECT_EQ(d.declarerLoss, a[0].declarerLoss);
    EXPECT_EQ(d.defenceLoss, a[0].defenceLoss);
    EXPECT_EQ(d.ddStart - d.declarerLoss + d.defenceLoss, d.declarerTricks);

    // The window: its command's key is no other command's, the row, the
    // role filter, the export.
    QSet<QString> keys;
    for (QAction* action : f->findChildren<QAction*>()) {
        const QString k = action->shortcut().toString();
        if (k.isEmpty()) continue;
        EXPECT_FALSE(keys.contains(k)) << k.toStdString() << " twice";
        keys.insert(k);
    }
    ShowHistory();
    auto* w = f->findChild<TFormHist*>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Grid->rowCount(), 1);
    w->RoleFilter->setCurrentIndex(3);  // defender
    EXPECT_EQ(w->Grid->rowCount(), 0);
    w->RoleFilter->setCurrentIndex(1);  // declarer
    ASSERT_EQ(w->Grid->rowCount(), 1);
    const QString out = hands + "export.pbn";
    ASSERT_TRUE(w->ExportTo(out));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(out.toStdString(), bytes));
    HandDeals back;
    PbnError err;
    ASSERT_TRUE(ReadPbnText(bytes, back, err));
    ASSERT_EQ(back.count, 1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(back.deal[0].hands[i], d.deal.hands[i]);
    EXPECT_NE(bytes.find("[Contract \"3NT\"]"), std::string::npos);
    EXPECT_NE(bytes.find("[Play \"W\"]"), std::string::npos);
    w->close();
}

TEST_F(HistoryTable, ADamagedFileIsReportedOnceAndTheDealIsStillScored) {
    {
        QFile junk(bin + "history.sqlite");
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'z'));
    }
    WriteIni("");
    f = Start();
    const mbtest::Answer message{"history message",
                                 [](QWidget* w) {
                                     auto* b = qobject_cast<QMessageBox*>(w);
                                     return b && b->text().startsWith(Tx(876).section("%1", 0, 0));
                                 },
                                 [](QWidget* w) { static_cast<QMessageBox*>(w)->accept(); }};
    PlayTheDeal(&message);
    ASSERT_TRUE(script.Done());
    EXPECT_TRUE(Cv().OpenRoom[0].played());
    EXPECT_EQ(GameHistory(), nullptr);
    QFile junk(bin + "history.sqlite");
    ASSERT_TRUE(junk.open(QIODevice::ReadOnly));
    EXPECT_EQ(junk.readAll(), QByteArray(4096, 'z'));
}

// The teaching hint's values are the analysis's: the card played costs
// what the hint said it would, and the cards the analysis calls better are
// the hint's best.
TEST_F(HistoryTable, TheTeachingHintsValuesAgreeWithTheAnalysis) {
    WriteIni("TeachingHint=1\r\n");
    f = Start();
    askHint = true;
    PlayTheDeal();
    ASSERT_GE(hintCard, 0);
    AnalysisRoom room;
    ASSERT_TRUE(OpenRoom(Cv(), room));
    std::vector<DealAnalysis> a;
    ASSERT_TRUE(AnalyseDeals({room.input}, 0, a));
    ASSERT_LT(hintCardNo, int(a[0].cards.size()));
    const CardCost& c = a[0].cards[size_t(hintCardNo)];
    EXPECT_EQ(c.suit * 13 + c.rank, hintCard);
    int best = -1;
    for (int t : hintValues) best = std::max(best, t);
    EXPECT_EQ(c.cost, best - hintValues[hintCard]);
    // The best is the declaring side's whole double-dummy count at that
    // moment: the value at the lead, less its own costs, plus the defence's.
    int dd = a[0].ddStart;
    for (int j = 0; j < hintCardNo; ++j) {
        const CardCost& e = a[0].cards[size_t(j)];
        dd += SideOf(e.seat) == SideOf(South) ? -e.cost : e.cost;
    }
    EXPECT_EQ(best, dd);
    if (c.cost) {
        for (int i = 0; i < 52; ++i)
            EXPECT_EQ((c.better[i / 13] >> (i % 13)) & 1, hintValues[i] == best ? 1 : 0) << i;
    }
}

// A team match's row takes the closed room's result when it comes in
// after the deal was kept.
TEST_F(HistoryTable, TheClosedRoomsLateResultReachesItsRow) {
    // A stand-in auto player that writes nothing and runs for level + T-10
    // + LeadFromAK seconds (sleep adds its arguments): longer than the deal.
    WriteIni("T-10=30\r\n");
    ASSERT_TRUE(QFile::copy("/bin/sleep", bin + "cvauto"));
    f = Start();
    script.Push(mbtest::FileAnswer(
        WriteHands("team.hnd", {mbtest::MakeDeal(1, North, mbtest::SouthStrongDeal)})));
    f->TeamLoadHandFromFileCmd->trigger();
    ASSERT_TRUE(script.Done());
    ASSERT_TRUE(Cv().TeamMatch);
    PlayTheDeal(nullptr, true);
    std::vector<HistoryDeal> rows;
    ASSERT_NE(GameHistory(), nullptr);
    ASSERT_TRUE(GameHistory()->All(rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].team);
    EXPECT_FALSE(rows[0].closedPlayed);
    QFile result(bin + "AUTORSLT.B1");
    ASSERT_TRUE(result.open(QIODevice::WriteOnly));
    result.write("\r\n3N   1  2   600\r\n");
    result.close();
    ReadClosedResults();
    ASSERT_TRUE(GameHistory()->All(rows));
    ASSERT_TRUE(rows[0].closedPlayed);
    EXPECT_EQ(rows[0].closed.score, 600);
    EXPECT_EQ(rows[0].closed.status, South);
    if (Cv().AutoPlayerPid > 0) ::kill(pid_t(Cv().AutoPlayerPid), SIGKILL);
    Cv().AutoPlayerState = 0;
}

}  // namespace
