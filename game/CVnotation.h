// The eleven notation sets: seat names and letters, side names, honour
// letters, strain letters and the word for a pass, chosen by SymbolNo.
// Held as UTF-8; the file writers convert to the set's code page.
#pragma once

#include <QString>

namespace mb {

constexpr int NotationSets = 11;

struct NotationSet {
    const char* ShownAs;        // "English", "French", ...
    const char* SeatName[4];    // N S E W, padded to 8 characters
    const char* SeatLetter[4];  // N S E W
    const char* SideName[2];    // North-South, East-West
    const char* Honour[5];      // ace, king, queen, jack, ten
    const char* Strain[5];      // C D H S N, 2 characters
    const char* Pass;           // 5 characters
};

// The set of a SymbolNo; any value outside 0..10 gives set 0.
const NotationSet& Notation(int symbolNo);

// Trimmed display forms.
QString SeatName(int symbolNo, int seat);
QString SeatLetter(int symbolNo, int seat);
QString SideName(int symbolNo, int side);
QString StrainLetter(int symbolNo, int strain);
// Side letters joined by "-", as the play panel shows them ("N-S").
QString SideLetters(int symbolNo, int side);

// Suffix of the court-card picture names: "" for sets 0 and 8..10,
// "_fr", "_ge", "_du", "_it", "_sp", "_dk", "_se" for sets 1..7.
const char* CardNotationSuffix(int symbolNo);

}  // namespace mb
