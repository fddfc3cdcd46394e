/*
 * Asks whether signals are used and which card is led from ace-king, above a list of texts that
 * describe the conventions. The constructor builds the list from the Heading table, and Ask loads
 * both settings, runs the dialog and reads them back. While signals are off, UpdateDescription
 * greys the list and the lead choice, so the second group depends on the first. It runs on each
 * toggle and once at the start of Ask.
 */
#include "UnitSign.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVglob.h"

namespace mb {

namespace {
// Texts 621 to 632 in order; the headings have no bullet.
constexpr bool Heading[12] = {true,  false, false, false, false, false,
                              false, true,  false, true,  false, false};
}  // namespace

TDilgSign::TDilgSign(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgSign");
    setModal(true);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    RadioButton1 = new QRadioButton(GroupBox1);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(GroupBox1);
    RadioButton2->setObjectName("RadioButton2");
    auto* g1 = new QVBoxLayout(GroupBox1);
    g1->addWidget(RadioButton1);
    g1->addWidget(RadioButton2);

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName("GroupBox2");
    auto* g2 = new QGridLayout(GroupBox2);
    // The empty first column indents the bullets; headings start in it and span all three columns.
    g2->setColumnMinimumWidth(0, 12);
    // Counts the bullets apart from the rows. Heading is true at 0, 7 and 9, which leaves nine
    // rows for the nine entries of Bullet; a change to the table must keep that number equal to
    // the array's size.
    int bullet = 0;
    for (int i = 0; i < 12; ++i) {
        Text[i] = new QLabel(GroupBox2);
        Text[i]->setObjectName(QString("Label%1").arg(i + 1));
        if (Heading[i]) {
            g2->addWidget(Text[i], i, 0, 1, 3);
            continue;
        }
        Bullet[bullet] = new QLabel(QString::fromUtf8("\u25CF"), GroupBox2);
        Bullet[bullet]->setObjectName(QString("Bullet%1").arg(bullet + 1));
        g2->addWidget(Bullet[bullet++], i, 1);
        // The pair gets a parent of its own, so these two buttons exclude each other without
        // touching RadioButton1 and RadioButton2. Adding Text[2] to the inner layout moves it into
        // that parent as well.
        if (i == 2) {
            // "Lead From AK:" with its choice beside it.
            auto* ak = new QWidget(GroupBox2);
            ak->setObjectName("LeadFromAKChoice");
            auto* al = new QHBoxLayout(ak);
            al->setContentsMargins(0, 0, 0, 0);
            al->addWidget(Text[i]);
            RadioButton3 = new QRadioButton(ak);
            RadioButton3->setObjectName("RadioButton3");
            RadioButton4 = new QRadioButton(ak);
            RadioButton4->setObjectName("RadioButton4");
            al->addWidget(RadioButton3);
            al->addWidget(RadioButton4);
            al->addStretch();
            g2->addWidget(ak, i, 2);
        } else {
            g2->addWidget(Text[i], i, 2);
        }
    }
    g2->setColumnStretch(2, 1);
    Label13 = new QLabel(this);
    Label13->setObjectName("Label13");
    OkBtn = NewButton(this, "OkBtn", true);
    CancelBtn = NewButton(this, "CancelBtn");
    auto* row = new QHBoxLayout;
    row->addWidget(Label13);
    row->addStretch();
    row->addWidget(OkBtn);
    row->addWidget(CancelBtn);
    auto* col = new QVBoxLayout(this);
    col->addWidget(GroupBox1);
    col->addWidget(GroupBox2);
    col->addLayout(row);

    // Watching one button is enough, since choosing the other one of the pair unchecks it.
    connect(RadioButton2, &QRadioButton::toggled, this, [this] { UpdateDescription(); });
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    KeyboardRadioGroup({RadioButton1, RadioButton2});
    KeyboardRadioGroup({RadioButton3, RadioButton4});
    SetCaptions();
}

void TDilgSign::SetCaptions() {
    setWindowTitle(Tx(610));
    SetButtonCaption(RadioButton1, 612, 3);
    SetButtonCaption(RadioButton2, 613, 3);
    SetGroupCaption(GroupBox1, -1, 3);
    SetGroupCaption(GroupBox2, 610, 3);
    // The row index fixes the text: Text[2], beside the lead choice, gets 623.
    for (int i = 0; i < 12; ++i) SetLabelCaption(Text[i], 621 + i, 3);
    SetButtonCaption(RadioButton3, 615, 3);
    SetButtonCaption(RadioButton4, 616, 3);
    SetLabelCaption(Label13, 633, 3);
    SetButtonCaption(OkBtn, 1, 3);
    SetButtonCaption(CancelBtn, 2, 3);
    AddAccelerators({RadioButton1, RadioButton2, RadioButton3, RadioButton4});
}

// Greys but does not clear: the lead buttons keep their check mark while disabled. The bullets
// have a colour of their own, so theirs is set by style sheet.
void TDilgSign::UpdateDescription() {
    const bool on = RadioButton2->isChecked();
    for (QLabel* t : Text) t->setEnabled(on);
    RadioButton3->setEnabled(on);
    RadioButton4->setEnabled(on);
    for (QLabel* b : Bullet) b->setStyleSheet(QString("color: %1;").arg(on ? "#e0c000" : "silver"));
}

std::optional<TDilgSign::Choice> TDilgSign::Ask(int trustSignals, int leadFromAK) {
    SetCaptions();
    (trustSignals != 0 ? RadioButton2 : RadioButton1)->setChecked(true);
    (leadFromAK == 1 ? RadioButton3 : RadioButton4)->setChecked(true);
    // Called directly because no toggle is signalled when RadioButton2 already has the wanted
    // state, as on a first call with trustSignals 0.
    UpdateDescription();
    CenterDialog(this);
    (trustSignals != 0 ? RadioButton2 : RadioButton1)->setFocus();
    if (exec() != Accepted) return std::nullopt;
    // The lead is returned even when signals are off, so the earlier setting survives. Settings 0
    // and 1 confirmed unchanged come back as 0 and 1.
    return Choice{RadioButton1->isChecked() ? 0 : 1, RadioButton3->isChecked() ? 1 : 0};
}

}  // namespace mb
