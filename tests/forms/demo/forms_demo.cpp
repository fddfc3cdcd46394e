// Shows one record form filled with a fixture, for looking at it (under
// Xvfb with the screenshot tool): forms_demo p1 | p2 | pdf OUT.pdf |
// anim DIR CARDS (DIR/AUTORSLT.B1 replayed up to CARDS cards) | fop1 | scrm | print | sc
#include <QApplication>
#include <QPrinter>
#include <QTimer>
#include <cstdlib>

#include "../forms_fixture.h"
#include "records/forms/UnitAnim.h"
#include "records/forms/UnitFop1.h"
#include "records/forms/UnitSc.h"
#include "records/forms/UnitScP.h"
#include "records/forms/UnitScrm.h"

namespace {

using namespace mb;

// Builds a session of eight deals with six played in the open room. Each row goes through
// ScoreBoard, so the scores follow from contract, declarer and tricks; a passed-out deal is "P.O."
// with NoSeat and no tricks.
ScoreSession Demo(bool team) {
    ScoreSession s;
    s.NumDeals = 8;
    s.DealIndex = 6;
    s.TeamMatch = team;
    const struct {
        const char* contract;
        int declarer, tricks;
    } open[] = {{"1N  ", South, 9}, {"P.O.", NoSeat, 0}, {"4H  ", East, 10},
                {"3N  ", North, 8}, {"1S  ", West, 8},   {"5D  ", South, 11}};
    const struct {
        const char* contract;
        int declarer, tricks;
    } closed[] = {{"3N  ", North, 9}, {"1C  ", East, 7}, {"4H  ", East, 9}, {"P.O.", NoSeat, 0}};
    // The bounds here and below repeat the row counts of the two tables, six and four; change them
    // together.
    for (int i = 0; i < 6; ++i)
        s.Open[i] = ScoreBoard(open[i].contract, open[i].declarer, false, open[i].tricks);
    // Only a team match has closed-room results, and just for the first four deals, so deals 5 and
    // 6 have an open result alone.
    if (team)
        for (int i = 0; i < 4; ++i)
            s.Closed[i] =
                ScoreBoard(closed[i].contract, closed[i].declarer, false, closed[i].tricks);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Installs the English texts as the forms' source before the first form is constructed.
    formstest::Texts();
    const QString what = argc > 1 ? argv[1] : "p1";
    TFormScP1 p1;
    TFormScP2 p2;
    if (what == "pdf") {
        p1.Fill(Demo(false));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(argc > 2 ? argv[2] : "sheet.pdf");
        p1.PrintOn(printer);
        return 0;
    }
    TFormAnim anim;
    if (what == "anim" && argc > 3) {
        ScoreSession s;
        s.ProgramDir = QString(argv[2]) + "/";
        anim.Open(s, 1);
        // A CARDS value that is not a number gives 0 from atoi, and the review stays at the
        // opening lead.
        for (int k = atoi(argv[3]); k > 0; --k) {
            anim.NextCard();
            // The event loop is not running yet, so the pause before a new trick is ended by hand.
            // With CARDS 5, the fifth call only clears the centre and the handler then shows the
            // card.
            if (anim.ClearPending) {
                anim.ReviewTimer->stop();
                anim.ReviewTimerTimer();
            }
        }
        return app.exec();
    }
    TFormSc sc;
    if (what == "sc") {
        ScoreSession s = Demo(true);
        // Matches the third open-room row, 4H by East with ten tricks, which is scored again below
        // to get its parts.
        s.DealIndex = 3;
        ScoreParts parts;
        const BoardResult r = ScoreBoard("4H  ", East, false, 10, &parts);
        sc.Fill(s, r, parts, 10);
        sc.show();
        return app.exec();
    }
    if (what == "print") {
        p1.Fill(Demo(false));
        p1.PrintBtnClick();
        return 0;
    }
    if (what == "fop1") {
        LastFileName(FileKind::ScoreSheet) = "/home/player/MyHands/sheets.txt";
        AskFileTarget(nullptr, FileKind::ScoreSheet, QString());
        return 0;
    }
    if (what == "scrm") {
        TDilgScrm d;
        d.Choose(Demo(true), nullptr);
        return 0;
    }
    // Also reached by an unknown word, and by anim without both DIR and CARDS: these show p1.
    if (what == "p2")
        p2.ShowSheet(Demo(true), nullptr);
    else
        p1.ShowSheet(Demo(false), nullptr);
    return app.exec();
}
