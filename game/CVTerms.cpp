/*
 * Loads the numbered texts and the four font settings of one language into the shared Terms()
 * object and puts them on controls. LoadTexts presets the slots, ReadTermsFile opens the file, and
 * ReadTermsText tries each line as a font setting first and as a numbered text last, so a later
 * line for the same slot wins. Tx and the caption setters read what Terms() holds at that moment;
 * a control captioned before a reload keeps its old text and font until it is set again.
 */
#include "CVTerms.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QStringDecoder>

namespace mb {

namespace {

constexpr int LineMax = 255;
// "FONT1NAME=" is exactly ten characters long, so one column serves the font lines and the
// numbered texts alike.
constexpr int ValueColumn = 10;  // column 11, 0-based

// Windows-1252 for 0x80..0x9F; the other bytes are Latin-1. Undefined
// positions map to U+FFFD.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QString FromCp1252(const QByteArray& b) {
    QString s;
    s.reserve(b.size());
    for (char ch : b) {
        // Where char is signed, a byte from 0x80 up would be negative and miss the range test; as
        // unsigned, 0x80 picks entry 0, U+20AC.
        const auto u = static_cast<unsigned char>(ch);
        s.append(u >= 0x80 && u < 0xA0 ? QChar(Cp1252High[u - 0x80]) : QChar(u));
    }
    return s;
}

// A line of a language file: UTF-8, or Windows-1252 when it is not valid
// UTF-8 (files written on Windows).
QString DecodeLine(const QByteArray& b) {
    // Each line is judged on its own, so one bad line falls back to Windows-1252 without changing
    // how the others are read.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(b);
    if (utf8.hasError()) return FromCp1252(b);
    return s;
}

// The number of a text line: 1, 2 or 3 leading characters ended by the
// line's end or a blank; -1 when the line has no such number, -2 when the
// characters do not convert.
int TextLineNumber(const QString& line) {
    int width = 0;
    // The first width that fits wins: "7 abc" gives 1 and "123" gives 3, while "1234" fits none
    // and ends as -1.
    for (int w = 1; w <= 3; ++w) {
        if (line.size() == w || (line.size() > w && line[w] == ' ')) {
            width = w;
            break;
        }
    }
    if (width == 0) return -1;
    // Trimming lets " 12" count as 12, but "  7" stops at width 1 with only a blank in it and
    // gives -2.
    const QString num = line.left(width).trimmed();
    if (num.isEmpty()) return -2;
    // toInt alone would also take a sign, so "-5" has to be turned away here.
    for (QChar c : num)
        if (c < '0' || c > '9') return -2;
    return num.toInt();
}

// "FONTnXXXX=" with n 1..4; returns n or 0.
int FontLine(const QString& line, const char* key) {
    // The length test comes first because line[4] is read next, and it puts the value column at or
    // before the line's end.
    if (line.size() < ValueColumn || !line.startsWith("FONT")) return 0;
    const QChar n = line[4];
    if (n < '1' || n > '4') return 0;
    if (line.mid(5, 5) != QLatin1String(key)) return 0;
    return n.unicode() - '0';
}

}  // namespace

CVTerms::CVTerms() {
    ResetFonts();
    ResetTexts();
}

void CVTerms::ResetFonts() {
    Font[0] = {"Times New Roman", 13, true};
    Font[1] = {"Arial", 10, false};
    Font[2] = {"MS Sans Serif", 10, true};
    Font[3] = {"Courier New", 11, true};
}

void CVTerms::ResetTexts() {
    for (QString& t : Text) t = MissingText;
}

QString CVTerms::text(int n) const {
    return n >= 0 && n < TextSlotCount ? Text[n] : QString(MissingText);
}

QFont CVTerms::font(int n, int extraSize) const {
    // A font number outside 1..4 falls back to font 3; the subtraction turns 1..4 into the index
    // 0..3.
    const FontSetting& f = Font[(n >= 1 && n <= 4 ? n : 3) - 1];
    QFont q(f.Name);
    // QFont needs a point size above zero, but the file may set 0 and extraSize may be negative.
    q.setPointSize(qMax(1, f.Size + extraSize));
    q.setBold(f.Bold);
    return q;
}

CVTerms& Terms() {
    // Built at the first call, so the default fonts and "#####" texts are there even before a file
    // is read.
    static CVTerms terms;
    return terms;
}

QString Tx(int n) { return Terms().text(n); }

QString LanguageSuffix(int language) {
    switch (language) {
        case 0:
            return "_en";
        case 1:
            return "_jp";
        case 2:
            return "_fr";
        case 3:
            return "_sc";
        case 4:
            return "_tc";
        case 30:
            return "_ud";
        default:
            return "_  ";
    }
}

QString LanguageFilePath(const QString& programDir, int language) {
    // The parts are joined as they are, so programDir must end with a separator.
    return programDir + "terms" + LanguageSuffix(language) + ".TXT";
}

TermsLoadResult ReadTermsFile(CVTerms& terms, const QString& path, const QString& suffix) {
    // Step 1. Open.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // A missing file still puts the default fonts back; the texts stay as the caller left
        // them.
        terms.ResetFonts();
        TermsLoadResult r;
        r.Status = TermsLoad::Missing;
        r.Message = "Could not open the file.\nterms" + suffix;
        return r;
    }
    return ReadTermsText(terms, f.readAll(), suffix);
}

TermsLoadResult ReadTermsText(CVTerms& terms, const QByteArray& all, const QString& suffix) {
    TermsLoadResult r;
    terms.ResetFonts();
    qsizetype pos = 0;
    bool first = true;
    while (pos < all.size()) {
        // Step 2. One line; CR LF or LF; at most 255 characters.
        qsizetype end = all.indexOf('\n', pos);
        if (end < 0) end = all.size();
        QByteArray raw = all.mid(pos, end - pos);
        pos = end + 1;
        if (raw.endsWith('\r')) raw.chop(1);
        // In the Windows-1252 fallback the byte order mark would turn into three characters in
        // front of the line's key or number.
        if (first && raw.startsWith("\xEF\xBB\xBF")) raw.remove(0, 3);
        first = false;
        QString line = DecodeLine(raw).left(LineMax);
        if (line.isEmpty() || line[0] == '*') continue;

        // Step 3. Font names.
        if (int n = FontLine(line, "NAME=")) {
            terms.Font[n - 1].Name = line.mid(ValueColumn, FontNameMax);
            continue;
        }
        // Step 4. Bold flags.
        if (int n = FontLine(line, "BOLD=")) {
            const QString v = line.mid(ValueColumn);
            // The test is by prefix and case; any other value leaves the flag as it was.
            if (v.startsWith("YES"))
                terms.Font[n - 1].Bold = true;
            else if (v.startsWith("NO"))
                terms.Font[n - 1].Bold = false;
            continue;
        }
        // Step 5. Sizes: one digit on an 11-character line, two on a 12.
        if (int n = FontLine(line, "SIZE=")) {
            // "FONT2SIZE=120" has 13 characters and ends the reading here; what earlier lines set
            // stays in terms.
            if (line.size() > 12) {
                r.Status = TermsLoad::FontSizeLong;
                r.Message = "Font size error.\nterms" + suffix;
                return r;
            }
            const QString v = line.mid(ValueColumn);
            // A line that ends right after "SIZE=" has an empty value, which counts as not a
            // number.
            bool ok = !v.isEmpty();
            for (QChar c : v) ok = ok && c >= '0' && c <= '9';
            if (!ok) {
                r.Status = TermsLoad::FontSizeNaN;
                r.Message = "Font size error.\nterms" + suffix;
                return r;
            }
            terms.Font[n - 1].Size = v.toInt();
            continue;
        }
        // Step 6. A numbered text; a number that does not convert skips
        // the line and does not fail the reading.
        const int num = TextLineNumber(line);
        if (num < 0 || num >= TextSlotCount) continue;
        // A line too short to reach the value column, such as "12", stores an empty text in place
        // of "#####".
        terms.Text[num] = line.mid(ValueColumn, TextMaxLength);
    }
    // Step 7.
    return r;
}

bool LoadTexts(const QString& programDir, int language, bool quiet) {
    CVTerms& t = Terms();
    // Without this, a slot the new file lacks would keep the text of the language loaded before.
    t.ResetTexts();
    const TermsLoadResult r =
        ReadTermsFile(t, LanguageFilePath(programDir, language), LanguageSuffix(language));
    // The box depends on the message, the return value on the status: an overlong font size line
    // is reported, yet false is returned.
    if (!r.Message.isEmpty() && !quiet) QMessageBox::critical(nullptr, "Error", r.Message);
    return r.failed();
}

QUrl HelpUrl(const QString& programDir, int language, const QString& anchor) {
    QUrl url = QUrl::fromLocalFile(programDir + "help" + LanguageSuffix(language) + ".htm");
    QString fragment = anchor;
    // QUrl writes the "#" itself, so "#TeamMatch" has to be passed on as "TeamMatch".
    if (fragment.startsWith('#')) fragment.remove(0, 1);
    if (!fragment.isEmpty()) url.setFragment(fragment);
    return url;
}

bool OpenHelp(const QString& programDir, int language, const QString& anchor) {
    return QDesktopServices::openUrl(HelpUrl(programDir, language, anchor));
}

void SetTermFont(QWidget* c, int font, int extraSize, bool forceBold) {
    if (!c) return;
    QFont f = Terms().font(font, extraSize);
    // Only adds bold: with forceBold false the weight set for the font stays.
    if (forceBold) f.setBold(true);
    c->setFont(f);
}

void SetLabelCaption(QLabel* c, int textNo, int font) {
    if (!c) return;
    if (textNo >= 0) c->setText(Tx(textNo));
    SetTermFont(c, font);
}

void SetButtonCaption(QAbstractButton* c, int textNo, int font) {
    if (!c) return;
    if (textNo >= 0) c->setText(Tx(textNo));
    SetTermFont(c, font);
}

void SetGroupCaption(QGroupBox* c, int textNo, int font) {
    if (!c) return;
    if (textNo >= 0) c->setTitle(Tx(textNo));
    SetTermFont(c, font);
}

}  // namespace mb
