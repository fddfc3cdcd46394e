// TDilgDeal: the restricted deal's progress while the engine deals (one
// "O" or "X" per board dealt, boards 1-16 on the first line and 17-32 on
// the second) and, when some deal did not meet the restrictions, the final
// report. Created for each use.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace mb {

class TDilgDeal : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgDeal(QWidget* parent = nullptr);

    QLabel* LbTitle;
    QLabel* LbSatisfy1;  // boards 1-16
    QLabel* LbSatisfy2;  // boards 17-32
    QLabel* Label2;      // "O = The restrictions are satisfied, X = Not satisfied"
    QPushButton* OKbutton;

    // The non-modal progress window: title text 339, empty lines, no OK.
    void ShowProgress(QWidget* over);
    // The engine's progress line ("OOX...", a '\n' before board 17),
    // shown and painted at once.
    void SetLines(const char* line);
    // The modal report: title text 340, the lines as dealing left them, OK.
    void ShowReport(QWidget* over, const QString& line1, const QString& line2);

    // The engine's progress hook; ctx is the dialog.
    static void Progress(void* ctx, const char* line);

    void OKbuttonClick();
    void reject() override;  // no way out while dealing

  private:
    void CentreOver(QWidget* over);
};

}  // namespace mb
