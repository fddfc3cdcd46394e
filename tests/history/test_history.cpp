// The learner's record: round trip, a killed writer, the first schema, a
// damaged or locked file, the PBN export and the progress figures.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "history/mbHistory.h"
#include "records/CVpbn.h"

namespace mb {
namespace {

// Qt's plugins (the SQLite driver) want an application object.
class QtEnvironment : public ::testing::Environment {
  public:
    // Runs once, before the first test. An application object that already exists is kept, so no
    // second one is ever constructed.
    void SetUp() override {
        // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these are static. Plain locals would be gone when SetUp returns.
        static int argc = 1;
        static char name[] = "test_history";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) app_ = new QCoreApplication(argc, argv);
    }
    QCoreApplication* app_ = nullptr;
};
// The variable exists so that the registration runs during static initialisation, ahead of
// RUN_ALL_TESTS. GoogleTest takes ownership of the environment, so nothing here deletes it.
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Every deal of a hand file played by the computer at level 1.
std::vector<AnalysisInput> PlayedDeals() {
    // The deals come from the command line tool's standard output, parsed by InputsFromRecordText.
    // The checks here are EXPECT because ASSERT needs a void function. A failed run therefore
    // still returns, perhaps with an empty vector, and callers that index the result depend on it
    // holding three deals.
    const std::string cmd =
        std::string(CVTOOL_PATH) + " play " + MB_TEST_DATA + "/three_deals.hnd --level 1";
    std::string text;
    FILE* p = popen(cmd.c_str(), "r");
    EXPECT_NE(p, nullptr);
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    // Closed only after the loop has read to the end of the output, so the tool is never cut off
    // while still writing.
    if (p) pclose(p);
    std::vector<AnalysisInput> in;
    std::string fault;
    EXPECT_TRUE(InputsFromRecordText(text, in, fault)) << fault;
    return in;
}

// Builds a row wholly determined by the deal and n, so a test can make the same row again and
// compare. Varying n walks through the vulnerabilities, levels, team flag and results without
// further set-up.
HistoryDeal RowOf(const AnalysisInput& in, int n) {
    HistoryDeal d;
    // The digits come from remainders so that the text keeps its fixed width: n = 12 gives
    // 2027-01-04 10:12:00.
    d.playedAt = "2027-01-0" + std::to_string(1 + n % 9) + " 10:1" + std::to_string(n % 10) + ":00";
    d.deal = in;
    d.vulnerable = n % 4;
    d.userSeats = 1 << South;
    d.level = 1 + n % 3;
    d.team = n % 2;
    int tricks = 0;
    if (in.played) {
        // A contract is four characters padded with blanks, such as "3N  ", and the fifth element
        // ends the C string.
        char c[5] = {char('0' + in.level), StrainLetters[in.strain], ' ', ' ', 0};
        d.contract = c;
        // The remainder of n picks the outcome: 0 is one down, 1 is just made, 2 is one over. For
        // a contract at level 3 that is 8, 9 or 10 tricks.
        tricks = 6 + in.level + (n % 3) - 1;
        d.result = ScoreBoard(d.contract, in.declarer, false, tricks);
    } else {
        d.contract = "P.O.";
        d.result = ScoreBoard("P.O.", NoSeat, false, 0);
    }
    d.declarerTricks = tricks;
    // Set to 1 only for a deal that was played but has fewer than 52 cards recorded. A passed-out
    // deal also has fewer cards, yet gets 0.
    d.ending = in.cards < 52 && in.played ? 1 : 0;
    // Odd rows, the same ones that have the team flag, also carry a closed room result: 3N by East
    // with 8 tricks, one short of the nine needed.
    if (n % 2) {
        d.closedPlayed = true;
        d.closed = ScoreBoard("3N  ", East, false, 8);
    }
    return d;
}

// Compares two rows field by field. An ASSERT in here leaves this function only, so the calling
// test goes on to its next row.
void ExpectSame(const HistoryDeal& a, const HistoryDeal& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.playedAt, b.playedAt);
    EXPECT_EQ(a.deal.boardNo, b.deal.boardNo);
    EXPECT_EQ(a.deal.dealer, b.deal.dealer);
    // The sixteen entries are indexed by seat * 4 + suit, one mask of ranks for each holding.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(a.deal.hands[i], b.deal.hands[i]) << i;
    EXPECT_EQ(a.deal.played, b.deal.played);
    EXPECT_EQ(a.deal.declarer, b.deal.declarer);
    EXPECT_EQ(a.deal.strain, b.deal.strain);
    EXPECT_EQ(a.deal.level, b.deal.level);
    // This must hold before the loop, because the one count is the bound for reading both rows'
    // play arrays.
    ASSERT_EQ(a.deal.cards, b.deal.cards);
    for (int k = 0; k < a.deal.cards; ++k) {
        EXPECT_EQ(a.deal.seat[k], b.deal.seat[k]);
        EXPECT_EQ(a.deal.suit[k], b.deal.suit[k]);
        EXPECT_EQ(a.deal.rank[k], b.deal.rank[k]);
    }
    EXPECT_EQ(a.vulnerable, b.vulnerable);
    EXPECT_EQ(a.userSeats, b.userSeats);
    EXPECT_EQ(a.team, b.team);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.contract, b.contract);
    EXPECT_EQ(a.ending, b.ending);
    EXPECT_EQ(a.declarerTricks, b.declarerTricks);
    EXPECT_EQ(a.result.contract.view(), b.result.contract.view());
    EXPECT_EQ(a.result.status, b.result.status);
    EXPECT_EQ(a.result.result, b.result.result);
    EXPECT_EQ(a.result.score, b.result.score);
    EXPECT_EQ(a.closedPlayed, b.closedPlayed);
    if (a.closedPlayed) {
        EXPECT_EQ(a.closed.contract.view(), b.closed.contract.view());
        EXPECT_EQ(a.closed.score, b.closed.score);
        EXPECT_EQ(a.closed.result, b.closed.result);
    }
    EXPECT_EQ(a.analysed, b.analysed);
    // Double-dummy figures mean something only once a row is analysed, so they are compared only
    // then. The flag itself was checked just above.
    if (a.analysed) {
        for (int s = 0; s < 4; ++s)
            for (int t = 0; t < 5; ++t) EXPECT_EQ(a.ddTable[s][t], b.ddTable[s][t]);
        EXPECT_EQ(a.ddStart, b.ddStart);
        EXPECT_EQ(a.ddEnd, b.ddEnd);
        EXPECT_EQ(a.declarerLoss, b.declarerLoss);
        EXPECT_EQ(a.defenceLoss, b.defenceLoss);
    }
}

class History : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for every test, so each test gets its own empty folder,
    // which is removed with the fixture. Files of the same name in two tests never meet.
    QTemporaryDir dir_;
    QString Path(const char* name = "history.sqlite") const { return dir_.filePath(name); }
};

TEST_F(History, RowsComeBackAsWrittenWithTheirAnalysis) {
    const std::vector<AnalysisInput> played = PlayedDeals();
    ASSERT_EQ(played.size(), 3u);
    std::vector<HistoryDeal> rows;
    {
        // The block ends this store's life before the second one opens, so the rows compared below
        // come from the file and not from anything the first store held.
        HistoryStore s;
        ASSERT_TRUE(s.Open(Path())) << s.error().toStdString();
        EXPECT_EQ(s.version(), HistoryStore::SchemaVersion);
        for (int n = 0; n < 4; ++n) {
            // There are three played deals for four rows, so the index wraps and row 3 starts as a
            // copy of deal 0. It must then lose its play, declarer and contract to pass as a
            // passed-out deal.
            AnalysisInput in = played[size_t(n % 3)];
            if (n == 3) {  // a passed-out deal has no play
                in.played = false;
                in.cards = 0;
                in.declarer = NoSeat;
                in.level = 0;
                in.strain = NoTrump;
            }
            rows.push_back(RowOf(in, n));
            // The element in the vector is handed over, not a temporary, because ExpectSame later
            // compares ids: Add has to put the new row's id into it. SetAnalysis below also works
            // on this stored row.
            ASSERT_TRUE(s.Add(rows.back())) << s.error().toStdString();
        }
        // The solver's figures come later, in a write of their own.
        std::vector<DealAnalysis> a;
        // Only row 0 is analysed, so the reopened file must show both states: figures on row 0 and
        // none on row 1.
        ASSERT_TRUE(AnalyseDeals({rows[0].deal}, 0, a));
        SetAnalysisOf(rows[0], a[0]);
        ASSERT_TRUE(s.SetAnalysis(rows[0]));
    }
    HistoryStore s;
    ASSERT_TRUE(s.Open(Path()));
    std::vector<HistoryDeal> back;
    ASSERT_TRUE(s.All(back));
    ASSERT_EQ(back.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSame(rows[i], back[i]);
    }
    EXPECT_TRUE(back[0].analysed);
    EXPECT_FALSE(back[1].analysed);
    // The user has a seat in this row, but with NoSeat as declarer there is no side to belong to,
    // so the role is None.
    EXPECT_EQ(back[3].role(), HistoryRole::None);
}

TEST(HistoryRole, FollowsTheUsersSeatsAgainstTheDeclarer) {
    // The seats are a bit mask, one bit per seat. A user who holds both North and South counts as
    // Declarer when North declares, not as Dummy: the declarer's own seat is looked at before the
    // partner's.
    struct Row {
        int seats, declarer;
        HistoryRole role;
    } rows[] = {
        {1 << South, South, HistoryRole::Declarer},
        {1 << South, North, HistoryRole::Dummy},
        {1 << South, East, HistoryRole::Defender},
        {1 << South, West, HistoryRole::Defender},
        {(1 << South) | (1 << North), North, HistoryRole::Declarer},
        {1 << East, West, HistoryRole::Dummy},
        {0, South, HistoryRole::None},
        {1 << South, NoSeat, HistoryRole::None},
    };
    for (const Row& r : rows)
        EXPECT_EQ(RoleOf(r.seats, r.declarer), r.role) << r.seats << r.declarer;
}

// A writer killed at any moment leaves the file whole: every row it had
// committed reads back the same, and no half row appears.
TEST_F(History, AKilledWriterLeavesEarlierRowsIntact) {
    // The deals are fetched once, before any fork, so the child spends its short life only on
    // opening the store and adding rows.
    const std::vector<AnalysisInput> played = PlayedDeals();
    ASSERT_FALSE(played.empty());
    std::vector<HistoryDeal> before;
    for (int round = 0; round < 5; ++round) {
        // Every round forks a new writer on the same file, so later rounds also test a kill while
        // appending to a file that has already survived one.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            HistoryStore s;
            // _exit skips the exit handlers and the buffered output that the child inherited from
            // the test process. Codes 3 and 4 tell a failed open from a failed add; in the raw
            // wait status printed below they appear as 768 and 1024 on Linux.
            if (!s.Open(Path())) _exit(3);
            // The loop has no end of its own: either an add fails or the parent's signal stops it.
            for (int n = 0;; ++n) {
                HistoryDeal d = RowOf(played[size_t(n % int(played.size()))], n);
                if (!s.Add(d)) _exit(4);
            }
        }
        // The wait grows by 15 ms a round, from 20 ms to 80 ms, so that the kill lands at
        // different points of the writer's work.
        usleep(useconds_t(20000 + round * 15000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // A writer that ended by itself would mean the open or an add failed, and the round would
        // then say nothing about being killed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        HistoryStore s;
        // Opening and reading after the kill makes SQLite undo whatever transaction was left
        // unfinished.
        ASSERT_TRUE(s.Open(Path())) << s.error().toStdString();
        std::vector<HistoryDeal> now;
        ASSERT_TRUE(s.All(now));
        ASSERT_GE(now.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) ExpectSame(before[i], now[i]);
        // The ids must run 1, 2, 3 and so on without a gap across all rounds, so an insert lost to
        // the kill may not use up a number.
        for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i].id, static_cast<long long>(i + 1));
        before = now;
    }
    // One short round may commit nothing, so the demand for at least one row is made only after
    // all five.
    EXPECT_GT(before.size(), 0u);
}

// A file of the first schema (no double-dummy columns) opens, keeps its
// rows and takes the figures afterwards.
TEST_F(History, AFileOfTheFirstSchemaIsMigrated) {
    {
        // The old file is made through a named connection of its own, since the store itself would
        // create the current schema.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "v1");
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(
            "CREATE TABLE deals (id INTEGER PRIMARY KEY AUTOINCREMENT, played_at TEXT NOT NULL,"
            " board INTEGER NOT NULL, dealer INTEGER NOT NULL, vulnerable INTEGER NOT NULL,"
            " deal TEXT NOT NULL, user_seats INTEGER NOT NULL, team INTEGER NOT NULL,"
            " level INTEGER NOT NULL, contract TEXT NOT NULL, declarer INTEGER NOT NULL,"
            " play TEXT NOT NULL, ending INTEGER NOT NULL, declarer_tricks INTEGER NOT NULL,"
            " status INTEGER NOT NULL, result INTEGER NOT NULL, score INTEGER NOT NULL,"
            " closed_played INTEGER NOT NULL, closed_contract TEXT NOT NULL,"
            " closed_status INTEGER NOT NULL, closed_result INTEGER NOT NULL,"
            " closed_score INTEGER NOT NULL)"));
        // In this row user_seats 2 is 1 << South and declarer 0 is North, which is why the role
        // below comes out as Dummy. The deal text starts at North and goes clockwise, so its
        // second hand is East's.
        ASSERT_TRUE(
            q.exec("INSERT INTO deals VALUES (1, '2026-12-31 20:00:00', 7, 2, 3,"
                   " 'N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765',"
                   " 2, 0, 3, '1N  ', 0, 'ESK', 1, 7, 0, 1, 90, 0, '    ', 4, 0, 0)"));
        // SQLite keeps user_version in the file's header. It has to be set by hand here, as a new
        // database starts at 0 and would not pass for schema 1.
        ASSERT_TRUE(q.exec("PRAGMA user_version = 1"));
        db.close();
    }
    // The connection may be removed only after the block has destroyed the database handle and its
    // query; otherwise Qt warns that it is still in use.
    QSqlDatabase::removeDatabase("v1");

    HistoryStore s;
    ASSERT_TRUE(s.Open(Path())) << s.error().toStdString();
    EXPECT_EQ(s.version(), 2);
    std::vector<HistoryDeal> rows;
    ASSERT_TRUE(s.All(rows));
    ASSERT_EQ(rows.size(), 1u);
    const HistoryDeal& d = rows[0];
    EXPECT_EQ(d.deal.boardNo, 7);
    // Ranks count down from the ace in bit 0: A, K, Q, J fill bits 0 to 3, giving 0x000F, and T,
    // 9, 8 fill bits 4 to 6, giving 0x0070.
    EXPECT_EQ(d.deal.hands[North * 4 + Spades], 0x000F);  // AKQJ
    EXPECT_EQ(d.deal.hands[East * 4 + Spades], 0x0070);   // T98
    EXPECT_EQ(d.deal.cards, 1);
    EXPECT_EQ(d.deal.seat[0], East);
    EXPECT_EQ(d.role(), HistoryRole::Dummy);  // the user sits South, North declares
    EXPECT_FALSE(d.analysed);
    // A copy is needed, as d is a const reference into rows and rows is filled again by the next
    // call of All. After that call d must not be used.
    HistoryDeal withDd = d;
    withDd.analysed = true;
    withDd.ddStart = 7;
    withDd.declarerLoss = 1;
    ASSERT_TRUE(s.SetAnalysis(withDd));
    ASSERT_TRUE(s.All(rows));
    EXPECT_TRUE(rows[0].analysed);
    EXPECT_EQ(rows[0].declarerLoss, 1);
}

// What the game cannot use it refuses with a reason, never by crashing or
// by writing over the user's file.
TEST_F(History, DamagedNewerOrLockedFilesAreRefused) {
    {
        QFile f(Path("junk.sqlite"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Two blocks of plain letters have no SQLite header, so this cannot be taken for a
        // database or for an empty file waiting for its tables.
        f.write(QByteArray(8192, 'x'));
    }
    {
        HistoryStore s;
        EXPECT_FALSE(s.Open(Path("junk.sqlite")));
        EXPECT_FALSE(s.error().isEmpty());
        QFile f(Path("junk.sqlite"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(8192, 'x'));  // left as it was
    }
    {
        // A good file whose pages were overwritten in the middle.
        HistoryStore s;
        ASSERT_TRUE(s.Open(Path("torn.sqlite")));
        const std::vector<AnalysisInput> played = PlayedDeals();
        for (int n = 0; n < 60; ++n) {
            HistoryDeal d = RowOf(played[size_t(n % 3)], n);
            ASSERT_TRUE(s.Add(d));
        }
        // The store is closed before the bytes are changed, so no open connection can write its
        // own pages over the damage.
        s.Close();
        QFile f(Path("torn.sqlite"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Sixty rows are there to make the file longer than 12288 bytes, so that the overwrite
        // stays inside it and does not lengthen it.
        ASSERT_GT(f.size(), 3 * 4096);
        // Bytes 4096 to 12287 are overwritten. The start of the file, with SQLite's header, stays
        // good, so the damage may show only when rows are read.
        f.seek(4096);
        f.write(QByteArray(2 * 4096, '\xA5'));
        f.close();
        HistoryStore again;
        std::vector<HistoryDeal> rows;
        // The damage may be noticed at the open, at the read or as missing rows, and each of these
        // passes. What must not happen is that all three steps report full success.
        EXPECT_FALSE(again.Open(Path("torn.sqlite")) && again.All(rows) && rows.size() == 60);
    }
    {
        HistoryStore s;
        ASSERT_TRUE(s.Open(Path("new.sqlite")));
        s.Close();
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
        db.setDatabaseName(Path("new.sqlite"));
        ASSERT_TRUE(db.open());
        // The query is a temporary, gone at the end of this statement, so it does not keep the
        // connection busy when it is closed and removed.
        QSqlQuery(db).exec("PRAGMA user_version = 9");
        db.close();
    }
    QSqlDatabase::removeDatabase("newer");
    {
        HistoryStore s;
        EXPECT_FALSE(s.Open(Path("new.sqlite")));
        EXPECT_TRUE(s.error().contains("later version")) << s.error().toStdString();
    }
    {
        // Another program holds the write lock: the add fails and says so.
        HistoryStore s;
        // The store is opened before the lock is taken, so the failure under test is that of Add
        // and not of Open.
        ASSERT_TRUE(s.Open(Path("locked.sqlite")));
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "locker");
        db.setDatabaseName(Path("locked.sqlite"));
        ASSERT_TRUE(db.open());
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
        HistoryDeal d = RowOf(PlayedDeals()[0], 0);
        EXPECT_FALSE(s.Add(d));
        EXPECT_FALSE(s.error().isEmpty());
        lock.exec("ROLLBACK");
        db.close();
    }
    QSqlDatabase::removeDatabase("locker");
}

// The export read back by the PBN reader gives every field of the rows.
TEST(HistoryExport, PbnReadsBackWithEveryField) {
    const std::vector<AnalysisInput> played = PlayedDeals();
    std::vector<HistoryDeal> rows;
    for (int n = 0; n < 3; ++n) rows.push_back(RowOf(played[size_t(n)], n));
    // The contract text, strain, level, tricks and result are separate fields and have to be
    // changed together. Four spades needs ten tricks, so 9 is one down, and 17 cards are four full
    // tricks and one card of the fifth.
    rows[1].contract = "4SX ";  // doubled, and cut short by a claim
    rows[1].deal.strain = Spades;
    rows[1].deal.level = 4;
    rows[1].deal.cards = 17;
    rows[1].result = ScoreBoard(rows[1].contract, rows[1].deal.declarer, true, 9);
    rows[1].declarerTricks = 9;
    HistoryDeal passed;
    passed.playedAt = "2027-01-02 09:00:00";
    // The copy brings the play of deal 0 with it, so the played flag, the card count and the
    // declarer are cleared by hand.
    passed.deal = played[0];
    passed.deal.played = false;
    passed.deal.cards = 0;
    passed.deal.declarer = NoSeat;
    passed.contract = "P.O.";
    passed.result = ScoreBoard("P.O.", NoSeat, false, 0);
    rows.push_back(passed);

    const std::string pbn = HistoryPbn(rows);
    PbnRead back;
    PbnError err;
    ASSERT_TRUE(ReadPbnGames(pbn, back, err)) << err.text << " line " << err.lineNo;
    EXPECT_TRUE(back.warnings.empty())
        << back.warnings[0].text << " line " << back.warnings[0].lineNo;
    // An equal count is required before the loop, which uses one index for both lists.
    ASSERT_EQ(back.games.size(), rows.size());
    for (size_t n = 0; n < rows.size(); ++n) {
        SCOPED_TRACE(n);
        const HistoryDeal& d = rows[n];
        const PbnGame& g = back.games[n];
        EXPECT_EQ(g.deal.boardNo, d.deal.boardNo);
        EXPECT_EQ(g.deal.dealer, d.deal.dealer);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(g.deal.hands[i], d.deal.hands[i]);
        EXPECT_EQ(g.vulnerability, d.vulnerable);
        EXPECT_EQ(g.contract().view(), d.result.contract.view());
        EXPECT_EQ(g.passedOut, !d.deal.played);
        // A passed-out game has no declarer, tricks or cards to compare, so the rest of the checks
        // apply to played deals only.
        if (!d.deal.played) continue;
        EXPECT_EQ(g.declarer, d.deal.declarer);
        EXPECT_EQ(g.result, d.declarerTricks);
        ASSERT_EQ(g.cards, d.deal.cards);
        for (int k = 0; k < g.cards; ++k) {
            EXPECT_EQ(g.seat[k], d.deal.seat[k]);
            EXPECT_EQ(g.suit[k], d.deal.suit[k]);
            EXPECT_EQ(g.rank[k], d.deal.rank[k]);
        }
        // The stored score is counted from North-South's side, and the export names the side that
        // gained: 90 becomes "NS 90", -100 becomes "EW 100", and 0 goes to NS.
        const int ns = d.result.score;
        const std::string score = std::string("[Score \"") + (ns >= 0 ? "NS " : "EW ") +
                                  std::to_string(ns < 0 ? -ns : ns) + "\"]";
        EXPECT_NE(pbn.find(score), std::string::npos) << score;
    }
    EXPECT_NE(pbn.find("[Date \"2027.01.02\"]"), std::string::npos);
}

TEST(HistoryProgress, MovingAveragesAndSharesByRole) {
    std::vector<HistoryDeal> rows;
    // Declarer losses 2, 0, 1; defence losses 1, 3; one deal not analysed.
    struct R {
        int declarer, loss, tricks, level;
        bool analysed;
    } table[] = {
        {South, 2, 9, 1, true}, {East, 1, 8, 1, true},  {North, 0, 10, 2, true},
        {West, 3, 10, 1, true}, {South, 1, 8, 1, true}, {South, 0, 9, 1, false},
    };
    for (const R& r : table) {
        HistoryDeal d;
        d.userSeats = 1 << South;
        d.deal.played = true;
        d.deal.declarer = r.declarer;
        d.contract = "3N  ";  // nine tricks to make
        d.declarerTricks = r.tricks;
        d.level = r.level;
        d.analysed = r.analysed;
        // The user sits South, so side 0 is the user's own. When it declares, the loss is the
        // declarer's; otherwise it belongs to the defence, and the other field stays 0.
        d.declarerLoss = SideOf(r.declarer) == 0 ? r.loss : 0;
        d.defenceLoss = SideOf(r.declarer) == 0 ? 0 : r.loss;
        rows.push_back(d);
    }
    // The second argument selects a level, with 0 taking every deal, and the third is the length
    // of the moving window.
    const ProgressFigures all = Progress(rows, 0, 2);
    EXPECT_EQ(all.deals, 6);
    // The deal declared by North counts here too, though the user is then dummy. Of the tricks 9,
    // 10, 8 and 9 three reach nine; as defender, East's 8 is a defeat and West's 10 is not.
    EXPECT_EQ(all.asDeclarer, 4);
    EXPECT_EQ(all.made, 3);
    EXPECT_EQ(all.asDefender, 2);
    EXPECT_EQ(all.defeated, 1);
    // The sixth deal has no analysis, so it is left out of the average although it is counted in
    // the four declared deals.
    EXPECT_DOUBLE_EQ(all.lossDeclarer, 1.0);  // (2 + 0 + 1) / 3
    EXPECT_DOUBLE_EQ(all.lossDefence, 2.0);
    // Every deal gets a point, the one without analysis included.
    ASSERT_EQ(all.points.size(), 6u);
    EXPECT_DOUBLE_EQ(all.points[0].declarer, 2.0);
    // A value of -1 stands for no figure yet: no defended deal has come by the first point.
    EXPECT_DOUBLE_EQ(all.points[0].defence, -1.0);
    // The window counts deals of the same role, so East's deal in between does not push out the
    // first loss of 2.
    EXPECT_DOUBLE_EQ(all.points[2].declarer, 1.0);  // window of 2: (2 + 0) / 2
    EXPECT_DOUBLE_EQ(all.points[4].declarer, 0.5);  // (0 + 1) / 2
    // The two defended deals so far lost 1 and 3, and (1 + 3) / 2 is 2.
    EXPECT_DOUBLE_EQ(all.points[4].defence, 2.0);
    const ProgressFigures one = Progress(rows, 2, 2);
    EXPECT_EQ(one.deals, 1);
    EXPECT_EQ(one.asDeclarer, 1);
}

}  // namespace
}  // namespace mb

namespace mb {
namespace {

// Returns what the command prints and, if asked, its exit code in rc. The code is -1 when the
// command could not be started or was ended by a signal, so a crash cannot be mistaken for an
// ordinary error exit.
std::string Shell(const std::string& cmd, int* rc = nullptr) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = p ? pclose(p) : -1;
    if (rc) *rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// cvtool history prints the rows as the store holds them, and reads a
// missing file as an empty history without making one.
TEST_F(History, CvtoolPrintsTheRowsAsJsonAndPbn) {
    const std::vector<AnalysisInput> played = PlayedDeals();
    {
        // The block closes the store before the tool, a separate process, opens the same file.
        HistoryStore s;
        ASSERT_TRUE(s.Open(Path()));
        for (int n = 0; n < 3; ++n) {
            HistoryDeal d = RowOf(played[size_t(n)], n);
            ASSERT_TRUE(s.Add(d));
        }
    }
    // The path is put in single quotes so that the shell passes it on as one word even if it
    // contains blanks.
    const std::string tool =
        std::string(CVTOOL_PATH) + " history --db '" + Path().toStdString() + "'";
    int rc = -1;
    const std::string json = Shell(tool + " --json", &rc);
    EXPECT_EQ(rc, 0);
    // Counting opening braces counts rows, as each row is printed as one flat object.
    EXPECT_EQ(std::count(json.begin(), json.end(), '{'), 3) << json;
    EXPECT_NE(json.find("\"id\": 3"), std::string::npos);
    const std::string role =
        std::string("\"role\": \"") + RoleName(RowOf(played[0], 0).role()) + "\"";
    EXPECT_NE(json.find(role), std::string::npos) << role;
    const std::string pbn = Shell(tool + " --pbn", &rc);
    EXPECT_EQ(rc, 0);
    PbnRead back;
    PbnError err;
    ASSERT_TRUE(ReadPbnGames(pbn, back, err));
    EXPECT_EQ(back.games.size(), 3u);
    const std::string missing = Path("none.sqlite").toStdString();
    EXPECT_EQ(Shell(std::string(CVTOOL_PATH) + " history --json --db '" + missing + "'", &rc),
              "[]\n");
    EXPECT_EQ(rc, 0);
    // SQLite by default creates a missing file when it opens one, so a plain open would leave an
    // empty database behind.
    EXPECT_FALSE(QFile::exists(Path("none.sqlite")));
    {
        QFile junk(Path("junk.sqlite"));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'j'));
    }
    // The command is cut just before its --db option to point it at the junk file. Its error text
    // is thrown away, since only the exit code matters here.
    Shell(tool.substr(0, tool.find("--db")) + "--db '" + Path("junk.sqlite").toStdString() +
              "' 2>/dev/null",
          &rc);
    // Exactly 1 is asked for: the tool has to refuse the file and exit by itself, where a crash
    // would give another value.
    EXPECT_EQ(rc, 1);
}

}  // namespace
}  // namespace mb
