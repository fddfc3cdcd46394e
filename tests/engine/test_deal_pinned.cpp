// The dealer's output pinned: sessions and sampler layouts from fixed
// seeds must not change unless the dealing rules do.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/asmDeal.h"
#include "engine/asmRandom.h"

namespace {

using namespace mb;

u32 Fnv(u32 h, const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 16777619u;
    return h;
}

// Hash of the placing order of many layouts under three kinds of input.
u32 LayoutSignature() {
    auto g = AsmGlob::Create();
    DealState& d = g->deal;
    u32 h = 2166136261u;
    for (int kind = 0; kind < 3; ++kind) {
        d.Restrictions.setWidest();
        if (kind == 1) {
            d.Restrictions.HcpMin[North] = 20;
            d.Restrictions.HcpMax[North] = 22;
            d.Restrictions.LengthMin[Spades][North] = 5;
            d.Restrictions.HcpMax[East] = 4;
            d.Restrictions.LengthMax[Hearts][West] = 1;
        }
        SetSessionDealInputs(*g);
        if (kind == 2) {
            // Sampler-like: out of play, fixed, closed, excluded cards.
            d.CardsPerHand = 11;
            for (int c : {0, 14, 27, 40, 5, 18, 31, 44}) d.CardFixes[c] = FixOutOfPlay;
            for (int c : {1, 2, 3, 15, 16}) d.CardFixes[c] = FixToSeat | South;
            d.CardFixes[41] = FixExcluded(East) | FixExcluded(West);
            d.CardFixes[42] = FixExcluded(North);
            d.SuitClosed[Hearts][East] = 1;
            d.TargetHcpMin[West] = 8;
            d.TargetHcpMax[West] = 11;
            d.TargetLenMin[Diamonds][North] = 4;
        }
        SetRandomState(*g, 0x0BADF00Du + u32(kind));
        for (int i = 0; i < 2000; ++i) {
            DealLayout(*g);
            for (int seat = 0; seat < 4; ++seat) h = Fnv(h, d.DealerHands[seat], d.Held[seat]);
            h = Fnv(h, d.Held, sizeof d.Held);
        }
    }
    return h;
}

TEST(DealPinned, LayoutSignature) { EXPECT_EQ(LayoutSignature(), 686361573u); }

}  // namespace
