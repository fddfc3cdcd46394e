// TDilgSign: whether the user's partner trusts the user's signals, and the
// lead from ace-king; the conventions themselves are described.
#pragma once

#include <QDialog>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace mb {

class TDilgSign : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgSign(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;  // text 612, "No Signals"
    QRadioButton* RadioButton2;  // text 613, "Use the Following Signals"
    QGroupBox* GroupBox2;        // text 610, the conventions
    QLabel* Text[12];            // texts 621 to 632
    QLabel* Bullet[9];           // before the conventions (not the headings)
    QRadioButton* RadioButton3;  // text 615, "Ace"
    QRadioButton* RadioButton4;  // text 616, "King"
    QLabel* Label13;             // text 633
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

    // The choice after OK: TrustSignals and LeadFromAK of the settings.
    struct Choice {
        int trustSignals = 0;
        int leadFromAK = 0;
    };

    // Centred on the main window; nothing when cancelled.
    std::optional<Choice> Ask(int trustSignals, int leadFromAK);
    void SetCaptions();

  private:
    void UpdateDescription();
};

}  // namespace mb
