// Level 4, the Expert, chosen in the Level dialog: the engine's hook holds
// the Expert for the computer's cards and the hint, and a lower level
// takes it out again.
#include <QRadioButton>
#include <cstring>

#include "UnitLevl.h"
#include "analysis/mbExpert.h"
#include "engine/asmModul.h"
#include "test_commands_harness.h"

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
    if (expert)
        own.Install(*g);
    else
        Expert::Remove(*g);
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
    EXPECT_EQ(Eng().level.PlayLevelByte, 3);  // the sampler reads level 3's parameters
    chooseLevel(0);
    EXPECT_EQ(Eng().hooks.choose, nullptr);
}

// Hints at the user's turns where the Expert and level 3 differ (the
// first of them at the opening lead when firstAtTheLead), up to two of
// them: each the Expert's card, and asking leaves the table, the engine's
// knowledge and its played cards as they were. The count of hints given.
class HintAtLevelFour : public CommandTable {
  protected:
    int HintWhereTheLevelsDiffer(bool firstAtTheLead) {
        int hinted = 0;
        for (int turn = 0; turn < 26 && hinted < 2; ++turn) {
            if (!PlayUntil([] {
                    return Cv().TurnOwner == 1 && !Cv().WaitingForClick && !Cv().CardByUser;
                }))
                break;
            SCOPED_TRACE("trick " + std::to_string(Cv().TrickNo) + " card " +
                         std::to_string(Cv().CardNo));
            const CardCode expert = CardOnACopy(true);
            if (expert == CardOnACopy(false)) {
                EXPECT_FALSE(firstAtTheLead && turn == 0)
                    << "level 3 leads the Expert's card: no proof the hint is the Expert's";
                PlayUserCard();
                continue;
            }
            ++hinted;
            const std::string table = mbtest::Snapshot(*f);
            const HandInferences know = Eng().know;
            const PlayState play = Eng().play;
            QString shown;
            script.Push(mbtest::BoxStarting(Tx(52), &shown));
            f->HintCmd->trigger();
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(WaitFor([&] { return Settled(); }));
            EXPECT_EQ(shown, Tx(52) + "  " + HintCardText(expert, Cv().Settings.SymbolNo));
            EXPECT_EQ(mbtest::Snapshot(*f), table);
            EXPECT_EQ(std::memcmp(&Eng().know, &know, sizeof know), 0) << "the knowledge tables";
            EXPECT_EQ(
                std::memcmp(Eng().play.PlayedCards, play.PlayedCards, sizeof play.PlayedCards), 0);
            EXPECT_EQ(std::memcmp(Eng().play.TrickStartMask, play.TrickStartMask,
                                  sizeof play.TrickStartMask),
                      0);
            EXPECT_EQ(Eng().play.SeatToMove, play.SeatToMove);
            EXPECT_EQ(Eng().play.TrickPos, play.TrickPos);
            EXPECT_EQ(Eng().play.Leader, play.Leader);
            PlayUserCard();
        }
        return hinted;
    }
    void StartAtLevelFour() {
        WriteIni("PlayLevel=4\r\n");
        f = Start();
        AllowCounts();
        script.Allow({"TDilgDcls",
                      [](QWidget* w) { return qobject_cast<TDilgDcls*>(w) != nullptr; },
                      [](QWidget* w) { static_cast<TDilgDcls*>(w)->NoBtn->click(); }});
    }
};

// The user defends: the opening lead of the first deal after a start at
// level 4, before any computer card has put the Expert in the hook, then a
// later turn, where a rewind brings the table back.
TEST_F(HintAtLevelFour, OnDefenceIsTheExpertsCardAndChangesNothing) {
    StartAtLevelFour();
    ToPlay(mbtest::EastDeclares);
    EXPECT_EQ(HintWhereTheLevelsDiffer(true), 2);
}

// The user declares and plays dummy: the Expert's declarer draws other
// layouts than its defenders.
TEST_F(HintAtLevelFour, AsDeclarerIsTheExpertsCardAndChangesNothing) {
    StartAtLevelFour();
    script.Allow({"TDilgTarg", [](QWidget* w) { return qobject_cast<TDilgTarg*>(w) != nullptr; },
                  [](QWidget* w) { static_cast<TDilgTarg*>(w)->Button1->click(); }});
    ToPlay(mbtest::SouthDeclares);
    EXPECT_EQ(HintWhereTheLevelsDiffer(false), 2);
}

}  // namespace
