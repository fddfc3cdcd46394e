/*
 * Builds the About box's widgets and layouts once in the constructor and leaves the wording to
 * SetCaptions, which looks texts up by number and can run again on the same widgets to reword the
 * box.
 */
#include "UnitAbou.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "CVTerms.h"

namespace mb {

QString VersionLine() { return Tx(251) + "  1.00"; }

TDilgAbou::TDilgAbou(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgAbou");
    Icon = new QLabel(this);
    Icon->setObjectName("Icon");
    Icon->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32));
    Title = new QLabel("Zelvo MiniBridge", this);
    Title->setObjectName("Title");
    Version = new QLabel(this);
    Version->setObjectName("Version");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    OkBtn = new QPushButton(this);
    OkBtn->setObjectName("OkBtn");
    // Enter presses this button; Escape closes the box too, through QDialog's own reject.
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* head = new QHBoxLayout;
    head->addWidget(Icon);
    auto* titles = new QVBoxLayout;
    titles->addWidget(Title);
    titles->addWidget(Version);
    head->addLayout(titles);
    head->addStretch();
    // Given the dialog as parent, this becomes its top layout; head has no owner until addLayout
    // below hands it over.
    auto* col = new QVBoxLayout(this);
    col->addLayout(head);
    col->addSpacing(8);
    col->addWidget(Label1);
    col->addWidget(Label2);
    col->addWidget(Label3);
    col->addWidget(OkBtn, 0, Qt::AlignHCenter);
    // Has to come last: SetCaptions writes through the label and button pointers, which hold no
    // valid address until created above.
    SetCaptions();
}

void TDilgAbou::SetCaptions() {
    setWindowTitle(Tx(910));
    SetLabelCaption(Title, -1, 1);
    // Set after SetLabelCaption, so this font stays whatever that call applied.
    Title->setFont(Terms().font(1, 3));
    Version->setText(VersionLine());
    SetLabelCaption(Version, -1, 3);
    SetLabelCaption(Label1, 252, 3);
    SetLabelCaption(Label2, 253, 3);
    SetLabelCaption(Label3, 254, 3);
    SetButtonCaption(OkBtn, 1, 3);
}

}  // namespace mb
