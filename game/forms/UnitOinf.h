// TDilgOinf: the Welcome dialog, shown modally at every start. Showing it
// loads the language texts; "Languages..." lets the user choose another
// language and reloads them.
#pragma once

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace mb {

// The maker's page behind the link labels.
inline const char* const MakerUrl = "https://www.zelvo.com/";

class TDilgOinf : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgOinf(QWidget* parent = nullptr);

    QLabel* Title;
    QLabel* Version;
    QGroupBox* GroupBox1;  // "For your next step"
    QLabel* ProductName;
    QLabel* Label[5];  // texts 258 to 262
    QLabel* LinkLabel;
    QPushButton* OkBtn;
    QPushButton* LanguagesBtn;

    // Loads the texts when the dialog is shown (true: failed).
    std::function<bool()> onLoadTexts;
    // "Languages...": runs the Language dialog; true when it was accepted.
    std::function<bool()> onLanguages;

    void SetCaptions(int language);
    // Loads the texts, sets the captions and runs the dialog.
    int Run(int language);

  private:
    void LanguagesBtnClick();
    int language_ = 0;
};

}  // namespace mb
