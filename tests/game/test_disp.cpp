// The table drawing: picture names and loading, face-down backs by deal,
// the two hand styles and their steps, the suit orders, the redraw cache,
// the card slots, the panels and the trick bars.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include "../support/app.h"
#include "CVTerms.h"
#include "CVdisp.h"
#include "CVlayout.h"
#include "CVtable.h"

namespace mb {
namespace {

using mbtest::EnsureApp;

// Writes every picture the table asks for, each a plain picture of the
// right size, into dir.
void WritePictures(const CVglob& g) {
    // CardFaceFile and CardBackFile build their names from g, so one call covers one ScreenClass
    // and the face set chosen in g.Settings. Both classes need a call of their own, and another
    // set such as SymbolNo 4 finds no court cards.
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r) {
            QImage img(g.ScreenClass == 2 ? 71 : 59, g.ScreenClass == 2 ? 103 : 85,
                       QImage::Format_RGB32);
            // The card's index, 0 to 51, times 6 gives hues up to 306, inside the 0 to 359 that
            // fromHsv accepts, so each face gets its own colour.
            img.fill(QColor::fromHsv((s * 13 + r) * 6, 80, 255));
            img.save(CardFaceFile(g, s, r), "BMP");
        }
    for (int n = 1; n <= 4; ++n) {
        QImage v(g.ScreenClass == 2 ? 71 : 59, g.ScreenClass == 2 ? 103 : 85, QImage::Format_RGB32);
        v.fill(QColor::fromHsv(n * 60, 200, 120));
        v.save(CardBackFile(g, n, false), "BMP");
        // The sideways back is the upright one turned by a quarter: 59 x 85 becomes 85 x 59.
        v.transformed(QTransform().rotate(90)).save(CardBackFile(g, n, true), "BMP");
    }
}

// Cards dealt round the table: card i of 52 goes to seat i mod 4.
void DealRoundRobin(HandArray& h) {
    // Bit r of the mask stands for rank r, with 0 for the ace. Thirteen consecutive indexes hold
    // each remainder of 4 three or four times, so a seat gets three or four cards of each suit and
    // 13 in all.
    for (int seat = 0; seat < 4; ++seat)
        for (int suit = 0; suit < 4; ++suit) {
            RankMask m = 0;
            for (int r = 0; r < 13; ++r)
                if ((suit * 13 + r) % 4 == seat) m |= RankMask(1u << r);
            h[seat][suit].set(m ? HoldingText(m, true) : "-");
        }
}

// Replaces one seat's hand, suits given in the order clubs, diamonds, hearts, spades. The other
// seats keep their cards, so the same card may then be in two hands; the tests draw just the
// changed seat afterwards.
void SetHand(HandArray& h, int seat, const char* c, const char* d, const char* hearts,
             const char* s) {
    h[seat][Clubs].set(c);
    h[seat][Diamonds].set(d);
    h[seat][Hearts].set(hearts);
    h[seat][Spades].set(s);
}

// The application must exist before the controls' pictures do.
struct AppFirst {
    AppFirst() { EnsureApp(); }
};

// Bases are built before members, so AppFirst has made the application by the time t is
// constructed. A call in SetUp would come after that.
class Table : public ::testing::Test, private AppFirst {
  protected:
    // Pictures for classes 1 and 2 are written first so that Relayout can switch between them; the
    // fixture then starts in class 1. The controls must be created before LayoutTable and
    // LoadCardPictures work on them. It ends in the auction (GamePhase 1) of deal 1 with nothing
    // drawn yet.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        LoadTexts(QString(MB_TEST_DATA) + "/../../data/", 0, true);
        g.CardDir = dir.path() + "/";
        g.ScreenClass = 1;
        WritePictures(g);
        g.ScreenClass = 2;
        WritePictures(g);
        g.ScreenClass = 1;
        widget.reset(new QWidget);
        CreateTableControls(widget.get(), t);
        widget->show();
        LayoutTable(t, g);
        QString missing;
        ASSERT_TRUE(LoadCardPictures(t, g, &missing)) << missing.toStdString();
        DealRoundRobin(g.Hands);
        g.DealtHands = g.Hands;
        g.DealIndex = 1;
        g.Dealer = North;
        g.GamePhase = 1;
    }

    // Another class means other places and other picture files, so both are redone. HideHands also
    // empties the redraw cache; otherwise the next draw could take a hand for unchanged and leave
    // it as it was.
    void Relayout(int cls) {
        g.ScreenClass = cls;
        LayoutTable(t, g);
        ASSERT_TRUE(LoadCardPictures(t, g));
        HideHands(g, t);
    }

    // The images of one seat's cards that are visible, as drawn.
    std::vector<ClickLabel*> Visible(int seat) {
        // Walks the hand's text, so the result is in suit number and then holding order, not in
        // order of x. The blank that pads a holding ends its suit, and characters without a rank
        // are passed over.
        std::vector<ClickLabel*> v;
        for (int suit = 0; suit < 4; ++suit)
            for (char c : g.Hands[seat][suit].view()) {
                const int r = RankFromLetter(c);
                if (c == ' ') break;
                if (r >= 0 && c != '0' && t.Image[suit * 13 + r]->isVisible())
                    v.push_back(t.Image[suit * 13 + r]);
            }
        return v;
    }

    // Sets the play state only; the caller still has to draw or show something. The contract text
    // is four characters wide, padded with blanks.
    void StartPlay(const char* contract, int declarer) {
        g.Contract.set(contract);
        g.Declarer = declarer;
        g.Dummy = PartnerOf(declarer);
        g.GamePhase = 2;
    }

    // Finds the suit of the seat's outermost visible card, or -1 when none is visible. The object
    // name has five letters and a number from 1: number 14 gives index 13, and 13 / 13 is suit 1.
    int SuitAtX(int seat, bool leftmost) {
        auto v = Visible(seat);
        int best = -1, bx = leftmost ? 1 << 30 : -1;
        for (ClickLabel* l : v) {
            const int idx = QString(l->objectName()).mid(5).toInt() - 1;
            if ((leftmost && l->x() < bx) || (!leftmost && l->x() > bx)) {
                bx = l->x();
                best = idx / 13;
            }
        }
        return best;
    }

    // Members are destroyed in reverse order: the widget goes first, taking its child controls
    // along while t and g still exist, and the picture folder is removed last.
    QTemporaryDir dir;
    CVglob g;
    TableControls t;
    std::unique_ptr<QWidget> widget;
};

// Size digit 2 belongs to class 2, and classes 0 and 1 share digit 0. Then come the face set, the
// suit and the rank letter, and for court cards in some symbol sets a language suffix. Ranks count
// down from the ace at 0, so 4 is the ten.
TEST(CardFiles, NamesBySizeFaceSetAndNotation) {
    CVglob g;
    g.CardDir = "/c/";
    struct Case {
        int cls;
        const char* face;
        int symbolNo;
        int suit, rank;
        const char* file;
    } cases[] = {
        {2, "L", 1, Clubs, 0, "/c/Card2jca_fr.bmp"},
        {1, "", 0, Hearts, 4, "/c/Card0sht.bmp"},  // an empty CardFaceType selects "s"
        {0, "L", 3, Spades, 3, "/c/Card0jsj_du.bmp"},
        {1, "L", 7, Diamonds, 1, "/c/Card0jdk_se.bmp"},
        {1, "L", 8, Diamonds, 2, "/c/Card0jdq.bmp"},  // sets 8..10 use the English letters
        {2, "L", 2, Spades, 12, "/c/Card2js2.bmp"},   // plain ranks carry no suffix
    };
    for (const Case& c : cases) {
        g.ScreenClass = c.cls;
        g.Settings.CardFaceType = c.face;
        g.Settings.SymbolNo = c.symbolNo;
        EXPECT_EQ(CardFaceFile(g, c.suit, c.rank), c.file);
    }
    g.ScreenClass = 2;
    g.Settings.CardBackType = "1";
    // Size digit, back type, h for sideways or v for upright, then the design: type 1, sideways,
    // design 3 in class 2 gives Back21h3.
    EXPECT_EQ(CardBackFile(g, 3, true), "/c/Back21h3.bmp");
    g.ScreenClass = 1;
    EXPECT_EQ(CardBackFile(g, 1, false), "/c/Back01v1.bmp");
}

// The four designs repeat as (deal - 1) % 4 + 1: deal 5 gives 4 % 4 + 1 = 1 and deal 32 gives 31 %
// 4 + 1 = 4.
TEST(CardFiles, BackDesignByDeal) {
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {4, 4}, {5, 1}, {8, 4}, {9, 1}, {32, 4}};
    for (auto [deal, design] : cases) EXPECT_EQ(BackDesign(deal), design) << deal;
}

// SetUp wrote the pictures under the default symbol set, so the ace of clubs is already missing
// here and its name comes back through the last argument.
TEST_F(Table, MissingPictureIsAClearFailure) {
    g.Settings.SymbolNo = 4;  // no Italian court cards written
    QString missing;
    EXPECT_FALSE(LoadCardPictures(t, g, &missing));
    EXPECT_TRUE(missing.endsWith("Card0jca_it.bmp")) << missing.toStdString();
}

TEST_F(Table, FaceDownHandsShowTheBackOfTheDeal) {
    g.DealIndex = 5;  // deal 5 uses design 1 again
    DrawHand(g, t, North, 2, true);
    DrawHand(g, t, East, 3, true);
    // Copies of a QPixmap share their cache key, so equal keys show that the label carries this
    // very picture without comparing pixels. Design 1 is at index 0 of the lists.
    for (ClickLabel* l : Visible(North)) EXPECT_EQ(l->pixmap().cacheKey(), t.BackV[0].cacheKey());
    for (ClickLabel* l : Visible(East)) EXPECT_EQ(l->pixmap().cacheKey(), t.BackH[0].cacheKey());
    EXPECT_EQ(Visible(North).size(), 13u);
    // Sideways backs run down the right side with the face-down step.
    auto v = Visible(East);
    EXPECT_EQ(v[1]->y() - v[0]->y(), 23);
}

// Positions run 0 bottom, 1 left, 2 top, 3 right. Seven spades share a width of 130, and the
// integer division makes the step 18.
TEST_F(Table, StyleBStepOfASevenCardSuit) {
    SetHand(g.Hands, East, "32", "543", "2", "AKQJT98");
    g.YourSeat = South;  // East on the right
    DrawHand(g, t, East, 3, false);
    std::vector<int> xs;
    for (const char* r = "AKQJT98"; *r; ++r)
        xs.push_back(t.Image[Spades * 13 + RankFromLetter(*r)]->x());
    EXPECT_EQ(xs.front(), 422);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_EQ(xs[i] - xs[i - 1], 130 / 7);  // 18
    // Four rows, spades first in the auction.
    EXPECT_EQ(t.Image[Spades * 13]->y(), 99);
    // Index 12 is the two of hearts and 11 the three of clubs, each the first card of its row;
    // rows lie 78 apart, so these two start at 177 and 255.
    EXPECT_EQ(t.Image[Hearts * 13 + 12]->y(), 99 + 78);
    EXPECT_EQ(t.Image[Clubs * 13 + 11]->y(), 99 + 2 * 78);
}

TEST_F(Table, StyleBShortSuitsUseTheFixedStep) {
    g.ScreenClass = 2;
    Relayout(2);
    SetHand(g.Hands, West, "5432", "AKQ", "JT9", "876");
    DrawHand(g, t, West, 1, false);
    // Index 9 is the five and 10 the four, the first two cards of the club row. Four cards take
    // the fixed step of 31 instead of sharing out a width.
    EXPECT_EQ(t.Image[Clubs * 13 + 9]->x(), 3);
    EXPECT_EQ(t.Image[Clubs * 13 + 10]->x() - t.Image[Clubs * 13 + 9]->x(), 31);
}

struct OrderCase {
    const char* what;
    int seatRole;  // 0 declarer, 1 dummy, 2 a defender
    int yourSeat;
    bool trumpFirst;
};

// Needs no widgets or pictures, unlike Table: SuitOrder works from the game state and fills a
// plain array.
class TrumpOrder : public ::testing::TestWithParam<OrderCase> {};

// During the play a face-up hand turns its suits so that trumps come first
// or last; declarer South plays 4H.
TEST_P(TrumpOrder, StyleA) {
    const OrderCase& c = GetParam();
    CVglob g;
    g.ScreenClass = 1;
    g.Contract.set("4H  ");
    g.Declarer = South;
    g.Dummy = North;
    g.GamePhase = 2;
    g.YourSeat = c.yourSeat;
    const int seat = c.seatRole == 0 ? South : c.seatRole == 1 ? North : East;
    // The user's seat is always at the bottom, so YourSeat decides where the declarer, dummy or
    // defender sits and thereby which end the trumps go to.
    const int position = SeatPosition[c.yourSeat][seat];
    int order[4];
    SuitOrder(g, seat, position, false, order);
    EXPECT_EQ(c.trumpFirst ? order[0] : order[3], Hearts) << c.what;
    // The colours still alternate.
    auto red = [](int suit) { return suit == Diamonds || suit == Hearts; };
    for (int i = 1; i < 4; ++i) EXPECT_NE(red(order[i]), red(order[i - 1])) << c.what;
}

// With South at the bottom both hands of the declaring side have trumps first; with North there
// both have them last, although the contract is the same.
INSTANTIATE_TEST_SUITE_P(Roles, TrumpOrder,
                         ::testing::Values(OrderCase{"declarer at the bottom", 0, South, true},
                                           OrderCase{"dummy at the top", 1, South, true},
                                           OrderCase{"declarer at the top", 0, North, false},
                                           OrderCase{"dummy at the bottom", 1, North, false},
                                           OrderCase{"defender at the bottom", 2, East, false}));

TEST_F(Table, TrumpFirstDrawnLeftmostAndStyleBAtTheSides) {
    StartPlay("4S  ", South);
    DrawHands(g, t);
    EXPECT_EQ(SuitAtX(South, true), Spades);  // declarer at the bottom: trumps leftmost
    EXPECT_EQ(SuitAtX(North, true), Spades);  // dummy at the top as well

    // Notrump puts spades in the trump's place; style B: first row at the
    // right, last row at the left.
    StartPlay("3N  ", East);
    g.HandDisplayMode = 1;
    // The cards are the same as in the 4S drawing above, and the redraw cache compares cards.
    // Without this the old order could stay on the table.
    ForceRedraw(g);
    DrawHands(g, t);
    // Rows run from the top in the order SuitOrder gives: East's spades are entry 0, at y 99, and
    // West's are entry 3, at 99 + 234 = 333.
    int right[4], left[4];
    SuitOrder(g, East, 3, false, right);
    SuitOrder(g, West, 1, false, left);
    EXPECT_EQ(right[0], Spades);
    EXPECT_EQ(left[3], Spades);
    EXPECT_EQ(t.Image[Spades * 13 + 3]->y(), 99);           // East holds the jack of spades
    EXPECT_EQ(t.Image[Spades * 13 + 0]->y(), 99 + 3 * 78);  // West the ace
}

TEST_F(Table, FaceUpLineStepsAndPlayShift) {
    DrawHand(g, t, South, 0, false);
    ASSERT_EQ(Visible(South).size(), 13u);
    // Slots are indexed by table position and then by card, counted from 1, so slot 1 is the
    // leftmost card of the bottom hand.
    auto image = [&](int slot) { return t.Image[CardCodeIndex(g.Slots[0][slot].code)]; };
    EXPECT_EQ(image(1)->pos(), QPoint(3 + 85 + 3, 3 + 85 + 3 + 59 + 12 * 19 + 3 * 16 + 3));
    // Twelve steps of 26 and a gap of 16 at each of the three suit changes: 91 + 312 + 48 = 451.
    EXPECT_EQ(image(13)->x(), 91 + 12 * 26 + 3 * 16);
    // Ten cards left in the play: the start moves by (J-13)(J-D)/2 and the
    // step becomes D+13-J.
    StartPlay("1N  ", East);
    SetHand(g.Hands, South, "A", "KQ", "JT98", "765");
    DrawHand(g, t, South, 0, false);
    ASSERT_EQ(LastSlot(g, 0), 10);
    // J is 10 and D is 26: the shift is (-3) * (-16) / 2 = 24, so the line starts at 115.
    EXPECT_EQ(image(1)->x(), 91 + (10 - 13) * (10 - 26) / 2);
    // The step is 29. Spades come last and colours alternate, so the first suit is a red one with
    // at least two cards, and no suit gap falls between slots 1 and 2.
    EXPECT_EQ(image(2)->x() - image(1)->x(), 26 + 13 - 10);
    // A defender at the bottom: notrump's spades come last.
    EXPECT_EQ(g.Slots[0][10].suit, Spades);
}

TEST_F(Table, SlotsFollowTheDrawingOrder) {
    DrawHand(g, t, South, 0, false);
    ASSERT_EQ(LastSlot(g, 0), 13);
    // Spades first in the auction; the mark sits above each card.
    const auto& first = g.Slots[0][1];
    EXPECT_EQ(first.suit, Spades);
    const int idx = CardCodeIndex(first.code);
    ASSERT_GE(idx, 0);
    EXPECT_EQ(idx / 13, Spades);
    EXPECT_EQ(first.mark, QPoint(t.Image[idx]->x() + 7, t.Image[idx]->y() - 10));
    // Strictly rising x proves that slot numbers follow the cards from left to right, which moving
    // the mark by slot number relies on.
    for (int s = 2; s <= 13; ++s) {
        const int i = CardCodeIndex(g.Slots[0][s].code);
        const int prev = CardCodeIndex(g.Slots[0][s - 1].code);
        EXPECT_GT(t.Image[i]->x(), t.Image[prev]->x()) << s;
    }
    // A face-down hand records no slot.
    DrawHand(g, t, North, 2, true);
    EXPECT_EQ(LastSlot(g, 2), 0);
}

// The range includes both ends: after 9 in 7..9 comes 7, and before 7 comes 9. A range of one slot
// returns that slot both ways.
TEST(SelectionMark, WrapsInsideItsRange) {
    struct Case {
        int index, first, last, next, prev;
    } cases[] = {
        {9, 7, 9, 7, 8}, {7, 7, 9, 8, 9}, {1, 1, 13, 2, 13}, {13, 1, 13, 1, 12}, {4, 4, 4, 4, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(NextSlot(c.index, c.first, c.last), c.next);
        EXPECT_EQ(PrevSlot(c.index, c.first, c.last), c.prev);
    }
}

TEST_F(Table, UnchangedHandIsNotRedrawnButTurningFaceUpIs) {
    DrawHand(g, t, North, 2, true);
    ClickLabel* img = Visible(North).front();
    // The image is moved by hand as a probe: a real redraw would put it back in its place, so
    // staying at (500, 500) shows the hand was skipped.
    img->move(500, 500);
    DrawHand(g, t, North, 2, true);
    EXPECT_EQ(img->pos(), QPoint(500, 500));
    // North becomes dummy with the same cards: drawn again, face up.
    g.Declarer = South;
    g.Dummy = North;
    DrawHands(g, t);
    EXPECT_NE(img->pos(), QPoint(500, 500));
    EXPECT_FALSE(img->pixmap().cacheKey() == t.BackV[0].cacheKey());
    EXPECT_TRUE(t.DummyShape->isVisible());
    EXPECT_EQ(t.DummyShape->pos(), DummyBadgePoint(1, 2));
}

TEST_F(Table, HideHandsEmptiesTheCache) {
    DrawHands(g, t);
    HideHands(g, t);
    for (ClickLabel* l : t.Image) EXPECT_FALSE(l->isVisible());
    // The cards are unchanged, so a cache that survived HideHands would make this call skip the
    // hands and leave them hidden.
    DrawHands(g, t);
    EXPECT_EQ(Visible(South).size(), 13u);
}

TEST_F(Table, PlayedCardMovesToTheCentre) {
    DrawHands(g, t);
    // Card codes take 14 entries a suit and images 13, so the ten of clubs is entry 13 of its suit
    // here but image 4. Its owner follows from the dealing rule, index mod 4.
    const CardCode ten = CardCodeTable[Clubs * 14 + 13];  // "CT "
    const int tenOwner = (Clubs * 13 + 4) % 4;
    ASSERT_TRUE(ShowPlayedCard(g, t, tenOwner, ten));
    // The centre labels go by table position, not by seat, hence the lookup through SeatPosition.
    const ClickLabel* pc = t.PlayCard[SeatPosition[g.YourSeat][tenOwner]];
    EXPECT_TRUE(pc->isVisible());
    EXPECT_EQ(pc->pixmap().cacheKey(), t.CardImageListV[Clubs * 13 + 4].cacheKey());
    EXPECT_FALSE(t.Image[Clubs * 13 + 4]->isVisible());
    CardCode bad;
    bad.set("X9 ");
    EXPECT_FALSE(ShowPlayedCard(g, t, North, bad));
    ClearTrick(t);
    EXPECT_FALSE(pc->isVisible());
}

// Bars are numbered from 1 and Shape from 0. Shape[13], after the thirteen bars, is the level
// line.
QString BarStyle(const TableControls& t, int bar) { return t.Shape[bar - 1]->styleSheet(); }

TEST_F(Table, TrickBarsAndTheLevelLine) {
    StartPlay("4S  ", South);
    ResetTrickCounters(g, t);
    // The line stands at the North-South share: 4S by South needs 10 tricks, so y is 98. 1N by
    // East needs 7, which leaves North-South 6, so y is 146.
    EXPECT_EQ(t.Shape[13]->y(), 218 - 12 * 10);
    EXPECT_EQ(t.TrickNsLabel->text(), "0");
    StartPlay("1N  ", East);
    ResetTrickCounters(g, t);
    EXPECT_EQ(t.Shape[13]->y(), 218 - 12 * 6);

    g.PlayRecord.clear();
    g.TrickNo = 1;
    g.TrickWinner = West;
    // The side's count must already include the trick when CountTrick runs. North-South tricks
    // colour bars from 1 upwards, East-West from 13 downwards, and the winner goes into column 4
    // of row TrickNo - 1.
    g.EwTricks = 1;
    CountTrick(g, t);
    EXPECT_TRUE(BarStyle(t, 13).contains("red"));
    EXPECT_EQ(g.PlayRecord.trick[0][4].view().substr(0, 2), " W");
    g.TrickNo = 2;
    g.TrickWinner = North;
    g.NsTricks = 1;
    CountTrick(g, t);
    EXPECT_TRUE(BarStyle(t, 1).contains("yellow"));
    EXPECT_EQ(t.TrickNsLabel->text(), "1");
    EXPECT_EQ(t.TrickEwLabel->text(), "1");

    // East declares and claims the rest: bars 2..12 from the top turn red.
    g.NsTricks = 1;
    g.EwTricks = 1;
    // The declarer's side gets whatever the other side has not won: 13 - 1 = 12.
    ShowClaim(g, t);
    EXPECT_EQ(t.TrickEwLabel->text(), "12");
    for (int b = 2; b <= 12; ++b) EXPECT_TRUE(BarStyle(t, b).contains("red")) << b;
    EXPECT_TRUE(BarStyle(t, 1).contains("yellow"));

    // Conceding gives the defenders (North-South) the rest.
    ResetTrickCounters(g, t);
    g.NsTricks = 2;
    g.EwTricks = 3;
    // North-South get 13 - 3 = 10. The counts were set directly after the reset, so no bar was
    // coloured for the tricks already won; the loop checks bars 3 to 10, the ones the concession
    // adds, and bar 11 stays white.
    ShowConcession(g, t);
    EXPECT_EQ(t.TrickNsLabel->text(), "10");
    for (int b = 3; b <= 10; ++b) EXPECT_TRUE(BarStyle(t, b).contains("yellow")) << b;
    EXPECT_TRUE(BarStyle(t, 11).contains("white"));
}

TEST_F(Table, RewindingLeavesCountsAndRecordAlone) {
    StartPlay("1N  ", East);
    ResetTrickCounters(g, t);
    g.PlayRecord.clear();
    // With ReplayMode set, CountTrick still colours the bar but writes neither the label nor the
    // winner. The record is cleared beforehand so that a blank winner column means something.
    g.ReplayMode = 1;
    g.TrickNo = 1;
    g.TrickWinner = South;
    g.NsTricks = 1;
    CountTrick(g, t);
    EXPECT_EQ(t.TrickNsLabel->text(), "0");
    EXPECT_EQ(g.PlayRecord.trick[0][4].view().substr(0, 2), "  ");
    EXPECT_TRUE(BarStyle(t, 1).contains("yellow"));
}

TEST_F(Table, StatusAndInformation) {
    g.NumDeals = 8;
    g.GamePhase = 0;
    g.Settings.PlayLevel = 3;
    ShowStatus(g, t);
    EXPECT_EQ(t.StatusBar0->text(), "Practice");
    EXPECT_EQ(t.StatusBar1->text(), " 8 deals");
    EXPECT_EQ(t.StatusBar2->text(), "Level 3");
    ShowDealInfo(g, t);
    EXPECT_EQ(t.BoardNoLabel->text(), "New session");
    EXPECT_EQ(t.DealerLabel->text(), " 8 deals");
    // One deal takes the singular, and the number stays padded to two places.
    g.NumDeals = 1;
    g.TeamMatch = true;
    ShowStatus(g, t);
    EXPECT_EQ(t.StatusBar0->text(), "Team Match");
    EXPECT_EQ(t.StatusBar1->text(), " 1 deal");

    g.GamePhase = 1;
    g.DealIndex = 5;
    g.Dealer = West;
    // Symbol set 1 brings the French seat names and letters, while the words around them still
    // come from the English text file.
    g.Settings.SymbolNo = 1;
    ShowDealInfo(g, t);
    EXPECT_EQ(t.BoardNoLabel->text(), "Deal No.  5");
    EXPECT_EQ(t.DealerLabel->text(), "Dealer: Ouest");
    EXPECT_EQ(t.Label4->text(), "E-O");
}

TEST_F(Table, ContractAndAuctionResult) {
    StartPlay("5D  ", West);
    ShowContract(g, t);
    EXPECT_EQ(t.ContractLabel1b->text(), "Game");
    EXPECT_EQ(t.ContractLabel2b->text(), "Diamonds");
    EXPECT_EQ(t.DeclarerLabel->text(), "Declarer: West");
    // isHidden() reads the label's own flag, whereas isVisible() also needs every parent to be
    // shown, so this check does not depend on the panel around the label.
    EXPECT_FALSE(t.DeclarerLabel->isHidden());

    g.GamePhase = 1;
    g.Declarer = NoSeat;
    g.Contract.set("P.O.");
    ShowContract(g, t);
    EXPECT_EQ(t.ContractLabel1b->text(), "Passed out");
    EXPECT_TRUE(t.ContractLabel2b->isHidden());
    EXPECT_TRUE(t.DeclarerLabel->isHidden());

    ShowAuctionPanel(g, t);
    ShowAuctionResult(g, t);
    EXPECT_TRUE(t.ContractLabelBd[1]->isVisible());
    EXPECT_EQ(t.ContractLabelBd[1]->text(), "Passed out");
    EXPECT_FALSE(t.ContractLabelBd[0]->isVisible());
    EXPECT_FALSE(t.DeclarerLabelBd[1]->isVisible());
    // A passed-out deal keeps its auction panel in phase 1.
    HideAuctionPanel(g, t);
    EXPECT_TRUE(t.AuctionPanel->isVisible());
    EXPECT_FALSE(t.BidPanel[0]->isVisible());
    // Only the contract changes here, with phase and declarer as before, so the passed-out
    // contract alone is what kept the panel up.
    g.Contract.set("1S  ");
    HideAuctionPanel(g, t);
    EXPECT_FALSE(t.AuctionPanel->isVisible());
}

TEST_F(Table, AnnouncementsGoRoundFromTheDealer) {
    g.YourSeat = South;
    g.Dealer = East;                       // East is on the right
    // Announcement n belongs to position (3 + n - 1) % 4 with the dealer at 3: the second goes to
    // 4 % 4 = 0, South at the bottom.
    const int expected[4] = {3, 0, 1, 2};  // East, South, West, North
    for (int n = 1; n <= 4; ++n) {
        g.AnnouncementNo = n;
        g.AnnouncementText = QString::number(n);
        ShowAnnouncement(g, t);
        EXPECT_EQ(t.Bidding[expected[n - 1]]->text(), QString::number(n));
    }
    ShowSeatLetters(g, t);
    EXPECT_EQ(t.SideLabel[3]->text(), "E");
    EXPECT_EQ(t.SideLabel[0]->text(), "S");
    ShowDealerMarker(g, t);
    EXPECT_EQ(t.DealerSide->pos(), QPoint(49, 27));
}

// Every text the table shows comes from the English file: none is missing.
TEST_F(Table, NoMissingTextOnTheTable) {
    g.NumDeals = 8;
    g.GamePhase = 0;
    ShowStatus(g, t);
    ShowDealInfo(g, t);
    g.GamePhase = 1;
    ShowDealInfo(g, t);
    // Minor, notrump and major contracts take different words, and each round also passes the deal
    // out. StartPlay sets the declarer and contract again for the next one.
    for (const char* contract : {"1C  ", "3N  ", "4H  "}) {
        StartPlay(contract, East);
        ShowContract(g, t);
        ShowAuctionResult(g, t);
        g.Contract.set("P.O.");
        g.Declarer = NoSeat;
        ShowContract(g, t);
        ShowAuctionResult(g, t);
    }
    SetTableCaptions(t);
    // findChildren goes through all levels and includes hidden controls, so labels of panels that
    // are not up are checked too.
    for (const QLabel* l : widget->findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains("#####")) << l->objectName().toStdString();
    for (const QAbstractButton* b : widget->findChildren<QAbstractButton*>())
        EXPECT_FALSE(b->text().contains("#####")) << b->objectName().toStdString();
}

}  // namespace
}  // namespace mb
