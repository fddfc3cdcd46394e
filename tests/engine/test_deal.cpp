// Dealing: seeds, generator, hand statistics, the constrained dealer and
// the session loop.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "engine/asmDeal.h"
#include "engine/asmModul.h"
#include "engine/asmRandom.h"

namespace {

using namespace mb;

// ---------------------------------------------------------------- seeds

TEST(DealSeeds, SplitAndClockReplacements) {
    // The seed splits at bit 15: low is seed >> 15 cut to 16 bits, high is the bottom 15 bits. The
    // clock flag picks ClockSeedPair, where a half that comes out 0 is replaced, low by 4321 and
    // high by 8765. For 0x00018000 low is 3 and high is 0, so only high is replaced.
    struct Case {
        u32 seed;
        bool clock;
        u16 low, high;
    };
    const Case cases[] = {
        {0, false, 0, 0},              // typed 0: no replacement
        {0, true, 4321, 8765},         // both halves replaced
        {0x00018000u, true, 3, 8765},  // low 15 bits 0
        {0x00000005u, true, 4321, 5},  // high part 0
        {0x7FFFFFFFu, false, 0xFFFF, 0x7FFF},
        {0xFFFFFFFFu, false, 0xFFFF, 0x7FFF},  // bit 31 falls off the low word
        {0x80000000u, false, 0x0000, 0x0000},
        {0x80000000u, true, 4321, 8765},
        {123456789u, false, u16(123456789u >> 15), u16(123456789u & 0x7FFF)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        // Both functions split alike, so a case with clock false also pins that a zero half of a
        // typed seed stays zero.
        const SeedPair p = c.clock ? ClockSeedPair(c.seed) : SplitSeed(c.seed);
        EXPECT_EQ(p.low, c.low);
        EXPECT_EQ(p.high, c.high);
    }
}

// The minute has the largest weight, then the second, the year counted from 2025, the hour, the
// month counted from January and the millisecond digit; the day is added as it is.
TEST(DealSeeds, ClockFormula) {
    // 22 Dec 2026 13:30:15, ms 1234: 22 + 1*5529600 + 30*16588800
    // + 15*92160 + 13*3840 + 11*320 + 4*32.
    EXPECT_EQ(ClockSeed(2026, 12, 22, 13, 30, 15, 1234), 504629590u);
    // Only the last digit of the milliseconds counts; 2025 and January add
    // nothing.
    EXPECT_EQ(ClockSeed(2025, 1, 1, 0, 0, 0, 999), 1u + 9u * 32u);
    // Two years after 2025, so the year term counts twice and the first of the month adds 1.
    EXPECT_EQ(ClockSeed(2027, 1, 1, 0, 0, 0, 0), 1u + 2u * 5529600u);
}

// Each key is the high word of the state before that state is stepped, so from seed 0 the first
// two keys are 0 and the third is 48828126 >> 16 = 745.
TEST(DealGenerator, KeysOfSeedZero) {
    u16 keys[104];
    const u32 after = MakeKeys(0, keys);
    EXPECT_EQ(keys[0], 0);  // key 0 is the high word of the state itself
    EXPECT_EQ(keys[1], 0);  // x1 = 1
    EXPECT_EQ(keys[2], u16((48828125u + 1u) >> 16));
    u32 x = 0;
    // The u32 product wraps modulo 2^32, which is the generator's own modulus. After 104 steps,
    // one for each key, x must equal the state that MakeKeys returns.
    for (int k = 0; k < 104; ++k) x = x * 48828125u + 1u;
    EXPECT_EQ(after, x);
}

TEST(DealGenerator, FirstKeyOfTypedSeedZeroIsZero) {
    // The session's first layout starts from the typed seed's state.
    auto g = AsmGlob::Create();
    int n = 1, lo = 0, hi = 0;
    long tries = 1;
    // Both seed halves are 0 and no clock replacement takes place here, so the session starts from
    // state 0, the same state that MakeKeys is given below.
    DealSession(*g, n, lo, hi, tries);
    u16 keys[104];
    const u32 after = MakeKeys(0, keys);
    EXPECT_EQ(keys[0], 0);
    EXPECT_EQ(RandomState(*g), after);  // one layout, 104 steps
}

// ---------------------------------------------------------------- statistics

u16 M(const char* ranks) {
    // Bit 0 is the ace and bit 12 the two, so "AK" gives 0x3. A void is written "-" and leaves the
    // mask empty.
    RankMask m = 0;
    EXPECT_TRUE(ParseHolding(ranks, m)) << ranks;
    return m;
}

// A singleton king, queen or jack counts one point less, while a singleton ace keeps its full
// value. In the third case the bare queen gives 1, the bare jack 0 and the two ace-king suits 7
// each, 15 in all.
TEST(DealStats, PointsAndDistribution) {
    struct Case {
        const char* s[4];  // C D H S
        int hcp, dist;
    };
    const Case cases[] = {
        {{"K", "AQ32", "KJ32", "QJ32"}, 15, 2},      // singleton king: 13 + 3 - 1
        {{"A", "KQJ2", "KQ32", "AJ32"}, 20, 2},      // singleton ace keeps its 4
        {{"Q", "J", "AK65432", "AK32"}, 15, 5},      // two honour singletons
        {{"32", "5432", "432", "5432"}, 0, 0},       // 4-4-3-2
        {{"32", "54", "8432", "65432"}, 0, 1},       // 5-4-2-2
        {{"2", "432", "5432", "65432"}, 0, 2},       // 5-4-3-1
        {{"-", "432", "65432", "65432"}, 0, 4},      // 5-5-3-0
        {{"-", "32", "65432", "765432"}, 0, 5},      // 6-5-2-0
        {{"-", "-", "-", "AKQJT98765432"}, 10, 14},  // 13-0-0-0
        {{"K", "Q", "J", "AKQJT98765"}, 13, 8},      // every singleton honour loses one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.s[0]) + " " + c.s[1] + " " + c.s[2] + " " + c.s[3]);
        // The masks of one seat are indexed by suit in the order clubs, diamonds, hearts, spades,
        // the same order as the strings of the case.
        const u16 m[4] = {M(c.s[0]), M(c.s[1]), M(c.s[2]), M(c.s[3])};
        EXPECT_EQ(SeatHcp(m), c.hcp);
        EXPECT_EQ(SeatDistPoints(m), c.dist);
    }
}

// The restrictions are tightened one after another on the same statistics, so each expected value
// is the previous sum plus the new shortfall or excess.
TEST(DealStats, PenaltyWeighsLengthsTwice) {
    HandStats st{};
    for (int seat = 0; seat < 4; ++seat) {
        // Every seat gets 4-3-3-3, which adds up to 13 cards a hand but to 16 clubs. That is no
        // real deal, and it need not be, because LayoutPenalty works from the statistics and sees
        // no cards.
        for (int s = 0; s < 4; ++s) st.Length[seat][s] = s == 0 ? 4 : 3;
        st.Hcp[seat] = 10;
        st.Dist[seat] = 0;
    }
    // A default DealRestrictions gives these hands no penalty. Note the index order: restrictions
    // are [suit][seat], while HandStats::Length is [seat][suit].
    DealRestrictions r;
    EXPECT_EQ(LayoutPenalty(r, st), 0);
    // Two spades short at double weight make 4.
    r.LengthMin[3][North] = 5;  // North 3 spades, wants 5
    EXPECT_EQ(LayoutPenalty(r, st), 4);
    // Points count singly, so the 3 above the maximum raise the sum from 4 to 7.
    r.HcpMax[East] = 7;  // 3 points too many
    EXPECT_EQ(LayoutPenalty(r, st), 7);
    r.PairHcpMin = 25;       // NS 20, 5 short
    r.PairLengthMax[0] = 6;  // NS 8 clubs, 2 too many
    EXPECT_EQ(LayoutPenalty(r, st), 7 + 5 + 4);
    r.DistMin[West] = 2;
    r.PairDistMin = 1;
    EXPECT_EQ(LayoutPenalty(r, st), 16 + 2 + 1);
}

// ---------------------------------------------------------------- dealer

// Every card exactly once, 13 a seat.
void ExpectFullDeal(const u16 hands[4][4]) {
    for (int s = 0; s < 4; ++s) {
        u16 all = 0;
        for (int seat = 0; seat < 4; ++seat) {
            // This test has to come before the OR, since a card held by two seats would vanish in
            // the union and the FullSuit check below would still pass.
            EXPECT_EQ(all & hands[seat][s], 0) << "card dealt twice";
            all |= hands[seat][s];
        }
        EXPECT_EQ(all, FullSuit);
    }
    for (int seat = 0; seat < 4; ++seat) {
        // The suit checks show that all 52 cards are placed once but not how they are shared out,
        // so the hand sizes are counted separately.
        int n = 0;
        for (int s = 0; s < 4; ++s) n += std::popcount(unsigned(hands[seat][s]));
        EXPECT_EQ(n, 13);
    }
}

TEST(DealLayout, SessionLayoutsAreWholeDeals) {
    auto g = AsmGlob::Create();
    g->deal.Restrictions.setWidest();
    // The session inputs come from the restrictions, so they are set after setWidest and before
    // the first DealLayout.
    SetSessionDealInputs(*g);
    SetRandomState(*g, 0x12345678u);
    // The state is not reseeded inside the loop, so each layout carries on from where the previous
    // one left the generator.
    for (int i = 0; i < 300; ++i) {
        DealLayout(*g);
        u16 h[4][4];
        LayoutSeatMasks(*g, h);
        ExpectFullDeal(h);
        // A broken rule would tend to fail on many layouts; stopping at the first failing one
        // keeps the report short.
        if (HasFailure()) break;
    }
}

TEST(DealLayout, SamplerInputsAreObeyed) {
    // Sampler-like inputs, 10 cards a seat: the top three trumps played
    // (out of play), a fixed hand for North, West shown out of hearts,
    // East excluded from the club king.
    auto g = AsmGlob::Create();
    DealState& d = g->deal;
    for (u32 seed = 1; seed <= 200; ++seed) {
        // One AsmGlob serves all 200 seeds, so the inputs are written afresh on each pass.
        std::memset(d.CardFixes, 0, sizeof d.CardFixes);
        std::memset(d.SuitClosed, 0, sizeof d.SuitClosed);
        for (int seat = 0; seat < 4; ++seat) {
            // The targets are left fully open, 37 being the most points that 13 cards can hold.
            // What limits the layout is then the fixed, closed and excluded cards.
            d.TargetHcpMin[seat] = 0;
            d.TargetHcpMax[seat] = 37;
            for (int s = 0; s < 4; ++s) {
                d.TargetLenMin[s][seat] = 0;
                d.TargetLenMax[s][seat] = 13;
            }
        }
        // Four cards are out of play, and the remaining 48 make 12 for each of the four seats.
        d.CardsPerHand = 12;
        // Spades A K Q and the club ace are out of play.
        const int out[] = {3 * 13 + 0, 3 * 13 + 1, 3 * 13 + 2, 0 * 13 + 0};
        // A card's index is suit * 13 + rank, with rank 0 the ace and 12 the two, so 3 * 13 + 2 is
        // the queen of spades.
        for (int c : out) d.CardFixes[c] = FixOutOfPlay;
        // North: twelve cards fixed (diamonds 2..9 and hearts 2..5).
        for (int r = 5; r <= 12; ++r) d.CardFixes[1 * 13 + r] = FixToSeat | North;
        // Eight diamonds and these four hearts fill North's twelve places, so every other card
        // must go to the other three seats.
        for (int r = 9; r <= 12; ++r) d.CardFixes[2 * 13 + r] = FixToSeat | North;
        d.SuitClosed[2][West] = 1;
        d.CardFixes[0 * 13 + 1] = FixExcluded(East);
        // Multiplying by an odd constant is one-to-one modulo 2^32, so the small seeds 1 to 200
        // give 200 different states that are spread over the whole word.
        SetRandomState(*g, seed * 2654435761u);
        DealLayout(*g);

        // LayoutMasks fills [suit][seat], the reverse of the [seat][suit] order of
        // LayoutSeatMasks.
        u16 abs[4][4], rel[4][4];
        LayoutMasks(*g, abs, rel);
        SCOPED_TRACE(seed);
        u16 dealt[4] = {};
        for (int seat = 0; seat < 4; ++seat) {
            int n = 0;
            for (int s = 0; s < 4; ++s) {
                EXPECT_EQ(dealt[s] & abs[s][seat], 0);
                dealt[s] |= abs[s][seat];
                n += std::popcount(unsigned(abs[s][seat]));
            }
            EXPECT_EQ(n, 12);
        }
        EXPECT_EQ(dealt[3] & 0x7, 0) << "a played spade was dealt";
        EXPECT_EQ(dealt[0] & 0x1, 0) << "the played club ace was dealt";
        // Bits 5 to 12 are the nine down to the two. Hearts below use bits 9 to 12, the five down
        // to the two.
        EXPECT_EQ(abs[1][North], 0x1FE0);
        EXPECT_EQ(abs[2][North], 0x1E00);
        EXPECT_EQ(abs[2][West], 0) << "a closed suit received a card";
        EXPECT_EQ(abs[0][East] & 0x2, 0) << "an excluded seat got the club king";
        // Relative masks renumber the spades below the three played.
        for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(rel[3][seat], abs[3][seat] >> 3);
        // No diamond is out of play, so relative and absolute ranks agree in that suit.
        EXPECT_EQ(rel[1][North], abs[1][North]);
        if (HasFailure()) break;
    }
}

TEST(DealLayout, TargetsSteerTheDealer) {
    // North 20-22 points with 5 or more spades: the targets alone should
    // meet it in a good share of the layouts (a blind dealer does in
    // under 1%).
    auto g = AsmGlob::Create();
    DealRestrictions& r = g->deal.Restrictions;
    r.setWidest();
    r.HcpMin[North] = 20;
    r.HcpMax[North] = 22;
    r.LengthMin[3][North] = 5;
    // This must follow the changes to r, because DealLayout works from the inputs set here.
    SetSessionDealInputs(*g);
    SetRandomState(*g, 99);
    int met = 0;
    for (int i = 0; i < 2000; ++i) {
        DealLayout(*g);
        u16 h[4][4];
        LayoutSeatMasks(*g, h);
        HandStats st;
        ComputeHandStats(h, st);
        if (LayoutPenalty(r, st) == 0) ++met;
    }
    // More than 200 of 2000 is over a tenth, while a dealer under 1% would meet the restrictions
    // fewer than 20 times. The wide gap keeps the test clear of chance variation.
    EXPECT_GT(met, 200);
}

// ---------------------------------------------------------------- session

struct Session {
    std::unique_ptr<AsmGlob> g = AsmGlob::Create();
    std::vector<std::string> progress;

    // The hook is a plain function with a context pointer, so the object comes back through ctx.
    // The text is copied into a string, and the line need not outlive the call.
    static void OnProgress(void* ctx, const char* line) {
        static_cast<Session*>(ctx)->progress.emplace_back(line);
    }
    Session() {
        // The hook keeps the address of this object, so a Session has to stay where it was
        // constructed for as long as it deals.
        g->hooks.ctx = this;
        g->hooks.progress = OnProgress;
    }
    void deal(int n, int lo, int hi, long tries) { DealSession(*g, n, lo, hi, tries); }
};

TEST(DealSession, VulnerabilityAndDealer) {
    Session s;
    // Vulnerability repeats after 16 boards and the dealer after 4, so 32 boards show the cycle
    // starting again: 17 matches 1, 18 matches 2 and 32 matches 16. Codes 0 to 3 mean none,
    // North-South, East-West and both.
    s.deal(32, 1234, 5678, 1);
    const BoardStore& b = s.g->board;
    EXPECT_EQ(b.BoardCount, 32);
    struct Case {
        int board, vul, dealer;
    };
    const Case cases[] = {
        {1, 0, North},  {2, 1, East},  {3, 2, South},  {4, 3, West},  {8, 0, West},
        {13, 3, North}, {16, 2, West}, {17, 0, North}, {18, 1, East}, {32, 2, West},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.BoardVulnerability[c.board - 1], c.vul) << "board " << c.board;
        EXPECT_EQ(b.BoardDealer[c.board - 1], c.dealer) << "board " << c.board;
    }
}

TEST(DealSession, WidestTakesOneLayoutPerBoard) {
    Session s;
    s.g->deal.Restrictions.setWidest();
    s.deal(8, 777, 4242, 1);
    const BoardStore& b = s.g->board;
    EXPECT_EQ(b.BoardCount, 8);
    // Status 0 marks a board that meets the restrictions, 1 one that does not, and 2 an entry
    // beyond the boards dealt.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(b.BoardStatus[i], 0);
    for (int i = 8; i < MaxBoards; ++i) EXPECT_EQ(b.BoardStatus[i], 2);
    // Exactly 8 x 104 generator steps.
    u32 x = (4242u << 16) | 777u;
    // The state starts with the high seed in the upper word and the low seed in the lower. Eight
    // layouts of 104 steps make 832 in all; an extra try on any board would leave a different
    // state.
    for (int k = 0; k < 8 * 104; ++k) x = RandomStep(x);
    EXPECT_EQ(RandomState(*s.g), x);
    // Board 1 is the first layout from the seeds.
    auto h = AsmGlob::Create();
    SetSessionDealInputs(*h);
    SetRandomState(*h, (4242u << 16) | 777u);
    DealLayout(*h);
    u16 first[4][4];
    LayoutSeatMasks(*h, first);
    for (int seat = 0; seat < 4; ++seat)
        for (int su = 0; su < 4; ++su) EXPECT_EQ(b.BoardHands[0][seat * 4 + su], first[seat][su]);
    EXPECT_TRUE(s.progress.empty()) << "an automatic deal shows no progress";
}

TEST(DealSession, SameSeedsSameSession) {
    Session a, b, c;
    for (Session* s : {&a, &b, &c}) {
        DealRestrictions& r = s->g->deal.Restrictions;
        r.setWidest();
        r.HcpMin[South] = 12;
        r.LengthMin[2][South] = 5;
    }
    // Sessions a and b get identical seeds, while c differs by one in the low seed.
    a.deal(6, 31, 27183, 1000);
    b.deal(6, 31, 27183, 1000);
    c.deal(6, 32, 27183, 1000);
    EXPECT_EQ(std::memcmp(&a.g->board, &b.g->board, sizeof(BoardStore)), 0);
    // Only the hands are compared here, as vulnerability and dealer follow from the board number
    // and agree whatever the seeds.
    EXPECT_NE(
        std::memcmp(a.g->board.BoardHands, c.g->board.BoardHands, sizeof(a.g->board.BoardHands)),
        0);
    EXPECT_EQ(a.progress, b.progress);
}

TEST(DealSession, RestrictedBoardsSatisfiedOrMarked) {
    Session s;
    DealRestrictions& r = s.g->deal.Restrictions;
    r.setWidest();
    r.HcpMin[North] = 20;
    r.HcpMax[North] = 22;
    r.LengthMin[3][North] = 5;
    r.PairHcpMin = 26;
    s.deal(20, 5, 6, 10000);
    const BoardStore& b = s.g->board;
    for (int i = 0; i < 20; ++i) {
        u16 h[4][4];
        for (int seat = 0; seat < 4; ++seat)
            for (int su = 0; su < 4; ++su) h[seat][su] = b.BoardHands[i][seat * 4 + su];
        ExpectFullDeal(h);
        HandStats st;
        ComputeHandStats(h, st);
        const u16 pen = LayoutPenalty(r, st);
        // The status is checked against a penalty recomputed from the stored hands, so the mark
        // and the cards cannot drift apart.
        EXPECT_EQ(b.BoardStatus[i], pen == 0 ? 0 : 1) << "board " << i + 1;
        EXPECT_EQ(pen, 0) << "board " << i + 1 << " should be reachable";
    }
    // Progress after every board; boards 17..20 on the second line.
    ASSERT_EQ(s.progress.size(), 20u);
    EXPECT_EQ(s.progress[0], "O");
    // Each progress entry holds the marks of all boards so far, with a line break after sixteen.
    EXPECT_EQ(s.progress[19], "OOOOOOOOOOOOOOOO\nOOOO");
}

// North and South together hold at most 13 of the 26 spades asked for, so the shortfall is at
// least 13 and the penalty at least 26.
TEST(DealSession, ImpossibleRestrictionKeepsLeastPenaltyFirstMet) {
    // North and South both with 13 spades: no layout meets it.
    const long tries = 300;
    Session s;
    DealRestrictions& r = s.g->deal.Restrictions;
    r.setWidest();
    r.LengthMin[3][North] = 13;
    r.LengthMin[3][South] = 13;
    s.deal(3, 11, 22, tries);

    // Replay the tries by hand: the first layout with the least penalty.
    auto h = AsmGlob::Create();
    h->deal.Restrictions = r;
    SetSessionDealInputs(*h);
    // The state is set once for all three boards, since the session's generator also runs on from
    // board to board.
    SetRandomState(*h, (22u << 16) | 11u);
    for (int board = 0; board < 3; ++board) {
        u16 best[4][4] = {};
        // The start value lies far above the penalties met here, so the first try is taken as
        // best.
        int bestPen = 1 << 20;
        for (long t = 0; t < tries; ++t) {
            DealLayout(*h);
            u16 m[4][4];
            LayoutSeatMasks(*h, m);
            HandStats st;
            ComputeHandStats(m, st);
            const int pen = LayoutPenalty(r, st);
            ASSERT_GT(pen, 0);
            // The strict comparison keeps the earlier of two layouts with equal penalty, as the
            // session must.
            if (pen < bestPen) {
                bestPen = pen;
                std::memcpy(best, m, sizeof best);
            }
        }
        EXPECT_EQ(s.g->board.BoardStatus[board], 1);
        for (int seat = 0; seat < 4; ++seat)
            for (int su = 0; su < 4; ++su)
                EXPECT_EQ(s.g->board.BoardHands[board][seat * 4 + su], best[seat][su])
                    << "board " << board + 1;
    }
    // Equal states show that the session used as many steps as the replay: 3 boards * 300 tries *
    // 104.
    EXPECT_EQ(RandomState(*s.g), RandomState(*h));
    ASSERT_EQ(s.progress.size(), 3u);
    EXPECT_EQ(s.progress[2], "XXX");
}

}  // namespace
