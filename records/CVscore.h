// Duplicate scoring of the contracts the game produces, the per-board
// result record, the North-South and user's views, and the session
// totals of practice and team match.
#pragma once

#include <string_view>

#include "common/mbtypes.h"

namespace mb {

// The scorer's outputs, all seen from the declaring side.
struct ScoreParts {
    int over = 0;  // tricks - level - 6; negative when failed
    int contractPoints = 0;
    int overtrickPoints = 0;
    int partScoreBonus = 0;  // 50 when made below 100 contract points
    int gameBonus = 0;       // 300 / 500 when made with 100 or more
    // Only for texts the game itself never produces (doubled contracts,
    // slams): the bonus for making a doubled contract and the slam bonus.
    int doubledBonus = 0;
    int slamBonus = 0;
    int total = 0;
};

// Declarer 5 (passed out) or a contract text that is no contract gives
// all zeros. tricks is the declaring side's count, 0..13.
ScoreParts Score(std::string_view contract, int declarer, bool vulnerable, int tricks);

// Both sides are vulnerable when the Language setting is 1, neither
// otherwise; the deal's own vulnerability byte is not used.
constexpr bool ScoringVulnerable(int languageSetting) { return languageSetting == 1; }

// The total turned to North-South's view (negated for East or West).
int NsScore(int total, int declarer);

// Board result record of one room. status: declarer 0..3, 4 no result
// yet, 5 passed out; result: tricks - 6 when made, over when failed;
// score: North-South's view.
constexpr int StatusNotPlayed = 4;
constexpr int StatusPassedOut = 5;
struct BoardResult {
    Contract contract;
    int status = StatusNotPlayed;
    int result = 0;
    int score = 0;
    BoardResult() { reset(); }
    // The state of every record at the start of a session.
    void reset() {
        contract.set("    ");
        status = StatusNotPlayed;
        result = 0;
        score = 0;
    }
    bool played() const { return status != StatusNotPlayed; }
    bool hasContract() const { return status >= 0 && status <= 3; }
};

// Scores a finished board into its record ("P.O." and declarer 5 for a
// passed-out deal). parts, when given, receives the scorer's outputs.
BoardResult ScoreBoard(std::string_view contract, int declarer, bool vulnerable, int tricks,
                       ScoreParts* parts = nullptr);

// The last-deal window's view: the components negated when the declaring
// side is not the user's; the total is the North-South score, negated
// when the user sits East or West.
ScoreParts UserView(const ScoreParts& parts, int declarer, int yourSeat);

// The user's team's gain on a board: open minus closed North-South score
// when the user sits North or South, closed minus open otherwise. A
// passed-out room counts with score 0.
int TeamDifference(const BoardResult& open, const BoardResult& closed, int yourSeat);

// The standard IMP scale: the IMPs of a score difference (signed).
int ImpsOf(int scoreDifference);

struct SessionTotals {
    int first = 0;   // practice: North-South; team match: the user's team
    int second = 0;  // practice: East-West; team match: the opponents
};
// Practice: each played board's points go to the side that scored them.
SessionTotals PracticeTotals(const BoardResult* open, int boards);
// Team match: the boards with a contract in both rooms; positive
// differences to the user's team, negative ones to the opponents.
SessionTotals TeamTotals(const BoardResult* open, const BoardResult* closed, int boards,
                         int yourSeat);
// The same in IMPs, over every board with a result in both rooms: each
// board's difference as the sheet shows it (a passed-out room counting
// with 0) turned into IMPs, as a team match is scored.
SessionTotals TeamImpTotals(const BoardResult* open, const BoardResult* closed, int boards,
                            int yourSeat);

}  // namespace mb
