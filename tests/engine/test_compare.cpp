// The frame of the outcome comparison: entry, fast path, modes, lead
// adjustments, the simple ladder and the end of the call.
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

#include "test_compare_fixture.h"

namespace mbtest {
namespace {

// Bytes of the record as the search tables and the comparison read them.
TEST(CompareFrame, OutcomeLayout) {
    // Two four-byte SideValue parts at 0 and 4 and eight single bytes from 8 to 15 fill the 16
    // bytes exactly, so a new field, or a wider one, breaks this check before any reader of the
    // raw bytes goes wrong.
    EXPECT_EQ(sizeof(Outcome), 16u);
    // Each pair holds the offset the compiler gives and the offset the readers rely on. The last
    // four rows are offsets within SideValue, so they count from the start of each side's part and
    // not from the start of Outcome.
    const std::pair<size_t, size_t> offsets[] = {
        {offsetof(Outcome, lead), 0},          {offsetof(Outcome, other), 4},
        {offsetof(Outcome, trickFeature), 8},  {offsetof(Outcome, controlBits), 9},
        {offsetof(Outcome, leaderWins), 10},   {offsetof(Outcome, trickWinner), 11},
        {offsetof(Outcome, cardSuit), 12},     {offsetof(Outcome, cardRank), 13},
        {offsetof(Outcome, trumpPlayed), 14},  {offsetof(Outcome, trickFlags), 15},
        {offsetof(SideValue, tricks), 0},      {offsetof(SideValue, tricksAlt), 1},
        {offsetof(SideValue, trumpTricks), 2}, {offsetof(SideValue, flags), 3},
    };
    for (auto& [got, want] : offsets) EXPECT_EQ(got, want);
    // The setters run on one value without clearing it between steps, so each expected byte also
    // proves that the earlier fields survive. The four fields are two bits wide: extra1 at bit 0,
    // finesses at bit 2, extra2 at bit 4 and grade at bit 6. Finesses of 2 add 0x08, extra2 of 3
    // adds 0x30 and grade 1 adds 0x40, which gives 0x79.
    SideValue v{};
    v.setExtra1(1);
    EXPECT_EQ(v.flags, 0x01);
    v.setFinesses(2);
    EXPECT_EQ(v.flags, 0x09);
    v.setExtra2(3);
    EXPECT_EQ(v.flags, 0x39);
    v.setGrade(1);
    EXPECT_EQ(v.flags, 0x79);
    // The sum is a trick count of 0, extra1 of 1 and extra2 of 3. The finesses and the grade are
    // set at this point but must not enter it.
    EXPECT_EQ(v.potential(), 0 + 1 + 3);
    Outcome o{};
    o.setTrumpControl(2);
    o.setNextLeadBits(3);
    // Trump control sits in the low two bits and the next-lead bits above it: 2 + (3 << 2) = 14,
    // which is 0x0E.
    EXPECT_EQ(o.controlBits, 0x0E);
    // 0x05 sets bits 0 and 2, and the two readers must each find their own part of the shared
    // byte.
    o.trickFlags = 0x05;
    EXPECT_EQ(o.blockChange(), 1);
    EXPECT_TRUE(o.finessed());
}

// The challenger has no tricks either, so nothing in its value could win the comparison. It is
// taken only because the incumbent is marked empty, and this must hold at all four positions of
// the trick.
TEST(CompareFrame, EmptyIncumbentLosesToAnyChallenger) {
    Position p;
    Rec empty(0, 0);
    empty.o.setEmpty();
    for (int pos = 0; pos < 4; pos++) {
        Verdict v = p.Judge(pos, empty, Rec(0, 0).card(H, '2'));
        EXPECT_TRUE(v.take) << "position " << pos;
        EXPECT_EQ(v.rule, ByEmpty);
    }
}

// The challenger needs a reason to replace the incumbent, so a complete tie keeps what is there.
// That must hold with the tie-break stage on as well as off, hence the three modes.
TEST(CompareFrame, IdenticalRecordsAreKept) {
    Position p;
    Rec a = Rec(4, 4).card(H, '8').control(1, 1);
    for (int mode = 0; mode < 3; mode++) {
        Verdict v = p.Judge(1, a, a, mode);
        EXPECT_FALSE(v.take) << "mode " << mode;
    }
}

// End game inside the search: tricks alone, then trump tricks.
struct FastCase {
    const char* what;
    int pos;
    // The incumbent is a and the challenger is b; take says whether b replaces a. Rec's two
    // numbers are the tricks of the leader's side and of the other side.
    Rec a, b;
    bool take;
    // Expected to be 1 when the trick counts differ, and 0 when the tricks are equal and only
    // trump tricks, or nothing, separate the records.
    int decisive;
};

// The position's parity picks the side that is judged. From (2, 1) to (3, 0) the leader's side
// gains a trick and position 0 takes it; from (3, 0) to (2, 1) the other side gains one and
// position 1 takes it. On equal tricks a side prefers to spend fewer trumps itself, or to see the
// opponents spend more.
TEST(CompareFrame, FastPathInTheEndGame) {
    const FastCase cases[] = {
        {"leader's side: more tricks for it wins", 0, Rec(2, 1), Rec(3, 0), true, 1},
        {"leader's side: fewer tricks loses", 0, Rec(3, 0), Rec(2, 1), false, 1},
        {"leader's side: equal tricks, fewer own trump tricks wins", 0, Rec(2, 1).trumpTricks(1, 0),
         Rec(2, 1).trumpTricks(0, 0), true, 0},
        {"leader's side: equal, the opponents spend more trumps", 0, Rec(2, 1).trumpTricks(0, 0),
         Rec(2, 1).trumpTricks(0, 1), true, 0},
        {"other side: fewer leader tricks wins", 1, Rec(3, 0), Rec(2, 1), true, 1},
        {"other side: equal tricks, fewer own trump tricks wins", 1, Rec(2, 1).trumpTricks(0, 1),
         Rec(2, 1).trumpTricks(0, 0), true, 0},
        {"other side: all equal keeps", 3, Rec(2, 1).card(S, '4'), Rec(2, 1).card(S, '3'), false,
         0},
    };
    for (const FastCase& c : cases) {
        Position p;
        p.Tricks(3);      // at the end-game threshold
        // Both settings are needed for the fast path. The next test keeps the three tricks but
        // leaves out this deeper root, and there the fast path must not answer.
        p.Root(0, W, 2);  // deeper than the decision
        Verdict v = p.Judge(c.pos, c.a, c.b);
        EXPECT_EQ(v.take, c.take) << c.what;
        EXPECT_EQ(v.rule, ByFastPath) << c.what;
        EXPECT_EQ(v.decisive, c.decisive) << c.what;
    }
}

// The tricks are those of the first fast-path case, so the challenger wins either way. Only the
// check on the rule shows which route decided.
TEST(CompareFrame, NoFastPathAtTheDecisionItself) {
    Position p;
    p.Tricks(3);
    // The decision seat is judged by the rule list even in the end game.
    Verdict v = p.Judge(0, Rec(2, 1).card(H, '4'), Rec(3, 0).card(D, '4'));
    EXPECT_NE(v.rule, ByFastPath);
    EXPECT_TRUE(v.take);
}

TEST(CompareFrame, ModeZeroSkipsTheTieBreakStage) {
    // South, fourth, is an opponent of the seat to move: the simple ladder
    // leaves the two equal; only the tie-break stage (T3) separates them.
    for (int mode : {0, 1, 2}) {
        Position p;
        p.Root(0, W);
        // The three cards are played in turn, so South is at position 3 when it is judged. Both
        // the queen and the eight fall under East's king, which leaves the trick with the same
        // winner whichever South plays.
        p.Played(W, H, '7');
        p.Played(N, H, 'T');
        p.Played(E, H, 'K');
        Verdict v = p.Judge(3, Rec(4, 4).card(H, 'Q'), Rec(4, 4).card(H, '8'), mode);
        // In mode 0 the tie stands and the incumbent queen is kept. In modes 1 and 2 the tie-break
        // replaces it with the eight, so the same two records give opposite verdicts.
        if (mode == 0) {
            EXPECT_FALSE(v.take);
            EXPECT_EQ(v.rule, ByLadder);
        } else {
            EXPECT_TRUE(v.take) << "mode " << mode;
            EXPECT_EQ(RuleName(v.rule), "T3");
        }
    }
}

// Lead adjustments 1-7, seen in the simple ladder: the judged leader is not
// on the side of the seat to move, so the edge alone decides.
struct LeadCase {
    // The leading number is the adjustment under test. The text is more than a label: the test
    // looks for the word "credited" at its start to pick out the mirror case.
    const char* what;
    int strain;
    int tricksLeft;
    const char* west;   // the leader's hand
    const char* north;  // dummy
    Rec a, b;
    // A count and not a flag, although most rows write true for 1. The bare king into the
    // ace-queen has 2, as adjustments 4 and 5 both apply to it.
    int charged;                 // tricks the incumbent's lead is charged
    int partnerKnown;            // InferredLengthMin of the partner in the suit led
    const char* east = nullptr;  // the leader's partner, when not the default
    int level = 0;               // contract level; 0: 3 in no trump, 4 in a suit
};

// The trick counts are 3 and 4 in both records of each case, so an edge can only come from the
// charge on the lead. Several charged leads have a close neighbour with one condition changed that
// must go free: the low heart from A874 costs a trick against a spade contract and nothing in no
// trump.
TEST(CompareFrame, LeadAdjustments) {
    const LeadCase cases[] = {
        {"1 underleading an ace in a suit contract", Sp, 12, "J73.A874.J73.J7", nullptr,
         Rec(3, 4).card(H, '4'), Rec(3, 4).card(C, '7'), true, 0},
        {"1 no charge for the same lead in no trump", NT, 12, "J73.A874.J73.J7", nullptr,
         Rec(3, 4).card(H, '4'), Rec(3, 4).card(C, '7'), false, 0},
        {"1 the ace led without the king", Sp, 12, "J73.A874.J73.J7", nullptr,
         Rec(3, 4).card(H, 'A'), Rec(3, 4).card(C, '7'), true, 0},
        {"2 a king doubleton without the queen", Sp, 12, "J73.K4.J73.J765", nullptr,
         Rec(3, 4).card(H, 'K'), Rec(3, 4).card(C, '7'), true, 0},
        {"2 partner known to hold four", Sp, 12, "J73.K4.J73.J765", nullptr, Rec(3, 4).card(H, 'K'),
         Rec(3, 4).card(C, '7'), false, 4},
        {"3 no trump: an honour from a broken four-card suit", NT, 12, "J73.KT73.J73.J7", nullptr,
         Rec(3, 4).card(H, 'K'), Rec(3, 4).card(C, '7'), true, 0},
        {"3 no trump: partner known to hold four", NT, 12, "J73.KT73.J73.J7", nullptr,
         Rec(3, 4).card(H, 'K'), Rec(3, 4).card(C, '7'), false, 4},
        {"3 no trump: the top of a sequence is no charge", NT, 12, "J73.KQJ3.J73.J7", nullptr,
         Rec(3, 4).card(H, 'K'), Rec(3, 4).card(C, '7'), false, 0},
        {"4 a bare second-highest card away from partner's length", Sp, 8, "J73.K.J73.J7", nullptr,
         Rec(3, 4).card(H, 'K'), Rec(3, 4).card(C, '7'), true, 0},
        {"5 the second-highest into dummy's tenace", Sp, 8, "J73.KJ5.J73.J7", "AT62.AQ6.AT6.AT",
         Rec(3, 4).card(H, 'K'), Rec(3, 4).card(C, '7'), true, 0},
        {"5 not on the opening lead", Sp, 12, "J73.KJ5.J73.J7", "AT62.AQ6.AT6.AT",
         Rec(3, 4).card(H, 'K'), Rec(3, 4).card(C, '7'), false, 4},
        {"4 and 5 both charge a bare king into dummy's ace-queen", Sp, 8, "J73.K.J73.J765",
         "AT62.AQ6.AT6.AT", Rec(3, 4).card(H, 'K'), Rec(3, 4).card(C, '7'), 2, 0},
        {"credited in the mirror case", Sp, 12, "J73.A874.J73.J7", nullptr, Rec(3, 4).card(C, '7'),
         Rec(3, 4).card(H, '4'), false, 0},
        {"3 no trump: ace-king-nine is no sequence", NT, 12, "J73.AK93.J73.J7", "AT62.QJ62.AT6.AT",
         Rec(3, 4).card(H, 'K'), Rec(3, 4).card(C, '7'), true, 0},
        {"3 no trump: the inner sequence J-T-8 is no charge", NT, 12, "J73.JT85.J73.J7",
         "AT62.AQ62.AT6.AT", Rec(3, 4).card(H, 'J'), Rec(3, 4).card(C, '7'), false, 0},
        {"3 no trump: T-9-7 is no charge", NT, 12, "J73.T973.J73.J7", "AT62.AQ62.AT6.AT",
         Rec(3, 4).card(H, 'T'), Rec(3, 4).card(C, '7'), false, 0},
        {"3 no trump: the jack from five counts", NT, 12, "J73.J9532.J73.J", "AT62.AQ6.AT6.AT",
         Rec(3, 4).card(H, 'J'), Rec(3, 4).card(C, '7'), true, 0},
        {"3 no trump: a spot card is no charge", NT, 12, "J73.J9532.J73.J", "AT62.AQ6.AT6.AT",
         Rec(3, 4).card(H, '9'), Rec(3, 4).card(C, '7'), false, 0},
        {"3 not added to an ace led without the king", NT, 12, "J73.AJ73.J73.J7",
         "AT62.KQ62.AT6.AT", Rec(3, 4).card(H, 'A'), Rec(3, 4).card(C, '7'), 1, 0},
        {"6 the third-highest trump from three costs a trump trick", Sp, 8, "Q73.J73.J73.J7",
         nullptr, Rec(3, 4).card(Sp, '7'), Rec(3, 4).card(C, '7').trumpTricks(1, 0), true, 0},
        {"6 no charge when it costs none", Sp, 8, "Q73.J73.J73.J7", nullptr,
         Rec(3, 4).card(Sp, '7'), Rec(3, 4).card(C, '7'), false, 0},
        {"7 a queen doubleton, partner without the top two", Sp, 8, "J73.Q7.J73.J76",
         "AT62.AK62.AT6.AT", Rec(3, 4).card(H, 'Q'), Rec(3, 4).card(C, '7'), true, 0,
         "K95.J95.K952.K95"},
        {"7 partner with the king: only on the opening lead", Sp, 8, "J73.Q7.J73.J76",
         "AT62.A862.AT6.AT", Rec(3, 4).card(H, 'Q'), Rec(3, 4).card(C, '7'), false, 0,
         "K95.K95.K952.K95"},
        {"7 partner with the ace, no jack anywhere", Sp, 8, "J73.Q7.J73.J76", "AT62.K862.AT6.AT",
         Rec(3, 4).card(H, 'Q'), Rec(3, 4).card(C, '7'), true, 0, "K95.A95.K952.K95"},
        {"7 partner with ace-jack", Sp, 8, "J73.Q7.J73.J76", "AT62.K862.AT6.AT",
         Rec(3, 4).card(H, 'Q'), Rec(3, 4).card(C, '7'), false, 0, "K95.AJ5.K952.K95"},
        {"7 partner with two cards", Sp, 8, "J73.Q7.J73.J76", "AT62.AK62.AT6.AT",
         Rec(3, 4).card(H, 'Q'), Rec(3, 4).card(C, '7'), true, 0, "K95.J9.K952.K95"},
        {"7 partner with one card", Sp, 8, "J73.Q7.J73.J76", "AT62.AK62.AT6.AT",
         Rec(3, 4).card(H, 'Q'), Rec(3, 4).card(C, '7'), false, 0, "K95.J.K952.K95"},
        {"1 underleading an ace at the five level", Sp, 12, "J73.A874.J73.J7", nullptr,
         Rec(3, 4).card(H, '4'), Rec(3, 4).card(C, '7'), true, 0, nullptr, 5},
        {"1 no opening-lead charge at the six level", Sp, 12, "J73.A874.J73.J7", nullptr,
         Rec(3, 4).card(H, '4'), Rec(3, 4).card(C, '7'), false, 0, nullptr, 6},
    };
    for (const LeadCase& c : cases) {
        Position p;
        // A level of 0 in the table stands for the usual game, 3 in no trump and 4 in a suit. Only
        // the cases that test the limit between the five and six levels give their own.
        p.Contract(S, c.strain, c.level ? c.level : c.strain == NT ? 3 : 4);
        p.Tricks(c.tricksLeft);
        // The hands go in as North, South, East, West, and the suits within a hand as spades,
        // hearts, diamonds, clubs. South's is the same in all cases; North's and East's are
        // replaced only where the case depends on them.
        p.Hands(c.north ? c.north : "AT62.QT62.AT6.AT", "Q84.J85.Q84.Q84",
                c.east ? c.east : "K95.963.K952.K95", c.west);
        // The table is indexed by suit times four plus seat. The same length is written for East
        // in all four suits, so a case need not say which suit West leads.
        for (int s = 0; s < 4; s++) p.G().know.InferredLength[s * 4 + E] = u8(c.partnerKnown);
        p.Root(0, N);
        Verdict v = p.Judge(0, c.a, c.b);
        const CompareState& cs = p.G().cmp;
        // The penalty field is a flag and stays 1 when two adjustments apply. The amount shows
        // only in the edges below.
        EXPECT_EQ(cs.LeadPenaltyA, c.charged ? 1 : 0) << c.what;
        if (c.charged) {
            EXPECT_TRUE(v.take) << c.what;
            // An edge is the incumbent's count minus the challenger's, and a charge moves tricks
            // from the leaders to their opponents. With two charges the leaders' edge is -2 and
            // the opponents' is +2.
            EXPECT_EQ(cs.LeaderEdge, -c.charged) << c.what;
            EXPECT_EQ(cs.OtherEdge, c.charged) << c.what;
        }
        // rfind with position 0 tests for a prefix. Here the challenger carries the bad lead, so
        // its own flag is set and the incumbent's edge rises to +1. If that case's text is
        // reworded, this block no longer runs.
        if (std::string(c.what).rfind("credited", 0) == 0) {
            EXPECT_EQ(cs.LeadPenaltyB, 1) << c.what;
            EXPECT_EQ(cs.LeaderEdge, 1) << c.what;
        }
    }
}

// The simple ladder and its trump-aware variant.
struct LadderCase {
    const char* what;
    int pos;
    // Chooses the root set up for the case, and with it which variant of the ladder has to decide.
    bool trumpAware;  // the judged seat is on the mover's side, deeper in the search
    Rec a, b;
    bool take;
};

// Each step is reached by making the earlier ones equal, so the order of the ladder is tested
// along with its signs. In the trump-aware case (4, 2) against (5, 3) with the leaders' tricksAlt
// equal at 5, the opponents' edge favours the incumbent but cannot settle it, and the leaders' own
// 4 against 5 takes the challenger.
TEST(CompareFrame, SimpleLadder) {
    const LadderCase cases[] = {
        {"edge: more leader tricks keep", 0, false, Rec(5, 3), Rec(4, 4), false},
        {"other side's edge for the second seat", 1, false, Rec(4, 3), Rec(4, 4), true},
        {"plain tricks: fewer trump tricks win", 0, false, Rec(5, 3).trumpTricks(1, 0),
         Rec(5, 3).trumpTricks(0, 0), true},
        {"trump-aware: the opponents' trump tricks count for us", 0, true,
         Rec(5, 3).trumpTricks(1, 1), Rec(5, 3).trumpTricks(0, 0), false},
        {"trump-aware: the opponents' tricksAlt", 0, true, Rec(5, 3).alt(5, 3), Rec(5, 3).alt(5, 2),
         true},
        {"tail: fewer finesses win", 0, false, Rec(5, 3).leadFlags(0, 1, 0, 0), Rec(5, 3), true},
        {"tail: the opponents' finesses count for us", 0, false, Rec(5, 3).otherFlags(0, 1, 0, 0),
         Rec(5, 3), false},
        {"tail: the opponents' potential", 0, false, Rec(5, 3).otherFlags(0, 0, 1, 0), Rec(5, 3),
         true},
        {"tail: a higher grade wins", 0, false, Rec(5, 3).leadFlags(0, 0, 0, 1), Rec(5, 3), false},
        {"mirror: the second seat's own grade", 1, false, Rec(5, 3),
         Rec(5, 3).otherFlags(0, 0, 0, 1), true},
        {"the opponents' edge: fewer tricks for them keep", 0, false, Rec(5, 2), Rec(5, 3), false},
        {"the opponents' edge: more tricks for them take", 0, false, Rec(5, 3), Rec(5, 2), true},
        {"trump-aware: their edge against and our tricksAlt ahead: keep", 0, true,
         Rec(5, 2).alt(6, 2), Rec(5, 3).alt(5, 3), false},
        {"trump-aware: their edge for and our tricksAlt behind: take", 0, true, Rec(5, 3).alt(5, 3),
         Rec(5, 2).alt(6, 2), true},
        {"trump-aware: x = 0 goes on to y", 0, true, Rec(5, 3).alt(5, 3).trumpTricks(0, 1),
         Rec(5, 3).alt(5, 3), false},
        {"trump-aware: x = 0, y < 0 takes", 0, true, Rec(5, 3).alt(5, 3),
         Rec(5, 3).alt(5, 3).trumpTricks(0, 1), true},
        {"trump-aware: their edge against, tricksAlt equal: on to our edge", 0, true,
         Rec(4, 2).alt(5, 2), Rec(5, 3).alt(5, 3), true},
        {"trump-aware: their edge of one for, our tricksAlt behind: take", 0, true,
         Rec(6, 3).alt(5, 3), Rec(4, 2).alt(6, 2), true},
        {"trump-aware: all equal to the tail, fewer finesses", 0, true,
         Rec(5, 3).leadFlags(0, 1, 0, 0), Rec(5, 3), true},
        {"trump-aware: x > 0 keeps", 0, true, Rec(6, 3).alt(5, 3), Rec(5, 3).alt(5, 3), false},
        {"trump-aware: x < 0 takes", 0, true, Rec(5, 3).alt(5, 3), Rec(6, 3).alt(5, 3), true},
    };
    for (const LadderCase& c : cases) {
        Position p;
        // The table is const and card() changes the record in place, so the cards go on copies.
        Rec a = c.a, b = c.b;
        a.card(H, '8');
        b.card(D, '8');
        if (c.trumpAware) {
            p.Root(0, p.SeatAt(c.pos), 3);
        } else {
            // Flipping the lowest bit pairs position 0 with 1 and 2 with 3. Partners are two
            // positions apart, so the seat to move is then an opponent of the judged seat.
            p.Root(0, p.SeatAt(c.pos ^ 1));
        }
        Verdict v = p.Judge(c.pos, a, b);
        EXPECT_EQ(v.take, c.take) << c.what;
        // A right verdict from another rule would hide a broken ladder, so the deciding rule is
        // checked as well.
        EXPECT_EQ(v.rule, ByLadder) << c.what << " decided by " << RuleName(v.rule);
    }
}

// Both rounds compare the same records and are decided by the same rule, R27: the opponents make 2
// tricks under the incumbent and 3 under the challenger. Only the number of tricks left differs,
// and it alone must turn the decisive mark from 1 to 0.
TEST(CompareFrame, EndOfCallClearsDecisiveForDeclarerInTheEndGame) {
    // South leads in no trump at the decision; the opponents' edge decides.
    for (int tricks : {3, 8}) {
        Position p;
        p.Contract(S, NT, 3);
        p.Lead(S);
        p.Tricks(tricks);
        Verdict v = p.Judge(0, Rec(5, 2).card(H, '4'), Rec(5, 3).card(D, '4'));
        EXPECT_FALSE(v.take);
        EXPECT_EQ(RuleName(v.rule), "R27");
        EXPECT_EQ(v.decisive, tricks == 3 ? 0 : 1) << "tricks left minus one " << tricks;
    }
    // A defender's equal count stays decisive.
    Position p;
    p.Contract(S, NT, 3);
    // The same end game with West on lead, so the clearing above must not apply. The leaders'
    // count is 3 in both records and only the opponents' 5 against 4 differs.
    p.Lead(W);
    p.Tricks(3);
    Verdict v = p.Judge(0, Rec(3, 5).card(H, '4'), Rec(3, 4).card(D, '4'));
    EXPECT_EQ(v.decisive, 1) << RuleName(v.rule);
}

// The edges: extra1 counts in full for the defenders; for declarer's side
// it is halved toward zero unless tricksAlt points the same way.
struct EdgeCase {
    const char* what;
    int leader;  // West: the defenders lead; South: declarer's side
    Rec a, b;
    // The expected differences, incumbent minus challenger, after any halving.
    int leaderEdge, otherEdge;
};

// All trick counts are 5 and 3, so the edges come from extra1 alone. A declarer's difference of 1
// becomes 0 and one of 3 becomes 1. The row with -3 fixes the rounding: toward zero it gives -1,
// where rounding down would give -2. The defenders' 3 stays 3.
TEST(CompareFrame, EdgesHalveDeclarersExtra) {
    const EdgeCase cases[] = {
        {"declarer leads: extra1 against tricksAlt is halved", S,
         Rec(5, 3).alt(4, 3).leadFlags(1, 0, 0, 0), Rec(5, 3), 0, 0},
        {"declarer leads: extra1 with tricksAlt counts", S,
         Rec(5, 3).alt(6, 3).leadFlags(1, 0, 0, 0), Rec(5, 3), 1, 0},
        {"declarer leads: -3 halves to -1", S, Rec(5, 3).alt(6, 3), Rec(5, 3).leadFlags(3, 0, 0, 0),
         -1, 0},
        {"defenders lead: their extra1 in full", W, Rec(5, 3).alt(4, 3).leadFlags(1, 0, 0, 0),
         Rec(5, 3), 1, 0},
        {"defenders lead: declarer's extra1 halved", W, Rec(5, 3).alt(5, 2).otherFlags(3, 0, 0, 0),
         Rec(5, 3), 0, 1},
        {"declarer leads: the defenders' extra1 in full", S,
         Rec(5, 3).alt(5, 2).otherFlags(3, 0, 0, 0), Rec(5, 3), 0, 3},
    };
    for (const EdgeCase& c : cases) {
        Position p;
        p.Lead(c.leader);
        // The verdict is dropped on purpose; the edges left in the comparison state are what is
        // tested.
        p.Judge(0, Rec(c.a).card(H, '8'), Rec(c.b).card(D, '8'));
        EXPECT_EQ(p.G().cmp.LeaderEdge, c.leaderEdge) << c.what;
        EXPECT_EQ(p.G().cmp.OtherEdge, c.otherEdge) << c.what;
    }
}

// Features and block changes count only when their record's grade (of
// the judged side) is not below the other record's.
struct FeatureCase {
    const char* what;
    int pos;
    Rec a, b;
    // The values left after neutralising, where 0 means that the feature or block was absent,
    // belonged to the other side or was dropped.
    int featureA, featureB, blockA, blockB;
};

// A positive feature belongs to the leader's side and a negative one to the other side, and each
// is weighed by the grade of the side being judged. At position 1 a feature of -1 is dropped when
// the challenger's other side has grade 1, but stays when it is the leader's side that has it.
// When both records have a feature, both stay despite unequal grades.
TEST(CompareFrame, FeaturesAndBlocksNeutralisedByGrade) {
    const FeatureCase cases[] = {
        {"leader's side: a feature with the lower grade is dropped", 0, Rec(5, 3).feature(1),
         Rec(5, 3).leadFlags(0, 0, 0, 1), 0, 0, 0, 0},
        {"leader's side: with an equal grade it stays", 0, Rec(5, 3).feature(1), Rec(5, 3), 1, 0, 0,
         0},
        {"leader's side: the challenger's with a higher grade stays", 0, Rec(5, 3),
         Rec(5, 3).feature(1).leadFlags(0, 0, 0, 1), 0, 1, 0, 0},
        {"leader's side reads the positive part only", 0, Rec(5, 3).feature(-1), Rec(5, 3), 0, 0, 0,
         0},
        {"other side reads the negative part", 1, Rec(5, 3).feature(-1), Rec(5, 3), -1, 0, 0, 0},
        {"other side: its own grade decides", 1, Rec(5, 3).feature(-1),
         Rec(5, 3).otherFlags(0, 0, 0, 1), 0, 0, 0, 0},
        {"other side: the leader's grade does not", 1, Rec(5, 3).feature(-1),
         Rec(5, 3).leadFlags(0, 0, 0, 1), -1, 0, 0, 0},
        {"both with features: none dropped", 0, Rec(5, 3).feature(1),
         Rec(5, 3).feature(1).leadFlags(0, 0, 0, 1), 1, 1, 0, 0},
        {"a block with the lower grade is dropped", 0, Rec(5, 3).block(),
         Rec(5, 3).leadFlags(0, 0, 0, 1), 0, 0, 0, 0},
        {"a block with an equal grade stays", 0, Rec(5, 3).block(), Rec(5, 3), 0, 0, 1, 0},
        {"the challenger's block with the higher grade stays", 1, Rec(5, 3).otherFlags(0, 0, 0, 0),
         Rec(5, 3).block().otherFlags(0, 0, 0, 2), 0, 0, 0, 1},
    };
    for (const FeatureCase& c : cases) {
        Position p;
        p.Lead(S);
        p.Root(c.pos, p.SeatAt(c.pos));
        // The second seat can only be judged once the leader's card is down. Both candidate cards
        // are hearts too, so it follows suit.
        if (c.pos == 1) p.Played(S, H, '4');
        p.Judge(c.pos, Rec(c.a).card(H, '8'), Rec(c.b).card(H, '2'));
        const CompareState& cs = p.G().cmp;
        EXPECT_EQ(cs.FeatureA, c.featureA) << c.what;
        EXPECT_EQ(cs.FeatureB, c.featureB) << c.what;
        EXPECT_EQ(cs.BlockA, c.blockA) << c.what;
        EXPECT_EQ(cs.BlockB, c.blockB) << c.what;
    }
}

// Dispatch: the rich rules at the decision's trick for the mover's side;
// at the next trick only when that side also leads it; deeper never.
struct DispatchCase {
    const char* what;
    int leader, pos, seatToMove, searchTrick;
    // Whether the full rule list, and not the simple ladder, must decide.
    bool rich;
};

// Position parity against the leader decides the side. With South to move at trick 2, position 2
// after South's lead is North and gets the rich rules. North at position 1 after West's lead is on
// the same side but did not lead, so it gets the ladder.
TEST(CompareFrame, DispatchBySearchTrick) {
    const DispatchCase cases[] = {
        {"trick 1, the mover's side", S, 0, S, 1, true},
        {"trick 1, the other side", S, 1, S, 1, false},
        {"trick 2, the mover's side leads", S, 2, S, 2, true},
        {"trick 2, the mover's side not on lead", W, 1, S, 2, false},
        {"trick 2, the other side", S, 1, S, 2, false},
        {"trick 3, the mover's side leads", S, 0, S, 3, false},
    };
    for (const DispatchCase& c : cases) {
        Position p;
        p.Contract(S, NT, 3);
        p.Lead(c.leader);
        p.Root(0, c.seatToMove, c.searchTrick);
        // Indexing the literal gives the earlier seats the ten, jack and queen of hearts in turn.
        // The positions in the table reach 2 at most, so only the ten and jack are used.
        for (int k = 0; k < c.pos; ++k) p.Played(p.SeatAt(k), H, "TJQ"[k]);
        Verdict v = p.Judge(c.pos, Rec(5, 3).card(H, '8'), Rec(4, 4).card(H, '2'));
        // Any rule other than the ladder counts as rich. The verdict itself is left to other
        // tests, so a change in the rule list does not fail here.
        EXPECT_EQ(v.rule != ByLadder, c.rich) << c.what << ": " << RuleName(v.rule);
    }
}

// MasterTrumpsOnly: a lone opponent with only master trumps; 2 refines
// the value 1 for a doubleton of the two top trumps.
struct MasterCase {
    const char* east;  // spades of the opponents of South, who leads
    const char* west;
    // Put in both records alike, so it never makes a difference between them; it matters only as a
    // level that the master-trump test reads.
    int otherTrumpTricks;  // in both records
    int expected;
    int topTwo = 0;  // OpponentsHoldTopTwo
};

// A lone AK gives 1 with no trump tricks counted and 2 with one, while AK5 gives 0 because the
// five is no master. A lone AQ needs two trump tricks to give 1. The ace and king as singletons in
// separate hands give 0, but set OpponentsHoldTopTwo, which the ace-five opposite the king does
// not.
TEST(CompareFrame, MasterTrumpsOnly) {
    const MasterCase cases[] = {
        {"A", "", 0, 1},      {"AK", "", 0, 1},    {"AK", "", 1, 2},  {"K5", "", 1, 0},
        {"KQ", "", 1, 0},     {"KJ", "", 1, 0},    {"AQ", "", 2, 1},  {"AQ", "", 1, 0},
        {"A", "K", 0, 0, 1},  {"", "AK", 1, 2},    {"AK5", "", 1, 0}, {"K", "", 0, 0},
        {"A5", "K", 0, 0, 0}, {"K", "A", 1, 0, 1},
    };
    for (const MasterCase& c : cases) {
        // Collects the spades that neither opponent holds, from the top down, so that each spade
        // is dealt once. An empty holding matches no card and takes nothing out.
        std::string rest;
        for (char ch : std::string("AKQJT98765432"))
            if (!std::strchr(c.east, ch) && !std::strchr(c.west, ch)) rest += ch;
        // The halving rounds down, so South gets the odd card: with AK in East eleven spades are
        // left, five for North and six for South.
        std::string n = rest.substr(0, rest.size() / 2), s = rest.substr(rest.size() / 2);
        Position p;
        p.Lead(S);
        // The joined strings are temporaries that live until the end of this statement, so the
        // pointers are valid for the whole call but not after it.
        p.Hands((n + ".AT62.AT6.AT").c_str(), (s + ".Q84.Q84.Q84").c_str(),
                (std::string(c.east) + ".K95.K952.K95").c_str(),
                (std::string(c.west) + ".J73.J73.J7632").c_str());
        int t = c.otherTrumpTricks;
        p.Judge(0, Rec(5, 3).card(H, '8').trumpTricks(0, t),
                Rec(5, 3).card(D, '8').trumpTricks(0, t));
        EXPECT_EQ(p.G().cmp.MasterTrumpsOnly, c.expected)
            << "East " << c.east << " West " << c.west << " trump tricks " << t;
        EXPECT_EQ(p.G().cmp.OpponentsHoldTopTwo, c.topTwo)
            << "East " << c.east << " West " << c.west;
    }
}

// The window grows slowly with the cards left in the suit, from 1 up to 4 for a full suit of 13.
// An exhausted suit still gives 1 and not 0.
TEST(CompareFrame, SuitWindow) {
    Position p;
    const int cases[][2] = {{13, 4}, {8, 3}, {4, 2}, {1, 1}, {0, 1}, {7, 3}};
    for (auto& c : cases) {
        // Only this count changes from pass to pass, so one position serves all the cases.
        p.G().play.SuitCardsLeft[H] = u8(c[0]);
        EXPECT_EQ(SuitWindow(p.G(), H), c[1]) << c[0] << " cards left";
    }
}

}  // namespace
}  // namespace mbtest
