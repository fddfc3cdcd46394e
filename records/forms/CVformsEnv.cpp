/*
 * Gives the forms their texts, fonts and notation through one installed provider, with a built-in
 * fallback when none is set. The helpers that set captions or name seats and sides ask the
 * provider at each call, so a new one shows only when they are called again. The rest are small
 * window and dialog helpers that keep no state.
 */
#include "CVformsEnv.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/mbnotation.h"

namespace mb {

namespace {

class NoTexts : public FormsTexts {
  public:
    QString Text(int) const override { return "#####"; }
    QFont Font(int, int extraSize) const override {
        QFont f;
        if (extraSize) f.setPointSize(f.pointSize() + extraSize);
        return f;
    }
    int SymbolNo() const override { return 0; }
};

// Not owned, so the provider has to live until another one or null is installed.
const FormsTexts* installed = nullptr;

}  // namespace

void SetFormsTexts(const FormsTexts* texts) { installed = texts; }

const FormsTexts& FormsText() {
    static const NoTexts none;
    return installed ? *installed : none;
}

void FormsLabel(QLabel* c, int textNo, int font, int extraSize) {
    if (textNo >= 0) c->setText(FTx(textNo));
    c->setFont(FormsText().Font(font, extraSize));
}

void FormsButton(QAbstractButton* c, int textNo, int font) {
    if (textNo >= 0) c->setText(FTx(textNo));
    c->setFont(FormsText().Font(font));
}

void FormsGroup(QGroupBox* c, int textNo, int font) {
    if (textNo >= 0) c->setTitle(FTx(textNo));
    c->setFont(FormsText().Font(font));
}

bool CloseOnEscape(QWidget* w, const QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier) return false;
    w->close();
    return true;
}

void ReturnKeyboard(QWidget* w) {
    // Without the active test, closing a background window would pull the keyboard away from the
    // one in use.
    if (w->isActiveWindow() && w->parentWidget()) w->parentWidget()->activateWindow();
}

QHBoxLayout* OkCancelRow(QDialog* d, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton(d);
    ok->setObjectName("OkBtn");
    ok->setDefault(true);
    cancel = new QPushButton(d);
    cancel->setObjectName("CancelBtn");
    // Only Cancel is connected here; the caller connects ok and puts the row, which has no parent
    // yet, into a layout.
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

QString FSeatName(int seat) {
    // The mask keeps the index within the four names: 5 reads entry 1.
    return QString::fromUtf8(NotationOf(FormsText().SymbolNo()).seatName[seat & 3]);
}

QString FSeatLetter(int seat) {
    return QString::fromUtf8(NotationOf(FormsText().SymbolNo()).seatLetter[seat & 3]);
}

QString FSideLabel(int side) {
    const QString name = QString::fromUtf8(NotationOf(FormsText().SymbolNo()).sideName[side & 1]);
    return name.left(1) + "-" + name.mid(1, 1);
}

}  // namespace mb
