// Hand-made positions and record pairs for the outcome comparison.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../support/hands.h"
#include "engine/asmCompare.h"
#include "engine/asmRules.h"

namespace mbtest {

using namespace mb;

// Partners differ in the lowest bit, and seat >> 1 names the side: N and S give 0, E and W give 1.
// Contract relies on this to find dummy and Judge to set leaderWins.
enum { N = 0, S = 1, E = 2, W = 3 };           // seats
enum { C = 0, D = 1, H = 2, Sp = 3, NT = 4 };  // suits; 4 no trump

// Relative rank letters: A = index 0 ... 2 = index 12.
inline int RankIndex(char ch) {
    // The position in the string is the rank, so the stronger card has the lower number: 'K' gives
    // 1 and '7' gives 7. A letter outside the string gives -1.
    const char* letters = "AKQJT98765432";
    const char* p = std::strchr(letters, ch);
    return p ? int(p - letters) : -1;
}

// One line of play as the search would hand it over.
struct Rec {
    Outcome o{};
    int winner = -1;  // seat winning the trick; -1: the leader's left-hand opponent
    Rec(int leadTricks, int otherTricks) {
        // One number fills both the tricks and tricksAlt, so Rec(5, 3) starts as 5/5 against 3/3
        // until alt(6, 3) turns the leader's side into 5/6.
        o.lead = SideValue{u8(leadTricks), u8(leadTricks), 0, 0};
        o.other = SideValue{u8(otherTricks), u8(otherTricks), 0, 0};
    }
    Rec& card(int suit, char rank) {
        o.cardSuit = u8(suit);
        o.cardRank = u8(RankIndex(rank));
        return *this;
    }
    Rec& alt(int l, int ot) {
        o.lead.tricksAlt = u8(l);
        o.other.tricksAlt = u8(ot);
        return *this;
    }
    Rec& trumpTricks(int l, int ot) {
        o.lead.trumpTricks = u8(l);
        o.other.trumpTricks = u8(ot);
        return *this;
    }
    Rec& won(int seat) {
        winner = seat;
        return *this;
    }
    Rec& ruffed() {
        o.trumpPlayed = 1;
        return *this;
    }
    Rec& feature(int f) {
        o.trickFeature = int8_t(f);
        return *this;
    }
    Rec& control(int tc, int next = 0) {
        // Both setters run on every call, so control(1) also writes 0 to the next-lead bits.
        o.setTrumpControl(tc);
        o.setNextLeadBits(next);
        return *this;
    }
    Rec& block() {
        o.trickFlags |= 1;
        return *this;
    }
    Rec& finessed() {
        o.trickFlags |= 4;
        return *this;
    }
    Rec& leadFlags(int extra1, int fin, int extra2, int grade) {
        o.lead.setExtra1(extra1);
        o.lead.setFinesses(fin);
        o.lead.setExtra2(extra2);
        o.lead.setGrade(grade);
        return *this;
    }
    Rec& otherFlags(int extra1, int fin, int extra2, int grade) {
        o.other.setExtra1(extra1);
        o.other.setFinesses(fin);
        o.other.setExtra2(extra2);
        o.other.setGrade(grade);
        return *this;
    }
};

struct Verdict {
    bool take;
    u8 rule;
    u8 decisive;
};

// The engine state with a hand-made position. One state for the binary:
// it is large and every case resets the parts the comparison reads.
class Position {
  public:
    static AsmGlob& G() {
        // Because the state is static, two Position objects share it, and constructing the second
        // wipes what the first had set up.
        static std::unique_ptr<AsmGlob> g = AsmGlob::Create();
        return *g;
    }

    Position() { Reset(); }

    void Reset() {
        AsmGlob& g = G();
        std::memset(&g.play, 0, sizeof g.play);
        SearchState& ss = g.search;
        ss.SearchTrick = ss.MaxSearchTrick = ss.TrumpsBothSides = 0;
        ss.RootLeader = ss.RootTrickPos = ss.RootTricksLeftMinusOne = 0;
        ss.VoidKnownSecond = ss.TrumpVoidKnownSecond = ss.VoidKnownThird = ss.TrumpVoidKnownThird =
            0;
        ss.LowerCandidateThird = 0;
        for (int s = 0; s < 4; s++) ss.GuessDepth[s] = ss.GuessOpen[s] = 0;
        std::memset(&g.cmp, 0, sizeof g.cmp);
        std::memset(&g.contract, 0, sizeof g.contract);
        std::memset(&g.know, 0, sizeof g.know);
        for (int s = 0; s < 4; s++) {
            g.know.SignalSeat[s] = 4;
            g.know.FirstLeadSeat[s] = 4;
        }
        // The memset above leaves 0, which is clubs, so a seat that has not played must be marked,
        // or BestSoFar would count a card for it.
        for (int seat = 0; seat < 4; seat++) g.play.TrickSuit[seat] = NoCardSuit;
        g.level.EndgameThreshold = 3;
        g.deal.SeedHigh = 0;
        g.search.SearchTrick = 1;
        g.search.MaxSearchTrick = 3;
        // At this point the lengths are still 0 and the trump flag comes out as 0. Hands below
        // recomputes it, with spades 4 + 3 against 3 + 3, and sets it to 1.
        Contract(S, Sp, 4);
        Tricks(8);
        Hands("AT62.AT62.AT6.AT", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
        Lead(W);
    }

    // Holdings "S.H.D.C" of relative ranks, for N, S, E, W.
    void Hands(const char* n, const char* s, const char* e, const char* w) {
        PlayState& p = G().play;
        std::memset(p.TrickStartMask, 0, sizeof p.TrickStartMask);
        std::memset(p.TrickStartLength, 0, sizeof p.TrickStartLength);
        const char* hands[4] = {n, s, e, w};
        for (int seat = 0; seat < 4; seat++) {
            u16 m[4];
            EXPECT_TRUE(ParseHand(hands[seat], m)) << hands[seat];
            for (int suit = 0; suit < 4; suit++) {
                // Holdings and lengths are rewritten, but the cards put down by Played are left
                // alone, so the two calls may come in either order.
                p.TrickStartMask[suit][seat] = m[suit];
                p.TrickStartLength[suit][seat] = u8(MaskCount(m[suit]));
            }
        }
        for (int suit = 0; suit < 4; suit++) {
            int n4 = 0;
            for (int seat = 0; seat < 4; seat++) n4 += p.TrickStartLength[suit][seat];
            p.SuitCardsLeft[suit] = u8(n4);
        }
        UpdateTrumpsBothSides();
    }
    void Contract(int declarer, int strain, int level) {
        AsmGlob& g = G();
        g.contract.Declarer = u8(declarer);
        g.contract.Strain = u8(strain);
        g.contract.Level = u8(level);
        g.play.Trump = u8(strain);
        g.play.Dummy = u8(declarer ^ 1);
        UpdateTrumpsBothSides();
    }
    void Tricks(int tricksLeftMinusOne) {
        // The count is given by the caller and not derived from the holdings: 8 means nine tricks
        // left.
        G().play.TricksLeftMinusOne = u8(tricksLeftMinusOne);
        G().search.RootTricksLeftMinusOne = u8(tricksLeftMinusOne);
    }
    void Lead(int leader) {
        G().play.Leader = u8(leader);
        G().search.RootLeader = u8(leader);
    }
    // A card already played to the trick.
    void Played(int seat, int suit, char rank) {
        G().play.TrickSuit[seat] = u8(suit);
        G().play.TrickRank[seat] = u8(RankIndex(rank));
    }
    void UpdateTrumpsBothSides() {
        PlayState& p = G().play;
        // No trump is strain 4 and has no row in the length table, so it must return before the
        // lookups below.
        if (p.Trump > 3) {
            G().search.TrumpsBothSides = 0;
            return;
        }
        int ns = p.TrickStartLength[p.Trump][0] + p.TrickStartLength[p.Trump][1];
        int ew = p.TrickStartLength[p.Trump][2] + p.TrickStartLength[p.Trump][3];
        G().search.TrumpsBothSides = ns > 0 && ew > 0;
    }
    int SeatAt(int pos) const { return SeatOrder[G().play.Leader][pos]; }

    // Judges B against A for the seat at pos; by default that seat makes
    // the real decision at this trick.
    Verdict Judge(int pos, Rec a, Rec b, int mode = 2) {
        AsmGlob& g = G();
        // Without a Root call the judged seat becomes the deciding one. After Root, the position
        // and seat set there stay for the life of this object.
        if (!rootSet_) {
            g.search.RootTrickPos = u8(pos);
            g.play.SeatToMove = u8(SeatAt(pos));
        }
        for (Rec* r : {&a, &b}) {
            int w = r->winner >= 0 ? r->winner : DefaultWinner(pos, r->o);
            EXPECT_TRUE(MayWin(pos, r->o, w)) << "seat " << w << " cannot win this trick";
            r->o.trickWinner = u8(w);
            // With West (3) on lead, East (2) winning gives 1 == 1 and sets leaderWins; North (0)
            // does not.
            r->o.leaderWins = (w >> 1) == (g.play.Leader >> 1);
        }
        g.cmp.JudgedPos = u8(pos);
        g.cmp.JudgedSide = u8(pos & 1);
        g.cmp.CompareMode = u8(mode);
        // The comparison works on copies, so a and b still hold the original bytes for the checks
        // below. The winners must be filled in before this line, since the copies have to carry
        // them.
        Outcome x = a.o, y = b.o;
        bool take = CompareOutcomes(g, x, y);
        if (mode == 2 && take) {
            EXPECT_EQ(0, std::memcmp(&x, &b.o, sizeof x))
                << "a take in mode 2 exchanges the records";
            EXPECT_EQ(0, std::memcmp(&y, &a.o, sizeof y));
        } else {
            EXPECT_EQ(0, std::memcmp(&x, &a.o, sizeof x)) << "the records stay as they are";
        }
        EXPECT_EQ(g.cmp.Swapped, take ? 1 : 0);
        return Verdict{take, g.cmp.DecidedBy, g.cmp.Decisive};
    }
    // The seat whose card is best among those played so far, the judged
    // seat's card included.
    int BestSoFar(int pos, const Outcome& o) const {
        const PlayState& p = G().play;
        int best = -1, bs = 0, br = 0, led = -1;
        for (int k = 0; k <= pos; k++) {
            int seat = SeatAt(k);
            int s = k == pos ? o.cardSuit : p.TrickSuit[seat];
            int r = k == pos ? o.cardRank : p.TrickRank[seat];
            if (s > 3) continue;
            if (led < 0) led = s;
            // A lower rank number wins within a suit and a trump beats a side suit: the four of
            // spades (10) tops the king of hearts (1) when spades are trumps, while a discard
            // beats nothing.
            bool beats = best < 0 || (s == bs && r < br) || (s == p.Trump && bs != p.Trump);
            if (best >= 0 && s != bs && s != p.Trump) beats = false;
            if (beats) {
                best = seat;
                bs = s;
                br = r;
            }
        }
        return best;
    }
    // A winner the trick's cards allow: a seat still to play, or the best so far.
    bool MayWin(int pos, const Outcome& o, int seat) const {
        for (int k = pos + 1; k < 4; k++)
            if (SeatAt(k) == seat) return true;
        return BestSoFar(pos, o) == seat;
    }
    // The leader's left-hand opponent when it may win, else the best so far.
    int DefaultWinner(int pos, const Outcome& o) const {
        // In second seat the left-hand opponent is the judged seat itself, so a ten over a led
        // seven gives that seat, and a two gives the leader.
        return MayWin(pos, o, SeatAt(1)) ? SeatAt(1) : BestSoFar(pos, o);
    }

    // The decision is made elsewhere (deeper in the search or another seat).
    void Root(int rootPos, int seatToMove, int searchTrick = 1) {
        rootSet_ = true;
        G().search.RootTrickPos = u8(rootPos);
        G().play.SeatToMove = u8(seatToMove);
        G().search.SearchTrick = u8(searchTrick);
    }

  private:
    bool rootSet_ = false;
};

inline std::string RuleName(int r) {
    // The order must follow the engine's label numbers. 0 is R1 and 10 is R10a, so R11 to R28 sit
    // at their own numbers, and R28last at 29 pushes R29 to 30.
    static const char* names[] = {
        "R1",  "R2",  "R3",      "R4",  "R5",  "R6",  "R7",  "R8",      "R9",  "R10",    "R10a",
        "R11", "R12", "R13",     "R14", "R15", "R16", "R17", "R18",     "R19", "R20",    "R21",
        "R22", "R23", "R24",     "R25", "R26", "R27", "R28", "R28last", "R29", "R30",    "N1",
        "N2",  "N3",  "N-final", "N3e", "N4",  "N5",  "N6",  "N7",      "N8",  "N9",     "N10",
        "N11", "N12", "N13",     "N14", "N15", "N16", "N17", "N18",     "N19", "N20",    "N21",
        "S1",  "S2",  "S3",      "S4",  "S5",  "S6",  "S7",  "S8",      "S9",  "S9c",    "S9d",
        "S10", "S11", "S12",     "S13", "S14", "S15", "S16", "T1",      "T2",  "T3",     "T4",
        "T5",  "T6",  "T7",      "T8",  "T9",  "T10", "T11", "T12",     "T13", "tie end"};
    if (r < int(sizeof names / sizeof names[0])) return names[r];
    switch (r) {
        case ByEmpty:
            return "empty incumbent";
        case BySame:
            return "same record";
        case ByFastPath:
            return "fast path";
        case ByLadder:
            return "simple ladder";
        default:
            return "label " + std::to_string(r);
    }
}

}  // namespace mbtest
