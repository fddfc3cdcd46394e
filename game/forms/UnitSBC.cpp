/*
 * Shows a product name, five lines of text, a link that opens in the desktop's browser, and an OK
 * button. The constructor lays these out in one column and calls SetCaptions, which can be called
 * again to renew the texts. The caller shows the dialog; no result beyond its closing is kept.
 */
#include "UnitSBC.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "UnitOinf.h"

namespace mb {

TDilgSBC::TDilgSBC(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgSBC");
    setModal(true);
    ProductName = new QLabel("Zelvo Bridge", this);
    ProductName->setObjectName("ProductName");
    auto* col = new QVBoxLayout(this);
    col->addWidget(ProductName, 0, Qt::AlignHCenter);
    for (int i = 0; i < 5; ++i) {
        Label[i] = new QLabel(this);
        Label[i]->setObjectName(QString("Label%1").arg(i + 1));
        col->addWidget(Label[i]);
    }
    // arg replaces both markers, so the address is the link's target and its visible text.
    LinkLabel = new QLabel(QString("<a href=\"%1\">%1</a>").arg(MakerUrl), this);
    LinkLabel->setObjectName("LinkLabel");
    LinkLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The desktop's browser; if none opens, nothing else happens.
    connect(LinkLabel, &QLabel::linkActivated, this,
            [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
    col->addWidget(LinkLabel, 0, Qt::AlignHCenter);
    OkBtn = new QPushButton(this);
    OkBtn->setObjectName("OkBtn");
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    col->addWidget(OkBtn, 0, Qt::AlignHCenter);
    SetCaptions();
}

void TDilgSBC::SetCaptions() {
    setWindowTitle(Tx(900));
    SetLabelCaption(ProductName, -1, 1);
    // Comes after SetLabelCaption so that this font is the one that stays.
    ProductName->setFont(Terms().font(1, 3));
    for (int i = 0; i < 5; ++i) SetLabelCaption(Label[i], 258 + i, 3);
    SetButtonCaption(OkBtn, 1, 3);
}

}  // namespace mb
