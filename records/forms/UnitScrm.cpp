/*
 * Lets the user pick one deal of the session from a modal dialog with up to 32 radio buttons. The
 * constructor builds the buttons once; each call of Choose fits them to the session it is given,
 * marks one in advance, runs the dialog and turns the checked button back into a deal position.
 */
#include "UnitScrm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb {

TDilgScrm::TDilgScrm(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgScrm");
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(GroupBox1);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 32; ++i) {
        DealBtn[i] = new QRadioButton(GroupBox1);
        DealBtn[i]->setObjectName(QString("DealBtn%1").arg(i + 1));
        group->addButton(DealBtn[i], i + 1);
        grid->addWidget(DealBtn[i], i % 8, i / 8);  // four columns of eight
    }
    QHBoxLayout* buttons = OkCancelRow(this, OkBtn, CancelBtn);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    auto* all = new QVBoxLayout(this);
    all->addWidget(GroupBox1);
    all->addLayout(buttons);
    SetCaptions();
}

void TDilgScrm::SetCaptions() {
    setWindowTitle(FTx(520));
    FormsGroup(GroupBox1, 186, 3);
    FormsButton(OkBtn, 1, 3);
    FormsButton(CancelBtn, 2, 3);
}

int TDilgScrm::Choose(const ScoreSession& s, QWidget* mainWindow) {
    SetCaptions();
    int first = 0;
    for (int i = 0; i < 32; ++i) {
        QRadioButton* b = DealBtn[i];
        b->setVisible(i < s.NumDeals);
        FormsButton(b, -1, 3);
        b->setText(FTx(352) + " " + QString::number(s.boardOf(i + 1)));
        // The range test comes first so that Closed is not read for positions beyond the session's
        // deals.
        const bool arrived = i < s.NumDeals && s.Closed[i].played();
        b->setEnabled(arrived);
        if (arrived && !first) first = i + 1;
    }
    // The current deal when it has a result; else the first that has one.
    const int pick =
        s.DealIndex >= 1 && s.DealIndex <= s.NumDeals && s.Closed[s.DealIndex - 1].played()
            ? s.DealIndex
            : first;
    // The buttons form one exclusive group, so checking this one clears a choice left from an
    // earlier call. With pick 0 nothing is checked here and OK is disabled instead.
    if (pick) DealBtn[pick - 1]->setChecked(true);
    OkBtn->setEnabled(pick != 0);
    adjustSize();
    if (mainWindow) move(mainWindow->frameGeometry().topLeft() + QPoint(70, 70));
    if (exec() != QDialog::Accepted) return 0;
    for (int i = 0; i < s.NumDeals && i < 32; ++i)
        if (DealBtn[i]->isChecked() && DealBtn[i]->isEnabled()) return i + 1;
    return 0;
}

}  // namespace mb
