/*
 * Builds the widgets of the card table, gives them their texts and fonts, and reports left clicks
 * on cards. CreateTableControls runs first and fills the widget pointers of TableControls;
 * SetTableCaptions relies on them, finishes the creation and can run again alone after a language
 * change. Creation order matters, since Qt paints a later sibling above an earlier one. The Qt
 * parents own the widgets, so the pointers are not deleted here. Captions of the big buttons are
 * broken and shrunk to a fixed width.
 */
#include "CVtable.h"

#include <QFontMetrics>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>

#include "CVTerms.h"

namespace mb {

// The click is reported on the press, not on the release. Accepting the event keeps it from
// travelling on to the table behind the card; other buttons get QLabel's own handling.
void ClickLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        emit clicked();
        e->accept();
        return;
    }
    QLabel::mousePressEvent(e);
}

namespace {

// Colours of the table.
const char* const TableGreen = "#008000";
const char* const PanelGreen = "#006a00";

// The object name is more than a label for tests: the #name selectors in the panel and bar style
// sheets match by it.
template <class W>
W* Make(QWidget* parent, const QString& name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const char* style = nullptr) {
    auto* l = Make<QLabel>(parent, name);
    if (style) l->setStyleSheet(style);
    return l;
}

QFrame* MakePanel(QWidget* parent, const QString& name) {
    auto* f = Make<QFrame>(parent, name);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(2);
    f->setAutoFillBackground(true);
    // The #name selector keeps the border and background off the labels inside the panel. A plain
    // QFrame rule would reach them too, since a QLabel is a QFrame and style sheets cascade to
    // children.
    f->setStyleSheet(
        QString("QFrame#%1 { background: %2; border: 2px outset #3c9a3c; }").arg(name, PanelGreen));
    return f;
}

QFrame* MakeBar(QWidget* parent, const QString& name, const char* colour) {
    auto* f = Make<QFrame>(parent, name);
    f->setStyleSheet(
        QString("QFrame#%1 { background: %2; border: 1px solid black; }").arg(name, colour));
    return f;
}

}  // namespace

// Each panel must be made before its labels, which take it from t as their parent.
void CreateTableControls(QWidget* parent, TableControls& t) {
    t.Table = parent;
    // The palette's Window colour is painted only with auto fill on. A plain colour rule in a
    // style sheet here would cascade into the controls of the table.
    parent->setAutoFillBackground(true);
    QPalette pal = parent->palette();
    pal.setColor(QPalette::Window, QColor(TableGreen));
    parent->setPalette(pal);

    const char* onTable = "color: white; background: transparent;";

    // The seats' hands: one image per card, card order clubs ace first.
    for (int k = 0; k < 52; ++k) {
        // Names count from 1: k = 13, the first card of the second suit, is Image14.
        t.Image[k] = Make<ClickLabel>(parent, QString("Image%1").arg(k + 1));
        t.Image[k]->hide();
    }

    // The centre: seat letters and the yellow marker behind them.
    t.CenterPanel = MakePanel(parent, "CenterPanel");
    t.CenterPanel->resize(80, 80);
    // Made before the side letters, so that they are painted over the marker.
    t.DealerSide =
        MakeLabel(t.CenterPanel, "DealerSide", "background: yellow; border-radius: 5px;");
    t.DealerSide->resize(29, 21);
    t.DealerSide->hide();
    for (int p = 0; p < 4; ++p) {
        t.SideLabel[p] = MakeLabel(t.CenterPanel, QString("SideLabel%1").arg(p),
                                   "color: black; background: transparent;");
        t.SideLabel[p]->setAlignment(Qt::AlignCenter);
        t.SideLabel[p]->resize(25, 19);
    }

    // The announcements.
    for (int p = 0; p < 4; ++p) {
        t.BidPanel[p] = MakePanel(parent, QString("BidPanel%1").arg(p));
        t.Bidding[p] = MakeLabel(t.BidPanel[p], QString("Bidding%1").arg(p),
                                 "color: yellow; background: transparent;");
        t.Bidding[p]->setAlignment(Qt::AlignCenter);
        t.BidPanel[p]->hide();
        // Hidden on its own as well as through its panel: both must be shown before an
        // announcement appears.
        t.Bidding[p]->hide();
    }

    // The trick's cards.
    for (int p = 0; p < 4; ++p) {
        // Made after the 52 hand images, so a trick card lies above a hand card it overlaps.
        t.PlayCard[p] = Make<ClickLabel>(parent, QString("PlayCard%1").arg(p));
        t.PlayCard[p]->hide();
    }

    // Shape first, text second: the two are siblings, and the other order would cover the text.
    t.DummyShape = MakeLabel(parent, "DummyShape", "background: yellow; border-radius: 6px;");
    t.DummyLabel = MakeLabel(parent, "DummyLabel", "color: black; background: transparent;");
    t.DummyShape->hide();
    t.DummyLabel->hide();

    t.CardSelectMark =
        MakeLabel(parent, "CardSelectMark",
                  "background: aqua; border: 1px solid #004040; border-radius: 4px;");
    t.CardSelectMark->resize(9, 9);
    t.CardSelectMark->hide();

    // Information panel.
    t.InfoPanel = MakePanel(parent, "InfoPanel");
    t.BoardNoLabel = MakeLabel(t.InfoPanel, "BoardNoLabel", onTable);
    t.DealerLabel = MakeLabel(t.InfoPanel, "DealerLabel", onTable);
    t.ContractLabel1a = MakeLabel(t.InfoPanel, "ContractLabel1a", onTable);
    t.ContractLabel1b =
        MakeLabel(t.InfoPanel, "ContractLabel1b", "color: yellow; background: transparent;");
    t.ContractLabel2a = MakeLabel(t.InfoPanel, "ContractLabel2a", onTable);
    t.ContractLabel2b =
        MakeLabel(t.InfoPanel, "ContractLabel2b", "color: yellow; background: transparent;");
    t.DeclarerLabel = MakeLabel(t.InfoPanel, "DeclarerLabel", onTable);
    // Hidden one by one, so that showing InfoPanel brings up only the board number and the dealer
    // until these are shown themselves.
    for (QLabel* l : {t.ContractLabel1a, t.ContractLabel1b, t.ContractLabel2a, t.ContractLabel2b,
                      t.DeclarerLabel})
        l->hide();
    t.InfoPanel->hide();

    // Auction panel.
    t.AuctionPanel = MakePanel(parent, "AuctionPanel");
    t.Label5 = MakeLabel(t.AuctionPanel, "Label5", onTable);
    for (int i = 0; i < 4; ++i) {
        // Even entries are white and odd ones yellow: ContractLabelBd1 and 3 white, 2 and 4
        // yellow.
        t.ContractLabelBd[i] =
            MakeLabel(t.AuctionPanel, QString("ContractLabelBd%1").arg(i + 1),
                      i % 2 ? "color: yellow; background: transparent;" : onTable);
        t.ContractLabelBd[i]->hide();
    }
    for (int i = 0; i < 2; ++i) {
        t.DeclarerLabelBd[i] = MakeLabel(t.AuctionPanel, QString("DeclarerLabelBd%1").arg(i + 1),
                                         i ? "color: yellow; background: transparent;" : onTable);
        t.DeclarerLabelBd[i]->hide();
    }
    t.AuctionPanel->hide();

    // Play panel with the trick bars.
    t.PlayPanel = MakePanel(parent, "PlayPanel");
    t.Label1 = MakeLabel(t.PlayPanel, "Label1", onTable);
    t.Label2 = MakeLabel(t.PlayPanel, "Label2", onTable);
    t.Label3 = MakeLabel(t.PlayPanel, "Label3", onTable);
    t.Label4 = MakeLabel(t.PlayPanel, "Label4", onTable);
    t.TrickNsLabel =
        MakeLabel(t.PlayPanel, "TrickNsLabel", "color: yellow; background: transparent;");
    t.TrickEwLabel =
        MakeLabel(t.PlayPanel, "TrickEwLabel", "color: #ff6060; background: transparent;");
    t.TrickNsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t.TrickEwLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 13; ++i)
        t.Shape[i] = MakeBar(t.PlayPanel, QString("Shape%1").arg(i + 1), "white");
    // Made after the thirteen white bars, so the level line is painted over them.
    t.Shape[13] = MakeBar(t.PlayPanel, "Shape14", "black");
    // Setting a style sheet replaces the one from MakeBar, so the background is repeated here and
    // the 1 pixel border is gone.
    t.Shape[13]->setStyleSheet("QFrame#Shape14 { background: black; border: none; }");
    t.PlayPanel->hide();

    // The action buttons share one place inside a black border.
    t.ButtonBorder = Make<QFrame>(parent, "ButtonBorder");
    t.ButtonBorder->setStyleSheet("QFrame#ButtonBorder { background: black; }");
    t.ButtonBorder->hide();
    t.AuctionStartBtn = Make<QPushButton>(parent, "AuctionStartBtn");
    t.PlayStartBtn = Make<QPushButton>(parent, "PlayStartBtn");
    t.ContinueBtn = Make<QPushButton>(parent, "ContinueBtn");
    for (QPushButton* b : {t.AuctionStartBtn, t.PlayStartBtn, t.ContinueBtn}) b->hide();

    t.SessionStartLabel =
        MakeLabel(parent, "SessionStartLabel", "color: yellow; background: transparent;");
    t.SessionStartLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    t.UpperLine = Make<QFrame>(parent, "UpperLine");
    t.UpperLine->setStyleSheet("QFrame#UpperLine { background: #c0c0c0; }");

    // Status bar: three fixed panels and one for the flow's messages.
    t.StatusBar = Make<QWidget>(parent, "StatusBar");
    t.StatusBar->setAutoFillBackground(true);
    QPalette sp = t.StatusBar->palette();
    sp.setColor(QPalette::Window, QColor("#d4d0c8"));
    t.StatusBar->setPalette(sp);
    const char* panel = "color: black; border: 1px inset #808080; padding-left: 2px;";
    t.StatusBar0 = MakeLabel(t.StatusBar, "StatusBar0", panel);
    t.StatusBar1 = MakeLabel(t.StatusBar, "StatusBar1", panel);
    t.StatusBar2 = MakeLabel(t.StatusBar, "StatusBar2", panel);
    t.StatusBar4 = MakeLabel(t.StatusBar, "StatusBar4", panel);

    // Must stay last: it touches labels and buttons from all the groups above.
    SetTableCaptions(t);
}

void SetTableCaptions(TableControls& t) {
    // Information labels: font 1; headings: font 1 one size up, bold;
    // the big buttons: font 1 three sizes up, bold; status bar: font 2.
    for (QLabel* l : {t.BoardNoLabel, t.DealerLabel, t.ContractLabel1b, t.ContractLabel2b,
                      t.DeclarerLabel, t.Label2, t.Label3, t.Label4, t.TrickNsLabel, t.TrickEwLabel,
                      t.ContractLabelBd[0], t.ContractLabelBd[1], t.ContractLabelBd[2],
                      t.ContractLabelBd[3], t.DeclarerLabelBd[0], t.DeclarerLabelBd[1]})
        SetLabelCaption(l, -1, 1);
    SetLabelCaption(t.ContractLabel1a, 190, 1);
    SetLabelCaption(t.ContractLabel2a, 194, 1);
    // Label2 had only its font from the loop above; its text comes here.
    SetLabelCaption(t.Label2, 167, 1);
    SetLabelCaption(t.Label1, 165, 1);
    // Font 1, one size up, bold. It follows SetLabelCaption so that this font is the one that
    // stands.
    SetTermFont(t.Label1, 1, 1, true);
    SetLabelCaption(t.Label5, 166, 1);
    SetTermFont(t.Label5, 1, 1, true);
    SetLabelCaption(t.DummyLabel, 168, 2);
    SetTermFont(t.DummyLabel, 2, 0, true);
    for (QLabel* l : t.Bidding) SetLabelCaption(l, -1, 1);
    for (QLabel* l : t.SideLabel) SetLabelCaption(l, -1, 1);
    SetBigButtonCaption(t.AuctionStartBtn, Tx(161));
    SetBigButtonCaption(t.PlayStartBtn, Tx(162));
    SetBigButtonCaption(t.ContinueBtn, Tx(163));
    t.SessionStartLabel->setText(Tx(100) + "\n" + Tx(101) + "\n" + Tx(102));
    SetTermFont(t.SessionStartLabel, 1, 3, true);
    t.SessionStartLabel->setWordWrap(true);
    // Only the font is set; the texts shown in the status bar are left as they are.
    for (QLabel* l : {t.StatusBar0, t.StatusBar1, t.StatusBar2, t.StatusBar4}) SetTermFont(l, 2);
}

// ---------------------------------------------------------------- big buttons

namespace {
// What the button's frame and margins take from its width.
constexpr int BigButtonMargin = 16;
}  // namespace

// Each line is measured alone, and the widest decides. With the big buttons' 183 pixels a line may
// take 183 - 16 = 167; exactly 167 still fits.
bool CaptionFits(const QFont& font, const QString& text, int width) {
    const QFontMetrics fm(font);
    QString plain = text;
    // The ampersand marks the shortcut key and takes no room on the button.
    plain.remove('&');
    for (const QString& line : plain.split('\n'))
        if (fm.horizontalAdvance(line) > width - BigButtonMargin) return false;
    return true;
}

// Each call starts from the full size again, so a shorter caption after a language change gets its
// large font back.
void SetBigButtonCaption(QPushButton* b, const QString& text) {
    QFont font = Terms().font(1, 3);
    font.setBold(true);
    QString caption = text;
    if (!CaptionFits(font, caption, BigButtonWidth)) {
        // Two lines, broken at the blank nearest the middle.
        int best = -1;
        // In "Go to the next board" (20 characters, middle 10) the blanks are at 2, 5, 9 and 14; 9
        // is nearest and gives "Go to the" over "next board". On a tie the earlier blank stays,
        // because the comparison is strict.
        for (int i = 0; i < caption.size(); ++i)
            if (caption[i] == ' ' && (best < 0 || std::abs(i - int(caption.size()) / 2) <
                                                      std::abs(best - int(caption.size()) / 2)))
                best = i;
        // Without a blank best is -1, and a break at 0 would leave an empty first line; in both
        // cases the caption stays on one line.
        if (best > 0) caption[best] = '\n';
    }
    // Shrinks one point at a time, for captions with no usable blank as well as for broken ones.
    // The limit of 6 points ends the loop even when the caption is still too wide.
    while (!CaptionFits(font, caption, BigButtonWidth) && font.pointSize() > 6)
        font.setPointSize(font.pointSize() - 1);
    b->setFont(font);
    b->setText(caption);
}

}  // namespace mb
