/*
 * Asks for a number for one seat and returns it as text. Ask presets the field and runs the window
 * modally; Button1Click, reached by the button or by Enter, stores the answer and closes. The
 * header's empty reject() keeps Escape from ending the question without an answer.
 */
#include "UnitHcp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVdialog.h"

namespace mb {

TDilgHcp::TDilgHcp(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgHcp");
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    SideLb = new QLabel(this);
    SideLb->setObjectName("SideLb");
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(0, 37);
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(SideLb);
    row->addWidget(SpinEdit1);
    auto* col = new QVBoxLayout(this);
    col->addWidget(Label1);
    col->addLayout(row);
    col->addWidget(Button1, 0, Qt::AlignHCenter);

    connect(Button1, &QPushButton::clicked, this, &TDilgHcp::Button1Click);
    // Enter in the spin edit is OK as well.
    connect(SpinEdit1->findChild<QLineEdit*>(), &QLineEdit::returnPressed, this,
            &TDilgHcp::Button1Click);
    SetCaptions();
}

void TDilgHcp::SetCaptions() {
    setWindowTitle(Tx(210));
    SetLabelCaption(Label1, 211, 3);
    SetLabelCaption(SideLb, -1, 3);
    SetButtonCaption(Button1, 1, 3);
    SetTermFont(SpinEdit1, 3);
}

QString TDilgHcp::Ask(const QString& seatName, const QPoint& topLeft) {
    SideLb->setText(seatName);
    SpinEdit1->setValue(10);
    // Emptied first, so that an answer from an earlier seat cannot be returned for this one.
    Answer.clear();
    PlaceDialog(this, topLeft);
    SpinEdit1->setFocus();
    // With the preset selected, the first digit typed replaces it instead of being added to it.
    SpinEdit1->selectAll();
    exec();
    return Answer;
}

void TDilgHcp::Button1Click() {
    // Typed text may not have become the value yet; this forces it, within the range 0 to 37,
    // before value() is read.
    SpinEdit1->interpretText();
    Answer = QString::number(SpinEdit1->value());
    accept();
}

}  // namespace mb
