// The runner-up list of the decision ply: the other cards equal to the
// best in tricks, in order of preference, the best in slot 6.
#include "asmCompare.h"
#include "asmSearch.h"

namespace mb {

void UpdateRunnerUps(AsmGlob& g, const Outcome& best, const Outcome& other, bool decisive,
                     bool swapped) {
    Outcome* r = g.search.RunnerUps;
    CompareState& c = g.cmp;
    const u8 mode = c.CompareMode;

    if (decisive && swapped) {
        // 1. A new best by more tricks: what it beats in tricks goes.
        for (int i = 6; i >= 0; --i) {
            if (r[i].empty()) continue;
            Outcome a = r[i], b = best;
            c.CompareMode = 1;
            if (CompareOutcomes(g, a, b) && c.Decisive) r[i].setEmpty();
        }
        // Close up towards slot 6, keeping the order.
        int to = 6;
        for (int i = 6; i >= 0; --i)
            if (!r[i].empty()) {
                if (to != i) {
                    r[to] = r[i];
                    r[i].setEmpty();
                }
                --to;
            }
    } else if (!decisive && !swapped) {
        // 3. A card equal in tricks but not preferred: in order.
        Outcome ch = other;
        for (int i = 6; i >= 0; --i) {
            c.CompareMode = 2;
            if (!CompareOutcomes(g, r[i], ch)) continue;
            // r[i] holds the challenger now, ch the former entry.
            if (i == 0 || ch.empty()) break;
            for (int j = 1; j < i; ++j) r[j - 1] = r[j];
            r[i - 1] = ch;
            break;
        }
    } else if (!decisive && swapped) {
        // 4. A new best equal in tricks: the old best heads the list.
        for (int j = 1; j < 7; ++j) r[j - 1] = r[j];
        r[6] = other;
    }
    // 2. Decisive, not swapped: the list stays.
    c.CompareMode = mode;
}

}  // namespace mb
