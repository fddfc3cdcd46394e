// TDilgAbou: the About box.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace mb {

// "text 251, two blanks, 1.00": the version line of About and Welcome.
QString VersionLine();

class TDilgAbou : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgAbou(QWidget* parent = nullptr);
    QLabel* Icon;
    QLabel* Title;
    QLabel* Version;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* OkBtn;
    void SetCaptions();
};

}  // namespace mb
