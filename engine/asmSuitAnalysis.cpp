// SuitAnalysis: the suits of a position counted for one side.
//
//   A1 entries. The first pass runs every suit with free entries (limits
//      10, 10); each later pass gives a suit, as limits, the tricks each
//      hand wins in the other suits where its partner can lead low to it
//      (its entries, at most 7: a winner nobody can reach is none), and passes
//      repeat while the limits change (at most ten). The trump suit goes
//      first in each pass: its top and total tricks are the trump counts
//      of the side suits' keys.
//   A2 knowledge. A suit's flags are 0 when a hand of the side has shown
//      out of it, or when the side is the defending side of SeatToMove;
//      finesses are then not taken for granted.
//   A3 ruffs. Ruffs count in the hand with fewer trumps (in both when the
//      trumps are even), and in both hands in the side's ruff suits; each
//      hand ruffs with the trumps its trump tricks leave it, suits from
//      spades down. Ruffs left out are kept per hand for the scenarios.
//   A4 limits in the key are cut to the suit's longer holding of ours: a
//      hand cannot use more entries than it has rounds to play.
#include "asmSuitAnalysis.h"

#include <cstring>

namespace mb {

namespace {
constexpr u8 NewOf[4] = {3, 2, 0, 1};  // Rotate: old seat -> new seat
inline u8 Min8(int a, int b) { return u8(a < b ? a : b); }
}  // namespace

EstPos MakeEstPos(const NextTrickState& pos) {
    EstPos p;
    p.Leader = pos.NextLeader;
    for (int s = 0; s < 4; ++s) {
        p.RealSeat[s] = u8(s);
        p.CardsLeft[s] = pos.SuitCardsLeft[s];
        for (int h = 0; h < 4; ++h) {
            p.Len[s][h] = pos.Length[s][h];
            p.Mask[s][h] = pos.Mask[s][h];
        }
    }
    return p;
}

void Rotate(EstPos& p, u8* tl) {
    EstPos q = p;
    for (int old = 0; old < 4; ++old) {
        const int n = NewOf[old];
        q.RealSeat[n] = p.RealSeat[old];
        for (int s = 0; s < 4; ++s) {
            q.Len[s][n] = p.Len[s][old];
            q.Mask[s][n] = p.Mask[s][old];
        }
    }
    q.Leader = NewOf[p.Leader];
    p = q;
    if (tl) {
        u8 t[4];
        for (int old = 0; old < 4; ++old) t[NewOf[old]] = tl[old];
        std::memcpy(tl, t, 4);
    }
}

void RemoveLowest(EstPos& p, int suit, int seat) {
    const u16 m = p.Mask[suit][seat];
    if (!m) return;
    RemoveRelativeCard(p.Mask[suit], LowIndex(m));
    --p.Len[suit][seat];
    --p.CardsLeft[suit];
}

namespace {

bool SamePos(const EstPos& a, const EstPos& b) {
    return a.Leader == b.Leader && std::memcmp(a.RealSeat, b.RealSeat, 4) == 0 &&
           std::memcmp(a.CardsLeft, b.CardsLeft, 4) == 0 &&
           std::memcmp(a.Len, b.Len, sizeof a.Len) == 0 &&
           std::memcmp(a.Mask, b.Mask, sizeof a.Mask) == 0;
}

// What a call probed: the records, and whether it rewrote one of them.
struct ProbeLog {
    bool clean = true;
    int n = 0;
    u16 seen[AnalysisReuse::MaxProbes];
};

inline uint64_t FilterBit(u16 idx) { return uint64_t(1) << ((idx * 40503u) >> 10 & 63); }

// Whether entry e may be replayed: no record it probed written since.
bool StillServes(const AnalysisReuse& memo, const AnalysisReuse::Entry& e, u32 misses) {
    if (e.MissesAfter == misses) return true;
    // Every write since must be in the log (it is unless the log is full).
    if (memo.NWrites >= u32(AnalysisReuse::LogSize) ||
        memo.NWrites - e.WriteMark != misses - e.MissesAfter)
        return false;
    for (u32 i = e.WriteMark; i < memo.NWrites; ++i) {
        const u16 w = memo.Writes[i];
        if (!(e.Filter & FilterBit(w))) continue;
        for (int j = 0; j < e.NProbed; ++j)
            if (e.Probed[j] == w) return false;
    }
    return true;
}

SideAnalysis Analyse(AsmGlob& g, const EstPos& p0, int side, const u8 tl0[4], const u8 pair[2],
                     int leadHand, int tricksLeft, ProbeLog& log);

}  // namespace

SideAnalysis SuitAnalysis(AsmGlob& g, const EstPos& p0, int side, const u8 tl0[4], const u8 pair[2],
                          int leadHand, int tricksLeft) {
    auto& h = g.horizon;
    AnalysisReuse* memo = h.SuitTableEnabled ? h.Reuse : nullptr;
    ProbeLog log;
    if (!memo) return Analyse(g, p0, side, tl0, pair, leadHand, tricksLeft, log);
    const u32 misses = h.SuitProbes - h.SuitHits;
    for (int i = 0; i < memo->Count; ++i) {
        const AnalysisReuse::Entry& e = memo->E[i];
        if (e.Side != side || e.Lead != leadHand || e.N != tricksLeft ||
            std::memcmp(e.Tl, tl0, 4) != 0 || e.Pair[0] != pair[0] || e.Pair[1] != pair[1] ||
            !SamePos(e.Pos, p0))
            continue;
        if (!StillServes(*memo, e, misses)) break;  // a record it read has changed
        h.SuitProbes += e.Probes;
        h.SuitHits += e.Probes;
        return e.Result;
    }
    const u32 probes = h.SuitProbes;
    const SideAnalysis a = Analyse(g, p0, side, tl0, pair, leadHand, tricksLeft, log);
    if (log.clean && tricksLeft >= 0 && tricksLeft < 256) {
        // One entry per argument set: a stale one for the same arguments
        // is replaced in place.
        int slot = -1;
        for (int i = 0; i < memo->Count && slot < 0; ++i) {
            const AnalysisReuse::Entry& e = memo->E[i];
            if (e.Side == side && e.Lead == leadHand && e.N == tricksLeft &&
                std::memcmp(e.Tl, tl0, 4) == 0 && e.Pair[0] == pair[0] && e.Pair[1] == pair[1] &&
                SamePos(e.Pos, p0))
                slot = i;
        }
        if (slot < 0) {
            if (memo->Count < AnalysisReuse::Size) {
                slot = memo->Count++;
            } else {
                slot = memo->Next;
                memo->Next = (memo->Next + 1) % AnalysisReuse::Size;
            }
        }
        AnalysisReuse::Entry& e = memo->E[slot];
        e.Pos = p0;
        e.Side = u8(side);
        e.Lead = u8(leadHand);
        e.N = u8(tricksLeft);
        std::memcpy(e.Tl, tl0, 4);
        e.Pair[0] = pair[0];
        e.Pair[1] = pair[1];
        e.MissesAfter = h.SuitProbes - h.SuitHits;
        e.WriteMark = memo->NWrites;
        e.Probes = h.SuitProbes - probes;
        e.NProbed = u8(log.n);
        e.Filter = 0;
        for (int i = 0; i < log.n; ++i) {
            e.Probed[i] = log.seen[i];
            e.Filter |= FilterBit(log.seen[i]);
        }
        e.Result = a;
    }
    return a;
}

namespace {

SideAnalysis Analyse(AsmGlob& g, const EstPos& p0, int side, const u8 tl0[4], const u8 pair[2],
                     int leadHand, int tricksLeft, ProbeLog& log) {
    SideAnalysis a;
    std::memset(&a, 0, sizeof a);
    a.LenSuit[0] = a.LenSuit[1] = NoSuit;
    EstPos p = p0;
    u8 tl[4];
    std::memcpy(tl, tl0, 4);
    if (side == 1) Rotate(p, tl);
    const int trump = g.play.Trump;

    // A2 knowledge flags per suit.
    const int mover = g.play.SeatToMove;
    const bool moverDefends = SideOf(mover) != SideOf(g.contract.Declarer);
    const bool sideIsMoverDefence = moverDefends && SideOf(p.RealSeat[0]) == SideOf(mover);
    u8 know[4];
    for (int s = 0; s < 4; ++s) {
        const bool shown = g.play.ShownOut[s][p.RealSeat[0]] || g.play.ShownOut[s][p.RealSeat[1]];
        know[s] = (shown || sideIsMoverDefence) ? 0 : 1;
    }

    // A1 passes over the suits, the trump suit first.
    u8 lim[4][2];
    std::memset(lim, NoLimit, sizeof lim);
    int order[4], no = 0;
    if (trump < 4) order[no++] = trump;
    for (int s = 3; s >= 0; --s)
        if (s != trump) order[no++] = s;
    u8 tc[2] = {0, 0};
    auto makeKey = [&](int s, SuitKey& k) {
        std::memset(&k, 0, sizeof k);
        const bool isTrump = s == trump;
        for (int h = 0; h < 4; ++h) {
            k.Mask[h] = p.Mask[s][h];
            k.TrumpLen[h] = isTrump ? 0 : tl[h];
        }
        // A4 limits cut to the rounds the suit has.
        const int longer = p.Len[s][0] > p.Len[s][1] ? p.Len[s][0] : p.Len[s][1];
        k.Limit[0] = Min8(lim[s][0], longer);
        k.Limit[1] = Min8(lim[s][1], longer);
        k.LeadCode = u8(leadHand);
        k.TrumpFlag = isTrump ? 1 : 0;
        k.Know[0] = k.Know[1] = know[s];
        if (!isTrump) {
            k.TrumpCount[0] = tc[0];
            k.TrumpCount[1] = tc[1];
        }
    };
    const bool table = g.horizon.SuitTableEnabled != 0;
    // The records this call has probed: a miss that rewrites one of them
    // makes the call unfit for replay (see AnalysisReuse).
    AnalysisReuse* reuse = g.horizon.Reuse;
    auto probe = [&](const SuitKey& k, u16 idx) {
        const u32 hits = g.horizon.SuitHits;
        const SuitResult r = SuitCombinationAt(g, k, idx);
        if (g.horizon.SuitHits == hits) {
            for (int i = 0; i < log.n; ++i)
                if (log.seen[i] == idx) log.clean = false;
            if (reuse && reuse->NWrites < u32(AnalysisReuse::LogSize))
                reuse->Writes[reuse->NWrites++] = idx;
        }
        if (log.n < AnalysisReuse::MaxProbes)
            log.seen[log.n++] = idx;
        else
            log.clean = false;
        return r;
    };
    for (int pass = 0; pass < 10; ++pass) {
        a.Passes = u8(pass + 1);
        // The keys of a group are built and their records fetched before
        // the first lookup; the lookups keep their order (trump suit, then
        // spades down). The side suits' keys need the trump counts.
        SuitKey keys[4];
        u16 index[4];
        bool live[4];
        for (int i = 0; i < 4; ++i) {
            const int s = order[i];
            live[i] = p.Len[s][0] + p.Len[s][1] != 0;
            if (!live[i]) {
                SuitResult& r = a.Res[s];
                std::memset(&r, 0, sizeof r);
                r.Requirement = NoRequirement;
            }
        }
        int i = 0;
        if (trump < 4) {
            if (live[0]) {
                makeKey(trump, keys[0]);
                if (table) index[0] = SuitIndex(keys[0]);
                SuitResult& r = a.Res[trump];
                r = table ? probe(keys[0], index[0]) : SuitCombination(g, keys[0]);
                // Our trump counts only mean something when we hold trumps.
                const bool ours = tl[0] + tl[1] > 0;
                tc[0] = ours ? Min8(r.Draw, 7) : 0;
                tc[1] = ours ? Min8(r.Top + r.LengthTricks, 7) : 0;
            }
            i = 1;
        }
        for (int j = i; j < 4; ++j) {
            if (!live[j]) continue;
            makeKey(order[j], keys[j]);
            if (table) {
                index[j] = SuitIndex(keys[j]);
                PrefetchSuitRecord(g, index[j]);
            }
        }
        for (int j = i; j < 4; ++j) {
            if (!live[j]) continue;
            a.Res[order[j]] = table ? probe(keys[j], index[j]) : SuitCombination(g, keys[j]);
        }
        // The entries each hand finds outside each suit: its wins in a
        // suit in which the partner can lead low to it.
        int entry[4][2];
        for (int t = 0; t < 4; ++t)
            for (int h = 0; h < 2; ++h) {
                const u16 mine = p.Mask[t][h], partner = p.Mask[t][h ^ 1];
                const int hi = HighIndex(mine);
                const int below = mine ? Count16(u16(partner & ~((2u << hi) - 1))) : 0;
                entry[t][h] = Min8(a.Res[t].Wins[h], below);
            }
        bool changed = false;
        for (int s = 0; s < 4; ++s)
            for (int h = 0; h < 2; ++h) {
                int e = 0;
                for (int t = 0; t < 4; ++t)
                    if (t != s) e += entry[t][h];
                const u8 v = Min8(e, 7);
                if (v != lim[s][h]) changed = true;
                lim[s][h] = v;
            }
        if (!changed) break;
    }

    // Totals over the side suits.
    int topTotal = 0, finesse = 0, sure = 0, wins[2] = {0, 0};
    for (int s = 0; s < 4; ++s) {
        const SuitResult& r = a.Res[s];
        wins[0] += r.Wins[0];
        wins[1] += r.Wins[1];
        if (s == trump) continue;
        topTotal += r.Top;
        if (r.Finesse && r.Top > r.Cash) finesse += r.Top - r.Cash;
        sure += r.Top < r.Cash ? r.Top : r.Cash;
        a.FlagSum = u8(a.FlagSum + r.FlagCount);
        a.Extra2Sum = u8(a.Extra2Sum + r.Extra2);
    }
    int longestTrump = 0;
    if (trump < 4)
        for (int h = 0; h < 4; ++h)
            if (tl[h] > longestTrump) longestTrump = tl[h];
    int bound = tricksLeft - longestTrump;
    if (topTotal < bound) bound = topTotal;
    bound -= sure;
    if (bound < 0) bound = 0;
    a.TopTotal = u8(topTotal);
    a.Finesses = Min8(finesse, bound);
    a.Grade = u8((wins[0] > 0) + (wins[1] > 0));

    // A3 ruffs.
    if (trump < 4) {
        const SuitResult& tr = a.Res[trump];
        a.TrumpTop = tr.Top;
        a.TrumpLength = tr.LengthTricks;
        a.TrumpUse[0] = tr.Use[0];
        a.TrumpUse[1] = tr.Use[1];
        int left[2];
        for (int h = 0; h < 2; ++h) {
            left[h] = tl[h] - tr.Use[h];
            if (left[h] < 0) left[h] = 0;
        }
        for (int s = 3; s >= 0; --s) {
            if (s == trump) continue;
            const bool inPair = s == pair[0] || s == pair[1];
            int counted = 0;
            for (int h = 0; h < 2; ++h) {
                const int want = a.Res[s].Ruff[h];
                a.RuffPotential[h] = Min8(a.RuffPotential[h] + want, 13);
                const bool allowed = inPair || tl[h] <= tl[h ^ 1];
                if (!allowed) {
                    a.PerHand[h][2] = Min8(a.PerHand[h][2] + want, 13);
                    continue;
                }
                const int x = want < left[h] ? want : left[h];
                left[h] -= x;
                a.Ruffs[s][h] = u8(x);
                a.HandRuffs[h] = u8(a.HandRuffs[h] + x);
                a.PerHand[h][0] = Min8(a.PerHand[h][0] + (want - x), 13);
                counted += x;
            }
            if (counted > 0) {
                ++a.RuffSuitCount;
                if (a.Res[s].Top > 0) ++a.RuffTopSuits;
            }
        }
        for (int h = 0; h < 2; ++h)
            for (int s = 0; s < 4; ++s) {
                if (s == trump) continue;
                a.PerHand[h][1] = Min8(a.PerHand[h][1] + a.Res[s].Discard[h], 13);
                if (p.Len[s][h] == 0 && tl[h] > 0) ++a.PerHand[h][3];
            }
        // Trump counts and conditions, when the side holds trumps.
        if (tl[0] + tl[1] > 0) {
            const int ours = tl[0] > tl[1] ? tl[0] : tl[1];
            const int theirs = tl[2] > tl[3] ? tl[2] : tl[3];
            a.TopTrumps = tr.TopPlain;
            a.AllTrumps = u8(tr.Top + tr.LengthTricks);
            a.TrumpLoser = (theirs > a.TopTrumps && ours > a.TopTrumps) ? 1 : 0;
            const u16 oppTrumps = u16(p.Mask[trump][2] | p.Mask[trump][3]);
            const int diff = tl[0] > tl[1] ? tl[0] - tl[1] : tl[1] - tl[0];
            if (oppTrumps & 1)
                a.TrumpCondition = 1;
            else if (a.TopTrumps < theirs)
                a.TrumpCondition = 2;
            else if (diff <= 1 && tl[0] > 0 && tl[1] > 0)
                a.TrumpCondition = 3;
        }
    }

    // Length suits: most length tricks, then the lower requirement, then
    // the suit met first from spades down.
    for (int pick = 0; pick < 2; ++pick) {
        int best = NoSuit;
        for (int s = 3; s >= 0; --s) {
            if (s == trump || s == a.LenSuit[0]) continue;
            const SuitResult& r = a.Res[s];
            if (r.LengthTricks == 0) continue;
            if (best == NoSuit || r.LengthTricks > a.Res[best].LengthTricks ||
                (r.LengthTricks == a.Res[best].LengthTricks &&
                 r.Requirement < a.Res[best].Requirement))
                best = s;
        }
        a.LenSuit[pick] = u8(best);
    }
    return a;
}

}  // namespace

}  // namespace mb
