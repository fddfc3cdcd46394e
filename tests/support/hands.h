// Hand strings of the tests: "AKQ2.T93.84.J765" holds spades, hearts,
// diamonds and clubs, split at the dots; each holding as ParseHolding
// reads it ("" or "-" a void).
#pragma once

#include <string>
#include <string_view>

#include "common/mbtypes.h"

namespace mbtest {

// The holdings' texts by suit number (parts[Spades] first in the text);
// false when the text has more than four.
inline bool SplitHand(std::string_view text, std::string parts[4]) {
    int suit = mb::Spades;
    for (int s = 0; s < 4; ++s) parts[s].clear();
    for (char c : text) {
        if (c != '.') {
            parts[suit] += c;
        } else if (--suit < 0) {
            return false;
        }
    }
    return true;
}

// The masks by suit number; false when a holding is none.
inline bool ParseHand(std::string_view text, mb::RankMask out[4]) {
    std::string parts[4];
    if (!SplitHand(text, parts)) return false;
    for (int s = 0; s < 4; ++s) {
        out[s] = 0;
        if (!mb::ParseHolding(parts[s], out[s])) return false;
    }
    return true;
}

}  // namespace mbtest
