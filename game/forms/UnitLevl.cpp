/*
 * Asks the user for a level through a modal group of radio buttons. The buttons are made from
 * LevelChoices in its order, so Item[i] and LevelChoices[i] belong together in the constructor,
 * SetCaptions and Ask alike. Ask runs the whole exchange, from the level in force to the answer,
 * and can be called repeatedly on one dialog.
 */
#include "UnitLevl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVglob.h"

namespace mb {

TDilgLevl::TDilgLevl(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgLevl");
    setModal(true);
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName("RadioGroup1");
    auto* gl = new QVBoxLayout(RadioGroup1);
    for (const LevelChoice& c : LevelChoices) {
        auto* b = new QRadioButton(RadioGroup1);
        b->setObjectName(QString("RadioGroup1Level%1").arg(c.level));
        gl->addWidget(b);
        Item.append(b);
    }
    OkBtn = NewButton(this, "OkBtn", true);
    CancelBtn = NewButton(this, "CancelBtn");
    auto* row = ButtonRow({OkBtn, CancelBtn});
    auto* col = new QVBoxLayout(this);
    col->addWidget(RadioGroup1);
    col->addLayout(row);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    KeyboardRadioGroup(Item);
    SetCaptions();
}

void TDilgLevl::SetCaptions() {
    setWindowTitle(Tx(590));
    SetGroupCaption(RadioGroup1, 591, 3);
    for (int i = 0; i < Item.size(); ++i) SetButtonCaption(Item[i], LevelChoices[i].textNo, 3);
    SetButtonCaption(OkBtn, 1, 3);
    SetButtonCaption(CancelBtn, 2, 3);
}

std::optional<int> TDilgLevl::Ask(int playLevel) {
    SetCaptions();
    // A playLevel not in the table leaves the first button checked: with 0, pressing OK at once
    // gives level 1.
    QRadioButton* checked = Item.first();
    for (int i = 0; i < Item.size(); ++i)
        if (LevelChoices[i].level == playLevel) checked = Item[i];
    checked->setChecked(true);
    PlaceDialogAt(this, 100, 50);
    checked->setFocus();
    // Cancelling gives nullopt rather than playLevel, so the caller can tell it from OK on the
    // same level.
    if (exec() != Accepted) return std::nullopt;
    int level = playLevel;
    for (int i = 0; i < Item.size(); ++i)
        if (Item[i]->isChecked()) level = LevelChoices[i].level;
    return level;
}

}  // namespace mb
