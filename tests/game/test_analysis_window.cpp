// The Analysis window after a deal played at the table: the solver off
// the interface thread, the table, par and the costly cards marked.
#include "test_commands_harness.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTableWidget>
#include <QThread>

#include "UnitAnal.h"
#include "UnitDcls.h"
#include "records/forms/UnitSc.h"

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
    ASSERT_EQ(w->RoomTabs->count(), 1);   // a practice deal: the open room only
    QTableWidget* table = w->TableGrid(0);
    ASSERT_NE(table->item(0, 0), nullptr);
    // Every cell of the table is a trick count.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            bool number = false;
            const int t = table->item(r, c)->text().toInt(&number);
            EXPECT_TRUE(number && t >= 0 && t <= 13) << r << " " << c;
        }
    EXPECT_EQ(table->item(1, 0)->text(), "10");   // East in no trump, as the solver says
    QTableWidget* play = w->PlayGrid(0);
    int cards = 0, costly = 0;
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 4; ++c)
            if (QTableWidgetItem* it = play->item(r, c)) {
                ++cards;
                if (it->text().contains(" -")) {
                    ++costly;
                    play->setCurrentCell(r, c);
                    EXPECT_TRUE(w->BetterLabel(0)->text().contains(Tx(708))) << w->BetterLabel(0)->text().toStdString();
                }
            }
    EXPECT_EQ(cards, 52);
    EXPECT_GT(costly, 0);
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

}  // namespace
