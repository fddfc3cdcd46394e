// TDilgLang: the Language dialog. Chooses the language of the texts and
// the regional notation; OK writes both to CV.INI. Its captions are its
// own, not language texts, so it reads the same in every language.
#pragma once

#include <QDialog>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace mb {

class TDilgLang : public QDialog {
    Q_OBJECT
  public:
    // Reads SymbolNo and Language from the settings file and checks the
    // matching buttons (English for any other value). Languages whose file
    // is not beside the settings file cannot be chosen.
    explicit TDilgLang(const QString& iniPath, QWidget* parent = nullptr);

    // The values stored by OK.
    int SymbolNo = 0;
    int Language = 0;

    QTabWidget* PageControl1;
    // Languages, by language number: 0, 1, 2, 3, 4 and 30.
    QRadioButton* LangRadioBtn0;
    QRadioButton* LangRadioBtn1;
    QRadioButton* LangRadioBtn2;
    QRadioButton* LangRadioBtn3;
    QRadioButton* LangRadioBtn4;
    QRadioButton* LangRadioBtn30;
    QLabel* LabelRN;
    QRadioButton* SymRadioBtn[11];  // "SymRadioBtn0".."SymRadioBtn10"
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

    // The notation a language brings with it; -1 for the user-defined
    // language, which keeps the current one.
    static int NotationOfLanguage(int language);

    int CheckedLanguage() const;
    int CheckedNotation() const;

    void LangRadioBtnClick(int language);
    void SymRadioBtnClick(int symbolNo);
    void OkBtnClick();

  private:
    QString iniPath_;
    QButtonGroup* langGroup_;
    QButtonGroup* symGroup_;
};

}  // namespace mb
