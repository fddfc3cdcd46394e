#include <gtest/gtest.h>

#include "engine/asmGlob.h"

TEST(EngineState, AllocatesOnce) {
    auto g = mb::AsmGlob::Create();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->PlaySeedLow, 12345);
    EXPECT_EQ(g->PlaySeedHigh, 43517);
}

// The engine state's memory budget, checked when the suite builds: six
// tables of 65,536 records of 48 bytes (five trick tables and the leaf
// table) and the suit-analysis table of 65,536 records of 64 bytes, about
// 23 MB. Everything else is small change.
namespace {
constexpr size_t Tables = 6u * 65536u * 48u + 65536u * 64u;
static_assert(sizeof(mb::SearchRecord) == 48);
static_assert(sizeof(mb::SuitRecord) == 64);
static_assert(sizeof(mb::AsmGlob) >= Tables);
static_assert(sizeof(mb::AsmGlob) < Tables + 64u * 1024u, "the engine state outgrew its budget");
}  // namespace
