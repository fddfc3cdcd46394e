/*
 * Offers the deals of a session as radio buttons and returns the 1-based number of the one chosen.
 * All 32 buttons are created once, and each Ask hides those beyond the session's length instead of
 * building a new list. Button i stands for deal i + 1 throughout.
 */
#include "UnitSbrd.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVglob.h"

namespace mb {

TDilgSbrd::TDilgSbrd(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgSbrd");
    setModal(true);
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName("RadioGroup1");
    auto* grid = new QGridLayout(RadioGroup1);
    QList<QRadioButton*> all;
    for (int i = 0; i < 32; ++i) {
        Item[i] = new QRadioButton(RadioGroup1);
        Item[i]->setObjectName(QString("RadioButton%1").arg(i + 1));
        // Deal 10 has i = 9 and lands in row 1 of column 1.
        grid->addWidget(Item[i], i % 8, i / 8);  // columns of eight
        all.append(Item[i]);
    }
    OkBtn = NewButton(this, "OkBtn", true);
    CancelBtn = NewButton(this, "CancelBtn");
    auto* row = ButtonRow({OkBtn, CancelBtn});
    auto* col = new QVBoxLayout(this);
    col->addWidget(RadioGroup1);
    col->addLayout(row);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    KeyboardRadioGroup(all);
    SetCaptions();
}

void TDilgSbrd::SetCaptions() {
    setWindowTitle(Tx(351));
    SetGroupCaption(RadioGroup1, 186, 3);
    for (int i = 0; i < 32; ++i) {
        // The field width of 2 pads one-digit numbers with a blank.
        Item[i]->setText(Tx(352) + " " + QString("%1").arg(i + 1, 2));
        SetTermFont(Item[i], 3);
    }
    SetButtonCaption(OkBtn, 1, 3);
    SetButtonCaption(CancelBtn, 2, 3);
}

std::optional<int> TDilgSbrd::Ask(int numDeals, int dealIndex) {
    SetCaptions();
    // Keeps every later index inside Item and leaves at least one button visible to check.
    numDeals = std::clamp(numDeals, 1, 32);
    for (int i = 0; i < 32; ++i) Item[i]->setVisible(i < numDeals);
    // With 16 deals, dealIndex 5 checks Item[4], while 0 or 17 falls back to Item[0].
    const int current = dealIndex >= 1 && dealIndex <= numDeals ? dealIndex - 1 : 0;
    Item[current]->setChecked(true);
    PlaceDialogAt(this, 50, 110);
    Item[current]->setFocus();
    if (exec() != Accepted) return std::nullopt;
    for (int i = 0; i < numDeals; ++i)
        if (Item[i]->isChecked()) return i + 1;
    return std::nullopt;
}

}  // namespace mb
