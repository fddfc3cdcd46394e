// The learner's record in the game: a deal the user plays lands in the
// history with its double-dummy figures; the History window lists,
// filters and exports it; a damaged history file is reported once and the
// deal is still scored.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QTableWidget>

#include "CVTerms.h"
#include "UnitHist.h"
#include "records/CVpbn.h"
#include "records/forms/UnitSc.h"
#include "test_main_harness.h"

namespace {

using namespace mb;
using mbtest::TableFixture;

// South 23 points: South declares.
const char* const SouthStrong[4][4] = {
    {"AKQJ", "543", "543", "543"},
    {"432", "AK2", "AK2", "AKQ2"},
    {"765", "QJT", "QJT9", "JT9"},
    {"T98", "9876", "876", "876"},
};

class HistoryTable : public TableFixture {
  protected:
    TFormMain* f = nullptr;
    mbtest::DialogScript script;

    void TearDown() override {
        EXPECT_TRUE(script.unexpected.empty())
            << "unexpected dialog: " << script.unexpected.front();
        TableFixture::TearDown();
    }
    int LegalImage() const {
        const CVglob& cv = Cv();
        const int seat = cv.NextToPlay;
        for (int pass = 0; pass < 2; ++pass)
            for (int s = 0; s < 4; ++s) {
                if (pass == 0 && (cv.CardNo == 1 || s != cv.LedSuit)) continue;
                RankMask m = 0;
                ParseHolding(cv.Hands[seat][s].view(), m);
                for (int r = 0; r < 13; ++r)
                    if (m & (1u << r)) return s * 13 + r;
            }
        return -1;
    }
    // South announces 23 and plays 3NT, the user's cards the lowest legal.
    // atEnd: a dialog expected once the deal is scored.
    void PlayTheDeal(const mbtest::Answer* atEnd = nullptr) {
        ASSERT_TRUE(LoadSessionFromPath(
            WriteHands("south.hnd", {mbtest::MakeDeal(1, North, SouthStrong)})));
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
            const int k = LegalImage();
            ASSERT_GE(k, 0);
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

    // The window: the row, the role filter, the export.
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

}  // namespace
