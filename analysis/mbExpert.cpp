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
// contract's count smaller than margin layouts is within the layouts'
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

}  // namespace

Expert::Expert(ExpertConfig config) : config_(config) {
    positions_.reserve(size_t(std::max(config_.layouts, config_.leadLayouts)));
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
bool SamplePlainLayout(AsmGlob& g, u32& seed) {
    PlayState& p = g.play;
    const int mover = p.SeatToMove;
    const bool beforeDummy = p.TricksLeftMinusOne == 12 && p.TrickPos == 0;
    const int seen = beforeDummy ? -1 : (mover == p.Dummy ? PartnerOf(mover) : p.Dummy);
    int hidden[3], nh = 0;
    for (int seat = 0; seat < 4; ++seat)
        if (seat != mover && seat != seen) hidden[nh++] = seat;
    // The cards out of sight (relative ranks) and what each hidden seat
    // must hold: its count, its points, the cards it put in this trick.
    u8 pool[52];
    int np = 0;
    int need[4] = {}, points[4] = {};
    u16 fixed[4][4] = {};
    for (int k = 0; k < nh; ++k) {
        const int seat = hidden[k];
        for (int s = 0; s < 4; ++s) need[seat] += p.RealLength[s][seat];
        points[seat] = PointsAtTrickStart(g, seat);
    }
    for (int k = 0; k < p.TrickPos; ++k) {
        const int seat = SeatOrder[p.Leader][k];
        if (seat == mover || seat == seen) continue;
        fixed[p.TrickSuit[seat]][seat] |= u16(1u << p.TrickRank[seat]);
        --need[seat];
    }
    for (int s = 0; s < 4; ++s) {
        u16 out = u16(((1u << p.SuitCardsLeft[s]) - 1) & ~p.RealMask[s][mover] &
                      ~(seen >= 0 ? p.RealMask[s][seen] : 0));
        for (int k = 0; k < nh; ++k) out &= u16(~fixed[s][hidden[k]]);
        for (u16 m = out; m; m &= u16(m - 1))
            pool[np++] = u8(s * 16 + std::countr_zero(unsigned(m)));
    }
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
        std::memcpy(mask, fixed, sizeof mask);
        bool ok = true;
        for (int i = 0, k = 0, left = nh ? need[hidden[0]] : 0; i < np; ++i) {
            while (left == 0 && k + 1 < nh) left = need[hidden[++k]];
            const int seat = hidden[k], s = pool[i] >> 4, r = pool[i] & 15;
            ok = ok && !p.ShownOut[s][seat];
            mask[s][seat] |= u16(1u << r);
            --left;
        }
        for (int k = 0; k < nh && ok; ++k) {
            const int seat = hidden[k];
            int hcp = 0;
            for (int s = 0; s < 4; ++s)
                hcp += Hcp(AbsoluteMask(p.RemainingCards[s], mask[s][seat]));
            ok = hcp == points[seat];
        }
        if (!ok && attempt + 1 < kAttempts) continue;
        met = ok;
        for (int s = 0; s < 4; ++s)
            for (int seat = 0; seat < 4; ++seat) {
                const bool known = seat == mover || seat == seen;
                const u16 m = known ? p.RealMask[s][seat] : mask[s][seat];
                p.TrickStartMask[s][seat] = m;
                p.TrickStartLength[s][seat] = u8(std::popcount(unsigned(m)));
            }
        break;
    }
    return met;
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
        g.decide.VotesClear = 0;
        u32 seed = (u32(g.PlaySeedHigh) << 16) ^ g.PlaySeedLow;
        // Declarer draws the plain sampler's layouts: the engine's sampler
        // reads leads and signals as the engine's own defenders would make
        // them, which misleads him against other defenders.
        const bool declSide = SideOf(mover) == SideOf(g.contract.Declarer);
        if (config_.plain || (declSide && config_.plainDeclarer)) {
            for (int i = 0; i < n; ++i) {
                SamplePlainLayout(g, seed);
                AddPosition(g);
            }
        } else {
            // The sampler's layouts that keep the points and voids shown;
            // when too few do, the first others fill up.
            spare_.clear();
            for (int draw = 0; draw < 6 * n && int(positions_.size()) < n; ++draw) {
                SampleLayout(g);
                if (LayoutFitsShown(g))
                    AddPosition(g);
                else if (int(spare_.size()) < n) {
                    std::swap(positions_, spare_);
                    AddPosition(g);
                    std::swap(positions_, spare_);
                }
            }
            for (size_t i = 0; int(positions_.size()) < n && i < spare_.size(); ++i)
                positions_.push_back(spare_[i]);
        }
        std::memcpy(p.TrickStartMask, p.RealMask, sizeof p.TrickStartMask);
        std::memcpy(p.TrickStartLength, p.RealLength, sizeof p.TrickStartLength);
        // 3. Solved on the solver's thread, the interface breathing
        // meanwhile: the first half, then the rest unless the first half
        // has settled the choice. At the opening lead a card hardly ever
        // beats the others on every layout, and one batch keeps the
        // library's threads busy to the end of the longest decision.
        const int need = 6 + g.contract.Level;
        const int done = 12 - p.TricksLeftMinusOne;
        const int sideSoFar = declSide ? p.DeclarerSideTricks : done - p.DeclarerSideTricks;
        const int goal = declSide ? need : 14 - need;
        values_.resize(positions_.size());
        const size_t half = lead ? positions_.size() : (positions_.size() + 1) / 2;
        int best = -1;
        for (size_t from = 0, to = half; from < positions_.size();
             from = to, to = positions_.size()) {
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
            if (config_.settle && Settled(p, best, values_.data(), to)) break;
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
