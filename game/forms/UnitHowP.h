// TDilgHowP: how to play a card with the mouse or the keyboard. Not modal,
// on top; it opens by itself at the first activation of the main window
// while ShowInfo is 1, and its box decides whether it does so next time.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace mb {

class TDilgHowP : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgHowP(QWidget* parent = nullptr);

    QLabel* Heading;        // text 270
    QLabel* Label[9];       // texts 272 to 280
    QCheckBox* CheckBox1;   // text 285
    QPushButton* CloseBtn;  // text 3

    // Centred on the screen; the box ticked when the settings file's
    // ShowInfo is 1.
    void ShowInfo();
    void SetCaptions();

  protected:
    // Closing writes ShowInfo from the box, and the program's ShowInfo
    // becomes 0: the window opens by itself at most once per run.
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

  private:
    void Closing();
};

}  // namespace mb
