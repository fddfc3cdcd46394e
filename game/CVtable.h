// The controls of the card table. TFormMain derives from TableControls, so
// every control is a member of the window under the name the design gives
// it, and its objectName is that name too (tests find them by it).
//
// Numbered controls are arrays, index 0 first: Image[k] is "Image<k+1>"
// (card suit*13 + rank, clubs ace first), PlayCard[p] is "PlayCard<p>",
// SideLabel[p], BidPanel[p], Bidding[p] by screen position, Shape[i] is
// "Shape<i+1>" (Shape[0] the bottom trick bar, Shape[13] the level line),
// ContractLabelBd[i] is "ContractLabelBd<i+1>", DeclarerLabelBd likewise.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>

#include "common/mbtypes.h"

class QFrame;
class QPushButton;
class QWidget;

namespace mb {

// A label that reports a left click (card images, trick cards).
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget* parent = nullptr) : QLabel(parent) {}
  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
};

struct TableControls {
    QWidget* Table = nullptr;  // the parent: the window's client area

    ClickLabel* Image[52] = {};
    ClickLabel* PlayCard[4] = {};

    QFrame* CenterPanel = nullptr;
    QLabel* SideLabel[4] = {};
    QLabel* DealerSide = nullptr;

    QFrame* BidPanel[4] = {};
    QLabel* Bidding[4] = {};

    QLabel* DummyShape = nullptr;
    QLabel* DummyLabel = nullptr;
    QLabel* CardSelectMark = nullptr;

    QFrame* InfoPanel = nullptr;
    QLabel* BoardNoLabel = nullptr;
    QLabel* DealerLabel = nullptr;
    QLabel* ContractLabel1a = nullptr;
    QLabel* ContractLabel1b = nullptr;
    QLabel* ContractLabel2a = nullptr;
    QLabel* ContractLabel2b = nullptr;
    QLabel* DeclarerLabel = nullptr;

    QFrame* AuctionPanel = nullptr;
    QLabel* Label5 = nullptr;  // heading, text 166
    QLabel* ContractLabelBd[4] = {};
    QLabel* DeclarerLabelBd[2] = {};

    QFrame* PlayPanel = nullptr;
    QLabel* Label1 = nullptr;  // heading, text 165
    QLabel* Label2 = nullptr;  // text 167
    QLabel* Label3 = nullptr;  // side names, North-South
    QLabel* Label4 = nullptr;  // East-West
    QLabel* TrickNsLabel = nullptr;
    QLabel* TrickEwLabel = nullptr;
    QFrame* Shape[14] = {};

    QPushButton* AuctionStartBtn = nullptr;
    QPushButton* PlayStartBtn = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QFrame* ButtonBorder = nullptr;
    QLabel* SessionStartLabel = nullptr;
    QFrame* UpperLine = nullptr;

    QWidget* StatusBar = nullptr;  // 16 pixels at the bottom of the table
    QLabel* StatusBar0 = nullptr;
    QLabel* StatusBar1 = nullptr;
    QLabel* StatusBar2 = nullptr;
    QLabel* StatusBar4 = nullptr;

    // Card pictures: the 52 faces in card order, and the four back designs
    // upright (v) and sideways (h).
    QPixmap CardImageListV[52];
    QPixmap BackV[4];
    QPixmap BackH[4];

    // How each seat was last drawn (face, position, first suit), so that a
    // hand turned face up with the same cards is still redrawn; -1 when
    // not drawn.
    int ShownKey[4] = {-1, -1, -1, -1};
};

// Creates every control as a child of parent, with its objectName, its
// colours and fonts, and the design captions of the language texts. The
// controls start hidden except the table's fixed parts; LayoutTable places
// them.
void CreateTableControls(QWidget* parent, TableControls& t);

// Sets the captions and fonts from the language texts again (after the
// texts were reloaded).
void SetTableCaptions(TableControls& t);

// The width of the three big buttons.
constexpr int BigButtonWidth = 183;
// A big button's caption in font 1 at its size plus 3, bold; a caption too
// wide for the button is broken into two lines at the blank nearest its
// middle, and the font is made smaller while it is still too wide.
void SetBigButtonCaption(QPushButton* b, const QString& text);
// Whether a caption (one or more lines) fits a button of the given width
// in that font.
bool CaptionFits(const QFont& font, const QString& text, int width);

}  // namespace mb
