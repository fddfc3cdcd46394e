// The notation as the window shows it: names, letters, side labels and the
// picture suffixes, for every set.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include "CVnotation.h"
#include "common/mbtypes.h"

namespace mb {
namespace {

TEST(Notation, LettersOfEverySet) {
    for (int n = 0; n < NotationSets; ++n) {
        QSet<QString> letters, honours;
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(SeatLetter(n, seat).size(), 1) << n;
            EXPECT_FALSE(SeatName(n, seat).isEmpty()) << n;
            EXPECT_FALSE(SeatName(n, seat).endsWith(' ')) << n;
            letters.insert(SeatLetter(n, seat));
        }
        EXPECT_EQ(letters.size(), 4) << "seat letters of set " << n;
        // A side label is its two seats' letters.
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(SideLetters(n, side),
                      SeatLetter(n, 2 * side) + "-" + SeatLetter(n, 2 * side + 1));
        for (int h = 0; h < 5; ++h) honours.insert(HonourLetter(n, h));
        EXPECT_EQ(honours.size(), 5) << "honour letters of set " << n;
    }
}

TEST(Notation, DisplayFormsAndPictureSuffixes) {
    EXPECT_EQ(SeatName(2, South), QString::fromUtf8("S\u00fcd"));
    EXPECT_EQ(SeatName(10, West), QString::fromUtf8("\u30a6\u30a8\u30b9\u30c8"));
    EXPECT_EQ(StrainLetter(1, 4), "SA");
    EXPECT_EQ(StrainLetter(0, 4), "N");
    EXPECT_EQ(SideLetters(6, 1), QString::fromUtf8("\u00d8-V"));
    EXPECT_EQ(SideName(3, 0), "NZ");
    const char* suffix[NotationSets] = {"",    "_fr", "_ge", "_du", "_it", "_sp",
                                        "_dk", "_se", "",    "",    ""};
    for (int n = 0; n < NotationSets; ++n) EXPECT_STREQ(CardNotationSuffix(n), suffix[n]) << n;
    EXPECT_STREQ(CardNotationSuffix(11), "");  // out of range: the English set
    EXPECT_EQ(SeatName(-1, North), "North");
    EXPECT_EQ(NotationName(9), "Traditional Chinese");
}

}  // namespace
}  // namespace mb
