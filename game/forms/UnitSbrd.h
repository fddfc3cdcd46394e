// TDilgSbrd: chooses a deal of the session to play next.
#pragma once

#include <QDialog>
#include <optional>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace mb {

class TDilgSbrd : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgSbrd(QWidget* parent = nullptr);

    QGroupBox* RadioGroup1;  // text 186
    QRadioButton* Item[32];  // "Deal No. n" for the first NumDeals
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

    // 50 right of and 110 below the main window's corner; the current deal
    // checked (the first when none has started). The 1-based deal chosen,
    // nothing when cancelled.
    std::optional<int> Ask(int numDeals, int dealIndex);
    void SetCaptions();
};

}  // namespace mb
