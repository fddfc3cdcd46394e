// TDilgCinf: "You have not played out the selected board. Are you sure you
// want to show the Closed Room play?" with Yes and No, and a box that
// turns the question off for the rest of the run.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace mb {

class TDilgCinf : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgCinf(QWidget* parent = nullptr);

    QLabel* Label1;        // text 500
    QLabel* Label2;        // text 501
    QCheckBox* CheckBox1;  // text 285, "Show this message each time."
    QPushButton* YesBtn;   // text 4
    QPushButton* NoBtn;    // text 5

    int Answer = 0;          // 1 Yes, 0 No
    bool QuestionOn = true;  // off once answered with the box unticked (not saved)

    // Asks, centred on the main window, while the question is on; true
    // for Yes. With the question off the answer is yes at once.
    bool Confirm();
    void SetCaptions();

  private:
    void Close(int answer);
};

}  // namespace mb
