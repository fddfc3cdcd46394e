// TDilgDcls: asks the user to accept the computer declarer's claim or
// concession of the remaining tricks.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace mb {

class TDilgDcls : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgDcls(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* YesBtn;
    QPushButton* NoBtn;

    // concede false: a claim (texts 67-69), true: a concession (70-72).
    // Returns true for Yes.
    bool Ask(bool concede, const QPoint& topLeft);
    void SetCaptions();
};

}  // namespace mb
