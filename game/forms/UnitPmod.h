// TDilgPmod: normal mode (the user plays YourSeat) or multi-control mode
// (the user plays the ticked seats; none ticked is the demonstration).
#pragma once

#include <QDialog>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace mb {

class TDilgPmod : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgPmod(QWidget* parent = nullptr);

    QRadioButton* RadioBtnNormal;  // text 552
    QRadioButton* RadioBtnMulti;   // text 553
    QPushButton* BitBtn1;          // picture of normal mode; selects it
    QFrame* Panel1;
    QLabel* Label1;          // text 555; selects multi-control
    QCheckBox* CheckBox[4];  // CheckBoxN, CheckBoxS, CheckBoxE, CheckBoxW (seat order)
    QPushButton* BitBtn3;    // OK
    QPushButton* BitBtn4;    // Cancel

    // The choice after OK: PlayerMode 1, 3, or 0 (multi with none ticked),
    // and the ticked seats.
    struct Choice {
        int mode = 1;
        int control[4] = {};
    };

    // Shows it 40 right of and 65 below the main window's corner with the
    // current mode; nothing when cancelled.
    std::optional<Choice> Ask(int playerMode, const int control[4], int symbolNo);
    void SetCaptions(int symbolNo);

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    void UpdateBoxes();
    void OkClick();
};

}  // namespace mb
