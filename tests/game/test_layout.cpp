// The size classes, and the table laid out at classes 1 and 2 with the
// longest hands either style can draw: no card leaves the table or covers
// another hand, the centre, the trick cards or the right-hand panels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include "../support/app.h"
#include "CVTerms.h"
#include "CVdisp.h"
#include "CVlayout.h"
#include "CVtable.h"

namespace mb {
namespace {

TEST(ScreenClass, ByDesktopAndScreenSizeMax) {
    struct Case {
        int width, height, sizeMax;
        int cls;
        bool tooSmall;
    } cases[] = {
        {1920, 1080, 1, 1, false},  // a large desktop still gets 784 x 532 with the default
        {1920, 1080, 2, 2, false},
        {1024, 768, 2, 2, false},
        {1023, 766, 2, 1, false},  // both sides must exceed the limits
        {1022, 800, 2, 1, false},
        {800, 600, 2, 1, false},
        {799, 598, 1, 0, true},
        {1920, 1080, 0, 0, true},  // ScreenSizeMax below 1 ends the program
    };
    for (const Case& c : cases) {
        bool tooSmall = false;
        EXPECT_EQ(ChooseScreenClass(DesktopClass(c.width, c.height), c.sizeMax, tooSmall), c.cls)
            << c.width << "x" << c.height << " max " << c.sizeMax;
        EXPECT_EQ(tooSmall, c.tooSmall) << c.width << "x" << c.height;
    }
    EXPECT_EQ(TableClientSize(2), QSize(892, 664));
    EXPECT_EQ(TableClientSize(1), QSize(784, 532));
    EXPECT_EQ(TableClientSize(0), QSize(626, 420));
}

using mbtest::EnsureApp;

struct AppFirst {
    AppFirst() { EnsureApp(); }
};

struct ShapeCase {
    const char* what;
    const char* hands[4][4];  // per seat N S E W: clubs, diamonds, hearts, spades
};

const ShapeCase Shapes[] = {
    {"one long suit each",
     {{"AKQJT98765432", "-", "-", "-"},
      {"-", "AKQJT98765432", "-", "-"},
      {"-", "-", "AKQJT98765432", "-"},
      {"-", "-", "-", "AKQJT98765432"}}},
    {"a seven-card suit at the sides",
     {{"AKQ", "AKQ", "AKQ", "AKQJ"},
      {"JT9", "JT9", "JT9", "T987"},
      {"876", "8765432", "87", "6"},
      {"5432", "-", "65432", "5432"}}},
    {"four-three-three-three",
     {{"AKQJ", "AKQ", "AKQ", "AKQ"},
      {"T98", "JT98", "JT9", "JT9"},
      {"765", "765", "8765", "876"},
      {"432", "432", "432", "5432"}}},
};

class Layout : public ::testing::TestWithParam<std::tuple<int, int, int>>, private AppFirst {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        LoadTexts(QString(MB_TEST_DATA) + "/../../data/", 0, true);
        g.CardDir = dir.path() + "/";
        g.ScreenClass = std::get<0>(GetParam());
        for (int s = 0; s < 4; ++s)
            for (int r = 0; r < 13; ++r) {
                QImage img(g.ScreenClass == 2 ? 71 : 59, g.ScreenClass == 2 ? 103 : 85,
                           QImage::Format_RGB32);
                img.fill(Qt::white);
                img.save(CardFaceFile(g, s, r), "BMP");
            }
        for (int n = 1; n <= 4; ++n) {
            QImage v(g.ScreenClass == 2 ? 71 : 59, g.ScreenClass == 2 ? 103 : 85,
                     QImage::Format_RGB32);
            v.fill(Qt::blue);
            v.save(CardBackFile(g, n, false), "BMP");
            v.transformed(QTransform().rotate(90)).save(CardBackFile(g, n, true), "BMP");
        }
        widget.reset(new QWidget);
        CreateTableControls(widget.get(), t);
        LayoutTable(t, g);
        ASSERT_TRUE(LoadCardPictures(t, g));
        widget->show();
    }

    QTemporaryDir dir;
    CVglob g;
    TableControls t;
    std::unique_ptr<QWidget> widget;
};

TEST_P(Layout, NothingOverlaps) {
    const auto [cls, shape, scene] = GetParam();
    const ShapeCase& sc = Shapes[shape];
    for (int seat = 0; seat < 4; ++seat)
        for (int suit = 0; suit < 4; ++suit) g.Hands[seat][suit].set(sc.hands[seat][suit]);
    g.DealIndex = 1;
    g.Dealer = North;
    // Scene 0: the auction with the user's hand face up; 1: the play with
    // every hand face up (the sides in style B); 2: the play with the
    // sides face down.
    g.GamePhase = scene == 0 ? 1 : 2;
    g.HandDisplayMode = scene == 1 ? 1 : 0;
    g.Contract.set("4S  ");
    g.Declarer = scene == 0 ? SeatUnknown : South;
    g.Dummy = scene == 0 ? NoSeat : North;
    DrawHands(g, t);
    for (int p = 0; p < 4; ++p) {
        t.PlayCard[p]->setPixmap(t.CardImageListV[p]);
        t.PlayCard[p]->resize(t.CardImageListV[p].size());
    }

    const QRect client(QPoint(0, 0), TableClientSize(cls));
    const QRect tableArea(0, 1, client.width(), t.StatusBar->y() - 1);  // below UpperLine
    struct Item {
        QString name;
        QRect r;
        int owner;  // seat of a card, 4 + n for the other items
    };
    std::vector<Item> items;
    for (int seat = 0; seat < 4; ++seat)
        for (int suit = 0; suit < 4; ++suit)
            for (char c : g.Hands[seat][suit].view()) {
                const int rank = RankFromLetter(c);
                if (rank < 0) continue;
                const ClickLabel* img = t.Image[suit * 13 + rank];
                ASSERT_TRUE(img->isVisible());
                items.push_back({img->objectName(), img->geometry(), seat});
            }
    int other = 4;
    for (QWidget* w : std::initializer_list<QWidget*>{t.CenterPanel, t.InfoPanel, t.AuctionPanel,
                                                      t.ButtonBorder, t.StatusBar})
        items.push_back({w->objectName(), w->geometry(), other++});
    if (scene != 0)
        for (ClickLabel* pc : t.PlayCard)
            items.push_back({pc->objectName(), pc->geometry(), other++});

    for (const Item& a : items) {
        if (a.owner < 4) {
            EXPECT_TRUE(tableArea.contains(a.r)) << a.name.toStdString() << " leaves the table";
        } else {
            EXPECT_TRUE(client.contains(a.r)) << a.name.toStdString();
        }
        for (const Item& b : items) {
            if (&a >= &b || a.owner == b.owner) continue;
            // The right-hand panels stack and the button border frames the
            // buttons; only the cards are checked against everything.
            if (a.owner >= 4 && b.owner >= 4) continue;
            EXPECT_FALSE(a.r.intersects(b.r))
                << sc.what << ": " << a.name.toStdString() << " covers " << b.name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, Layout,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(0, 1, 2),
                                            ::testing::Values(0, 1, 2)));

}  // namespace
}  // namespace mb
