// SuitCombination: a bridge player's count of one suit for one side.
//
// Seats 0 and 1 are ours, 2 and 3 the opponents; in a trick led by seat 0
// the order is 0, 2, 1, 3 (led by 1: 1, 3, 0, 2). Masks are relative: bit
// 0 is the highest card still out. The rules:
//
//   S1 ruff limit. Rounds we can play before an opponent with trumps ruffs:
//      the shorter holding among opponents who hold trumps, 13 when none
//      does, when our top trumps can draw theirs, or in the trump suit.
//   S2 short trumps. A trump holding of at most three cards that the
//      opponents outnumber is not run: each of our trumps counts when the
//      higher trumps outside its hand are fewer than the cards that guard
//      it there (Kx against the ace makes one, KQx two, a bare king none,
//      a bare king opposite the bare ace one between them).
//   S3 top tricks. The most tricks we win in a row from the lead, with
//      the outside entries of the limits (an entry lets the other hand
//      lead; with the lead elsewhere we start in either hand), opponents
//      following low. Each round one hand wins with
//      its highest card and the other plays low or, to unblock, high; a
//      finesse round leads low towards a tenace whose lower card beats
//      everything the fourth hand holds while the second hand keeps the
//      card between (AQ over the king). Only
//      double-dummy finesses that work are taken (the search's meaning:
//      tricks resting on a finesse), and only while the knowledge flag is
//      1; otherwise they are possible tricks for the flags only.
//   S4 cash by force. The same without finesses. Blocked suits (AK
//      opposite Qxxxx with no side entry) lose their length here; what free
//      entries would add is a possible trick for the flags.
//   S5 length tricks. The suit played out high card against high card,
//      a void opponent ruffing our winners while his trumps last: our
//      tricks beyond the free-entry top tricks are length tricks, the tricks
//      lost before the last of them their requirement (7 = none).
//   S6 ruffs. A side-suit hand with trumps, shorter than its partner, can
//      ruff the partner's losers: at most the difference in length and at
//      most its trumps.
//   S7 trump use. In the trump suit each hand's wins in the top line are
//      trumps spent on trump tricks, not available for ruffs. Trumps score
//      without entries, but drawing them needs the lead in a trump hand:
//      the draw count (with the entries) decides the side suits' ruff limit.
// Equal keys give equal results: the analysis reads the key and nothing
// else, which is what lets SuitTable store it.
#include "asmSuitCombination.h"

#include <cstring>

namespace mb {

namespace {

inline u16 Lowest(u16 m) { return m ? u16(1u << LowIndex(m)) : 0; }
inline u16 Highest(u16 m) { return m ? u16(1u << HighIndex(m)) : 0; }

// Our run 0 (cards we hold from the top, in a row) of the combined mask.
int TopRun(u16 ours, int n) {
    int k = 0;
    while (k < n && (ours >> k & 1)) ++k;
    return k;
}

// ------------------------------------------------------------------ S3/S4
// Plain bytes, no initialisers: the memo below is filled on use only.
struct RunVal {
    u8 tricks, fin, w0, w1;
};
// More tricks, then fewer finesses, then (side suits) entries in both
// hands, then more wins in the long hand: trumps are won by the long hand
// so that the short one keeps its trumps to ruff. No preference rests on
// which hand is numbered 0, so a layout seen from either hand counts alike.
inline bool Better(const RunVal& a, const RunVal& b, int longHand, bool trumps) {
    if (a.tricks != b.tricks) return a.tricks > b.tricks;
    if (a.fin != b.fin) return a.fin < b.fin;
    const int ma = a.w0 < a.w1 ? a.w0 : a.w1, mb = b.w0 < b.w1 ? b.w0 : b.w1;
    if (!trumps && ma != mb) return ma > mb;
    return (longHand ? a.w1 : a.w0) > (longHand ? b.w1 : b.w0);
}

struct RunMemo {
    u32 k1, k2;
    RunVal v;
};

struct RunCtx {
    int longHand;    // the longer of our hands (the holder of the top card on equal lengths)
    bool trumps;     // the suit is trumps
    bool finesse;    // finesse rounds allowed
    bool freeLead;   // any hand of ours may lead (entries without limit)
    u16 opp[14][2];  // the opponents' masks after r rounds
    RunMemo memo[512];
    uint64_t used[8];  // one bit per memo slot written in this run
};

// The opponents follow low, so after r rounds each has given up its r
// lowest cards (or all of them): RunCtx::opp.

RunVal Run(RunCtx& c, u16 m0, u16 m1, int lead, int e0, int e1, int rounds, int r);

RunVal Step(RunCtx& c, u16 m0, u16 m1, int winner, bool fin, int e0, int e1, int rounds, int r) {
    RunVal sub = Run(c, m0, m1, winner, e0, e1, rounds - 1, r + 1);
    RunVal v;
    v.tricks = u8(sub.tricks + 1);
    v.fin = u8(sub.fin + (fin ? 1 : 0));
    v.w0 = u8(sub.w0 + (winner == 0));
    v.w1 = u8(sub.w1 + (winner == 1));
    return v;
}

RunVal Run(RunCtx& c, u16 m0, u16 m1, int lead, int e0, int e1, int rounds, int r) {
    RunVal best{};
    if (rounds <= 0 || (m0 | m1) == 0) return best;
    const u32 k1 = u32(m0) | (u32(m1) << 16);
    // With free leads neither the lead nor the entries change the value:
    // the states reached through either winner share one memo slot.
    const u32 k2 = u32(r) | (u32(c.freeLead ? 0 : lead) << 5) | (u32(e0) << 8) | (u32(e1) << 12) |
                   (u32(rounds) << 16);
    const u32 slot = (k1 * 2654435761u ^ k2 * 40503u) >> 23;
    const uint64_t bit = uint64_t(1) << (slot & 63);
    if ((c.used[slot >> 6] & bit) && c.memo[slot].k1 == k1 && c.memo[slot].k2 == k2)
        return c.memo[slot].v;

    const u16 o[2] = {c.opp[r][0], c.opp[r][1]};
    const int oppHigh = HighIndex(u16(o[0] | o[1]));
    const u16 mine[2] = {m0, m1};

    for (int h = 0; h < 2; ++h) {
        // Step 1: who may lead this round.
        int ne0 = e0, ne1 = e1;
        if (!c.freeLead && h != lead) {
            int& e = (h == 0) ? ne0 : ne1;
            if (e <= 0) continue;
            --e;  // an outside entry to hand h
        }
        const u16 mh = mine[h];
        if (!mh) continue;
        const int other = h ^ 1;
        const u16 mo = mine[other];
        auto play = [&](u16 ch, u16 co, int winner, bool fin) {
            // Our higher card of the two takes the trick, whoever meant to.
            if (co && HighIndex(co) < HighIndex(ch))
                winner = other;
            else if (ch && co && HighIndex(ch) < HighIndex(co))
                winner = h;
            u16 n[2];
            n[h] = u16(mh & ~ch);
            n[other] = u16(mo & ~co);
            RunVal v = Step(c, n[0], n[1], winner, fin, ne0, ne1, rounds, r);
            if (Better(v, best, c.longHand, c.trumps)) best = v;
        };
        // Step 2: cash rounds, the leader winning (the partner low or,
        // unblocking, high).
        if (HighIndex(mh) < oppHigh) {
            play(Highest(mh), Lowest(mo), h, false);
            // Only the shorter hand has anything to unblock.
            if (mo && HighIndex(mo) < oppHigh && Highest(mo) != Lowest(mo) &&
                Count16(mo) <= Count16(mh))
                play(Highest(mh), Highest(mo), h, false);
        }
        // Step 3: cash rounds won by the partner (crossing, or overtaking).
        if (mo && HighIndex(mo) < oppHigh && !c.freeLead) {
            play(Lowest(mh), Highest(mo), other, false);
            if (HighIndex(mh) < oppHigh && HighIndex(mo) < HighIndex(mh) &&
                Highest(mh) != Lowest(mh) && Count16(mh) <= Count16(mo))
                play(Highest(mh), Highest(mo), other, false);
        }
        // Step 4: a finesse towards the partner: the second hand plays
        // low, the partner's cheapest card that beats it and all of the
        // fourth hand's cards wins while the second hand keeps a higher one.
        if (c.finesse && mo) {
            const int second = (h == 0) ? 0 : 1;  // opponent seat 2 or 3
            const u16 os = o[second], of = o[second ^ 1];
            const int played = os ? LowIndex(os) : 16;
            const int bound = played < HighIndex(of) ? played : HighIndex(of);
            const int over = HighIndex(os);  // the card we finesse against
            // Only a tenace traps the card: with nothing above it the
            // second hand would simply play it.
            const bool tenace = (mo & ((1u << over) - 1)) != 0;
            int pick = -1;
            for (int i = bound - 1; i > over; --i)
                if (mo >> i & 1) {
                    pick = i;
                    break;
                }
            if (pick >= 0 && os && tenace) play(Lowest(mh), u16(1u << pick), other, true);
        }
    }
    c.used[slot >> 6] |= bit;
    c.memo[slot] = {k1, k2, best};
    return best;
}

// Whether a finesse round can ever come up in a run over m. The
// opponents follow low, so the second hand's highest card stays its
// highest while it holds any; the finesse needs the partner's cards on
// both sides of it, and our cards only go. Without one, a run with
// finesses allowed is the run without them.
bool FinessePossible(const u16 m[4]) {
    for (int h = 0; h < 2; ++h) {
        const u16 os = m[2 + h], mo = m[h ^ 1];
        if (!os) continue;
        const int over = HighIndex(os);
        if ((mo & ((1u << over) - 1)) != 0 && (mo >> (over + 1)) != 0) return true;
    }
    return false;
}

RunVal BestRun(const u16 m[4], bool finesse, int lead, int e0, int e1, int rounds, bool trumps) {
    RunCtx c;
    c.trumps = trumps;
    std::memset(c.used, 0, sizeof c.used);
    c.finesse = finesse;
    c.freeLead = e0 >= 9 && e1 >= 9;
    c.opp[0][0] = m[2];
    c.opp[0][1] = m[3];
    for (int r = 1; r <= rounds && r < 14; ++r) {
        c.opp[r][0] = u16(c.opp[r - 1][0] & ~Lowest(c.opp[r - 1][0]));
        c.opp[r][1] = u16(c.opp[r - 1][1] & ~Lowest(c.opp[r - 1][1]));
    }
    const int l0 = Count16(m[0]), l1 = Count16(m[1]);
    c.longHand = l0 != l1 ? (l1 > l0) : (HighIndex(m[1]) < HighIndex(m[0]));
    RunVal best{};
    for (int h = 0; h < 2; ++h) {
        if (lead != LeadOpponents && lead != h && !c.freeLead) continue;
        // Free leads: hand 1 leading is the same run, never better.
        if (c.freeLead && h == 1) break;
        RunVal v = Run(c, m[0], m[1], h, e0, e1, rounds, 0);
        if (Better(v, best, c.longHand, c.trumps)) best = v;
    }
    return best;
}

// ------------------------------------------------------------------ S5
struct PlayOutVal {
    int wins = 0, lostBefore = 0;
};

// ruffs[i]: the trumps opponent 2 + i may ruff with once void.
PlayOutVal PlayOut(const u16 start[4], const int ruffsIn[2]) {
    u16 m[4] = {start[0], start[1], start[2], start[3]};
    int ruffs[2] = {ruffsIn[0], ruffsIn[1]};
    PlayOutVal v;
    int lost = 0;
    for (int t = 0; t < 13; ++t) {
        const u16 ours = u16(m[0] | m[1]), opp = u16(m[2] | m[3]);
        if (!ours) break;
        bool weWin = HighIndex(ours) < HighIndex(opp);
        int holder = -1;
        if (weWin) {
            // A void opponent with a trump left ruffs what we would win.
            for (int i = 0; i < 2; ++i)
                if (!m[2 + i] && ruffs[i] > 0) {
                    --ruffs[i];
                    weWin = false;
                    break;
                }
        }
        if (weWin || opp) {
            const int side = weWin ? 0 : 2;
            holder = (HighIndex(m[side]) < HighIndex(m[side + 1])) ? side : side + 1;
        }
        for (int s = 0; s < 4; ++s)
            m[s] = u16(m[s] & ~(s == holder ? Highest(m[s]) : Lowest(m[s])));
        if (weWin) {
            ++v.wins;
            v.lostBefore = lost;
        } else {
            ++lost;
        }
    }
    return v;
}

// ------------------------------------------------------------------ S2
int NaturalTricks(const u16 m[4], u8 perHand[2]) {
    int total = 0;
    for (int h = 0; h < 2; ++h) {
        perHand[h] = 0;
        // Partner's higher cards fall on the same rounds as the opponents'.
        const u16 opp = u16(m[2] | m[3] | m[h ^ 1]);
        const int len = Count16(m[h]);
        int t = 0;
        for (int i = 0; i < 13; ++i) {
            if (!(m[h] >> i & 1)) continue;
            const int higher = Count16(u16(opp & ((1u << i) - 1)));
            if (higher < len - t) ++perHand[h];
            ++t;
        }
        total += perHand[h];
    }
    return total;
}

inline u8 Cap(int v, int hi) { return u8(v < 0 ? 0 : (v > hi ? hi : v)); }

}  // namespace

void RemoveRelativeCard(u16 mask[4], int i) {
    const u16 above = u16((1u << i) - 1);
    for (int s = 0; s < 4; ++s) {
        const u16 m = u16(mask[s] & ~(1u << i));
        mask[s] = u16((m & above) | ((m >> 1) & ~above));
    }
}

namespace {

// BestRun through the run table (none: memo null).
RunVal CachedRun(RunRecord* memo, const u16 m[4], bool finesse, int lead, int e0, int e1,
                 int rounds, bool trumps) {
    if (!memo || lead < 0 || lead > 7 || e0 < 0 || e0 > 15 || e1 < 0 || e1 > 15 || rounds < 0 ||
        rounds > 31)
        return BestRun(m, finesse, lead, e0, e1, rounds, trumps);
    const u32 args = 1u | (u32(finesse) << 1) | (u32(lead & 7) << 2) | (u32(e0 & 15) << 5) |
                     (u32(e1 & 15) << 9) | (u32(rounds & 31) << 13) | (u32(trumps) << 18);
    uint64_t a;
    std::memcpy(&a, m, 8);
    const uint64_t h = (a ^ (uint64_t(args) << 40) ^ args) * 0x9E3779B97F4A7C15ull;
    RunRecord& rec = memo[(h >> 48) & (RunTableSize - 1)];
    RunVal v;
    if (rec.Args == args && std::memcmp(rec.Mask, m, sizeof rec.Mask) == 0) {
        std::memcpy(&v, rec.Value, 4);
        return v;
    }
    v = BestRun(m, finesse, lead, e0, e1, rounds, trumps);
    std::memcpy(rec.Mask, m, sizeof rec.Mask);
    rec.Args = args;
    std::memcpy(rec.Value, &v, 4);
    return v;
}

// PlayOut through the same table (bit 19 of the arguments marks it).
PlayOutVal CachedPlayOut(RunRecord* memo, const u16 m[4], const int ruffs[2]) {
    if (!memo || ruffs[0] < 0 || ruffs[0] > 15 || ruffs[1] < 0 || ruffs[1] > 15)
        return PlayOut(m, ruffs);
    const u32 args = 1u | (1u << 19) | (u32(ruffs[0]) << 20) | (u32(ruffs[1]) << 24);
    uint64_t a;
    std::memcpy(&a, m, 8);
    const uint64_t h = (a ^ (uint64_t(args) << 40) ^ args) * 0x9E3779B97F4A7C15ull;
    RunRecord& rec = memo[(h >> 48) & (RunTableSize - 1)];
    PlayOutVal v;
    if (rec.Args == args && std::memcmp(rec.Mask, m, sizeof rec.Mask) == 0) {
        v.wins = rec.Value[0];
        v.lostBefore = rec.Value[1];
        return v;
    }
    v = PlayOut(m, ruffs);
    std::memcpy(rec.Mask, m, sizeof rec.Mask);
    rec.Args = args;
    rec.Value[0] = u8(v.wins);
    rec.Value[1] = u8(v.lostBefore);
    return v;
}

SuitResult Analyse(const SuitKey& k, RunRecord* memo);

}  // namespace

SuitResult AnalyseSuit(const SuitKey& k) { return Analyse(k, nullptr); }

namespace {

SuitResult Analyse(const SuitKey& k, RunRecord* memo) {
    SuitResult r;
    std::memset(&r, 0, sizeof r);
    r.Requirement = NoRequirement;
    const u16* m = k.Mask;
    const int len[4] = {Count16(m[0]), Count16(m[1]), Count16(m[2]), Count16(m[3])};
    const int n = len[0] + len[1] + len[2] + len[3];
    if (len[0] + len[1] == 0) return r;

    // S1 ruff limit.
    int ruffLimit = 13;
    if (!k.TrumpFlag) {
        for (int s = 2; s < 4; ++s)
            if (k.TrumpLen[s] > 0 && len[s] < ruffLimit) ruffLimit = len[s];
        const int theirs = k.TrumpLen[2] > k.TrumpLen[3] ? k.TrumpLen[2] : k.TrumpLen[3];
        if (k.TrumpCount[0] > 0 && k.TrumpCount[0] >= theirs) ruffLimit = 13;
    }
    r.RuffLimit = u8(ruffLimit);
    // Trumps need no entries: a master trump ruffs its way in.
    const bool trumpsFree = k.TrumpFlag != 0;
    const int e0 = (trumpsFree || k.Limit[0] >= NoLimit) ? 9 : k.Limit[0];
    const int e1 = (trumpsFree || k.Limit[1] >= NoLimit) ? 9 : k.Limit[1];

    const bool freeEntries = e0 >= 9 && e1 >= 9;
    const RunVal plainFree =
        CachedRun(memo, m, false, LeadOpponents, 9, 9, ruffLimit, k.TrumpFlag != 0);

    // S4 cash by force, from the lead and with the entries given.
    const RunVal cash =
        freeEntries ? plainFree
                    : CachedRun(memo, m, false, k.LeadCode, e0, e1, ruffLimit, k.TrumpFlag != 0);
    r.Cash = cash.tricks;
    // Drawing trumps, unlike scoring them, needs the lead in a trump hand.
    r.Draw = r.Cash;
    if (trumpsFree && (k.Limit[0] < NoLimit || k.Limit[1] < NoLimit))
        r.Draw = CachedRun(memo, m, false, k.LeadCode, k.Limit[0] < NoLimit ? k.Limit[0] : 9,
                           k.Limit[1] < NoLimit ? k.Limit[1] : 9, ruffLimit, true)
                     .tricks;

    // S2 short trumps.
    const int ourLong = len[0] > len[1] ? len[0] : len[1];
    const int oppLong = len[2] > len[3] ? len[2] : len[3];
    if (k.TrumpFlag && ourLong <= 3 &&
        (ourLong < oppLong || (ourLong == oppLong && len[0] + len[1] + 2 <= len[2] + len[3]))) {
        u8 per[2];
        r.Natural = u8(NaturalTricks(m, per));
        r.ShortTrumps = 1;
        const int run = TopRun(u16(m[0] | m[1]), n);
        r.TopPlain = u8(run < r.Natural ? run : r.Natural);
        r.Top = r.Natural;
        if (r.Cash > r.Top) r.Cash = r.Top;
        if (r.Draw > r.TopPlain) r.Draw = r.TopPlain;
        r.Use[0] = per[0];
        r.Use[1] = per[1];
        r.Wins[0] = per[0];
        r.Wins[1] = per[1];
        r.PlayOut = r.Natural;
        return r;
    }

    // S3 top tricks, with and without finesses, with the entries given and
    // with free entries (the difference is blocked: possible tricks only).
    const bool know = k.Know[0] != 0;
    const bool canFinesse = FinessePossible(m);
    const RunVal finFree =
        canFinesse ? CachedRun(memo, m, true, LeadOpponents, 9, 9, ruffLimit, k.TrumpFlag != 0)
                   : plainFree;
    const RunVal top = freeEntries ? (know ? finFree : plainFree)
                       : know && canFinesse
                           ? CachedRun(memo, m, true, k.LeadCode, e0, e1, ruffLimit,
                                       k.TrumpFlag != 0)
                           : cash;  // the same run as S4's
    r.TopPlain = plainFree.tricks;
    r.TopFree = know ? finFree.tricks : plainFree.tricks;
    r.Top = top.tricks;
    r.Finesse = top.fin > 0;
    r.FinesseRounds = top.fin;
    r.Wins[0] = top.w0;
    r.Wins[1] = top.w1;
    int possible = r.TopFree - r.Top;
    if (!know && finFree.tricks > plainFree.tricks) possible += finFree.tricks - plainFree.tricks;
    r.FlagCount = Cap(possible, 3);
    if (r.Cash > r.Top) r.Cash = r.Top;

    // S5 length tricks, the opponents ruffing while their trumps last.
    int oppRuffs[2] = {0, 0};
    if (ruffLimit < 13)
        for (int i = 0; i < 2; ++i) oppRuffs[i] = k.TrumpLen[2 + i];
    const PlayOutVal po = CachedPlayOut(memo, m, oppRuffs);
    r.PlayOut = u8(po.wins);
    if (po.wins > r.TopFree) {
        r.LengthTricks = u8(po.wins - r.TopFree);
        r.Requirement = Cap(po.lostBefore, 6);
    }
    if (ruffLimit < 13) {
        const int none[2] = {0, 0};
        const PlayOutVal free = CachedPlayOut(memo, m, none);
        const int beyond = free.wins > po.wins ? free.wins - po.wins : 0;
        r.Extra2 = Cap(beyond, 3);
    }

    // S6 ruffs and discards.
    const int suitTricks = r.TopFree + r.LengthTricks;
    for (int h = 0; h < 2; ++h) {
        const int p = h ^ 1;
        if (len[p] <= len[h]) continue;
        const int winsP = suitTricks < len[p] ? suitTricks : len[p];
        r.Discard[h] = Cap((r.Top < len[p] ? r.Top : len[p]) - len[h], 13);
        if (k.TrumpFlag || k.TrumpLen[h] == 0) continue;
        int ruffs = len[p] - len[h];
        const int losers = len[p] - winsP;
        if (losers < ruffs) ruffs = losers;
        if (k.TrumpLen[h] < ruffs) ruffs = k.TrumpLen[h];
        r.Ruff[h] = Cap(ruffs, 13);
    }

    // S7 trump use.
    if (k.TrumpFlag) {
        r.Use[0] = r.Wins[0];
        r.Use[1] = r.Wins[1];
    }
    return r;
}

}  // namespace

bool SuitKeyServes(const SuitRecord& rec, const SuitKey& k) {
    return std::memcmp(rec.Mask, k.Mask, sizeof k.Mask) == 0 &&
           std::memcmp(rec.TrumpLen, k.TrumpLen, 4) == 0 && rec.LeadCode == k.LeadCode &&
           rec.TrumpFlag == k.TrumpFlag && rec.Know[0] == k.Know[0] && rec.Know[1] == k.Know[1] &&
           rec.TrumpCount[0] == k.TrumpCount[0] && rec.TrumpCount[1] == k.TrumpCount[1] &&
           k.Limit[0] >= rec.Limit[0] && k.Limit[1] >= rec.Limit[1];
}

SuitResult SuitCombination(AsmGlob& g, const SuitKey& k) {
    if (!g.horizon.SuitTableEnabled) return AnalyseSuit(k);
    return SuitCombinationAt(g, k, SuitIndex(k));
}

SuitResult SuitCombinationAt(AsmGlob& g, const SuitKey& k, u16 index) {
    auto& h = g.horizon;
    if (!h.SuitTableEnabled) return AnalyseSuit(k);
    ++h.SuitProbes;
    SuitRecord& rec = h.SuitTable[index];
    if (SuitKeyServes(rec, k)) {
        ++h.SuitHits;
        SuitResult r;
        std::memcpy(&r, rec.Result, sizeof r);
        return r;
    }
    // A miss writes the key at once, the results after the analysis.
    std::memcpy(rec.Mask, k.Mask, sizeof k.Mask);
    std::memcpy(rec.TrumpLen, k.TrumpLen, 4);
    rec.Limit[0] = k.Limit[0];
    rec.Limit[1] = k.Limit[1];
    rec.LeadCode = k.LeadCode;
    rec.TrumpFlag = k.TrumpFlag;
    rec.Know[0] = k.Know[0];
    rec.Know[1] = k.Know[1];
    rec.TrumpCount[0] = k.TrumpCount[0];
    rec.TrumpCount[1] = k.TrumpCount[1];
    const SuitResult r = Analyse(k, h.RunTable);
    std::memcpy(rec.Result, &r, sizeof r);
    return r;
}

void ClearSuitTable(AsmGlob& g) {
    for (auto& rec : g.horizon.SuitTable) rec.Mask[0] = EmptyKey;
}

}  // namespace mb
