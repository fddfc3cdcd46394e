// The score sheets on screen, on the printed page (a PDF read back with
// pdftotext) and in the text file: the same lines in all three.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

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
        QStringList lines;
        for (const QString& l : QString::fromLatin1(file.readAll()).split("\r\n").mid(1))
            if (!l.trimmed().isEmpty()) lines << l.trimmed();
        return lines;
    }
    QStringList Printed(TFormScSheet& f) {
        const QString pdf = dir.path() + "/sheet.pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        f.PrintOn(printer);
        QStringList lines = PdfLines(pdf);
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
    EXPECT_EQ(f.TotalLbl->text(), QString::fromStdString(t.totalsLabel));
    EXPECT_EQ(Printed(f), Expected(t));
    EXPECT_EQ(Filed(f, "team.txt"), Expected(t));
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
