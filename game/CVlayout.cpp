/*
 * Sets where each control of the table stands, from fixed pixel tables and the screen class. The
 * small functions choose a class and answer questions of size and position without touching a
 * control; LayoutTable applies the tables to the widgets. It reads ScreenClass and the heading
 * texts as they are at the call, so both must be set before it, and a change of either needs a new
 * call.
 */
#include "CVlayout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "CVglob.h"
#include "CVtable.h"

namespace mb {

namespace {

// Positions as (top, left): index 0 class 2, index 1 classes 0 and 1.
struct TopLeft {
    // The tables give top before left, the reverse of Qt's x, y order; Place and DummyBadgePoint
    // swap them.
    int top, left;
};

constexpr TopLeft CenterPanelAt[2] = {{284, 314}, {218, 260}};
// The second index is the screen position: 0 bottom, 1 left, 2 top, 3 right. PlayCardAt,
// DummyBadgeAt and SideLabelAt use the same order.
constexpr TopLeft BidPanelAt[2][4] = {
    {{390, 323}, {305, 237}, {224, 323}, {305, 411}},
    {{320, 270}, {240, 195}, {160, 270}, {240, 345}},
};
constexpr TopLeft PlayCardAt[2][4] = {
    {{381, 321}, {272, 230}, {164, 321}, {272, 410}},
    {{307, 271}, {215, 190}, {124, 271}, {215, 350}},
};
constexpr TopLeft DummyBadgeAt[2][4] = {
    {{508, 327}, {240, 236}, {121, 327}, {240, 416}},
    {{397, 271}, {190, 190}, {99, 271}, {190, 350}},
};
// The right-hand column ends at the edge of the client area: 709 + 183 = 892 in class 2, 601 + 183
// = 784 in class 1. A new PanelWidth needs new left values.
constexpr TopLeft InfoPanelAt[2] = {{0, 709}, {0, 601}};
constexpr int InfoPanelHeight[2] = {154, 109};
constexpr TopLeft SidePanelAt[2] = {{152, 709}, {106, 601}};  // auction and play panels
constexpr int SidePanelHeight[2] = {247, 229};
constexpr TopLeft ButtonAt[2] = {{400, 709}, {337, 601}};
constexpr int ButtonHeight[2] = {140, 89};
// The border begins one pixel left of the button and two above it, and ends at the same right and
// bottom edges: 398 + 142 = 400 + 140 = 540.
constexpr TopLeft ButtonBorderAt[2] = {{398, 708}, {335, 600}};
constexpr int ButtonBorderHeight[2] = {142, 91};
constexpr TopLeft SessionStartAt[2] = {{115, 228}, {95, 180}};
constexpr int InfoLabelTop[2][5] = {{12, 32, 68, 88, 108}, {2, 21, 44, 63, 82}};
constexpr int PanelWidth = 183;
constexpr int ButtonBorderWidth = 184;

// Inside CenterPanel, the same for every class.
constexpr TopLeft SideLabelAt[4] = {{52, 28}, {29, 5}, {5, 28}, {29, 50}};

constexpr int StatusBarHeight = 16;
constexpr int StatusPanelWidth = 90;

int Row(int screenClass) { return screenClass == 2 ? 0 : 1; }

void Place(QWidget* w, TopLeft at, int width, int height) {
    w->setGeometry(at.left, at.top, width, height);
}

// The trick bars: Shape1 at the bottom, 12 pixels apart, so that the level
// line at 218 - 12 k falls between bar k and bar k + 1.
constexpr int BarBase = 218;
// TrickLineTop in the header repeats 218 and 12 as plain numbers, so a change here must be made
// there too or the line leaves the gaps.
constexpr int BarPitch = 12;
constexpr int BarLeft = 118;
constexpr int BarWidth = 52;

}  // namespace

// Both sides must pass: 1024 x 768 gives 2, but 1920 x 720 gives 1 because of its height.
int DesktopClass(int width, int height) {
    if (height > 766 && width > 1022) return 2;
    if (height > 598 && width > 798) return 1;
    return 0;
}

// The lower of the two limits decides: desktop 2 with screenSizeMax 1 gives 1. A screenSizeMax of
// 0 sets tooSmall even on a large desktop.
int ChooseScreenClass(int desktopClass, int screenSizeMax, bool& tooSmall) {
    tooSmall = false;
    if (desktopClass == 2 && screenSizeMax >= 2) return 2;
    if (desktopClass >= 1 && screenSizeMax >= 1) return 1;
    tooSmall = true;
    return 0;
}

QSize TableClientSize(int screenClass) {
    if (screenClass == 2) return {892, 664};
    if (screenClass == 1) return {784, 532};
    return {626, 420};
}

QPoint DummyBadgePoint(int screenClass, int position) {
    // The mask keeps the index within the four positions, so 5 is read as 1.
    const TopLeft at = DummyBadgeAt[Row(screenClass)][position & 3];
    return {at.left, at.top};
}

// Bar 1 starts at 208 and is 10 high, so it ends at 218; bar 2 covers 196 to 206. The added 2
// leaves the gap in which the line for one trick, at 206, is drawn.
int TrickBarTop(int bar) { return BarBase - BarPitch * bar + 2; }

void LayoutTable(TableControls& t, const CVglob& g) {
    const int cls = g.ScreenClass < 0 ? 0 : g.ScreenClass;
    const int r = Row(cls);
    const QSize client = TableClientSize(cls);
    t.Table->resize(client);

    Place(t.CenterPanel, CenterPanelAt[r], 80, 80);
    for (int p = 0; p < 4; ++p) {
        Place(t.SideLabel[p], SideLabelAt[p], 25, 19);
        const int bw = r == 0 ? 62 : 60, bh = r == 0 ? 22 : 20;
        Place(t.BidPanel[p], BidPanelAt[r][p], bw, bh);
        t.Bidding[p]->setGeometry(2, 1, bw - 4, bh - 2);
        // Only moved, so the card keeps the size it already has.
        t.PlayCard[p]->move(PlayCardAt[r][p].left, PlayCardAt[r][p].top);
    }

    Place(t.InfoPanel, InfoPanelAt[r], PanelWidth, InfoPanelHeight[r]);
    QLabel* info[5] = {t.BoardNoLabel, t.DealerLabel, t.ContractLabel1a, t.ContractLabel2a,
                       t.DeclarerLabel};
    for (int i = 0; i < 5; ++i) info[i]->setGeometry(10, InfoLabelTop[r][i], PanelWidth - 14, 20);
    // Each heading shrinks to the width of its text, which besideHeading needs next; resize then
    // restores the height of 20 that adjustSize may have changed.
    for (QLabel* l : {t.ContractLabel1a, t.ContractLabel2a}) {
        l->adjustSize();
        l->resize(l->width(), 20);
    }
    // The values sit on their heading's line, 10 pixels right of it.
    auto besideHeading = [](QLabel* value, QLabel* heading) {
        // A heading at 10 that is 60 wide puts its value at 80, with 183 - 4 - 80 = 99 pixels left
        // for it. Longer words in another language narrow the value.
        const int x = heading->x() + heading->width() + 10;
        value->setGeometry(x, heading->y(), PanelWidth - 4 - x, 20);
    };
    besideHeading(t.ContractLabel1b, t.ContractLabel1a);
    besideHeading(t.ContractLabel2b, t.ContractLabel2a);

    // Auction panel: heading, then target, trump and declarer, each a
    // heading with its value below it.
    const int sh = SidePanelHeight[r];
    Place(t.AuctionPanel, SidePanelAt[r], PanelWidth, sh);
    const int pitch = r == 0 ? 30 : 26;
    t.Label5->setGeometry(10, 8, PanelWidth - 20, 24);
    // Headings and values alternate, so odd entries are the values and are indented to 24. In
    // class 2 the last one starts at 44 + 30 * 5 = 194 and ends at 216, inside the panel's 247.
    QLabel* result[6] = {t.ContractLabelBd[0], t.ContractLabelBd[1], t.ContractLabelBd[2],
                         t.ContractLabelBd[3], t.DeclarerLabelBd[0], t.DeclarerLabelBd[1]};
    for (int i = 0; i < 6; ++i)
        result[i]->setGeometry(i % 2 ? 24 : 10, 44 + pitch * i, PanelWidth - 30, 22);

    // Play panel: heading, "Tricks won:", the two sides with their counts
    // on the left, the thirteen bars on the right.
    Place(t.PlayPanel, SidePanelAt[r], PanelWidth, sh);
    t.Label1->setGeometry(10, 8, 100, 24);
    t.Label2->setGeometry(10, 38, PanelWidth - 14, 20);  // above the bars, room for long words
    t.Label3->setGeometry(14, 96, 50, 20);
    t.TrickNsLabel->setGeometry(64, 96, 34, 20);
    t.Label4->setGeometry(14, 122, 50, 20);
    t.TrickEwLabel->setGeometry(64, 122, 34, 20);
    for (int i = 0; i < 13; ++i) t.Shape[i]->setGeometry(BarLeft, TrickBarTop(i + 1), BarWidth, 10);
    // Shape[13] is the level line, six pixels longer than the bars at each end. Its height is
    // kept, so a new layout does not move it to another count.
    t.Shape[13]->setGeometry(BarLeft - 6, t.Shape[13]->y(), BarWidth + 12, 1);

    Place(t.ButtonBorder, ButtonBorderAt[r], ButtonBorderWidth, ButtonBorderHeight[r]);
    // The three buttons share one place, so two shown together would cover each other.
    for (QPushButton* b : {t.AuctionStartBtn, t.PlayStartBtn, t.ContinueBtn})
        Place(b, ButtonAt[r], PanelWidth, ButtonHeight[r]);
    // The border overlaps the whole button area and must lie behind the buttons.
    t.ButtonBorder->lower();

    // The invitation runs up to the right-hand panels and stays above the
    // centre panel.
    Place(t.SessionStartLabel, SessionStartAt[r], InfoPanelAt[r].left - SessionStartAt[r].left - 10,
          CenterPanelAt[r].top - SessionStartAt[r].top - 8);
    t.UpperLine->setGeometry(0, 0, client.width(), 1);

    t.StatusBar->setGeometry(0, client.height() - StatusBarHeight, client.width(), StatusBarHeight);
    QLabel* panels[3] = {t.StatusBar0, t.StatusBar1, t.StatusBar2};
    // Three panels of 90 pixels take up 270; StatusBar4 gets the rest, 622 in class 2.
    for (int i = 0; i < 3; ++i)
        panels[i]->setGeometry(i * StatusPanelWidth, 0, StatusPanelWidth, StatusBarHeight);
    t.StatusBar4->setGeometry(3 * StatusPanelWidth, 0, client.width() - 3 * StatusPanelWidth,
                              StatusBarHeight);
}

}  // namespace mb
