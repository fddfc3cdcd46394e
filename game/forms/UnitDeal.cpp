/*
 * Shows one line of marks per sixteen boards while the dealing runs, then the same window can
 * serve as a modal report. ShowProgress opens it without an event loop of its own, Progress passes
 * text from the engine to SetLines, and ShowReport brings in the OK button and waits. Whether that
 * button is visible also decides if the user may close the window.
 */
#include "UnitDeal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CVTerms.h"

namespace mb {

TDilgDeal::TDilgDeal(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgDeal");
    // No title-bar buttons: the window closes by its OK only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    LbTitle = new QLabel(this);
    LbTitle->setObjectName("LbTitle");
    LbTitle->setAlignment(Qt::AlignCenter);
    LbSatisfy1 = new QLabel(this);
    LbSatisfy1->setObjectName("LbSatisfy1");
    LbSatisfy2 = new QLabel(this);
    LbSatisfy2->setObjectName("LbSatisfy2");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    OKbutton = new QPushButton(this);
    OKbutton->setObjectName("OKbutton");
    OKbutton->setDefault(true);

    // The marks line up in a fixed-pitch font, 16 to a line.
    QFont mono = Terms().font(4, 2);
    mono.setStyleHint(QFont::TypeWriter);
    mono.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    // Room for a full line of 16 marks is kept from the start, so the window need not grow as
    // marks arrive.
    const int width = QFontMetrics(mono).horizontalAdvance(QString(16, 'X')) + 8;
    for (QLabel* l : {LbSatisfy1, LbSatisfy2}) {
        l->setFont(mono);
        l->setMinimumWidth(width);
        l->setMinimumHeight(QFontMetrics(mono).height());
    }
    auto* marks = new QVBoxLayout;
    marks->setSpacing(2);
    marks->addWidget(LbSatisfy1);
    marks->addWidget(LbSatisfy2);
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(marks);
    centred->addStretch();
    auto* col = new QVBoxLayout(this);
    col->addWidget(LbTitle);
    col->addLayout(centred);
    col->addWidget(Label2);
    col->addWidget(OKbutton, 0, Qt::AlignHCenter);
    connect(OKbutton, &QPushButton::clicked, this, &TDilgDeal::OKbuttonClick);

    // Captions: the title label stays empty until the dealing sets it.
    setWindowTitle(Tx(300).trimmed());
    SetLabelCaption(LbTitle, -1, 3);
    LbTitle->clear();
    SetLabelCaption(Label2, 341, 3);
    QFont regular = Label2->font();
    regular.setBold(false);
    Label2->setFont(regular);
    SetButtonCaption(OKbutton, 1, 3);
}

void TDilgDeal::CentreOver(QWidget* over) {
    // The size must be settled first, since showing or hiding the OK button changes it. With the
    // other window's centre at (500, 400) and this one's own centre at (150, 100), the top left
    // corner goes to (350, 300).
    adjustSize();
    if (over) move(over->geometry().center() - rect().center());
}

void TDilgDeal::ShowProgress(QWidget* over) {
    LbTitle->setText(Tx(339));
    LbSatisfy1->clear();
    LbSatisfy2->clear();
    OKbutton->hide();
    CentreOver(over);
    show();
    // repaint() draws now, whereas update() would wait for the event loop to run again.
    repaint();
}

void TDilgDeal::SetLines(const char* line) {
    const QString all = QString::fromLatin1(line);
    // After 17 boards the newline is at index 16: left(16) is the first line and mid(17) the
    // second. Without a newline the second line is emptied.
    const qsizetype nl = all.indexOf('\n');
    LbSatisfy1->setText(nl < 0 ? all : all.left(nl));
    LbSatisfy2->setText(nl < 0 ? QString() : all.mid(nl + 1));
    repaint();
}

void TDilgDeal::Progress(void* ctx, const char* line) {
    // A null context is ignored, so the hook may be called without a window.
    if (ctx) static_cast<TDilgDeal*>(ctx)->SetLines(line);
}

void TDilgDeal::ShowReport(QWidget* over, const QString& line1, const QString& line2) {
    LbTitle->setText(Tx(340));
    LbSatisfy1->setText(line1);
    LbSatisfy2->setText(line2);
    OKbutton->show();
    CentreOver(over);
    OKbutton->setFocus();
    exec();
}

void TDilgDeal::OKbuttonClick() { accept(); }

void TDilgDeal::reject() {
    // Escape and the close request end here; while the OK button is hidden they do nothing.
    if (OKbutton->isVisible()) QDialog::reject();
}

}  // namespace mb
