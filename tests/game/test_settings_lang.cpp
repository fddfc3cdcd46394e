// The Language dialog: what it reads, what choosing does, what OK writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "../support/app.h"
#include "CVsettings.h"
#include "UnitLang.h"

namespace mb {
namespace {

using mbtest::EnsureApp;

// Drives the Language dialog by clicking its buttons, without running it modally, and checks the
// buttons, the label and the CV.INI that results. SetUp makes sure of the application object that
// widgets need, then puts empty terms files in a temporary folder beside the CV.INI path. A test
// must arrange the terms files and the stored values before it constructs the dialog. SetUp does
// not create CV.INI itself, so a test that skips Ini starts without one.
class Lang : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApp();
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath("CV.INI");
        for (const char* s : {"_en", "_fr", "_jp", "_sc", "_tc"})
            Touch(QString("terms") + s + ".TXT");
    }
    // Empty files will do, as the tests only need them to exist. A failed ASSERT here leaves this
    // helper, not the calling test.
    void Touch(const QString& name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void Ini(const QByteArray& body) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[MiniBridge]\r\n" + body);
    }
    QTemporaryDir dir;
    QString ini;
};

TEST_F(Lang, CreationChecksTheStoredValues) {
    Ini("SymbolNo=5\r\nLanguage=2\r\n");
    TDilgLang d(ini);
    EXPECT_TRUE(d.LangRadioBtn2->isChecked());
    EXPECT_TRUE(d.SymRadioBtn[5]->isChecked());
    // The label names the notation, here 5, and not the language, which is 2.
    EXPECT_EQ(d.LabelRN->text(), "Spanish");
}

TEST_F(Lang, OtherValuesCheckEnglish) {
    Ini("SymbolNo=12\r\nLanguage=7\r\n");
    TDilgLang d(ini);
    EXPECT_TRUE(d.LangRadioBtn0->isChecked());
    EXPECT_TRUE(d.SymRadioBtn[0]->isChecked());
}

TEST_F(Lang, LanguageBringsItsNotationAndANotationKeepsTheLanguage) {
    TDilgLang d(ini);
    d.LangRadioBtn1->click();  // Japanese
    EXPECT_TRUE(d.SymRadioBtn[10]->isChecked());
    EXPECT_EQ(d.LabelRN->text(), "Japanese");
    d.SymRadioBtn[2]->click();  // German notation
    EXPECT_TRUE(d.LangRadioBtn1->isChecked());
    EXPECT_EQ(d.LabelRN->text(), "German");
    // Language button and the notation it brings, continuing from the German notation chosen
    // above: button 0 must move it from 2 back to 0.
    const std::pair<QRadioButton*, int> cases[] = {
        {d.LangRadioBtn0, 0}, {d.LangRadioBtn2, 1}, {d.LangRadioBtn3, 8}, {d.LangRadioBtn4, 9}};
    for (auto [button, notation] : cases) {
        button->click();
        EXPECT_TRUE(d.SymRadioBtn[notation]->isChecked()) << notation;
    }
    // The loop ended on button 4 with notation 9, so that is the pair OK has to write.
    d.OkBtn->click();
    int symbolNo = -1, language = -1;
    ReadLanguageSettings(ini, symbolNo, language);
    EXPECT_EQ(language, 4);
    EXPECT_EQ(symbolNo, 9);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(Lang, UserDefinedLanguageKeepsTheNotation) {
    Touch("terms_ud.TXT");
    // Notation 6 is not the default, so a reset to 0 by the click on the user-defined language
    // would show.
    Ini("SymbolNo=6\r\nLanguage=0\r\n");
    TDilgLang d(ini);
    ASSERT_TRUE(d.LangRadioBtn30->isEnabled());
    d.LangRadioBtn30->click();
    EXPECT_TRUE(d.SymRadioBtn[6]->isChecked());
    d.OkBtn->click();
    EXPECT_EQ(d.Language, 30);
    EXPECT_EQ(d.SymbolNo, 6);
}

TEST_F(Lang, CancelWritesNothing) {
    TDilgLang d(ini);
    d.LangRadioBtn2->click();
    d.CancelBtn->click();
    // Nothing in this test wrote the file, so finding it would mean that the click or Cancel had.
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(Lang, LanguageWithoutItsFileCannotBeChosen) {
    QFile::remove(dir.filePath("terms_fr.TXT"));
    TDilgLang d(ini);
    EXPECT_FALSE(d.LangRadioBtn2->isEnabled());
    // Disabled as well, because SetUp makes no terms_ud.TXT.
    EXPECT_FALSE(d.LangRadioBtn30->isEnabled());
    EXPECT_TRUE(d.LangRadioBtn1->isEnabled());
    EXPECT_TRUE(d.LangRadioBtn0->isEnabled());
}

}  // namespace
}  // namespace mb
