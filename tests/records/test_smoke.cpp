/*
 * Checks that IntField pads 42 with blanks to five columns.
 */
#include <gtest/gtest.h>

#include "common/mbtext.h"
#include "common/mbtypes.h"

TEST(Text, IntFieldRightAligns) { EXPECT_EQ(mb::IntField(42, 5), "   42"); }
