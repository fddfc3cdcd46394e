// Transposition tables (keys, probes, always-replace stores), the horizon
// value at the leaves and BetterEstimate, which combines the horizon's
// scenarios.
#include <cstring>

#include "asmHorizon.h"
#include "asmSearch.h"

namespace mb {

void ClearTrickTables(AsmGlob& g) {
    for (auto& table : g.search.TrickTable)
        for (SearchRecord& r : table) r.key = EmptyKey;
}

void ClearLeafTable(AsmGlob& g) {
    for (SearchRecord& r : g.search.LeafTable) r.key = EmptyKey;
}

// The table index folds the 16 relative masks and the guess bytes into 16
// bits; the next leader (and for the leaf table the trick's leader) goes
// into the top bits.
u16 SearchTableIndex(const AsmGlob& g, const NextTrickState& next, bool leaf) {
    u32 w[8];
    for (int s = 0; s < 4; ++s) {
        w[2 * s] = u32(next.Mask[s][0]) | (u32(next.Mask[s][1]) << 16);
        w[2 * s + 1] = u32(next.Mask[s][2]) | (u32(next.Mask[s][3]) << 16);
    }
    u32 h = w[0];
    static constexpr int order[7] = {2, 4, 6, 1, 3, 5, 7};
    for (int i : order) h = (h << 1) ^ w[i];
    const u8* go = g.search.GuessOpen;
    h ^= u32(go[0]) | (u32(go[1]) << 8) | (u32(go[2]) << 16) | (u32(go[3]) << 24);
    const u16 high = u16(h >> 16);
    u16 i = u16((h & 0xFFFF) ^ u16((high >> 8) | (high << 8)));
    if (leaf)
        i = u16(i ^ (next.NextLeader * 16384 + g.play.Leader));
    else
        i = u16(i ^ (next.NextLeader * 16384));
    return i;
}

SearchRecord* ProbeTable(AsmGlob& g, SearchRecord* table, const NextTrickState& next, u16 key,
                         bool leaf, bool* hit) {
    SearchRecord& r = table[SearchTableIndex(g, next, leaf)];
    const u16* masks = &next.Mask[0][0];
    const u8* guesses = g.search.GuessOpen;
    *hit = r.key == key && std::memcmp(r.masks, masks, sizeof r.masks) == 0 &&
           std::memcmp(r.guesses, guesses, sizeof r.guesses) == 0;
    if (!*hit) {
        // Always replace: the position takes the record over at once.
        r.key = key;
        std::memcpy(r.masks, masks, sizeof r.masks);
        std::memcpy(r.guesses, guesses, sizeof r.guesses);
    }
    return &r;
}

// The better of two horizon estimates for side 0 or 1.
const u8* BetterEstimate(const u8* x, const u8* y, int side) {
    // Step 1. An empty value loses.
    if (x[0] == 0xFF) return y;
    if (y[0] == 0xFF) return x;

    // Step 2. Edges of the two halves: tricks, plus what is safer.
    auto edge = [&](int h) {
        const int fx = x[h + 3], fy = y[h + 3];
        const int qx = (fx & 3) + 3 - ((fx >> 2) & 3);
        const int qy = (fy & 3) + 3 - ((fy >> 2) & 3);
        int dq = qx - qy;
        if (!(dq > 0 && x[h + 1] >= y[h + 1])) dq = dq - 1 > 0 ? dq - 1 : 0;
        return dq + int(x[h]) - int(y[h]);
    };
    const int e1 = edge(0), e2 = edge(4);
    // Side 1 reads the same rules with the halves exchanged.
    const int m = side ? 4 : 0;  // own half
    const int o = side ? 0 : 4;  // other half
    const int em = side ? e2 : e1;
    const int eo = side ? e1 : e2;
    const int x1 = x[m + 1], y1 = y[m + 1], x2 = x[m + 2], y2 = y[m + 2];
    const int x5 = x[o + 1], y5 = y[o + 1], x6 = x[o + 2], y6 = y[o + 2];

    // Step 3. The edges and the halves' trick bytes decide, in this order.
    if (eo < 0 && x1 > y1) return x;
    if (eo > 0 && x1 < y1) return y;
    if (em + y5 > x5) return x;
    if (em + y5 < x5) return y;
    if (em + y5 - y6 > x5 - x6) return x;
    if (em + y5 - y6 < x5 - x6) return y;
    if (x1 > y1) return x;
    if (x1 < y1) return y;
    if (x1 - x2 > y1 - y2) return x;
    if (x1 - x2 < y1 - y2) return y;
    if (em > 0) return x;
    if (em < 0) return y;
    return eo < 0 ? x : y;
}

// The value beyond the horizon, oriented to the completed trick's
// leader, into Ply[4] bytes 0-7.
void HorizonValue(AsmGlob& g) {
    PlayState& p = g.play;
    SearchState& s = g.search;
    u8* out = reinterpret_cast<u8*>(&s.Ply[4]);
    if (p.TricksLeftMinusOne == 0) {
        // The last trick is valued by itself.
        std::memset(out, 0, 8);
        return;
    }

    // Steps 1 and 2. A leaf: the leaf table first.
    ++s.LeafCount;
    const int next = p.Next.NextLeader;
    SearchRecord* rec = nullptr;
    if (s.MaxSearchTrick != 1) {
        bool hit;
        rec = ProbeTable(g, s.LeafTable, p.Next, u16(next | (p.Leader << 8)), true, &hit);
        if (hit) {
            std::memcpy(out, rec->value, 8);
            return;
        }
    }

    // Step 3. The estimates of the position after the trick.
    HorizonEstimate(g, p.Next, p.TricksLeftMinusOne);
    const u8(*e)[8] = g.horizon.Scenario;

    // Step 4. The next leader's side picks a line, the other side answers.
    const u8* v;
    if (p.Trump == NoTrump) {
        v = e[0];
    } else {
        const u8* r1 = BetterEstimate(e[10], e[11], 0);
        const u8* r2 = BetterEstimate(e[13], e[14], 0);
        const u8* r3 = BetterEstimate(e[16], e[17], 0);
        const u8* s1 = BetterEstimate(BetterEstimate(e[0], e[1], 1), e[2], 1);
        const u8* s2 = BetterEstimate(BetterEstimate(e[3], e[4], 1), e[5], 1);
        const u8* s3 = BetterEstimate(BetterEstimate(e[6], e[7], 1), e[8], 1);
        const u8* s4 = BetterEstimate(BetterEstimate(r1, r2, 1), r3, 1);
        v = BetterEstimate(BetterEstimate(s1, s2, 0), BetterEstimate(s3, s4, 0), 0);
    }

    // Step 5. Orient to the trick's leader and keep it.
    if (SideOf(p.Leader) != SideOf(next)) {
        std::memcpy(out, v + 4, 4);
        std::memcpy(out + 4, v, 4);
    } else {
        std::memcpy(out, v, 8);
    }
    if (rec) std::memcpy(rec->value, out, 8);
}

}  // namespace mb
