// Level 4, the Expert, chosen in the Level dialog: the engine's hook holds
// the Expert for the computer's cards and the hint, and a lower level
// takes it out again.
#include "test_commands_harness.h"

#include <QRadioButton>

#include "UnitLevl.h"

namespace {

using namespace mb;
using mbtest::CommandTable;

TEST_F(CommandTable, LevelFourInstallsTheExpertForTheComputersCards) {
    WriteIni("");
    f = Start();
    AllowCounts();
    ToPlay(mbtest::EastDeclares);
    ASSERT_TRUE(UserTurnIn(2));
    auto chooseLevel = [&](int index) {
        script.Push({"Level", [](QWidget* w) { return qobject_cast<TDilgLevl*>(w) != nullptr; },
                     [index](QWidget* w) {
                         auto* d = static_cast<TDilgLevl*>(w);
                         ASSERT_EQ(d->Item.size(), 4);
                         d->Item[index]->setChecked(true);
                         d->OkBtn->click();
                     }});
        f->LevelCmd->trigger();
    };
    chooseLevel(3);
    EXPECT_EQ(Cv().Settings.PlayLevel, 4);
    EXPECT_EQ(f->StatusBar2->text().right(1), "4");
    EXPECT_NE(Eng().hooks.choose, nullptr);
    PlayUserCard();
    ASSERT_TRUE(WaitFor([&] { return Settled(); }));
    EXPECT_NE(Eng().hooks.choose, nullptr);
    EXPECT_EQ(Eng().level.PlayLevelByte, 3);   // the sampler reads level 3's parameters
    chooseLevel(0);
    EXPECT_EQ(Eng().hooks.choose, nullptr);
}

}  // namespace
