// TDilgHcp: asks the user for the points of a seat. It has no Cancel: the
// auction cannot be left while a count is asked.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace mb {

class TDilgHcp : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgHcp(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* SideLb;
    QSpinBox* SpinEdit1;
    QPushButton* Button1;

    // The number entered, as text; set by OK or Enter.
    QString Answer;

    // Shows the dialog for a seat name, preset to 10; returns the answer.
    QString Ask(const QString& seatName, const QPoint& topLeft);
    void SetCaptions();

    void reject() override {}  // no way out but OK

  private:
    void Button1Click();
};

}  // namespace mb
