// cvtool match FILE... --a L --b L: a team match between two levels on
// the same deals. Room 1 has A North-South and B East-West, room 2 the
// other way round; each board's difference is scored in IMPs for A.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/mbMatch.h"
#include "common/mbtext.h"
#include "cvtool.h"
#include "records/CVhandFile.h"
#include "table/mbTable.h"

namespace cvtool {

namespace {

// Merge reads the board lines described here, so their form is also an input format.
void Help(FILE* f) {
    std::fprintf(f,
                 "usage: cvtool match FILE... --a L --b L [--vul] [--threads N]\n"
                 "       cvtool match --seed S [--sessions K] [--deals N] [--shard I/M]\n"
                 "                    --a L --b L [--vul] [--threads N]\n"
                 "       cvtool match --merge FILE...\n"
                 "  Team match between level A and level B (1..4, 4 the Expert) on the\n"
                 "  deals of the hand files: room 1 has A North-South and B East-West,\n"
                 "  room 2 the other way round. Prints per board\n"
                 "  board=N room1=C D T ns=S room2=C D T ns=S imps=I\n"
                 "  (C contract, D declarer, T its side's tricks, S North-South's score,\n"
                 "  I the IMPs for A), then\n"
                 "  total imps=I boards=N mean=M se=E\n"
                 "  with the total's standard error E from the boards' spread. --vul\n"
                 "  scores both sides vulnerable; --threads N sets the solver's threads.\n"
                 "  With --seed the deals are dealt as cvtool deal --seed S --sessions K\n"
                 "  --deals N deals them (default 1 session of 32), and only deal j (from\n"
                 "  0, session by session) with j modulo M = I - 1 is played (default\n"
                 "  1/1); each board line then ends in seed=S, the session's seed.\n"
                 "  --merge reads the board lines of such slices (or of whole runs) and\n"
                 "  prints the total line over all of them.\n");
}

std::string Room(const mb::ComputerDeal& d) {
    // A passed-out deal has no declarer, so this test must come before the seat is used as an
    // index. It still prints three fields, which keeps the board line's layout the same.
    if (d.board.declarer == mb::NoSeat) return "P.O. - 0";
    return std::string(mb::Trim(d.board.contract.view())) + " " +
           mb::SeatLetters[d.board.declarer & 3] + " " + std::to_string(d.tricks);
}

bool ParseLevelArg(const char* v, int& level) { return ParseCount(v, 1, mb::ExpertLevel, level); }

// The total and its standard error, from the spread of the boards.
void PrintTotal(const std::vector<int>& imps) {
    // For boards of +3, -1 and +4 the sum is 6 and the mean 2. The squares add up to 14, so the
    // spread is sqrt(14 / 2) = 2.65 and the total's error 2.65 * sqrt(3) = 4.6. No boards give a
    // mean of 0 and a single board an error of 0, which avoids dividing by zero.
    const double count = double(imps.size());
    double sum = 0, squares = 0;
    for (int n : imps) sum += n;
    const double mean = count ? sum / count : 0;
    for (int n : imps) squares += (n - mean) * (n - mean);
    const double sd = count > 1 ? std::sqrt(squares / (count - 1)) : 0;
    std::printf("total imps=%+.0f boards=%zu mean=%+.3f se=%.1f\n", sum, imps.size(), mean,
                sd * std::sqrt(count));
}

// The IMPs of every board line of the files.
int Merge(const std::vector<const char*>& files) {
    std::vector<int> imps;
    for (const char* file : files) {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "cvtool match: %s: cannot be opened\n", file);
            return 1;
        }
        std::string line;
        while (std::getline(in, line)) {
            // Other lines are passed over, among them the total line that ends a run, so whole
            // outputs can be merged without counting their totals.
            if (line.rfind("board=", 0) != 0) continue;
            const size_t at = line.find(" imps=");
            if (at == std::string::npos) {
                std::fprintf(stderr, "cvtool match: %s: a board line without imps\n", file);
                return 1;
            }
            // The 6 is the length of " imps=". atoi accepts the plus sign and stops at the blank
            // before a seed field.
            imps.push_back(std::atoi(line.c_str() + at + 6));
        }
    }
    PrintTotal(imps);
    return 0;
}

}  // namespace

int Match(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        Help(stdout);
        return 0;
    }
    // --merge is recognised as the first argument and takes the rest as file names; elsewhere it
    // is an unknown option.
    if (argc >= 2 && !std::strcmp(argv[1], "--merge")) {
        if (argc < 3) {
            Help(stderr);
            return 2;
        }
        return Merge(std::vector<const char*>(argv + 2, argv + argc));
    }
    std::vector<const char*> files;
    SeedSlice slice;
    // Level 0 lies outside the accepted range, so it marks a level that was not given.
    int levelA = 0, levelB = 0, threads = 0;
    mb::ComputerTable table;
    table.level = 3;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        const int sliceArg = ParseSliceArg("match", argc, argv, i, slice);
        // When an option was read, ParseSliceArg has already moved i to its value, so the loop
        // goes straight on to the next argument.
        if (sliceArg < 0) return 2;
        if (sliceArg > 0) continue;
        if (!std::strcmp(a, "--a") || !std::strcmp(a, "--b")) {
            // The third character of "--a" or "--b" tells which level is set.
            if (!ParseLevelArg(v, a[2] == 'a' ? levelA : levelB)) {
                std::fprintf(stderr, "cvtool match: %s takes a level 1 to 4\n", a);
                return 2;
            }
            ++i;
        } else if (!std::strcmp(a, "--threads")) {
            if (!ParseCount(v, 1, 64, threads)) {
                std::fprintf(stderr, "cvtool match: --threads takes 1 to 64\n");
                return 2;
            }
            ++i;
        } else if (!std::strcmp(a, "--vul")) {
            table.vulnerable = true;
        } else if (a[0] == '-' && a[1]) {
            std::fprintf(stderr, "cvtool match: unknown option '%s'\n", a);
            return 2;
        } else {
            // A lone "-" also arrives here and is taken as a file name.
            files.push_back(a);
        }
    }
    // The two sides are equal when neither files nor a seed were given and also when both were, so
    // exactly one source of deals gets past this test.
    if (files.empty() == !slice.haveSeed || !levelA || !levelB) {
        Help(stderr);
        return 2;
    }
    if (threads) mb::dd::SetResources(threads, 0);
    auto g = mb::AsmGlob::Create();
    std::vector<int> imps;
    int status = 0;
    // Board dealNo of the store, in both rooms.
    auto board = [&](int dealNo, int no, const char* where, const unsigned long* seed) {
        mb::ComputerDeal room1, room2;
        // Both rooms play the same deal from the store, and the order of the two levels decides
        // who sits North-South.
        mb::PlayMatchDeal(*g, dealNo, levelA, levelB, table, room1);
        mb::PlayMatchDeal(*g, dealNo, levelB, levelA, table, room2);
        const std::string tail = seed ? " seed=" + std::to_string(*seed) : std::string();
        // A board counts if both rooms were legal; otherwise it adds no line and no IMPs, the exit
        // status becomes 1 and the match goes on.
        if (!room1.legal || !room2.legal) {
            std::fprintf(stderr, "cvtool match: %s board %d%s: %s\n", where, no, tail.c_str(),
                         (room1.legal ? room2 : room1).fault.c_str());
            status = 1;
            return;
        }
        // Both scores are North-South's, and A holds those seats in room 1 while B holds them in
        // room 2. With 420 in room 1 and -50 in room 2 the difference is 470 in A's favour.
        const int n = mb::ImpsOf(room1.board.nsScore - room2.board.nsScore);
        imps.push_back(n);
        std::printf("board=%d room1=%s ns=%d room2=%s ns=%d imps=%+d%s\n", no, Room(room1).c_str(),
                    room1.board.nsScore, Room(room2).c_str(), room2.board.nsScore, n, tail.c_str());
        std::fflush(stdout);
    };
    for (const char* file : files) {
        int boardNo[mb::MaxBoards] = {};
        mb::HandFileError err;
        if (!mb::ReadHandFileToBoards(file, mb::HandRules::Game, g->board, boardNo, err)) {
            std::fprintf(stderr, "cvtool match: %s: cannot be read (error %d)\n", file, err.text);
            return 1;
        }
        // The deal is found by its place in the store, i + 1, but printed with the number its file
        // gave it.
        for (int i = 0; i < g->board.BoardCount; ++i) board(i + 1, boardNo[i], file, nullptr);
    }
    if (slice.haveSeed)
        ForEachSliceDeal(*g, slice,
                         [&](unsigned long seed, int no) { board(no, no, "seed", &seed); });
    // The total covers the boards that counted, even when some were illegal.
    PrintTotal(imps);
    return status;
}

}  // namespace cvtool
