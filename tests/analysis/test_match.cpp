// Engine matches: the IMP scale and the table whose sides play their
// own levels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/mbMatch.h"
#include "records/CVhandFile.h"
#include "table/mbTable.h"

namespace {

TEST(Match, ImpScaleAtItsBoundaries) {
    const struct {
        int diff, imps;
    } rows[] = {{0, 0},     {10, 0},    {20, 1},    {40, 1},    {50, 2},    {80, 2},    {90, 3},
                {120, 3},   {130, 4},   {160, 4},   {170, 5},   {210, 5},   {220, 6},   {260, 6},
                {270, 7},   {310, 7},   {320, 8},   {360, 8},   {370, 9},   {420, 9},   {430, 10},
                {490, 10},  {500, 11},  {590, 11},  {600, 12},  {740, 12},  {750, 13},  {890, 13},
                {900, 14},  {1090, 14}, {1100, 15}, {1290, 15}, {1300, 16}, {1490, 16}, {1500, 17},
                {1740, 17}, {1750, 18}, {1990, 18}, {2000, 19}, {2240, 19}, {2250, 20}, {2490, 20},
                {2500, 21}, {2990, 21}, {3000, 22}, {3490, 22}, {3500, 23}, {3990, 23}, {4000, 24},
                {7600, 24}};
    for (const auto& r : rows) {
        EXPECT_EQ(mb::ImpsOf(r.diff), r.imps) << r.diff;
        EXPECT_EQ(mb::ImpsOf(-r.diff), -r.imps) << -r.diff;
    }
}

std::string Cards(const mb::ComputerDeal& d) {
    std::string s;
    for (const auto& trick : d.board.play.trick)
        for (const auto& cell : trick) s += std::string(cell.view());
    return s;
}

TEST(Match, EachSidePlaysItsOwnLevel) {
    auto g = mb::AsmGlob::Create();
    int boardNo[mb::MaxBoards] = {};
    mb::HandFileError err;
    ASSERT_TRUE(mb::ReadHandFileToBoards(std::string(MB_TEST_DATA) + "/three_deals.hnd",
                                         mb::HandRules::Game, g->board, boardNo, err));
    int mixedDiffers = 0;
    for (int d = 1; d <= 2; ++d) {
        mb::ComputerTable table;
        mb::ComputerDeal level[3], side11, side12;
        for (int l = 1; l <= 2; ++l) {
            table.level = l;
            mb::PlayComputerDeal(*g, d, table, level[l]);
        }
        table.level = 3;  // the side table sets every seat's own
        mb::PlayMatchDeal(*g, d, 1, 1, table, side11);
        mb::PlayMatchDeal(*g, d, 1, 2, table, side12);
        // One level on both sides plays as the engine plays at that level,
        EXPECT_EQ(Cards(side11), Cards(level[1])) << d;
        // and the hook is gone afterwards.
        EXPECT_EQ(g->hooks.choose, nullptr);
        // and two levels play neither level's cards throughout.
        mixedDiffers += Cards(side12) != Cards(level[1]) && Cards(side12) != Cards(level[2]);
    }
    EXPECT_GT(mixedDiffers, 0);
}

}  // namespace
