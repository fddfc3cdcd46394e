// Save Hands and Print Hands from the Actions menu: available with a
// session, the dialog offers the session's deals with their board numbers,
// and a checked deal reaches the chosen file through the save options.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include "CVTerms.h"
#include "records/CVpbn.h"
#include "records/forms/UnitFop1.h"
#include "records/forms/UnitSvHn.h"
#include "test_main_harness.h"

namespace {

using namespace mb;
using mbtest::ScriptedTable;

using SaveHands = ScriptedTable;

TEST_F(SaveHands, CommandsFollowTheSession) {
    WriteIni("");
    f = Start();
    EXPECT_FALSE(f->SaveHandsCmd->isEnabled());
    EXPECT_FALSE(f->PrintHandsCmd->isEnabled());
    f->SaveHandsCmd->trigger();  // no session: nothing opens
    f->AutomaticDealCmd->trigger();
    EXPECT_TRUE(f->SaveHandsCmd->isEnabled());
    EXPECT_TRUE(f->PrintHandsCmd->isEnabled());
    f->DisableMenus();
    EXPECT_FALSE(f->SaveHandsCmd->isEnabled());
    EXPECT_FALSE(f->PrintHandsCmd->isEnabled());
}

TEST_F(SaveHands, CheckedDealReachesTheChosenFile) {
    WriteIni("");
    f = Start();
    ASSERT_TRUE(LoadSessionFromPath(
        WriteHands("three.hnd", {mbtest::MakeDeal(7, North, mbtest::SouthStrongDeal),
                                 mbtest::MakeDeal(9, East, mbtest::SouthStrongDeal),
                                 mbtest::MakeDeal(11, South, mbtest::SouthStrongDeal)})));
    const QString out = hands + "saved.pbn";
    script.Push({"TDilgSvHn", [](QWidget* w) { return qobject_cast<TDilgSvHn*>(w) != nullptr; },
                 [](QWidget* w) {
                     auto* d = static_cast<TDilgSvHn*>(w);
                     EXPECT_EQ(d->windowTitle(), Tx(360));
                     EXPECT_EQ(d->CheckBox[1]->text(), Tx(352) + " 9");
                     EXPECT_FALSE(d->CheckBox[3]->isVisible());
                     d->CheckBox[1]->setChecked(true);
                     d->SaveBtn->click();
                 },
                 true});
    script.Push({"TDilgFop1", [](QWidget* w) { return qobject_cast<TDilgFop1*>(w) != nullptr; },
                 [](QWidget* w) { static_cast<TDilgFop1*>(w)->OkBtn->click(); }, true});
    script.Push({"file dialog", [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                 [out](QWidget* w) {
                     auto* d = static_cast<QFileDialog*>(w);
                     if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText(out);
                     static_cast<QDialog*>(d)->accept();
                 }});
    // The dialog is on top again while the file is written: left alone.
    script.Allow({"TDilgSvHn while saving",
                  [](QWidget* w) { return qobject_cast<TDilgSvHn*>(w) != nullptr; },
                  [](QWidget*) {}});
    f->SaveHandsCmd->trigger();
    ASSERT_TRUE(script.Done());
    HandDeals got;
    DealFileRead r;
    ASSERT_TRUE(ReadDealFile(out.toStdString(), got, r));
    EXPECT_TRUE(r.pbn);
    ASSERT_EQ(got.count, 1);
    EXPECT_EQ(got.deal[0].boardNo, 1);
    EXPECT_EQ(got.deal[0].dealer, East);
    // The keyboard is the table's again.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), f);
}

}  // namespace
