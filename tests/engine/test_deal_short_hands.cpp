// The dealer with widest targets and fewer than 13 cards a seat: a full
// seat takes nothing, so every seat ends with exactly CardsPerHand cards
// and the cards nobody may take stay unplaced without using a key.
#include <gtest/gtest.h>

#include "engine/asmDeal.h"
#include "engine/asmRandom.h"

namespace {

using namespace mb;

TEST(DealShortHands, FullSeatsTakeNothing) {
    auto g = AsmGlob::Create();
    DealState& d = g->deal;
    for (int perHand : {1, 7, 12}) {
        SCOPED_TRACE(perHand);
        d.Restrictions.setWidest();
        SetSessionDealInputs(*g);
        d.CardsPerHand = u8(perHand);
        SetRandomState(*g, 0x13579BDFu + u32(perHand));
        for (int layout = 0; layout < 50; ++layout) {
            DealLayout(*g);
            u16 seen[4] = {};
            for (int seat = 0; seat < 4; ++seat) {
                ASSERT_EQ(d.Held[seat], perHand);
                for (int i = 0; i < perHand; ++i) {
                    const u8 card = d.DealerHands[seat][i];
                    const u16 bit = u16(1u << CardRank(card));
                    EXPECT_FALSE(seen[CardSuit(card)] & bit);
                    seen[CardSuit(card)] |= bit;
                }
            }
            int unplaced = 0;
            for (u8 card : d.DealtCards) unplaced += (card & CardPlacedBit) ? 0 : 1;
            EXPECT_EQ(unplaced, 52 - 4 * perHand);
            EXPECT_EQ(d.KeyCursor, 52 + 4 * perHand);
        }
    }
}

}  // namespace
