// Double-dummy analysis: the table, par and the cost of every card.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/mbAnalysis.h"
#include "engine/asmGlob.h"
#include "records/CVhandFile.h"
#include "records/CVscore.h"
#include "table/mbTable.h"

namespace {

// Four solver threads, as the tests run beside each other.
const bool kSolverThreads = (mb::dd::SetResources(4, 0), true);

std::string Data(const char* name) { return std::string(MB_TEST_DATA) + "/" + name; }

// Every deal of the sample hand files.
std::vector<mb::AnalysisInput> SampleDeals() {
    // One vector is handed to InputsFromHandDeals for all four files. A file that can't be read is
    // reported through EXPECT and the loop goes on, because gtest's ASSERT macros can't be used in
    // a function that returns a value.
    std::vector<mb::AnalysisInput> out;
    for (std::string path : {Data("three_deals.hnd"), Data("deals33.hnd"), Data("deal_play.hnd"),
                             std::string(MB_SOURCE_DATA) + "/MyHands/session8.hnd"}) {
        auto deals = std::make_unique<mb::HandDeals>();
        mb::HandFileError err;
        EXPECT_TRUE(mb::ReadHandFile(path, mb::HandRules::Game, *deals, err)) << path;
        mb::InputsFromHandDeals(*deals, out);
    }
    return out;
}

// A failed analysis is recorded but doesn't end the calling test, for the same reason as in
// SampleDeals. A test that indexes the result therefore has to assert its size first.
std::vector<mb::DealAnalysis> Analyse(const std::vector<mb::AnalysisInput>& in) {
    std::vector<mb::DealAnalysis> out;
    EXPECT_TRUE(mb::AnalyseDeals(in, 0, out));
    return out;
}

TEST(Analysis, OneSuitEachGivesThirteenToTheTrumpSideAndNoneInNoTrump) {
    // North all spades, South all diamonds, East all hearts, West all clubs.
    mb::AnalysisInput in;
    // Hands are rank masks indexed by seat * 4 + suit, so these four entries hold the whole deal
    // and the other twelve keep their default.
    in.hands[mb::North * 4 + mb::Spades] = mb::FullSuit;
    in.hands[mb::South * 4 + mb::Diamonds] = mb::FullSuit;
    in.hands[mb::East * 4 + mb::Hearts] = mb::FullSuit;
    in.hands[mb::West * 4 + mb::Clubs] = mb::FullSuit;
    const auto a = Analyse({in});
    ASSERT_EQ(a.size(), 1u);
    // Rows are picked by SideOf(seat), columns are that side's two long suits. Row 0 has to stay
    // the side of North and South.
    const int sideSuits[2][2] = {{mb::Spades, mb::Diamonds}, {mb::Hearts, mb::Clubs}};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(a[0].table.tricks[seat][mb::NoTrump], 0) << seat;  // the leader runs his suit
        for (int s = 0; s < 4; ++s) {
            const bool ours =
                s == sideSuits[mb::SideOf(seat)][0] || s == sideSuits[mb::SideOf(seat)][1];
            // Whoever holds all the trumps ruffs every lead. With spades as trumps, South as
            // declarer takes 13 because his partner North has them all, while East and West take
            // 0.
            EXPECT_EQ(a[0].table.tricks[seat][s], ours ? 13 : 0) << seat << " " << s;
        }
    }
}

TEST(Analysis, TableFollowsTheDealWhenItIsRotated) {
    auto deals = SampleDeals();
    ASSERT_GE(deals.size(), 20u);
    std::vector<mb::AnalysisInput> rotated = deals;
    // Each hand moves one seat on and the suits stay as they are. Relative seating is unchanged,
    // so the row of a seat in the first table must reappear in the row of NextSeat of that seat,
    // in all five strains.
    for (size_t i = 0; i < deals.size(); ++i)
        for (int seat = 0; seat < 4; ++seat)
            for (int s = 0; s < 4; ++s)
                rotated[i].hands[mb::NextSeat[seat] * 4 + s] = deals[i].hands[seat * 4 + s];
    const auto a = Analyse(deals), b = Analyse(rotated);
    ASSERT_EQ(a.size(), deals.size());
    ASSERT_EQ(b.size(), deals.size());
    for (size_t i = 0; i < deals.size(); ++i)
        for (int seat = 0; seat < 4; ++seat)
            for (int strain = 0; strain < 5; ++strain)
                EXPECT_EQ(a[i].table.tricks[seat][strain],
                          b[i].table.tricks[mb::NextSeat[seat]][strain])
                    << "deal " << i << " seat " << seat << " strain " << strain;
}

// The tricks of a par contract's declarer (the better of a side's two).
int ParTricks(const mb::dd::Table& t, const std::string& who, int strain) {
    // The start value of -1 lies below every possible trick count, so a contract text without a
    // declarer can't match the expected tricks by accident.
    int best = -1;
    for (char c : who) best = std::max(best, int(t.tricks[mb::SeatFromLetter(c)][strain]));
    return best;
}

TEST(Analysis, ParContractsTakeTheirTricksAndScoreThePar) {
    const auto a = Analyse(SampleDeals());
    int made = 0;
    for (const auto& d : a) {
        // Without a par contract there is nothing to parse below; the par score must then be zero.
        if (d.par.contracts.empty()) {
            EXPECT_EQ(d.par.score, 0);
            continue;
        }
        for (const std::string& c : d.par.contracts) {
            // "4S N", "3N EW +1", "5DX NS -2"
            const int level = c[0] - '0';
            const int strain = mb::StrainFromLetter(c[1]);
            // Traced on "5DX NS -2": c[2] is 'X', sp is 3 and sp2 is 6, so who is "NS" and delta
            // is -2, which makes 5 + 6 - 2 = 9 tricks. On "4S N" there is no second space, so who
            // runs to the end of the text, delta is 0 and the tricks are 10.
            const bool doubled = c[2] == 'X';
            const size_t sp = c.find(' ');
            const size_t sp2 = c.find(' ', sp + 1);
            const std::string who =
                c.substr(sp + 1, sp2 == std::string::npos ? std::string::npos : sp2 - sp - 1);
            const int delta = sp2 == std::string::npos ? 0 : std::stoi(c.substr(sp2 + 1));
            // The strain indexes the trick table in the next check, so a letter that isn't a
            // strain has to end the test here.
            ASSERT_GE(strain, 0) << c;
            EXPECT_EQ(ParTricks(d.table, who, strain), level + 6 + delta) << c;
            const bool ns = who[0] == 'N' || who[0] == 'S';
            if (!doubled) {
                // A made contract scores the par for its side.
                const std::string text = std::string(1, c[0]) + c[1] + "  ";
                // With two declarers, as in "EW", the first letter is enough: both belong to the
                // same side and the score is the same for either.
                const int declarer = mb::SeatFromLetter(who[0]);
                // Worked through for "3N EW +1", not vulnerable: 3 + 6 + 1 = 10 tricks score 100 +
                // 300 + 30 = 430. The par score is counted for North-South, so the next line
                // expects -430.
                const int score = mb::Score(text, declarer, false, level + 6 + delta).total;
                EXPECT_EQ(ns ? score : -score, d.par.score) << c;
                ++made;
            } else {
                EXPECT_LT(delta, 0) << c;  // a sacrifice goes down
                // The side that sacrifices pays, so the par score is negative exactly when
                // North-South declare the doubled contract.
                EXPECT_EQ(ns, d.par.score < 0) << c;
            }
        }
    }
    // Guards against a run in which the score comparison was hardly reached because the contracts
    // were missing or doubled.
    EXPECT_GT(made, 10);
}

// The sample deals played by four computer players at level 1.
std::vector<mb::ComputerDeal> PlayAtLevel1() {
    // One engine state serves all the deals in turn. The boards are read into its store first,
    // since PlayComputerDeal takes its deal from there by number.
    auto g = mb::AsmGlob::Create();
    int boardNo[mb::MaxBoards] = {};
    mb::HandFileError err;
    EXPECT_TRUE(mb::ReadHandFileToBoards(Data("three_deals.hnd"), mb::HandRules::Game, g->board,
                                         boardNo, err));
    mb::ComputerTable table;
    table.level = 1;
    // Sized beforehand so that each deal has its own slot. Deal numbers start at 1 and slots at 0,
    // hence i + 1 beside out[i].
    std::vector<mb::ComputerDeal> out(size_t(g->board.BoardCount));
    for (int i = 0; i < g->board.BoardCount; ++i)
        mb::PlayComputerDeal(*g, i + 1, table, out[size_t(i)]);
    return out;
}

// The same as analysis inputs read from their records.
std::vector<mb::AnalysisInput> PlayedDeals() {
    std::vector<mb::AnalysisInput> out;
    for (const auto& deal : PlayAtLevel1()) {
        mb::AnalysisInput in;
        std::string fault;
        EXPECT_TRUE(mb::InputFromRecord(deal.board, in, fault)) << fault;
        // Also demands that none of the sample deals is passed out at level 1, since such a deal
        // has no cards to record.
        EXPECT_EQ(in.cards, 52);
        // The field is borrowed to carry the result along with the input. A caller must take the
        // tricks out and put a real level back before it analyses the input, as
        // CardCostsAddUpToTheTricksTaken does.
        in.level = deal.tricks;  // kept aside: the tricks actually taken
        out.push_back(in);
    }
    return out;
}

TEST(Analysis, CardCostsAddUpToTheTricksTaken) {
    auto played = PlayedDeals();
    std::vector<int> taken;
    for (auto& in : played) {
        taken.push_back(in.level);
        in.level = 1;
    }
    const auto a = Analyse(played);
    ASSERT_EQ(a.size(), played.size());
    int costly = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto& d = a[i];
        // The value before the first card and the table entry for the declarer and strain describe
        // the same position, so they must agree.
        EXPECT_EQ(d.ddStart, d.table.tricks[d.declarer][d.strain]);
        EXPECT_EQ(d.ddEnd, taken[i]);
        // A card of the declaring side can only lower the double-dummy result and a defender's
        // card can only raise it. Starting from 10, with one trick lost by the declarer's side and
        // two by the defence, the play ends at 10 - 1 + 2 = 11.
        EXPECT_EQ(d.ddStart - d.declarerLoss + d.defenceLoss, taken[i]);
        // Costs are summed by the side of the seat that played the card, so dummy's cards count
        // towards the declarer's loss.
        int decl = 0, def = 0;
        for (const auto& c : d.cards)
            (mb::SideOf(c.seat) == mb::SideOf(d.declarer) ? decl : def) += c.cost;
        EXPECT_EQ(decl, d.declarerLoss);
        EXPECT_EQ(def, d.defenceLoss);
        for (size_t k = 0; k < d.cards.size(); ++k) {
            const auto& c = d.cards[k];
            if (!c.cost) continue;
            ++costly;
            // The card played is not among those that kept the tricks,
            // and each of those loses nothing from the same position.
            EXPECT_FALSE(c.better[c.suit] & (1u << c.rank));
            std::vector<mb::dd::CardValues> v;
            // The position just before card k is solved again on its own, as a check on the cost
            // that came out of the whole analysis. Values are indexed by suit * 13 + rank: with a
            // best value of 9 and a cost of 1, the card played must be worth 8.
            ASSERT_TRUE(mb::dd::SolvePositions({mb::PositionBefore(played[i], int(k))}, v));
            EXPECT_EQ(v[0].tricks[c.suit * 13 + c.rank], v[0].best() - c.cost);
            for (int s = 0; s < 4; ++s)
                for (int r = 0; r < 13; ++r)
                    if (c.better[s] & (1u << r)) {
                        EXPECT_EQ(v[0].tricks[s * 13 + r], v[0].best());
                    }
        }
    }
    // Without at least one costly card, none of the comparisons with a fresh solve would have run.
    EXPECT_GT(costly, 0);
}

TEST(Analysis, RecordWithARevokeIsRefused) {
    const mb::ComputerDeal deal = PlayAtLevel1()[0];
    mb::AnalysisInput in;
    std::string fault;
    // The unchanged record must be accepted first, so that the later refusal can be put down to
    // the swapped card. The call also fills the seats, suits and hands that the swap is chosen
    // from.
    ASSERT_TRUE(mb::InputFromRecord(deal.board, in, fault));
    // The second card of the first trick swapped for a card of another
    // suit that the same seat holds: it fails to follow suit.
    const int seat = in.seat[1];
    // Looks for the first card this seat was dealt outside the suit led. Both loops stop at the
    // first hit; if the seat held nothing but the suit led, other stays -1 and the assertion below
    // ends the test.
    int other = -1, rank = -1;
    for (int s = 0; s < 4 && other < 0; ++s)
        if (s != in.suit[0])
            for (int r = 0; r < 13; ++r)
                if (in.hands[seat * 4 + s] & (1u << r)) {
                    other = s;
                    rank = r;
                    break;
                }
    ASSERT_GE(other, 0);
    mb::HandRecordBoard b = deal.board;
    b.play.trick[0][mb::TrickCell(seat)].set(mb::MakeCardCode(other, rank, true).view());
    EXPECT_FALSE(mb::InputFromRecord(b, in, fault));
    EXPECT_NE(fault.find("trick 1"), std::string::npos);
}

}  // namespace

namespace {

// Runs cvtool through the shell, so callers put quotes round the paths in args; its error output
// is discarded. code receives the raw status from pclose: 0 is a normal exit with 0, and any other
// exit code has to be read with WEXITSTATUS. If the pipe can't be opened, code keeps the caller's
// value.
std::string RunCvtool(const std::string& args, int& code) {
    std::string out;
    FILE* p = popen((std::string("'") + CVTOOL_PATH + "' " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    // Reads until nothing more comes, so the output may be longer than the buffer. Appending by
    // count keeps just the bytes read, as buf isn't terminated.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    code = pclose(p);
    return out;
}

TEST(CvtoolAnalyse, JsonHoldsTheBoardTableAndParOfEveryDealInFileOrder) {
    int code = -1;
    const std::string out =
        RunCvtool("analyse --json --threads 2 '" + Data("three_deals.hnd") + "'", code);
    EXPECT_EQ(code, 0);
    // The comma belongs to the search text: without it, the search for board 1 would also match
    // the start of board 17.
    const size_t b1 = out.find("\"board\": 1,"), b2 = out.find("\"board\": 2,"),
                 b17 = out.find("\"board\": 17,");
    ASSERT_NE(b1, std::string::npos);
    EXPECT_LT(b1, b2);
    EXPECT_LT(b2, b17);
    EXPECT_NE(out.find("\"table\": {\"N\": {\"NT\": 5, \"S\": 4, \"H\": 6, \"D\": 5, \"C\": 7}, "
                       "\"E\": {\"NT\": 8,"),
              std::string::npos);
    EXPECT_NE(out.find("\"par\": {\"score\": -430, \"contracts\": [\"3N EW +1\"]}"),
              std::string::npos);
    EXPECT_EQ(out.find("\"cards\""), std::string::npos);  // a hand file holds no play
}

TEST(CvtoolAnalyse, UnreadableFileExitsOne) {
    int code = -1;
    RunCvtool("analyse /nonexistent/file.hnd", code);
    EXPECT_EQ(WEXITSTATUS(code), 1);
}

}  // namespace

#include <filesystem>
#include <fstream>

#include "records/CVpbn.h"

namespace {

TEST(CvtoolAnalyse, PbnFileGivesWhatTheSameDealsGiveAsAHandFile) {
    auto deals = std::make_unique<mb::HandDeals>();
    mb::HandFileError err;
    ASSERT_TRUE(mb::ReadHandFile(Data("three_deals.hnd"), mb::HandRules::Game, *deals, err));
    // The process id keeps tests that run side by side in separate processes from writing to the
    // same file.
    const auto path =
        std::filesystem::temp_directory_path() / ("analyse_" + std::to_string(getpid()) + ".pbn");
    ASSERT_TRUE(mb::WritePbnFile(path.string(), *deals));
    int code1 = -1, code2 = -1;
    const std::string pbn = RunCvtool("analyse --threads 2 '" + path.string() + "'", code1);
    const std::string hnd =
        RunCvtool("analyse --threads 2 '" + Data("three_deals.hnd") + "'", code2);
    std::filesystem::remove(path);
    EXPECT_EQ(code1, 0);
    // Two empty outputs would compare equal, so the last board has to be present. The full
    // comparison that follows also requires the report to be free of the input's path, which
    // differs between the two runs.
    EXPECT_NE(pbn.find("Board 17"), std::string::npos);
    EXPECT_EQ(pbn, hnd);
}

}  // namespace

namespace {

// The same name gives the same path throughout a process, which lets a test build the path again
// when it deletes the file.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            (name + "_" + std::to_string(getpid()) + ".txt"))
        .string();
}

void WriteText(const std::string& path, const std::string& text) {
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before cvtool is started on it. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& head) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(head, 0) == 0) out.push_back(line);
    return out;
}

// Slices of a seeded match, merged, are the match of the same deals read
// from the hand file cvtool deal writes from that seed.
TEST(CvtoolMatch, SeedSlicesMergeIntoTheMatchOfTheDealtFile) {
    int code = -1;
    const std::string hnd = TempPath("match_deals");
    WriteText(hnd, RunCvtool("deal --seed 77 --deals 3", code));
    ASSERT_EQ(code, 0);
    // The reference run reads the deals from the file and not from the seed, so its board lines
    // lack the seed field that the slices carry.
    const std::string whole = RunCvtool("match '" + hnd + "' --a 1 --b 2", code);
    EXPECT_EQ(code, 0);
    std::vector<std::string> sliced;
    std::string paths;
    for (int i = 1; i <= 3; ++i) {
        const std::string part = RunCvtool(
            "match --seed 77 --deals 3 --shard " + std::to_string(i) + "/3 --a 1 --b 2", code);
        EXPECT_EQ(code, 0);
        const std::string path = TempPath("match_slice" + std::to_string(i));
        WriteText(path, part);
        paths += " '" + path + "'";
        for (std::string line : LinesStartingWith(part, "board=")) {
            EXPECT_NE(line.find(" seed=77"), std::string::npos) << line;
            // Cuts off the seed field and whatever follows it, which leaves the part that the run
            // from the hand file prints too.
            sliced.push_back(line.substr(0, line.find(" seed=")));
        }
    }
    // Lines are compared as sorted text, so it doesn't matter which slice played which board or in
    // what order they finished.
    std::sort(sliced.begin(), sliced.end());
    std::vector<std::string> boards = LinesStartingWith(whole, "board=");
    std::sort(boards.begin(), boards.end());
    EXPECT_EQ(sliced, boards);
    // Keeps the equality above from passing on two empty lists.
    ASSERT_EQ(boards.size(), 3u);
    // paths already starts with a space and has each file in quotes, so it can follow the option
    // directly.
    const std::string merged = RunCvtool("match --merge" + paths, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(LinesStartingWith(merged, "total "), LinesStartingWith(whole, "total "));
    std::filesystem::remove(hnd);
    for (int i = 1; i <= 3; ++i)
        std::filesystem::remove(TempPath("match_slice" + std::to_string(i)));
}

// The slices of a measurement are the whole run's deals, each once.
TEST(CvtoolMeasure, SlicesTogetherAreTheWholeRun) {
    int code = -1;
    const std::string whole = RunCvtool("measure --seed 9 --deals 3 --sessions 2 --level 1", code);
    EXPECT_EQ(code, 0);
    std::vector<std::string> all = LinesStartingWith(whole, "seed="), sliced;
    // Two sessions of three deals give six lines. Four slices don't divide six evenly, so slices
    // of unequal size are covered as well.
    ASSERT_EQ(all.size(), 6u);
    for (int i = 1; i <= 4; ++i) {
        const std::string part = RunCvtool(
            "measure --seed 9 --deals 3 --sessions 2 --level 1 "
            "--shard " +
                std::to_string(i) + "/4",
            code);
        EXPECT_EQ(code, 0);
        for (const std::string& line : LinesStartingWith(part, "seed=")) sliced.push_back(line);
    }
    // The decision times differ from run to run; the rest does not.
    auto plays = [](std::vector<std::string> v) {
        // Relies on the timing fields standing last in the line. The space in " ms=" keeps lead_ms
        // and max_ms from matching, and a line without timings, such as a passed-out deal, is kept
        // whole.
        for (auto& line : v) line = line.substr(0, line.find(" ms="));
        std::sort(v.begin(), v.end());
        return v;
    };
    // Since duplicates survive the sorting, a deal played by two slices fails here just as a
    // missing one does.
    EXPECT_EQ(plays(sliced), plays(all));
    // Each session takes the next seed, so the second session of seed 9 is seed 10.
    EXPECT_NE(whole.find("seed=10 board=3 "), std::string::npos);  // the second session
}

// The table pairs the two runs deal by deal (in any order, passed-out
// deals and deals only one run played left out) and gives each mean and
// the paired difference with its standard error.
TEST(CvtoolMeasure, TableGivesThePairedDifferenceAndItsStandardError) {
    const std::string a = TempPath("measure_a"), b = TempPath("measure_b");
    // Seed 3 appears in this run alone and has large losses on purpose: if it were counted, A's
    // mean declarer loss would be (1 + 2 + 0 + 5) / 4 = 2 instead of 1.
    WriteText(a,
              "seed=1 board=1 contract=4S declarer=N tricks=10 dd=10 declarer_loss=1 "
              "defence_loss=0 ms=100 lead_ms=10 max_ms=20\n"
              "seed=1 board=2 contract=P.O. declarer=- tricks=0\n"
              "seed=2 board=1 contract=3N declarer=S tricks=9 dd=9 declarer_loss=2 "
              "defence_loss=1 ms=300 lead_ms=30 max_ms=40\n"
              "seed=2 board=2 contract=1H declarer=E tricks=7 dd=7 declarer_loss=0 "
              "defence_loss=2 ms=200 lead_ms=20 max_ms=30\n"
              "seed=3 board=1 contract=1N declarer=W tricks=7 dd=7 declarer_loss=5 "
              "defence_loss=5 ms=1 lead_ms=1 max_ms=1\n");
    // The same deals in another order, so pairing by line position would give other differences.
    WriteText(b,
              "seed=2 board=2 contract=1H declarer=E tricks=7 dd=7 declarer_loss=1 "
              "defence_loss=0 ms=20 lead_ms=2 max_ms=3\n"
              "seed=1 board=2 contract=P.O. declarer=- tricks=0\n"
              "seed=1 board=1 contract=4S declarer=N tricks=10 dd=10 declarer_loss=0 "
              "defence_loss=0 ms=10 lead_ms=1 max_ms=2\n"
              "seed=2 board=1 contract=3N declarer=S tricks=9 dd=9 declarer_loss=2 "
              "defence_loss=0 ms=30 lead_ms=3 max_ms=4\n");
    int code = -1;
    const std::string out = RunCvtool("measure --table '" + a + "' '" + b + "'", code);
    EXPECT_EQ(code, 0);
    // Differences: declarer 1, 0, -1 (mean 0, se 1/sqrt 3); defence 0, 1, 2
    // (mean 1, se 1/sqrt 3).
    EXPECT_NE(out.find("deals=3 seeds=2 passed_out=1\n"), std::string::npos) << out;
    // A's paired declarer losses are 1, 2 and 0: mean 1, standard deviation 1, standard error 1 /
    // sqrt 3 = 0.577. The median of 100, 300 and 200 ms is 200.
    EXPECT_NE(out.find("A declarer=1.000 se=0.577 defence=1.000 se=0.577 deal_ms_median=200 "),
              std::string::npos)
        << out;
    // B's defence losses are all 0, so the standard error must come out as 0 too.
    EXPECT_NE(out.find("B declarer=1.000 se=0.577 defence=0.000 se=0.000 deal_ms_median=20 "),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("A-B declarer=+0.000 se=0.577 defence=+1.000 se=0.577\n"), std::string::npos)
        << out;
    // The same deal twice in a run is refused.
    WriteText(b,
              "seed=2 board=2 contract=P.O. declarer=- tricks=0\n"
              "seed=2 board=2 contract=P.O. declarer=- tricks=0\n");
    // Both lines are passed out and would be left out of the pairing, yet the repeated seed and
    // board must still make the run fail.
    RunCvtool("measure --table '" + a + "' '" + b + "'", code);
    EXPECT_EQ(WEXITSTATUS(code), 1);
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

// A deal played at level 1 as another program records it in PBN.
mb::PbnGame GameOf(const mb::ComputerDeal& deal, const mb::AnalysisInput& in, int cards) {
    // Contract and hands come from the board record, the cards from the input built out of it.
    // Just the first `cards` cards are copied, while the result stays that of the full play, as in
    // a record that ends with a claim.
    mb::PbnGame g;
    g.deal.boardNo = deal.board.boardNo;
    g.deal.dealer = deal.board.dealer;
    for (int k = 0; k < 16; ++k) g.deal.hands[k] = deal.board.hands[k];
    mb::ContractParts p;
    EXPECT_TRUE(mb::ParseContract(deal.board.contract.view(), p));
    g.hasContract = true;
    g.level = p.level;
    g.strain = p.strain;
    g.declarer = deal.board.declarer;
    g.result = deal.tricks;
    g.cards = cards;
    for (int k = 0; k < cards; ++k) {
        g.seat[k] = mb::u8(in.seat[k]);
        g.suit[k] = mb::u8(in.suit[k]);
        g.rank[k] = mb::u8(in.rank[k]);
    }
    return g;
}

// The number after "key": in text from pos on.
int JsonInt(const std::string& text, size_t pos, const std::string& key) {
    const size_t at = text.find("\"" + key + "\": ", pos);
    EXPECT_NE(at, std::string::npos) << key;
    // The 4 covers the two quotes, the colon and the space round the key: for dd_end the number
    // starts 10 characters after the match. A missing key gives -99, which is no possible trick
    // count or loss.
    return at == std::string::npos ? -99 : std::atoi(text.c_str() + at + key.size() + 4);
}

TEST(CvtoolAnalyse, PlayedPbnRecordsGiveCardCostsThatAddUp) {
    const auto deals = PlayAtLevel1();
    std::vector<mb::PbnGame> games;
    for (const auto& d : deals) {
        mb::AnalysisInput in;
        std::string fault;
        ASSERT_TRUE(mb::InputFromRecord(d.board, in, fault));
        // Every deal goes in twice, complete and then cut to 36 cards, so games 2i and 2i + 1
        // belong to deal i. The check of the tricks below uses i / 2 for that reason.
        games.push_back(GameOf(d, in, 52));
        // The same play stopping at a claim after nine tricks.
        games.push_back(GameOf(d, in, 36));
    }
    const auto path =
        std::filesystem::temp_directory_path() / ("played_" + std::to_string(getpid()) + ".pbn");
    std::ofstream(path, std::ios::binary) << mb::PbnGamesText(games);
    int code = -1;
    const std::string out = RunCvtool("analyse --json --threads 2 '" + path.string() + "'", code);
    std::filesystem::remove(path);
    EXPECT_EQ(code, 0);
    size_t pos = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(i);
        // The search goes on from the previous board and doesn't restart, because both games of a
        // pair have the same board number. Adding 1 to pos at the end of the loop steps past the
        // one just checked.
        pos = out.find("{\"board\": " + std::to_string(games[i].deal.boardNo) + ",", pos);
        ASSERT_NE(pos, std::string::npos);
        const int start = JsonInt(out, pos, "dd_start"), end = JsonInt(out, pos, "dd_end");
        const int decl = JsonInt(out, pos, "declarer_loss"),
                  def = JsonInt(out, pos, "defence_loss");
        EXPECT_EQ(start - decl + def, end);
        if (games[i].cards == 52) {
            // Played out: the tricks taken.
            EXPECT_EQ(end, deals[i / 2].tricks);
        }
        // One cost a card, to where the record ends.
        const size_t next = out.find("{\"board\": ", pos + 1);
        // For the last board next is npos; the loop then runs until no further card is found,
        // since npos isn't less than itself.
        int cards = 0;
        for (size_t c = out.find("{\"trick\": ", pos); c < next;
             c = out.find("{\"trick\": ", c + 1))
            ++cards;
        EXPECT_EQ(cards, games[i].cards);
        pos += 1;
    }
}

TEST(CvtoolPlay, AsRecordedPlaysTheRecordedContractsAndSkipsTheRest) {
    auto deals = std::make_unique<mb::HandDeals>();
    mb::HandFileError err;
    ASSERT_TRUE(mb::ReadHandFile(Data("three_deals.hnd"), mb::HandRules::Game, *deals, err));
    std::vector<mb::PbnGame> games(3);
    for (int i = 0; i < 3; ++i) games[size_t(i)].deal = deals->deal[i];
    // Three digits on purpose: the summary line must show 948 in full, while the printed record
    // has room for the last two.
    games[0].deal.boardNo = 948;
    games[0].hasContract = true;  // 4 spades doubled by West, East-West vulnerable
    games[0].level = 4;
    games[0].strain = mb::Spades;
    games[0].doubled = 1;
    games[0].declarer = mb::West;
    games[0].vulnerability = 2;
    games[2].passedOut = true;  // games[1]: no contract
    const auto path =
        std::filesystem::temp_directory_path() / ("recorded_" + std::to_string(getpid()) + ".pbn");
    std::ofstream(path, std::ios::binary) << mb::PbnGamesText(games);
    int code = -1;
    const std::string out = RunCvtool("play --level 1 --as-recorded '" + path.string() + "'", code);
    std::filesystem::remove(path);
    EXPECT_EQ(code, 0);
    std::vector<std::string> lines;
    for (size_t p = out.find("board="); p != std::string::npos; p = out.find("board=", p + 1))
        lines.push_back(out.substr(p, out.find('\n', p) - p));
    // The game without a contract is skipped, but the passed-out one still gets its line.
    ASSERT_EQ(lines.size(), 2u) << out;
    EXPECT_EQ(lines[0].rfind("board=948 contract=4SX declarer=W tricks=", 0), 0u) << lines[0];
    // The record's two columns keep the last two digits, so that it reads back.
    EXPECT_NE(out.find("\n Board No.48 "), std::string::npos);
    // The number of tricks depends on how the computer plays, so it is read from the output and
    // the expected score is worked out from it.
    const int tricks = std::atoi(lines[0].c_str() + lines[0].find("tricks=") + 7);
    const int ns = std::atoi(lines[0].c_str() + lines[0].find("ns=") + 3);
    EXPECT_EQ(ns, mb::ScoreBoard("4SX ", mb::West, true, tricks).score);
    EXPECT_EQ(lines[1].rfind("board=" + std::to_string(games[2].deal.boardNo) +
                                 " contract=P.O. declarer=- tricks=0 ns=0",
                             0),
              0u)
        << lines[1];
}

}  // namespace

namespace {

// A shadow Expert with the settings of the one that plays makes the same
// decisions on its copy of every position: nothing differs, and its
// losses are the play's own.
TEST(CvtoolMeasure, AShadowLikeThePlayerDiffersNowhere) {
    const std::string few = " --expert layouts=6 --expert lead_layouts=6 --expert early_layouts=6";
    std::string shadow = few;
    // The loop ends because "--shadow-expert" doesn't itself contain "--expert": each pass removes
    // one match and adds none.
    for (size_t at; (at = shadow.find("--expert")) != std::string::npos;)
        shadow.replace(at, 8, "--shadow-expert");
    int code = -1;
    const std::string out =
        RunCvtool("measure --seed 31001 --deals 2 --threads 2" + few + shadow, code);
    EXPECT_EQ(code, 0);
    int played = 0;
    for (const std::string& line : LinesStartingWith(out, "seed=")) {
        if (line.find("contract=P.O.") != std::string::npos) continue;
        ++played;
        // The space before the key keeps declarer_loss from matching inside shadow_declarer_loss.
        // The value runs to the next space, or to the end of the line for the last field.
        auto field = [&](const std::string& key) {
            const size_t at = line.find(" " + key + "=");
            return at == std::string::npos
                       ? std::string("?")
                       : line.substr(at + key.size() + 2,
                                     line.find(' ', at + 1) - at - key.size() - 2);
        };
        EXPECT_EQ(field("differ"), "0") << line;
        EXPECT_EQ(field("shadow_declarer_loss"), field("declarer_loss")) << line;
        EXPECT_EQ(field("shadow_defence_loss"), field("defence_loss")) << line;
    }
    EXPECT_GT(played, 0);
}

}  // namespace
