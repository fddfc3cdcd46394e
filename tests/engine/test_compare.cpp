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
    EXPECT_EQ(sizeof(Outcome), 16u);
    const std::pair<size_t, size_t> offsets[] = {
        {offsetof(Outcome, lead), 0},        {offsetof(Outcome, other), 4},
        {offsetof(Outcome, trickFeature), 8}, {offsetof(Outcome, controlBits), 9},
        {offsetof(Outcome, leaderWins), 10}, {offsetof(Outcome, trickWinner), 11},
        {offsetof(Outcome, cardSuit), 12},   {offsetof(Outcome, cardRank), 13},
        {offsetof(Outcome, trumpPlayed), 14}, {offsetof(Outcome, trickFlags), 15},
        {offsetof(SideValue, tricks), 0},    {offsetof(SideValue, tricksAlt), 1},
        {offsetof(SideValue, trumpTricks), 2}, {offsetof(SideValue, flags), 3},
    };
    for (auto& [got, want] : offsets) EXPECT_EQ(got, want);
    SideValue v{};
    v.setExtra1(1);
    EXPECT_EQ(v.flags, 0x01);
    v.setFinesses(2);
    EXPECT_EQ(v.flags, 0x09);
    v.setExtra2(3);
    EXPECT_EQ(v.flags, 0x39);
    v.setGrade(1);
    EXPECT_EQ(v.flags, 0x79);
    EXPECT_EQ(v.potential(), 0 + 1 + 3);
    Outcome o{};
    o.setTrumpControl(2);
    o.setNextLeadBits(3);
    EXPECT_EQ(o.controlBits, 0x0E);
    o.trickFlags = 0x05;
    EXPECT_EQ(o.blockChange(), 1);
    EXPECT_TRUE(o.finessed());
}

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
    Rec a, b;
    bool take;
    int decisive;
};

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
        {"other side: all equal keeps", 3, Rec(2, 1).card(S, '4'), Rec(2, 1).card(S, '3'), false, 0},
    };
    for (const FastCase& c : cases) {
        Position p;
        p.Tricks(3);                 // at the end-game threshold
        p.Root(0, W, 2);             // deeper than the decision
        Verdict v = p.Judge(c.pos, c.a, c.b);
        EXPECT_EQ(v.take, c.take) << c.what;
        EXPECT_EQ(v.rule, ByFastPath) << c.what;
        EXPECT_EQ(v.decisive, c.decisive) << c.what;
    }
}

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
        p.Played(W, H, '7');
        p.Played(N, H, 'T');
        p.Played(E, H, 'K');
        Verdict v = p.Judge(3, Rec(4, 4).card(H, 'Q'), Rec(4, 4).card(H, '8'), mode);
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
    const char* what;
    int strain;
    int tricksLeft;
    const char* west;     // the leader's hand
    const char* north;    // dummy
    Rec a, b;
    int charged;          // tricks the incumbent's lead is charged
    int partnerKnown;     // InferredLengthMin of the partner in the suit led
};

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
        {"2 partner known to hold four", Sp, 12, "J73.K4.J73.J765", nullptr,
         Rec(3, 4).card(H, 'K'), Rec(3, 4).card(C, '7'), false, 4},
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
        {"credited in the mirror case", Sp, 12, "J73.A874.J73.J7", nullptr,
         Rec(3, 4).card(C, '7'), Rec(3, 4).card(H, '4'), false, 0},
    };
    for (const LeadCase& c : cases) {
        Position p;
        p.Contract(S, c.strain, c.strain == NT ? 3 : 4);
        p.Tricks(c.tricksLeft);
        p.Hands(c.north ? c.north : "AT62.QT62.AT6.AT", "Q84.J85.Q84.Q84", "K95.963.K952.K95", c.west);
        for (int s = 0; s < 4; s++) p.G().know.InferredLength[s * 4 + E] = u8(c.partnerKnown);
        p.Root(0, N);
        Verdict v = p.Judge(0, c.a, c.b);
        const CompareState& cs = p.G().cmp;
        EXPECT_EQ(cs.LeadPenaltyA, c.charged ? 1 : 0) << c.what;
        if (c.charged) {
            EXPECT_TRUE(v.take) << c.what;
            EXPECT_EQ(cs.LeaderEdge, -c.charged) << c.what;
            EXPECT_EQ(cs.OtherEdge, c.charged) << c.what;
        }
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
    bool trumpAware;      // the judged seat is on the mover's side, deeper in the search
    Rec a, b;
    bool take;
};

TEST(CompareFrame, SimpleLadder) {
    const LadderCase cases[] = {
        {"edge: more leader tricks keep", 0, false, Rec(5, 3), Rec(4, 4), false},
        {"other side's edge for the second seat", 1, false, Rec(4, 3), Rec(4, 4), true},
        {"plain tricks: fewer trump tricks win", 0, false, Rec(5, 3).trumpTricks(1, 0),
         Rec(5, 3).trumpTricks(0, 0), true},
        {"trump-aware: the opponents' trump tricks count for us", 0, true,
         Rec(5, 3).trumpTricks(1, 1), Rec(5, 3).trumpTricks(0, 0), false},
        {"trump-aware: the opponents' tricksAlt", 0, true, Rec(5, 3).alt(5, 3), Rec(5, 3).alt(5, 2), true},
        {"tail: fewer finesses win", 0, false, Rec(5, 3).leadFlags(0, 1, 0, 0), Rec(5, 3), true},
        {"tail: the opponents' finesses count for us", 0, false, Rec(5, 3).otherFlags(0, 1, 0, 0),
         Rec(5, 3), false},
        {"tail: the opponents' potential", 0, false, Rec(5, 3).otherFlags(0, 0, 1, 0), Rec(5, 3), true},
        {"tail: a higher grade wins", 0, false, Rec(5, 3).leadFlags(0, 0, 0, 1), Rec(5, 3), false},
        {"mirror: the second seat's own grade", 1, false, Rec(5, 3), Rec(5, 3).otherFlags(0, 0, 0, 1), true},
    };
    for (const LadderCase& c : cases) {
        Position p;
        Rec a = c.a, b = c.b;
        a.card(H, '8');
        b.card(D, '8');
        if (c.trumpAware) {
            p.Root(0, p.SeatAt(c.pos), 3);
        } else {
            p.Root(0, p.SeatAt(c.pos ^ 1));
        }
        Verdict v = p.Judge(c.pos, a, b);
        EXPECT_EQ(v.take, c.take) << c.what;
        EXPECT_EQ(v.rule, ByLadder) << c.what << " decided by " << RuleName(v.rule);
    }
}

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
}

// MasterTrumpsOnly: a lone opponent with only master trumps; 2 refines
// the value 1 for a doubleton of the two top trumps.
struct MasterCase {
    const char* east;    // spades of the opponents of South, who leads
    const char* west;
    int otherTrumpTricks;  // in both records
    int expected;
};

TEST(CompareFrame, MasterTrumpsOnly) {
    const MasterCase cases[] = {
        {"A", "", 0, 1},   {"AK", "", 0, 1},  {"AK", "", 1, 2},  {"K5", "", 1, 0},
        {"KQ", "", 1, 0},  {"KJ", "", 1, 0},  {"AQ", "", 2, 1},  {"AQ", "", 1, 0},
        {"A", "K", 0, 0},  {"", "AK", 1, 2},  {"AK5", "", 1, 0}, {"K", "", 0, 0},
    };
    for (const MasterCase& c : cases) {
        std::string rest;
        for (char ch : std::string("AKQJT98765432"))
            if (!std::strchr(c.east, ch) && !std::strchr(c.west, ch)) rest += ch;
        std::string n = rest.substr(0, rest.size() / 2), s = rest.substr(rest.size() / 2);
        Position p;
        p.Lead(S);
        p.Hands((n + ".AT62.AT6.AT").c_str(), (s + ".Q84.Q84.Q84").c_str(),
                (std::string(c.east) + ".K95.K952.K95").c_str(), (std::string(c.west) + ".J73.J73.J7632").c_str());
        int t = c.otherTrumpTricks;
        p.Judge(0, Rec(5, 3).card(H, '8').trumpTricks(0, t), Rec(5, 3).card(D, '8').trumpTricks(0, t));
        EXPECT_EQ(p.G().cmp.MasterTrumpsOnly, c.expected)
            << "East " << c.east << " West " << c.west << " trump tricks " << t;
    }
}

TEST(CompareFrame, SuitWindow) {
    Position p;
    const int cases[][2] = {{13, 4}, {8, 3}, {4, 2}, {1, 1}, {0, 1}, {7, 3}};
    for (auto& c : cases) {
        p.G().play.SuitCardsLeft[H] = u8(c[0]);
        EXPECT_EQ(SuitWindow(p.G(), H), c[1]) << c[0] << " cards left";
    }
}

}  // namespace
}  // namespace mbtest
