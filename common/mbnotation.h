// The eleven notation sets (SymbolNo 0..10): the names and letters the
// table, the printed hands, the hand records and the card pictures show.
// Texts are UTF-8 here; writers turn them into the set's code page.
#pragma once

#include <string_view>

namespace mb {

constexpr int NotationCount = 11;

struct Notation {
    const char* shownAs;        // "English", "French", ...
    const char* seatName[4];    // N S E W, unpadded (8 columns in files)
    const char* seatLetter[4];  // one character each (one byte in its code page)
    const char* sideName[2];    // NS, EW
    const char* honour[5];      // ace, king, queen, jack, ten
    const char* strain[5];      // C D H S N, one or two letters
    const char* pass;           // 5 characters
    const char* codePage;       // iconv name of the set's code page
    const char* cardSuffix;     // picture suffix of the court cards ("" or "_fr" ...)
};

// The set of SymbolNo n; any value outside 0..10 gives the English set.
const Notation& NotationOf(int symbolNo);

}  // namespace mb
