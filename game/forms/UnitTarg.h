// TDilgTarg: the user declarer's target and trump.
#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace mb {

class TDilgTarg : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgTarg(QWidget* parent = nullptr);

    QGroupBox* TargetRG;
    QGroupBox* TrumpRG;
    QRadioButton* TargetItem[2];  // part score, game
    QRadioButton* TrumpItem[5];   // notrump, spades, hearts, diamonds, clubs
    QPushButton* Button1;

    // Shows the dialog with both groups on their first item; returns the
    // chosen target (0 part score, 1 game) and trump item (0..4).
    void Ask(const QPoint& topLeft, int& target, int& trumpItem);
    void SetCaptions();

    void reject() override {}  // a contract must be chosen

  private:
    QButtonGroup* targetGroup_;
    QButtonGroup* trumpGroup_;
};

}  // namespace mb
