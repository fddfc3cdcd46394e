// The notation sets as the window shows them: seat names and letters, side
// names, strain letters and the picture suffix, by SymbolNo. The sets
// themselves are the shared table of common/mbnotation.h.
#pragma once

#include <QString>

#include "common/mbnotation.h"

namespace mb {

constexpr int NotationSets = NotationCount;

// Display forms, trimmed; a SymbolNo outside 0..10 gives the English set.
QString SeatName(int symbolNo, int seat);
QString SeatLetter(int symbolNo, int seat);
QString SideName(int symbolNo, int side);
QString StrainLetter(int symbolNo, int strain);
QString HonourLetter(int symbolNo, int honour);  // 0 ace .. 4 ten
// Side letters joined by "-", as the play panel shows them ("N-S").
QString SideLetters(int symbolNo, int side);
// The set's name as the Language dialog lists it ("English", ...).
QString NotationName(int symbolNo);

// Suffix of the court-card picture names: "" for sets 0 and 8..10,
// "_fr", "_ge", "_du", "_it", "_sp", "_dk", "_se" for sets 1..7.
const char* CardNotationSuffix(int symbolNo);

}  // namespace mb
