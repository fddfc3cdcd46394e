// Save Hands and Print Hands: numbering of saved deals, appending with the
// 32-deal limit, a failed write that leaves the old file, PBN files, the
// dialog's guises, and printed pages read back from a PDF.
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeZone>
#include <memory>

#include "../support/full_disk.h"
#include "common/mbnotation.h"
#include "forms_fixture.h"
#include "records/CVpbn.h"
#include "records/forms/UnitSvHn.h"

namespace {

using namespace mb;
using formstest::DialogQueue;

// Deal i of the test session: a distinct layout per deal (board i + 1).
HandDeal TestDeal(int i) {
    // Suit 3 is spades and rank 0 the ace, as DiagramColumns shows. Each seat gets four cards of
    // one suit and three of each other, 13 in all. The hands depend on i % 4 alone, so deals four
    // apart hold the same cards and differ in boardNo.
    HandDeal d;
    d.boardNo = i + 1;
    d.dealer = i % 4;
    // Card c of suit s goes to seat (c + s + i) % 4, rotated by deal.
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r) d.hands[((r + s + i) % 4) * 4 + s] |= RankMask(1u << r);
    return d;
}

// Compares the 16 holdings (seat * 4 + suit) and leaves out boardNo and dealer, since saving
// renumbers the deals.
bool SameHands(const HandDeal& a, const HandDeal& b) {
    for (int k = 0; k < 16; ++k)
        if (a.hands[k] != b.hands[k]) return false;
    return true;
}

// Gives each test an empty folder, a reset notation and last file name, and a queue that answers
// the dialogs the code under test opens.
class SvHn : public ::testing::Test {
  protected:
    // The notation and the last file name live outside the fixture and outlast a test.
    // FailedWriteLeavesTheOldFile, for one, needs the name to start empty.
    void SetUp() override {
        formstest::Texts().symbolNo = 0;
        LastFileName(FileKind::Hands).clear();
        ASSERT_TRUE(dir.isValid());
    }
    // A dialog that no queued answer matched fails the test here. The front() is evaluated only
    // when the expectation fails, so an empty list is never read.
    void TearDown() override { EXPECT_TRUE(queue.unexpected.empty()) << queue.unexpected.front(); }
    QString Path(const char* name) const { return dir.path() + "/" + name; }
    static HandsSession Session(int n) {
        HandsSession s;
        s.deals.count = n;
        for (int i = 0; i < n; ++i) s.deals.deal[i] = TestDeal(i);
        return s;
    }
    // Builds by hand the target a file dialog would give. The name alone decides whether the file
    // is PBN, so a test picks the format by its file ending.
    static FileTarget Target(const QString& path, bool append) {
        FileTarget t;
        t.mode = append ? FileTarget::AppendExisting : FileTarget::NewFile;
        t.kind = FileKind::Hands;
        t.path = path;
        t.append = append;
        t.pbn = IsPbnName(path.toStdString());
        return t;
    }
    // A file that cannot be opened gives a marker text, so that it does not compare equal to an
    // empty file.
    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // A failed read is recorded but does not stop the test, and the deals come back all the same.
    // Callers therefore assert the count before they look at single deals.
    std::unique_ptr<HandDeals> ReadBack(const QString& path) {
        auto d = std::make_unique<HandDeals>();
        DealFileRead r;
        EXPECT_TRUE(ReadDealFile(path.toStdString(), *d, r)) << r.handErr.text << r.pbnErr.text;
        return d;
    }
    // A column file of n deals, numbered 1..n.
    QString WriteDeals(const char* name, int n, int firstDeal = 100) {
        // TestDeal(100 + i) would carry board 101 + i, so the number is overwritten with i + 1 to
        // make the file count from 1.
        HandDeals d;
        d.count = n;
        for (int i = 0; i < n; ++i) d.deal[i] = TestDeal(firstDeal + i), d.deal[i].boardNo = i + 1;
        EXPECT_TRUE(WriteHandFile(Path(name).toStdString(), d));
        return Path(name);
    }
    // First of the members: the dialog queue's timer needs the application.
    struct App {
        App() { formstest::EnsureApp(); }
    } app;
    // Removed with its files when the fixture goes, so tests can reuse file names.
    QTemporaryDir dir;
    DialogQueue queue;
};

TEST_F(SvHn, DealsTwoAndFiveSavedNewAreNumberedOneAndTwo) {
    const HandsSession s = Session(6);
    bool sel[32] = {};
    // Indexes count from 0: these are the session's second and fifth deals, boards 2 and 5, which
    // must come out as 1 and 2.
    sel[1] = sel[4] = true;
    ASSERT_TRUE(SaveHandsTo(nullptr, Target(Path("two.hnd"), false), s, sel));
    auto got = ReadBack(Path("two.hnd"));
    ASSERT_EQ(got->count, 2);
    EXPECT_EQ(got->deal[0].boardNo, 1);
    EXPECT_EQ(got->deal[1].boardNo, 2);
    EXPECT_TRUE(SameHands(got->deal[0], s.deals.deal[1]));
    EXPECT_TRUE(SameHands(got->deal[1], s.deals.deal[4]));
    // Only the number changes on saving; the dealer stays that of the session's deal and is not
    // worked out again from the new number.
    EXPECT_EQ(got->deal[1].dealer, s.deals.deal[4].dealer);
    EXPECT_EQ(LastFileName(FileKind::Hands), Path("two.hnd"));
}

TEST_F(SvHn, AppendingPastThirtyTwoIsRefusedAndUpToIsRenumbered) {
    const QString path = WriteDeals("thirty.hnd", 30);
    const QByteArray before = Bytes(path);
    const HandsSession s = Session(8);
    // The file holds 30 deals: three more would make 33 and are refused, two more make exactly 32
    // and must still fit.
    bool three[32] = {true, true, true}, two[32] = {false, true, false, true};

    // The answer is queued before the call, because the message box holds up SaveHandsTo until
    // something closes it.
    queue.Push(formstest::MessageBoxAnswer(FTx(48)));
    EXPECT_FALSE(SaveHandsTo(nullptr, Target(path, true), s, three));
    EXPECT_TRUE(queue.Done());
    // The refusal must come before any writing: not even the deals that would still have fitted
    // are added.
    EXPECT_EQ(Bytes(path), before);
    // The file was sound, only too full: it is the last file offered next.
    EXPECT_EQ(LastFileName(FileKind::Hands), path);

    ASSERT_TRUE(SaveHandsTo(nullptr, Target(path, true), s, two));
    auto got = ReadBack(path);
    ASSERT_EQ(got->count, 32);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(got->deal[i].boardNo, i + 1);
    // Deals 0 to 29 are the old ones in their old order, made from TestDeal(100) to TestDeal(129).
    // The two new ones follow at 30 and 31 in session order.
    EXPECT_TRUE(SameHands(got->deal[0], TestDeal(100)));
    EXPECT_TRUE(SameHands(got->deal[29], TestDeal(129)));
    EXPECT_TRUE(SameHands(got->deal[30], s.deals.deal[1]));
    EXPECT_TRUE(SameHands(got->deal[31], s.deals.deal[3]));
}

TEST_F(SvHn, FailedWriteLeavesTheOldFile) {
    const QString path = WriteDeals("kept.hnd", 20);
    const QByteArray before = Bytes(path);
    // The old deals alone must be longer than the 4096 bytes allowed below. Otherwise the longer
    // file with two deals added might still fit and the write would not fail.
    ASSERT_GT(before.size(), 4096);
    const HandsSession s = Session(2);
    bool sel[32] = {true, true};
    queue.Push(formstest::MessageBoxAnswer(FTx(32) + "\n" + path));
    {
        // The limit holds only within this block, so that the checks after it run under normal
        // conditions.
        mbtest::FullDisk full(4096);
        EXPECT_FALSE(SaveHandsTo(nullptr, Target(path, true), s, sel));
    }
    EXPECT_TRUE(queue.Done());
    EXPECT_EQ(Bytes(path), before);
    // The old file must be the only one in the folder, so a partly written helper file left behind
    // would show here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"kept.hnd"}));
    // A failed write does not make the file the last one used, unlike the refusal of a file that
    // is too full.
    EXPECT_TRUE(LastFileName(FileKind::Hands).isEmpty());
}

TEST_F(SvHn, UnreadableFileToAppendToIsLeftAlone) {
    QFile f(Path("bad.hnd"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("         1              X\r\n");
    f.close();
    const QByteArray before = Bytes(Path("bad.hnd"));
    bool sel[32] = {true};
    // Any message box is accepted here, and only the end of its text is compared, so the reader's
    // own words in front of it may vary.
    queue.Push({"reader message",
                [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                [](QWidget* w) {
                    auto* b = static_cast<QMessageBox*>(w);
                    EXPECT_TRUE(b->text().endsWith(FTx(39))) << b->text().toStdString();
                    b->accept();
                }});
    EXPECT_FALSE(SaveHandsTo(nullptr, Target(Path("bad.hnd"), true), Session(1), sel));
    EXPECT_TRUE(queue.Done());
    EXPECT_EQ(Bytes(Path("bad.hnd")), before);
}

TEST_F(SvHn, PbnFilesKeepOtherGamesAndCarryResults) {
    HandsSession s = Session(3);
    s.results[0].contract.set("3N  ");
    s.results[0].status = South;
    // The result counts tricks above six, while PBN gives all tricks taken: 6 + 3 is the "9"
    // expected below.
    s.results[0].result = 3;
    // Leaves out the middle deal, so the second game in the file must be the session's deal 2 and
    // not deal 1.
    bool sel[32] = {true, false, true};
    ASSERT_TRUE(SaveHandsTo(nullptr, Target(Path("new.pbn"), false), s, sel));
    const QByteArray text = Bytes(Path("new.pbn"));
    EXPECT_TRUE(text.startsWith("% PBN 2.1\r\n"));
    EXPECT_TRUE(text.contains("[Contract \"3NT\"]\r\n[Result \"9\"]"));
    auto got = ReadBack(Path("new.pbn"));
    ASSERT_EQ(got->count, 2);
    EXPECT_TRUE(SameHands(got->deal[1], s.deals.deal[2]));

    // Another program's file: its own tags and notes stay.
    const QByteArray other =
        "[Event \"Club\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Auction \"N\"]\n1NT Pass 3NT AP\n"
        "[Deal \"N:AKQJ.543.543.543 765.QJT.QJT9.JT9 432.AK2.AK2.AKQ2 T98.9876.876.876\"]\n";
    QFile f(Path("other.pbn"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(other);
    f.close();
    bool one[32] = {false, true};
    ASSERT_TRUE(SaveHandsTo(nullptr, Target(Path("other.pbn"), true), s, one));
    const QByteArray after = Bytes(Path("other.pbn"));
    // Everything up to the last tag must stay byte for byte, its bare line feeds included, though
    // new files are written with CR LF. Trimming leaves the blank space at the very end out of the
    // comparison.
    EXPECT_TRUE(after.startsWith(other.trimmed()));
    auto both = ReadBack(Path("other.pbn"));
    ASSERT_EQ(both->count, 2);
    // The other program's game is board 1, so ours goes on with 2.
    EXPECT_EQ(both->deal[1].boardNo, 2);
    EXPECT_TRUE(SameHands(both->deal[1], s.deals.deal[1]));
}

TEST_F(SvHn, DialogGuisesAndChecks) {
    TDilgSvHn d;
    // Run does not return until the dialog closes, so the checks of its looks and the clicks are
    // queued to happen while it is open.
    queue.Push({"save guise", [](QWidget* w) { return qobject_cast<TDilgSvHn*>(w) != nullptr; },
                [](QWidget* w) {
                    auto* v = static_cast<TDilgSvHn*>(w);
                    EXPECT_EQ(v->windowTitle(), FTx(360));
                    EXPECT_TRUE(v->SaveBtn->isVisible());
                    EXPECT_FALSE(v->PrintBtn->isVisible());
                    // The boxes are indexed from 0 but labelled from 1. With five deals, boxes 0
                    // to 4 show and box 5 is the first hidden one.
                    EXPECT_EQ(v->CheckBox[2]->text(), FTx(352) + " 3");
                    EXPECT_TRUE(v->CheckBox[4]->isVisible());
                    EXPECT_FALSE(v->CheckBox[5]->isVisible());
                    v->SelectAllBtn->click();
                    EXPECT_TRUE(v->CheckBox[0]->isChecked() && v->CheckBox[4]->isChecked());
                    // Select All must pass over the hidden boxes, or deals the session does not
                    // have would be selected.
                    EXPECT_FALSE(v->CheckBox[5]->isChecked());
                    v->ClearBtn->click();
                    // Nothing checked: Save closes without asking for a file.
                    v->SaveBtn->click();
                }});
    d.Run(false, Session(5), QPoint(30, 90));
    EXPECT_TRUE(queue.Done());
    EXPECT_FALSE(d.isVisible());
    for (bool s : d.Selected) EXPECT_FALSE(s);
}

// Prints the first n deals of a session through the dialog into a PDF and
// returns its text, pages split at form feeds.
class SvHnPrint : public SvHn {
  protected:
    QStringList PrintPdf(int n, bool* asked = nullptr) {
        const QString pdf = Path("hands.pdf");
        TDilgSvHn d;
        // Takes the place of the printer dialog: it sends the output to the PDF and returns true
        // to let the printing go ahead.
        d.AskPrinter = [pdf, asked](QPrinter& p) {
            if (asked) *asked = true;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
        queue.Push({"print guise",
                    [](QWidget* w) { return qobject_cast<TDilgSvHn*>(w) != nullptr; },
                    [](QWidget* w) {
                        auto* v = static_cast<TDilgSvHn*>(w);
                        EXPECT_EQ(v->windowTitle(), FTx(361));
                        EXPECT_FALSE(v->SaveBtn->isVisible());
                        v->SelectAllBtn->click();
                        v->PrintBtn->click();
                    }});
        d.Run(true, Session(n), QPoint(0, 0));
        EXPECT_TRUE(queue.Done());
        QProcess p;
        // Needs pdftotext on the path. The -layout option keeps diagrams that stand side by side
        // on one text line, which the row counts rely on, and "-" sends the text to standard
        // output.
        p.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished(30000));
        QString text = QString::fromUtf8(p.readAllStandardOutput());
        QStringList pages = text.split('\f');
        // pdftotext ends each page with a form feed, so the split leaves an empty piece after the
        // last page, which is not a page.
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
        return pages;
    }
};

TEST_F(SvHnPrint, ThirteenDealsPrintOnTwoPages) {
    const QStringList pages = PrintPdf(13);
    ASSERT_EQ(pages.size(), 2);
    // Text 186 stands once in each diagram, so counting it counts deals: 12 fill the first page
    // and the thirteenth goes to the second.
    EXPECT_EQ(pages[0].count(FTx(186)), 12);
    EXPECT_EQ(pages[1].count(FTx(186)), 1);
    EXPECT_TRUE(pages[1].contains(FTx(186) + "13"));
    for (const QString& p : pages) EXPECT_TRUE(p.contains(FTx(56)));
}

TEST_F(SvHnPrint, FourDealsPrintARowAndOne) {
    const QStringList pages = PrintPdf(4);
    ASSERT_EQ(pages.size(), 1);
    QStringList rows;
    for (const QString& line : pages[0].split('\n'))
        if (line.contains(FTx(186))) rows << line;
    // Four deals give a full row of three and a row of one; each row has one line with the deal
    // numbers.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].count(FTx(186)), 3);
    EXPECT_EQ(rows[1].count(FTx(186)), 1);
}

TEST_F(SvHn, DiagramColumns) {
    HandDeals two;
    two.count = 2;
    two.deal[0] = TestDeal(0);
    two.deal[1] = TestDeal(1);
    // A two-digit number shows the padding: "Deal No. 1" and "Deal No.17" are equally wide.
    two.deal[1].boardNo = 17;
    const QList<PrintPage> pages = HandsPages(two, false, "25/12/2026 04:00:00");
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = PageText(pages[0]).split('\n');
    // Two empty lines, the title line, a rule, 17 diagram lines, a rule.
    ASSERT_GE(lines.size(), 22);
    // The left margin. Each diagram after it is 35 characters wide: "Deal No. 1" has 10, and 25
    // blanks lead to the second.
    const QString m(10, ' ');
    EXPECT_EQ(lines[2], m + FTx(56) + QString(12, ' ') + "25/12/2026 04:00:00");
    EXPECT_EQ(lines[3], m + QString(102, ' '));
    EXPECT_EQ(lines[4], m + "Deal No. 1" + QString(25, ' ') + "Deal No.17");
    EXPECT_EQ(lines[5], m + "Dealer North   " + QString(20, ' ') + "Dealer South");
    // The name starts 11 characters into its diagram and is padded to 8: 11 + 8 + 16 = 35. The
    // second North has no padding, since blanks at the end of a line are dropped.
    EXPECT_EQ(lines[6], m + QString(11, ' ') + "North   " + QString(16 + 11, ' ') + "North");
    // Deal 1, North: spades are the ranks r with (r + 3) % 4 == 0: K, 9, 5.
    EXPECT_EQ(lines[7].mid(10, 35), QString(9, ' ') + "S K95" + QString(11 + 10, ' '));
    EXPECT_EQ(lines[11].mid(10, 35), "  West              East           ");
    EXPECT_EQ(lines[16].mid(10, 35), QString(11, ' ') + "South   " + QString(16, ' '));
    EXPECT_EQ(lines[21], m + QString(102, ' '));
    // No line ends in blanks but the rules.
    for (int k = 4; k < 21; ++k) EXPECT_FALSE(lines[k].endsWith(' ')) << k;
}

TEST_F(SvHn, DiagramsUseTheNotation) {
    formstest::Texts().symbolNo = 1;  // French
    HandDeals one;
    one.count = 1;
    one.deal[0] = TestDeal(0);
    const QString text = PageText(HandsPages(one, true, "x")[0]);
    // Set back once the text is made and before the checks; the expected name comes from
    // NotationOf(1), which is given its number directly.
    formstest::Texts().symbolNo = 0;
    EXPECT_TRUE(text.contains(QString::fromUtf8(NotationOf(1).seatName[West])))
        << text.toStdString();
    EXPECT_FALSE(text.contains("West"));
}

// Columns counted in the cells of the fixed-pitch font: a Chinese or
// Japanese character takes two.
int Cells(const QString& s) {
    int n = 0;
    // Counts UTF-16 units from U+2E80 up as wide, so a two-character Chinese seat name has size 2
    // but takes four cells.
    for (QChar c : s) n += c.unicode() >= 0x2E80 ? 2 : 1;
    return n;
}

TEST_F(SvHn, WideSeatNamesKeepTheColumns) {
    formstest::Texts().symbolNo = 9;  // Traditional Chinese: 北家 ...
    HandDeals three;
    three.count = 3;
    for (int i = 0; i < 3; ++i) three.deal[i] = TestDeal(i);
    const QStringList lines = PageText(HandsPages(three, false, "x")[0]).split('\n');
    formstest::Texts().symbolNo = 0;
    const QString west = QString::fromUtf8(NotationOf(9).seatName[West]);
    // Line 8 of the diagrams: West's name two cells into each column.
    const QString line = lines[11];
    // Starting at -1 makes the first search begin at 0; each later one begins just past the name
    // found before, so the three columns are met in turn.
    qsizetype at = -1;
    for (int col = 0; col < 3; ++col) {
        at = line.indexOf(west, at + 1);
        ASSERT_GE(at, 0) << line.toStdString();
        // Cells before the name: 10 of margin, 35 for each diagram to the left, and 2 within its
        // own. West must therefore stand at 12, 47 and 82.
        EXPECT_EQ(Cells(line.left(at)), 10 + 35 * col + 2) << col << " " << line.toStdString();
    }
    // And the holdings below stay under them.
    for (int k = 12; k <= 15; ++k) EXPECT_EQ(Cells(lines[k]), lines[k].size()) << k;
    // Covers the 17 diagram lines except the one with West and East, whose columns are checked
    // above.
    for (int k = 4; k <= 20; ++k)
        if (k != 11 && !lines[k].trimmed().isEmpty()) {
            EXPECT_LE(Cells(lines[k]), 10 + 35 * 3) << k << " " << lines[k].toStdString();
        }
}

TEST(PrintStamp, TheTimeFitsTheHeaderWhole) {
    // The long time format carries the time zone: 24 characters in English,
    // cut to "... 04:40:48 U" on the page.
    const QDateTime when(QDate(2026, 12, 25), QTime(16, 40, 48), QTimeZone::utc());
    for (const char* name : {"C", "en_US", "en_GB", "fr_FR", "ja_JP", "zh_CN", "zh_TW"}) {
        const QString stamp = PrintStamp(QLocale(QString::fromLatin1(name)), when);
        EXPECT_LE(stamp.size(), 22) << name << " " << stamp.toStdString();
        // Ending in the time rules out a zone after it, and also a 12-hour clock, which would show
        // 4:40:48.
        EXPECT_TRUE(stamp.endsWith("16:40:48")) << name << " " << stamp.toStdString();
    }
}

}  // namespace

namespace {

// Another program's PBN file of n games numbered from firstBoard in steps.
QByteArray OtherPbn(int n, int firstBoard, int step) {
    // Each game has the same cards, and only the board number differs; a negative step makes the
    // numbers fall.
    QByteArray text = "% PBN 2.1\r\n% EXPORT\r\n\r\n";
    for (int i = 0; i < n; ++i)
        text += "[Event \"Club\"]\r\n[Board \"" + QByteArray::number(firstBoard + i * step) +
                "\"]\r\n[Deal \"N:AKQJ.543.543.543 765.QJT.QJT9.JT9 432.AK2.AK2.AKQ2 "
                "T98.9876.876.876\"]\r\n\r\n";
    return text;
}

}  // namespace

TEST_F(SvHn, AppendingToPbnNumbersOnFromTheHighestBoard) {
    HandsSession s = Session(3);
    bool two[32] = {true, false, true};
    struct Case {
        const char* name;
        int games, firstBoard, step;
        // One more than the highest board, wherever it stands: 948 + 2 * 3 = 954 gives 955, while
        // 30, 20, 10 gives 31 although 10 comes last.
        int want;  // board of our first deal
    } cases[] = {
        {"boards 948 951 954", 3, 948, 3, 955},
        {"boards counting down", 3, 30, -10, 31},
        {"forty games, more than a hand file holds", 40, 1, 1, 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(Path("club.pbn"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray other = OtherPbn(c.games, c.firstBoard, c.step);
        f.write(other);
        // Closing writes out what the file object still buffers, so SaveHandsTo finds the whole
        // file.
        f.close();
        ASSERT_TRUE(SaveHandsTo(nullptr, Target(Path("club.pbn"), true), s, two));
        EXPECT_TRUE(Bytes(Path("club.pbn")).startsWith(other.trimmed()));
        PbnRead all;
        PbnError err;
        // Reads the games as a list of any length, since the last case has 42 and a session's list
        // takes 32.
        ASSERT_TRUE(ReadPbnGames(Bytes(Path("club.pbn")).toStdString(), all, err));
        ASSERT_EQ(int(all.games.size()), c.games + 2);
        // The old games fill indexes 0 to games - 1, so the first of ours stands at index games.
        EXPECT_EQ(all.games[size_t(c.games)].deal.boardNo, c.want);
        EXPECT_EQ(all.games[size_t(c.games) + 1].deal.boardNo, c.want + 1);
        EXPECT_TRUE(SameHands(all.games[size_t(c.games) + 1].deal, s.deals.deal[2]));
    }
}
