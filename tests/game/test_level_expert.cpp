// Level 4, the Expert, chosen in the Level dialog: the engine's hook holds
// the Expert for the computer's cards and the hint, and a lower level
// takes it out again.
#include "test_commands_harness.h"

#include <QRadioButton>
#include <cstring>

#include "UnitLevl.h"
#include "analysis/mbExpert.h"
#include "engine/asmModul.h"

namespace {

using namespace mb;
using mbtest::CommandTable;

// The card the engine would choose for the seat to move, on a copy of
// the engine as it stands: with an Expert of its own in the hook, or with
// no hook (the engine's own choice, level 3's parameters).
CardCode CardOnACopy(bool expert) {
    auto g = AsmGlob::Create();
    *g = Eng();
    g->hooks.pump = nullptr;
    Expert own;
    if (expert) own.Install(*g);
    else Expert::Remove(*g);
    HandArray hands = Cv().Hands;
    CardCode card;
    int mode = 1, next = 0, winner = 0, mover = 0, other = 0, claim = 0, result = 0;
    PlayCard(*g, hands, card, mode, next, winner, mover, other, claim, result);
    EXPECT_EQ(result, 0);
    return card;
}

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

// The hint at level 4 is the Expert's card: at the opening lead of the
// first deal after a start at level 4, before any computer card has put
// the Expert in the hook, and at the first later turn where level 3 would
// hint another card, where a rewind brings the table back. Asking leaves
// the table, the engine's knowledge and its played cards as they were.
TEST_F(CommandTable, HintAtLevelFourIsTheExpertsCardAndChangesNothing) {
    WriteIni("PlayLevel=4\r\n");
    f = Start();
    AllowCounts();
    script.Allow({"TDilgDcls", [](QWidget* w) { return qobject_cast<TDilgDcls*>(w) != nullptr; },
                  [](QWidget* w) { static_cast<TDilgDcls*>(w)->NoBtn->click(); }});
    ToPlay(mbtest::EastDeclares);
    int hinted = 0;
    for (int trick = 1; trick <= 12 && hinted < 2; ++trick) {
        SCOPED_TRACE(trick);
        ASSERT_TRUE(UserTurnIn(trick));
        if (Cv().TrickNo != trick) continue;
        const CardCode expert = CardOnACopy(true);
        if (expert == CardOnACopy(false)) {
            ASSERT_NE(trick, 1) << "level 3 leads the Expert's card: no proof the hint is the Expert's";
            continue;
        }
        ++hinted;
        const std::string table = mbtest::Snapshot(*f);
        const HandInferences know = Eng().know;
        const PlayState play = Eng().play;
        QString shown;
        script.Push(mbtest::BoxStarting(Tx(52), &shown));
        f->HintCmd->trigger();
        ASSERT_TRUE(script.Done());
        ASSERT_TRUE(WaitFor([&] { return Settled(); }));
        EXPECT_EQ(shown, Tx(52) + "  " + HintCardText(expert, Cv().Settings.SymbolNo));
        EXPECT_EQ(mbtest::Snapshot(*f), table);
        EXPECT_EQ(std::memcmp(&Eng().know, &know, sizeof know), 0) << "the knowledge tables";
        EXPECT_EQ(std::memcmp(Eng().play.PlayedCards, play.PlayedCards, sizeof play.PlayedCards), 0);
        EXPECT_EQ(std::memcmp(Eng().play.TrickStartMask, play.TrickStartMask, sizeof play.TrickStartMask), 0);
        EXPECT_EQ(Eng().play.SeatToMove, play.SeatToMove);
        EXPECT_EQ(Eng().play.TrickPos, play.TrickPos);
        EXPECT_EQ(Eng().play.Leader, play.Leader);
    }
    EXPECT_EQ(hinted, 2) << "no later turn where the Expert and level 3 differ";
}

}  // namespace
