/*
 * Keeps finished deals in an SQLite file, reads them back, and turns them into PBN text, JSON text
 * and progress figures. A deal goes in through Add; the solver's figures and the closed room's
 * result can follow later through SetAnalysis and SetClosed, which find the row by the id Add put
 * into the deal. All rebuilds the deals in id order, and the export and progress functions work on
 * that list without touching the file. Open must succeed before the reading and writing methods do
 * anything, and it brings the schema up to date first.
 */
#include "history/mbHistory.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cstdio>

#include "common/mbpaths.h"
#include "records/CVpbn.h"

namespace mb {

namespace {

// Ends the lines that the PBN export writes itself; HistoryPbn also counts on its length of two.
constexpr const char* Crlf = "\r\n";

// The first schema: the deal and its result. The second adds the solver's
// figures, filled in after the deal.
constexpr const char* SchemaV1 =
    "CREATE TABLE deals ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " played_at TEXT NOT NULL,"
    " board INTEGER NOT NULL, dealer INTEGER NOT NULL, vulnerable INTEGER NOT NULL,"
    " deal TEXT NOT NULL,"  // as PBN's Deal tag, from North
    " user_seats INTEGER NOT NULL, team INTEGER NOT NULL, level INTEGER NOT NULL,"
    " contract TEXT NOT NULL, declarer INTEGER NOT NULL,"
    " play TEXT NOT NULL,"  // cards in play order: seat letter, suit letter, rank letter
    " ending INTEGER NOT NULL, declarer_tricks INTEGER NOT NULL,"
    " status INTEGER NOT NULL, result INTEGER NOT NULL, score INTEGER NOT NULL,"
    " closed_played INTEGER NOT NULL, closed_contract TEXT NOT NULL,"
    " closed_status INTEGER NOT NULL, closed_result INTEGER NOT NULL,"
    " closed_score INTEGER NOT NULL)";

// The new columns allow NULL, because rows from the first schema have no figures yet. A NULL
// dd_table is how All recognises a deal that was not analysed.
constexpr const char* MigrateV2[] = {
    "ALTER TABLE deals ADD COLUMN dd_table TEXT",  // 20 digits in hex, N S E W by C D H S N
    "ALTER TABLE deals ADD COLUMN dd_start INTEGER",
    "ALTER TABLE deals ADD COLUMN dd_end INTEGER",
    "ALTER TABLE deals ADD COLUMN declarer_loss INTEGER",
    "ALTER TABLE deals ADD COLUMN defence_loss INTEGER",
    "CREATE INDEX deals_played_at ON deals(played_at)",
};

// Qt keeps database connections in one list by name, so each store takes a number for a name of
// its own. The counter is atomic, so two threads cannot draw the same number.
QAtomicInt connections;

// Wraps the stored text in a Deal tag so that the PBN reader can parse it. A quote inside the text
// would end the tag's value early, so it is refused first. Anything but exactly one deal fails,
// and hands is written only on success.
bool ParseDealPbn(const std::string& s, RankMask (&hands)[16]) {
    HandDeals deals;
    PbnError err;
    if (s.find('"') != std::string::npos) return false;
    if (!ReadPbnText("[Deal \"" + s + "\"]\r\n", deals, err) || deals.count != 1) return false;
    for (int i = 0; i < 16; ++i) hands[i] = deals.deal[0].hands[i];
    return true;
}

// Three letters a card in play order, so a full deal of 52 cards takes 156 characters and a deal
// without play gives an empty string.
std::string PlayText(const AnalysisInput& d) {
    std::string s;
    for (int k = 0; k < d.cards; ++k) {
        s += SeatLetters[d.seat[k]];
        s += SuitLetters[d.suit[k]];
        s += RankLetters[d.rank[k]];
    }
    return s;
}

// Reverses PlayText: nine characters are three cards, and card 1 is read from positions 3, 4 and
// 5. An empty string is valid and means no cards. On a wrong letter d.cards is already set and
// earlier cards are filled, so the caller has to reset the count, as All does.
bool ParsePlay(const std::string& s, AnalysisInput& d) {
    if (s.size() % 3 || s.size() > 52 * 3) return false;
    d.cards = int(s.size() / 3);
    for (int k = 0; k < d.cards; ++k) {
        const int seat = SeatFromLetter(s[size_t(3 * k)]);
        const int suit = SuitFromLetter(s[size_t(3 * k + 1)]);
        const int rank = RankFromLetter(s[size_t(3 * k + 2)]);
        if (seat < 0 || suit < 0 || rank < 0) return false;
        d.seat[k] = seat;
        d.suit[k] = suit;
        d.rank[k] = rank;
    }
    return true;
}

// Writes one hex digit a value, row after row, so 11 tricks become B. Values outside 0 to 13 are
// written as 0, which keeps the text at 20 characters.
std::string TableText(const int (&t)[4][5]) {
    std::string s;
    for (const auto& row : t)
        for (int v : row) s += "0123456789ABCD"[v < 0 || v > 13 ? 0 : v];
    return s;
}

// Position 7 goes to t[1][2], since each row has five digits. A short text leaves the remaining
// entries as they were, and an unknown character, lower-case letters included, counts as 0.
void ParseTable(const std::string& s, int (&t)[4][5]) {
    for (int i = 0; i < 20 && i < int(s.size()); ++i) {
        const char c = s[size_t(i)];
        t[i / 5][i % 5] = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'D' ? c - 'A' + 10 : 0;
    }
}

// Derives played, level and strain from the contract text, which has to be in d together with the
// declarer beforehand. The defaults are set first, so a missing declarer or an unreadable contract
// leaves the deal marked as not played.
void SetContractOf(HistoryDeal& d) {
    d.deal.played = false;
    d.deal.level = 0;
    d.deal.strain = NoTrump;
    ContractParts p;
    if (d.deal.declarer >= 0 && d.deal.declarer <= 3 && ParseContract(d.contract, p)) {
        d.deal.played = true;
        d.deal.level = p.level;
        d.deal.strain = p.strain;
    }
}

}  // namespace

// userSeats has one bit a seat: 5 means seats 0 and 2. The order of the tests matters when the
// user holds several seats: declarer comes before dummy, and either comes before defender. With
// userSeats 5 and declarer 2 the role is Declarer.
HistoryRole RoleOf(int userSeats, int declarer) {
    if (declarer < 0 || declarer > 3 || !(userSeats & 15)) return HistoryRole::None;
    if (userSeats & (1 << declarer)) return HistoryRole::Declarer;
    if (userSeats & (1 << PartnerOf(declarer))) return HistoryRole::Dummy;
    return HistoryRole::Defender;
}

// These words go into the JSON export as they stand, so changing one changes the exported data.
const char* RoleName(HistoryRole r) {
    switch (r) {
        case HistoryRole::Declarer:
            return "declarer";
        case HistoryRole::Dummy:
            return "dummy";
        case HistoryRole::Defender:
            return "defender";
        default:
            return "none";
    }
}

// Without a played contract the stored declarer is left out of account, and NoSeat is passed
// instead.
HistoryRole HistoryDeal::role() const {
    return RoleOf(userSeats, deal.played ? deal.declarer : NoSeat);
}

// A contract needs its level plus six tricks, so level 3 is made with nine. An unplayed deal or
// unreadable contract counts as not made.
bool HistoryDeal::made() const {
    ContractParts p;
    return deal.played && ParseContract(contract, p) && declarerTricks >= p.level + 6;
}

// Dummy shares the declarer's figure because both belong to the same side. A deal without a role
// gives 0, the same as a deal without loss, so check role() to tell them apart.
int HistoryDeal::userLoss() const {
    switch (role()) {
        case HistoryRole::Declarer:
        case HistoryRole::Dummy:
            return declarerLoss;
        case HistoryRole::Defender:
            return defenceLoss;
        default:
            return 0;
    }
}

// Changes the deal in memory only; SetAnalysis writes it to the file and refuses a deal whose
// analysed flag is not set.
void SetAnalysisOf(HistoryDeal& d, const DealAnalysis& a) {
    d.analysed = true;
    for (int s = 0; s < 4; ++s)
        for (int t = 0; t < 5; ++t) d.ddTable[s][t] = a.table.tricks[s][t];
    d.ddStart = a.ddStart;
    d.ddEnd = a.ddEnd;
    d.declarerLoss = a.declarerLoss;
    d.defenceLoss = a.defenceLoss;
}

// ------------------------------------------------------------ the store

std::string HistoryFile(const TreePaths& paths) {
    // The name is appended directly, so userDataDir has to end with a slash.
    if (paths.mode == TreeMode::Installed && !paths.userDataDir.empty())
        return paths.userDataDir + "history.sqlite";
    // Puts the file beside the settings: for "a/b/x.ini" the last slash is at 3 and the first four
    // characters, "a/b/", are kept. Without a slash, npos + 1 wraps to 0 and the bare file name
    // remains.
    const std::string& ini = paths.settingsFile;
    return ini.substr(0, ini.rfind('/') + 1) + "history.sqlite";
}

HistoryStore::HistoryStore()
    : connection_(QStringLiteral("mbhistory-%1").arg(connections.fetchAndAddRelaxed(1))) {}

HistoryStore::~HistoryStore() { Close(); }

bool HistoryStore::IsOpen() const { return open_; }

// Can be called repeatedly; a store without a connection returns at once. The inner block ends the
// life of the local handle before removeDatabase, which requires that no handle to the connection
// is still in use. error_ is left alone.
void HistoryStore::Close() {
    if (!QSqlDatabase::contains(connection_)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    open_ = false;
}

// For statements without bound values or rows to read. The false argument keeps Qt from opening
// the connection by itself.
bool HistoryStore::Exec(const char* sql) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (q.exec(QString::fromUtf8(sql))) return true;
    error_ = q.lastError().text();
    return false;
}

// SQLite starts a new file with user_version 0, so 0 means no tables yet, while -1 means the query
// failed.
int HistoryStore::version() const {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec("PRAGMA user_version") || !q.next()) return -1;
    return q.value(0).toInt();
}

// Drops an earlier connection first, so a store can be opened again with another path. The order
// is connect, set the journal, migrate, check; a failure at a step closes the store and leaves the
// reason in error_.
bool HistoryStore::Open(const QString& path) {
    Close();
    error_.clear();
    if (!QSqlDatabase::isDriverAvailable("QSQLITE")) {
        error_ = "the SQLite driver of Qt is not installed";
        return false;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
        db.setDatabaseName(path);
        // A second game waits a moment for the other's write, not forever.
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=2000");
        if (!db.open()) {
            error_ = db.lastError().text();
            Close();
            return false;
        }
    }
    open_ = true;
    // A damaged file fails here: SQLite reads the header and the schema.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") || !Migrate()) {
        const QString why = error_;
        Close();
        error_ = why;
        return false;
    }
    // quick_check answers with a single row "ok" for a sound file and with descriptions of the
    // faults otherwise. In that second case the query itself has succeeded and lastError is empty,
    // hence the separate text.
    QSqlQuery check(QSqlDatabase::database(connection_, false));
    if (!check.exec("PRAGMA quick_check") || !check.next() || check.value(0).toString() != "ok") {
        error_ = check.lastError().text().isEmpty() ? QStringLiteral("the file is damaged")
                                                    : check.lastError().text();
        Close();
        return false;
    }
    return true;
}

// Runs the steps the file still lacks: version 0 gets both, version 1 only the second. A version
// above SchemaVersion is refused before anything is written to the tables.
bool HistoryStore::Migrate() {
    const int v = version();
    if (v < 0) {
        error_ = "not a history file";
        return false;
    }
    if (v > SchemaVersion) {
        error_ = QStringLiteral("written by a later version (schema %1)").arg(v);
        return false;
    }
    if (v == SchemaVersion) return true;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // SQLite rolls back table changes and user_version like ordinary data, so a step that fails
    // leaves the file at its former version, ready for another attempt.
    if (!db.transaction()) {
        error_ = db.lastError().text();
        return false;
    }
    bool ok = true;
    if (v < 1) ok = Exec(SchemaV1);
    if (ok && v < 2)
        for (const char* sql : MigrateV2)
            if (!(ok = Exec(sql))) break;
    // The number has to equal SchemaVersion; otherwise the next Open would find the file out of
    // date again. It is written inside the transaction, together with the tables it describes.
    if (ok) ok = Exec("PRAGMA user_version = 2");
    if (!ok || !db.commit()) {
        // If ok still holds here, the commit failed; otherwise Exec has already stored the reason.
        if (ok) error_ = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

// Inserts the deal and gives d the id of its row. The id is set only after the commit, so a deal
// whose insertion failed keeps the id it had.
bool HistoryStore::Add(HistoryDeal& d) {
    if (!open_) return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        error_ = db.lastError().text();
        return false;
    }
    // Values are bound by position: the 21 calls below must keep the order of the column list, and
    // a new column needs a name, a marker and a call at the same place.
    QSqlQuery q(db);
    q.prepare(
        "INSERT INTO deals (played_at, board, dealer, vulnerable, deal, user_seats, team, level,"
        " contract, declarer, play, ending, declarer_tricks, status, result, score,"
        " closed_played, closed_contract, closed_status, closed_result, closed_score)"
        " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    q.addBindValue(QString::fromStdString(d.playedAt));
    q.addBindValue(d.deal.boardNo);
    q.addBindValue(d.deal.dealer);
    q.addBindValue(d.vulnerable);
    q.addBindValue(QString::fromStdString(PbnDealText(d.deal.hands)));
    q.addBindValue(d.userSeats);
    q.addBindValue(d.team ? 1 : 0);
    q.addBindValue(d.level);
    q.addBindValue(QString::fromStdString(d.contract));
    q.addBindValue(d.deal.declarer);
    q.addBindValue(QString::fromStdString(PlayText(d.deal)));
    q.addBindValue(d.ending);
    q.addBindValue(d.declarerTricks);
    q.addBindValue(d.result.status);
    q.addBindValue(d.result.result);
    q.addBindValue(d.result.score);
    q.addBindValue(d.closedPlayed ? 1 : 0);
    // Exactly four characters are taken, blanks included.
    q.addBindValue(QString::fromLatin1(d.closed.contract.view().data(), 4));
    q.addBindValue(d.closed.status);
    q.addBindValue(d.closed.result);
    q.addBindValue(d.closed.score);
    if (!q.exec()) {
        error_ = q.lastError().text();
        db.rollback();
        return false;
    }
    const long long id = q.lastInsertId().toLongLong();
    if (!db.commit()) {
        error_ = db.lastError().text();
        db.rollback();
        return false;
    }
    d.id = id;
    // When this fails, the result is false although the deal is already stored and d.id holds its
    // row. Calling Add again would store it twice; SetAnalysis alone can be repeated.
    if (d.analysed) return SetAnalysis(d);
    return true;
}

// Needs an id from Add or All. The early return leaves error_ unchanged, and true means that the
// statement ran, not that a row with this id existed.
bool HistoryStore::SetAnalysis(const HistoryDeal& d) {
    if (!open_ || d.id <= 0 || !d.analysed) return false;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(
        "UPDATE deals SET dd_table=?, dd_start=?, dd_end=?, declarer_loss=?, defence_loss=?"
        " WHERE id=?");
    q.addBindValue(QString::fromStdString(TableText(d.ddTable)));
    q.addBindValue(d.ddStart);
    q.addBindValue(d.ddEnd);
    q.addBindValue(d.declarerLoss);
    q.addBindValue(d.defenceLoss);
    q.addBindValue(d.id);
    if (q.exec()) return true;
    error_ = q.lastError().text();
    return false;
}

// For a closed-room result that arrives after Add, which stored closed_played as 0. It sets the
// flag and the four values in one statement, so a reader never sees one without the others.
bool HistoryStore::SetClosed(const HistoryDeal& d) {
    if (!open_ || d.id <= 0 || !d.closedPlayed) return false;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(
        "UPDATE deals SET closed_played=1, closed_contract=?, closed_status=?, closed_result=?,"
        " closed_score=? WHERE id=?");
    q.addBindValue(QString::fromLatin1(d.closed.contract.view().data(), 4));
    q.addBindValue(d.closed.status);
    q.addBindValue(d.closed.result);
    q.addBindValue(d.closed.score);
    q.addBindValue(d.id);
    if (q.exec()) return true;
    error_ = q.lastError().text();
    return false;
}

// Empties out first, so after a failure the list holds no old deals. Columns are read by number,
// so the list in the SELECT and the indices below have to change together.
bool HistoryStore::All(std::vector<HistoryDeal>& out) {
    out.clear();
    if (!open_) return false;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // Rows are read once from first to last, so Qt need not cache them for moving back.
    q.setForwardOnly(true);
    if (!q.exec("SELECT id, played_at, board, dealer, vulnerable, deal, user_seats, team, level,"
                " contract, declarer, play, ending, declarer_tricks, status, result, score,"
                " closed_played, closed_contract, closed_status, closed_result, closed_score,"
                " dd_table, dd_start, dd_end, declarer_loss, defence_loss"
                " FROM deals ORDER BY id")) {
        error_ = q.lastError().text();
        return false;
    }
    while (q.next()) {
        HistoryDeal d;
        d.id = q.value(0).toLongLong();
        d.playedAt = q.value(1).toString().toStdString();
        d.deal.boardNo = q.value(2).toInt();
        // The masks keep seat and vulnerability within 0 to 3 whatever the file holds.
        d.deal.dealer = q.value(3).toInt() & 3;
        d.vulnerable = q.value(4).toInt() & 3;
        // A row whose cards cannot be read is passed over, and the remaining rows are still
        // returned.
        if (!ParseDealPbn(q.value(5).toString().toStdString(), d.deal.hands)) continue;
        d.userSeats = q.value(6).toInt() & 15;
        d.team = q.value(7).toInt() != 0;
        d.level = q.value(8).toInt();
        d.contract = q.value(9).toString().toStdString();
        d.deal.declarer = q.value(10).toInt();
        // Has to follow the contract and the declarer, from which it works out the rest.
        SetContractOf(d);
        // Unlike unreadable hands, an unreadable play does not cost the deal: it is kept with no
        // cards played.
        if (!ParsePlay(q.value(11).toString().toStdString(), d.deal)) d.deal.cards = 0;
        d.ending = q.value(12).toInt();
        d.declarerTricks = q.value(13).toInt();
        d.result.contract.set(d.contract);
        d.result.status = q.value(14).toInt();
        d.result.result = q.value(15).toInt();
        d.result.score = q.value(16).toInt();
        d.closedPlayed = q.value(17).toInt() != 0;
        d.closed.contract.set(q.value(18).toString().toStdString());
        d.closed.status = q.value(19).toInt();
        d.closed.result = q.value(20).toInt();
        d.closed.score = q.value(21).toInt();
        if (!q.value(22).isNull()) {
            d.analysed = true;
            ParseTable(q.value(22).toString().toStdString(), d.ddTable);
            d.ddStart = q.value(23).toInt();
            d.ddEnd = q.value(24).toInt();
            d.declarerLoss = q.value(25).toInt();
            d.defenceLoss = q.value(26).toInt();
        }
        out.push_back(d);
    }
    return true;
}

// ------------------------------------------------------------ export

PbnGame HistoryGame(const HistoryDeal& d) {
    // Copies the deal into the form the PBN writer takes. An unplayed deal counts as passed out
    // only when its status says so; otherwise neither passedOut nor hasContract is set here.
    PbnGame g;
    g.deal.boardNo = d.deal.boardNo;
    g.deal.dealer = d.deal.dealer;
    for (int i = 0; i < 16; ++i) g.deal.hands[i] = d.deal.hands[i];
    g.vulnerability = d.vulnerable & 3;
    ContractParts p;
    if (!d.deal.played) {
        g.passedOut = d.result.status == StatusPassedOut;
    } else if (ParseContract(d.contract, p)) {
        g.hasContract = true;
        g.level = p.level;
        g.strain = p.strain;
        g.doubled = p.doubled;
        g.declarer = d.deal.declarer;
        // The declarer's total of tricks, not the number above or below the contract.
        g.result = d.declarerTricks;
        g.cards = d.deal.cards;
        for (int k = 0; k < d.deal.cards; ++k) {
            g.seat[k] = uint8_t(d.deal.seat[k]);
            g.suit[k] = uint8_t(d.deal.suit[k]);
            g.rank[k] = uint8_t(d.deal.rank[k]);
        }
    }
    return g;
}

std::string HistoryPbn(const std::vector<HistoryDeal>& rows) {
    // The two header lines open the whole text once, which is why each game is written with
    // opt.header off.
    std::string s = std::string("% PBN 2.1") + Crlf + "% EXPORT" + Crlf + Crlf;
    for (const HistoryDeal& d : rows) {
        PbnOptions opt;
        opt.header = false;
        // Takes characters 0 to 3, 5 to 6 and 8 to 9 as year, month and day and joins them with
        // dots, as PBN writes dates. A shorter text leaves opt.date at its default.
        if (d.playedAt.size() >= 10)
            opt.date = d.playedAt.substr(0, 4) + "." + d.playedAt.substr(5, 2) + "." +
                       d.playedAt.substr(8, 2);
        std::string game = PbnGamesText({HistoryGame(d)}, opt);
        // The score after the mandatory tags, before the play section.
        if (d.deal.played || d.result.status == StatusPassedOut) {
            // The score is counted from North-South's side: -50 becomes "EW 50", and 0 becomes "NS
            // 0".
            const int ns = d.result.score;
            const std::string tag = std::string("[Score \"") + (ns >= 0 ? "NS " : "EW ") +
                                    std::to_string(ns >= 0 ? ns : -ns) + "\"]" + Crlf;
            size_t at = game.find("[Play ");
            // The game text ends with an empty line, that is one CR LF, so two characters from the
            // end is just before it. Inserted after it, the tag would fall outside its game.
            if (at == std::string::npos) at = game.size() - 2;  // before the empty line
            game.insert(at, tag);
        }
        s += game;
    }
    return s;
}

std::string HistoryJson(const std::vector<HistoryDeal>& rows) {
    // Each object but the first puts a comma before itself, so none is left over at the end. An
    // empty list gives "[]".
    std::string s = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        const HistoryDeal& d = rows[i];
        // The contract text may be padded with blanks at the end; they are cut from the copy only.
        std::string contract = d.contract;
        while (!contract.empty() && contract.back() == ' ') contract.pop_back();
        char buf[512];
        std::snprintf(buf, sizeof buf,
                      "%s\n{\"id\": %lld, \"played_at\": \"%s\", \"board\": %d, \"level\": %d,"
                      " \"team\": %s, \"role\": \"%s\", \"contract\": \"%s\", \"declarer\": \"%c\","
                      " \"declarer_tricks\": %d, \"result\": %d, \"score\": %d",
                      i ? "," : "", d.id, d.playedAt.c_str(), d.deal.boardNo, d.level,
                      d.team ? "true" : "false", RoleName(d.role()), contract.c_str(),
                      d.deal.played ? SeatLetters[d.deal.declarer] : '-', d.declarerTricks,
                      d.result.result, d.result.score);
        s += buf;
        if (d.closedPlayed) {
            std::snprintf(buf, sizeof buf, ", \"closed_score\": %d", d.closed.score);
            s += buf;
        }
        // These keys appear only for analysed deals, so their absence tells a reader more than a
        // zero would.
        if (d.analysed) {
            std::snprintf(buf, sizeof buf,
                          ", \"dd_start\": %d, \"declarer_loss\": %d, \"defence_loss\": %d,"
                          " \"user_loss\": %d",
                          d.ddStart, d.declarerLoss, d.defenceLoss, d.userLoss());
            s += buf;
        }
        s += "}";
    }
    s += rows.empty() ? "]\n" : "\n]\n";
    return s;
}

// ------------------------------------------------------------ progress

ProgressFigures Progress(const std::vector<HistoryDeal>& rows, int level, int window) {
    ProgressFigures f;
    // At least one loss must go into each average, or the division below would be by zero.
    if (window < 1) window = 1;
    std::vector<int> dec, def;  // losses in order, analysed deals only
    for (const HistoryDeal& d : rows) {
        // Level 0 takes the deals of all levels.
        if (level && d.level != level) continue;
        const HistoryRole role = d.role();
        if (role == HistoryRole::None) continue;
        ++f.deals;
        // Dummy counts with the declarer, so asDeclarer and asDefender add up to deals.
        const bool ours = role != HistoryRole::Defender;
        const bool made = d.made();
        if (ours) {
            ++f.asDeclarer;
            if (made) ++f.made;
        } else {
            ++f.asDefender;
            if (!made) ++f.defeated;
        }
        // Only one list grows, the one for the user's side in this deal. A deal without analysis
        // still adds a point below, which repeats the averages so far.
        if (d.analysed) (ours ? dec : def).push_back(ours ? d.declarerLoss : d.defenceLoss);
        ProgressPoint pt;
        pt.deal = f.deals;
        // Averages the last window losses, or all of them while there are fewer. With window 3 and
        // losses 0, 2, 1, 3, from is 1 and the result is 6 / 3 = 2. An empty list gives -1, which
        // no average of losses from 0 up can equal.
        auto average = [window](const std::vector<int>& v) {
            if (v.empty()) return -1.0;
            const size_t from = v.size() > size_t(window) ? v.size() - size_t(window) : 0;
            double sum = 0;
            for (size_t i = from; i < v.size(); ++i) sum += v[i];
            return sum / double(v.size() - from);
        };
        pt.declarer = average(dec);
        pt.defence = average(def);
        f.points.push_back(pt);
    }
    // Covers the whole list, not a window, and gives 0 when it is empty; the analysed counts show
    // whether a 0 rests on deals.
    auto mean = [](const std::vector<int>& v) {
        double sum = 0;
        for (int x : v) sum += x;
        return v.empty() ? 0.0 : sum / double(v.size());
    };
    f.analysedDeclarer = int(dec.size());
    f.analysedDefender = int(def.size());
    f.lossDeclarer = mean(dec);
    f.lossDefence = mean(def);
    return f;
}

}  // namespace mb
