/*
 * Lets the user choose how many tries a deal may take and whether the random numbers start from an
 * automatic or a typed seed. The choices stay in the controls, and the caller reads them there,
 * with TriesOfItem and SeedFromText turning them into numbers. Each showing takes a snapshot in
 * FormShow. OK checks the seed and sets AdvancedAccepted before closing, and done() puts the
 * snapshot back when that flag is not set.
 */
#include "UnitCnd2.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <charconv>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVglob.h"

namespace mb {

TDilgCnd2::TDilgCnd2(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgCnd2");
    setModal(true);
    RadioGroup2 = new QGroupBox(this);
    RadioGroup2->setObjectName("RadioGroup2");
    accuracyGroup_ = new QButtonGroup(this);
    auto* al = new QVBoxLayout(RadioGroup2);
    for (int i = 0; i < 3; ++i) {
        AccuracyItem[i] = new QRadioButton(RadioGroup2);
        AccuracyItem[i]->setObjectName(QString("RadioGroup2Item%1").arg(i));
        // The button's id is its index, so checkedId() gives the accuracy item directly.
        accuracyGroup_->addButton(AccuracyItem[i], i);
        al->addWidget(AccuracyItem[i]);
    }
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    RadioButton1 = new QRadioButton(GroupBox1);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(GroupBox1);
    RadioButton2->setObjectName("RadioButton2");
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName("Edit1");
    // Nine characters reach at most 999999999, or -99999999 with a sign, so typed digits cannot
    // overflow the 32-bit seed.
    Edit1->setMaxLength(9);
    Edit1->setFixedWidth(Edit1->fontMetrics().horizontalAdvance("0000000000") + 12);
    auto* sl = new QVBoxLayout(GroupBox1);
    sl->addWidget(RadioButton1);
    auto* specific = new QHBoxLayout;
    specific->addWidget(RadioButton2);
    specific->addWidget(Edit1);
    specific->addStretch();
    sl->addLayout(specific);

    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName("BitBtn2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* col = new QVBoxLayout(this);
    col->addWidget(RadioGroup2);
    col->addWidget(GroupBox1);
    col->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &TDilgCnd2::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TDilgCnd2::BitBtn2Click);
    // The clicked signal comes from the user and not from setChecked(). Code that checks these
    // buttons itself must therefore set the state of Edit1 too, as the lines below and done() do.
    connect(RadioButton1, &QRadioButton::clicked, this, &TDilgCnd2::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TDilgCnd2::RadioButton2Click);

    // At first: the first accuracy item and the automatic seed.
    AccuracyItem[0]->setChecked(true);
    RadioButton1->setChecked(true);
    Edit1->setEnabled(false);
    SetCaptions();
}

void TDilgCnd2::SetCaptions() {
    setWindowTitle(Tx(325));
    SetGroupCaption(RadioGroup2, 326, 3);
    for (int i = 0; i < 3; ++i) SetButtonCaption(AccuracyItem[i], 327 + i, 3);
    SetGroupCaption(GroupBox1, 330, 3);
    SetButtonCaption(RadioButton1, 331, 3);
    SetButtonCaption(RadioButton2, 332, 3);
    SetTermFont(Edit1, 3);
    SetButtonCaption(BitBtn1, 1, 3);
    SetButtonCaption(BitBtn2, 2, 3);
}

int TDilgCnd2::ItemIndex() const {
    // checkedId() is -1 when no button is checked, which counts as item 0.
    const int id = accuracyGroup_->checkedId();
    return id < 0 ? 0 : id;
}

void TDilgCnd2::SetItemIndex(int item) { AccuracyItem[std::clamp(item, 0, 2)]->setChecked(true); }

long TDilgCnd2::TriesOfItem(int item) {
    static constexpr long Tries[3] = {10000, 100000, 1000000};
    // Item 1 gives 100000; an item out of range takes the nearest end, so 7 gives 1000000.
    return Tries[std::clamp(item, 0, 2)];
}

bool TDilgCnd2::SeedFromText(const QString& text, qint32& out) {
    const std::string s = text.toStdString();
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars accepts a leading minus but no plus, so a plus is stepped over here.
    if (b != e && *b == '+') ++b;
    if (b == e) return false;
    auto [p, ec] = std::from_chars(b, e, out);
    // Both tests are needed: "12a" parses as 12 but stops before the end, and 3000000000 uses all
    // its digits but is out of range. A leading space also fails, as from_chars skips none.
    return ec == std::errc() && p == e;
}

void TDilgCnd2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

// What a cancelled visit puts back.
void TDilgCnd2::FormShow() {
    // Cleared at each showing; a value left from an earlier OK would stop done() from undoing a
    // later Cancel.
    AdvancedAccepted = false;
    snapItem_ = ItemIndex();
    snapAutomatic_ = RadioButton1->isChecked();
    snapSeed_ = Edit1->text();
}

// The seed text is used only with a specific seed.
void TDilgCnd2::RadioButton1Click() { Edit1->setEnabled(false); }
void TDilgCnd2::RadioButton2Click() {
    Edit1->setEnabled(true);
    Edit1->setFocus();
}

// OK: a specific seed must be a whole number.
void TDilgCnd2::BitBtn1Click() {
    // With the automatic seed the text is not checked, so bad text left in the disabled field does
    // not block OK.
    if (RadioButton2->isChecked()) {
        qint32 seed;
        if (!SeedFromText(Edit1->text(), seed)) {
            ShowError(this, Tx(342));
            Edit1->setFocus();
            return;
        }
    }
    // Must come before accept(), which calls done(), where the flag is tested.
    AdvancedAccepted = true;
    accept();
}

void TDilgCnd2::BitBtn2Click() { reject(); }

// A visit not accepted is undone.
void TDilgCnd2::done(int r) {
    // Cancel, Escape and the window's close button all come here through reject().
    if (!AdvancedAccepted) {
        SetItemIndex(snapItem_);
        (snapAutomatic_ ? RadioButton1 : RadioButton2)->setChecked(true);
        Edit1->setText(snapSeed_);
        Edit1->setEnabled(!snapAutomatic_);
    }
    QDialog::done(r);
}

}  // namespace mb
