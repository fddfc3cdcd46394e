/*
 * Puts a yes-or-no question about the remaining tricks to the user. The constructor builds the
 * window once, and each call of Ask fills the three labels for a claim or a concession, places the
 * window and runs it modally until it is answered.
 */
#include "UnitDcls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVdialog.h"

namespace mb {

TDilgDcls::TDilgDcls(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgDcls");
    setModal(true);
    // Design captions; replaced by the texts when the dialog is shown.
    Label1 = new QLabel("Declarer claim to cash", this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel("all remaining tricks.", this);
    Label2->setObjectName("Label2");
    Label3 = new QLabel("Will you accept the concession?", this);
    Label3->setObjectName("Label3");
    YesBtn = new QPushButton(this);
    YesBtn->setObjectName("YesBtn");
    NoBtn = new QPushButton(this);
    NoBtn->setObjectName("NoBtn");
    auto* col = new QVBoxLayout(this);
    col->addWidget(Label1);
    col->addWidget(Label2);
    col->addWidget(Label3);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(YesBtn);
    row->addWidget(NoBtn);
    row->addStretch();
    col->addLayout(row);
    connect(YesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(NoBtn, &QPushButton::clicked, this, &QDialog::reject);
    SetCaptions();
}

// Sets the title and the buttons, which are the same for both questions; the label texts depend on
// the question and are left to Ask.
void TDilgDcls::SetCaptions() {
    setWindowTitle(Tx(12));
    SetButtonCaption(YesBtn, 4, 3);
    SetButtonCaption(NoBtn, 5, 3);
}

bool TDilgDcls::Ask(bool concede, const QPoint& topLeft) {
    // The three texts of a question are numbered in a row: a concession takes 70, 71 and 72, a
    // claim 67, 68 and 69.
    const int first = concede ? 70 : 67;
    SetLabelCaption(Label1, first, 3);
    SetLabelCaption(Label2, first + 1, 3);
    SetLabelCaption(Label3, first + 2, 3);
    PlaceDialog(this, topLeft);
    YesBtn->setFocus();
    // Escape or closing the window ends in reject(), so it counts as No.
    return exec() == QDialog::Accepted;
}

}  // namespace mb
