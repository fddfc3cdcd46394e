// TDilgSeat: the seat drawn at the bottom of the table.
#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace mb {

class TDilgSeat : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgSeat(QWidget* parent = nullptr);

    QGroupBox* RadioGroup1;  // text 571
    QRadioButton* Item[4];   // North, South, East, West: the notation's names
    QPushButton* BitBtn1;    // OK
    QPushButton* BitBtn2;    // Cancel

    int Seat = 1;  // the choice after OK

    // 200 right of and 65 below the main window's corner, with yourSeat
    // checked; true when accepted.
    bool Ask(int yourSeat, int symbolNo);
    void SetCaptions(int symbolNo);
};

}  // namespace mb
