// The score sheets on screen, on the printed page (a PDF read back with
// pdftotext) and in the text file: the same lines in all three.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "forms_fixture.h"
#include "records/forms/UnitFop1.h"
#include "records/forms/UnitScP.h"

namespace {

using namespace mb;
using formstest::DialogQueue;

BoardResult Played(const char* contract, int declarer, int tricks) {
    return ScoreBoard(contract, declarer, false, tricks);
}

// 8 deals, 3 played: a part score, a passed-out deal and a game by East;
// the team session adds the closed room of deal 1 and 2, deal 3 not yet.
ScoreSession Session(bool team, int yourSeat = South) {
    ScoreSession s;
    s.NumDeals = 8;
    s.DealIndex = 3;
    s.YourSeat = yourSeat;
    s.TeamMatch = team;
    for (int i = 0; i < 8; ++i) s.BoardNo[i] = i + 1;
    s.Open[0] = Played("1N  ", South, 9);
    s.Open[1] = Played("P.O.", NoSeat, 0);
    s.Open[2] = Played("4H  ", East, 10);
    if (team) {
        s.Closed[0] = Played("3N  ", North, 8);
        s.Closed[1] = Played("1S  ", West, 7);
    }
    return s;
}

QString Trimmed(const std::string& s) { return QString::fromStdString(s).trimmed(); }

// The page's text lines, blank lines dropped, each trimmed.
QStringList PdfLines(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-fixed", "6", pdf, "-"});
    if (!p.waitForFinished(20000)) return {};
    QStringList out;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (!l.trimmed().isEmpty()) out << l.trimmed();
    return out;
}

class Sheets : public ::testing::Test {
  protected:
    void SetUp() override {
        formstest::EnsureApp();
        formstest::Texts();
        LastFileName(FileKind::ScoreSheet).clear();
        ASSERT_TRUE(dir.isValid());
    }
    // The lines every output must show, in order, trimmed.
    static QStringList Expected(const SheetText& t) {
        QStringList l;
        for (const std::string& c : t.captions) l << Trimmed(c);
        for (const std::string& r : t.rowLines) l << Trimmed(r);
        l << Trimmed(t.team ? t.totalsLine : t.totalsLabel);
        return l;
    }
    // The sheet written to a new file through the save-options dialog: the
    // lines of its block after the title line, blank lines dropped.
    QStringList Filed(TFormScSheet& f, const QString& name) {
        QStringList lines;
        for (const QString& l : QString::fromLatin1(FiledBytes(f, name)).split("\r\n").mid(1))
            if (!l.trimmed().isEmpty()) lines << l.trimmed();
        return lines;
    }
    // The bytes of that file.
    QByteArray FiledBytes(TFormScSheet& f, const QString& name) {
        const QString path = dir.path() + "/" + name;
        DialogQueue q;
        q.Push({"options: new", [](QWidget* w) { return qobject_cast<TDilgFop1*>(w); },
                [](QWidget* w) {
                    auto* d = static_cast<TDilgFop1*>(w);
                    d->NewFileBtn->setChecked(true);
                    d->OkBtn->click();
                }});
        q.Push({"save dialog", [](QWidget* w) { return qobject_cast<QFileDialog*>(w); },
                [path](QWidget* w) {
                    w->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                    static_cast<QDialog*>(w)->accept();
                }});
        f.WriteTextFile();
        EXPECT_TRUE(q.Done());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // The sheet printed to a PDF; its path.
    QString PrintedPdf(TFormScSheet& f) {
        const QString pdf = dir.path() + "/sheet.pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        f.PrintOn(printer);
        return pdf;
    }
    QStringList Printed(TFormScSheet& f) {
        QStringList lines = PdfLines(PrintedPdf(f));
        // The title line first, with the date after it.
        EXPECT_FALSE(lines.isEmpty());
        if (!lines.isEmpty()) {
            EXPECT_TRUE(lines.front().startsWith(FTx(450))) << lines.front().toStdString();
            lines.removeFirst();
        }
        return lines;
    }
    QTemporaryDir dir;
};

// Each button's hint says what it does: the file button 470, the print
// button 471.
TEST_F(Sheets, FileAndPrintButtonsCarryTheirOwnHints) {
    TFormScP1 practice;
    TFormScP2 team;
    for (TFormScSheet* f : std::initializer_list<TFormScSheet*>{&practice, &team}) {
        f->Fill(Session(f == &team));
        EXPECT_EQ(f->FileBtn->toolTip(), FTx(470));
        EXPECT_EQ(f->PrintBtn->toolTip(), FTx(471));
        EXPECT_TRUE(f->FileBtn->toolTip().contains("text file"));
        EXPECT_TRUE(f->PrintBtn->toolTip().startsWith("Print"));
    }
}

TEST_F(Sheets, PracticeGridPageAndFileAgree) {
    TFormScP1 f;
    f.Fill(Session(false));
    const SheetText& t = f.Sheet();
    ASSERT_EQ(t.rowLines.size(), 8u);  // 8 deals, 5 of them with the number only
    // The grid: row by row the cells of the lines.
    for (const SheetRow& r : t.rows) {
        const int row = r.position - 1;
        EXPECT_EQ(f.StringGrid1->item(row, 0)->text(), Trimmed(r.number));
        EXPECT_EQ(f.StringGrid1->item(row, 2) != nullptr, r.played);
        if (!r.played) continue;
        EXPECT_EQ(f.StringGrid1->item(row, 2)->text(), Trimmed(r.open.target));
        EXPECT_EQ(f.StringGrid1->item(row, 8)->text(), Trimmed(r.open.score));
    }
    EXPECT_EQ(f.StringGrid1->item(1, 2)->text(), FTx(193));
    EXPECT_EQ(f.StringGrid1->item(1, 8)->text(), "0");
    EXPECT_EQ(f.StringGrid1->item(2, 8)->text(), "-420");
    EXPECT_EQ(f.TotalLbl->text(), QString::fromStdString(t.totalsLabel));
    EXPECT_EQ(f.StringGrid1->item(9, 0), nullptr);  // beyond the session: empty

    EXPECT_EQ(Printed(f), Expected(t));
}

TEST_F(Sheets, TeamPageShowsClosedRoomAndBlankWhenNotYetIn) {
    TFormScP2 f;
    f.Fill(Session(true));
    const SheetText& t = f.Sheet();
    ASSERT_EQ(t.rowLines.size(), 8u);
    // Deal 3 played at the table, not yet in the closed room.
    EXPECT_EQ(f.StringGrid1->item(2, 10)->text(), "");
    EXPECT_EQ(f.StringGrid1->item(2, 18)->text(), "");
    EXPECT_EQ(f.StringGrid1->item(0, 16)->text(), "-50");  // 3N one down by North
    EXPECT_EQ(f.StringGrid1->item(0, 18)->text(), "200");  // 150 - (-50)
    // Beside each difference its IMPs, in the column under text 720.
    EXPECT_EQ(f.StringGrid1->item(0, 20)->text(), "+5");
    EXPECT_EQ(f.StringGrid1->item(1, 20)->text(), "+2");  // passed out against -80
    EXPECT_EQ(f.StringGrid1->item(2, 20)->text(), "");
    EXPECT_EQ(f.findChild<QLabel*>("ImpLbl")->text(), FTx(720));
    EXPECT_TRUE(f.TotalLbl->text().endsWith("  7 -  0 " + FTx(720)))
        << f.TotalLbl->text().toStdString();
    EXPECT_EQ(f.TotalLbl->text(), QString::fromStdString(t.totalsLabel));
    EXPECT_EQ(Printed(f), Expected(t));
    EXPECT_EQ(Filed(f, "team.txt"), Expected(t));
}

// Centred on a main window of the smallest table at the screen's corner,
// the wider team sheet (its IMPs) still opens on the screen.
TEST_F(Sheets, TeamSheetOpensOnTheScreen) {
    QWidget main;
    main.setGeometry(0, 0, 784, 532);
    main.show();
    TFormScP2 f;
    f.ShowSheet(Session(true), &main);
    ASSERT_GT(f.width(), main.width());
    const QRect free = main.screen()->availableGeometry();
    EXPECT_GE(f.frameGeometry().left(), free.left());
    EXPECT_GE(f.frameGeometry().top(), free.top());
    f.close();
}

TEST_F(Sheets, AppendingToTheLastFileTwiceLeavesTwoCompleteBlocks) {
    TFormScP1 f;
    f.Fill(Session(false, West));
    const QString path = dir.path() + "/sheets";
    DialogQueue q;
    q.Push({"options: new", [](QWidget* w) { return qobject_cast<TDilgFop1*>(w); },
            [](QWidget* w) { static_cast<TDilgFop1*>(w)->OkBtn->click(); }});
    q.Push({"save dialog", [](QWidget* w) { return qobject_cast<QFileDialog*>(w); },
            [path](QWidget* w) {
                w->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                static_cast<QDialog*>(w)->accept();
            }});
    for (int i = 0; i < 2; ++i)  // append to the last file, taken at once
        q.Push({"options: append to last", [](QWidget* w) { return qobject_cast<TDilgFop1*>(w); },
                [](QWidget* w) {
                    auto* d = static_cast<TDilgFop1*>(w);
                    EXPECT_TRUE(d->AppendLastBtn->isChecked());
                    d->OkBtn->click();
                }});
    for (int i = 0; i < 3; ++i) f.WriteTextFile();
    EXPECT_TRUE(q.Done());
    EXPECT_TRUE(q.unexpected.empty());
    QFile file(path + ".txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString all = QString::fromLatin1(file.readAll());
    const QStringList blocks = all.split("<" + FTx(450) + ">", Qt::SkipEmptyParts);
    ASSERT_EQ(blocks.size(), 3);
    for (const QString& b : blocks) {
        QStringList lines;
        for (const QString& l : b.split("\r\n").mid(1))  // after the date
            if (!l.trimmed().isEmpty()) lines << l.trimmed();
        EXPECT_EQ(lines, Expected(f.Sheet()));
        EXPECT_TRUE(b.endsWith("\r\n\r\n\r\n"));
    }
    // The user at West: North-South's +150 shows as -150.
    EXPECT_TRUE(all.contains(" 1 " + FTx(191))) << all.toStdString();
    EXPECT_TRUE(all.contains(" -150\r\n"));
}

// The words of a PDF's first page with their left edges, line by line
// (pdftotext -bbox).
struct PdfWord {
    double x, y;
    QString text;
};
std::vector<std::vector<PdfWord>> PdfWordLines(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    p.waitForFinished(20000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    // The words come block by block: put them in reading order.
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::abs(a.y - b.y) > 2 ? a.y < b.y : a.x < b.x;
    });
    std::vector<std::vector<PdfWord>> lines;
    for (const PdfWord& w : words) {
        if (lines.empty() || std::abs(lines.back().front().y - w.y) > 2) lines.emplace_back();
        lines.back().push_back(w);
    }
    return lines;
}

// A Chinese team sheet, whose targets and trumps differ in length, lines
// up in the text file (GB2312, the declarer's letter at byte 32 of the open
// room and 73 of the closed room on every row) and on paper (the letters
// at the same distance from the margin on every row).
TEST_F(Sheets, ChineseTeamSheetLinesUpInTheFileAndOnPaper) {
    static const formstest::LanguageTexts chinese("terms_sc.TXT", 8);
    SetFormsTexts(&chinese);
    struct Restore {
        ~Restore() { formstest::Texts(); }
    } restore;
    ScoreSession s;
    s.NumDeals = 6;
    s.DealIndex = 6;
    s.YourSeat = South;
    s.TeamMatch = true;
    for (int i = 0; i < 6; ++i) s.BoardNo[i] = i + 1;
    const struct {
        const char* contract;
        int declarer, tricks;
    } open[] = {{"1N  ", South, 9}, {"4H  ", East, 10},  {"1C  ", West, 6},
                {"3N  ", North, 9}, {"P.O.", NoSeat, 0}, {"5D  ", South, 11}},
      closed[] = {{"3N  ", North, 8},  {"1S  ", West, 7}, {"4S  ", South, 10},
                  {"P.O.", NoSeat, 0}, {"2D  ", East, 8}, {"1H  ", North, 7}};
    for (int i = 0; i < 6; ++i) {
        s.Open[i] = Played(open[i].contract, open[i].declarer, open[i].tricks);
        s.Closed[i] = Played(closed[i].contract, closed[i].declarer, closed[i].tricks);
    }
    TFormScP2 f;
    f.Fill(s);

    const QList<QByteArray> file = FiledBytes(f, "team_sc.txt").split('\n');
    ASSERT_GE(file.size(), 12);
    for (int i = 0; i < 6; ++i) {
        const QByteArray row = file[6 + i].chopped(1);  // the row lines, CR dropped
        EXPECT_EQ(row.size(), 95) << "row " << i + 1;   // the IMPs end the row
        if (row.size() < 73) continue;
        EXPECT_EQ(row.left(2).trimmed().toInt(), i + 1);
        if (open[i].declarer != NoSeat) {
            EXPECT_EQ(row[31], "NSEW"[open[i].declarer]) << i + 1;
        }
        if (closed[i].declarer != NoSeat) {
            EXPECT_EQ(row[72], "NSEW"[closed[i].declarer]) << i + 1;
        }
    }

    const QString pdf = PrintedPdf(f);
    if (const QByteArray keep = qgetenv("MB_KEEP_SHEET_PDF"); !keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
    std::vector<double> openBy, closedBy;
    int rows = 0;
    for (const auto& line : PdfWordLines(pdf)) {
        bool number = false;
        const int board = line.front().text.toInt(&number);
        if (!number || board < 1 || board > 6 || line.size() < 4) continue;
        ++rows;
        // The seat letters of the row: the open room's first when it played.
        std::vector<double> at;
        for (const PdfWord& w : line)
            if (w.text.size() == 1 && QString("NSEW").contains(w.text)) at.push_back(w.x);
        const bool o = open[board - 1].declarer != NoSeat, c = closed[board - 1].declarer != NoSeat;
        ASSERT_EQ(at.size(), size_t(o + c)) << "row " << board;
        if (o) openBy.push_back(at.front());
        if (c) closedBy.push_back(at.back());
    }
    EXPECT_EQ(rows, 6);
    ASSERT_FALSE(openBy.empty());
    ASSERT_FALSE(closedBy.empty());
    for (double x : openBy) EXPECT_NEAR(x, openBy.front(), 0.5);
    for (double x : closedBy) EXPECT_NEAR(x, closedBy.front(), 0.5);
}

TEST_F(Sheets, ResizingKeepsTheWidthAndAtLeast50PixelsOfGrid) {
    TFormScP1 f;
    f.ShowSheet(Session(false), nullptr);
    const int w = f.width();
    EXPECT_EQ(f.StringGrid1->viewport()->height() / 17, 16);  // 16 rows visible at first
    f.resize(w, 60);
    EXPECT_EQ(f.width(), w);
    EXPECT_GE(f.StringGrid1->height(), 50);
    f.resize(w + 200, 700);
    EXPECT_EQ(f.width(), w);
    EXPECT_GT(f.StringGrid1->height(), 16 * 17);
    EXPECT_GT(f.TotalLbl->y(), f.StringGrid1->y() + f.StringGrid1->height() - 1);
    f.hide();
}

}  // namespace
