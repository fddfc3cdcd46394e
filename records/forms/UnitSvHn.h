// TDilgSvHn: Save Hands and Print Hands. The user checks deals of the
// session; Save writes them to a hand file, new or appended (the whole
// file rebuilt and renumbered, then put in place of the old one, so a
// failed write leaves the old file), Print prints them as diagrams, three
// across and four rows a page.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "records/CVhandFile.h"
#include "records/CVscore.h"
#include "records/forms/UnitFop1.h"

class QCheckBox;
class QGroupBox;
class QPrinter;
class QLocale;
class QDateTime;
class QPushButton;

namespace mb {

// The session's deals as the dialog offers them.
struct HandsSession {
    HandDeals deals;          // count = the session's deals, with their board numbers
    BoardResult results[32];  // the user's table, for a PBN file's contract and result
    bool tenAsT = true;       // the T-10 setting: "T" or "10"
    QString dir;              // where the file dialogs start
};

// ---- saving

// Writes the selected deals (selected[i] for deal position i) to the
// target: a new file holds them alone; an append reads the file first and
// puts them after its deals. Column files are rewritten whole and numbered
// 1, 2, 3 ...; a PBN file (".pbn") keeps its games as they stand and gets
// the new ones numbered on after them. Shows the reader's message, text 48
// (more than 32 deals) or text 32 and the name (write failed) and then
// writes nothing. True when the file was written.
bool SaveHandsTo(QWidget* parent, const FileTarget& target, const HandsSession& session,
                 const bool selected[32]);

// ---- printing

// A piece of a printed line in one font; a rule is drawn across the
// width of its blanks (bold and struck out).
struct PrintPiece {
    QString text;
    int font = 4;  // language file font 1..4
    int size = 8;  // points
    bool rule = false;
};
using PrintLine = QList<PrintPiece>;
using PrintPage = QList<PrintLine>;

// The pages of the chosen deals, in list order: each page its header,
// then up to four rows of up to three diagrams (18 lines a row). Names,
// suit labels and honour letters are the installed notation's.
QList<PrintPage> HandsPages(const HandDeals& chosen, bool tenAsT, const QString& dateTime);
// The page header's date and time: the locale's short date and the
// time to the second, within the 22 characters the header has room for.
QString PrintStamp(const QLocale& locale, const QDateTime& when);
// The text of one page as printed (pieces joined, rules as blanks).
QString PageText(const PrintPage& page);
// Prints pages on printer: a new page (form feed) before each but the first.
void PrintPages(QPrinter& printer, const QList<PrintPage>& pages);

class TDilgSvHn : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgSvHn(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;       // text 186
    QCheckBox* CheckBox[32];    // "Deal No. n" for the session's deals, the others hidden
    QPushButton* SaveBtn;       // 363
    QPushButton* PrintBtn;      // 366
    QPushButton* CancelBtn;     // 2
    QPushButton* ClearBtn;      // 364
    QPushButton* SelectAllBtn;  // 365

    bool Selected[32] = {};  // set for every checked deal by Save and Print

    // The print dialog; true to print. Tests replace it.
    std::function<bool(QPrinter&)> AskPrinter;

    // Opens the dialog modally for saving (print false) or printing, at
    // topLeft; returns when it has closed.
    void Run(bool print, const HandsSession& session, const QPoint& topLeft);

    void SaveBtnClick();
    void PrintBtnClick();
    void ClearBtnClick();
    void SelectAllBtnClick();

  private:
    void SetCaptions();
    int MarkSelected();  // the number checked
    HandsSession session_;
};

}  // namespace mb
