// The learner's record: every deal the user played, one row a deal, in an
// SQLite file beside the settings. A row is written in one transaction at
// the end of the deal; its double-dummy figures are added later by a
// second one, once the solver has run off the window's thread. A file that
// cannot be opened or written leaves the game playing without history.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "analysis/mbAnalysis.h"
#include "records/CVscore.h"

namespace mb {

// What the user was at the table.
enum class HistoryRole { Declarer = 0, Dummy = 1, Defender = 2, None = 3 };

// One deal as played: the cards, who sat where, the contract and result,
// the closed room's result in a team match, and the solver's figures.
struct HistoryDeal {
    long long id = 0;
    std::string playedAt;  // local time, "2027-01-01 17:35:00"
    AnalysisInput deal;    // hands, declarer, contract's strain and level, cards in play order
    int vulnerable = 0;    // 0 none, 1 NS, 2 EW, 3 both
    int userSeats = 0;     // bit per seat (N S E W)
    bool team = false;     // a team match's open room
    int level = 0;         // the computer's play level
    std::string contract;  // "3N  ", "4SX ", "P.O." as the scorer writes it
    int ending = 0;        // 0 played out, 1 a claim, 2 a concession
    int declarerTricks = 0;
    BoardResult result;  // open room, NS's view
    bool closedPlayed = false;
    BoardResult closed;  // the closed room's, when it came in
    // Double dummy, once solved.
    bool analysed = false;
    int ddTable[4][5] = {};  // tricks for declarer seat (N S E W) by strain (C D H S N)
    int ddStart = 0, ddEnd = 0;
    int declarerLoss = 0, defenceLoss = 0;

    HistoryRole role() const;
    // The contract was made (false for a deal passed out).
    bool made() const;
    // The tricks the user's side lost double dummy; 0 when it has no role.
    int userLoss() const;
};

// The role of a user holding userSeats when declarer declares.
HistoryRole RoleOf(int userSeats, int declarer);
// "declarer", "dummy", "defender", "none".
const char* RoleName(HistoryRole r);

struct TreePaths;
// The history file: beside CV.INI in a portable tree, in the user's data
// folder in an installed one.
std::string HistoryFile(const TreePaths& paths);

class HistoryStore {
  public:
    static constexpr int SchemaVersion = 2;

    HistoryStore();
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Opens (or creates) the file and brings its schema up to date. False,
    // with the reason in error(), when the file is damaged, locked, of a
    // newer version or cannot be written.
    bool Open(const QString& path);
    bool IsOpen() const;
    void Close();
    QString error() const { return error_; }
    int version() const;  // the file's schema version once open

    // Adds a row in one transaction; its id in d.id. False on failure.
    bool Add(HistoryDeal& d);
    // Stores the double-dummy figures of row d.id.
    bool SetAnalysis(const HistoryDeal& d);
    // Stores the closed room's result of row d.id, come in after the deal.
    bool SetClosed(const HistoryDeal& d);
    // Every row, oldest first. False when the file cannot be read.
    bool All(std::vector<HistoryDeal>& out);

  private:
    bool Exec(const char* sql);
    bool Migrate();
    QString connection_;
    QString error_;
    bool open_ = false;
};

// The solver's figures of a played deal copied into its row.
void SetAnalysisOf(HistoryDeal& d, const DealAnalysis& a);

struct PbnGame;
// A row as a PBN game: the deal, vulnerability, contract, declarer, the
// declarer's tricks and the play.
PbnGame HistoryGame(const HistoryDeal& d);
// PBN export of the rows: each game as the PBN writer gives it, with its
// date and a Score tag (North-South's view) before the play.
std::string HistoryPbn(const std::vector<HistoryDeal>& rows);

// One JSON object a row, as cvtool history --json prints them.
std::string HistoryJson(const std::vector<HistoryDeal>& rows);

// Moving averages and shares over the rows in order, for the progress
// window and its text.
struct ProgressPoint {
    int deal = 0;            // 1-based index among the rows considered
    double declarer = -1.0;  // moving average of tricks lost as declarer; -1 before any
    double defence = -1.0;   // the same as a defender
};
struct ProgressFigures {
    int deals = 0;
    int asDeclarer = 0, made = 0;
    int asDefender = 0, defeated = 0;
    int analysedDeclarer = 0, analysedDefender = 0;
    double lossDeclarer = 0.0, lossDefence = 0.0;  // averages over the analysed deals
    std::vector<ProgressPoint> points;
};
// level: only rows played at that level; 0 every row. window: the moving
// average's number of deals.
ProgressFigures Progress(const std::vector<HistoryDeal>& rows, int level, int window = 10);

}  // namespace mb
