// TDilgScrm: the deal chooser of View Closed Room Play. One radio button
// per deal of the session; deals without a closed-room result are
// disabled; the current deal is taken at first when it has one.
#pragma once

#include <QDialog>

#include "CVformsEnv.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace mb {

class TDilgScrm : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgScrm(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;       // text 186
    QRadioButton* DealBtn[32];  // text 352, a blank, the board number
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

    // The chosen deal position (1-based), 0 when cancelled. Opens 70
    // pixels right of and 70 below the main window's corner.
    int Choose(const ScoreSession& s, QWidget* mainWindow);

  private:
    void SetCaptions();
};

}  // namespace mb
