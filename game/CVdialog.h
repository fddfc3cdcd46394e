// What every dialog of the game shares: where it opens (the design's
// anchor, moved inside the main window when it would run past it), message
// boxes whose buttons speak the language of the texts, and radio groups
// that the keyboard can choose in.
#pragma once

#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QString>
#include <initializer_list>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QWidget;

namespace mb {

// The top-left corner a window of `size` gets when asked at `at`: moved
// left and up just enough to stay inside `area`, never past its top-left.
QPoint KeepInside(const QRect& area, QPoint at, const QSize& size);
// Sizes w to its contents and moves it to `at` (global), kept inside the
// main window, or the screen when the window is smaller than w.
void PlaceDialog(QWidget* w, const QPoint& at);
// At `offset` from the main window's top-left corner.
void PlaceDialogAt(QWidget* w, int dx, int dy);
// Centred on the main window (on the screen when there is none).
void CenterDialog(QWidget* w);
void CenterOnScreen(QWidget* w);
// The table, or the dialog still open under the one that closed, takes
// the keyboard back (after a dialog of Qt's own closes).
void ActivateTable();

// A message box with caption, icon and the given buttons, captioned from
// the language texts (OK 1, Cancel 2, Close 3, Yes 4, No 5). Returns the
// button pressed.
QMessageBox::StandardButton MessageBox(
    QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
// Gives a message box's standard buttons the language's captions.
void SetBoxButtonCaptions(QMessageBox& box);
void ShowError(QWidget* parent, const QString& text);        // caption text 10
void ShowInformation(QWidget* parent, const QString& text);  // caption text 11
// A question (caption text 12) with Yes and No; true for Yes.
bool AskYesNo(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Question,
              const QString& caption = QString());

// Qt's own texts (the buttons of its standard dialogs) in the language of
// the texts, where Qt ships a translation for it.
void InstallQtTranslation(int language);

// A push button with its objectName; the default one answers Enter.
QPushButton* NewButton(QWidget* parent, const char* name, bool isDefault = false);
// A dialog's row of buttons, to the right.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// Radio buttons of one group as any radio group answers the keyboard: Tab
// enters at the checked item, the arrow keys choose the next or previous
// item (with wrap), and each item gets an accelerator letter of its own
// when its caption has none. Call again after the captions change.
void KeyboardRadioGroup(const QList<QRadioButton*>& items);
// Inserts '&' before a letter of each caption not used yet by the others
// (captions that already carry one keep it).
void AddAccelerators(const QList<QAbstractButton*>& buttons);

}  // namespace mb
