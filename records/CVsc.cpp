/*
 * Turns per-deal result records into the fixed-width lines of a score sheet. PracticeSheet and
 * TeamSheet both run MakeSheet, which fills each row's cells through MakeRoomCells, joins them
 * with RowLine, then adds the captions and the totals taken from the scorer. SheetFileBlock
 * strings the finished lines together with line ends. Cell widths, caption widths and ruleWidth
 * depend on each other, so a change to one needs the others changed with it.
 */
#include "records/CVsc.h"

#include "common/mbtext.h"
#include "records/CVcodePage.h"

namespace mb {

namespace {

std::string Blanks(int n) { return std::string(size_t(n > 0 ? n : 0), ' '); }

// IMPs with their sign, as a team's gain is written: "+9", "-3", "0".
std::string SignedImps(int imps) {
    std::string s = std::to_string(imps);
    if (imps > 0) s.insert(s.begin(), '+');
    return s;
}

// A practice line is 2 + 1 + 29 + 1 + 4 + 1 + 4 = 42 columns. The closed room adds 2 + 39, the
// difference and the IMPs 2 + 4 each, which makes the team sheet's 95. A deal not played in the
// open room gives its number alone.
std::string RowLine(const SheetRow& r, bool team) {
    if (!r.played) return r.number;
    const RoomCells& o = r.open;
    std::string line =
        r.number + " " + o.target + o.trump + o.by + " " + o.made + o.down + " " + o.score;
    if (team) {
        const RoomCells& c = r.closed;
        line += "  " + c.target + c.trump + c.by + " " + c.made + c.down + " " + c.score + "  " +
                r.difference + "  " + r.imps;
    }
    return line;
}

// number, target, trump, by, made, down: the caption row over a room.
std::string RoomCaptions(const SheetWords& w) {
    // These widths add up to 34. After the 5 columns of the number caption, a three-column side
    // label ends at column 42, where the row's score cell ends.
    return PadText(w.targetCaption, 13, w.symbolNo) + PadText(w.trumpCaption, 13, w.symbolNo) +
           PadText(w.byCaption, 3, w.symbolNo) + PadText(w.madeCaption, 2, w.symbolNo) +
           PadText(w.downCaption, 3, w.symbolNo);
}

}  // namespace

std::string PadText(std::string_view utf8, int width, int symbolNo) {
    return CodePagePad(utf8, symbolNo, width);
}

std::string PadLeft(std::string_view utf8, int width, int symbolNo) {
    // The text is cut first, then the blanks at its end move to the front: "+9" at width 4 becomes
    // two blanks and "+9". Comparing byte sizes works for multi-byte text too, since only one-byte
    // blanks were dropped.
    const std::string cut = PadText(utf8, width, symbolNo);
    const std::string text = TrimRight(cut);
    return Blanks(int(cut.size() - text.size())) + text;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

RoomCells MakeRoomCells(const BoardResult& r, int yourSeat, const SheetWords& w) {
    RoomCells c;
    // hasContract is also false for a room not played yet, which would come out here as passed
    // out; MakeSheet therefore tests played() before it calls.
    if (!r.hasContract()) {  // passed out
        c.target = PadText(w.passedOut, 14, w.symbolNo);
        c.trump = Blanks(14);
        c.by = Blanks(1);
        c.made = c.down = Blanks(2);
        c.score = IntField(0, 4);
        return c;
    }
    const int strain = StrainFromLetter(r.contract.c[1]);
    c.target = PadText(r.contract.c[0] == '1' ? w.partScore : w.game, 14, w.symbolNo);
    c.trump = PadText(strain >= 0 ? w.trump[strain] : std::string(), 14, w.symbolNo);
    c.by = PadText(w.seatLetter[r.status], 1, w.symbolNo);
    // The sign of result tells the two cases apart: 3 means made and shows 9 tricks, -2 means
    // failed and shows 2 in the down cell. The other cell stays blank.
    c.made = r.result >= 0 ? IntField(r.result + 6, 2) : "  ";
    c.down = r.result < 0 ? IntField(-r.result, 2) : "  ";
    c.score = IntField(SideOf(yourSeat) == 0 ? r.score : -r.score, 4);
    return c;
}

RoomCells BlankRoomCells() { return {Blanks(14), Blanks(14), " ", "  ", "  ", Blanks(4)}; }

namespace {

SheetText MakeSheet(const BoardResult* open, const BoardResult* closed, const int* boardNo,
                    int numDeals, int yourSeat, const SheetWords& w) {
    SheetText s;
    s.team = closed != nullptr;
    s.margin = s.team ? 3 : 8;
    s.ruleWidth = s.team ? 95 : 45;
    const int n = numDeals < 0 ? 0 : numDeals > 32 ? 32 : numDeals;
    for (int i = 0; i < n; ++i) {
        SheetRow r;
        r.position = i + 1;
        r.number = IntField(boardNo && boardNo[i] ? boardNo[i] : i + 1, 2);
        // The open room decides whether a row has cells at all; the closed result is looked at
        // only when the open room has one.
        r.played = open[i].played();
        if (r.played) {
            r.open = MakeRoomCells(open[i], yourSeat, w);
            if (s.team) {
                if (closed[i].played()) {
                    r.closed = MakeRoomCells(closed[i], yourSeat, w);
                    // A passed-out room counts with 0, as on the last-deal window.
                    const int d = TeamDifference(open[i], closed[i], yourSeat);
                    r.difference = IntField(d, 4);
                    r.imps = PadLeft(SignedImps(ImpsOf(d)), 4, 0);
                } else {
                    r.closed = BlankRoomCells();
                    r.difference = Blanks(4);
                    r.imps = Blanks(4);
                }
            }
        }
        // The line must be built before the row is moved into rows, as the move leaves r's strings
        // unspecified.
        s.rowLines.push_back(RowLine(r, s.team));
        s.rows.push_back(std::move(r));
    }
    const std::string& side = w.sideLabel[SideOf(yourSeat)];
    if (!s.team) {
        s.captions.push_back(PadText(w.dealCaption, 10, w.symbolNo) + Blanks(28) +
                             PadText(w.scoreCaption, 10, w.symbolNo));
        s.captions.push_back(PadText(w.numberCaption, 5, w.symbolNo) + RoomCaptions(w) + side);
        // Totals run over the clamped n, so they cover just the rows listed. They stay North-South
        // and East-West whatever the user's seat, unlike the score cells.
        const SessionTotals t = PracticeTotals(open, n);
        s.totalsLabel = w.totalCaption + Blanks(5) + w.sideLabel[0] + IntField(t.first, 6) +
                        Blanks(5) + w.sideLabel[1] + IntField(t.second, 6);
        s.totalsLine = " " + s.totalsLabel;
    } else {
        s.captions.push_back(Blanks(5) + PadText(w.openCaption, 25, w.symbolNo) + Blanks(16) +
                             w.closedCaption);
        s.captions.push_back(PadText(w.dealCaption, 10, w.symbolNo) + Blanks(28) +
                             PadText(w.scoreCaption, 10, w.symbolNo) + Blanks(31) +
                             PadText(w.scoreCaption, 10, w.symbolNo));
        // The IMPs' caption ends over their column.
        s.captions.push_back(PadText(w.numberCaption, 5, w.symbolNo) + RoomCaptions(w) + side +
                             Blanks(4) + RoomCaptions(w) + side + Blanks(2) +
                             PadText(w.diffCaption, 5, w.symbolNo) + " " +
                             PadLeft(w.impCaption, 4, w.symbolNo));
        const SessionTotals t = TeamTotals(open, closed, n, yourSeat);
        const SessionTotals imps = TeamImpTotals(open, closed, n, yourSeat);
        // The points on the left leave out a board passed out in either room, while the IMPs on
        // the right count that room as 0, so the two pairs can cover different boards.
        s.totalsLabel = IntField(t.first, 6) + " -" + IntField(t.second, 6) + Blanks(4) +
                        IntField(imps.first, 3) + " -" + IntField(imps.second, 3) + " " +
                        w.impCaption;
        s.totalsLine = w.teamTotalCaption + " " + s.totalsLabel;
    }
    return s;
}

}  // namespace

SheetText PracticeSheet(const BoardResult* open, const int* boardNo, int numDeals, int yourSeat,
                        const SheetWords& w) {
    return MakeSheet(open, nullptr, boardNo, numDeals, yourSeat, w);
}

SheetText TeamSheet(const BoardResult* open, const BoardResult* closed, const int* boardNo,
                    int numDeals, int yourSeat, const SheetWords& w) {
    return MakeSheet(open, closed, boardNo, numDeals, yourSeat, w);
}

std::string SheetFileBlock(const SheetText& s, const SheetWords& w, std::string_view dateTime) {
    std::string out = "<" + w.title + ">" + Blanks(8) + PadText(dateTime, 22, w.symbolNo);
    out = TrimRight(out) + Crlf;
    out += Crlf;
    for (const std::string& c : s.captions) out += c + Crlf;
    out += Crlf;
    for (const std::string& r : s.rowLines) out += r + Crlf;
    out += Crlf;
    out += s.totalsLine + Crlf;
    out += Crlf;
    out += Crlf;
    return out;
}

}  // namespace mb
