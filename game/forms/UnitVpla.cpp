/*
 * Shows the play record as a table of 13 tricks by four seats, in a window that stays open beside
 * the game. ShowRecord refills the labels built by the constructor each time, using
 * ReviewWinnerCell to find the winning column and ReviewCellText to turn each cell into HTML.
 * Columns follow the record's cell order, which CellSeat translates into seat numbers wherever a
 * seat's letter is needed.
 */
#include "UnitVpla.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVnotation.h"

namespace mb {

namespace {

// The record's cells by seat: South 0, West 1, North 2, East 3.
constexpr int CellSeat[4] = {South, West, North, East};

// Indexed by suit number: clubs 0, diamonds 1, hearts 2, spades 3.
const char* const SuitSymbol[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};

}  // namespace

// The seat letter is the second character of the cell. North's letter there gives 2, because
// CellSeat[2] is North.
int ReviewWinnerCell(const Cell3& winnerCell) {
    const char letter = winnerCell.c[1];
    for (int cell = 0; cell < 4; ++cell)
        if (SeatLetters[CellSeat[cell]] == letter) return cell;
    return -1;
}

// Cells that are no card ignore the winner flag. Their text is escaped before blanks are replaced;
// the other way round, the ampersand of each inserted entity would be escaped too.
QString ReviewCellText(const Cell3& cell, int symbolNo, bool winner) {
    const std::string_view v = cell.view();
    int suit = -1, rankIndex = -1;
    if (!ParseCardCode(v, suit, rankIndex)) {
        // Claim words ("C l" is no club) and the dashes of unplayed
        // tricks, blanks kept.
        return QString::fromLatin1(v.data(), int(v.size())).toHtmlEscaped().replace(' ', "&nbsp;");
    }
    // Two characters follow the suit, so a rank may take one or two; only a single honour letter
    // is translated.
    QString rank = QString::fromLatin1(v.data() + 1, 2).trimmed();
    static constexpr char Honours[] = "AKQJT";
    for (int h = 0; h < 5; ++h)
        if (rank.size() == 1 && rank[0] == QChar(Honours[h])) rank = HonourLetter(symbolNo, h);
    const bool red = suit == 1 || suit == 2;
    QString text = QString("<span style=\"color:%1\">%2</span>%3")
                       .arg(red ? "#c00000" : "black", QString::fromUtf8(SuitSymbol[suit]), rank);
    if (winner) text = "<b><u>" + text + "</u></b>";
    return text;
}

TDilgVpla::TDilgVpla(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgVpla");
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(2);
    Header = new QLabel(this);
    Header->setObjectName("Header");
    Header->hide();  // the grid's own heading row shows the letters
    for (int c = 0; c < 4; ++c) {
        auto* h = new QLabel(this);
        // ShowRecord finds the heading labels by these names, as no member points to them.
        h->setObjectName(QString("Head%1").arg(c));
        h->setAlignment(Qt::AlignCenter);
        grid->addWidget(h, 0, c + 1);
    }
    for (int t = 0; t < 13; ++t) {
        RowNo[t] = new QLabel(QString::number(t + 1), this);
        RowNo[t]->setObjectName(QString("RowNo%1").arg(t + 1));
        RowNo[t]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(RowNo[t], t + 1, 0);
        for (int c = 0; c < 4; ++c) {
            Cell[t][c] = new QLabel(this);
            Cell[t][c]->setObjectName(QString("Cell%1_%2").arg(t + 1).arg(c));
            // Set explicitly, since escaped claim words carry no tag by which the label could
            // detect HTML.
            Cell[t][c]->setTextFormat(Qt::RichText);
            Cell[t][c]->setAlignment(Qt::AlignCenter);
            grid->addWidget(Cell[t][c], t + 1, c + 1);
        }
    }
    CloseBtn = new QPushButton(this);
    CloseBtn->setObjectName("CloseBtn");
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    auto* col = new QVBoxLayout(this);
    col->addLayout(grid);
    col->addWidget(CloseBtn, 0, Qt::AlignHCenter);
    SetCaptions();
}

void TDilgVpla::SetCaptions() {
    setWindowTitle(Tx(350));
    SetButtonCaption(CloseBtn, 3, 3);
    // The search also reaches the heading labels, which have no member.
    for (QLabel* l : findChildren<QLabel*>()) SetTermFont(l, 4);
}

void TDilgVpla::ShowRecord(const PlayRecord& record, int symbolNo) {
    SetCaptions();
    QStringList letters;
    for (int c = 0; c < 4; ++c) {
        const QString letter = SeatLetter(symbolNo, CellSeat[c]);
        letters << letter;
        findChild<QLabel*>(QString("Head%1").arg(c))->setText("<b>" + letter + "</b>");
    }
    Header->setText(letters.join("       "));
    for (int t = 0; t < 13; ++t) {
        // Entry 4 of a trick names the winner, entries 0 to 3 hold the cards. A result of -1
        // matches no column, so nothing is marked.
        const int winner = ReviewWinnerCell(record.trick[t][4]);
        for (int c = 0; c < 4; ++c)
            Cell[t][c]->setText(ReviewCellText(record.trick[t][c], symbolNo, c == winner));
    }
    if (isVisible()) close();
    PlaceDialogAt(this, 120, 50);
    show();
    raise();
    CloseBtn->setFocus();
}

}  // namespace mb
