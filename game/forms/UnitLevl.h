// TDilgLevl: the computer's level of play.
#pragma once

#include <QDialog>
#include <QList>
#include <optional>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace mb {

// The levels offered, in the order shown: the level and its caption text.
struct LevelChoice {
    int level;
    int textNo;
};
inline constexpr LevelChoice LevelChoices[] = {
    {1, 595},  // "Level &1       Low (Faster)"
    {2, 596},  // "Level &2       Normal"
    {3, 597},  // "Level &3       High (Slower)"
    {4, 598},  // "Level &4       Expert (Slowest)"
};

class TDilgLevl : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgLevl(QWidget* parent = nullptr);

    QGroupBox* RadioGroup1;     // text 591
    QList<QRadioButton*> Item;  // one per LevelChoices entry
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

    // 100 right of and 50 below the main window's corner, with playLevel
    // checked; the level chosen, nothing when cancelled.
    std::optional<int> Ask(int playLevel);
    void SetCaptions();
};

}  // namespace mb
