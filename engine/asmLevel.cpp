// The level tables. These counts and budgets are the program's speed
// control and its strength; they are design values, not tuning knobs.
#include "asmLevel.h"

namespace mb {

namespace {

// TricksAhead rows by tricks left (1..13); the thirteenth trick has one
// value per position.
struct AheadRow {
    u8 at7, from8to12, at13[4];
};
// The rows hold values only for seven or more tricks left, because FillAhead uses the count itself
// for six or fewer.
constexpr AheadRow RowA{1, 1, {1, 1, 1, 1}};
constexpr AheadRow RowB{2, 2, {1, 2, 2, 2}};
constexpr AheadRow RowC{7, 2, {1, 2, 2, 2}};
constexpr AheadRow RowD{7, 3, {2, 3, 3, 3}};

struct LevelRow {
    const AheadRow* declarerRow;
    const AheadRow* defenderRow;
    u8 endgameThreshold;
    u16 openingNT, openingSuit;
    u16 endgame;
    u16 ahead1NT, ahead1Suit, ahead2NT, ahead2Suit, ahead3NT, ahead3Suit;
    u16 budgetNT, budgetSuit, budgetEndgame;
    u16 attempts;
};

// Level 3 alone gives the two sides different rows: with eight tricks left, declarer's side gets 3
// from RowD and the defenders get 2 from RowC.
constexpr LevelRow Levels[3] = {
    {&RowA, &RowA, 5, 360, 180, 80, 300, 150, 0, 0, 0, 0, 56, 30, 130, 50},
    {&RowB, &RowB, 5, 720, 720, 320, 0, 0, 320, 150, 0, 0, 224, 150, 520, 63},
    {&RowD, &RowC, 6, 720, 720, 200, 0, 0, 600, 350, 200, 150, 1700, 1250, 2900, 109},
};

// Out-of-range levels are clamped before indexing, so 0 reads the first row and 9 the third.
const LevelRow& Row(int level) { return Levels[(level < 1 ? 1 : level > 3 ? 3 : level) - 1]; }

// The first index is tricks left minus one. With RowD, t = 5 gives 6, t = 6 gives 7, t = 7 drops
// to 3, and t = 12 gives 2 at position 0 and 3 at the others.
void FillAhead(u8 table[13][4], const AheadRow& r) {
    for (int t = 0; t < 13; ++t) {
        int left = t + 1;
        for (int pos = 0; pos < 4; ++pos) {
            u8 v = left <= 6    ? u8(left)
                   : left == 7  ? r.at7
                   : left <= 12 ? r.from8to12
                                : r.at13[pos];
            table[t][pos] = v;
        }
    }
}

}  // namespace

void LoadLevelParams(AsmGlob& g, int level, bool declarerSide) {
    const LevelRow& r = Row(level);
    auto& L = g.level;
    bool nt = g.play.Trump == NoTrump;
    // Clamped the same way as in Row, so the stored level matches the row loaded.
    L.PlayLevelByte = u8(level < 1 ? 1 : level > 3 ? 3 : level);
    const AheadRow& ahead = declarerSide ? *r.declarerRow : *r.defenderRow;
    // Both tables get the same values; the strain changes only the sample counts and the budget
    // below.
    FillAhead(L.TricksAheadSuit, ahead);
    FillAhead(L.TricksAheadNT, ahead);
    L.EndgameThreshold = r.endgameThreshold;
    L.SamplesOpeningLead = nt ? r.openingNT : r.openingSuit;
    L.SamplesEndgame = r.endgame;
    L.SamplesAhead1 = nt ? r.ahead1NT : r.ahead1Suit;
    L.SamplesAhead2 = nt ? r.ahead2NT : r.ahead2Suit;
    L.SamplesAhead3 = nt ? r.ahead3NT : r.ahead3Suit;
    L.BudgetOutside = nt ? r.budgetNT : r.budgetSuit;
    L.BudgetEndgame = r.budgetEndgame;
    L.SamplerAttemptLimit = r.attempts;
}

void LoadLevelParamsForSeat(AsmGlob& g, int level, int seat) {
    // Sides are compared, not seats, so declarer's partner also gets the declarer row.
    LoadLevelParams(g, level, SideOf(seat) == SideOf(g.contract.Declarer));
}

// Scales with the suit opening-lead count: level 1 gives 181 * 8001 = 1448181 steps, levels 2 and
// 3 give 721 * 8001 = 5768721.
u32 LastCardDelaySteps(int level) { return (u32(Row(level).openingSuit) + 1) * 8001u; }

}  // namespace mb
