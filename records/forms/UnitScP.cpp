/*
 * Presents a session's boards as a score sheet in a grid window, on paper or as a block of text
 * for a file. TFormScSheet does the common work; its two subclasses supply the text through
 * MakeText, the window position through Place and, for team matches, extra captions. Fill keeps a
 * copy of the session and the sheet built from it, and grid, printer and file are all fed from
 * that one sheet_. The widths in widths_ drive the geometry: ColumnX and GridWidth add them up,
 * and Lay aligns captions and totals with them. ShowSheet fills first, then sizes, places and
 * shows the window.
 */
#include "UnitScP.h"

#include <QApplication>
#include <QDateTime>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

#include "UnitFop1.h"
#include "records/CVcodePage.h"

namespace mb {

namespace {

constexpr int Margin = 8;  // left margin of the window, both sides
constexpr int RowHeight = 17;
constexpr int RowsVisible = 16;
constexpr int MinGridHeight = 50;
const QColor Teal(0, 128, 128);

std::string U8(int n) { return FTx(n).toStdString(); }

// The two tool-button pictures, drawn: a sheet going into a folder, a printer.
QIcon FileIcon() {
    QPixmap p(22, 22);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.setBrush(QColor(240, 200, 80));
    g.drawRect(2, 9, 18, 10);
    g.setBrush(Qt::white);
    g.drawRect(6, 2, 10, 12);
    for (int y = 5; y < 13; y += 3) g.drawLine(8, y, 14, y);
    return QIcon(p);
}

QIcon PrintIcon() {
    QPixmap p(22, 22);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.setBrush(Qt::white);
    g.drawRect(6, 2, 10, 7);
    g.setBrush(QColor(160, 160, 160));
    g.drawRect(2, 8, 18, 8);
    g.setBrush(Qt::white);
    g.drawRect(6, 13, 10, 7);
    return QIcon(p);
}

// Cells as a plain text grid draws them: the text one pixel from the
// edge, never cut short with an ellipsis (two digits fill the narrow
// columns), no selection or focus drawn; a cell with a background fills it.
class CellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // Only the spacer items made in Fill carry a background; for other cells the value is
        // invalid and nothing is filled.
        const QVariant bg = i.data(Qt::BackgroundRole);
        if (bg.canConvert<QBrush>()) p->fillRect(o.rect, bg.value<QBrush>());
        const QString text = i.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) return;
        // The view goes on using this painter for other cells, so font and pen must be put back.
        p->save();
        p->setFont(o.font);
        p->setPen(Teal);
        // A cell with no alignment set reads as 0, which falls back to left and vertically
        // centred.
        const int align = i.data(Qt::TextAlignmentRole).toInt();
        p->drawText(o.rect.adjusted(1, 0, -1, 0), align ? align : Qt::AlignLeft | Qt::AlignVCenter,
                    text);
        p->restore();
    }
};

}  // namespace

// Built anew for each fill, print and save, so these words follow the texts in force at that
// moment, while sheet_ keeps the ones it was made with.
SheetWords FormsSheetWords() {
    SheetWords w;
    w.partScore = U8(191);
    w.game = U8(192);
    w.passedOut = U8(193);
    // Texts 195 to 199 in strain order, the same numbering as 195 + strain in MakeLastDealTexts.
    for (int s = 0; s < 5; ++s) w.trump[s] = U8(195 + s);
    for (int seat = 0; seat < 4; ++seat) w.seatLetter[seat] = FSeatLetter(seat).toStdString();
    for (int side = 0; side < 2; ++side) w.sideLabel[side] = FSideLabel(side).toStdString();
    w.title = U8(450);
    w.dealCaption = U8(452);
    w.numberCaption = U8(453);
    w.targetCaption = U8(190);
    w.trumpCaption = U8(194);
    w.byCaption = U8(455);
    w.madeCaption = U8(456);
    w.downCaption = U8(457);
    w.scoreCaption = U8(410);
    w.totalCaption = U8(416);
    w.openCaption = U8(460);
    w.closedCaption = U8(461);
    w.diffCaption = U8(465);
    w.teamTotalCaption = U8(466);
    w.impCaption = U8(720);
    w.symbolNo = FormsText().SymbolNo();
    return w;
}

QString SheetDateTime() {
    // The pattern yields 19 characters, so the cut at 22 leaves it whole.
    return QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss").left(22);
}

// ------------------------------------------------------------ the printed page

void PrintSheetPage(QPrinter& printer, const SheetText& sheet, const SheetWords& w,
                    const QString& dateTime) {
    // The painter opens the print job; if that fails it stays inactive and nothing is drawn.
    QPainter p(&printer);
    if (!p.isActive()) return;
    // The printer as a text device: one line after the other from the top
    // of the printable area, a new page when the next line does not fit.
    QFont text = FormsText().Font(4);
    text.setPointSize(10);
    text.setBold(false);
    text.setStyleHint(QFont::TypeWriter);
    QFont title = FormsText().Font(1);
    title.setPointSize(13);
    title.setBold(true);
    const QRect page = p.viewport();
    // Measured for the printer and not the screen, since line height and widths have to be in the
    // printer's own pixels.
    const QFontMetrics tm(text, &printer);
    const int line = tm.lineSpacing();
    int y = 0;
    auto next = [&] {
        // y is the baseline of the last line printed. Twice the line height leaves room below the
        // new baseline for descending letters: with a page of 1000 and lines of 50, y = 900 still
        // moves to 950, but 950 starts a new page, where the line lands at 50.
        if (y + 2 * line > page.height()) {
            printer.newPage();
            y = 0;
        }
        y += line;
    };
    auto print = [&](const QString& s) {
        next();
        p.setFont(text);
        p.drawText(0, y, s);
    };
    const QString margin(sheet.margin, ' ');
    auto rule = [&] {
        next();
        // Blanks in strike-out style print as a line.
        const int x0 = tm.horizontalAdvance(margin);
        // The rule is as wide as ruleWidth blanks and starts after the margin's blanks, so it
        // matches the text columns as long as the font gives all characters one width.
        // strikeOutPos lifts it from the baseline to the middle of the letters.
        const int x1 = x0 + tm.horizontalAdvance(QString(sheet.ruleWidth, ' '));
        const int ym = y - tm.strikeOutPos();
        p.setPen(QPen(Qt::black, qMax(1, tm.lineWidth())));
        p.drawLine(x0, ym, x1, ym);
    };
    // Step 2: three empty lines, then the title and the date.
    for (int i = 0; i < 3; ++i) next();
    // A fourth step, after the three empty lines, gives the title a line of its own.
    next();
    p.setFont(text);
    int x = tm.horizontalAdvance(margin);
    p.setFont(title);
    const QString t = QString::fromStdString(w.title);
    p.drawText(x, y, t);
    // The date continues on the title's line, so the title is measured in its own larger font.
    x += QFontMetrics(title, &printer).horizontalAdvance(t);
    p.setFont(text);
    p.drawText(x, y, QString(12, ' ') + dateTime.left(22));
    // Steps 3 to 7.
    rule();
    // The one-room sheet has an extra empty line below its first rule.
    if (!sheet.team) next();
    for (const std::string& c : sheet.captions) print(margin + QString::fromStdString(c));
    rule();
    for (const std::string& r : sheet.rowLines) print(margin + QString::fromStdString(r));
    rule();
    // A team sheet prints its full totals line; the one-room sheet prints only the label, moved
    // right by one blank.
    print(margin + (sheet.team ? QString() : QString(" ")) +
          QString::fromStdString(sheet.team ? sheet.totalsLine : sheet.totalsLabel));
}

// ------------------------------------------------------------ the sheet window

TFormScSheet::TFormScSheet(QWidget* parent, bool team, const char* name)
    : QWidget(parent, Qt::Window), team_(team) {
    setObjectName(name);
    // The team sheet's last two columns: a spacer and the IMPs.
    widths_ = team ? std::vector<int>{23,  1,  115, 115, 13, 1,  22, 22, 41, 1, 115,
                                      115, 13, 1,   22,  22, 41, 1,  62, 1,  44}
                   : std::vector<int>{24, 1, 120, 120, 14, 1, 22, 22, 64};
    auto label = [this](const char* n) {
        auto* l = new QLabel(this);
        l->setObjectName(n);
        return l;
    };
    TitleLbl = label("TitleLbl");
    FileBtn = new QToolButton(this);
    FileBtn->setObjectName("FileBtn");
    FileBtn->setIcon(FileIcon());
    FileBtn->setIconSize(QSize(22, 22));
    PrintBtn = new QToolButton(this);
    PrintBtn->setObjectName("PrintBtn");
    PrintBtn->setIcon(PrintIcon());
    PrintBtn->setIconSize(QSize(22, 22));
    connect(FileBtn, &QToolButton::clicked, this, &TFormScSheet::FileBtnClick);
    connect(PrintBtn, &QToolButton::clicked, this, &TFormScSheet::PrintBtnClick);
    TopRule = new QFrame(this);
    TopRule->setObjectName("TopRule");
    TopRule->setFrameShape(QFrame::HLine);
    TopRule->setFrameShadow(QFrame::Sunken);

    // One row for each of the 32 board positions. Column 0 is the number, 2 to 4 are target, trump
    // and declarer, 6 to 8 made, down and score. A team sheet repeats 2 to 8 as 10 to 16 and adds
    // 18 for the difference and 20 for the IMPs. The columns in between are one-pixel spacers.
    StringGrid1 = new QTableWidget(32, int(widths_.size()), this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setShowGrid(false);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultSectionSize(RowHeight);
    StringGrid1->verticalHeader()->setMinimumSectionSize(RowHeight);
    // Without this the header would widen the one-pixel spacers to the style's minimum, and
    // ColumnX would no longer match the grid.
    StringGrid1->horizontalHeader()->setMinimumSectionSize(0);
    // A view does not own its delegate; the grid as parent deletes it.
    StringGrid1->setItemDelegate(new CellDelegate(StringGrid1));
    for (int c = 0; c < int(widths_.size()); ++c)
        StringGrid1->setColumnWidth(c, widths_[size_t(c)]);
    // Selected cells look like the others: no selection is visible.
    QPalette gp = StringGrid1->palette();
    gp.setColor(QPalette::Base, gp.color(QPalette::Window));
    gp.setColor(QPalette::Highlight, gp.color(QPalette::Window));
    gp.setColor(QPalette::Text, Teal);
    gp.setColor(QPalette::HighlightedText, Teal);
    StringGrid1->setPalette(gp);
    // Clicking a cell can make the view scroll sideways to show it whole. With the horizontal
    // scroll bar off the user could not scroll back, and the captions would stand over the wrong
    // columns.
    connect(StringGrid1, &QTableWidget::cellClicked, this,
            [this] { StringGrid1->horizontalScrollBar()->setValue(0); });

    DealLbl1 = ColumnLabel("DealLbl1", 0, 0, 1, 452);
    DealLbl2 = ColumnLabel("DealLbl2", 0, 0, 2, 453);
    const int rooms = team ? 2 : 1;
    for (int room = 0; room < rooms; ++room) {
        // For example, the target is column 2 in the open room and 10 in the closed room.
        const int o = room * 8;  // the closed room's columns follow the open room's
        const char* names[2][7] = {
            {"TargetLbl", "TrumpLbl", "ByLbl", "MadeLbl", "DownLbl", "ScoreLbl", "SideLbl"},
            {"CTargetLbl", "CTrumpLbl", "CByLbl", "CMadeLbl", "CDownLbl", "CScoreLbl", "CSideLbl"}};
        ColumnLabel(names[room][0], 2 + o, 2 + o, 2, 190);
        ColumnLabel(names[room][1], 3 + o, 3 + o, 2, 194);
        ColumnLabel(names[room][2], 4 + o, 4 + o, 2, 455);
        // Made and Down are wider than their columns: Made above, ending
        // over its column, Down below, starting over its own.
        ColumnLabel(names[room][3], 6 + o, 6 + o, 1, 456)->setProperty("align", "right");
        ColumnLabel(names[room][4], 7 + o, 7 + o, 2, 457)->setProperty("align", "left");
        ColumnLabel(names[room][5], 8 + o, 8 + o, 1, 410);
        // Passed -1 because the text is not fixed: SetCaptions writes the user's side into it.
        sideLabels_.push_back(ColumnLabel(names[room][6], 8 + o, 8 + o, 2, -1));
    }
    TotalLbl = label("TotalLbl");
}

// Only registers the label. Its text comes from SetCaptions and its place from Lay, so both have
// to run after the last label is added.
QLabel* TFormScSheet::ColumnLabel(const char* name, int first, int last, int row, int textNo) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    captions_.push_back({l, first, last, row, textNo});
    return l;
}

void TFormScSheet::SetCaptions() {
    setWindowTitle(FTx(450));
    FormsLabel(TitleLbl, 450, 1, 3);
    FileBtn->setToolTip(FTx(470));
    PrintBtn->setToolTip(FTx(471));
    for (const Caption& c : captions_) FormsLabel(c.label, c.textNo, 3, -1);
    // The shift turns a seat into its side: 0 and 1 give side 0, 2 and 3 give side 1. It follows
    // the loop above, which handles these labels with text number -1.
    for (QLabel* l : sideLabels_) l->setText(FSideLabel(session_.YourSeat >> 1));
    StringGrid1->setFont(FormsText().Font(4));
    TotalLbl->setFont(FormsText().Font(4));
    if (totalCaption_) FormsLabel(totalCaption_, 466, 4);
}

// Left edge of a column in window coordinates. One past the last column is allowed and gives the
// right edge of the cells; column 2 of the one-room sheet starts at 8 + 24 + 1 = 33 plus the
// frame.
int TFormScSheet::ColumnX(int column) const {
    int x = Margin + StringGrid1->frameWidth();
    for (int c = 0; c < column; ++c) x += widths_[size_t(c)];
    return x;
}

// Counts both frame edges and the permanent vertical scroll bar, so that no column is pushed out
// of sight.
int TFormScSheet::GridWidth() const {
    int w = 2 * StringGrid1->frameWidth() + StringGrid1->verticalScrollBar()->sizeHint().width();
    for (int v : widths_) w += v;
    return w;
}

// Rows 0 to 2 lie at 44, 60 and 76; row 3, at 92, is where the captions end and the grid is
// measured from.
int CaptionRowY(int row) { return 44 + 16 * row; }

void TFormScSheet::Lay() {
    const int gw = GridWidth();
    TitleLbl->adjustSize();
    TitleLbl->move(Margin, 6);
    PrintBtn->setGeometry(Margin + gw - 30, 4, 30, 30);
    FileBtn->setGeometry(Margin + gw - 64, 4, 30, 30);
    TopRule->setGeometry(Margin, 38, gw, 3);
    for (const Caption& c : captions_) {
        const int x = ColumnX(c.first);
        const int right = ColumnX(c.last + 1);
        c.label->adjustSize();
        // Numbers are right-aligned: so are their captions.
        const QString align = c.label->property("align").toString();
        // An align property decides first. Otherwise a label over a single column goes right when
        // it heads scores (8, 16), the difference (18) or the IMPs (20). Column 0 also divides by
        // 8, hence the test for first > 0.
        const bool number =
            align == "right" || (align.isEmpty() && c.first == c.last && c.first > 0 &&
                                 (c.first == 18 || c.first == 20 || c.first % 8 == 0));
        // A caption wider than its column grows away from the aligned edge: 40 pixels over a
        // 22-pixel number column start 18 pixels further left.
        const int w = qMax(c.label->sizeHint().width(), right - x);
        c.label->setGeometry(number ? right - w : x, CaptionRowY(c.row), w, 16);
        c.label->setAlignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                     : Qt::AlignLeft | Qt::AlignVCenter);
    }
    const int gridTop = CaptionRowY(3) + 2;
    const int totalsH = 24;
    // The grid takes the height left after the captions, the totals line and 6 spare pixels: a
    // window 400 high gives 400 - 94 - 24 - 6 = 276.
    const int gh = qMax(MinGridHeight, height() - gridTop - totalsH - 6);
    StringGrid1->setGeometry(Margin, gridTop, gw, gh);
    // With a team caption the totals start 6 pixels after it and lose the same amount of width, so
    // their right edge stays at the grid's.
    int tx = Margin;
    if (totalCaption_) {
        totalCaption_->adjustSize();
        totalCaption_->setGeometry(Margin, gridTop + gh + 4, totalCaption_->width(), totalsH);
        tx += totalCaption_->width() + 6;
    }
    TotalLbl->setGeometry(tx, gridTop + gh + 4, gw - (tx - Margin), totalsH);
}

void TFormScSheet::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Lay();
}

void TFormScSheet::keyPressEvent(QKeyEvent* e) {
    if (!CloseOnEscape(this, e)) QWidget::keyPressEvent(e);
}

void TFormScSheet::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    ReturnKeyboard(this);
}

void TFormScSheet::Fill(const ScoreSession& s) {
    // The copy comes before SetCaptions, which reads YourSeat from it, and also serves later for
    // the file dialog's directory.
    session_ = s;
    SetCaptions();
    const SheetWords w = FormsSheetWords();
    sheet_ = MakeText(s, w);
    // Deletes the old items, so rows not filled this time do not keep an earlier session's cells.
    // The spacer items go too and are made again below.
    StringGrid1->clearContents();
    auto put = [this](int row, int col, const std::string& text, bool number) {
        // The sheet's strings may be padded for fixed-width output; here alignment does that job,
        // so the blanks are removed.
        auto* item = new QTableWidgetItem(QString::fromStdString(TrimRight(text)).trimmed());
        item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                      : Qt::AlignLeft | Qt::AlignVCenter);
        item->setForeground(Teal);
        StringGrid1->setItem(row, col, item);
    };
    // The one-pixel spacer columns draw as rules between the rooms' cells.
    for (int col = 0; col < int(widths_.size()); ++col) {
        // A width of exactly 1 is what marks a spacer, so no column holding text may use it.
        if (widths_[size_t(col)] != 1) continue;
        for (int row = 0; row < 32; ++row) {
            auto* item = new QTableWidgetItem;
            item->setBackground(QColor(128, 128, 128));
            StringGrid1->setItem(row, col, item);
        }
    }
    for (const SheetRow& r : sheet_.rows) {
        // Positions count from 1 and grid rows from 0. A board not yet played shows just its
        // number.
        const int row = r.position - 1;
        put(row, 0, r.number, true);
        if (!r.played) continue;
        const int rooms = team_ ? 2 : 1;
        for (int room = 0; room < rooms; ++room) {
            const RoomCells& c = room == 0 ? r.open : r.closed;
            const int o = room * 8;
            put(row, 2 + o, c.target, false);
            put(row, 3 + o, c.trump, false);
            put(row, 4 + o, c.by, false);
            put(row, 6 + o, c.made, true);
            put(row, 7 + o, c.down, true);
            put(row, 8 + o, c.score, true);
        }
        if (team_) {
            put(row, 18, r.difference, true);
            put(row, 20, r.imps, true);
        }
    }
    TotalLbl->setText(QString::fromStdString(sheet_.totalsLabel));
    // The captions may have changed their text and font, so their sizes are worked out again even
    // when the window is not resized.
    Lay();
}

void TFormScSheet::ShowSheet(const ScoreSession& s, QWidget* mainWindow) {
    Fill(s);
    StringGrid1->clearSelection();
    StringGrid1->scrollToTop();
    StringGrid1->horizontalScrollBar()->setValue(0);
    // Only a window not on view is sized and placed; one already open keeps the height and
    // position the user gave it.
    if (!isVisible()) {
        const int gh = RowsVisible * RowHeight + 2 * StringGrid1->frameWidth();
        const int w = GridWidth() + 2 * Margin;
        // The same sum as in Lay, turned round: with a one-pixel frame the 16 rows need 274, and
        // 94 + 274 + 24 + 6 gives 398. The minimum replaces the 274 by 50.
        const int h = CaptionRowY(3) + 2 + gh + 24 + 6;
        setFixedWidth(w);
        setMinimumHeight(h - gh + MinGridHeight);
        setMaximumHeight(QWIDGETSIZE_MAX);
        resize(w, h);
        // Called after resize, because the team sheet centres itself by its own size.
        Place(mainWindow);
    }
    showNormal();
    raise();
    activateWindow();
}

void TFormScSheet::FileBtnClick() {
    if (!FormsText().Busy()) WriteTextFile();
}

void TFormScSheet::WriteTextFile() {
    const FileTarget t = AskFileTarget(this, FileKind::ScoreSheet, session_.FileDir);
    if (t.mode == FileTarget::None) return;
    // The block is made from sheet_, the sheet on view, and is the same whether the target is a
    // new file or an appended one.
    const std::string block =
        SheetFileBlock(sheet_, FormsSheetWords(), SheetDateTime().toStdString());
    // The text is UTF-8 until here and is converted just before writing. The result is not needed,
    // as WriteFileTarget reports a failure itself.
    WriteFileTarget(this, t, ToCodePage(block, FormsText().SymbolNo()));
}

void TFormScSheet::PrintOn(QPrinter& printer) {
    printer.setDocName("Zelvo MiniBridge  " + FTx(450));
    PrintSheetPage(printer, sheet_, FormsSheetWords(), SheetDateTime());
}

void TFormScSheet::PrintBtnClick() {
    if (FormsText().Busy()) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("PrintDialog");
    if (dialog.exec() != QDialog::Accepted) return;
    // Set only once the print dialog is accepted; each override cursor needs exactly one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintOn(printer);
    QApplication::restoreOverrideCursor();
}

// ------------------------------------------------------------ the two sheets

TFormScP1::TFormScP1(QWidget* parent) : TFormScSheet(parent, false, "FormScP1") { SetCaptions(); }

SheetText TFormScP1::MakeText(const ScoreSession& s, const SheetWords& w) const {
    return PracticeSheet(s.Open, s.BoardNo, s.NumDeals, s.YourSeat, w);
}

void TFormScP1::Place(QWidget* mainWindow) {
    if (mainWindow) move(mainWindow->frameGeometry().topLeft() + QPoint(75, 80));
}

TFormScP2::TFormScP2(QWidget* parent) : TFormScSheet(parent, true, "FormScP2") {
    OpenRoomLbl = ColumnLabel("OpenRoomLbl", 2, 8, 0, 460);
    ClosedRoomLbl = ColumnLabel("ClosedRoomLbl", 10, 16, 0, 461);
    ColumnLabel("DiffLbl", 18, 18, 2, 465);
    ColumnLabel("ImpLbl", 20, 20, 2, 720);
    TeamTotalLbl = new QLabel(this);
    TeamTotalLbl->setObjectName("TeamTotalLbl");
    // Assigned before SetCaptions, which gives this caption its text and font only when the
    // pointer is set; Lay then puts it in front of the totals.
    totalCaption_ = TeamTotalLbl;
    SetCaptions();
}

SheetText TFormScP2::MakeText(const ScoreSession& s, const SheetWords& w) const {
    return TeamSheet(s.Open, s.Closed, s.BoardNo, s.NumDeals, s.YourSeat, w);
}

void TFormScP2::Place(QWidget* mainWindow) {
    if (!mainWindow) return;
    // Centre upon centre: a main window centred at x = 300 and a sheet 820 wide give 300 - 409 =
    // -109, which the limit below raises to the left edge of the free screen area.
    QPoint at = mainWindow->frameGeometry().center() - rect().center();
    // The sheet with its IMPs is wider than the smallest table: beside a
    // main window at the screen's edge it stays on the screen.
    if (const QScreen* screen = mainWindow->screen()) {
        const QRect free = screen->availableGeometry();
        at.setX(qMax(at.x(), free.left()));
        at.setY(qMax(at.y(), free.top()));
    }
    move(at);
}

}  // namespace mb
