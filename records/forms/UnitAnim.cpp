/*
 * Replays the recorded play of a deal card by card on a drawn table. Opening a deal reads its
 * file, fills the labels and resets the review; from then on one internal step moves the position
 * forward, and the drawing is laid over it. A single timer serves two pauses, the one between
 * automatic cards and the one that clears a finished trick, and a property on it tells which is
 * running. Stepping back has no undo: it resets and replays up to the card before. The running and
 * clearing flags decide which commands are accepted at a given moment.
 */
#include "UnitAnim.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "common/mbnotation.h"
#include "records/CVteamFiles.h"

namespace mb {

namespace {

constexpr int ClientW = 611, ClientH = 350;
constexpr int TableW = 410;
// Indexed by seat number, as are the initials below; both only build object names, while the names
// on screen come from the notation set.
const char* const SeatWords[4] = {"North", "South", "East", "West"};
const char SeatInitial[4] = {'N', 'S', 'E', 'W'};
// Indexed by suit: clubs, diamonds, hearts, spades.
const QString SuitSymbol[4] = {QString::fromUtf8("\u2663"), QString::fromUtf8("\u2666"),
                               QString::fromUtf8("\u2665"), QString::fromUtf8("\u2660")};
bool RedSuit(int suit) { return suit == Diamonds || suit == Hearts; }

// Where a screen position's hand and played card go on the table.
struct Spot {
    QPoint hand;  // name label; the four holdings below it
    QPoint card;  // the played card
};
// Indexed by screen position, not by seat; Place translates one into the other.
constexpr Spot Spots[4] = {
    {{150, 250}, {183, 178}},  // bottom
    {{12, 118}, {128, 138}},   // left
    {{150, 6}, {183, 98}},     // top
    {{290, 118}, {238, 138}},  // right
};

// Ranks in the notation's letters: honours from the set, then the digits.
QString RanksText(RankMask m) {
    if (!m) return "-";
    const Notation& n = NotationOf(FormsText().SymbolNo());
    QString s;
    // Bit 0 is the highest rank, so counting up lists a holding from the top. Bits 0 to 4 are the
    // honours and 5 to 12 the digits 9 down to 2: bits 0 and 6 give the first honour and then 8.
    for (int r = 0; r < 13; ++r) {
        if (!(m & (1u << r))) continue;
        s += r < 5 ? QString::fromUtf8(n.honour[r]) : QString(QChar("98765432"[r - 5]));
    }
    return s;
}

QString RankText(int rank) {
    const Notation& n = NotationOf(FormsText().SymbolNo());
    // Same rank order as in RanksText; rank must be 0 to 12, as nothing checks it here.
    return rank < 5 ? QString::fromUtf8(n.honour[rank]) : QString(QChar("98765432"[rank - 5]));
}

QToolButton* ToolButton(QWidget* parent, const char* name, const QString& glyph) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(glyph);
    b->setFixedSize(30, 26);
    return b;
}

// What the next timeout of ReviewTimer has to do, stored in the timer's "pending" property.
enum Pending { PendingNone, PendingClear, PendingAuto };

}  // namespace

TFormAnim::TFormAnim(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FormAnim");
    setFixedSize(ClientW, ClientH);
    auto label = [](QWidget* p, const QString& name) {
        auto* l = new QLabel(p);
        l->setObjectName(name);
        return l;
    };

    // The green table with the four hands and the played cards.
    TableFrame = new QFrame(this);
    TableFrame->setObjectName("TableFrame");
    TableFrame->setGeometry(0, 0, TableW, ClientH);
    // Without auto-fill the frame would not paint the palette's window colour.
    TableFrame->setAutoFillBackground(true);
    QPalette green = TableFrame->palette();
    green.setColor(QPalette::Window, QColor(0, 112, 56));
    green.setColor(QPalette::WindowText, Qt::white);
    TableFrame->setPalette(green);
    // Holds all that belongs to the record, so ReadRecord can hide it in one call and leave the
    // bare green table.
    Panel1 = new QFrame(TableFrame);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, TableW, ClientH);
    for (int seat = 0; seat < 4; ++seat) {
        const QString w = SeatWords[seat];
        NameLbl[seat] = label(Panel1, w + "1Lbl");
        for (int suit = 0; suit < 4; ++suit) {
            HoldingLbl[seat][suit] = label(Panel1, w + "Holding" + QString::number(suit));
            // ShowHoldings writes HTML spans into these labels.
            HoldingLbl[seat][suit]->setTextFormat(Qt::RichText);
        }
        WonShape[seat] = new QFrame(Panel1);
        WonShape[seat]->setObjectName(QString("Won%1Shape").arg(SeatInitial[seat]));
        WonShape[seat]->setFixedSize(12, 12);
        WonShape[seat]->setStyleSheet(
            "background: #00ffff; border: 1px solid #005050; border-radius: 6px;");
        CardSuitLbl[seat] = label(Panel1, QString("Card1%1Lbl").arg(SeatInitial[seat]));
        CardRankLbl[seat] = label(Panel1, QString("Card2%1Lbl").arg(SeatInitial[seat]));
        // A played card is two labels, the suit above the rank; the height of 22 is also the
        // offset Place uses between them.
        for (QLabel* c : {CardSuitLbl[seat], CardRankLbl[seat]}) {
            c->setAlignment(Qt::AlignCenter);
            c->setAutoFillBackground(true);
            c->setFixedSize(36, 22);
        }
    }
    ClaimLbl = label(Panel1, "ClaimLbl");
    ClaimLbl->setAlignment(Qt::AlignCenter);
    ClaimLbl->setWordWrap(true);
    ClaimLbl->setGeometry(40, 150, TableW - 80, 50);
    ClaimLbl->setStyleSheet("background: #fffff0; color: black; border: 1px solid black;");

    // The right-hand side: the deal, the contract and result, the controls.
    const int x = TableW + 8, w = ClientW - x - 8;
    TitleLabel = label(this, "TitleLabel");
    TitleLabel->setGeometry(x, 6, w, 22);
    BoradNoLbl = label(this, "BoradNoLbl");
    BoradNoLbl->setGeometry(x, 32, w, 18);
    DealerLbl = label(this, "DealerLbl");
    DealerLbl->setGeometry(x, 50, w, 18);
    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->setGeometry(x, 72, w, 112);
    ContractLbl1a = label(Panel2, "ContractLbl1a");
    ContractLbl1b = label(Panel2, "ContractLbl1b");
    ContractLbl2a = label(Panel2, "ContractLbl2a");
    ContractLbl2b = label(Panel2, "ContractLbl2b");
    DeclarerLbl = label(Panel2, "DeclarerLbl");
    MakeDownLbl = label(Panel2, "MakeDownLbl");
    ScoreLbl = label(Panel2, "ScoreLbl");
    ContractLbl1a->setGeometry(6, 4, 70, 18);
    ContractLbl1b->setGeometry(76, 4, w - 82, 18);
    ContractLbl2a->setGeometry(6, 22, 70, 18);
    ContractLbl2b->setGeometry(76, 22, w - 82, 18);
    DeclarerLbl->setGeometry(6, 42, w - 12, 18);
    MakeDownLbl->setGeometry(6, 62, w - 12, 18);
    ScoreLbl->setGeometry(6, 84, w - 12, 18);
    TrickNsLabel = label(this, "TrickNsLabel");
    TrickNsLabel->setGeometry(x, 190, w / 2, 18);
    TrickEwLabel = label(this, "TrickEwLabel");
    TrickEwLabel->setGeometry(x + w / 2, 190, w / 2, 18);

    StartPosButton = ToolButton(this, "StartPosButton", QString::fromUtf8("|\u25c0"));
    PrevCardButton = ToolButton(this, "PrevCardButton", QString::fromUtf8("\u25c0"));
    StopButton = ToolButton(this, "StopButton", QString::fromUtf8("\u25a0"));
    NextCardButton = ToolButton(this, "NextCardButton", QString::fromUtf8("\u25b6"));
    AutomateButton = ToolButton(this, "AutomateButton", QString::fromUtf8("\u25b6\u25b6"));
    // Buttons 30 wide at steps of 36 end at 4 * 36 + 30 = 174, inside the 185 of the column.
    int bx = x;
    for (QToolButton* b :
         {StartPosButton, PrevCardButton, StopButton, NextCardButton, AutomateButton}) {
        b->move(bx, 216);
        bx += 36;
    }
    FastLbl = label(this, "FastLbl");
    SlowLbl = label(this, "SlowLbl");
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName("TrackBar1");
    // Low values lie at the Fast end and high ones at the Slow end; the value goes as it is to the
    // functions that work out the pauses.
    TrackBar1->setRange(-3, 6);
    TrackBar1->setValue(0);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setPageStep(1);
    FastLbl->setGeometry(x, 252, 40, 20);
    TrackBar1->setGeometry(x + 40, 250, w - 80, 26);
    SlowLbl->setGeometry(x + w - 38, 252, 38, 20);
    SlowLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CloseButton = new QPushButton(this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setGeometry(x + w - 90, ClientH - 38, 90, 28);

    ReviewTimer = new QTimer(this);
    ReviewTimer->setObjectName("ReviewTimer");
    // Each timeout runs one step, and that step starts the next pause itself if there is to be
    // one.
    ReviewTimer->setSingleShot(true);
    connect(ReviewTimer, &QTimer::timeout, this, &TFormAnim::ReviewTimerTimer);
    connect(StartPosButton, &QToolButton::clicked, this, &TFormAnim::ResetReview);
    connect(PrevCardButton, &QToolButton::clicked, this, &TFormAnim::PrevCard);
    connect(StopButton, &QToolButton::clicked, this, &TFormAnim::Stop);
    connect(NextCardButton, &QToolButton::clicked, this, &TFormAnim::NextCard);
    connect(AutomateButton, &QToolButton::clicked, this, &TFormAnim::Automatic);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // Both calls touch nearly all the widgets, so they come after the last one is created.
    SetCaptions();
    Place();
}

// Runs again at each Open, so texts or fonts changed since the last deal take effect.
void TFormAnim::SetCaptions() {
    setWindowTitle(FTx(520));
    FormsLabel(TitleLabel, 521, 1);
    // A longer title (French, Japanese) takes a smaller size, never a cut.
    QFont title = TitleLabel->font();
    // Starts from the full size, which FormsLabel has just set again, and goes down in half
    // points. The limit of 6 ends the loop for a text that never fits, and a font sized in pixels
    // reports -1 and is left alone.
    while (QFontMetrics(title).horizontalAdvance(TitleLabel->text()) > TitleLabel->width() &&
           title.pointSizeF() > 6)
        title.setPointSizeF(title.pointSizeF() - 0.5);
    TitleLabel->setFont(title);
    // Text number -1 sets only the font; FillLabels and ShowCounts write these captions.
    for (QLabel* l : {BoradNoLbl, DealerLbl, TrickNsLabel, TrickEwLabel}) FormsLabel(l, -1, 3);
    for (QLabel* l : {ContractLbl1a, ContractLbl1b, ContractLbl2a, ContractLbl2b, DeclarerLbl,
                      MakeDownLbl, ScoreLbl})
        FormsLabel(l, -1, 3);
    FormsLabel(ContractLbl1a, -1, 3);
    ContractLbl1a->setText(FTx(190) + ":");
    ContractLbl2a->setText(FTx(194) + ":");
    FormsLabel(FastLbl, 526, 2);
    FormsLabel(SlowLbl, 525, 2);
    FormsLabel(ClaimLbl, -1, 3);
    StartPosButton->setToolTip(FTx(540));
    PrevCardButton->setToolTip(FTx(541));
    StopButton->setToolTip(FTx(542));
    NextCardButton->setToolTip(FTx(543));
    AutomateButton->setToolTip(FTx(544));
    FormsButton(CloseButton, 3, 3);
    for (int seat = 0; seat < 4; ++seat) {
        FormsLabel(NameLbl[seat], -1, 3);
        for (QLabel* h : HoldingLbl[seat]) FormsLabel(h, -1, 4);
        QFont big = FormsText().Font(4, 2);
        CardSuitLbl[seat]->setFont(big);
        CardRankLbl[seat]->setFont(big);
    }
}

// Every seat's labels at its screen position, the user at the bottom.
void TFormAnim::Place() {
    for (int seat = 0; seat < 4; ++seat) {
        // The table row is the user's seat and the column the seat to place; position 0 is the
        // bottom.
        const Spot& s = Spots[SeatPosition[yourSeat_ & 3][seat]];
        NameLbl[seat]->setGeometry(s.hand.x(), s.hand.y(), 118, 18);
        // The offset comes to 104, so the 12 wide marker ends at 116, just inside the right edge
        // of the 118 wide name label.
        WonShape[seat]->move(s.hand.x() - 2 + 120 - 14, s.hand.y() + 3);
        // Spades - k runs from spades to clubs while the row moves down: spades at 20 below the
        // name, clubs at 20 + 54 = 74.
        for (int k = 0; k < 4; ++k)  // spades first
            HoldingLbl[seat][Spades - k]->setGeometry(s.hand.x(), s.hand.y() + 20 + 18 * k, 118,
                                                      18);
        CardSuitLbl[seat]->move(s.card);
        CardRankLbl[seat]->move(s.card + QPoint(0, 22));
    }
}

int TFormAnim::ReviewSpeed() const { return TrackBar1->value(); }

// ------------------------------------------------------------ reading

bool TFormAnim::ReadRecord(const QString& programDir, int n) {
    QFile f(programDir + QString::fromStdString(ResultFileName(n)));
    // Where file names are case-sensitive the file may carry the lower-case name; the first name
    // wins when both exist.
    if (!f.exists()) f.setFileName(programDir + "autorslt.b" + QString::number(n));
    QByteArray bytes;
    // A file that cannot be opened leaves bytes empty and so ends in the same failure as one that
    // is too short.
    if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    // The error line and the result line come first.
    int from = 0;
    // Leaves from at the first byte after the second line end, or at -1 when there are fewer than
    // two. With an empty line and a result line of 15 characters, both ended by CR LF, from goes
    // 0, 2, 19.
    for (int k = 0; k < 2 && from >= 0; ++k) {
        const int e = bytes.indexOf('\n', from);
        from = e < 0 ? -1 : e + 1;
    }
    HandRecordRead r;
    // from is tested before it is used as an offset, since -1 would point in front of the buffer.
    const bool ok =
        n >= 1 && from >= 0 &&
        ReadHandRecord(std::string_view(bytes.constData() + from, size_t(bytes.size() - from)), r);
    ReviewFailed = !ok;
    Panel1->setVisible(ok);
    Panel2->setVisible(ok);
    if (!ok) {
        // Over the window that asked (this one is hidden), which then has
        // the keyboard again.
        QWidget* owner = isVisible() || !parentWidget() ? this : parentWidget();
        QMessageBox::critical(owner, FTx(10), FTx(35));
        if (owner != this) owner->activateWindow();
        return false;
    }
    // The members change only after a good read; a failed one leaves the previous deal's data in
    // them, and ReviewFailed tells the two apart.
    Record = r.board;
    RecordNotation = r.symbolNo;
    ScoreText = r.scoreText;
    DealerName = QString::fromStdString(r.dealerName);
    // Any declarer outside 0 to 3 becomes -1, which the other methods take to mean that there is
    // no play to show.
    RecordDeclarer = Record.declarer >= 0 && Record.declarer <= 3 ? Record.declarer : -1;
    return true;
}

void TFormAnim::FillLabels() {
    BoradNoLbl->setText(FTx(186) + " " + QString::number(Record.boardNo));
    // The record's own words: it may be in another notation than the game's now.
    DealerLbl->setText(FTx(187) + ": " + DealerName);
    // Cleared first because a deal without a declarer returns early and would otherwise keep the
    // previous deal's texts.
    ContractLbl2b->clear();
    DeclarerLbl->clear();
    MakeDownLbl->clear();
    ScoreLbl->clear();
    if (RecordDeclarer < 0) {
        ContractLbl1b->setText(FTx(193));
        return;
    }
    ContractLbl1b->setText(FTx(Record.contract.c[0] == '1' ? 191 : 192));
    // The contract's first character is the level and its second the strain; an unknown strain
    // leaves the label empty.
    const int strain = StrainFromLetter(Record.contract.c[1]);
    ContractLbl2b->setText(strain >= 0 ? FTx(195 + strain) : QString());
    DeclarerLbl->setText(FTx(170) + ": " + FSeatName(RecordDeclarer));
    if (Record.result >= 0) {
        // The record's number: the tricks over six.
        MakeDownLbl->setText(FTx(400) + "  " + QString::number(Record.result) + " " + FTx(403));
    } else {
        // A result of -2 shows as 2; only one down takes the text of its own.
        const int down = -Record.result;
        MakeDownLbl->setText(FTx(401) + "  " + QString::number(down) + " " +
                             FTx(down == 1 ? 402 : 403));
    }
    ScoreLbl->setText(QString::fromStdString(ScoreText).trimmed());
}

// Shows deal n from its start. Stop has to come first, as ResetReview does nothing while a review
// is running, and the seat has to be set before Place uses it. The window is hidden before the
// read, so an error message appears over the parent and not over a half-filled form.
void TFormAnim::Open(const ScoreSession& session, int n) {
    Stop();
    yourSeat_ = session.YourSeat;
    position_ = n;
    SetCaptions();
    Place();
    if (isVisible()) hide();
    if (!ReadRecord(session.ProgramDir, n)) {
        hide();
        return;
    }
    FillLabels();
    ResetReview();
    show();
    raise();
    activateWindow();
}

// ------------------------------------------------------------ the review

QString TFormAnim::CellOf(int trick, int seat) const {
    // Takes exactly the three characters of the cell, which is what NextCard compares with " - ",
    // "C l" and "C o".
    return QString::fromLatin1(Record.play.trick[trick][TrickCell(seat)].view().data(), 3);
}

void TFormAnim::HideTrick() {
    for (int seat = 0; seat < 4; ++seat) {
        CardSuitLbl[seat]->hide();
        CardRankLbl[seat]->hide();
    }
}

void TFormAnim::ShowHoldings(int seat) {
    for (int suit = 0; suit < 4; ++suit) {
        const QString color = RedSuit(suit) ? "#ff4040" : "#000000";
        HoldingLbl[seat][suit]->setText(
            QString("<span style='color:%1; background:white'>&nbsp;%2&nbsp;</span> %3")
                .arg(color, SuitSymbol[suit], RanksText(ShownHolding[seat][suit])));
    }
}

void TFormAnim::ShowCounts() {
    TrickNsLabel->setText(FSideLabel(0) + ": " + QString::number(ReviewNs));
    TrickEwLabel->setText(FSideLabel(1) + ": " + QString::number(ReviewEw));
}

// Back to the position before the first card. It refuses while the play runs, so a caller that
// must succeed clears ReviewRunning first.
void TFormAnim::ResetReview() {
    if (ReviewRunning) return;
    // Stopping the timer and dropping ClearPending together cancels a clearing pause; with the
    // flag left set, the step buttons would stay dead.
    ReviewTimer->stop();
    ReviewTimer->setProperty("pending", PendingNone);
    ClearPending = false;
    ClaimLbl->hide();
    HideTrick();
    for (QFrame* m : WonShape) m->hide();
    const int dummy = RecordDeclarer >= 0 ? PartnerOf(RecordDeclarer) : -1;
    for (int seat = 0; seat < 4; ++seat) {
        NameLbl[seat]->setText(FSeatName(seat) + (seat == dummy ? " (" + FTx(168) + ")" : ""));
        // hands is a flat array with four suits to a seat: seat 2, suit 1 is entry 9. The holdings
        // are copied because Advance removes cards from them, while Record must keep the full deal
        // for the next reset.
        for (int suit = 0; suit < 4; ++suit)
            ShownHolding[seat][suit] = Record.hands[seat * 4 + suit];
        ShowHoldings(seat);
    }
    ReviewTrick = 0;
    ReviewCard = 0;
    ReviewRunning = false;
    ReviewNs = ReviewEw = 0;
    // Whatever pause was cut short (the clearing before a new trick too),
    // the buttons are the user's again.
    SetButtons(true);
    if (RecordDeclarer >= 0) {
        ReviewSeat = NextSeat[RecordDeclarer];  // the opening leader
        WonShape[ReviewSeat]->show();
    }
    ShowCounts();
}

// One card internally: the trick's winner counted after its fourth card,
// the next trick led by that winner, the card taken from its holding.
void TFormAnim::Advance() {
    const PlayRecord& play = Record.play;
    // ReviewCard still counts the cards before this one, so 3 means the trick's fourth card is
    // being played now.
    if (ReviewCard == 3) {
        for (QFrame* m : WonShape) m->hide();
        // Cell 4 of a trick, after the four card cells, names its winner; an unreadable letter
        // counts for neither side.
        const int w = SeatFromLetter(play.trick[ReviewTrick][4].c[1]);
        if (w >= 0) {
            (SideOf(w) == 0 ? ReviewNs : ReviewEw) += 1;
            WonShape[w]->show();
        }
    }
    // The previous trick is complete, so this card leads the next one. Without a readable winner
    // ReviewSeat stays as it is, which after four steps round the table is the old leader again.
    if (ReviewCard == 4) {
        const int w = SeatFromLetter(play.trick[ReviewTrick][4].c[1]);
        if (w >= 0) ReviewSeat = w;
        // No bound is checked here: the callers must not advance past the fourth card of trick
        // index 12.
        ReviewTrick += 1;
        ReviewCard = 0;
    }
    int suit = 0, rank = 0;
    // A cell that holds no card leaves holdings and labels alone, but the counters and the seat
    // below still move on.
    if (ParseCardCode(play.trick[ReviewTrick][TrickCell(ReviewSeat)].view(), suit, rank)) {
        // Clears the card's bit: a holding with bits 0, 1 and 2 loses bit 2 for rank 2 and keeps 0
        // and 1.
        ShownHolding[ReviewSeat][suit] &= RankMask(~(1u << rank));
        CardSuitLbl[ReviewSeat]->setText(SuitSymbol[suit]);
        QPalette p = CardSuitLbl[ReviewSeat]->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, RedSuit(suit) ? QColor(220, 0, 0) : Qt::black);
        CardSuitLbl[ReviewSeat]->setPalette(p);
        CardRankLbl[ReviewSeat]->setPalette(p);
        CardRankLbl[ReviewSeat]->setText(RankText(rank));
    }
    ReviewCard += 1;
    // ReviewSeat moves on to the next player at once, so ShowCard needs this to find the card just
    // played.
    lastSeat_ = ReviewSeat;
    ReviewSeat = NextSeat[ReviewSeat];
}

// Advance and show the card at its seat's place.
void TFormAnim::ShowCard() {
    // The four cards of a finished trick must go before the next lead is shown; after the clearing
    // pause they are hidden already.
    if (ReviewCard == 4) HideTrick();
    Advance();
    const int seat = lastSeat_;
    ShowHoldings(seat);
    CardSuitLbl[seat]->show();
    CardRankLbl[seat]->show();
    CardSuitLbl[seat]->raise();
    CardRankLbl[seat]->raise();
    ShowCounts();
}

// Decides what one step forward does: a card, the words of a claim, the end of the play, or the
// pause before a new trick. The branches that finish here go through AfterCard, which sets the
// next pause or gives the buttons back.
void TFormAnim::NextCard() {
    if (ClearPending || ReviewFailed || RecordDeclarer < 0) {
        if (RecordDeclarer < 0) ReviewRunning = false;
        // During the clearing pause the call does nothing, because the timer already holds the
        // next step and AfterCard could restart it for another purpose.
        if (!ClearPending) AfterCard();
        return;
    }
    // 1. After the fourth card of the last trick there is nothing more.
    if (ReviewTrick == 12 && ReviewCard == 4) {
        ReviewRunning = false;
        AfterCard();
        return;
    }
    // 2. Within a trick a card is shown at once.
    if (ReviewCard < 4 && CellOf(ReviewTrick, ReviewSeat) != " - ") {
        ShowCard();
        AfterCard();
        return;
    }
    // The play ended with a claim or a concession: its words stand in the
    // first card cell of the next trick.
    const QString next = ReviewTrick < 12 ? CellOf(ReviewTrick + 1, South) : QString();
    // ReviewCard below 4 here means the play broke off within a trick, which ends the review even
    // without claim words.
    if (next == "C l" || next == "C o" || ReviewCard < 4) {
        if (next == "C l" || next == "C o") {
            ClaimLbl->setText(FTx(next == "C l" ? 530 : 531));
            ClaimLbl->show();
            ClaimLbl->raise();
        }
        ReviewRunning = false;
        AfterCard();
        return;
    }
    // 3. The trick is complete: clear the centre, a pause, then the lead.
    HideTrick();
    // Draws the emptied centre now instead of at the next paint event.
    repaint();
    // Keeps the step and automatic commands out until the timer has shown the lead; only
    // ResetReview can cut the pause short.
    ClearPending = true;
    ReviewTimer->setProperty("pending", PendingClear);
    ReviewTimer->start(PauseBeforeClearing(ReviewSpeed()));
}

void TFormAnim::ReviewTimerTimer() {
    const int what = ReviewTimer->property("pending").toInt();
    // Reset before acting, because the step below may start a new pause and write its own value
    // here.
    ReviewTimer->setProperty("pending", PendingNone);
    if (what == PendingClear) {
        // Cleared before the card is shown, so that the next command or automatic step is accepted
        // again.
        ClearPending = false;
        ShowCard();
        AfterCard();
    } else if (what == PendingAuto) {
        AutoStep();
    }
}

// Closes each step: while running it sets the pause to the next card, with a separate length after
// a full trick; otherwise it ends the run.
void TFormAnim::AfterCard() {
    if (ReviewRunning) {
        ReviewTimer->setProperty("pending", PendingAuto);
        ReviewTimer->start(ReviewCard == 4 ? PauseAfterTrick(ReviewSpeed())
                                           : PauseAfterCard(ReviewSpeed()));
    } else if (!StartPosButton->isEnabled()) {
        SetButtons(true);
    }
}

void TFormAnim::AutoStep() {
    if (!ReviewRunning) {
        SetButtons(true);
        return;
    }
    NextCard();
}

void TFormAnim::Automatic() {
    // A passed-out deal, a failed read or a pause in progress leaves nothing to automate.
    if (ReviewRunning || ClearPending || ReviewFailed || RecordDeclarer < 0) return;
    // Set before AutoStep, which would otherwise take the run as stopped. The first card comes at
    // once unless a finished trick has to be cleared first.
    ReviewRunning = true;
    SetButtons(false);
    AutoStep();
}

void TFormAnim::Stop() {
    // In the clearing case this line alone ends the run: the timeout shows its card, and AfterCard
    // then finds the flag down and enables the buttons.
    ReviewRunning = false;
    // Waiting for the next card: stop now. Clearing the centre: the card
    // that follows is shown, then the buttons come back.
    if (ReviewTimer->isActive() && ReviewTimer->property("pending").toInt() == PendingAuto) {
        ReviewTimer->stop();
        ReviewTimer->setProperty("pending", PendingNone);
        SetButtons(true);
    }
}

void TFormAnim::SetButtons(bool enabled) {
    // StopButton is left out, since it must work while the others are disabled.
    const std::initializer_list<QWidget*> buttons{StartPosButton, PrevCardButton, NextCardButton,
                                                  AutomateButton, CloseButton};
    // The keyboard follows the play: on Stop while it runs (a key that
    // started it can stop it), on Automatic again once it has stopped.
    QWidget* focus = focusWidget();
    if (!enabled && std::find(buttons.begin(), buttons.end(), focus) != buttons.end())
        StopButton->setFocus(Qt::OtherFocusReason);
    // Comes before the focus goes back to AutomateButton, because a disabled widget cannot take
    // it.
    for (QWidget* b : buttons) b->setEnabled(enabled);
    if (enabled && focus == StopButton) AutomateButton->setFocus(Qt::OtherFocusReason);
}

void TFormAnim::PrevCard() {
    if (ReviewRunning || ClearPending || RecordDeclarer < 0) return;
    if (ReviewTrick == 0 && ReviewCard == 0) return;
    // The target is worked out before ResetReview sets both counters to 0.
    int trick = ReviewTrick, cards = ReviewCard - 1;
    // Only the lead of this trick shown: back to the previous trick complete.
    if (cards == 0 && trick > 0) {
        trick -= 1;
        cards = 4;
    }
    ResetReview();
    // Whole tricks are replayed without drawing cards; Advance still counts the tricks and moves
    // the winner's marker.
    for (int t = 0; t < trick; ++t)
        for (int k = 0; k < 4; ++k) Advance();
    HideTrick();
    for (int k = 0; k < cards; ++k) ShowCard();
    // Advance changes the holdings without redrawing them, and ShowCard redraws only the seat that
    // played, so all four are drawn here.
    for (int seat = 0; seat < 4; ++seat) ShowHoldings(seat);
    ShowCounts();
}

// Refuses to close during a run. Disabling CloseButton is not enough for that, since the title bar
// and the keyboard can close the window too.
void TFormAnim::closeEvent(QCloseEvent* e) {
    if (ReviewRunning) {
        e->ignore();
        return;
    }
    e->accept();
}

}  // namespace mb
