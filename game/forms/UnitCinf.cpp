/*
 * Asks a yes/no question that the user can switch off. Confirm either answers yes at once or runs
 * the dialog; both buttons go through Close, which records the answer and the state of the box
 * before ending the dialog. QuestionOn and Answer stay in the object, so one instance has to serve
 * all calls for the switch to last.
 */
#include "UnitCinf.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVglob.h"

namespace mb {

TDilgCinf::TDilgCinf(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgCinf");
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    YesBtn = NewButton(this, "YesBtn", true);
    NoBtn = NewButton(this, "NoBtn");
    auto* col = new QVBoxLayout(this);
    col->addWidget(Label1);
    col->addWidget(Label2);
    col->addSpacing(6);
    col->addWidget(CheckBox1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(YesBtn);
    row->addWidget(NoBtn);
    row->addStretch();
    col->addLayout(row);
    connect(YesBtn, &QPushButton::clicked, this, [this] { Close(1); });
    connect(NoBtn, &QPushButton::clicked, this, [this] { Close(0); });
    SetCaptions();
}

void TDilgCinf::SetCaptions() {
    setWindowTitle(Tx(12));
    SetLabelCaption(Label1, 500, 3);
    SetLabelCaption(Label2, 501, 3);
    SetButtonCaption(CheckBox1, 285, 3);
    SetButtonCaption(YesBtn, 4, 3);
    SetButtonCaption(NoBtn, 5, 3);
}

bool TDilgCinf::Confirm() {
    if (!QuestionOn) {
        Answer = 1;
    } else {
        // Set to No beforehand, because Escape ends the dialog without passing through Close.
        Answer = 0;
        CenterDialog(this);
        YesBtn->setFocus();
        exec();  // Escape or the title bar's close count as No
    }
    return Answer == 1;
}

void TDilgCinf::Close(int answer) {
    Answer = answer;
    // Read for No as well: with the box unticked, even a No makes later Confirm calls return true
    // unasked.
    if (!CheckBox1->isChecked()) QuestionOn = false;
    done(answer == 1 ? Accepted : Rejected);
}

}  // namespace mb
