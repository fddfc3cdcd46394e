/*
 * Scores contracts and adds the results up over a session. Score works from the declaring side;
 * ScoreBoard stores its outcome in a BoardResult with the score turned to North-South. The team
 * differences and session totals read only such records, so they rely on that one viewpoint and
 * change the sign for the user's side where needed. No state is kept between calls.
 */
#include "CVscore.h"

#include <algorithm>
#include <cstdlib>

namespace mb {

namespace {

bool IsSeat(int s) { return s >= 0 && s <= 3; }

// Undertricks of a doubled contract: 100, 200, 200, 300 ... not
// vulnerable, 200, 300, 300 ... vulnerable; redoubled twice that.
int DoubledPenalty(int down, bool vul, int doubled) {
    // Adds up trick by trick: four down doubled is 100 + 200 + 200 + 300 = 800 not vulnerable, and
    // 1600 redoubled.
    int p = 0;
    for (int i = 1; i <= down; ++i) {
        if (vul)
            p += (i == 1) ? 200 : 300;
        else
            p += (i == 1) ? 100 : (i <= 3 ? 200 : 300);
    }
    return doubled == 2 ? 2 * p : p;
}

}  // namespace

ScoreParts Score(std::string_view contract, int declarer, bool vulnerable, int tricks) {
    ScoreParts s;
    // Step 1: a passed-out deal scores nothing.
    ContractParts c;
    if (!IsSeat(declarer) || !ParseContract(contract, c)) return s;
    // Step 2: level and trick value.
    const int trickValue = (c.strain == Clubs || c.strain == Diamonds) ? 20 : 30;
    // Step 3.
    s.over = tricks - c.level - 6;
    // Step 4: failed.
    if (s.over < 0) {
        // over is negative here, so the undoubled product is already a loss: two down not
        // vulnerable gives -2 * 50 = -100. DoubledPenalty takes a positive count, hence the two
        // minus signs.
        if (c.doubled == 0)
            s.total = s.over * (vulnerable ? 100 : 50);
        else
            s.total = -DoubledPenalty(-s.over, vulnerable, c.doubled);
        return s;
    }
    // Step 5: made.
    const int factor = c.doubled == 0 ? 1 : (c.doubled == 1 ? 2 : 4);
    s.contractPoints = (c.level * trickValue + (c.strain == NoTrump ? 10 : 0)) * factor;
    if (c.doubled == 0)
        s.overtrickPoints = s.over * trickValue;
    else
        s.overtrickPoints = s.over * (vulnerable ? 200 : 100) * c.doubled;
    // The points tested already include the doubling factor, so two spades doubled, 2 * 30 * 2 =
    // 120, earns the game bonus, while undoubled its 60 earns 50.
    if (s.contractPoints < 100)
        s.partScoreBonus = 50;
    else
        s.gameBonus = vulnerable ? 500 : 300;
    s.doubledBonus = c.doubled * 50;
    if (c.level == 6) s.slamBonus = vulnerable ? 750 : 500;
    if (c.level == 7) s.slamBonus = vulnerable ? 1500 : 1000;
    s.total = s.contractPoints + s.overtrickPoints + s.partScoreBonus + s.gameBonus +
              s.doubledBonus + s.slamBonus;
    return s;
}

int NsScore(int total, int declarer) {
    if (!IsSeat(declarer)) return 0;
    return SideOf(declarer) == 0 ? total : -total;
}

BoardResult ScoreBoard(std::string_view contract, int declarer, bool vulnerable, int tricks,
                       ScoreParts* parts) {
    BoardResult r;
    ScoreParts s = Score(contract, declarer, vulnerable, tricks);
    if (parts) *parts = s;
    if (!IsSeat(declarer)) {
        r.contract.set("P.O.");
        r.status = StatusPassedOut;
        return r;
    }
    r.contract.set(contract);
    r.status = declarer;
    // A made 3NT with 9 tricks stores 3, one with 8 tricks stores -1. Readers must check the sign
    // before they add 6 to get tricks.
    r.result = s.over >= 0 ? tricks - 6 : s.over;
    r.score = NsScore(s.total, declarer);
    return r;
}

ScoreParts UserView(const ScoreParts& p, int declarer, int yourSeat) {
    ScoreParts u = p;
    if (!IsSeat(declarer)) return u;
    const int userSide = SideOf(yourSeat);
    if (SideOf(declarer) != userSide) {
        u.over = -p.over;
        u.contractPoints = -p.contractPoints;
        u.overtrickPoints = -p.overtrickPoints;
        u.partScoreBonus = -p.partScoreBonus;
        u.gameBonus = -p.gameBonus;
        u.doubledBonus = -p.doubledBonus;
        u.slamBonus = -p.slamBonus;
    }
    // The total goes through the North-South view instead of the branch above, with the same
    // outcome: East's 420 is -420 for North, and +420 again for a user sitting West.
    const int ns = NsScore(p.total, declarer);
    u.total = userSide == 0 ? ns : -ns;
    return u;
}

int TeamDifference(const BoardResult& open, const BoardResult& closed, int yourSeat) {
    const int o = open.hasContract() ? open.score : 0;
    const int c = closed.hasContract() ? closed.score : 0;
    return SideOf(yourSeat) == 0 ? o - c : c - o;
}

int ImpsOf(int d) {
    static constexpr int kUpper[] = {10,   40,   80,   120,  160,  210,  260,  310,
                                     360,  420,  490,  590,  740,  890,  1090, 1290,
                                     1490, 1740, 1990, 2240, 2490, 2990, 3490, 3990};
    // Each entry is the largest difference still worth its index in IMPs: 250 passes 210 but not
    // 260, so it gives 6. The bound of 24 is tested first and keeps the index inside the table;
    // differences above 3990 stay at 24.
    const int a = std::abs(d);
    int imps = 0;
    while (imps < 24 && a > kUpper[imps]) ++imps;
    return d < 0 ? -imps : imps;
}

SessionTotals PracticeTotals(const BoardResult* open, int boards) {
    SessionTotals t;
    for (int i = 0; i < boards; ++i) {
        if (!open[i].played()) continue;
        t.first += std::max(open[i].score, 0);
        t.second += std::max(-open[i].score, 0);
    }
    return t;
}

SessionTotals TeamTotals(const BoardResult* open, const BoardResult* closed, int boards,
                         int yourSeat) {
    SessionTotals t;
    for (int i = 0; i < boards; ++i) {
        if (!open[i].hasContract() || !closed[i].hasContract()) continue;
        const int d = TeamDifference(open[i], closed[i], yourSeat);
        t.first += std::max(d, 0);
        t.second += std::max(-d, 0);
    }
    return t;
}

SessionTotals TeamImpTotals(const BoardResult* open, const BoardResult* closed, int boards,
                            int yourSeat) {
    SessionTotals t;
    for (int i = 0; i < boards; ++i) {
        if (!open[i].played() || !closed[i].played()) continue;
        // Each board is converted before adding, because the scale is not linear: two boards of
        // 250 give 6 + 6 = 12 IMPs, whereas a single 500 gives 11.
        const int imps = ImpsOf(TeamDifference(open[i], closed[i], yourSeat));
        t.first += std::max(imps, 0);
        t.second += std::max(-imps, 0);
    }
    return t;
}

}  // namespace mb
