// The notation sets feed fixed-width columns of the written files and the
// picture names: widths and letters must hold for every set.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include "CVnotation.h"
#include "common/mbtypes.h"

namespace mb {
namespace {

TEST(Notation, WidthsAndLettersOfEverySet) {
    for (int n = 0; n < NotationSets; ++n) {
        const NotationSet& s = Notation(n);
        QSet<QString> letters;
        for (int seat = 0; seat < 4; ++seat) {
            const QString name = QString::fromUtf8(s.SeatName[seat]);
            if (n < 8) {
                EXPECT_EQ(name.size(), 8) << n;  // padded to 8 for the fixed columns
            }
            EXPECT_EQ(SeatLetter(n, seat).size(), 1) << n;
            letters.insert(SeatLetter(n, seat));
        }
        EXPECT_EQ(letters.size(), 4) << "seat letters of set " << n;
        for (int st = 0; st < 5; ++st) EXPECT_EQ(QString::fromUtf8(s.Strain[st]).size(), 2) << n;
        EXPECT_EQ(QString::fromUtf8(s.Pass).size(), 5) << n;
        for (int side = 0; side < 2; ++side) {
            // A side name is the two seat letters of the side.
            EXPECT_EQ(SideName(n, side), SeatLetter(n, 2 * side) + SeatLetter(n, 2 * side + 1)) << n;
        }
        QSet<QString> honours;
        for (const char* h : s.Honour) honours.insert(QString::fromUtf8(h));
        EXPECT_EQ(honours.size(), 5) << "honour letters of set " << n;
    }
}

TEST(Notation, DisplayFormsAndPictureSuffixes) {
    EXPECT_EQ(SeatName(2, South), QString::fromUtf8("S\u00fcd"));
    EXPECT_EQ(SeatName(10, West), QString::fromUtf8("\u30a6\u30a8\u30b9\u30c8"));
    EXPECT_EQ(StrainLetter(1, 4), "SA");
    EXPECT_EQ(StrainLetter(0, 4), "N");
    EXPECT_EQ(SideLetters(6, 1), QString::fromUtf8("\u00d8-V"));
    const char* suffix[NotationSets] = {"", "_fr", "_ge", "_du", "_it", "_sp", "_dk", "_se", "", "", ""};
    for (int n = 0; n < NotationSets; ++n) EXPECT_STREQ(CardNotationSuffix(n), suffix[n]) << n;
    EXPECT_STREQ(CardNotationSuffix(11), "");  // out of range: the English set
    EXPECT_EQ(SeatName(-1, North), "North");
}

}  // namespace
}  // namespace mb
