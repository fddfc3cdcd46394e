/*
 * Sets up a small dialog of three centred lines of text and one button, with captions taken from
 * the language texts. A press of the button is passed on through the Forced flag, which the code
 * showing the dialog has to read.
 */
#include "UnitIntr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CVTerms.h"

namespace mb {

TDilgIntr::TDilgIntr(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgIntr");
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignHCenter);
        return l;
    };
    Label1 = label("Label1");
    Label2 = label("Label2");
    Label3 = label("Label3");
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 16, 24, 16);
    col->addWidget(Label1);
    col->addWidget(Label2);
    col->addWidget(Label3);
    col->addSpacing(8);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(Button1);
    row->addStretch();
    col->addLayout(row);
    // No accept or close here: the dialog stays open after the press, and Forced stays true until
    // something outside sets it back.
    connect(Button1, &QPushButton::clicked, this, [this] { Forced = true; });
    SetCaptions();
}

void TDilgIntr::SetCaptions() {
    setWindowTitle(Tx(11));
    SetLabelCaption(Label1, 345, 3);
    SetLabelCaption(Label2, 346, 3);
    SetLabelCaption(Label3, 347, 3);
    SetButtonCaption(Button1, 348, 3);
}

}  // namespace mb
