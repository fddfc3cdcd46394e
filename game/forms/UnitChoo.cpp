/*
 * Lets the user choose a run of consecutive deals from a list of PBN games. The constructor fills
 * the table once, one row a deal, and ties the table and the two number fields together in both
 * directions. ListSelectionChanged turns selected rows into numbers, FieldsChanged turns numbers
 * into selected rows, and the flag syncing_ keeps each from answering changes the other makes. Ask
 * loads the caller's numbers, runs the dialog and hands back the result.
 */
#include "UnitChoo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "CVTerms.h"
#include "CVnotation.h"
#include "records/CVpbn.h"

namespace mb {

namespace {

// "3NT", "4SX", "Pass"; empty when the file records no contract.
QString ContractCell(const PbnGame& g, int symbolNo) {
    // Tested first, so a deal passed out shows the pass text whatever hasContract says.
    if (g.passedOut) return Tx(193).trimmed();
    if (!g.hasContract) return QString();
    QString s = QString::number(g.level) + StrainLetter(symbolNo, g.strain);
    if (g.doubled == 1) s += "X";
    if (g.doubled == 2) s += "XX";
    return s + " " + SeatLetter(symbolNo, g.declarer);
}

QString VulnerableCell(int vul, int symbolNo) {
    // Bit 0 stands for side 0 and bit 1 for side 1, so 3 means both sides and 0 neither; the mask
    // drops higher bits.
    switch (vul & 3) {
        case 1:
            return SideName(symbolNo, 0);
        case 2:
            return SideName(symbolNo, 1);
        case 3:
            return Tx(797);
        default:
            return Tx(796);
    }
}

}  // namespace

TDilgChoo::TDilgChoo(QWidget* parent, const std::vector<PbnGame>& games, int symbolNo)
    : QDialog(parent), deals_(int(games.size())) {
    setObjectName("TDilgChoo");
    setWindowTitle(Tx(790));
    LbInfo = new QLabel(this);
    LbInfo->setObjectName("LbInfo");
    SetLabelCaption(LbInfo, -1, 3);
    LbInfo->setText(Tx(791).arg(deals_));
    DealList = new QTableWidget(deals_, 4, this);
    DealList->setObjectName("DealList");
    DealList->setHorizontalHeaderLabels(
        {Tx(186).trimmed(), Tx(187).trimmed(), Tx(794).trimmed(), Tx(795).trimmed()});
    DealList->verticalHeader()->hide();
    DealList->setSelectionBehavior(QAbstractItemView::SelectRows);
    DealList->setSelectionMode(QAbstractItemView::ContiguousSelection);
    DealList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DealList->setFont(Terms().font(2));
    // A line a deal, as a list reads.
    DealList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DealList->verticalHeader()->setDefaultSectionSize(QFontMetrics(DealList->font()).height() + 6);
    for (int i = 0; i < deals_; ++i) {
        const PbnGame& g = games[size_t(i)];
        const int dealer = g.deal.dealer;
        const QString cells[4] = {
            QString::number(g.deal.boardNo),
            dealer >= 0 && dealer < 4 ? SeatName(symbolNo, dealer).trimmed() : QString("?"),
            VulnerableCell(g.vulnerability, symbolNo), ContractCell(g, symbolNo)};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DealList->setItem(i, c, item);
        }
    }
    DealList->resizeColumnsToContents();
    DealList->horizontalHeader()->setStretchLastSection(true);
    DealList->setMinimumSize(360, 300);

    auto* firstLabel = new QLabel(this);
    SetLabelCaption(firstLabel, 792, 3);
    FirstEdit = new QSpinBox(this);
    FirstEdit->setObjectName("FirstEdit");
    FirstEdit->setRange(1, std::max(1, deals_));
    auto* countLabel = new QLabel(this);
    SetLabelCaption(countLabel, 793, 3);
    CountEdit = new QSpinBox(this);
    CountEdit->setObjectName("CountEdit");
    CountEdit->setRange(1, MaxBoards);
    OkBtn = new QPushButton(this);
    OkBtn->setObjectName("OkBtn");
    SetButtonCaption(OkBtn, 1, 3);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName("CancelBtn");
    SetButtonCaption(CancelBtn, 2, 3);

    auto* fields = new QHBoxLayout;
    fields->addWidget(firstLabel);
    fields->addWidget(FirstEdit);
    fields->addSpacing(16);
    fields->addWidget(countLabel);
    fields->addWidget(CountEdit);
    fields->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    auto* col = new QVBoxLayout(this);
    col->addWidget(LbInfo);
    col->addWidget(DealList, 1);
    col->addLayout(fields);
    col->addLayout(buttons);

    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Connected last, so that filling the table and setting the ranges above cannot start a
    // handler.
    connect(DealList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TDilgChoo::ListSelectionChanged);
    connect(FirstEdit, &QSpinBox::valueChanged, this, &TDilgChoo::FieldsChanged);
    connect(CountEdit, &QSpinBox::valueChanged, this, &TDilgChoo::FieldsChanged);
}

void TDilgChoo::ListSelectionChanged() {
    if (syncing_) return;
    const QModelIndexList rows = DealList->selectionModel()->selectedRows();
    if (rows.isEmpty()) return;
    int lo = deals_, hi = -1;
    // Only the lowest and highest rows matter, as the contiguous mode allows no gaps; rows 4 to 9
    // give first deal 5 and count 6.
    for (const QModelIndex& r : rows) lo = std::min(lo, r.row()), hi = std::max(hi, r.row());
    syncing_ = true;
    FirstEdit->setValue(lo + 1);
    // One row picks where the deals start; a range picks them all.
    if (hi > lo) CountEdit->setValue(std::min(hi - lo + 1, int(MaxBoards)));
    syncing_ = false;
    // Called once the flag is down, or it would return at once. After a single click it extends
    // the selection from that row by the count still in the field.
    FieldsChanged();
}

void TDilgChoo::FieldsChanged() {
    if (syncing_) return;
    syncing_ = true;
    const int first = FirstEdit->value() - 1;
    // The highlight stops at the last deal while the count field keeps its number: with 40 deals,
    // first deal 36 and count 8, first is 35 and last is min(40, 43) - 1 = 39.
    const int last = std::min(deals_, first + CountEdit->value()) - 1;
    // Changing the selection raises selectionChanged; without the flag the shortened range would
    // be written back as the new count.
    DealList->clearSelection();
    DealList->setRangeSelected(QTableWidgetSelectionRange(first, 0, last, 3), true);
    DealList->scrollToItem(DealList->item(first, 0), QAbstractItemView::PositionAtTop);
    syncing_ = false;
}

bool TDilgChoo::Ask(int& first, int& count) {
    // Held up so that the first setValue does not select rows with the old count; the one call
    // below then brings the list into line, even when neither number changed.
    syncing_ = true;
    FirstEdit->setValue(std::clamp(first, 1, std::max(1, deals_)));
    CountEdit->setValue(std::clamp(count, 1, int(MaxBoards)));
    syncing_ = false;
    FieldsChanged();
    if (exec() != QDialog::Accepted) return false;
    first = FirstEdit->value();
    // Deals left from a 1-based first are deals_ - first + 1, so first deal 36 of 40 leaves 5. A
    // cancelled dialog has returned before this and left both arguments untouched.
    count = std::min(CountEdit->value(), deals_ - first + 1);
    return true;
}

}  // namespace mb
