// The language texts: 1000 numbered slots and four fonts, read from
// ProgramDir + "terms" + suffix + ".TXT"; and the caption setters that put
// a text and one of the four fonts on a control.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QUrl>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QWidget;

namespace mb {

constexpr int TextSlotCount = 1000;
constexpr int TextMaxLength = 100;
constexpr int FontNameMax = 40;
inline const char* const MissingText = "#####";

struct FontSetting {
    QString Name;
    int Size = 10;
    bool Bold = false;
};

struct CVTerms {
    QString Text[TextSlotCount];
    FontSetting Font[4];  // Font[0] is font 1

    CVTerms();
    void ResetFonts();  // the four defaults
    void ResetTexts();  // every slot "#####"
    // Slot n, or "#####" outside 0..999.
    QString text(int n) const;
    // Font n (1..4) as a QFont; extraSize is added to its size.
    QFont font(int n, int extraSize = 0) const;
};

// The program's loaded texts.
CVTerms& Terms();
// Text n of the program's texts.
QString Tx(int n);

// "_en", "_jp", "_fr", "_sc", "_tc", "_ud" for 0, 1, 2, 3, 4, 30; "_  "
// for any other value.
QString LanguageSuffix(int language);
QString LanguageFilePath(const QString& programDir, int language);

enum class TermsLoad {
    Ok,            // read to the end
    FontSizeLong,  // stopped at a font size line longer than 12: not a failure
    FontSizeNaN,   // stopped at a font size that is not a number: failure
    Missing,       // the file could not be opened: failure
};

struct TermsLoadResult {
    TermsLoad Status = TermsLoad::Ok;
    QString Message;  // the error message to show, empty when Ok
    bool failed() const { return Status == TermsLoad::FontSizeNaN || Status == TermsLoad::Missing; }
};

// Reads a language file into terms: fonts reset to their defaults first,
// texts not reset (the caller presets them). Shows no message.
TermsLoadResult ReadTermsFile(CVTerms& terms, const QString& path, const QString& suffix);
// The same over the bytes of a language file (steps 2 to 7).
TermsLoadResult ReadTermsText(CVTerms& terms, const QByteArray& bytes, const QString& suffix);

// LoadTexts: preset the slots, reset the fonts and read the language file
// of `language` from programDir into Terms(); the error, if any, is shown
// in a message box (caption "Error", error icon) unless quiet. Returns
// true when it failed.
bool LoadTexts(const QString& programDir, int language, bool quiet = false);

// Help pages: ProgramDir + "help" + suffix + ".htm", opened at an anchor
// ("#MiniBridge", "#TeamMatch", "#HandFile", "#ZelvoBridge") in the
// desktop's browser. The URL is handed over as such, never built into a
// command line. OpenHelp returns false when nothing could open it.
QUrl HelpUrl(const QString& programDir, int language, const QString& anchor);
bool OpenHelp(const QString& programDir, int language, const QString& anchor);

// Caption setters: set the caption to text textNo (textNo < 0 leaves it)
// and the font to font n (1..4) of Terms().
void SetLabelCaption(QLabel* c, int textNo, int font);
void SetButtonCaption(QAbstractButton* c, int textNo,
                      int font);                           // buttons, radio buttons, check boxes
void SetGroupCaption(QGroupBox* c, int textNo, int font);  // group boxes and radio groups
// The font alone, for any widget.
void SetTermFont(QWidget* c, int font, int extraSize = 0, bool forceBold = false);

}  // namespace mb
