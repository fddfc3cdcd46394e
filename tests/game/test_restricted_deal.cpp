// The Restricted Deal dialogs and command: the grid's defaults and
// colours, OK into the engine's fields, Remove Restrictions, a cancelled
// visit undone, the seed checks, and whole restricted sessions with their
// progress window and report.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "CVTerms.h"
#include "UnitCnd1.h"
#include "UnitCnd2.h"
#include "UnitDeal.h"
#include "engine/asmGlob.h"
#include "engine/asmModul.h"
#include "test_main_harness.h"

namespace {

using namespace mb;
using mbtest::Answer;
using mbtest::ScriptedTable;

// Drives the two restriction dialogs through scripted answers and checks what reaches the grid,
// the engine and the dealt boards. A test pushes its answers first, in the order the dialogs will
// open, and then runs a dialog or triggers the menu command, which returns when the dialogs are
// closed. The grid's numbered edits and the deal count belong to TDilgCnd1, the accuracy and the
// seed to TDilgCnd2; OK in the first gathers both. The later tests follow a session on to its
// boards, progress window and report.
class Restricted : public ScriptedTable {
  protected:
    TDilgCnd1* c1 = nullptr;
    TDilgCnd2* c2 = nullptr;

    void SetUp() override {
        ScriptedTable::SetUp();
        // The tests count on the starting choices that come with empty settings: 8 deals, the
        // first accuracy and the automatic seed.
        WriteIni("");
        f = Start();
        c1 = f->DilgCnd1;
        c2 = f->DilgCnd2;
        ASSERT_TRUE(c1 && c2);
    }
    QLineEdit* Field(int n) const { return c1->MaskEdit[n]; }
    // A field is drawn red through its palette's text colour, so the mark can be read without
    // painting anything.
    static bool Red(QLineEdit* e) { return e->palette().color(QPalette::Text) == QColor(Qt::red); }

    // An answer for TDilgCnd1: act on it, then OK or Cancel.
    static Answer Cnd1(std::function<void(TDilgCnd1*)> act, bool ok = true,
                       bool opensDialog = false) {
        // opensDialog has to be true when act itself brings up another dialog, as the click on
        // BitBtn3 does in the cancelled visit.
        return {"TDilgCnd1", [](QWidget* w) { return qobject_cast<TDilgCnd1*>(w) != nullptr; },
                [act, ok](QWidget* w) {
                    auto* d = static_cast<TDilgCnd1*>(w);
                    act(d);
                    (ok ? d->BitBtn1 : d->BitBtn2)->click();
                },
                opensDialog};
    }
    static Answer Cnd2(std::function<void(TDilgCnd2*)> act) {
        // Unlike Cnd1 this presses no button afterwards: act has to close the dialog itself, or
        // post the click that does.
        return {"TDilgCnd2", [](QWidget* w) { return qobject_cast<TDilgCnd2*>(w) != nullptr; },
                [act](QWidget* w) { act(static_cast<TDilgCnd2*>(w)); }};
    }
    static Answer Report(QString* l1, QString* l2) {
        // The texts are copied out through the pointers before OK closes the window, so the
        // caller's strings must outlive the command that shows the report.
        return {"TDilgDeal report",
                [](QWidget* w) { return qobject_cast<TDilgDeal*>(w) != nullptr; },
                [l1, l2](QWidget* w) {
                    auto* d = static_cast<TDilgDeal*>(w);
                    EXPECT_EQ(d->LbTitle->text(), Tx(340));
                    EXPECT_TRUE(d->OKbutton->isVisible());
                    *l1 = d->LbSatisfy1->text();
                    *l2 = d->LbSatisfy2->text();
                    d->OKbutton->click();
                }};
    }
    // North and South both to hold 13 spades: no layout can.
    static void Impossible(TDilgCnd1* d) {
        // The two minimums ask for 26 cards of a suit that has 13, so every try fails and each
        // board uses up its tries.
        d->MaskEdit[33]->setText("13");
        d->MaskEdit[35]->setText("13");
    }
};

// Red marks a text that differs from the field's default, compared as text and not as a number:
// "00" and an empty field 1 are red although the default is "0". The same text can be plain in one
// field and red in another, as "37" is in fields 4 and 2.
TEST_F(Restricted, GridDefaultsAndColours) {
    struct Case {
        int field;
        const char* text;
        bool red;
    } cases[] = {
        {1, "0", false},   {1, "00", true},   {1, "", true},     {2, "40", false},
        {2, "37", true},   {4, "37", false},  {10, "37", false}, {12, "30", false},
        {14, "15", false}, {20, "15", false}, {20, "30", true},  {32, "13", false},
        {70, "13", false}, {69, "05", true},  {69, "0", false},
    };
    // A pair can hold all 40 points of the pack, but one hand at most 37: the aces, kings and
    // queens make 36 and the thirteenth card can be a jack.
    EXPECT_EQ(Field(2)->text(), "40");
    EXPECT_EQ(Field(12)->text(), "30");
    EXPECT_EQ(Field(18)->text(), "15");
    EXPECT_EQ(Field(8)->text(), "37");
    EXPECT_EQ(Field(70)->text(), "13");
    // The numbering has a gap at 21 to 30 with null pointers in it, so a loop over the fields has
    // to ask FieldExists first.
    for (int n = 21; n <= 30; ++n) EXPECT_EQ(c1->MaskEdit[n], nullptr);
    for (int n = 1; n <= FieldCount; ++n) {
        if (FieldExists(n)) {
            EXPECT_FALSE(Red(Field(n))) << n;
        }
    }
    for (const auto& c : cases) {
        Field(c.field)->setText(c.text);
        EXPECT_EQ(Red(Field(c.field)), c.red) << c.field << " \"" << c.text << "\"";
    }
}

TEST_F(Restricted, OkStoresTheFieldsAndEmptyTakesItsDefault) {
    script.Push(Cnd1([](TDilgCnd1* d) {
        // An empty field stands for its default: after OK the grid shows "40" again in plain
        // colour, and the engine gets 40.
        d->MaskEdit[2]->clear();        // North-South points maximum
        d->MaskEdit[3]->setText("12");  // North points
        d->MaskEdit[4]->setText("05");  // a value of 5, drawn red
        d->MaskEdit[18]->setText("7");  // East distribution maximum
        d->MaskEdit[31]->setText("8");  // North-South spades
        d->MaskEdit[45]->setText("2");  // South hearts minimum
        d->MaskEdit[58]->setText("6");  // East diamonds maximum
        d->MaskEdit[70]->setText("3");  // West clubs maximum
        d->SpinEdit1->setValue(3);
    }));
    const auto request = c1->Run();
    ASSERT_TRUE(script.Done());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->deals, 3);
    const DealRestrictions& r = Eng().deal.Restrictions;
    EXPECT_EQ(Field(2)->text(), "40");
    EXPECT_FALSE(Red(Field(2)));
    EXPECT_EQ(r.PairHcpMax, 40);
    EXPECT_EQ(r.HcpMin[North], 12);
    // The text "05" is stored as the number 5 and stays red in the grid. OK stores each field by
    // itself, so a minimum of 12 stands beside this maximum of 5.
    EXPECT_EQ(r.HcpMax[North], 5);
    EXPECT_TRUE(Red(Field(4)));
    EXPECT_EQ(r.DistMax[East], 7);
    EXPECT_EQ(r.PairLengthMin[Spades], 8);
    EXPECT_EQ(r.LengthMin[Hearts][South], 2);
    EXPECT_EQ(r.LengthMax[Diamonds][East], 6);
    EXPECT_EQ(r.LengthMax[Clubs][West], 3);
    EXPECT_EQ(r.HcpMax[West], 37);
    EXPECT_EQ(c1->RestrictedDealCount, 3);
    // 10000 is the number of tries for the first accuracy, which no one has changed here.
    EXPECT_EQ(c1->DealTries, 10000);
}

// The number of deals as typed: every digit stays in the field, and OK
// brings a number outside 1 to 32 to the nearer bound.
TEST_F(Restricted, TypedDealCountKeepsItsDigitsAndIsBroughtIntoRange) {
    const struct {
        const char* typed;
        int count;
    } cases[] = {{"40", 32}, {"99", 32}, {"33", 32}, {"32", 32}, {"12", 12},
                 {"5", 5},   {"0", 1},   {"00", 1},  {"07", 7}};
    for (const auto& c : cases) {
        QString shown;
        script.Push(Cnd1([&](TDilgCnd1* d) {
            // Selecting everything makes the keys replace the count left by the case before.
            d->SpinEdit1->selectAll();
            QTest::keyClicks(d->SpinEdit1, c.typed);
            // The text is taken before OK, because OK rewrites it: "07" is still "07" here and
            // reads "7" afterwards, "40" becomes "32".
            shown = d->SpinEdit1->text();
        }));
        c1->exec();
        ASSERT_TRUE(script.Done()) << c.typed;
        EXPECT_EQ(shown.toStdString(), c.typed);
        EXPECT_EQ(c1->RestrictedDealCount, c.count) << c.typed;
        EXPECT_EQ(c1->SpinEdit1->value(), c.count) << c.typed;
        EXPECT_EQ(c1->SpinEdit1->text(), QString::number(c.count)) << c.typed;
    }
}

TEST_F(Restricted, RemoveRestrictionsResetsTheGridOnly) {
    // The accuracy and the deal count are moved off their starting values first, so that a reset
    // of either would show.
    c2->SetItemIndex(2);
    c1->SpinEdit1->setValue(20);
    Field(3)->setText("20");
    Field(61)->setText("5");
    c1->BitBtn5->click();
    EXPECT_EQ(Field(3)->text(), "0");
    EXPECT_EQ(Field(61)->text(), "0");
    EXPECT_FALSE(Red(Field(3)));
    EXPECT_EQ(c1->SpinEdit1->value(), 20);
    EXPECT_EQ(c2->ItemIndex(), 2);
}

TEST_F(Restricted, CancelledVisitRestoresGridAndAdvancedChoices) {
    // The visit's starting point is the grid as it stands when the dialog opens, not the defaults:
    // field 5 returns to "9", still red, while field 62 returns to "13" because that was its text.
    Field(5)->setText("9");  // left before the visit: kept
    // Change fields and the count, accept Good and a seed in Advanced
    // Options, then leave with Cancel.
    script.Push(Cnd1(
        [](TDilgCnd1* d) {
            d->MaskEdit[1]->setText("22");
            d->MaskEdit[5]->setText("");
            d->MaskEdit[62]->setText("4");
            d->SpinEdit1->setValue(20);
            // The click returns only when Advanced Options has closed, so the two checks below see
            // the choices just accepted there. The later Cancel has to undo these as well.
            d->BitBtn3->click();
            EXPECT_EQ(d->DilgCnd2->ItemIndex(), 2);
            EXPECT_TRUE(d->DilgCnd2->RadioButton2->isChecked());
        },
        false, true));
    script.Push(Cnd2([](TDilgCnd2* d) {
        d->AccuracyItem[2]->click();
        d->RadioButton2->click();
        EXPECT_TRUE(d->Edit1->isEnabled());
        d->Edit1->setText("777");
        d->BitBtn1->click();
    }));
    EXPECT_FALSE(c1->Run());
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Field(1)->text(), "0");
    EXPECT_EQ(Field(5)->text(), "9");
    EXPECT_TRUE(Red(Field(5)));
    EXPECT_EQ(Field(62)->text(), "13");
    EXPECT_EQ(c1->SpinEdit1->value(), 8);
    EXPECT_EQ(c2->ItemIndex(), 0);
    EXPECT_TRUE(c2->RadioButton1->isChecked());
    EXPECT_EQ(c2->Edit1->text(), "");
    EXPECT_FALSE(c2->Edit1->isEnabled());
}

TEST_F(Restricted, AdvancedCancelRestoresItsOwnChoices) {
    // Starting from item 1 tells a restored choice from a reset one, which would give 0.
    c2->SetItemIndex(1);
    script.Push(Cnd2([](TDilgCnd2* d) {
        d->AccuracyItem[2]->click();
        d->RadioButton2->click();
        d->Edit1->setText("55");
        d->BitBtn2->click();
    }));
    c2->exec();
    ASSERT_TRUE(script.Done());
    EXPECT_FALSE(c2->AdvancedAccepted);
    EXPECT_EQ(c2->ItemIndex(), 1);
    EXPECT_TRUE(c2->RadioButton1->isChecked());
    EXPECT_EQ(c2->Edit1->text(), "");
    EXPECT_FALSE(c2->Edit1->isEnabled());
}

TEST_F(Restricted, SpecificSeedMustBeAWholeNumber) {
    for (const char* bad : {"12a", "", " 12", "1.5", "0x10", "--1"}) {
        SCOPED_TRACE(bad);
        bool stayedOpen = false;
        script.Push(Cnd2([bad](TDilgCnd2* d) {
            d->RadioButton2->click();
            d->Edit1->setText(bad);
            // The click is posted so that this answer can return before the message box opens. The
            // next two answers then serve the box and the same dialog, which must still be open
            // behind it.
            QTimer::singleShot(0, d->BitBtn1, &QPushButton::click);
        }));
        script.Push(mbtest::BoxAnswer(Tx(342), QMessageBox::Ok));
        // Open again with the keyboard: the seed can be typed anew.
        bool hasKeyboard = false;
        script.Push(Cnd2([&stayedOpen, &hasKeyboard](TDilgCnd2* d) {
            stayedOpen = d->isVisible();
            // Window activation arrives as an event, so pending events are run before asking which
            // window is active.
            QApplication::processEvents();
            hasKeyboard = QApplication::activeWindow() == d;
            d->BitBtn2->click();
        }));
        c2->exec();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(hasKeyboard);
        EXPECT_FALSE(c2->AdvancedAccepted);
    }
}

TEST_F(Restricted, SpecificSeedsSplitWithoutReplacement) {
    struct Case {
        const char* text;
        // The seed is split at bit 15: SeedLow gets the upper part cut to 16 bits, SeedHigh the
        // lower 15 bits. So 123456 = 3 * 32768 + 25152 gives 3 and 25152, and -1 gives 0xFFFF and
        // 0x7FFF. A half that comes out as zero stays zero for a typed seed.
        int low, high;
    } cases[] = {{"0", 0, 0}, {"123456", 3, 25152}, {"-1", 0xFFFF, 0x7FFF}, {"+32768", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        c2->RadioButton2->click();
        c2->Edit1->setText(c.text);
        // Pressing OK is enough: TDilgCnd1 works out the seed from the state of c2, which need not
        // have been opened.
        script.Push(Cnd1([](TDilgCnd1*) {}));
        c1->exec();
        ASSERT_TRUE(script.Done());
        EXPECT_EQ(c1->SeedLow, c.low);
        EXPECT_EQ(c1->SeedHigh, c.high);
    }
    // The automatic seed never gives a zero half.
    c2->RadioButton1->click();
    script.Push(Cnd1([](TDilgCnd1*) {}));
    c1->exec();
    EXPECT_NE(c1->SeedLow, 0);
    EXPECT_NE(c1->SeedHigh, 0);
}

TEST_F(Restricted, AccuracyGivesTheTries) {
    const long want[3] = {10000, 100000, 1000000};
    for (int item = 0; item < 3; ++item) {
        c2->SetItemIndex(item);
        script.Push(Cnd1([](TDilgCnd1*) {}));
        c1->exec();
        EXPECT_EQ(c1->DealTries, want[item]);
    }
}

TEST_F(Restricted, WithoutRestrictionsEveryDealMeetsThemAndNoReport) {
    script.Push(Cnd1([](TDilgCnd1* d) {
        // This restriction must be gone after BitBtn5. No answer for a report is pushed, as none
        // may appear when every board meets the restrictions.
        d->MaskEdit[3]->setText("30");
        d->BitBtn5->click();
        d->SpinEdit1->setValue(5);
    }));
    f->RestrictedDealCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().GamePhase, 0);
    EXPECT_EQ(Cv().NumDeals, 5);
    for (int i = 0; i < 5; ++i) {
        // Status 0 marks a board that met the restrictions; the impossible deal below gets 1.
        EXPECT_EQ(Eng().board.BoardStatus[i], 0);
        EXPECT_EQ(Eng().board.BoardVulnerability[i], 0);
        EXPECT_EQ(Cv().BoardNo[i], i + 1);
    }
    EXPECT_TRUE(f->AuctionStartBtn->isVisible());
}

TEST_F(Restricted, ImpossibleRestrictionDealsEveryBoardAndSaysSo) {
    QString l1, l2;
    script.Push(Cnd1([](TDilgCnd1* d) {
        Impossible(d);
        // One line of the report holds 16 marks, so 18 failed boards fill the first label and put
        // two in the second.
        d->SpinEdit1->setValue(18);
    }));
    script.Push(Report(&l1, &l2));
    f->RestrictedDealCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(l1, QString(16, 'X'));
    EXPECT_EQ(l2, "XX");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), f);  // Enter starts the bidding
    EXPECT_EQ(Cv().GamePhase, 0);
    EXPECT_EQ(Cv().NumDeals, 18);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(Eng().board.BoardStatus[i], 1);
        // Still a whole deal: every card once.
        for (int suit = 0; suit < 4; ++suit) {
            RankMask all = 0;
            for (int seat = 0; seat < 4; ++seat) {
                // A bit already set by an earlier seat would be a card dealt twice; the comparison
                // with FullSuit after the loop finds a card dealt to nobody.
                EXPECT_EQ(all & Eng().board.BoardHands[i][seat * 4 + suit], 0);
                all |= Eng().board.BoardHands[i][seat * 4 + suit];
            }
            EXPECT_EQ(all, FullSuit);
        }
    }
}

TEST_F(Restricted, CancelDealsNothing) {
    // An automatic session of 8 boards gives the cancelled command something to spoil: the count
    // must stay 8, not become 2, and the store must match byte for byte.
    f->AutomaticDealCmd->trigger();
    const auto before = Eng().board;
    script.Push(Cnd1([](TDilgCnd1* d) { d->SpinEdit1->setValue(2); }, false));
    f->RestrictedDealCmd->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Cv().NumDeals, 8);
    EXPECT_EQ(std::memcmp(&before, &Eng().board, sizeof before), 0);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), f);
}

TEST_F(Restricted, WindowIsServicedAndProgressMovesWhileDealing) {
    // A timer that fires every few milliseconds of the event loop: its
    // ticks can only run inside the engine's pump while the deal runs.
    struct Seen {
        int ticks = 0;
        bool busy = true;
        bool menus = false;  // a menu command enabled while dealing
        QStringList lines;
        QString title;
    } seen;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        auto* d = f->findChild<TDilgDeal*>();
        // Ticks before the window is up, or once its OK button shows the report, do not count as
        // dealing.
        if (!d || !d->isVisible() || d->OKbutton->isVisible()) return;
        ++seen.ticks;
        seen.busy = seen.busy && Cv().Busy;
        seen.menus = seen.menus || f->PracticeCmd->isEnabled() || f->SaveHandsCmd->isEnabled();
        seen.title = d->LbTitle->text();
        // Only a changed text is added, so the list holds each state once however many ticks fall
        // within a board.
        if (seen.lines.isEmpty() || seen.lines.back() != d->LbSatisfy1->text())
            seen.lines << d->LbSatisfy1->text();
    });
    QString l1, l2;
    script.Push(Cnd1([&tick](TDilgCnd1* d) {
        Impossible(d);
        d->SpinEdit1->setValue(3);
        // Started just before OK is pressed, so the timer is already due when the dealing begins.
        tick.start();
    }));
    script.Push(Report(&l1, &l2));
    f->RestrictedDealCmd->trigger();
    tick.stop();
    ASSERT_TRUE(script.Done());
    // Rough: 10,000 tries a board, so the pump runs twice within each.
    EXPECT_GE(seen.ticks, 3);
    EXPECT_TRUE(seen.busy);
    EXPECT_FALSE(seen.menus);
    EXPECT_TRUE(f->PracticeCmd->isEnabled());
    EXPECT_EQ(seen.title, Tx(339));
    // The third mark is not among the lines seen while dealing: it comes with the last board, and
    // is read from the finished report as "XXX".
    EXPECT_EQ(seen.lines, QStringList({"", "X", "XX"}));
    EXPECT_EQ(l1, "XXX");
}

TEST_F(Restricted, ThePumpDoesNotChangeTheDeals) {
    DealRestrictions& r = Eng().deal.Restrictions;
    // Met by no layout: every board takes all its tries and keeps the best.
    r.setWidest();
    // The restrictions are written straight into the engine, without the dialogs; setWidest has
    // first cleared whatever else was set.
    r.LengthMin[Spades][North] = 13;
    r.LengthMin[Spades][South] = 13;
    int calls = 0;
    auto deal = [&](bool pump) {
        // The table's own hooks are put back after the run, because the engine is shared with the
        // form.
        const EngineHooks kept = Eng().hooks;
        Eng().hooks.ctx = &calls;
        void (*count)(void*) = [](void* c) { ++*static_cast<int*>(c); };
        Eng().hooks.pump = pump ? count : nullptr;
        // Both runs start from the same seed halves and number of tries, so only the pump can make
        // a difference.
        int n = 3, lo = 11, hi = 22;
        long tries = 10000;
        DealSession(Eng(), n, lo, hi, tries);
        Eng().hooks = kept;
        // The lambda returns a copy of the store, so the second run cannot overwrite the first
        // result.
        return Eng().board;
    };
    const BoardStore quiet = deal(false);
    const BoardStore pumped = deal(true);
    EXPECT_EQ(std::memcmp(&quiet, &pumped, sizeof quiet), 0);
    // Without this the comparison would also pass if the pump had not been called at all.
    EXPECT_GT(calls, 0);
}

}  // namespace
