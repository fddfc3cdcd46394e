#include "UnitSetup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace mb {

namespace {

// The window stays up at least this long, so that it is seen rather than
// flashing by.
constexpr int ShownMs = 300;

void Wait(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

TFormSetup::TFormSetup(const QString& setupFolder, bool withMenu, QWidget* parent)
    : QWidget(parent), setupFolder_(setupFolder), withMenu_(withMenu) {
    setObjectName("FormSetup");
    setWindowTitle("Zelvo MiniBridge");
    setWindowIconText("Setup Zelvo MiniBridge");
    Label1 = new QLabel("Create Icons", this);
    Label1->setObjectName("Label1");
    QFont f("Times New Roman", 24);
    f.setBold(true);
    f.setStyleHint(QFont::Serif);
    Label1->setFont(f);
    Label1->setAlignment(Qt::AlignCenter);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(48, 32, 48, 32);
    l->addWidget(Label1);
    // In the middle of the screen, where a setup window is looked for.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool TFormSetup::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !started_)
        QTimer::singleShot(0, this, &TFormSetup::FormActivate);
    return QWidget::event(e);
}

void TFormSetup::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window manager that keeps new windows from taking the focus never
    // activates this one: start after a short while all the same.
    QTimer::singleShot(1000, this, &TFormSetup::FormActivate);
}

void TFormSetup::FormActivate() {
    if (started_) return;
    started_ = true;
    Wait(ShownMs / 2);
    Result = CreateIcons(setupFolder_, withMenu_);
    Wait(ShownMs / 2);
    Done = true;
    close();
}

}  // namespace mb
