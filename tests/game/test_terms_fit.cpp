// Every shipped language on the table: each caption the table shows fits
// its control at both table sizes, measured with the control's own font,
// and each language file's fonts exist or fall back to one that has the
// file's characters.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QRegularExpression>

#include "CVTerms.h"
#include "CVdisp.h"
#include "CVforms.h"
#include "CVlayout.h"
#include "CVnotation.h"
#include "UnitLang.h"
#include "records/CVhandRecord.h"
#include "records/CVscore.h"
#include "records/CVteamFiles.h"
#include "records/forms/UnitAnim.h"
#include "records/forms/UnitSc.h"
#include "test_main_harness.h"

namespace {

using namespace mb;

struct Shipped {
    const char* suffix;
    int language;
};
const Shipped Languages[] = {{"_en", 0}, {"_fr", 2}, {"_jp", 1}, {"_sc", 3}, {"_tc", 4}};

bool IsShipped(const char* suffix) {
    return QFileInfo::exists(QString(MB_SOURCE_DATA) + "/terms" + suffix + ".TXT");
}

// The text as drawn: accelerator marks taken out, one entry per line.
QStringList DrawnLines(QString text) {
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace('\x01', '&');
    return text.split('\n');
}

class TermsFit : public mbtest::TableFixture {
  protected:
    std::vector<std::string> faults;

    // The widest line against the control's inner box, and the ink of the
    // lines, placed as the control aligns them, inside that box; then the
    // control inside the panel that holds it.
    void Check(QWidget* w, const QString& text, int padding, const std::string& what) {
        if (!w || text.isEmpty()) return;
        const QFontMetrics fm(w->font());
        const QStringList lines = DrawnLines(text);
        int width = 0, inkTop = 0, inkBottom = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            width = std::max(width, fm.horizontalAdvance(lines[i]));
            const QRect ink = fm.tightBoundingRect(lines[i]);
            const int base = int(i) * fm.lineSpacing() + fm.ascent();
            if (i == 0 || base + ink.top() < inkTop) inkTop = base + ink.top();
            inkBottom = std::max(inkBottom, base + ink.bottom());
        }
        const int blockHeight = int(lines.size() - 1) * fm.lineSpacing() + fm.height();
        QRect box = w->contentsRect();
        Qt::Alignment align = Qt::AlignVCenter;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const int m = l->margin();
            box = box.marginsRemoved(QMargins(m, m, m, m));
            align = l->alignment();
        }
        int top = box.top() + (box.height() - blockHeight) / 2;
        if (align & Qt::AlignTop)
            top = box.top();
        else if (align & Qt::AlignBottom)
            top = box.bottom() + 1 - blockHeight;
        // One row of ink past the edge is antialiasing, not a cut glyph.
        const bool inkInside = top + inkTop >= box.top() - 1 && top + inkBottom <= box.bottom() + 1;
        if (width + padding > box.width() || !inkInside)
            faults.push_back(what + " " + w->objectName().toStdString() + " \"" +
                             text.toStdString() + "\": " + std::to_string(width) + " wide, ink " +
                             std::to_string(top + inkTop) + ".." + std::to_string(top + inkBottom) +
                             " in " + std::to_string(box.width()) + " wide, " +
                             std::to_string(box.top()) + ".." + std::to_string(box.bottom()));
        // Panels are frames; the table itself is a plain widget.
        auto* p = qobject_cast<QFrame*>(w->parentWidget());
        if (p && !p->rect().contains(w->geometry()))
            faults.push_back(what + " " + w->objectName().toStdString() + " leaves its panel");
    }
    void CheckAll(TFormMain* f, const std::string& what) {
        for (QLabel* l : f->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(f) || l->wordWrap() || !l->pixmap().isNull()) continue;
            Check(l, l->text(), 0, what);
        }
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(f)) Check(b, b->text(), 8, what);
    }
};

TEST_F(TermsFit, CaptionsFitTheTableAtBothSizes) {
    for (const auto& lang : Languages) {
        if (!IsShipped(lang.suffix)) continue;
        const int symbolNo = TDilgLang::NotationOfLanguage(lang.language);
        for (int cls : {1, 2}) {
            const std::string what = std::string(lang.suffix) + " class " + std::to_string(cls);
            SCOPED_TRACE(what);
            QFile::remove(bin + "terms" + lang.suffix + ".TXT");
            QFile::copy(QString(MB_SOURCE_DATA) + "/terms" + lang.suffix + ".TXT",
                        bin + "terms" + lang.suffix + ".TXT");
            WriteIni(QString("Language=%1\r\nSymbolNo=%2\r\n").arg(lang.language).arg(symbolNo));
            TFormMain* f = Start();
            ASSERT_TRUE(f);
            CVglob& g = Cv();
            g.ScreenClass = cls;
            LayoutTable(*f, g);

            // Before a session, and the status bar of both kinds of session.
            g.GamePhase = 0;
            g.NumDeals = 32;
            ShowDealInfo(g, *f);
            for (bool team : {false, true}) {
                g.TeamMatch = team;
                ShowStatus(g, *f);
                CheckAll(f, what);
            }
            for (int n : {80, 82}) {
                SetStatusText(*f, Tx(n));
                CheckAll(f, what);
            }
            // An auction and a play with every dealer, declarer and strain.
            g.DealIndex = 32;
            for (int seat = 0; seat < 4; ++seat) {
                f->Bidding[seat]->setText(("37" + Tx(15)).left(5));
                f->Bidding[seat]->show();
            }
            for (int seat = 0; seat < 4; ++seat) {
                for (const char* c : {"1C  ", "1N  ", "3N  ", "4H  ", "5D  ", "P.O."}) {
                    g.Dealer = seat;
                    g.Declarer = std::string(c) == "P.O." ? NoSeat : seat;
                    g.Contract.set(c);
                    for (int phase : {1, 2}) {
                        g.GamePhase = phase;
                        ShowDealInfo(g, *f);
                        if (phase == 1) {
                            ShowAuctionPanel(g, *f);
                            ShowAuctionResult(g, *f);
                        } else {
                            HideAuctionPanel(g, *f);
                            ShowContract(g, *f);
                            ResetTrickCounters(g, *f);
                        }
                        CheckAll(f, what + " " + c);
                    }
                }
            }
            // The last-deal window of a team match: its lines one below the
            // other, none squeezed below its font's height.
            // A practice deal keeps the window's own size in English.
            ScoreSession ss = SessionForForms(g);
            ss.DealIndex = 1;
            ScoreParts parts;
            const BoardResult open = ScoreBoard("3N  ", South, false, 9, &parts);
            f->FormSc->Fill(ss, open, parts, 9);
            if (lang.language == 0) {
                EXPECT_EQ(f->FormSc->size(), QSize(453, 293));
            }
            ss.TeamMatch = true;
            ss.ClosedRoomFinished = true;
            ss.Closed[0] = ScoreBoard("4S  ", West, true, 10);
            f->FormSc->Fill(ss, open, parts, 9);
            f->FormSc->show();
            QApplication::processEvents();
            int below = 0;
            for (QLabel* l : f->FormSc->ImpLine) {
                const QRect r(l->mapTo(f->FormSc, QPoint(0, 0)), l->size());
                if (r.top() < below || r.height() < QFontMetrics(l->font()).height() - 2)
                    faults.push_back(what + " last deal " + l->objectName().toStdString() +
                                     " squeezed or overlapping");
                below = r.bottom() + 1;
            }
            CheckAll(f, what + " last deal");
            for (QLabel* l : f->FormSc->findChildren<QLabel*>())
                if (l->isVisibleTo(f->FormSc) && !l->wordWrap())
                    Check(l, l->text(), 0, what + " last deal");
            f->FormSc->hide();
            ShutDown();
        }
    }
    for (const std::string& s : faults) ADD_FAILURE() << s;
}

// The letter Alt presses on a button: the one after a single '&'.
QChar Accelerator(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// The closed-room review window in every shipped language: its labels and
// buttons hold their texts; and the buttons of the last-deal window and of
// the review window each answer a letter of their own.
TEST_F(TermsFit, ReviewWindowAndLastDealButtonsInEveryLanguage) {
    for (const auto& lang : Languages) {
        if (!IsShipped(lang.suffix)) continue;
        const std::string what = lang.suffix;
        SCOPED_TRACE(what);
        QFile::remove(bin + "terms" + lang.suffix + ".TXT");
        QFile::copy(QString(MB_SOURCE_DATA) + "/terms" + lang.suffix + ".TXT",
                    bin + "terms" + lang.suffix + ".TXT");
        const int symbolNo = TDilgLang::NotationOfLanguage(lang.language);
        WriteIni(QString("Language=%1\r\nSymbolNo=%2\r\n").arg(lang.language).arg(symbolNo));
        TFormMain* f = Start();
        ASSERT_TRUE(f);
        CVglob& g = Cv();
        g.TeamMatch = true;
        g.NumDeals = 1;
        // West went one down in 3N: the longest of the contract's lines.
        HandRecordBoard b;
        b.boardNo = 32;
        b.dealer = West;
        for (int seat = 0; seat < 4; ++seat) b.hands[seat * 4 + seat] = FullSuit;
        b.contract.set("3N  ");
        b.declarer = West;
        b.result = -1;
        b.nsScore = 50;
        HandRecordHeader h;
        h.symbolNo = symbolNo;
        QFile file(bin + QString::fromStdString(ResultFileName(1)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string text =
            ResultFileHead(ScoreBoard("3N  ", West, false, 8)) + HandRecordText(b, h);
        file.write(text.data(), qint64(text.size()));
        file.close();
        f->FormAnim->Open(SessionForForms(g), 1);
        ASSERT_TRUE(f->FormAnim->isVisible());
        QApplication::processEvents();
        // The holdings are pictures of cards, not texts of the language.
        for (QLabel* l : f->FormAnim->findChildren<QLabel*>())
            if (l->isVisibleTo(f->FormAnim) && !l->wordWrap() && l->textFormat() != Qt::RichText)
                Check(l, l->text(), 0, what + " review");
        for (QAbstractButton* button : f->FormAnim->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(f->FormAnim) && !button->text().isEmpty())
                Check(button, button->text(), 8, what + " review");
        f->FormAnim->close();

        QString letters;
        for (QAbstractButton* button : f->FormSc->findChildren<QPushButton*>()) {
            const QChar c = Accelerator(button->text());
            if (c.isNull()) continue;
            if (letters.contains(c))
                faults.push_back(what + " last deal: two buttons answer Alt+" +
                                 QString(c).toStdString());
            letters += c;
        }
        ShutDown();
    }
    for (const std::string& s : faults) ADD_FAILURE() << s;
}

// The fonts a language file names are installed, or the font the system
// puts in their place draws every character of the file's texts.
TEST(TermsFonts, PresentOrFallingBackToOneWithTheGlyphs) {
    mbtest::EnsureApp();
    for (const auto& lang : Languages) {
        if (!IsShipped(lang.suffix)) continue;
        CVTerms t;
        const QString path = QString(MB_SOURCE_DATA) + "/terms" + lang.suffix + ".TXT";
        ASSERT_EQ(ReadTermsFile(t, path, lang.suffix).Status, TermsLoad::Ok);
        for (int n = 1; n <= 4; ++n) {
            const QFont font = t.font(n);
            const QString family = QFontInfo(font).family();
            const QRawFont raw = QRawFont::fromFont(font);
            ASSERT_TRUE(raw.isValid()) << lang.suffix << " font " << n;
            for (int k = 0; k < TextSlotCount; ++k) {
                if (t.Text[k] == MissingText) continue;
                for (QChar c : t.Text[k]) {
                    if (c.isSpace() || c.category() == QChar::Other_Control) continue;
                    EXPECT_TRUE(raw.supportsCharacter(c))
                        << lang.suffix << " font " << n << " (" << t.Font[n - 1].Name.toStdString()
                        << " as " << family.toStdString() << ") lacks U+" << std::hex
                        << int(c.unicode()) << std::dec << " of text " << k;
                }
            }
        }
    }
}

}  // namespace

namespace {

// No text of a shipped file is longer than a slot holds: the loader would
// cut it without a word.
TEST(TermsFiles, NoTextLongerThanItsSlot) {
    for (const auto& lang : Languages) {
        QFile f(QString(MB_SOURCE_DATA) + "/terms" + lang.suffix + ".TXT");
        if (!f.exists()) continue;
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        int lineNo = 0;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine()).remove('\r').remove('\n');
            ++lineNo;
            if (line.isEmpty() || line[0] == '*' || line.startsWith("FONT")) continue;
            EXPECT_LE(line.mid(10).size(), TextMaxLength) << lang.suffix << " line " << lineNo;
        }
    }
}

}  // namespace

namespace {

QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList Anchors(const QString& page) {
    QStringList ids;
    static const QRegularExpression id(R"re(<a name="([^"]+)")re");
    for (auto it = id.globalMatch(page); it.hasNext();) ids << it.next().captured(1);
    return ids;
}

// Every help page has the English page's anchors, in the same order, and
// says which charset it is written in; the East Asian languages have theirs.
TEST(HelpPages, SameAnchorsAsEnglishAndACharset) {
    const QString data = QString(MB_SOURCE_DATA) + "/";
    const QStringList english = Anchors(ReadText(data + "help_en.htm"));
    ASSERT_EQ(english, QStringList({"MiniBridge", "TeamMatch", "HandFile", "ZelvoBridge"}));
    for (const char* suffix : {"_jp", "_sc", "_tc"})
        EXPECT_TRUE(QFileInfo::exists(data + "help" + suffix + ".htm")) << suffix;
    for (const QString& name : QDir(data).entryList({"help_*.htm"})) {
        const std::string suffix = name.mid(4, 3).toStdString();
        const QString page = ReadText(data + name);
        EXPECT_EQ(Anchors(page), english) << suffix;
        EXPECT_TRUE(page.contains(QRegularExpression(R"re(<meta charset="?utf-8)re",
                                                     QRegularExpression::CaseInsensitiveOption)))
            << suffix;
        // Valid UTF-8 throughout, as the charset says.
        QFile f(data + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << suffix;
    }
}

}  // namespace
