// The ordered rule list of the computer's side.
//
// Every rule is a function of the call's view (Judge) that returns a Flow:
// a verdict (keep, take), "next" (the rule does not apply or passes on),
// or the label of the rule the list continues at. RuleList below holds
// the order once: each label with its rule and the label a pass leads
// to. The walk over it lives in asmCompare.cpp.
#pragma once

#include <algorithm>
#include <bit>
#include <iterator>

#include "asmGlob.h"

namespace mb {

// Labels of the list, in its order. N-final and N3e are targets of N3
// and T11; S9c and S9d targets of S9; each continues at its own next.
enum Rule : u8 {
    R1,
    R2,
    R3,
    R4,
    R5,
    R6,
    R7,
    R8,
    R9,
    R10,
    R10a,
    R11,
    R12,
    R13,
    R14,
    R15,
    R16,
    R17,
    R18,
    R19,
    R20,
    R21,
    R22,
    R23,
    R24,
    R25,
    R26,
    R27,
    R28,
    R28Last,
    R29,
    R30,
    N1,
    N2,
    N3,
    NFinal,
    N3e,
    N4,
    N5,
    N6,
    N7,
    N8,
    N9,
    N10,
    N11,
    N12,
    N13,
    N14,
    N15,
    N16,
    N17,
    N18,
    N19,
    N20,
    N21,
    S1,
    S2,
    S3,
    S4,
    S5,
    S6,
    S7,
    S8,
    S9,
    S9c,
    S9d,
    S10,
    S11,
    S12,
    S13,
    S14,
    S15,
    S16,
    T1,
    T2,
    T3,
    T4,
    T5,
    T6,
    T7,
    T8,
    T9,
    T10,
    T11,
    T12,
    T13,
    TieEnd,  // the tie-break stage found nothing: keep
    RuleCount,
    // Verdicts given outside the list (CompareState::DecidedBy).
    ByEmpty = 0xE0,  // the incumbent held no line yet
    BySame,          // the two records are the same bytes
    ByFastPath,      // trick counts alone, in the end game
    ByLadder         // the simple ladder
};

using Flow = u8;
constexpr Flow Next = 0xF0;  // passes on to the following label
constexpr Flow Keep = 0xF1;  // the incumbent stays best
constexpr Flow Take = 0xF2;  // the challenger is better
constexpr Flow Tie = 0xF3;   // equal after the ladders: tie-break stage

inline Flow Verdict(bool take) { return take ? Take : Keep; }

// The view one call has of its two records and the position. Built on
// the stack; holds references and a few seats, nothing is copied.
struct Judge {
    AsmGlob& g;
    CompareState& c;
    const PlayState& p;
    const Outcome& A;
    const Outcome& B;
    u8 J, Pt;      // judged seat and its partner
    u8 O1, O2;     // the two opponents
    u8 Ldr;        // leader of the current trick
    u8 Decl, Dum;  // declarer and dummy
    u8 Trump;      // 4 = no trump
    // Fixed for the call: read once.
    u8 Pos, Side, DeclSide, Tbs, Tlm1, Endgame, AtDecision, Opening;
    bool fromR30 = false;  // R30 continues at the last item of R28

    Judge(AsmGlob& gg, const Outcome& a, const Outcome& b)
        : g(gg), c(gg.cmp), p(gg.play), A(a), B(b) {
        Ldr = p.Leader;
        Pos = c.JudgedPos & 3;
        Side = c.JudgedSide;
        J = SeatOrder[Ldr][Pos];
        Pt = u8(J ^ 1);
        O1 = u8((J < 2) ? 2 : 0);
        O2 = u8(O1 + 1);
        Decl = g.contract.Declarer;
        Dum = p.Dummy;
        Trump = p.Trump;
        DeclSide = (J >> 1) == (Decl >> 1);
        Tbs = g.search.TrumpsBothSides != 0;
        Tlm1 = p.TricksLeftMinusOne;
        Endgame = g.search.RootTricksLeftMinusOne <= g.level.EndgameThreshold;
        AtDecision = g.search.SearchTrick == 1 && Pos == g.search.RootTrickPos;
        Opening = p.TricksLeftMinusOne == 12;
    }

    // --- position -------------------------------------------------------
    int pos() const { return Pos; }
    int side() const { return Side; }
    bool declSide() const { return DeclSide; }
    bool defender() const { return !DeclSide; }
    bool isDefenderSeat(int s) const { return (s >> 1) != (Decl >> 1); }
    bool suitContract() const { return Trump < 4; }
    int seatAt(int k) const { return SeatOrder[Ldr][k]; }
    bool atDecision() const { return AtDecision; }
    bool opening() const { return Opening; }
    bool endgame() const { return Endgame; }
    bool tbs() const { return Tbs; }
    bool dZero() const { return c.LeaderEdge == 0 && c.OtherEdge == 0; }
    int tlm1() const { return Tlm1; }

    // --- holdings at the start of the trick ------------------------------
    u16 mask(int suit, int seat) const { return p.TrickStartMask[suit][seat]; }
    int len(int suit, int seat) const { return p.TrickStartLength[suit][seat]; }
    u16 ours(int suit) const { return u16(mask(suit, J) | mask(suit, Pt)); }
    u16 theirs(int suit) const { return u16(mask(suit, O1) | mask(suit, O2)); }
    int oursLong(int suit) const { return std::max(len(suit, J), len(suit, Pt)); }
    int oursShort(int suit) const { return std::min(len(suit, J), len(suit, Pt)); }
    int theirsLong(int suit) const { return std::max(len(suit, O1), len(suit, O2)); }
    int theirsShort(int suit) const { return std::min(len(suit, O1), len(suit, O2)); }
    int theirsTotal(int suit) const { return len(suit, O1) + len(suit, O2); }
    int trumps(int seat) const { return Trump < 4 ? len(Trump, seat) : 0; }
    int left(int suit) const { return p.SuitCardsLeft[suit]; }
    int window(int suit) const { return (p.SuitCardsLeft[suit] + 1) / 4 + 1; }

    // --- the trick ------------------------------------------------------
    // Card of an earlier position; the judged seat's own card is the record's.
    int playedSuit(int k) const { return p.TrickSuit[seatAt(k)]; }
    int playedRank(int k) const { return p.TrickRank[seatAt(k)]; }
    int ledSuit(const Outcome& x) const { return Pos == 0 ? x.cardSuit : playedSuit(0); }
    int ledRank(const Outcome& x) const { return Pos == 0 ? x.cardRank : playedRank(0); }
    int ledSuit() const { return ledSuit(A); }
    int ledRank() const { return ledRank(A); }
    bool follows(const Outcome& x) const { return x.cardSuit == ledSuit(x); }
    bool sameSuit() const { return A.cardSuit == B.cardSuit; }
    bool isTrump(const Outcome& x) const { return x.cardSuit == Trump; }
    bool leadsTrump(const Outcome& x) const { return Pos == 0 && x.cardSuit == Trump; }
    // Wins the trick for the judged side.
    bool weWin(const Outcome& x) const { return (x.leaderWins != 0) != (Side != 0); }
    bool ourSideWins(const Outcome& x) const { return (x.trickWinner >> 1) == (J >> 1); }
    int totalTrumpTricks(const Outcome& x) const {
        return x.lead.trumpTricks + x.other.trumpTricks;
    }
    const SideValue& mine(const Outcome& x) const { return x.half(Side); }
    const SideValue& yours(const Outcome& x) const { return x.half(Side ^ 1); }
};

// Bit helpers on relative masks.
inline int TopRun(u16 m) { return std::countr_one(m); }
inline int TopRunFrom(u16 m, int i) { return std::countr_one(u16(m >> i)); }
inline bool Has(u16 m, int i) { return i >= 0 && i < 16 && ((m >> i) & 1); }
inline u16 TopBits(int n) { return n <= 0 ? 0 : u16((1u << (n > 16 ? 16 : n)) - 1); }
// Cards strictly between indexes hi (higher card, lower index) and lo.
inline u16 Between(int hi, int lo) {
    if (lo - hi <= 1) return 0;
    return u16(TopBits(lo) & ~TopBits(hi + 1));
}

// The rules, one function per label. Each returns a verdict, Next, Tie
// or the label the list continues at.
// R1-R20: the judged seat's own play (asmRulesOwn.cpp).
Flow RuleR1(Judge&), RuleR2(Judge&), RuleR3(Judge&), RuleR4(Judge&), RuleR5(Judge&), RuleR6(Judge&),
    RuleR7(Judge&), RuleR8(Judge&), RuleR9(Judge&), RuleR10(Judge&), RuleR10a(Judge&),
    RuleR11(Judge&), RuleR12(Judge&), RuleR13(Judge&), RuleR14(Judge&), RuleR15(Judge&),
    RuleR16(Judge&), RuleR17(Judge&), RuleR18(Judge&), RuleR19(Judge&), RuleR20(Judge&);
// R21-R30, N1-N21: the leader's side (asmRulesLeader.cpp).
Flow RuleR21(Judge&), RuleR22(Judge&), RuleR23(Judge&), RuleR24(Judge&), RuleR25(Judge&),
    RuleR26(Judge&), RuleR27(Judge&), RuleR28(Judge&), RuleR28Last(Judge&), RuleR29(Judge&),
    RuleR30(Judge&), RuleN1(Judge&), RuleN2(Judge&), RuleN3(Judge&), RuleNFinal(Judge&),
    RuleN3e(Judge&), RuleN4(Judge&), RuleN5(Judge&), RuleN6(Judge&), RuleN7(Judge&), RuleN8(Judge&),
    RuleN9(Judge&), RuleN10(Judge&), RuleN11(Judge&), RuleN12(Judge&), RuleN13(Judge&),
    RuleN14(Judge&), RuleN15(Judge&), RuleN16(Judge&), RuleN17(Judge&), RuleN18(Judge&),
    RuleN19(Judge&), RuleN20(Judge&), RuleN21(Judge&);
// S1-S16: the other side (asmRulesOther.cpp).
Flow RuleS1(Judge&), RuleS2(Judge&), RuleS3(Judge&), RuleS4(Judge&), RuleS5(Judge&), RuleS6(Judge&),
    RuleS7(Judge&), RuleS8(Judge&), RuleS9(Judge&), RuleS9c(Judge&), RuleS9d(Judge&),
    RuleS10(Judge&), RuleS11(Judge&), RuleS12(Judge&), RuleS13(Judge&), RuleS14(Judge&),
    RuleS15(Judge&), RuleS16(Judge&);
// T1-T13: the tie-break stage (asmRulesTie.cpp).
Flow RuleT1(Judge&), RuleT2(Judge&), RuleT3(Judge&), RuleT4(Judge&), RuleT5(Judge&), RuleT6(Judge&),
    RuleT7(Judge&), RuleT8(Judge&), RuleT9(Judge&), RuleT10(Judge&), RuleT11(Judge&),
    RuleT12(Judge&), RuleT13(Judge&);

// One step of the list: the rule at a label and the label a pass leads
// to. N3, NFinal and N3e pass to N4; S9, S9c and S9d to S10; T7-T13 end
// the tie-break stage; R20, N21 and S16 never pass.
struct RuleStep {
    Rule label;
    Flow (*rule)(Judge&);
    Rule next;
};

// The list in its order, indexed by label.
// clang-format off
inline constexpr RuleStep RuleList[] = {
    // own play
    {R1,       RuleR1,      R2},
    {R2,       RuleR2,      R3},
    {R3,       RuleR3,      R4},
    {R4,       RuleR4,      R5},
    {R5,       RuleR5,      R6},
    {R6,       RuleR6,      R7},
    {R7,       RuleR7,      R8},
    {R8,       RuleR8,      R9},
    {R9,       RuleR9,      R10},
    {R10,      RuleR10,     R10a},
    {R10a,     RuleR10a,    R11},
    {R11,      RuleR11,     R12},
    {R12,      RuleR12,     R13},
    {R13,      RuleR13,     R14},
    {R14,      RuleR14,     R15},
    {R15,      RuleR15,     R16},
    {R16,      RuleR16,     R17},
    {R17,      RuleR17,     R18},
    {R18,      RuleR18,     R19},
    {R19,      RuleR19,     R20},
    {R20,      RuleR20,     R21},

    // the leader's side
    {R21,      RuleR21,     R22},
    {R22,      RuleR22,     R23},
    {R23,      RuleR23,     R24},
    {R24,      RuleR24,     R25},
    {R25,      RuleR25,     R26},
    {R26,      RuleR26,     R27},
    {R27,      RuleR27,     R28},
    {R28,      RuleR28,     R28Last},
    {R28Last,  RuleR28Last, R29},
    {R29,      RuleR29,     R30},
    {R30,      RuleR30,     N1},
    {N1,       RuleN1,      N2},
    {N2,       RuleN2,      N3},
    {N3,       RuleN3,      N4},
    {NFinal,   RuleNFinal,  N4},
    {N3e,      RuleN3e,     N4},
    {N4,       RuleN4,      N5},
    {N5,       RuleN5,      N6},
    {N6,       RuleN6,      N7},
    {N7,       RuleN7,      N8},
    {N8,       RuleN8,      N9},
    {N9,       RuleN9,      N10},
    {N10,      RuleN10,     N11},
    {N11,      RuleN11,     N12},
    {N12,      RuleN12,     N13},
    {N13,      RuleN13,     N14},
    {N14,      RuleN14,     N15},
    {N15,      RuleN15,     N16},
    {N16,      RuleN16,     N17},
    {N17,      RuleN17,     N18},
    {N18,      RuleN18,     N19},
    {N19,      RuleN19,     N20},
    {N20,      RuleN20,     N21},
    {N21,      RuleN21,     TieEnd},

    // the other side
    {S1,       RuleS1,      S2},
    {S2,       RuleS2,      S3},
    {S3,       RuleS3,      S4},
    {S4,       RuleS4,      S5},
    {S5,       RuleS5,      S6},
    {S6,       RuleS6,      S7},
    {S7,       RuleS7,      S8},
    {S8,       RuleS8,      S9},
    {S9,       RuleS9,      S10},
    {S9c,      RuleS9c,     S10},
    {S9d,      RuleS9d,     S10},
    {S10,      RuleS10,     S11},
    {S11,      RuleS11,     S12},
    {S12,      RuleS12,     S13},
    {S13,      RuleS13,     S14},
    {S14,      RuleS14,     S15},
    {S15,      RuleS15,     S16},
    {S16,      RuleS16,     TieEnd},

    // tie-breaks
    {T1,       RuleT1,      T2},
    {T2,       RuleT2,      T3},
    {T3,       RuleT3,      T4},
    {T4,       RuleT4,      T5},
    {T5,       RuleT5,      T6},
    {T6,       RuleT6,      T7},
    {T7,       RuleT7,      TieEnd},
    {T8,       RuleT8,      TieEnd},
    {T9,       RuleT9,      TieEnd},
    {T10,      RuleT10,     TieEnd},
    {T11,      RuleT11,     TieEnd},
    {T12,      RuleT12,     TieEnd},
    {T13,      RuleT13,     TieEnd},
};
// clang-format on

static_assert(std::size(RuleList) == TieEnd);
static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(RuleList); i++)
            if (RuleList[i].label != i || RuleList[i].next <= i) return false;
        return true;
    }(),
    "RuleList is indexed by label and only passes forward");

// Walks the list from a label to a verdict (Keep or Take).
Flow RunRules(Judge& j, Rule from);

}  // namespace mb
