// Restriction text for batch deals (cvtool deal --restrict): one
// restriction per line, anything not listed at its widest.
//
//   hcp SEAT MIN MAX        points of a seat (0..37)
//   dist SEAT MIN MAX       distribution points of a seat (0..15)
//   len SEAT SUIT MIN MAX   length of a suit in a seat (0..13)
//   pairhcp MIN MAX         North-South points (0..40)
//   pairdist MIN MAX        North-South distribution points (0..30)
//   pairlen SUIT MIN MAX    North-South length of a suit (0..13)
//
// SEAT is one of N S E W, SUIT one of C D H S; '#' starts a comment.
// A minimum above its maximum is allowed: such a restriction is met by no
// layout, and every board keeps its best try.
#pragma once

#include <string>
#include <string_view>

#include "asmDealState.h"

namespace mb {

struct RestrictionError {
    int line = 0;  // 1-based
    std::string why;
};

// Reads the whole text into out (reset to the widest first). False on the
// first malformed line; out is then left at the widest values.
bool ParseRestrictions(std::string_view text, DealRestrictions& out, RestrictionError& err);

}  // namespace mb
