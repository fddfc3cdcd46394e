// TDilgSeat: the seat drawn at the bottom of the table.
#pragma once

#include <QDialog>
#include <optional>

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

    // 200 right of and 65 below the main window's corner, with yourSeat
    // checked; the seat chosen, nothing when cancelled.
    std::optional<int> Ask(int yourSeat, int symbolNo);
    void SetCaptions(int symbolNo);
};

}  // namespace mb
