#include <gtest/gtest.h>

#include "engine/asmGlob.h"

TEST(EngineState, AllocatesOnce) {
    auto g = mb::AsmGlob::Create();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->PlaySeedLow, 12345);
    EXPECT_EQ(g->PlaySeedHigh, 43517);
}
