// The language-file loader: numbered lines, fonts, code pages, failures,
// and the shipped English file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CVTerms.h"

namespace mb {
namespace {

// QFile's destructor flushes and closes the file on return, so the bytes are on disk before the
// caller uses the path. Without QIODevice::Text in the open mode, line ends and raw bytes reach
// the loader exactly as the test spelled them. A failed open is reported but does not stop the
// test.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// The temporary directory is deleted when this returns, so t must hold everything the checks need
// by then. The texts are reset first because a test may call this twice on the same t.
TermsLoadResult ReadLines(CVTerms& t, const QByteArray& bytes) {
    QTemporaryDir dir;
    t.ResetTexts();
    return ReadTermsFile(t, WriteFile(dir, "terms_en.TXT", bytes), "_en");
}

struct LineCase {
    const char* line;
    // The slot to look at, which need not be the number in the line: the line starting with 1234
    // is checked at slots 123 and 1, so that taking only some of its digits would show.
    int slot;
    const char* text;  // expected content of the slot
};

class TextLine : public ::testing::TestWithParam<LineCase> {};

// Column 11 is index 10, so the number and its blanks take ten characters. "15" and nine blanks
// make eleven, which leaves one blank before "pt". "7 word" has only six characters, so its slot
// becomes an empty text, which is not the same as an untouched "#####".
TEST_P(TextLine, FillsTheSlotFromColumn11) {
    const LineCase& c = GetParam();
    CVTerms t;
    const TermsLoadResult r = ReadLines(t, QByteArray(c.line) + "\n");
    // An ignored line is no error: the cases that expect "#####" expect Ok as well.
    EXPECT_EQ(r.Status, TermsLoad::Ok);
    EXPECT_EQ(t.Text[c.slot], QString::fromUtf8(c.text)) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TextLine,
    ::testing::Values(
        LineCase{"7         word", 7, "word"},
        // The text starts in column 11 whatever the width of the number.
        LineCase{"7 word", 7, ""}, LineCase{"7", 7, ""}, LineCase{"12        twelve", 12, "twelve"},
        LineCase{"123       three digits", 123, "three digits"},
        LineCase{"999       last slot", 999, "last slot"}, LineCase{"15         pt", 15, " pt"},
        // Four digits before the blank: no number, the line is ignored.
        LineCase{"1234      four", 123, "#####"}, LineCase{"1234      four", 1, "#####"},
        // A number that does not convert is skipped.
        LineCase{"A         letter", 0, "#####"}, LineCase{"*7        a comment", 7, "#####"},
        LineCase{"7x        no blank", 7, "#####"}));

TEST(Terms, TextIsCutTo100Characters) {
    CVTerms t;
    ReadLines(t, "5         " + QByteArray(150, 'x') + "\n");
    EXPECT_EQ(t.Text[5], QString(100, 'x'));
}

TEST(Terms, UnconvertibleLastLineWithoutLineEndIsSkipped) {
    CVTerms t;
    // The last line has neither a number nor a line end, and must spoil neither the result nor the
    // two texts before it.
    const TermsLoadResult r = ReadLines(t, "1         OK\r\n2         Cancel\r\nZ stray");
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(t.Text[1], "OK");  // CR LF lines
    EXPECT_EQ(t.Text[2], "Cancel");
}

// The encoding is chosen line by line. A lone E9 before the line end is not valid UTF-8, so text 5
// falls back to Windows-1252, while C3 A9 in the same file is still read as UTF-8. One choice for
// the whole file would break one of the two.
TEST(Terms, LineThatIsNotUtf8IsReadAsWindows1252) {
    CVTerms t;
    ReadLines(t,
              "5         Pass\xE9\n"                 // Windows-1252 e acute
              "6         \x80 and \x93quoted\x94\n"  // euro sign and curly quotes
              "7         Pass\xC3\xA9\n");           // the same word in UTF-8
    EXPECT_EQ(t.Text[5], QString::fromUtf8("Pass\u00e9"));
    EXPECT_EQ(t.Text[6], QString::fromUtf8("\u20ac and \u201cquoted\u201d"));
    EXPECT_EQ(t.Text[7], QString::fromUtf8("Pass\u00e9"));
}

// Font numbers in the file count from 1 and the array from 0, so FONT1 lands in Font[0] and FONT4
// in Font[3]. The 50-character name checks the cut to 40.
TEST(Terms, FontLines) {
    CVTerms t;
    const TermsLoadResult r = ReadLines(t,
                                        "FONT1NAME=Liberation Serif\n"
                                        "FONT2SIZE=9\n"
                                        "FONT3SIZE=14\n"
                                        "FONT1BOLD=NO\n"
                                        "FONT2BOLD=YES\n"
                                        "FONT4BOLD=perhaps\n"
                                        "FONT4NAME=" +
                                            QByteArray(50, 'F') + "\n");
    EXPECT_EQ(r.Status, TermsLoad::Ok);
    EXPECT_EQ(t.Font[0].Name, "Liberation Serif");
    EXPECT_FALSE(t.Font[0].Bold);
    EXPECT_EQ(t.Font[1].Size, 9);
    EXPECT_TRUE(t.Font[1].Bold);
    EXPECT_EQ(t.Font[2].Size, 14);
    EXPECT_TRUE(t.Font[3].Bold);  // anything but YES or NO leaves it
    EXPECT_EQ(t.Font[3].Name, QString(40, 'F'));
}

TEST(Terms, FontsAreResetBeforeEveryReading) {
    CVTerms t;
    ReadLines(t, "FONT1SIZE=20\nFONT1NAME=Other\n");
    // Without this check the test could pass even if the first reading had never changed the font.
    ASSERT_EQ(t.Font[0].Size, 20);
    // This file has no font line, so the values checked below can only be the defaults.
    ReadLines(t, "1         OK\n");
    EXPECT_EQ(t.Font[0].Size, 13);
    EXPECT_EQ(t.Font[0].Name, "Times New Roman");
    EXPECT_TRUE(t.Font[0].Bold);
}

struct SizeCase {
    const char* line;
    // Status and failed are separate because both kinds of bad size stop the reading, but only
    // FontSizeNaN counts as a failure.
    TermsLoad status;
    bool failed;
};

class FontSizeError : public ::testing::TestWithParam<SizeCase> {};

// A bad size stops the reading: the texts before it stay, those after it
// are not read; only a size that is not a number fails the start.
TEST_P(FontSizeError, StopsTheReading) {
    const SizeCase& c = GetParam();
    CVTerms t;
    const TermsLoadResult r =
        ReadLines(t, "1         before\n" + QByteArray(c.line) + "\n2         after\n");
    EXPECT_EQ(r.Status, c.status);
    EXPECT_EQ(r.failed(), c.failed);
    // The message is the same for both kinds of error, so only the status tells them apart.
    EXPECT_EQ(r.Message, "Font size error.\nterms_en");
    EXPECT_EQ(t.Text[1], "before");
    EXPECT_EQ(t.Text[2], "#####");
}

// 100 is a number but has three digits, so it is reported as too long; "1x" and an empty value do
// not convert at all.
INSTANTIATE_TEST_SUITE_P(Sizes, FontSizeError,
                         ::testing::Values(SizeCase{"FONT2SIZE=100", TermsLoad::FontSizeLong,
                                                    false},
                                           SizeCase{"FONT2SIZE=1x", TermsLoad::FontSizeNaN, true},
                                           SizeCase{"FONT2SIZE=", TermsLoad::FontSizeNaN, true}));

TEST(Terms, Suffixes) {
    // Numbers without a language of their own, here 5 and -1, give an underscore and two blanks,
    // so the suffix is three characters long in every case.
    const std::pair<int, const char*> cases[] = {{0, "_en"}, {1, "_jp"},  {2, "_fr"}, {3, "_sc"},
                                                 {4, "_tc"}, {30, "_ud"}, {5, "_  "}, {-1, "_  "}};
    for (auto [language, suffix] : cases) EXPECT_EQ(LanguageSuffix(language), suffix) << language;
}

// LoadTexts returns true when the start has to fail, so the first call expects true and the one
// after the file is written expects false.
TEST(Terms, MissingFileFailsTheStartUnlessItExists) {
    QTemporaryDir dir;
    const QString programDir = dir.path() + "/";
    // Language 5 looks for "terms_  .TXT".
    EXPECT_TRUE(LoadTexts(programDir, 5, true));
    // LoadTexts gives back only a bool, so the status and message are checked by reading the same
    // path into a local object.
    CVTerms t;
    const TermsLoadResult r = ReadTermsFile(t, LanguageFilePath(programDir, 5), "_  ");
    EXPECT_EQ(r.Status, TermsLoad::Missing);
    EXPECT_EQ(r.Message, "Could not open the file.\nterms_  ");

    WriteFile(dir, "terms_  .TXT", "1         OK\n");
    EXPECT_FALSE(LoadTexts(programDir, 5, true));
    // Tx reads the shared texts that LoadTexts filled, not the local t, and nothing here restores
    // them afterwards.
    EXPECT_EQ(Tx(1), "OK");
    EXPECT_EQ(Tx(2), "#####");  // slots are preset before reading
}

// The shipped English file fills every slot the game window uses.
TEST(Terms, EnglishFileFillsEverySlotTheWindowUses) {
    CVTerms t;
    const TermsLoadResult r =
        ReadTermsFile(t, QString(MB_TEST_DATA) + "/../../data/terms_en.TXT", "_en");
    ASSERT_EQ(r.Status, TermsLoad::Ok) << r.Message.toStdString();

    // This list is kept by hand: a slot left out of it and of the loops below is not checked here.
    std::vector<int> used = {1,   2,   3,   4,   5,   10,  11,  12,  13,  15,  32,  38,
                             39,  40,  41,  42,  44,  45,  46,  47,  50,  51,  53,  54,
                             60,  61,  62,  63,  65,  66,  80,  81,  82,  100, 101, 102,
                             405, 406, 407, 408, 410, 420, 421, 500, 501, 900, 910};
    for (int n = 67; n <= 72; ++n) used.push_back(n);
    for (int n : {110, 111, 112, 113, 115, 116, 117, 118, 120, 121, 122, 123, 124,
                  125, 126, 127, 128, 129, 130, 131, 132, 135, 136, 137, 138, 140,
                  141, 142, 143, 144, 145, 146, 150, 151, 152, 153, 154, 157, 159})
        used.push_back(n);
    for (int n = 160; n <= 163; ++n) used.push_back(n);
    for (int n = 165; n <= 168; ++n) used.push_back(n);
    used.push_back(170);
    for (int n = 180; n <= 187; ++n) used.push_back(n);
    for (int n = 190; n <= 199; ++n) used.push_back(n);
    for (int n : {210, 211, 250, 251, 252, 253, 254, 257, 258, 259, 260, 261, 262, 270, 285})
        used.push_back(n);
    for (int n = 272; n <= 280; ++n) used.push_back(n);
    for (int n : {400, 401, 402, 403, 412, 413, 414, 415, 416}) used.push_back(n);
    for (int n :
         {550, 552, 553, 555, 570, 571, 590, 591, 595, 596, 597, 610, 612, 613, 615, 616, 633})
        used.push_back(n);
    for (int n = 621; n <= 632; ++n) used.push_back(n);

    for (int n : used) {
        EXPECT_NE(t.Text[n], "#####") << "text " << n;
        // A line with a number but only blanks after it replaces "#####", so it needs a check of
        // its own.
        EXPECT_FALSE(t.Text[n].trimmed().isEmpty()) << "text " << n;
    }
    // The announcement is cut to 5 characters: two digits and the points
    // word must fit.
    EXPECT_LE(("37" + t.Text[15]).size(), 5);
    EXPECT_EQ(t.Text[161], "Start Bidding");
    EXPECT_EQ(t.Text[110], "&NewSession");
}

TEST(Terms, HelpPageUrl) {
    EXPECT_EQ(HelpUrl("/opt/mb/bin/", 0, "#MiniBridge").toString(),
              "file:///opt/mb/bin/help_en.htm#MiniBridge");
    // A blank in the suffix or the path stays part of the file name.
    EXPECT_EQ(HelpUrl("/my dir/bin/", 5, "#HandFile").toLocalFile(), "/my dir/bin/help_  .htm");
    EXPECT_EQ(HelpUrl("/b/", 2, "#TeamMatch").fragment(), "TeamMatch");
}

// Every shipped language fills the same slots as English, so switching
// language never shows "#####".
TEST(Terms, EveryShippedLanguageFillsTheEnglishSlots) {
    const QString data = QString(MB_TEST_DATA) + "/../../data/";
    CVTerms en;
    ASSERT_EQ(ReadTermsFile(en, data + "terms_en.TXT", "_en").Status, TermsLoad::Ok);
    const QStringList files = QDir(data).entryList({"terms_*.TXT"});
    // An empty list would let the loop pass without checking anything; two files mean at least one
    // besides English.
    EXPECT_GE(files.size(), 2);
    for (const QString& file : files) {
        CVTerms t;
        // Three characters from index 5 are the suffix: "terms_fr.TXT" gives "_fr".
        const TermsLoadResult r = ReadTermsFile(t, data + file, file.mid(5, 3));
        EXPECT_EQ(r.Status, TermsLoad::Ok) << file.toStdString();
        // Only whether a slot is filled is compared, and in both directions: a text that English
        // lacks fails just like a missing one.
        for (int n = 0; n < TextSlotCount; ++n)
            EXPECT_EQ(en.Text[n] == "#####", t.Text[n] == "#####")
                << file.toStdString() << " text " << n;
        EXPECT_LE(("37" + t.Text[15]).size(), 5) << file.toStdString();
    }
}

}  // namespace
}  // namespace mb
