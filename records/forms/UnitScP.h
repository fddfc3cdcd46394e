// The score sheets: TFormScP1 (practice) and TFormScP2 (team match). One
// grid row per deal position, the captions over their columns, the totals
// under the grid; a File button (the save-options dialog, then the text
// block appended or written) and a Print button (the page laid out line
// by line). The grid, the page and the file come from the same lines.
#pragma once

#include <QWidget>
#include <vector>

#include "CVformsEnv.h"
#include "records/CVsc.h"

class QFrame;
class QLabel;
class QPrinter;
class QTableWidget;
class QToolButton;

namespace mb {

// The words of the sheets from the installed texts and notation.
SheetWords FormsSheetWords();
// The date and time as the page and the file show them (22 characters at
// most).
QString SheetDateTime();
// Prints the sheet's page on printer: the header, the rules, the caption
// lines, one line per row, the totals. dateTime as SheetDateTime gives it.
void PrintSheetPage(QPrinter& printer, const SheetText& sheet, const SheetWords& w,
                    const QString& dateTime);

class TFormScSheet : public QWidget {
    Q_OBJECT
  public:
    QLabel* TitleLbl;
    QToolButton* FileBtn;   // hint 470
    QToolButton* PrintBtn;  // hint 471
    QFrame* TopRule;
    QLabel* DealLbl1;  // 452
    QLabel* DealLbl2;  // 453
    QTableWidget* StringGrid1;
    QLabel* TotalLbl;

    // Refills every row and the totals from the session.
    void Fill(const ScoreSession& s);
    // Fill, clear the selection, scroll to the first row, show normal.
    void ShowSheet(const ScoreSession& s, QWidget* mainWindow);
    const SheetText& Sheet() const { return sheet_; }

    void FileBtnClick();
    void PrintBtnClick();
    // Writes the text block to the file the save-options dialog chooses.
    void WriteTextFile();
    // Lays the page out on a printer the caller has set up.
    void PrintOn(QPrinter& printer);

  protected:
    TFormScSheet(QWidget* parent, bool team, const char* name);
    virtual SheetText MakeText(const ScoreSession& s, const SheetWords& w) const = 0;
    virtual void Place(QWidget* mainWindow) = 0;
    void SetCaptions();
    void resizeEvent(QResizeEvent* e) override;
    // The sheet has no Close button: Escape closes it, and a sheet that had
    // the keyboard gives it back to the table.
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // A caption label over grid columns [first, last].
    QLabel* ColumnLabel(const char* name, int first, int last, int row, int textNo);

    bool team_;
    std::vector<int> widths_;
    struct Caption {
        QLabel* label;
        int first, last, row, textNo;
    };
    std::vector<Caption> captions_;
    std::vector<QLabel*> sideLabels_;
    QLabel* totalCaption_ = nullptr;  // text 466 before the team totals
    SheetText sheet_;
    ScoreSession session_;

  private:
    void Lay();
    int ColumnX(int column) const;
    int GridWidth() const;
};

class TFormScP1 : public TFormScSheet {
    Q_OBJECT
  public:
    explicit TFormScP1(QWidget* parent = nullptr);

  protected:
    SheetText MakeText(const ScoreSession& s, const SheetWords& w) const override;
    // 75 pixels right of and 80 below the main window's corner.
    void Place(QWidget* mainWindow) override;
};

class TFormScP2 : public TFormScSheet {
    Q_OBJECT
  public:
    explicit TFormScP2(QWidget* parent = nullptr);
    QLabel* OpenRoomLbl;    // 460
    QLabel* ClosedRoomLbl;  // 461
    QLabel* TeamTotalLbl;   // 466

  protected:
    SheetText MakeText(const ScoreSession& s, const SheetWords& w) const override;
    // Centred on the main window.
    void Place(QWidget* mainWindow) override;
};

}  // namespace mb
