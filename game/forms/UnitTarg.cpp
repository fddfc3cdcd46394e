/*
 * Makes the user pick a target and a trump from two independent sets of radio buttons. Each
 * button's position in its set is also its id in a button group, and Ask returns those ids through
 * its reference parameters. There is no way to cancel: the class overrides reject with an empty
 * body, so Button1 is what ends the dialog.
 */
#include "UnitTarg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVdialog.h"

namespace mb {

TDilgTarg::TDilgTarg(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgTarg");
    setModal(true);
    TargetRG = new QGroupBox(this);
    TargetRG->setObjectName("TargetRG");
    TrumpRG = new QGroupBox(this);
    TrumpRG->setObjectName("TrumpRG");
    // The groups map buttons to ids for Ask; the group boxes handle the layout.
    targetGroup_ = new QButtonGroup(this);
    trumpGroup_ = new QButtonGroup(this);
    auto* tl = new QVBoxLayout(TargetRG);
    for (int i = 0; i < 2; ++i) {
        TargetItem[i] = new QRadioButton(TargetRG);
        TargetItem[i]->setObjectName(QString("TargetRG%1").arg(i));
        targetGroup_->addButton(TargetItem[i], i);
        tl->addWidget(TargetItem[i]);
    }
    tl->addStretch();
    auto* rl = new QVBoxLayout(TrumpRG);
    for (int i = 0; i < 5; ++i) {
        TrumpItem[i] = new QRadioButton(TrumpRG);
        TrumpItem[i]->setObjectName(QString("TrumpRG%1").arg(i));
        trumpGroup_->addButton(TrumpItem[i], i);
        rl->addWidget(TrumpItem[i]);
    }
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(TargetRG);
    row->addWidget(TrumpRG);
    auto* col = new QVBoxLayout(this);
    col->addLayout(row);
    col->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    KeyboardRadioGroup({TargetItem[0], TargetItem[1]});
    KeyboardRadioGroup({TrumpItem[0], TrumpItem[1], TrumpItem[2], TrumpItem[3], TrumpItem[4]});
    SetCaptions();
}

// The trump texts run backwards from 199: item 0 gets 199 and item 4 gets 195. A new order of
// items needs the same change here and in whatever reads trumpItem.
void TDilgTarg::SetCaptions() {
    setWindowTitle(Tx(190));
    SetGroupCaption(TargetRG, 190, 3);
    SetGroupCaption(TrumpRG, 194, 3);
    SetButtonCaption(TargetItem[0], 191, 3);
    SetButtonCaption(TargetItem[1], 192, 3);
    // Notrump first, clubs last.
    for (int i = 0; i < 5; ++i) SetButtonCaption(TrumpItem[i], 199 - i, 3);
    SetButtonCaption(Button1, 1, 3);
    AddAccelerators({TargetItem[0], TargetItem[1], TrumpItem[0], TrumpItem[1], TrumpItem[2],
                     TrumpItem[3], TrumpItem[4]});
}

void TDilgTarg::Ask(const QPoint& topLeft, int& target, int& trumpItem) {
    // Each call starts afresh from the first items; an earlier choice is not kept.
    TargetItem[0]->setChecked(true);
    TrumpItem[0]->setChecked(true);
    PlaceDialog(this, topLeft);
    // The keyboard starts in the target group; Enter takes what is checked.
    TargetItem[0]->setFocus();
    exec();
    // checkedId is -1 when nothing is checked, which is turned into the first item so the caller
    // gets a valid index.
    target = targetGroup_->checkedId() < 0 ? 0 : targetGroup_->checkedId();
    trumpItem = trumpGroup_->checkedId() < 0 ? 0 : trumpGroup_->checkedId();
}

}  // namespace mb
