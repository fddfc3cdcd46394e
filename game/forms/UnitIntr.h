// TDilgIntr: shown while the auto player of an earlier team match is asked
// to stop; its button lets the user go on without waiting.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace mb {

class TDilgIntr : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgIntr(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button1;  // Force to Continue

    bool Forced = false;  // the button was pressed
    void SetCaptions();
};

}  // namespace mb
