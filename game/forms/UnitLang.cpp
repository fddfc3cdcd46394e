/*
 * Lets the user pick a language and a regional notation on two tabs and stores both in the
 * settings file. The constructor builds the buttons, then checks those matching the stored values;
 * after that, clicks arrive through the two button groups. Choosing a language also checks the
 * notation that belongs to it, while choosing a notation leaves the language alone. The groups
 * hold the state until OkBtnClick copies it to SymbolNo and Language, writes the file and accepts;
 * Cancel writes nothing.
 */
#include "UnitLang.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVnotation.h"
#include "CVsettings.h"

namespace mb {

namespace {

// Language numbers, not positions: LanguageNames and langButtons in the constructor run in this
// same order, so a change here must be made in all three. Position 1 is number 2, French.
constexpr int Languages[6] = {0, 2, 1, 3, 4, 30};  // the order of the buttons
const char* const LanguageNames[6] = {"English",
                                      "French",
                                      "Japanese",
                                      "Simplified Chinese",
                                      "Traditional Chinese",
                                      "User Defined Language"};

// One line showing how a notation looks: its five honour letters, its five strain letters and the
// names of sides 0 and 1.
QString Sample(int set) {
    QString s;
    for (int h = 0; h < 5; ++h) s += HonourLetter(set, h) + " ";
    s += "   ";
    for (int st = 0; st < 5; ++st) s += StrainLetter(set, st) + " ";
    s += "   " + SideName(set, 0) + " " + SideName(set, 1);
    return s;
}

}  // namespace

int TDilgLang::NotationOfLanguage(int language) {
    switch (language) {
        case 0:
            return 0;
        case 2:
            return 1;
        case 1:
            return 10;
        case 3:
            return 8;
        case 4:
            return 9;
        default:
            return -1;
    }
}

TDilgLang::TDilgLang(const QString& iniPath, QWidget* parent) : QDialog(parent), iniPath_(iniPath) {
    setObjectName("DilgLang");
    setWindowTitle("Language");
    setModal(true);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    // Tab "Languages".
    auto* langPage = new QWidget;
    auto* lv = new QVBoxLayout(langPage);
    langGroup_ = new QButtonGroup(this);
    QRadioButton** langButtons[6] = {&LangRadioBtn0, &LangRadioBtn2, &LangRadioBtn1,
                                     &LangRadioBtn3, &LangRadioBtn4, &LangRadioBtn30};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QRadioButton(LanguageNames[i], langPage);
        b->setObjectName(QString("LangRadioBtn%1").arg(Languages[i]));
        *langButtons[i] = b;
        // The button's id is the language number, so button(30) finds the user-defined language
        // and checkedId needs no table to translate it.
        langGroup_->addButton(b, Languages[i]);
        lv->addWidget(b);
        // Choosing a language whose file is not installed would make every
        // later start fail, with no way back short of editing CV.INI.
        const QString file =
            LanguageFilePath(QFileInfo(iniPath_).absolutePath() + "/", Languages[i]);
        if (Languages[i] != 0 && !QFileInfo::exists(file)) {
            b->setEnabled(false);
            b->setToolTip(QFileInfo(file).fileName() + " is not installed");
        }
    }
    auto* rn = new QHBoxLayout;
    rn->addWidget(new QLabel("Regional Notation:", langPage));
    LabelRN = new QLabel(langPage);
    LabelRN->setObjectName("LabelRN");
    rn->addWidget(LabelRN, 1);
    lv->addSpacing(8);
    lv->addLayout(rn);
    lv->addStretch(1);
    PageControl1->addTab(langPage, "Languages");

    // Tab "Regional Notation".
    auto* symPage = new QWidget;
    auto* grid = new QGridLayout(symPage);
    symGroup_ = new QButtonGroup(this);
    for (int i = 0; i < NotationSets; ++i) {
        auto* b = new QRadioButton(NotationName(i), symPage);
        b->setObjectName(QString("SymRadioBtn%1").arg(i));
        SymRadioBtn[i] = b;
        symGroup_->addButton(b, i);
        grid->addWidget(b, i, 0);
        auto* sample = new QLabel(Sample(i), symPage);
        sample->setObjectName(QString("SymSample%1").arg(i));
        grid->addWidget(sample, i, 1);
    }
    PageControl1->addTab(symPage, "Regional Notation");

    OkBtn = new QPushButton("OK", this);
    OkBtn->setObjectName("OkBtn");
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    v->addLayout(buttons);

    // The stored values; anything else checks English.
    int symbolNo = 0, language = 0;
    ReadLanguageSettings(iniPath_, symbolNo, language);
    // Kept as read, even when out of range, so a caller that looks at them after Cancel sees the
    // stored values; only the buttons fall back.
    SymbolNo = symbolNo;
    Language = language;
    // The group returns null for an id no button has, such as 7, and the English button is checked
    // instead.
    QAbstractButton* lb = langGroup_->button(language);
    (lb ? lb : LangRadioBtn0)->setChecked(true);
    QAbstractButton* sb =
        symbolNo >= 0 && symbolNo < NotationSets ? SymRadioBtn[symbolNo] : nullptr;
    (sb ? sb : SymRadioBtn[0])->setChecked(true);
    LabelRN->setText(NotationName(CheckedNotation()));

    // idClicked comes from a user's click and not from setChecked, so the checks above start no
    // handler, and a stored notation that differs from its language's usual one survives the
    // opening.
    connect(langGroup_, &QButtonGroup::idClicked, this, [this](int id) { LangRadioBtnClick(id); });
    connect(symGroup_, &QButtonGroup::idClicked, this, [this](int id) { SymRadioBtnClick(id); });
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int TDilgLang::CheckedLanguage() const {
    // checkedId is -1 when nothing is checked; that becomes 0, English.
    const int id = langGroup_->checkedId();
    return id < 0 ? 0 : id;
}

int TDilgLang::CheckedNotation() const {
    const int id = symGroup_->checkedId();
    return id < 0 ? 0 : id;
}

void TDilgLang::LangRadioBtnClick(int language) {
    // A click has checked the button already; this serves a direct call with a language number.
    if (QAbstractButton* b = langGroup_->button(language)) b->setChecked(true);
    const int n = NotationOfLanguage(language);
    // For Japanese, number 1, n is 10 and the eleventh notation button is checked; for 30, n is -1
    // and the notation already checked stays.
    if (n >= 0) SymRadioBtn[n]->setChecked(true);
    LabelRN->setText(NotationName(CheckedNotation()));
}

void TDilgLang::SymRadioBtnClick(int symbolNo) {
    if (symbolNo >= 0 && symbolNo < NotationSets) SymRadioBtn[symbolNo]->setChecked(true);
    LabelRN->setText(NotationName(CheckedNotation()));
}

void TDilgLang::OkBtnClick() {
    SymbolNo = CheckedNotation();
    Language = CheckedLanguage();
    WriteLanguageSettings(iniPath_, SymbolNo, Language);
    accept();
}

}  // namespace mb
