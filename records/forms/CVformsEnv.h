// What the forms of records/forms show, handed to them by the program
// that hosts them: the language texts and fonts, the notation set, and the
// session's records. The forms include nothing of the game; the game
// installs its texts at start-up and fills a ScoreSession when it shows a
// form, and a test installs a table of its own.
#pragma once

#include <QFont>
#include <QString>

#include "records/CVscore.h"

class QAbstractButton;
class QDialog;
class QHBoxLayout;
class QKeyEvent;
class QPushButton;
class QGroupBox;
class QLabel;
class QWidget;

namespace mb {

class FormsTexts {
  public:
    virtual ~FormsTexts() = default;
    // Language text n ("#####" when the slot is empty).
    virtual QString Text(int n) const = 0;
    // Font n (1..4) of the language file, extraSize points larger.
    virtual QFont Font(int n, int extraSize = 0) const = 0;
    // The notation set (SymbolNo) of names and letters.
    virtual int SymbolNo() const = 0;
    // The host is in a wait or a computer decision: a form's file and
    // print commands do nothing then, as the host's own commands.
    virtual bool Busy() const { return false; }
};

// Installs the texts the forms use (not owned; null: "#####" and plain
// fonts, notation set 0).
void SetFormsTexts(const FormsTexts* texts);
const FormsTexts& FormsText();
inline QString FTx(int n) { return FormsText().Text(n); }

// Caption setters: text textNo (textNo < 0 leaves the caption) and font n.
void FormsLabel(QLabel* c, int textNo, int font, int extraSize = 0);
void FormsButton(QAbstractButton* c, int textNo, int font);
void FormsGroup(QGroupBox* c, int textNo, int font);

// Escape closes a window that has no other use for it; true when it did.
bool CloseOnEscape(QWidget* w, const QKeyEvent* e);
// A window that closes while it has the keyboard gives it back to the
// window that opened it (the table).
void ReturnKeyboard(QWidget* w);

// The OK and Cancel buttons of a dialog (OkBtn, the default, and
// CancelBtn, which rejects), right-aligned in a row for its layout.
QHBoxLayout* OkCancelRow(QDialog* d, QPushButton*& ok, QPushButton*& cancel);

// Names and letters of the installed notation set.
QString FSeatName(int seat);
QString FSeatLetter(int seat);
// The side label: the first letter of the side's name, "-", the second
// ("N-S", "E-W" in the English set).
QString FSideLabel(int side);

// The session as the score forms show it: both rooms' records of every
// deal position and who sits where. A copy, so a form never reads the
// game's state behind its back.
struct ScoreSession {
    int NumDeals = 0;
    int DealIndex = 0;     // the current deal, 1-based; 0 before the first
    int BoardNo[32] = {};  // 0: the position itself
    BoardResult Open[32];
    BoardResult Closed[32];
    bool TeamMatch = false;
    bool ClosedRoomFinished = false;   // team match: every closed-room result is in
    int YourSeat = 1;                  // South
    QString ProgramDir;                // the result files' folder, with a trailing '/'
    QString FileDir;                   // where the file dialogs start (the hand files' folder)
    int boardOf(int position) const {  // position 1-based
        return position >= 1 && position <= 32 && BoardNo[position - 1] ? BoardNo[position - 1]
                                                                        : position;
    }
};

}  // namespace mb
