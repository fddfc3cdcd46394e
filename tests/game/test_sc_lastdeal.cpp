// The last-deal window's texts: the numbers from the user's side.
#include <gtest/gtest.h>

#include "CVTerms.h"
#include "CVforms.h"
#include "CVglob.h"
#include "records/forms/UnitSc.h"

namespace {

using namespace mb;

// One scored deal and the numbers expected for it, with signs as seen from yourSeat. word and unit
// are text numbers for Tx().
struct LastDealCase {
    const char* contract;
    int declarer;
    int tricks;
    int yourSeat;
    int trickPt, partScore, game, undertrick, total;
    int word, count, unit;  // the made / down line: text, count, text
};
// gtest calls this to name the case in a failure message. It finds the function through the type's
// namespace, so the two must stay together.
void PrintTo(const LastDealCase& c, std::ostream* os) {
    *os << c.contract << " by " << SeatLetters[c.declarer] << " " << c.tricks << " tricks, user "
        << SeatLetters[c.yourSeat];
}

class LastDeal : public ::testing::TestWithParam<LastDealCase> {};

TEST_P(LastDeal, NumbersFromTheUsersSide) {
    const auto& c = GetParam();
    // The texts must be installed before Tx() or the window's texts are used.
    InstallFormsTexts();
    CVglob cv;
    // DealIndex counts from 1 and BoardNo from 0, so deal 2 shows BoardNo[1], which is 12.
    cv.DealIndex = 2;
    cv.BoardNo[1] = 12;
    cv.YourSeat = c.yourSeat;
    ScoreParts parts;
    const BoardResult r = ScoreBoard(c.contract, c.declarer, false, c.tricks, &parts);
    const LastDealTexts t = MakeLastDealTexts(SessionForForms(cv), r, parts, c.tricks);
    EXPECT_EQ(t.BoardNo, Tx(186) + " 12");
    EXPECT_EQ(t.TrickPt, c.trickPt);
    EXPECT_EQ(t.PartScore, c.partScore);
    EXPECT_EQ(t.Game, c.game);
    EXPECT_EQ(t.Undertrick, c.undertrick);
    EXPECT_EQ(t.Total, c.total);
    EXPECT_EQ(t.MadeDown, Tx(c.word) + "  " + QString::number(c.count) + " " + Tx(c.unit));
}

// Overtricks count in the trick points: 1N with nine tricks gives 40 + 30 + 30 = 100, and 50 for
// the part score makes 150. A defender gains from undertricks, so East sees North's two down as
// +100.
INSTANTIATE_TEST_SUITE_P(
    Cases, LastDeal,
    ::testing::Values(
        // East makes 4H: South sees every component negated, West sees them plain.
        LastDealCase{"4H  ", East, 10, South, -120, 0, -300, 0, -420, 400, 10, 403},
        LastDealCase{"4H  ", East, 10, West, 120, 0, 300, 0, 420, 400, 10, 403},
        LastDealCase{"1N  ", South, 9, South, 100, 50, 0, 0, 150, 400, 9, 403},
        // One down: the singular word; the undertrick is the total.
        LastDealCase{"3N  ", North, 8, South, 0, 0, 0, -50, -50, 401, 1, 402},
        LastDealCase{"3N  ", North, 7, East, 0, 0, 0, 100, 100, 401, 2, 403}));

// With no declarer there is no side to score for, so the contract line carries the passed-out text
// and the other lines stay empty.
TEST(LastDeal, PassedOutShowsOnlyItsWords) {
    InstallFormsTexts();
    CVglob cv;
    cv.DealIndex = 1;
    cv.BoardNo[0] = 1;
    ScoreParts parts;
    const BoardResult r = ScoreBoard("P.O.", NoSeat, false, 0, &parts);
    const LastDealTexts t = MakeLastDealTexts(SessionForForms(cv), r, parts, 0);
    EXPECT_EQ(t.Contract1, Tx(193));
    EXPECT_TRUE(t.Contract2.isEmpty());
    EXPECT_TRUE(t.Declarer.isEmpty());
    EXPECT_TRUE(t.MadeDown.isEmpty());
    EXPECT_EQ(t.Total, 0);
}

}  // namespace
