/*
 * Looks up display text in the notation table: NotationOf picks the set, the index is checked
 * against the length of the array it enters, and the UTF-8 entry comes back trimmed, or as a null
 * QString when the index is out of range.
 */
#include "CVnotation.h"

namespace mb {

namespace {

bool InRange(int i, int n) { return i >= 0 && i < n; }

QString Text(const char* s) { return QString::fromUtf8(s).trimmed(); }

}  // namespace

QString SeatName(int symbolNo, int seat) {
    return InRange(seat, 4) ? Text(NotationOf(symbolNo).seatName[seat]) : QString();
}

QString SeatLetter(int symbolNo, int seat) {
    return InRange(seat, 4) ? Text(NotationOf(symbolNo).seatLetter[seat]) : QString();
}

QString SideName(int symbolNo, int side) {
    return InRange(side, 2) ? Text(NotationOf(symbolNo).sideName[side]) : QString();
}

QString StrainLetter(int symbolNo, int strain) {
    return InRange(strain, 5) ? Text(NotationOf(symbolNo).strain[strain]) : QString();
}

QString HonourLetter(int symbolNo, int honour) {
    return InRange(honour, 5) ? Text(NotationOf(symbolNo).honour[honour]) : QString();
}

// Partners must be numbered next to each other: side 0 joins seats 0 and 1, side 1 joins seats 2
// and 3. Without the range check, side 2 would give a bare "-".
QString SideLetters(int symbolNo, int side) {
    // A side is named by its two seats' letters.
    return InRange(side, 2)
               ? SeatLetter(symbolNo, 2 * side) + "-" + SeatLetter(symbolNo, 2 * side + 1)
               : QString();
}

QString NotationName(int symbolNo) { return QString::fromUtf8(NotationOf(symbolNo).shownAs); }

const char* CardNotationSuffix(int symbolNo) { return NotationOf(symbolNo).cardSuffix; }

}  // namespace mb
