// cvauto's first argument takes level 4, the Expert.
#include <gtest/gtest.h>

#include "CvpUtil.h"

namespace {

// ParseAutoArgs accepts 4 as the first argument and stores it in level; 5 returns false and the
// error names the range.
TEST(AutoArgs, LevelFourIsTheExpertAndFiveIsRefused) {
    mb::AutoArgs args;
    std::string error;
    EXPECT_TRUE(mb::ParseAutoArgs({"4", "1", "0"}, args, error)) << error;
    EXPECT_EQ(args.level, 4);
    EXPECT_FALSE(mb::ParseAutoArgs({"5", "1", "0"}, args, error));
    EXPECT_NE(error.find("1 to 4"), std::string::npos) << error;
}

}  // namespace
