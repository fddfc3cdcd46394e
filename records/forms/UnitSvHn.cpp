/*
 * Saves or prints the deals the user ticks in a dialog of up to 32 check boxes. Run copies the
 * session and shows the dialog; the Save and Print clicks first turn the ticks into marks, then
 * pass the marked deals on, and close the dialog whatever came of it. Saving builds the whole new
 * file content in memory, old deals first, and writes it in one call. Printing has two stages:
 * HandsPages lays the deals out as lines of fixed-width cells, and PrintPages measures and draws
 * those lines.
 */
#include "UnitSvHn.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <memory>

#include "CVformsEnv.h"
#include "common/mbnotation.h"
#include "common/mbtext.h"
#include "records/CVatomicFile.h"
#include "records/CVpbn.h"

namespace mb {

namespace {

constexpr int Margin = 10;       // blanks before every printed line
constexpr int ColumnWidth = 35;  // one diagram
constexpr int RuleWidth = 102;   // blanks of a rule
// Three diagrams side by side in four rows make 12 deals a page.
constexpr int Across = 3, RowsPerPage = 4;

QString ErrorCaption() { return FTx(10); }

// ------------------------------------------------------------ saving

void WaitProcessing(int ms) {
    // processEvents comes back once the queue is empty, so the loop calls it again until the time
    // is up, each time with what is left of it as the limit.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(ms - clock.elapsed()));
}

std::string Today() { return QDate::currentDate().toString("yyyy.MM.dd").toStdString(); }

// ------------------------------------------------------------ printing

// Columns are cells of the fixed-pitch font, where a Chinese or Japanese
// character takes two (as its two bytes in the code pages of those
// languages did).
int Cells(QChar c) { return c.unicode() >= 0x2E80 && c.unicode() < 0xFF61 ? 2 : 1; }

// s cut to at most width cells; cells gets the cells it takes.
QString Cut(const QString& s, int width, int& cells) {
    QString out;
    cells = 0;
    for (QChar c : s) {
        // Stops before the character that would not fit, so a two-cell character at the edge is
        // dropped whole and the result can be a cell short: at width 3, two such characters give
        // one character and cells = 2.
        if (cells + Cells(c) > width) break;
        out += c;
        cells += Cells(c);
    }
    return out;
}

// s cut to at most width cells and padded with blanks to exactly that.
QString Fit(const QString& s, int width) {
    int cells;
    const QString out = Cut(s, width, cells);
    // The padding is counted in cells, not characters, and makes up the cell Cut may leave over.
    // Columns after wide characters depend on this.
    return out + QString(width - cells, ' ');
}

QString SeatName8(int seat) { return Fit(FSeatName(seat), 8); }

// The notation's suit label, two columns.
QString SuitLabel(int suit) {
    return Fit(QString::fromUtf8(NotationOf(FormsText().SymbolNo()).strain[suit]), 2);
}

// The holding text with the notation's honour letters, 14 columns.
QString PrintedHolding(RankMask m, bool tenAsT) {
    const Notation& n = NotationOf(FormsText().SymbolNo());
    QString s;
    for (char c : HoldingText(m, tenAsT)) {
        // strchr also finds the closing zero of its string, hence the test of c as well. The
        // offset picks the notation's letter: Q stands at 2, so honour[2] is printed; characters
        // outside the five stay as they are.
        const char* p = std::strchr("AKQJT", c);
        s += (c && p) ? QString::fromUtf8(n.honour[p - "AKQJT"]) : QString(QChar(c));
    }
    return Fit(s, HoldingWidth);
}

// Line k (1..17) of one deal's 35-column diagram.
QString DiagramLine(const HandDeal& d, int k, bool tenAsT) {
    auto holding = [&](int seat, int suit) {
        return PrintedHolding(d.hands[seat * 4 + suit], tenAsT);
    };
    // Suits run downwards from Spades, one a line. The width is 9 + 2 + 14 + 10 = 35.
    auto single = [&](int seat, int line) {  // lines 4-7 of North, 14-17 of South
        const int suit = Spades - line;
        return QString(9, ' ') + SuitLabel(suit) + holding(seat, suit) + QString(10, ' ');
    };
    if (k == 1) {
        // Each branch must give 35 cells, or the diagrams to its right shift. The l cells of the
        // text are taken off the blanks again: l + 2 + (30 - l) + 3 = 35, for a board number of at
        // most two digits.
        int l;
        const QString t = Cut(FTx(186), 16, l);
        return t + QString::number(d.boardNo).rightJustified(2, ' ') + QString(30 - l, ' ') +
               QString(3, ' ');
    }
    if (k == 2) {
        // l + 1 + 8 + (22 - l) + 4 = 35. A dealer outside 0 to 3 prints as eight blanks, which
        // keeps the width.
        int l;
        const QString t = Cut(FTx(187), 16, l);
        const QString dealer =
            d.dealer >= 0 && d.dealer < 4 ? SeatName8(d.dealer) : QString(8, ' ');
        return t + " " + dealer + QString(22 - l, ' ') + QString(4, ' ');
    }
    if (k == 3) return QString(11, ' ') + SeatName8(North) + QString(16, ' ');
    if (k <= 7) return single(North, k - 4);
    if (k == 8)
        return QString(2, ' ') + SeatName8(West) + QString(10, ' ') + SeatName8(East) +
               QString(7, ' ');
    if (k <= 12) {
        // West and East share these four lines: 2 + 14 + 2 + 2 + 14 + 1 = 35.
        const int suit = Spades - (k - 9);
        return SuitLabel(suit) + holding(West, suit) + QString(2, ' ') + SuitLabel(suit) +
               holding(East, suit) + " ";
    }
    if (k == 13) return QString(11, ' ') + SeatName8(South) + QString(16, ' ');
    return single(South, k - 14);
}

PrintLine Plain(const QString& s) { return {PrintPiece{s}}; }
// The blanks of the second piece are not drawn as text: PrintPages measures them for the length of
// the line it draws in their place.
PrintLine Rule() {
    return {PrintPiece{QString(Margin, ' ')}, PrintPiece{QString(RuleWidth, ' '), 4, 8, true}};
}

// The point size comes from the piece, not from the installed font. Font 4 is asked for in fixed
// pitch because the diagrams are aligned by counting cells.
QFont PrintFont(const PrintPiece& p) {
    QFont f = FormsText().Font(p.font);
    f.setPointSize(p.size);
    f.setBold(true);
    if (p.font == 4) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    }
    return f;
}

}  // namespace

// Returns true only when the file has been written. Failures in reading, for lack of room and in
// writing show their message here, so a caller need not report them. The file is not written
// before the last step, so an earlier return leaves it as it was.
bool SaveHandsTo(QWidget* parent, const FileTarget& target, const HandsSession& session,
                 const bool selected[32]) {
    if (target.mode == FileTarget::None) return false;
    const std::string path = QFile::encodeName(target.path).toStdString();
    // 3. An append reads the whole file first; its deals come first.
    auto old = std::make_unique<HandDeals>();
    std::string oldBytes;
    DealFileRead read;
    if (target.append) {
        if (!ReadDealFile(path, *old, read, &oldBytes)) {
            QString msg = QString::fromStdString(
                DealFileMessage(read, [](int n) { return FTx(n).toStdString(); }));
            msg.replace('\r', '\n');
            QMessageBox::critical(parent, ErrorCaption(), msg);
            return false;
        }
    }
    // 4. The marked deals in session order after them; at most 32 in all.
    auto chosen = std::make_unique<HandDeals>();
    // Runs parallel to chosen->deal: both are filled at the same index before count moves on. With
    // the second and fifth deals marked, session.results[1] and [4] become results[0] and [1].
    BoardResult results[32];
    for (int i = 0; i < session.deals.count && i < 32; ++i) {
        if (!selected[i]) continue;
        if (chosen->count >= 32) break;
        results[chosen->count] = session.results[i];
        chosen->deal[chosen->count++] = session.deals.deal[i];
    }
    // Another program's PBN file keeps its games as they stand, however many.
    const bool pbnAppend = target.pbn && target.append && read.pbn;
    // A truncated read has to stop the save, since this way the file is rebuilt from the deals
    // read and the rest would be lost. The PBN append is exempt because it keeps the old bytes
    // themselves.
    if (!pbnAppend && (read.truncated || old->count + chosen->count > MaxBoards)) {
        // The file itself was fine: it is the one offered next time.
        LastFileName(FileKind::Hands) = target.path;
        QMessageBox::critical(parent, ErrorCaption(), FTx(48));
        return false;
    }
    // 5. The whole new content, numbered 1, 2, 3 ... in file order.
    WaitProcessing(50);
    std::string bytes;
    if (pbnAppend) {
        // Another program's games stay as they stand; ours follow, numbered
        // on from the highest board there (its boards need not be 1, 2 ...).
        int highest = 0;
        // If the highest board in the file is 17, the new deals become 18, 19 and so on. With no
        // games highest stays 0 and they start at 1.
        for (const PbnGame& g : read.all.games) highest = std::max(highest, g.deal.boardNo);
        for (int i = 0; i < chosen->count; ++i) chosen->deal[i].boardNo = highest + i + 1;
        PbnOptions opt;
        opt.date = Today();
        opt.results = results;
        // The text goes behind games already in the file, so it must not bring a file header of
        // its own.
        opt.header = false;
        bytes = oldBytes;
        // Line ends and blanks at the end are removed first, so that one empty line stands before
        // the new games however the file ended: the first Crlf closes the last line, the second
        // makes the empty line that separates PBN games. Content with nothing left after this gets
        // no separator.
        while (!bytes.empty() &&
               (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ' '))
            bytes.pop_back();
        if (!bytes.empty()) bytes.append(Crlf).append(Crlf);
        bytes += PbnText(*chosen, opt);
    } else {
        auto all = std::make_unique<HandDeals>(*old);
        AppendDeals(*all, chosen->deal, chosen->count);
        // Numbering has to follow the append, so that old and new deals get one running count.
        NumberDeals(*all);
        if (target.pbn) {
            BoardResult allResults[32];
            // Results are shifted by the number of old deals to stay in step with all: after 20
            // old deals the first chosen one has its result at index 20. Old deals occur here only
            // when the file read was not PBN, and their entries stay at the default.
            for (int i = 0; i < chosen->count; ++i) allResults[old->count + i] = results[i];
            PbnOptions opt;
            opt.date = Today();
            opt.results = allResults;
            bytes = PbnText(*all, opt);
        } else {
            bytes = HandFileText(*all, session.tenAsT);
        }
    }
    // bytes already holds the old content, so an append also goes out as one complete file.
    if (!WriteFileAtomic(path, bytes)) {
        QMessageBox::critical(parent, ErrorCaption(), FTx(32) + "\n" + target.path);
        return false;
    }
    LastFileName(FileKind::Hands) = target.path;
    return true;
}

QString PrintStamp(const QLocale& locale, const QDateTime& when) {
    // The locale's long time adds its zone and some its own day-period
    // letters: the 24-hour clock is read everywhere.
    return locale.toString(when.date(), QLocale::ShortFormat) + " " +
           when.time().toString(QStringLiteral("HH:mm:ss"));
}

QList<PrintPage> HandsPages(const HandDeals& chosen, bool tenAsT, const QString& dateTime) {
    QList<PrintPage> pages;
    const QString margin(Margin, ' ');
    // 14 deals give first = 0 and 12: a full page, then one with a single row of two diagrams.
    // Without deals the list stays empty.
    for (int first = 0; first < chosen.count; first += Across * RowsPerPage) {
        PrintPage page;
        // The page header.
        page << PrintLine{} << PrintLine{};
        page << PrintLine{PrintPiece{margin}, PrintPiece{FTx(56) + QString(12, ' '), 1, 13},
                          PrintPiece{dateTime.left(22)}};
        page << Rule();
        const int last = std::min(chosen.count, first + Across * RowsPerPage);
        for (int row = first; row < last; row += Across) {
            const int end = std::min(last, row + Across);
            // Line k of each deal in the row is joined before k moves on, so the diagrams grow
            // side by side, 17 lines for the row.
            for (int k = 1; k <= 17; ++k) {
                QString line = margin;
                for (int i = row; i < end; ++i) line += DiagramLine(chosen.deal[i], k, tenAsT);
                // The last column is not padded.
                while (line.endsWith(' ')) line.chop(1);
                page << Plain(line);
            }
            page << Rule();
        }
        pages << page;
    }
    return pages;
}

// Fonts and sizes are dropped; a rule comes out as the blanks it is made of.
QString PageText(const PrintPage& page) {
    QString s;
    for (const PrintLine& line : page) {
        for (const PrintPiece& p : line) s += p.text;
        s += '\n';
    }
    return s;
}

void PrintPages(QPrinter& printer, const QList<PrintPage>& pages) {
    printer.setFullPage(true);  // the blanks of the margin place the text
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QFont base = PrintFont(PrintPiece{});
    // The least height of a line. Empty lines have no pieces to measure, and without it they would
    // not move y down.
    const int lineHeight = QFontMetrics(base, &printer).height();
    for (qsizetype n = 0; n < pages.size(); ++n) {
        if (n > 0) printer.newPage();
        int y = 0;
        for (const PrintLine& line : pages[n]) {
            int height = lineHeight, ascent = QFontMetrics(base, &printer).ascent();
            // A first pass that only measures: pieces of different sizes, such as the title and
            // the date, need the largest ascent of the line to stand on one baseline.
            for (const PrintPiece& p : line) {
                const QFontMetrics fm(PrintFont(p), &printer);
                height = std::max(height, fm.height());
                ascent = std::max(ascent, fm.ascent());
            }
            int x = 0;
            for (const PrintPiece& p : line) {
                const QFont f = PrintFont(p);
                const QFontMetrics fm(f, &printer);
                const int w = fm.horizontalAdvance(p.text);
                // A rule is drawn at the strike-out height of its font, over the width its blanks
                // would take; x moves on by that width as for text.
                if (p.rule) {
                    painter.setPen(QPen(Qt::black, std::max(1, fm.lineWidth())));
                    painter.drawLine(x, y + ascent - fm.strikeOutPos(), x + w,
                                     y + ascent - fm.strikeOutPos());
                } else {
                    painter.setFont(f);
                    painter.drawText(x, y + ascent, p.text);
                }
                x += w;
            }
            y += height;
        }
    }
    painter.end();
}

// ------------------------------------------------------------ the dialog

TDilgSvHn::TDilgSvHn(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgSvHn");
    setModal(true);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(GroupBox1);
    for (int i = 0; i < 32; ++i) {
        CheckBox[i] = new QCheckBox(GroupBox1);
        CheckBox[i]->setObjectName(QString("CheckBox%1").arg(i + 1));
        // Filled column by column: the ninth box, i = 8, starts the second column.
        grid->addWidget(CheckBox[i], i % 8, i / 8);
    }
    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        return b;
    };
    SaveBtn = button("SaveBtn");
    PrintBtn = button("PrintBtn");
    CancelBtn = button("CancelBtn");
    ClearBtn = button("ClearBtn");
    SelectAllBtn = button("SelectAllBtn");
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {SaveBtn, PrintBtn, CancelBtn}) side->addWidget(b);
    side->addStretch();
    for (QPushButton* b : {ClearBtn, SelectAllBtn}) side->addWidget(b);
    auto* all = new QHBoxLayout(this);
    all->addWidget(GroupBox1);
    all->addLayout(side);
    connect(SaveBtn, &QPushButton::clicked, this, &TDilgSvHn::SaveBtnClick);
    connect(PrintBtn, &QPushButton::clicked, this, &TDilgSvHn::PrintBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ClearBtn, &QPushButton::clicked, this, &TDilgSvHn::ClearBtnClick);
    connect(SelectAllBtn, &QPushButton::clicked, this, &TDilgSvHn::SelectAllBtnClick);
    // The default way to ask for a printer. PrintBtnClick calls whatever this member holds, and
    // takes false or an empty function as a cancelled print.
    AskPrinter = [this](QPrinter& printer) {
        QPrintDialog d(&printer, this);
        return d.exec() == QDialog::Accepted;
    };
    SetCaptions();
}

void TDilgSvHn::SetCaptions() {
    FormsGroup(GroupBox1, 186, 3);
    FormsButton(SaveBtn, 363, 3);
    FormsButton(PrintBtn, 366, 3);
    FormsButton(CancelBtn, 2, 3);
    FormsButton(ClearBtn, 364, 3);
    FormsButton(SelectAllBtn, 365, 3);
    // The texts of the check boxes depend on the board numbers, so Run sets them.
    for (QCheckBox* c : CheckBox) FormsButton(c, -1, 3);
}

void TDilgSvHn::Run(bool print, const HandsSession& session, const QPoint& topLeft) {
    // The click handlers run inside exec and work from this copy, so it must be set before the
    // dialog opens.
    session_ = session;
    SetCaptions();
    setWindowTitle(FTx(print ? 361 : 360));
    SaveBtn->setVisible(!print);
    PrintBtn->setVisible(print);
    (print ? PrintBtn : SaveBtn)->setDefault(true);
    for (int i = 0; i < 32; ++i) {
        // Ticks and marks of an earlier run are cleared, also for boxes that are hidden this time.
        Selected[i] = false;
        CheckBox[i]->setChecked(false);
        const bool used = i < session.deals.count;
        CheckBox[i]->setVisible(used);
        if (used)
            CheckBox[i]->setText(FTx(352) + " " + QString::number(session.deals.deal[i].boardNo));
    }
    // Comes after the boxes are shown or hidden, so that the size fits the visible ones.
    adjustSize();
    move(topLeft);
    exec();
}

int TDilgSvHn::MarkSelected() {
    int n = 0;
    for (int i = 0; i < 32; ++i) {
        // Toggling a box does not change Selected, so both click handlers call this before they
        // use the marks. Positions beyond the session's deals come out false.
        Selected[i] = i < session_.deals.count && CheckBox[i]->isChecked();
        n += Selected[i];
    }
    return n;
}

void TDilgSvHn::SaveBtnClick() {
    // 1. Nothing checked: close without asking for a file.
    if (MarkSelected() > 0) {
        // 2.
        const FileTarget t = AskFileTarget(this, FileKind::Hands, session_.dir);
        // The result is not needed: SaveHandsTo has shown any error itself, and the dialog closes
        // after a cancelled or failed save too.
        if (t.mode != FileTarget::None) SaveHandsTo(this, t, session_, Selected);
    }
    accept();
}

void TDilgSvHn::PrintBtnClick() {
    if (MarkSelected() > 0) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("Zelvo MiniBridge  ") + FTx(56));
        if (AskPrinter && AskPrinter(printer)) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            auto chosen = std::make_unique<HandDeals>();
            // The marked deals close up in session order and keep their board numbers; only saving
            // numbers deals anew.
            for (int i = 0; i < session_.deals.count; ++i)
                if (Selected[i]) chosen->deal[chosen->count++] = session_.deals.deal[i];
            const QString stamp = PrintStamp(QLocale(), QDateTime::currentDateTime());
            PrintPages(printer, HandsPages(*chosen, session_.tenAsT, stamp));
            QApplication::restoreOverrideCursor();
        }
    }
    accept();
}

void TDilgSvHn::ClearBtnClick() {
    for (QCheckBox* c : CheckBox) c->setChecked(false);
}

void TDilgSvHn::SelectAllBtnClick() {
    // Hidden boxes are left unchecked.
    for (int i = 0; i < session_.deals.count && i < 32; ++i) CheckBox[i]->setChecked(true);
}

}  // namespace mb
