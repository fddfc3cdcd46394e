#include "mbExpert.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "engine/asmClaim.h"
#include "engine/asmConv.h"
#include "engine/asmDecide.h"
#include "engine/asmKnow.h"
#include "engine/asmSample.h"

namespace mb {

namespace {

// When the Expert cannot decide (no solver, or no layout it could
// solve) the engine's own choice plays rather than no card at all.
bool ChooseHook(void* ctx, AsmGlob& g, int& suit, int& absRank) {
    return static_cast<Expert*>(ctx)->Choose(g, suit, absRank) || DecideCard(g, suit, absRank);
}

// Absolute mask of a relative mask among the cards still out in a suit.
u16 AbsoluteMask(u16 remaining, u16 rel) {
    u16 out = 0;
    for (u16 m = rel; m; m &= u16(m - 1)) {
        const int r = AbsRankOfRel(remaining, std::countr_zero(unsigned(m)));
        if (r < 13) out |= u16(1u << r);
    }
    return out;
}

int Hcp(u16 abs) { return MaskHcp(abs); }

// The statistics of one card over the layouts.
struct CardScore {
    int goal = 0;    // layouts where it makes (or defeats) the contract
    int tricks = 0;  // the side's tricks, summed
    int layouts = 0;
};
// Making (or defeating) the contract first, then tricks. A lead in the
// contract's count smaller than margin layouts is taken for the layouts'
// noise, and the tricks decide. The plain sampler counts tricks only.
bool Better(const CardScore& a, const CardScore& b, bool plain, int margin) {
    if (!plain && std::abs(a.goal - b.goal) >= margin) return a.goal > b.goal;
    if (a.tricks != b.tricks) return a.tricks > b.tricks;
    return !plain && a.goal > b.goal;
}

// A seat's points at the start of the trick: as announced (the true
// count) less those of the cards it played in earlier tricks.
int PointsAtTrickStart(const AsmGlob& g, int seat) {
    const PlayState& p = g.play;
    int played = 0;
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r) {
            const u8 f = p.PlayedCards[s * 13 + r];
            if ((f & PlayedBit) && (f & 3) == seat && !(p.RemainingCards[s] & (1u << r)))
                played += HcpOfRank(r);
        }
    return g.know.AnnouncedHcpMin[seat] - played;
}

// The working layout keeps every hidden seat's points and shown voids.
bool LayoutFitsShown(const AsmGlob& g) {
    const PlayState& p = g.play;
    const int mover = p.SeatToMove;
    const bool beforeDummy = p.TricksLeftMinusOne == 12 && p.TrickPos == 0;
    const int seen = beforeDummy ? -1 : (mover == p.Dummy ? PartnerOf(mover) : p.Dummy);
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == mover || seat == seen) continue;
        int hcp = 0;
        for (int s = 0; s < 4; ++s) {
            if (p.ShownOut[s][seat] && p.TrickStartMask[s][seat]) return false;
            hcp += Hcp(AbsoluteMask(p.RemainingCards[s], p.TrickStartMask[s][seat]));
        }
        if (hcp != PointsAtTrickStart(g, seat)) return false;
    }
    return true;
}

void Breathe(void* g) { static_cast<AsmGlob*>(g)->Pump(); }

// The choice is settled when no card has been worth more than the best
// one on any layout solved so far: the rest of the layouts would mostly
// confirm it, at the price of the longest solves of the deal.
bool Settled(const PlayState& p, int best, const dd::CardValues* values, size_t n) {
    const int s = best / 13, r = AbsRankOfRel(p.RemainingCards[s], best % 13);
    for (size_t i = 0; i < n; ++i) {
        const int8_t t = values[i].tricks[s * 13 + r];
        for (int8_t other : values[i].tricks)
            if (other > t) return false;
    }
    return true;
}

// The decision is close when the best card leads the next card that is
// not its equal on every layout by less than hundredths of a trick a
// layout (the contract's count aside).
bool Close(const PlayState& p, int mover, int best, const CardScore* score,
           const dd::CardValues* values, size_t n, int hundredths) {
    auto abs = [&](int c) {
        return (c / 13) * 13 + AbsRankOfRel(p.RemainingCards[c / 13], c % 13);
    };
    const int b = abs(best);
    int gap = -1;
    for (int c = 0; c < 52; ++c) {
        if (c == best || !score[c].layouts || !((p.RealMask[c / 13][mover] >> (c % 13)) & 1))
            continue;
        const int a = abs(c);
        bool same = true;
        for (size_t i = 0; i < n && same; ++i) same = values[i].tricks[a] == values[i].tricks[b];
        if (same) continue;
        const int d = score[best].tricks - score[c].tricks;
        if (gap < 0 || d < gap) gap = d;
    }
    return gap >= 0 && gap * 100 < hundredths * int(n);
}

}  // namespace

Expert::Expert(ExpertConfig config) : config_(config) {
    positions_.reserve(size_t(std::max({config_.layouts, config_.leadLayouts, config_.earlyLayouts,
                                        config_.everyLayout}) +
                              std::max(0, config_.closeLayouts)));
    values_.reserve(positions_.capacity());
    spare_.reserve(positions_.capacity());
}

void Expert::Install(AsmGlob& g) {
    g.hooks.choose = ChooseHook;
    g.hooks.chooseCtx = this;
}

void Expert::Remove(AsmGlob& g) {
    g.hooks.choose = nullptr;
    g.hooks.chooseCtx = nullptr;
}

void SetExpertLevel(AsmGlob& g, int level) {
    static Expert shared;
    if (level >= ExpertLevel)
        shared.Install(g);
    else
        Expert::Remove(g);
}

// The working layout (play.TrickStartMask, relative) as a solver position:
// absolute hands without the cards already in the current trick.
bool Expert::AddPosition(const AsmGlob& g) {
    const PlayState& p = g.play;
    dd::Position pos;
    pos.strain = p.Trump;
    pos.leader = p.Leader;
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s)
            pos.hands[seat][s] = AbsoluteMask(p.RemainingCards[s], p.TrickStartMask[s][seat]);
    pos.trickCards = p.TrickPos;
    for (int k = 0; k < p.TrickPos; ++k) {
        const int seat = SeatOrder[p.Leader][k];
        const int s = p.TrickSuit[seat];
        const int r = AbsRankOfRel(p.RemainingCards[s], p.TrickRank[seat]);
        if (r > 12 || !(pos.hands[seat][s] & (1u << r))) return false;  // not this seat's card
        pos.hands[seat][s] &= u16(~(1u << r));
        pos.trickSuit[k] = s;
        pos.trickRank[k] = r;
    }
    positions_.push_back(pos);
    return true;
}

// One uniform layout of the hidden cards: the shown voids kept, each
// hidden seat's points as announced less the points it has played in
// earlier tricks. Written as the sampler writes its layouts.
namespace {

// What the plain sampler deals: the cards out of sight (suit * 16 +
// relative rank) and what each hidden seat must receive: its count, its
// points, the cards it put in this trick.
struct HiddenCards {
    int mover = 0, seen = -1;
    int hidden[3] = {}, nh = 0;
    u8 pool[52] = {};
    int np = 0;
    int need[4] = {}, points[4] = {};
    u16 fixed[4][4] = {};
};

void FindHiddenCards(const AsmGlob& g, HiddenCards& h) {
    const PlayState& p = g.play;
    h.mover = p.SeatToMove;
    const bool beforeDummy = p.TricksLeftMinusOne == 12 && p.TrickPos == 0;
    h.seen = beforeDummy ? -1 : (h.mover == p.Dummy ? PartnerOf(h.mover) : p.Dummy);
    for (int seat = 0; seat < 4; ++seat)
        if (seat != h.mover && seat != h.seen) h.hidden[h.nh++] = seat;
    for (int k = 0; k < h.nh; ++k) {
        const int seat = h.hidden[k];
        for (int s = 0; s < 4; ++s) h.need[seat] += p.RealLength[s][seat];
        h.points[seat] = PointsAtTrickStart(g, seat);
    }
    for (int k = 0; k < p.TrickPos; ++k) {
        const int seat = SeatOrder[p.Leader][k];
        if (seat == h.mover || seat == h.seen) continue;
        h.fixed[p.TrickSuit[seat]][seat] |= u16(1u << p.TrickRank[seat]);
        --h.need[seat];
    }
    for (int s = 0; s < 4; ++s) {
        u16 out = u16(((1u << p.SuitCardsLeft[s]) - 1) & ~p.RealMask[s][h.mover] &
                      ~(h.seen >= 0 ? p.RealMask[s][h.seen] : 0));
        for (int k = 0; k < h.nh; ++k) out &= u16(~h.fixed[s][h.hidden[k]]);
        for (u16 m = out; m; m &= u16(m - 1))
            h.pool[h.np++] = u8(s * 16 + std::countr_zero(unsigned(m)));
    }
}

// A hidden hand's cards keep its shown voids and its points.
bool HandFits(const AsmGlob& g, const HiddenCards& h, int seat, const u16 mask[4][4]) {
    const PlayState& p = g.play;
    int hcp = 0;
    for (int s = 0; s < 4; ++s) {
        if (p.ShownOut[s][seat] && mask[s][seat]) return false;
        hcp += Hcp(AbsoluteMask(p.RemainingCards[s], mask[s][seat]));
    }
    return hcp == h.points[seat];
}

// mask as the working layout, the mover and the seen hand as they are.
void WriteLayout(PlayState& p, const HiddenCards& h, const u16 mask[4][4]) {
    for (int s = 0; s < 4; ++s)
        for (int seat = 0; seat < 4; ++seat) {
            const bool known = seat == h.mover || seat == h.seen;
            const u16 m = known ? p.RealMask[s][seat] : mask[s][seat];
            p.TrickStartMask[s][seat] = m;
            p.TrickStartLength[s][seat] = u8(std::popcount(unsigned(m)));
        }
}

}  // namespace

bool SamplePlainLayout(AsmGlob& g, u32& seed) {
    PlayState& p = g.play;
    HiddenCards h;
    FindHiddenCards(g, h);
    const int nh = h.nh, np = h.np;
    const int* hidden = h.hidden;
    const int* need = h.need;
    u8* pool = h.pool;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    u16 mask[4][4];
    constexpr int kAttempts = 20000;
    bool met = false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // A shuffle handed out seat by seat; a layout that breaks a shown
        // void or misses a seat's points is drawn again. Every card is
        // handed out even then, so that the last draw is a whole layout.
        for (int i = np - 1; i > 0; --i) std::swap(pool[i], pool[next() % u32(i + 1)]);
        std::memcpy(mask, h.fixed, sizeof mask);
        bool ok = true;
        for (int i = 0, k = 0, left = nh ? need[hidden[0]] : 0; i < np; ++i) {
            while (left == 0 && k + 1 < nh) left = need[hidden[++k]];
            const int seat = hidden[k], s = pool[i] >> 4, r = pool[i] & 15;
            ok = ok && !p.ShownOut[s][seat];
            mask[s][seat] |= u16(1u << r);
            --left;
        }
        for (int k = 0; k < nh && ok; ++k) ok = HandFits(g, h, hidden[k], mask);
        if (!ok && attempt + 1 < kAttempts) continue;
        met = ok;
        WriteLayout(p, h, mask);
        break;
    }
    return met;
}

int Expert::AddEveryLayout(AsmGlob& g, int cap) {
    PlayState& p = g.play;
    HiddenCards h;
    FindHiddenCards(g, h);
    if (h.nh != 2 || h.np > 20) return -1;
    const int a = h.hidden[0], b = h.hidden[1], k = h.need[a];
    if (k < 0 || k > h.np) return -1;
    // Subsets of the pool of a's size, in increasing order (Gosper); a
    // first pass counts those that fit, so that none is added beyond cap.
    auto each = [&](auto&& f) {
        const u32 end = 1u << h.np;
        for (u32 set = k ? (1u << k) - 1 : 0;;) {
            u16 mask[4][4];
            std::memcpy(mask, h.fixed, sizeof mask);
            for (int i = 0; i < h.np; ++i)
                mask[h.pool[i] >> 4][(set >> i) & 1 ? a : b] |= u16(1u << (h.pool[i] & 15));
            if (HandFits(g, h, a, mask) && HandFits(g, h, b, mask) && !f(mask)) return false;
            if (set == 0) break;
            const u32 c = set & (0u - set), r = set + c;
            set = (((r ^ set) >> 2) / c) | r;
            if (set >= end) break;
        }
        return true;
    };
    int count = 0;
    if (!each([&](const u16(*)[4]) { return ++count <= cap; })) return -1;
    if (count == 0) return 0;
    each([&](const u16(*mask)[4]) {
        WriteLayout(p, h, mask);
        AddPosition(g);
        return true;
    });
    return count;
}

bool Expert::Choose(AsmGlob& g, int& suit, int& absRank) {
    PlayState& p = g.play;
    // 1. The real position, kept while the layouts overwrite the working one.
    std::memcpy(p.RealMask, p.TrickStartMask, sizeof p.RealMask);
    std::memcpy(p.RealLength, p.TrickStartLength, sizeof p.RealLength);
    p.SeatToMove = SeatOrder[p.Leader][p.TrickPos];
    const int mover = p.SeatToMove;
    const int led = p.TrickPos ? p.TrickSuit[p.Leader] : -1;
    const bool follows = led >= 0 && p.RealMask[led][mover];
    int legal = 0, onlySuit = -1, onlyRel = -1;
    for (int s = 0; s < 4; ++s) {
        if (follows && s != led) continue;
        for (u16 m = p.RealMask[s][mover]; m; m &= u16(m - 1)) {
            ++legal;
            onlySuit = s;
            onlyRel = std::countr_zero(unsigned(m));
        }
    }
    if (!legal) return false;

    CardScore score[52] = {};
    positions_.clear();
    solved_ = 0;
    int margin = 1;
    int bestSuit = onlySuit, bestRel = onlyRel;
    if (legal > 1) {
        // 2. The layouts: the engine's sampler (or the plain one), from
        // the play seed pair, each turned into a solver position.
        const bool lead = p.TricksLeftMinusOne == 12 && p.TrickPos == 0;
        const int n = lead                                               ? config_.leadLayouts
                      : p.TricksLeftMinusOne >= 13 - config_.earlyTricks ? config_.earlyLayouts
                                                                         : config_.layouts;
        margin = std::max(1, (n * config_.goalMarginPercent + 99) / 100);
        g.deal.SeedLow = g.PlaySeedLow;
        g.deal.SeedHigh = g.PlaySeedHigh;
        // The sampler reads the vote flag of the engine's own decisions;
        // left from an earlier one it would make the card depend on what
        // was played before. It keeps the value a program that plays only
        // the Expert has: the targets relaxed.
        g.decide.VotesClear = u8(config_.votesClear);
        u32 seed = (u32(g.PlaySeedHigh) << 16) ^ g.PlaySeedLow;
        // Declarer draws the plain sampler's layouts: the engine's sampler
        // reads leads and signals as the engine's own defenders would make
        // them, which misleads him against other defenders.
        const bool declSide = SideOf(mover) == SideOf(g.contract.Declarer);
        const bool plainLayouts = config_.plain || (declSide && config_.plainDeclarer) ||
                                  (!declSide && config_.plainDefender);
        // count more layouts onto positions_ (a draw the solver cannot
        // take is left out).
        auto draw = [&](int count) {
            const size_t want = positions_.size() + size_t(count);
            if (plainLayouts) {
                for (int i = 0; i < count; ++i) {
                    SamplePlainLayout(g, seed);
                    AddPosition(g);
                }
            } else {
                // The sampler's layouts that keep the points and voids
                // shown; when too few do, the first others fill up.
                spare_.clear();
                for (int d = 0; d < 6 * count && positions_.size() < want; ++d) {
                    SampleLayout(g);
                    if (LayoutFitsShown(g))
                        AddPosition(g);
                    else if (int(spare_.size()) < count) {
                        std::swap(positions_, spare_);
                        AddPosition(g);
                        std::swap(positions_, spare_);
                    }
                }
                for (size_t i = 0; positions_.size() < want && i < spare_.size(); ++i)
                    positions_.push_back(spare_[i]);
            }
            std::memcpy(p.TrickStartMask, p.RealMask, sizeof p.TrickStartMask);
            std::memcpy(p.TrickStartLength, p.RealLength, sizeof p.TrickStartLength);
        };
        int every = -1;
        if (config_.everyLayout > 0 && (plainLayouts || config_.everyEngine)) {
            every = AddEveryLayout(g, config_.everyLayout);
            std::memcpy(p.TrickStartMask, p.RealMask, sizeof p.TrickStartMask);
            std::memcpy(p.TrickStartLength, p.RealLength, sizeof p.TrickStartLength);
        }
        if (every <= 0) draw(n);
        // 3. Solved on the solver's thread, the interface breathing
        // meanwhile: the first half, then the rest unless the first half
        // has settled the choice. At the opening lead a card hardly ever
        // beats the others on every layout, and one batch keeps the
        // library's threads busy to the end of the longest decision.
        const int need = 6 + g.contract.Level;
        const int done = 12 - p.TricksLeftMinusOne;
        const int sideSoFar = declSide ? p.DeclarerSideTricks : done - p.DeclarerSideTricks;
        const int goal = declSide ? need : 14 - need;
        values_.resize(positions_.capacity());
        int best = -1;
        bool extended = false;
        size_t from = 0, to = lead || every > 0 ? positions_.size() : (positions_.size() + 1) / 2;
        while (from < to) {
            if (!dd::SolvePositionsWhile(positions_.data() + from, to - from, values_.data() + from,
                                         Breathe, &g))
                return false;
            solved_ = to;
            // 4. Each card's result for the contract over the layouts.
            for (size_t i = from; i < to; ++i)
                for (int s = 0; s < 4; ++s)
                    for (int r = 0; r < 13; ++r) {
                        const int t = values_[i].tricks[s * 13 + r];
                        if (t < 0) continue;
                        CardScore& c = score[s * 13 + RelRankOfAbs(p.RemainingCards[s], r)];
                        c.goal += sideSoFar + t >= goal;
                        c.tricks += t;
                        ++c.layouts;
                    }
            // 5. The best card; on equal results spades first and low
            // cards first, as the engine's own choice.
            best = -1;
            for (int c = 51; c >= 0; --c) {
                if (!score[c].layouts || !((p.RealMask[c / 13][mover] >> (c % 13)) & 1)) continue;
                if (best < 0 || Better(score[c], score[best], config_.plain, margin)) best = c;
            }
            if (best < 0) return false;
            from = to;
            to = positions_.size();
            if (from < to && config_.settle && Settled(p, best, values_.data(), from)) break;
            if (from == to && !extended && every <= 0 && config_.closeHundredths > 0 &&
                config_.closeLayouts > 0 &&
                Close(p, mover, best, score, values_.data(), to, config_.closeHundredths)) {
                extended = true;
                draw(config_.closeLayouts);
                to = positions_.size();
                margin = std::max(1, (int(to) * config_.goalMarginPercent + 99) / 100);
            }
        }
        if (best < 0) return false;
        bestSuit = best / 13;
        bestRel = best % 13;
        const CardScore& b = score[best];
        p.MoverTricks = u8(b.layouts ? b.tricks / b.layouts : 0);
        p.OtherTricks = u8(p.TricksLeftMinusOne + 1 - p.MoverTricks);
        p.MoverTrumpTricks = 0;
    }
    // 6. The conventions among equal cards; a card they pick that the
    // layouts rate lower is not taken.
    int rel = bestRel;
    ApplyConventions(g, bestSuit, rel);
    if (legal > 1) {
        const CardScore& a = score[bestSuit * 13 + rel];
        const CardScore& b = score[bestSuit * 13 + bestRel];
        if (!a.layouts || Better(b, a, config_.plain, margin)) rel = bestRel;
    }
    if (!((p.RealMask[bestSuit][mover] >> rel) & 1)) rel = bestRel;
    p.ChosenSuit = u8(bestSuit);
    p.ChosenRank = u8(rel);
    ClaimCheck(g);
    suit = bestSuit;
    absRank = AbsRankOfRel(p.RemainingCards[bestSuit], rel);
    return absRank < 13;
}

}  // namespace mb
