// The ordered rule list of the computer's side, shared by its groups.
//
// Every rule is a function of the call's view (Judge) that returns a Flow:
// a verdict (keep, take), "next" (the rule does not apply or passes on),
// or the label of the rule the list continues at. The walk over the list
// lives in asmCompare.cpp; the order of the labels below is the order of
// the list, so a rule that passes on continues with the next label.
#pragma once

#include <algorithm>
#include <bit>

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
// A rule's flow, with "passes on" sent to the label next.
inline Flow Or(Flow f, u8 next) { return f == Next ? next : f; }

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

// Notes the rule that gave a verdict (CompareState::DecidedBy).
inline Flow Mark(Judge& j, Rule r, Flow f) {
    if (f == Keep || f == Take) j.c.DecidedBy = r;
    return f;
}

// The groups of the list: each is entered at a label of its group and
// runs on in order until a rule gives a verdict or a jump.
Flow RuleOwn(Judge& j, Rule r);     // R1-R20
Flow RuleLeader(Judge& j, Rule r);  // R21-R30, N1-N21
Flow RuleOther(Judge& j, Rule r);   // S1-S16
Flow RuleTie(Judge& j, Rule r);     // T1-T13

// Walks the list from a label to a verdict (Keep or Take).
Flow RunRules(Judge& j, Rule from);

}  // namespace mb
