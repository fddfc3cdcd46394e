/*
 * Collects the conditions for a set of restricted deals in a grid of minimum and maximum fields. A
 * field's number gives its row, column and kind, and so links its default text, its colour handler
 * and its byte in the engine's restriction set. FormShow takes a snapshot when the dialog opens,
 * with the grid's part kept in the engine; OK writes the final values and the seed, and done puts
 * the snapshot back after any other ending. Run wraps a visit and returns the request.
 */
#include "UnitCnd1.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "CVTerms.h"
#include "CVglob.h"
#include "CVnotation.h"
#include "UnitCnd2.h"
#include "engine/asmGlob.h"
#include "engine/asmRandom.h"

namespace mb {

namespace {

// Rows of the grid: the first field of each, top to bottom.
constexpr int RowFirstField[6] = {1, 11, 31, 41, 51, 61};
// The suit of a length row (rows 2..5): spades, hearts, diamonds, clubs.
constexpr int RowSuit[6] = {-1, -1, Spades, Hearts, Diamonds, Clubs};
constexpr const char* SuitSymbol[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};  // C D H S

// Field numbers skip 21 to 30, so the length rows need one step taken off. Field 45 has 44 / 10 -
// 1 = 3, the hearts row; its column is (44 % 10) / 2 = 2, South, and 44 is even, so it is a
// minimum.
int RowOf(int field) { return field <= 10 ? 0 : field <= 20 ? 1 : (field - 1) / 10 - 1; }
// 0 North+South, 1..4 North, South, East, West.
int ColumnOf(int field) { return ((field - 1) % 10) / 2; }
bool IsMaximum(int field) { return (field - 1) % 2 == 1; }

QColor RedOrBlack(bool red) { return red ? QColor(Qt::red) : QColor(Qt::black); }

// The number of deals: any one or two digits may be typed, and a number
// outside the range is brought to the nearer bound when it is taken. A
// plain spin box refuses the keystroke that leaves the range, so typing
// 40 would leave 4.
class DealCountBox : public QSpinBox {
  public:
    using QSpinBox::QSpinBox;

  protected:
    // A number outside the range counts as unfinished rather than wrong, so typing can go on; Qt
    // calls fixup when the text is taken. Only a third character or a non-digit is refused.
    QValidator::State validate(QString& text, int&) const override {
        if (text.isEmpty()) return QValidator::Intermediate;
        if (text.size() > 2) return QValidator::Invalid;
        for (QChar c : text)
            if (!c.isDigit()) return QValidator::Invalid;
        const int v = text.toInt();
        return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }
    // With the range 1 to 32, 40 becomes 32 and 0 becomes 1. Empty text has no number and stays as
    // it is, and the spin box then goes back to its previous value.
    void fixup(QString& text) const override {
        bool ok = false;
        const int v = text.toInt(&ok);
        if (ok) text = QString::number(std::clamp(v, minimum(), maximum()));
    }
};

}  // namespace

// The texts here must match those the MaskEdit handlers compare with, or an untouched field would
// show red. Field 12 is row 1, column 0 and a maximum, so it gives 30.
const char* FieldDefault(int field) {
    if (!IsMaximum(field)) return "0";
    const bool pair = ColumnOf(field) == 0;
    switch (RowOf(field)) {
        case 0:
            return pair ? "40" : "37";
        case 1:
            return pair ? "30" : "15";
        default:
            return "13";
    }
}

// Returns a reference, so that one mapping serves both storing the grid and reading it back. The
// seat is -1 in the pair column, which is why each row deals with column 0 before it uses the seat
// as an index. The field must be one that exists in the grid.
u8& RestrictionField(DealRestrictions& r, int field) {
    const int col = ColumnOf(field), seat = col - 1;
    const bool max = IsMaximum(field);
    switch (RowOf(field)) {
        case 0:
            if (col == 0) return max ? r.PairHcpMax : r.PairHcpMin;
            return max ? r.HcpMax[seat] : r.HcpMin[seat];
        case 1:
            if (col == 0) return max ? r.PairDistMax : r.PairDistMin;
            return max ? r.DistMax[seat] : r.DistMin[seat];
        default: {
            const int suit = RowSuit[RowOf(field)];
            if (col == 0) return max ? r.PairLengthMax[suit] : r.PairLengthMin[suit];
            return max ? r.LengthMax[suit][seat] : r.LengthMin[suit][seat];
        }
    }
}

TDilgCnd1::TDilgCnd1(TDilgCnd2* cnd2, QWidget* parent) : QDialog(parent), DilgCnd2(cnd2) {
    setObjectName("TDilgCnd1");
    setModal(true);

    // The grid: a row label, then per column a minimum and a maximum field.
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(GroupBox1);
    grid->setHorizontalSpacing(10);
    // Lets a field be empty or hold one or two digits, so its number is at most 99 and fits a
    // byte.
    auto* twoDigits = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), this);
    const int fieldWidth = fontMetrics().horizontalAdvance("000") + 10;
    for (int c = 0; c < 5; ++c) {
        ColumnLabel[c] = new QLabel(GroupBox1);
        ColumnLabel[c]->setObjectName(QString("ColumnLabel%1").arg(c));
        ColumnLabel[c]->setAlignment(Qt::AlignCenter);
        MinMaxLabel[c] = new QLabel(GroupBox1);
        MinMaxLabel[c]->setObjectName(QString("MinMaxLabel%1").arg(c));
        MinMaxLabel[c]->setAlignment(Qt::AlignCenter);
        grid->addWidget(ColumnLabel[c], 0, c + 1);
        grid->addWidget(MinMaxLabel[c], 1, c + 1);
    }
    for (int row = 0; row < 6; ++row) {
        RowLabel[row] = new QLabel(GroupBox1);
        RowLabel[row]->setObjectName(QString("RowLabel%1").arg(row));
        if (row < 2) {
            grid->addWidget(RowLabel[row], row + 2, 0);
        } else {
            // The suit symbol 20 pixels left of its "Length:" label.
            const int suit = RowSuit[row];
            // Suits count up from clubs while the labels run from spades down, so 3 - suit puts
            // spades in slot 0. The reference stores the new label in the member itself.
            QLabel*& sym = SuitLabel[3 - suit];
            sym = new QLabel(SuitSymbol[suit], GroupBox1);
            sym->setObjectName(QString("SuitLabel%1").arg(3 - suit));
            QPalette pal = sym->palette();
            pal.setColor(QPalette::WindowText, RedOrBlack(suit == Hearts || suit == Diamonds));
            sym->setPalette(pal);
            auto* box = new QHBoxLayout;
            box->setSpacing(20);
            box->addStretch();
            box->addWidget(sym);
            box->addWidget(RowLabel[row]);
            grid->addLayout(box, row + 2, 0);
        }
        for (int c = 0; c < 5; ++c) {
            auto* cell = new QHBoxLayout;
            cell->setSpacing(4);
            for (int k = 0; k < 2; ++k) {
                // Row 3, column 2 and k = 1 give 41 + 4 + 1 = 46, South's maximum number of
                // hearts.
                const int field = RowFirstField[row] + c * 2 + k;
                auto* e = new QLineEdit(FieldDefault(field), GroupBox1);
                e->setObjectName(QString("MaskEdit%1").arg(field));
                e->setMaxLength(2);
                e->setValidator(twoDigits);
                e->setAlignment(Qt::AlignCenter);
                e->setFixedWidth(fieldWidth);
                // Entries 0 and 21 to 30 are not reached here and stay null, so loops over the
                // array test for null first.
                MaskEdit[field] = e;
                cell->addWidget(e);
            }
            grid->addLayout(cell, row + 2, c + 1);
        }
    }
    // The distribution rule under the grid, in teal.
    DistTitle = new QLabel(GroupBox1);
    DistTitle->setObjectName("DistTitle");
    auto* rule = new QVBoxLayout;
    rule->setSpacing(0);
    rule->addWidget(DistTitle);
    for (int i = 0; i < 3; ++i) {
        DistLine[i] = new QLabel(GroupBox1);
        DistLine[i]->setObjectName(QString("DistLine%1").arg(i));
        rule->addWidget(DistLine[i]);
    }
    for (QLabel* l : {DistTitle, DistLine[0], DistLine[1], DistLine[2]}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 128, 128));
        l->setPalette(pal);
    }
    grid->addLayout(rule, 8, 0, 1, 6);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    SpinEdit1 = new DealCountBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(1, 32);
    SpinEdit1->setValue(8);
    Label1->setBuddy(SpinEdit1);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn3 = new QPushButton(this);
    BitBtn3->setObjectName("BitBtn3");
    BitBtn5 = new QPushButton(this);
    BitBtn5->setObjectName("BitBtn5");

    auto* count = new QHBoxLayout;
    count->addWidget(Label1);
    count->addWidget(SpinEdit1);
    count->addStretch();
    count->addWidget(BitBtn5);
    count->addWidget(BitBtn3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* col = new QVBoxLayout(this);
    col->addWidget(GroupBox1);
    col->addLayout(count);
    col->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &TDilgCnd1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TDilgCnd1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TDilgCnd1::BitBtn3Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TDilgCnd1::BitBtn5Click);
    for (int field = 1; field <= FieldCount; ++field) {
        QLineEdit* e = MaskEdit[field];
        if (!e) continue;
        // The order of the tests matters: minima go first, and the single pair fields 2 and 12
        // come before the ranges that contain them. Field 18 is a maximum, fails the tests up to
        // 12 and lands in MaskEdit14Change.
        void (TDilgCnd1::*handler)(QLineEdit*) = !IsMaximum(field) ? &TDilgCnd1::MaskEdit1Change
                                                 : field == 2      ? &TDilgCnd1::MaskEdit2Change
                                                 : field <= 10     ? &TDilgCnd1::MaskEdit4Change
                                                 : field == 12     ? &TDilgCnd1::MaskEdit12Change
                                                 : field <= 20     ? &TDilgCnd1::MaskEdit14Change
                                                                   : &TDilgCnd1::MaskEdit32Change;
        // The starting text was set before this connection, so the handler is also called once by
        // hand to give the first colour.
        connect(e, &QLineEdit::textChanged, this, [this, e, handler] { (this->*handler)(e); });
        (this->*handler)(e);
    }
    SetCaptions();
}

// Captions from the language texts, all in font 3.
void TDilgCnd1::SetCaptions() {
    setWindowTitle(Tx(300).trimmed());
    SetGroupCaption(GroupBox1, 303, 3);
    SetLabelCaption(Label1, 301, 3);
    SetLabelCaption(RowLabel[0], 305, 3);
    SetLabelCaption(RowLabel[1], 306, 3);
    for (int row = 2; row < 6; ++row) SetLabelCaption(RowLabel[row], 307, 3);
    for (QLabel* s : SuitLabel) SetTermFont(s, 3, 2);
    for (int c = 0; c < 5; ++c) {
        // The text comes from FormShow, since the seat names follow the notation chosen in the
        // settings.
        SetLabelCaption(ColumnLabel[c], -1, 3);
        SetLabelCaption(MinMaxLabel[c], 308, 3);
        QFont f = MinMaxLabel[c]->font();
        f.setBold(false);
        MinMaxLabel[c]->setFont(f);
    }
    SetLabelCaption(DistTitle, 306, 3);
    for (int i = 0; i < 3; ++i) SetLabelCaption(DistLine[i], 310 + i, 3);
    for (QLineEdit* e : MaskEdit)
        if (e) SetTermFont(e, 3);
    SetTermFont(SpinEdit1, 3);
    SetButtonCaption(BitBtn1, 1, 3);
    SetButtonCaption(BitBtn2, 2, 3);
    SetButtonCaption(BitBtn3, 320, 3);
    SetButtonCaption(BitBtn5, 321, 3);
}

void TDilgCnd1::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

// The seat names of the notation over the columns, then the snapshot.
void TDilgCnd1::FormShow() {
    CVglob& cv = Cv();
    const int sym = cv.Settings.SymbolNo;
    ColumnLabel[0]->setText(SeatName(sym, North).trimmed() + "+" + SeatName(sym, South));
    static constexpr int ColumnSeat[4] = {North, South, East, West};
    for (int c = 1; c < 5; ++c) ColumnLabel[c]->setText(SeatName(sym, ColumnSeat[c - 1]));
    snapDeals_ = SpinEdit1->value();
    snapItem_ = DilgCnd2->ItemIndex();
    snapAutomatic_ = DilgCnd2->RadioButton1->isChecked();
    snapSeed_ = DilgCnd2->Edit1->text().left(10);
    // The engine's set doubles as the grid's snapshot, so nothing else may write to it while the
    // dialog is open, or cancelling would bring back the wrong numbers. Empty fields are stored as
    // their defaults.
    GridToRestrictions(Eng().deal.Restrictions);
}

// A changed field turns red; texts are compared, so "00" and "05" are red.
void TDilgCnd1::MarkField(QLineEdit* e, const char* defaultText) {
    QPalette pal = e->palette();
    pal.setColor(QPalette::Text, RedOrBlack(e->text() != QLatin1String(defaultText)));
    e->setPalette(pal);
}
void TDilgCnd1::MaskEdit1Change(QLineEdit* e) { MarkField(e, "0"); }
void TDilgCnd1::MaskEdit2Change(QLineEdit* e) { MarkField(e, "40"); }
void TDilgCnd1::MaskEdit4Change(QLineEdit* e) { MarkField(e, "37"); }
void TDilgCnd1::MaskEdit12Change(QLineEdit* e) { MarkField(e, "30"); }
void TDilgCnd1::MaskEdit14Change(QLineEdit* e) { MarkField(e, "15"); }
void TDilgCnd1::MaskEdit32Change(QLineEdit* e) { MarkField(e, "13"); }

void TDilgCnd1::GridToRestrictions(DealRestrictions& r) const {
    for (int field = 1; field <= FieldCount; ++field) {
        if (!MaskEdit[field]) continue;
        const QString t = MaskEdit[field]->text();
        RestrictionField(r, field) = u8((t.isEmpty() ? QString(FieldDefault(field)) : t).toInt());
    }
}

// Remove Restrictions: the grid only; the number of deals and the advanced options stay.
void TDilgCnd1::BitBtn5Click() {
    // A field whose text changes here raises textChanged, and its handler turns it black again.
    for (int field = 1; field <= FieldCount; ++field)
        if (MaskEdit[field]) MaskEdit[field]->setText(FieldDefault(field));
}

// Advanced options, centred over this dialog.
void TDilgCnd1::BitBtn3Click() {
    DilgCnd2->adjustSize();
    DilgCnd2->move(geometry().center() - DilgCnd2->rect().center());
    // The result is not looked at: OK in this dialog reads the controls later, and any other
    // ending restores them in done.
    DilgCnd2->exec();
}

// OK: the number of deals, the grid, the tries and the seed taken.
void TDilgCnd1::BitBtn1Click() {
    // Takes in typed text that has not been committed, as when Enter is pressed in the field, so
    // fixup has applied its bounds before the value is read.
    SpinEdit1->interpretText();
    RestrictedDealCount = std::clamp(SpinEdit1->value(), 1, 32);
    // Empty fields take their defaults; every field goes to the engine.
    for (int field = 1; field <= FieldCount; ++field)
        if (MaskEdit[field] && MaskEdit[field]->text().isEmpty())
            MaskEdit[field]->setText(FieldDefault(field));
    GridToRestrictions(Eng().deal.Restrictions);
    DealTries = TDilgCnd2::TriesOfItem(DilgCnd2->ItemIndex());
    // A typed seed is split without the clock seed's replacement of zero halves.
    qint32 typed = 0;
    // The clock is used when the automatic button is checked or when the typed text does not yield
    // a seed, so an unusable entry does not stop the dialog.
    if (DilgCnd2->RadioButton1->isChecked() ||
        !TDilgCnd2::SeedFromText(DilgCnd2->Edit1->text(), typed)) {
        const QDateTime now = QDateTime::currentDateTime();
        const QDate d = now.date();
        const QTime t = now.time();
        SeedNumber =
            ClockSeed(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
        const SeedPair p = ClockSeedPair(SeedNumber);
        SeedLow = p.low;
        SeedHigh = p.high;
    } else {
        // The cast keeps the bit pattern, so a value of -1 would become 4294967295.
        SeedNumber = u32(typed);
        const SeedPair p = SplitSeed(SeedNumber);
        SeedLow = p.low;
        SeedHigh = p.high;
    }
    // Comes last: it ends in done with Accepted, which skips the undo, and Run then reads the
    // members set above.
    accept();
}

void TDilgCnd1::BitBtn2Click() { reject(); }

std::optional<TDilgCnd1::Request> TDilgCnd1::Run() {
    if (exec() != Accepted) return std::nullopt;
    return Request{RestrictedDealCount, DealTries, SeedLow, SeedHigh};
}

// A visit not accepted is undone, the advanced options included.
void TDilgCnd1::done(int r) {
    // Cancel, Escape and the title bar's close all arrive here through reject, before the dialog
    // is hidden.
    if (r != Accepted) {
        SpinEdit1->setValue(snapDeals_);
        DilgCnd2->SetItemIndex(snapItem_);
        (snapAutomatic_ ? DilgCnd2->RadioButton1 : DilgCnd2->RadioButton2)->setChecked(true);
        DilgCnd2->Edit1->setText(snapSeed_);
        // Set directly, so the seed field's state matches the restored choice without relying on a
        // signal from the buttons.
        DilgCnd2->Edit1->setEnabled(!snapAutomatic_);
        // FormShow's snapshot of the grid is read back from the engine. Numbers return in plain
        // form, so a field that showed 05 comes back as 5, and setText lets the handlers set the
        // colours again.
        DealRestrictions& kept = Eng().deal.Restrictions;
        for (int field = 1; field <= FieldCount; ++field)
            if (MaskEdit[field])
                MaskEdit[field]->setText(QString::number(RestrictionField(kept, field)));
    }
    QDialog::done(r);
}

}  // namespace mb
