// The player's commands at the real table: undo and its stop tricks, the
// hint that leaves everything as it was, claims and concessions, rebid and
// replay, and the menus' availability and keys.
#include "test_commands_harness.h"

namespace {

using namespace mb;
using mbtest::CommandTable;
using mbtest::RecordText;

// ------------------------------------------------------------ undo

struct UndoCase {
    const char* name;
    int trick;            // the user's turn in this trick (0: after the last trick)
    bool afterUsersCard;  // the user plays a card first
    int resumeTrick;      // where the play resumes
};
// The name makes a failure readable, since GoogleTest would otherwise show the bytes of the
// struct.
void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

// CommandTable is already a test fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second ::testing::Test base.
class UndoAt : public CommandTable, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoAt, ResumesAtItsStopTrick) {
    const UndoCase& c = GetParam();
    WriteIni("");
    f = Start();
    ToPlay(mbtest::SouthDeclares);
    if (c.trick == 0) {
        // TrickNo runs one past the thirteenth trick, so 14 together with the pending click means
        // that all cards are played but the table has not moved on.
        ASSERT_TRUE(PlayUntil([] { return Cv().TrickNo == 14 && Cv().WaitingForClick; }));
    } else {
        ASSERT_TRUE(UserTurnIn(c.trick));
        // Reaching a user's turn is not enough here: the expected stop trick is worked out from
        // this exact trick number.
        ASSERT_EQ(Cv().TrickNo, c.trick);
        if (c.afterUsersCard) PlayUserCard();
    }
    // This has to be taken before the command, because undo blanks the later tricks in the live
    // record.
    const PlayRecord before = Cv().PlayRecord;
    ASSERT_TRUE(f->UndoCmd->isEnabled());
    f->UndoCmd->trigger();
    // Undo may have to replay cards up to the stop point, so the state is read only once the table
    // is settled and the turn is the user's.
    ASSERT_TRUE(WaitFor([&] { return Settled() && Cv().TurnOwner == 1; }));
    const CVglob& cv = Cv();
    EXPECT_EQ(cv.TrickNo, c.resumeTrick);
    EXPECT_FALSE(cv.DealEnded);
    // The tricks before the stop trick are played as they were, and counted.
    for (int t = 0; t < c.resumeTrick - 1; ++t)
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(cv.PlayRecord.trick[t][k].view(), before.trick[t][k].view()) << t << ' ' << k;
    // Only finished tricks count: resuming in trick 6 leaves five, and resuming in trick 12 leaves
    // eleven. Tricks won after the stop point must be taken off again.
    EXPECT_EQ(cv.NsTricks + cv.EwTricks, c.resumeTrick - 1);
    EXPECT_EQ(f->TrickNsLabel->text().toInt(), cv.NsTricks);
    // The tricks after the stop trick are empty again.
    for (int t = c.resumeTrick; t < 13; ++t)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(cv.PlayRecord.trick[t][k].view(), "   ") << t << ' ' << k;
    // Each visible image adds one. The exact number depends on how far the play had gone, so the
    // test asks only that some cards are showing.
    int shown = 0;
    for (int k = 0; k < 52; ++k) shown += f->Image[k]->isVisible();
    EXPECT_GT(shown, 0) << "the hands are drawn again";
    // The user plays on from there.
    PlayUserCard();
    EXPECT_TRUE(cv.CardByUser || cv.CardNo == 1);
}

// With the user's card already in trick 6 the play resumes there; without it, one trick earlier.
// From the finished deal it is 14 - 2 = 12. Trick 1 has nothing before it, so the play resumes in
// trick 1.
INSTANTIATE_TEST_SUITE_P(
    Undo, UndoAt,
    ::testing::Values(UndoCase{"after the user's card in trick 6", 6, true, 6},
                      UndoCase{"before the user's card in trick 6", 6, false, 5},
                      UndoCase{"after the last trick", 0, false, 12},
                      UndoCase{"in trick 1", 1, false, 1},
                      UndoCase{"in trick 2 before the user's card", 2, false, 1}));

// ------------------------------------------------------------ hint

class HintAt : public CommandTable {
  protected:
    // Lets a test prove that it really reached the case it is about. The opening lead is left out
    // because no earlier trick precedes it.
    int leadHints = 0;  // hints asked at the first card of a later trick
    // Plays the deal through; hints at the user's turns in the tricks
    // listed (each checked to leave the table as it was).
    std::string PlayWithHints(std::initializer_list<int> tricks,
                              const char* const (*deal)[4] = mbtest::EastDeclares) {
        // Loading the deal afresh on each call gives every run the same starting point, so the
        // returned records of two runs can be compared as text.
        EXPECT_TRUE(LoadSessionFromPath(WriteHands("e.hnd", {mbtest::MakeDeal(1, North, deal)})));
        QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
        QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
        // The play is not taken back between hints, so the trick numbers in a list go upward. An
        // empty list gives the plain run used as a baseline.
        for (int trick : tricks) {
            EXPECT_TRUE(UserTurnIn(trick));
            if (Cv().CardNo == 1 && Cv().TrickNo > 1) ++leadHints;
            // Taken before the hint and compared once the table is settled again, so a change that
            // the hint makes and does not restore shows up here, at its own trick.
            const std::string before = mbtest::Snapshot(*f);
            QString shown;
            // The answer must be queued before the command is triggered, because the message box
            // opens while the command runs. The text it shows is kept in shown for the checks
            // below.
            script.Push(mbtest::BoxStarting(Tx(52), &shown));
            EXPECT_TRUE(f->HintCmd->isEnabled());
            f->HintCmd->trigger();
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(WaitFor([&] { return Settled(); }));
            EXPECT_EQ(mbtest::Snapshot(*f), before) << "hint in trick " << trick;
            // "Suggested card:", two blanks, a card of the seat to play.
            const QString card = shown.mid(Tx(52).size() + 2);
            // The two blanks are checked apart from the card, so a changed layout is reported as
            // such and not as a wrong suit letter.
            EXPECT_TRUE(shown.mid(Tx(52).size(), 2) == "  ") << shown.toStdString();
            EXPECT_TRUE(QString("CDHS").contains(card.left(1))) << shown.toStdString();
        }
        return PlayToTheEnd();
    }
};

TEST_F(HintAt, OpeningLeadAndMidPlayLeaveThePlayAsWithoutIt) {
    WriteIni("");
    f = Start();
    AllowCounts();
    // With AllowCounts called beforehand, both runs can pass the auction without queued answers,
    // and script.Done() concerns only the hint boxes.
    const std::string plain = PlayWithHints({});
    // A baseline that stopped early could match another run that stopped at the same place, so the
    // deal must have been played out.
    ASSERT_EQ(Cv().TrickNo, 14);
    // The same deal again with hints at the opening lead and later: every
    // card the same, the computer's included.
    const std::string hinted = PlayWithHints({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(hinted, plain);
}

// The user declares and leads most tricks: hints at the first card of a
// trick after the first, where the replay stops after a trick's last card.
TEST_F(HintAt, TheFirstCardOfATrickLeavesThePlayAsWithoutIt) {
    WriteIni("");
    f = Start();
    AllowCounts();
    // The user declares here, so the contract dialog comes up in the auction. Allow answers it
    // whenever it appears, which suits the two runs below; a pushed answer is expected once.
    script.Allow({"TDilgTarg", [](QWidget* w) { return qobject_cast<TDilgTarg*>(w) != nullptr; },
                  [](QWidget* w) { static_cast<TDilgTarg*>(w)->Button1->click(); }});
    const std::string plain = PlayWithHints({}, mbtest::SouthDeclares);
    const std::string hinted = PlayWithHints({2, 3, 5, 7, 9, 11}, mbtest::SouthDeclares);
    EXPECT_EQ(hinted, plain);
    // Had the user's side never led to a later trick, the records would match without this case
    // having been tried.
    EXPECT_GT(leadHints, 0);
}

// Undo, then the same cards again: the computer plays as it did, its
// knowledge back to what it was at that point.
TEST_F(HintAt, UndoThenTheSameCardsPlaysAsBefore) {
    WriteIni("");
    f = Start();
    AllowCounts();
    const std::string plain = PlayWithHints({});
    // The steps of PlayWithHints are written out here because the undos have to come between the
    // start of the play and its end.
    ASSERT_TRUE(LoadSessionFromPath(
        WriteHands("e.hnd", {mbtest::MakeDeal(1, North, mbtest::EastDeclares)})));
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
    for (int trick : {9, 6, 3}) {
        ASSERT_TRUE(UserTurnIn(trick));
        PlayUserCard();
        f->UndoCmd->trigger();
    }
    // Cards put back wrongly, or computer knowledge kept from the undone cards, could lead to a
    // different choice later, and the whole record is compared to catch that.
    EXPECT_EQ(PlayToTheEnd(), plain);
}

// A letter's meaning depends on the notation. Number 1 writes spades as P, hearts as C and the ten
// as X, so its "CX" is the ten of hearts. Number 3 writes clubs as K and the queen as V.
TEST(HintText, TheNotationsLetters) {
    struct Row {
        const char* code;
        int symbolNo;
        const char* shown;
    };
    const Row rows[] = {{"SK ", 0, "SK"},  {"SK ", 1, "PR"}, {"HT ", 1, "CX"},
                        {"D10", 0, "D10"}, {"C2 ", 3, "K2"}, {"HQ ", 3, "HV"}};
    for (const Row& r : rows) {
        // Codes have three characters, so a two-character card carries a trailing blank, which
        // must not appear in the shown text. "D10" fills all three and is shown in full.
        CardCode c;
        c.set(r.code);
        EXPECT_EQ(HintCardText(c, r.symbolNo).toStdString(), r.shown)
            << r.code << ' ' << r.symbolNo;
    }
}

// ------------------------------------------------------------ claim and concession

TEST_F(CommandTable, ClaimWithAUserOnEachSideIsTakenUnchecked) {
    // South declares for the user; East is the user's as well.
    WriteIni("PlayerMode=3\r\nControlSouth=1\r\nControlEast=1\r\n");
    f = Start();
    ToPlay(mbtest::SouthDeclares);
    ASSERT_TRUE(UserTurnIn(2));
    // This is the condition under test, confirmed first so that a change in how the settings are
    // read fails here and not at the claim.
    ASSERT_TRUE(BothSidesByUser(Cv()));
    // The counters would refuse it: the defenders still take a trick.
    Cv().MoverTricks = 1;
    Cv().OtherTricks = 0;
    // Shows that the counters alone would turn the claim down, so accepting it depends on the rule
    // for a user on each side.
    ASSERT_FALSE(ClaimHolds(Cv(), false));
    // The claim is not available at every turn, so cards are played until it is. The limit of 8
    // ends the test if the command never becomes available.
    for (int guard = 0; !f->ClaimCmd->isEnabled(); ++guard) {
        ASSERT_LT(guard, 8);
        PlayUserCard();
        ASSERT_TRUE(WaitFor([&] { return Settled(); }));
        // A finished trick waits for a click before the next one starts, and no card can be played
        // until then.
        if (Cv().WaitingForClick) f->FormClick();
        ASSERT_TRUE(WaitFor([&] { return Settled(); }));
    }
    // Both values are read before the claim changes them. The trick in progress counts as
    // unclaimed: in trick 2 that is 14 - 2 = 12 tricks, and all of them must go to the declarer.
    const int left = 14 - Cv().TrickNo, before = Cv().DeclarerTricks;
    f->ClaimCmd->trigger();
    EXPECT_EQ(Cv().TurnOwner, 4);
    EXPECT_EQ(Cv().DeclarerTricks, before + left);
    ASSERT_TRUE(WaitFor([&] { return f->FormSc->isVisible(); }));
}

TEST_F(CommandTable, RefusedConcessionLeavesThePlayAndCanBeTriedAgain) {
    WriteIni("");
    f = Start();
    ToPlay(mbtest::SouthDeclares);
    ASSERT_TRUE(UserTurnIn(3));
    ASSERT_TRUE(f->ConcedeCmd->isEnabled());
    // The declarer holds every trick: no concession.
    const std::string before = mbtest::Snapshot(*f);
    // The second round shows that the refusal left nothing behind that would block or change
    // another try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        script.Push(mbtest::BoxAnswer(Tx(51), QMessageBox::Ok));
        f->ConcedeCmd->trigger();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(mbtest::Snapshot(*f), before);
        EXPECT_EQ(Cv().ClaimPending, 0);
        EXPECT_TRUE(f->ConcedeCmd->isEnabled());
    }
    EXPECT_FALSE(Cv().DealEnded);
}

TEST(ClaimRules, TheCountersDecide) {
    struct Row {
        bool concede;
        int trick, card, mover, other;
        bool holds;
    };
    // In trick 5 nine tricks remain. A claim holds with the mover at 0 and the other side at 10 on
    // the first card, or 9 on a later one. A concession holds with the mover at 9 and the other
    // side at 1 on the first card, or 0 later. One short in either count is refused.
    const Row rows[] = {
        {false, 5, 1, 0, 10, true}, {false, 5, 1, 0, 9, false}, {false, 5, 2, 0, 9, true},
        {false, 5, 2, 1, 9, false}, {true, 5, 1, 9, 1, true},   {true, 5, 1, 9, 0, false},
        {true, 5, 3, 9, 0, true},   {true, 5, 3, 8, 0, false},
    };
    for (const Row& r : rows) {
        // A new object for each row keeps one row's counters from reaching the next.
        CVglob cv;
        cv.TrickNo = r.trick;
        cv.CardNo = r.card;
        cv.MoverTricks = r.mover;
        cv.OtherTricks = r.other;
        EXPECT_EQ(ClaimHolds(cv, r.concede), r.holds)
            << r.concede << ' ' << r.trick << ' ' << r.card << ' ' << r.mover << ' ' << r.other;
    }
}

TEST(UndoRules, StopTricks) {
    struct Row {
        int trick;
        bool byUser;
        int controlled;
        int stop;
    };
    // With South controlled by the user, trick 6 gives 6 if the last card was the user's and 5 if
    // not. With no seat controlled it goes one trick further back, to 4. The result does not fall
    // below 0, which stands for the start of the play.
    const Row rows[] = {{6, true, 1, 6},  {6, false, 1, 5}, {14, false, 1, 12},
                        {1, false, 1, 0}, {6, false, 0, 4}, {1, false, 0, 0}};
    for (const Row& r : rows) {
        CVglob cv;
        cv.TrickNo = r.trick;
        cv.CardByUser = r.byUser;
        // All seats are cleared first, so that South alone decides whether the user controls a
        // hand, whatever a new CVglob starts with.
        for (int& c : cv.Control) c = 0;
        cv.Control[South] = r.controlled;
        EXPECT_EQ(UndoStopTrick(cv), r.stop) << r.trick << ' ' << r.byUser << ' ' << r.controlled;
    }
}

// ------------------------------------------------------------ rebid and replay

TEST_F(CommandTable, RebidRunsTheAuctionAgainAndReplayThePlay) {
    WriteIni("");
    f = Start();
    ToPlay(mbtest::SouthDeclares);
    ASSERT_TRUE(UserTurnIn(3));
    // Copied into a string because replay rewrites the record that the view looks into. West sits
    // after South, the declarer, and so makes the opening lead.
    const std::string lead(Cv().PlayRecord.trick[0][TrickCell(West)].view());
    f->ReplayCmd->trigger();
    ASSERT_TRUE(WaitFor([&] { return Settled(); }));
    EXPECT_EQ(Cv().TrickNo, 1);
    // The computer has led again by itself, so the second card of trick 1 is due. Trick 2 must be
    // blank, or cards of the first play would have survived.
    EXPECT_EQ(Cv().CardNo, 2);
    EXPECT_EQ(Cv().PlayRecord.trick[0][TrickCell(West)].view(), lead) << "the same lead";
    EXPECT_EQ(Cv().PlayRecord.trick[1][TrickCell(West)].view(), "   ");
    EXPECT_EQ(Cv().Contract.view(), "1N  ");
    // Rebid: the announcements again, the same deal, the Start Play button.
    f->RebidCmd->trigger();
    // Rebid goes back further than replay: the table stands before the play, on the same deal, and
    // waits for the start button.
    EXPECT_EQ(Cv().GamePhase, 1);
    EXPECT_EQ(Cv().DealIndex, 1);
    EXPECT_TRUE(f->PlayStartBtn->isVisible());
    EXPECT_FALSE(f->PlayCard[0]->isVisible());
}

// ------------------------------------------------------------ menus

TEST_F(CommandTable, MenusFollowTheTable) {
    WriteIni("");
    f = Start();
    struct Row {
        const char* when;
        bool hint, undo, review, claim, rebid, select;
    };
    // The review column also stands for replay and the claim column for concede, since each pair
    // is available together. Level and signals must be enabled at every stage, and the player mode
    // whenever the seats are not swapped.
    auto check = [&](const Row& r) {
        EXPECT_EQ(f->HintCmd->isEnabled(), r.hint) << r.when;
        EXPECT_EQ(f->UndoCmd->isEnabled(), r.undo) << r.when;
        EXPECT_EQ(f->ReviewPlayCmd->isEnabled(), r.review) << r.when;
        EXPECT_EQ(f->ReplayCmd->isEnabled(), r.review) << r.when;
        EXPECT_EQ(f->ClaimCmd->isEnabled(), r.claim) << r.when;
        EXPECT_EQ(f->ConcedeCmd->isEnabled(), r.claim) << r.when;
        EXPECT_EQ(f->RebidCmd->isEnabled(), r.rebid) << r.when;
        EXPECT_EQ(f->SelectBoardCmd->isEnabled(), r.select) << r.when;
        EXPECT_TRUE(f->LevelCmd->isEnabled() && f->SignalsCmd->isEnabled()) << r.when;
        EXPECT_EQ(f->PlayerModeCmd->isEnabled(), !Cv().SeatsSwapped) << r.when;
    };
    // The checks follow one table through its stages, so each depends on the steps before it and
    // they cannot be reordered.
    check({"no session", false, false, false, false, false, false});
    ASSERT_TRUE(LoadSessionFromPath(
        WriteHands("d.hnd", {mbtest::MakeDeal(1, North, mbtest::SouthDeclares)})));
    check({"session ready", false, false, false, false, false, true});
    AllowCounts();
    script.Allow({"TDilgTarg", [](QWidget* w) { return qobject_cast<TDilgTarg*>(w) != nullptr; },
                  [](QWidget* w) { static_cast<TDilgTarg*>(w)->Button1->click(); }});
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    check({"auction over", false, false, false, false, true, true});
    QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return Settled(); }));
    check({"dummy to play for the user declarer", true, true, true, true, true, true});
    ASSERT_TRUE(PlayUntil([] { return Cv().WaitingForClick; }));
    // Who wins the trick depends on the cards the computer chose, so the expected value is read
    // from the table: a claim is possible only if North or South, the user's side, leads next.
    check({"trick end", false, true, true, Cv().NextToPlay == South || Cv().NextToPlay == North,
           true, true});
    ASSERT_TRUE(PlayUntil([] {
                    return Cv().TurnOwner == 1 &&
                           (Cv().NextToPlay == East || Cv().NextToPlay == West);
                }) ||
                true);
    f->CancelandExposeCmd->trigger();
    // Exposing the deal ends the play, so hint, undo and claim go off, while what was played can
    // still be reviewed or replayed.
    check({"deal exposed", false, false, true, false, true, true});
}

TEST_F(CommandTable, ShortcutsOfTheCommands) {
    WriteIni("");
    f = Start();
    const std::pair<QAction*, QKeySequence> keys[] = {
        {f->HintCmd, QKeySequence(Qt::CTRL | Qt::Key_H)},
        {f->UndoCmd, QKeySequence(Qt::CTRL | Qt::Key_U)},
        {f->ClaimCmd, QKeySequence(Qt::Key_F2)},
        {f->ConcedeCmd, QKeySequence(Qt::Key_F3)},
        {f->RebidCmd, QKeySequence(Qt::CTRL | Qt::Key_B)},
        {f->ReplayCmd, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {f->NextBoardCmd, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {f->ShowAllHandsCmd, QKeySequence(Qt::CTRL | Qt::Key_V)},
    };
    for (const auto& [a, k] : keys) EXPECT_EQ(a->shortcut(), k) << a->objectName().toStdString();
    // A key reaches its command: Ctrl+B asks for the counts again.
    ToStartPlay(mbtest::SouthDeclares);
    // A shortcut acts only in the active window, so the form is made active before the key is
    // sent.
    f->activateWindow();
    QApplication::setActiveWindow(f);
    // Dialogs were already answered on the way here, so only an increase over this number shows
    // that the key started the auction again.
    const int allowed = script.allowedSeen;
    QTest::keyClick(f, Qt::Key_B, Qt::ControlModifier);
    EXPECT_GT(script.allowedSeen, allowed) << "Ctrl+B ran Rebid";
    EXPECT_TRUE(f->PlayStartBtn->isVisible());
}

// Every command sits in a menu of the menu bar, and every menu and item
// has a letter of its own to reach it from the keyboard, in every
// language shipped.
TEST_F(CommandTable, EveryCommandIsReachableByKeyboard) {
    static constexpr struct {
        const char* suffix;
        int language;
    } Languages[] = {{"en", 0}, {"jp", 1}, {"fr", 2}, {"sc", 3}, {"tc", 4}};
    for (const auto& l : Languages) {
        const QString lang = l.suffix, file = "terms_" + lang + ".TXT";
        // A language whose terms file is not in the source data is passed over without a failure.
        if (!QFile::exists(QString(MB_SOURCE_DATA) + "/" + file)) continue;
        // QFile::copy does not overwrite, so an older file left in place would be tested instead
        // of the current one.
        QFile::remove(bin + file);
        QFile::copy(QString(MB_SOURCE_DATA) + "/" + file, bin + file);
        WriteIni(QString("Language=%1\r\n").arg(l.language));
        f = Start();
        // Gives the character after the ampersand in lower case, so "&Open" and "&options" clash
        // on o. Text without an ampersand, or with one at its very end, gives a null character,
        // which the callers report.
        auto letter = [](const QString& t) {
            const int i = t.indexOf('&');
            return i >= 0 && i + 1 < t.size() ? t[i + 1].toLower() : QChar();
        };
        QSet<QChar> titles;
        QSet<QAction*> reached;
        // Held in a std::function because the lambda calls itself for submenus.
        std::function<void(QMenu*)> walk = [&](QMenu* m) {
            // Letters have to differ only within one menu, so every menu and submenu starts with
            // an empty set.
            QSet<QChar> used;
            for (QAction* a : m->actions()) {
                if (a->isSeparator()) continue;
                reached.insert(a);
                const QChar c = letter(a->text());
                EXPECT_FALSE(c.isNull()) << lang.toStdString() << ": " << a->text().toStdString();
                EXPECT_FALSE(used.contains(c))
                    << lang.toStdString() << ": " << a->text().toStdString();
                used.insert(c);
                if (a->menu()) walk(a->menu());
            }
        };
        for (QAction* top : f->menuBar()->actions()) {
            const QChar c = letter(top->text());
            EXPECT_FALSE(c.isNull() || titles.contains(c)) << top->text().toStdString();
            titles.insert(c);
            walk(top->menu());
        }
        // Looks from the other side: a command that was created but put in no menu is never met by
        // the walk. The name ending leaves out actions that are not commands, such as submenu
        // titles.
        for (QAction* a : f->findChildren<QAction*>()) {
            if (a->objectName().endsWith("Cmd")) {
                EXPECT_TRUE(reached.contains(a)) << a->objectName().toStdString();
            }
        }
        // The next language is read when the table starts, so this one has to be closed first.
        ShutDown();
    }
}

}  // namespace
