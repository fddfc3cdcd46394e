/*
 * Builds the help window, fills it from numbered language texts and stores its one choice on
 * closing. ShowInfo refreshes the captions and the box before showing the window; the close
 * button, the window frame and Escape all end in Closing, which saves the box to the settings file
 * and gives the keyboard back to the parent window.
 */
#include "UnitHowP.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVglob.h"
#include "CVsettings.h"

namespace mb {

TDilgHowP::TDilgHowP(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgHowP");
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Heading = new QLabel(this);
    Heading->setObjectName("Heading");
    auto* col = new QVBoxLayout(this);
    col->addWidget(Heading, 0, Qt::AlignHCenter);
    col->addSpacing(6);
    for (int i = 0; i < 9; ++i) {
        Label[i] = new QLabel(this);
        Label[i]->setObjectName(QString("Label%1").arg(i + 1));
        col->addWidget(Label[i]);
        // A blank line between the three paragraphs.
        if (i == 1 || i == 3 || i == 5) col->addSpacing(8);
    }
    col->addSpacing(6);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");
    col->addWidget(CheckBox1);
    CloseBtn = new QPushButton(this);
    CloseBtn->setObjectName("CloseBtn");
    CloseBtn->setDefault(true);
    col->addWidget(CloseBtn, 0, Qt::AlignHCenter);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    SetCaptions();
}

void TDilgHowP::SetCaptions() {
    setWindowTitle(Tx(270));
    SetLabelCaption(Heading, 270, 1);
    Heading->setFont(Terms().font(1, 2));
    for (int i = 0; i < 9; ++i) SetLabelCaption(Label[i], 272 + i, 3);
    SetButtonCaption(CheckBox1, 285, 3);
    SetButtonCaption(CloseBtn, 3, 3);
}

void TDilgHowP::ShowInfo() {
    SetCaptions();
    // The box is set from the file, not from Settings.ShowInfo, because Closing sets that copy to
    // 0 whatever the user ticked.
    CheckBox1->setChecked(ReadShowInfo(Cv().SettingsFile) == 1);
    CenterOnScreen(this);
    show();
    raise();
    activateWindow();
    CloseBtn->setFocus();
}

void TDilgHowP::Closing() {
    CVglob& cv = Cv();
    WriteShowInfo(cv.SettingsFile, CheckBox1->isChecked() ? 1 : 0);
    cv.Settings.ShowInfo = 0;
    // The keyboard goes back to the table.
    if (QWidget* table = parentWidget()) table->activateWindow();
}

void TDilgHowP::closeEvent(QCloseEvent* e) {
    // QDialog::closeEvent rejects a visible dialog, which can lead through done and run Closing a
    // second time; that run just stores the same value again. The test keeps a dialog already
    // hidden from overwriting the setting.
    if (isVisible()) Closing();
    QDialog::closeEvent(e);
}

void TDilgHowP::done(int r) {
    // Escape comes here without a close event.
    if (isVisible()) Closing();
    QDialog::done(r);
}

}  // namespace mb
