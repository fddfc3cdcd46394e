// TDilgVpla: the tricks of the current deal as played so far, one row a
// trick, the winner's card bold and underlined; not modal, on top.
#pragma once

#include <QDialog>

#include "common/mbtypes.h"

class QLabel;
class QPushButton;

namespace mb {

// One cell as shown: a card gets its suit symbol (red diamonds and
// hearts) and its rank in the notation's letters; anything else (the
// claim words, " - ") its text unchanged. HTML for a QLabel.
QString ReviewCellText(const Cell3& cell, int symbolNo, bool winner);
// Cell index (South 0, West 1, North 2, East 3) of the trick's winner, -1
// when the winner cell names no seat.
int ReviewWinnerCell(const Cell3& winnerCell);

class TDilgVpla : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgVpla(QWidget* parent = nullptr);

    QLabel* Header;  // seat letters of South, West, North, East
    QLabel* RowNo[13];
    QLabel* Cell[13][4];    // by the record's cell index
    QPushButton* CloseBtn;  // text 3

    // Fills the rows from the record and shows the window 120 right of and
    // 50 below the main window's corner (closed first when open).
    void ShowRecord(const PlayRecord& record, int symbolNo);
    void SetCaptions();
};

}  // namespace mb
