/*
 * Builds and runs a modal product information box with a version line, a web link and a button for
 * changing the language. The constructor creates the widgets once and leaves most texts empty;
 * SetCaptions fills them and can be repeated. Run loads the texts, sets the captions, centres the
 * box and blocks until it closes. The owner supplies the loading and the language choice through
 * two optional callbacks.
 */
#include "UnitOinf.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVglob.h"
#include "UnitAbou.h"

namespace mb {

TDilgOinf::TDilgOinf(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgOinf");
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Title = new QLabel("Zelvo MiniBridge", this);
    Title->setObjectName("Title");
    Version = new QLabel(this);
    Version->setObjectName("Version");
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    ProductName = new QLabel(GroupBox1);
    ProductName->setObjectName("ProductName");
    auto* g = new QVBoxLayout(GroupBox1);
    g->addWidget(ProductName);
    for (int i = 0; i < 5; ++i) {
        Label[i] = new QLabel(GroupBox1);
        Label[i]->setObjectName(QString("Label%1").arg(i + 1));
        g->addWidget(Label[i]);
    }
    LinkLabel = new QLabel(GroupBox1);
    LinkLabel->setObjectName("LinkLabel");
    // One arg call fills both %1 markers, the target and the visible text.
    LinkLabel->setText(QString("<a href=\"%1\">%1</a>").arg(MakerUrl));
    LinkLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The desktop's browser; if none opens, nothing else happens.
    connect(LinkLabel, &QLabel::linkActivated, this,
            [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
    g->addWidget(LinkLabel);

    OkBtn = new QPushButton(this);
    OkBtn->setObjectName("OkBtn");
    OkBtn->setDefault(true);
    LanguagesBtn = new QPushButton("Languages...", this);
    LanguagesBtn->setObjectName("LanguagesBtn");
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(LanguagesBtn, &QPushButton::clicked, this, &TDilgOinf::LanguagesBtnClick);

    auto* col = new QVBoxLayout(this);
    col->addWidget(Title, 0, Qt::AlignHCenter);
    col->addWidget(Version, 0, Qt::AlignHCenter);
    col->addWidget(GroupBox1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(OkBtn);
    row->addWidget(LanguagesBtn);
    row->addStretch();
    col->addLayout(row);
}

void TDilgOinf::SetCaptions(int language) {
    language_ = language;
    setWindowTitle(Tx(250));
    Title->setFont(Terms().font(1, 5));
    Version->setText(VersionLine());
    SetLabelCaption(Version, -1, 3);
    SetGroupCaption(GroupBox1, 257, 3);
    ProductName->setText(language == 2 ? "Harrowgate / Zelvo Bridge" : "Zelvo Bridge");
    SetLabelCaption(ProductName, -1, 1);
    // Labels 0 to 4 take texts 258 to 262.
    for (int i = 0; i < 5; ++i) SetLabelCaption(Label[i], 258 + i, 3);
    SetButtonCaption(OkBtn, 1, 3);
    SetTermFont(LanguagesBtn, 3);
    // Sizing comes last, once the texts and fonts are in place.
    adjustSize();
}

int TDilgOinf::Run(int language) {
    if (onLoadTexts) onLoadTexts();
    SetCaptions(language);
    // Centring needs the final size, so it follows SetCaptions. A 300 by 200 box over an 800 by
    // 600 parent at (100, 100) moves to (350, 300).
    if (const QWidget* p = parentWidget()) move(p->geometry().center() - rect().center());
    return exec();
}

void TDilgOinf::LanguagesBtnClick() {
    // Without a callback, or when it returns false, the box stays as it was.
    if (!onLanguages || !onLanguages()) return;
    if (onLoadTexts) onLoadTexts();
    // The language is read again from the settings, as the callback may have changed it.
    SetCaptions(Cv().Settings.Language);
}

}  // namespace mb
