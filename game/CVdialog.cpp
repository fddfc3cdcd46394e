/*
 * Places dialogs, runs message boxes with the program's own captions, and looks after the
 * keyboard. PlaceDialog is the usual way in: it sizes the dialog, stores the wanted point in a
 * filter object the dialog owns, and moves it inside the main window or the screen; the filter
 * repeats this at each show and gives the keyboard back on hide. The error, information and
 * question boxes all run through MessageBox. AddAccelerators works on the button texts as they
 * stand, so captions must be set before it is called.
 */
#include "CVdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

#include "CVTerms.h"
#include "CVglob.h"
#include "UnitMain.h"

namespace mb {

// ------------------------------------------------------------ placing

QPoint KeepInside(const QRect& area, QPoint at, const QSize& size) {
    // right() is the last column inside, hence the + 1: in an area 800 wide starting at 0, a
    // dialog 300 wide asked for at 700 lands at 500. The outer max wins when the dialog is larger
    // than the area, so its left edge stays in view.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    return at;
}

namespace {

QRect ScreenArea(const QWidget* w) {
    const QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // The fixed rectangle serves only when there is no screen at all.
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

namespace {

void Place(QWidget* w, const QPoint& at) {
    const QSize size = w->frameGeometry().size().expandedTo(w->size());
    QRect area = ScreenArea(w);
    if (const TFormMain* f = FormMain()) {
        const QRect win = f->frameGeometry();
        // The main window is the limit only if the dialog fits in it both ways; otherwise the
        // whole screen area is used.
        if (win.width() >= size.width() && win.height() >= size.height()) area = win;
    }
    w->move(KeepInside(area, at, size));
}

// A dialog may take its final size only as it is shown (the style's fonts
// and margins): it is kept inside once more then, at the same anchor. When
// it closes the table takes the keyboard back.
class KeepInsideOnShow : public QObject {
  public:
    explicit KeepInsideOnShow(QObject* parent) : QObject(parent) {}
    // The point asked for, not the one after clamping, so that placing again with a new size does
    // not start from an already shifted position.
    QPoint anchor;

  protected:
    // Returning false lets the dialog handle the event too. The cast to QWidget holds because
    // PlaceDialog installs the filter on widgets only.
    bool eventFilter(QObject* obj, QEvent* e) override {
        // Polished and laid out by now, not yet on the screen.
        if (e->type() == QEvent::Show) Place(static_cast<QWidget*>(obj), anchor);
        if (e->type() == QEvent::Hide) ActivateTable();
        return false;
    }
};

}  // namespace

// A desktop without a window manager would leave the keyboard nowhere.
// Under a dialog still open (a message box of the Advanced dialog) the
// keyboard goes back to that dialog: the table cannot take it then.
void ActivateTable() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) w = FormMain();
    if (w && w->isVisible()) w->activateWindow();
}

void PlaceDialog(QWidget* w, const QPoint& at) {
    if (!w) return;
    // The size must be settled first, because Place clamps with it.
    w->adjustSize();
    // Found by its name: the class has no meta-object of its own.
    auto* keep = static_cast<KeepInsideOnShow*>(
        w->findChild<QObject*>("KeepInsideOnShow", Qt::FindDirectChildrenOnly));
    // One filter for each dialog, however often it is placed: a second would move it again to its
    // own anchor. As a child of the dialog it is deleted with it.
    if (!keep) {
        keep = new KeepInsideOnShow(w);
        keep->setObjectName("KeepInsideOnShow");
        w->installEventFilter(keep);
    }
    keep->anchor = at;
    Place(w, at);
}

void PlaceDialogAt(QWidget* w, int dx, int dy) {
    const TFormMain* f = FormMain();
    // The offset counts from the main window's inner area, without its frame, or from the origin
    // when there is no main window.
    PlaceDialog(w, (f ? f->geometry().topLeft() : QPoint()) + QPoint(dx, dy));
}

void CenterDialog(QWidget* w) {
    if (!w) return;
    const TFormMain* f = FormMain();
    if (!f) {
        CenterOnScreen(w);
        return;
    }
    // The anchor below depends on the final size. With the window's centre at (500, 400), a dialog
    // of 201 by 101 gets the anchor (400, 350).
    w->adjustSize();
    PlaceDialog(w, f->geometry().center() - w->rect().center());
}

void CenterOnScreen(QWidget* w) {
    if (!w) return;
    w->adjustSize();
    const QRect area = ScreenArea(w);
    // Moves the widget once and installs no show filter, unlike PlaceDialog.
    w->move(KeepInside(area, area.center() - w->rect().center(), w->size()));
}

// ------------------------------------------------------------ message boxes

void SetBoxButtonCaptions(QMessageBox& box) {
    // Pairs each standard button with its text number; a button the box does not have comes back
    // null and is passed over.
    static constexpr struct {
        QMessageBox::StandardButton button;
        int text;
    } Captions[] = {{QMessageBox::Ok, 1},
                    {QMessageBox::Cancel, 2},
                    {QMessageBox::Close, 3},
                    {QMessageBox::Yes, 4},
                    {QMessageBox::No, 5}};
    for (const auto& c : Captions)
        if (QAbstractButton* b = box.button(c.button)) b->setText(Tx(c.text));
}

QMessageBox::StandardButton MessageBox(QWidget* parent, QMessageBox::Icon icon,
                                       const QString& caption, const QString& text,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    SetBoxButtonCaptions(box);
    const auto answer = QMessageBox::StandardButton(box.exec());
    // exec has returned, so the box is closed and the keyboard can go to a dialog still open below
    // it or to the table.
    ActivateTable();
    return answer;
}

void ShowError(QWidget* parent, const QString& text) {
    MessageBox(parent, QMessageBox::Critical, Cv().ErrorCaption, text);
}

void ShowInformation(QWidget* parent, const QString& text) {
    MessageBox(parent, QMessageBox::Information, Cv().InfoCaption, text);
}

bool AskYesNo(QWidget* parent, const QString& text, QMessageBox::Icon icon,
              const QString& caption) {
    const QString title = caption.isEmpty() ? Cv().QuestionCaption : caption;
    // Yes is the default button, and any other result counts as no.
    return MessageBox(parent, icon, title, text, QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::Yes) == QMessageBox::Yes;
}

// ------------------------------------------------------------ Qt's texts

void InstallQtTranslation(int language) {
    // At most one translator is installed at a time. It is removed before it is deleted, and a
    // language without an entry in the table, such as 0, leaves Qt with its built-in texts.
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    static constexpr struct {
        int language;
        const char* locale;
    } Locales[] = {{1, "ja"}, {2, "fr"}, {3, "zh_CN"}, {4, "zh_TW"}};
    for (const auto& l : Locales) {
        if (l.language != language) continue;
        auto* t = new QTranslator;
        if (t->load(QString("qtbase_") + l.locale,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(t)) {
            // The application does not take ownership, so the pointer is kept for the next change
            // of language; one that failed to load or install is deleted at once.
            installed = t;
        } else {
            delete t;
        }
    }
}

// ------------------------------------------------------------ buttons

QPushButton* NewButton(QWidget* parent, const char* name, bool isDefault) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setDefault(isDefault);
    return b;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes the buttons to the end of
    // the row.
    row->addStretch();
    for (QPushButton* b : buttons) row->addWidget(b);
    return row;
}

// ------------------------------------------------------------ keyboard

namespace {

// Watches the items of one radio group: the arrow keys move the choice,
// and only the checked item takes the focus from Tab.
class RadioKeys : public QObject {
  public:
    RadioKeys(const QList<QRadioButton*>& items, QObject* parent) : QObject(parent) {
        // Kept as QPointer because a button may be deleted while the watcher lives; its entry then
        // reads as null, and the loops test for that.
        for (QRadioButton* b : items) items_.append(b);
    }
    void Watch() {
        for (const auto& b : items_) {
            b->installEventFilter(this);
            connect(b, &QAbstractButton::toggled, this, [this] { UpdateFocusPolicy(); });
        }
        UpdateFocusPolicy();
    }

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        int step = 0;
        if (key == Qt::Key_Down || key == Qt::Key_Right) step = 1;
        if (key == Qt::Key_Up || key == Qt::Key_Left) step = -1;
        if (!step) return false;
        QList<QRadioButton*> live;
        // Hidden and disabled items are left out, so the arrows step over them.
        for (const auto& b : items_)
            if (b && b->isVisible() && b->isEnabled()) live.append(b);
        const int at = live.indexOf(static_cast<QRadioButton*>(obj));
        if (at < 0 || live.size() < 2) return false;
        // Adding the size keeps the left operand of % from going negative: with three items, Up on
        // the first gives (0 - 1 + 3) % 3 = 2, the last.
        QRadioButton* next = live[(at + step + live.size()) % live.size()];
        // Checking first fires toggled, so the focus policies already fit the new choice when the
        // focus moves.
        next->setChecked(true);
        next->setFocus(Qt::TabFocusReason);
        return true;
    }

  private:
    void UpdateFocusPolicy() {
        // With nothing checked, each item stays open to Tab; otherwise the keyboard could not
        // enter the group at all.
        bool any = false;
        for (const auto& b : items_) any |= b && b->isChecked();
        for (const auto& b : items_)
            if (b) b->setFocusPolicy(b->isChecked() || !any ? Qt::StrongFocus : Qt::ClickFocus);
    }
    QList<QPointer<QRadioButton>> items_;
};

}  // namespace

void KeyboardRadioGroup(const QList<QRadioButton*>& items) {
    if (items.isEmpty()) return;
    // Outside a QButtonGroup, Qt makes radio buttons exclusive among those with the same parent,
    // so two separate groups need different parents.
    for (QRadioButton* b : items) b->setAutoExclusive(true);
    // One watcher per group, made once.
    if (items.first()->findChild<QObject*>("RadioKeys", Qt::FindDirectChildrenOnly)) return;
    // The watcher hangs on the first item and is looked up there, so later calls for the group
    // must pass the same button first.
    auto* k = new RadioKeys(items, items.first());
    k->setObjectName("RadioKeys");
    k->Watch();
}

void AddAccelerators(const QList<QAbstractButton*>& buttons) {
    QString used;
    // Gives the index of the marked letter, or -1. A double "&&" stands for a plain ampersand and
    // is skipped whole: "A&&B &Go" gives 6, the G.
    auto marked = [](const QString& t) {
        for (int i = 0; i + 1 < t.size(); ++i) {
            if (t[i] != '&') continue;
            if (t[i + 1] != '&') return i + 1;
            ++i;
        }
        return -1;
    };
    // Existing marks are collected from all the buttons first, so no letter is handed out that a
    // later button already has.
    for (QAbstractButton* b : buttons)
        if (const int m = marked(b->text()); m >= 0) used += b->text()[m].toLower();
    for (QAbstractButton* b : buttons) {
        const QString t = b->text();
        if (marked(t) >= 0) continue;
        for (int i = 0; i < t.size(); ++i) {
            const QChar c = t[i].toLower();
            // The first free letter or digit wins: after "&Cancel", "Close" becomes "C&lose". A
            // text with no free character stays without a mark.
            if (!c.isLetterOrNumber() || used.contains(c)) continue;
            used += c;
            b->setText(t.left(i) + '&' + t.mid(i));
            break;
        }
    }
}

}  // namespace mb
