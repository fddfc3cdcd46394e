// TDilgCnd2 "Advanced Options" of the restricted deal: how many tries the
// engine may spend on a deal and where its random numbers start. It stores
// no result of its own: the OK of TDilgCnd1 reads its controls.
#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mb {

class TDilgCnd2 : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgCnd2(QWidget* parent = nullptr);

    QGroupBox* RadioGroup2;         // accuracy
    QRadioButton* AccuracyItem[3];  // rough, normal, good
    QGroupBox* GroupBox1;           // random number seed
    QRadioButton* RadioButton1;     // automatic
    QRadioButton* RadioButton2;     // specific number
    QLineEdit* Edit1;               // the number, at most 9 characters
    QPushButton* BitBtn1;           // OK
    QPushButton* BitBtn2;           // Cancel

    bool AdvancedAccepted = false;

    int ItemIndex() const;  // the accuracy item, 0..2
    void SetItemIndex(int item);
    // The tries a deal may take for the accuracy item: 10,000, 100,000, 1,000,000.
    static long TriesOfItem(int item);
    // The seed text as a signed 32-bit number: the whole text, an optional
    // sign and digits, nothing else. False for anything else, empty included.
    static bool SeedFromText(const QString& text, qint32& out);

    void SetCaptions();
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void RadioButton1Click();
    void RadioButton2Click();

    void done(int r) override;  // FormClose: a visit not accepted is undone

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    QButtonGroup* accuracyGroup_;
    // What the dialog showed when it opened.
    int snapItem_ = 0;
    bool snapAutomatic_ = true;
    QString snapSeed_;
};

}  // namespace mb
