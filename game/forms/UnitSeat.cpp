/*
 * Asks which of four seats to use and returns its index, with the item order equal to the seat
 * numbering. Ask renews the captions in the caller's notation, checks the present seat, runs the
 * dialog modally and reads the checked button after OK.
 */
#include "UnitSeat.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVglob.h"
#include "CVnotation.h"

namespace mb {

TDilgSeat::TDilgSeat(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgSeat");
    setModal(true);
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName("RadioGroup1");
    auto* gl = new QVBoxLayout(RadioGroup1);
    for (int s = 0; s < 4; ++s) {
        Item[s] = new QRadioButton(RadioGroup1);
        Item[s]->setObjectName(QString("RadioGroup1%1").arg(s));
        gl->addWidget(Item[s]);
    }
    BitBtn1 = NewButton(this, "BitBtn1", true);
    BitBtn2 = NewButton(this, "BitBtn2");
    auto* row = ButtonRow({BitBtn1, BitBtn2});
    auto* col = new QVBoxLayout(this);
    col->addWidget(RadioGroup1);
    col->addLayout(row);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    KeyboardRadioGroup({Item[0], Item[1], Item[2], Item[3]});
    SetCaptions(0);
}

void TDilgSeat::SetCaptions(int symbolNo) {
    setWindowTitle(Tx(570));
    SetGroupCaption(RadioGroup1, 571, 3);
    for (int s = 0; s < 4; ++s) {
        Item[s]->setText(SeatName(symbolNo, s));
        SetTermFont(Item[s], 3);
    }
    SetButtonCaption(BitBtn1, 1, 3);
    SetButtonCaption(BitBtn2, 2, 3);
    // Comes after the seat names are set, because setText replaces a caption as a whole.
    AddAccelerators({Item[0], Item[1], Item[2], Item[3]});
}

std::optional<int> TDilgSeat::Ask(int yourSeat, int symbolNo) {
    SetCaptions(symbolNo);
    // The mask keeps the index within the four buttons; 6, for example, becomes 2. The variable
    // also serves as the answer should the loop below find no checked button.
    int seat = yourSeat & 3;
    Item[seat]->setChecked(true);
    PlaceDialogAt(this, 200, 65);
    Item[seat]->setFocus();
    if (exec() != Accepted) return std::nullopt;
    for (int s = 0; s < 4; ++s)
        if (Item[s]->isChecked()) seat = s;
    return seat;
}

}  // namespace mb
