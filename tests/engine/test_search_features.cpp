// Trick features: the suit-running test and trump control.
#include "test_search_fixture.h"

namespace mbtest {
namespace {

// One row of input for SuitRunTest: two facing holdings, each as a length and a relative mask,
// then the cards held against them. Mask 0x106 is bits 1, 2 and 8: king, queen and a low card.
struct RunCase {
    const char* what;
    int f;
    u16 fMask;
    int p;
    u16 pMask;
    // In each row lTot is lMax plus lMin, as in 5 + 4 = 9. The test passes all three through
    // unchanged, so a new row must keep the sum itself.
    int lMax, lMin, lTot;
    bool trickMode, ledTrump, trumpPlayed;
    // An int, not a bool: besides 1 and 0, the trick-mode row with a bare ace against a void
    // expects -1.
    int want;
};

// No SearchFixture here, because SuitRunTest gets its whole input as arguments and needs no
// position.
class SuitRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(SuitRun, Cases) {
    const RunCase& c = GetParam();
    EXPECT_EQ(SuitRunTest(c.f, c.fMask, c.p, c.pMask, c.lMax, c.lMin, c.lTot, c.trickMode,
                          c.ledTrump, c.trumpPlayed),
              c.want)
        << c.what;
}

// Relative masks: bit 0 the top card still out.
INSTANTIATE_TEST_SUITE_P(
    Table, SuitRun,
    ::testing::Values(RunCase{"singleton ace opposite K Q x x", 1, 0x001, 4, 0x106, 4, 4, 8, false,
                              false, false, 1},
                      RunCase{"singleton ace opposite Q J x", 1, 0x001, 3, 0x10C, 5, 4, 9, false,
                              false, false, 1},
                      RunCase{"singleton ace opposite three low, 5-4 out", 1, 0x001, 3, 0x380, 5, 4,
                              9, false, false, false, 0},
                      RunCase{"singleton ace opposite three low, 2-1 out", 1, 0x001, 3, 0x380, 2, 1,
                              3, false, false, false, 1},
                      RunCase{"A K doubleton opposite Q x x x", 2, 0x003, 4, 0x184, 4, 3, 7, false,
                              false, false, 1},
                      RunCase{"equal lengths never run in plain mode", 2, 0x001, 2, 0x002, 4, 5, 9,
                              false, false, false, 0},
                      RunCase{"queen opposite A K x x, 3-3 out", 1, 0x004, 4, 0x103, 3, 3, 6, false,
                              false, false, 1},
                      RunCase{"queen opposite A K x x, one card out", 1, 0x004, 4, 0x103, 1, 0, 1,
                              false, false, false, 0},
                      RunCase{"trumps led with one trump out", 1, 0x001, 3, 0x002, 1, 0, 1, false,
                              true, false, 0},
                      RunCase{"the same in a side suit", 1, 0x001, 3, 0x002, 1, 0, 1, false, false,
                              false, 1},
                      RunCase{"trick mode: bare ace against a void", 2, 0x081, 2, 0x300, 3, 0, 3,
                              true, false, false, -1},
                      RunCase{"trick mode: A Q J alone against two", 3, 0x00D, 0, 0x000, 3, 2, 5,
                              true, false, false, 1},
                      RunCase{"trick mode: A Q J after a ruff", 3, 0x00D, 0, 0x000, 3, 2, 5, true,
                              false, true, 0}));

// Hands come in the order Hands() takes them, N, S, E, W, which is not the playing order. Each
// must hold the spade played from it below: ace, three, two and four.
struct TrumpControlCase {
    const char* what;
    const char *n, *s, *e, *w;
    int want;
};

class TrumpControl : public SearchFixture,
                     public ::testing::WithParamInterface<TrumpControlCase> {};

TEST_P(TrumpControl, AfterATrumpLead) {
    const TrumpControlCase& c = GetParam();
    Hands(c.n, c.s, c.e, c.w);
    Start(Spades, North);
    // Start does not set this field, so the test does.
    g.search.TrumpsBothSides = 1;
    Play(North, 3, 'A');
    Play(East, 3, '2');
    Play(South, 3, '3');
    Play(West, 3, '4');
    // Four calls to Play leave TrickPos at 4; it goes back to 0 before the trick is resolved.
    g.play.TrickPos = 0;
    ResolveTrick(g);
    // Plies 0 to 3 are the four cards of this trick, so the result is read at ply 4.
    EXPECT_EQ(g.search.Ply[4].trumpControl(), c.want) << c.what;
    EXPECT_EQ(g.search.Ply[4].trickFeature, 0) << c.what;
}

// The longest trump holdings, leader's side first, are 3-2, 2-2 and 1-3 before the trick and 2-1,
// 1-1 and 0-2 after it, giving 1, 2 and 0.
INSTANTIATE_TEST_SUITE_P(Table, TrumpControl,
                         ::testing::Values(TrumpControlCase{"the leader's side longer", "AKQ.-.-.-",
                                                            "3.2.-.-", "25.-.-.-", "4.3.-.-", 1},
                                           TrumpControlCase{"equal longest holdings", "AK.2.-.-",
                                                            "3.3.-.-", "25.-.-.-", "4.4.-.-", 2},
                                           TrumpControlCase{"the other side longer", "A.23.-.-",
                                                            "3.4.-.-", "275.-.-.-", "4.5.-.-", 0}));

}  // namespace
}  // namespace mbtest
