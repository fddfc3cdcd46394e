// TDilgSBC: the maker's contract-bridge program, for the languages whose
// help page does not describe it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace mb {

class TDilgSBC : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgSBC(QWidget* parent = nullptr);

    QLabel* ProductName;  // "Zelvo Bridge"
    QLabel* Label[5];     // texts 258 to 262
    QLabel* LinkLabel;    // opens the maker's page in the browser
    QPushButton* OkBtn;

    void SetCaptions();
};

}  // namespace mb
