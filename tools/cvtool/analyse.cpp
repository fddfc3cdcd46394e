// cvtool analyse FILE: the double-dummy table and par of every deal of a
// hand file, and for hand records (cvtool play, CLOSED.REC) what every
// card played cost its side.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/mbAnalysis.h"
#include "cvtool.h"
#include "records/CVhandFile.h"
#include "records/CVpbn.h"

namespace cvtool {

namespace {

// Runs the analyse command: Analyse checks the arguments, ReadInputs turns the file into a list of
// inputs, and the solver works through that list in batches. The results collect in one vector,
// and PrintText or PrintJson writes them to stdout only after the last batch, so a refused deal
// leaves no partial report there. Messages and progress go to stderr. The exit code is 2 for wrong
// usage, 1 for a file or solver failure and 0 otherwise.
void Help(FILE* f) {
    std::fprintf(f,
                 "usage: cvtool analyse FILE [--json] [--vul] [--threads N]\n"
                 "  FILE is a hand file, a PBN file or hand records (the output of\n"
                 "  cvtool play, CLOSED.REC). For each deal prints the double-dummy table (tricks\n"
                 "  for each declarer in each strain) and par; for a played deal (a\n"
                 "  hand record, or a PBN game with Contract, Declarer and Play) also\n"
                 "  the tricks each card cost its side and the cards that would have\n"
                 "  kept them, to where the play record ends. --json prints one list,\n"
                 "  an object per deal. --vul takes both sides vulnerable for par (as\n"
                 "  cvtool play scores). --threads sets the solver's threads (default\n"
                 "  4). Every deal of the file; on a terminal a progress line on stderr.\n");
}

// Deals solved at a time: enough to keep every thread busy.
constexpr size_t kBatch = 64;

// Seats in the solver's table order N E S W; strains NT S H D C.
constexpr int kTableSeats[4] = {mb::North, mb::East, mb::South, mb::West};
// Gives the column order of the printed table; PrintText's heading line is a fixed string and has
// to be changed along with it.
constexpr int kTableStrains[5] = {mb::NoTrump, mb::Spades, mb::Hearts, mb::Diamonds, mb::Clubs};
// Indexed by strain number, clubs 0 to no trump 4, which is the reverse of the print order; look
// names up with a strain, not with a column.
constexpr const char* kStrainNames[5] = {"C", "D", "H", "S", "NT"};

// Level followed by strain name: level 3 with strain 4 gives "3NT". Both printers call it only for
// a played deal.
std::string ContractText(const mb::DealAnalysis& a) {
    return std::to_string(a.level) + kStrainNames[a.strain];
}

// Lists the cards in the better masks, where bit r of better[suit] stands for rank index r. Suits
// run from 3 down to 0 and ranks from bit 0 up, so a mask of 5 in suit 3 yields that suit's ranks
// 0 and 2 first. The separator goes only between cards, which lets PrintJson pass quote, comma,
// quote and write the outer quotes itself.
std::string BetterText(const mb::CardCost& c, const char* sep) {
    std::string s;
    for (int suit = 3; suit >= 0; --suit)
        for (int r = 0; r < 13; ++r)
            if (c.better[suit] & (1u << r)) {
                if (!s.empty()) s += sep;
                s += mb::CardText(suit, r);
            }
    return s;
}

// Writes one deal as text. The table and par are printed for every deal; the contract, the tricks
// and the list of costly cards follow only when the deal was played. A blank line closes the deal
// on both paths.
void PrintText(const mb::DealAnalysis& a) {
    std::printf("Board %d  Dealer %c\n", a.boardNo, mb::SeatLetters[a.dealer & 3]);
    std::printf("      NT   S   H   D   C\n");
    for (int seat : kTableSeats) {
        std::printf("  %c ", mb::SeatLetters[seat]);
        for (int strain : kTableStrains) std::printf(" %3d", a.table.tricks[seat][strain]);
        std::printf("\n");
    }
    std::string contracts;
    for (const auto& c : a.par.contracts) contracts += (contracts.empty() ? "" : ", ") + c;
    // The sign is printed for a plus score too, and the colon is dropped when par names no
    // contract.
    std::printf("Par %+d%s%s\n", a.par.score, contracts.empty() ? "" : ": ", contracts.c_str());
    if (!a.played) {
        std::printf("\n");
        return;
    }
    std::printf(
        "Contract %s by %c: double dummy %d at the lead, %d after the play; "
        "declarer lost %d, defence lost %d\n",
        ContractText(a).c_str(), mb::SeatLetters[a.declarer & 3], a.ddStart, a.ddEnd,
        a.declarerLoss, a.defenceLoss);
    // One line a trick; a card that cost tricks carries "-N".
    for (size_t k = 0; k < a.cards.size(); k += 4) {
        std::printf("  %2zu.", k / 4 + 1);
        // The second bound handles a play record that stops inside a trick: with 6 cards, the line
        // for trick 2 holds just two.
        for (size_t j = k; j < k + 4 && j < a.cards.size(); ++j) {
            const mb::CardCost& c = a.cards[j];
            std::string cell =
                std::string(1, mb::SeatLetters[c.seat]) + ":" + mb::CardText(c.suit, c.rank);
            if (c.cost) cell.append("-").append(std::to_string(c.cost));
            std::printf(" %-8s", cell.c_str());
        }
        std::printf("\n");
    }
    // A second pass over the same cards names the alternatives for those that cost something;
    // index 5 belongs to trick 5 / 4 + 1 = 2.
    for (size_t k = 0; k < a.cards.size(); ++k) {
        const mb::CardCost& c = a.cards[k];
        if (!c.cost) continue;
        std::printf("  trick %zu %c %s cost %d; kept by %s\n", k / 4 + 1, mb::SeatLetters[c.seat],
                    mb::CardText(c.suit, c.rank).c_str(), c.cost, BetterText(c, " ").c_str());
    }
    std::printf("\n");
}

// Writes all deals as one JSON array. Each comma is put before an element, except the first, so no
// trailing comma can appear and an empty list still closes properly.
void PrintJson(const std::vector<mb::DealAnalysis>& all) {
    std::printf("[");
    for (size_t i = 0; i < all.size(); ++i) {
        const mb::DealAnalysis& a = all[i];
        std::printf("%s\n {\"board\": %d, \"dealer\": \"%c\", \"table\": {", i ? "," : "",
                    a.boardNo, mb::SeatLetters[a.dealer & 3]);
        for (int n = 0; n < 4; ++n) {
            const int seat = kTableSeats[n];
            std::printf("%s\"%c\": {", n ? ", " : "", mb::SeatLetters[seat]);
            for (int m = 0; m < 5; ++m) {
                const int strain = kTableStrains[m];
                std::printf("%s\"%s\": %d", m ? ", " : "", kStrainNames[strain],
                            a.table.tricks[seat][strain]);
            }
            std::printf("}");
        }
        std::printf("},\n  \"par\": {\"score\": %d, \"contracts\": [", a.par.score);
        for (size_t c = 0; c < a.par.contracts.size(); ++c)
            std::printf("%s\"%s\"", c ? ", " : "", a.par.contracts[c].c_str());
        std::printf("]}");
        // The contract, loss and card keys are left out entirely for an unplayed deal, so a reader
        // must test for them.
        if (a.played) {
            std::printf(
                ",\n  \"contract\": \"%s\", \"declarer\": \"%c\", \"dd_start\": %d, \"dd_end\": %d,"
                " \"declarer_loss\": %d, \"defence_loss\": %d,\n  \"cards\": [",
                ContractText(a).c_str(), mb::SeatLetters[a.declarer & 3], a.ddStart, a.ddEnd,
                a.declarerLoss, a.defenceLoss);
            for (size_t k = 0; k < a.cards.size(); ++k) {
                const mb::CardCost& c = a.cards[k];
                std::printf("%s{\"trick\": %zu, \"seat\": \"%c\", \"card\": \"%s\", \"cost\": %d",
                            k ? ",\n   " : "", k / 4 + 1, mb::SeatLetters[c.seat],
                            mb::CardText(c.suit, c.rank).c_str(), c.cost);
                // The "better" key is present only on a card with a cost.
                if (c.cost) std::printf(", \"better\": [\"%s\"]", BetterText(c, "\", \"").c_str());
                std::printf("}");
            }
            std::printf("]");
        }
        std::printf("}");
    }
    std::printf("\n]\n");
}

// The deals of FILE: hand records when it holds any, else a PBN file or
// a hand file.
bool ReadInputs(const char* file, std::vector<mb::AnalysisInput>& out, std::string& fault) {
    std::ifstream f(file, std::ios::binary);
    if (!f) {
        fault = "cannot be opened";
        return false;
    }
    // The whole text is held in memory because the format is told from the content, not from the
    // file name, and the parsers take the full text.
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string text = ss.str();
    // This test comes first, so a text holding the marker anywhere is read as hand records even if
    // it would also pass for PBN.
    if (text.find("<Hand Record>") != std::string::npos)
        return mb::InputsFromRecordText(text, out, fault);
    if (mb::LooksLikePbn(text)) {
        mb::PbnRead all;
        mb::PbnError perr;
        if (!mb::ReadPbnGames(text, all, perr)) {
            fault = "line " + std::to_string(perr.lineNo) + ": cannot be read (error " +
                    std::to_string(perr.text) + ")";
            return false;
        }
        // Warnings do not fail the read; they go to stderr so that JSON on stdout stays parseable.
        for (const mb::PbnWarning& w : all.warnings)
            std::fprintf(stderr, "cvtool analyse: %s: line %d: %s [%s]\n", file, w.lineNo,
                         mb::PbnWarningEnglish(w.text), w.line.c_str());
        // Sized beforehand because each game is converted in place into the slot with its own
        // index, which keeps the file's order.
        out.resize(all.games.size());
        for (size_t i = 0; i < all.games.size(); ++i) mb::InputFromPbnGame(all.games[i], out[i]);
        return true;
    }
    // Whatever is neither of the above is tried as a hand file, so unrecognised text ends in this
    // parser's error.
    auto deals = std::make_unique<mb::HandDeals>();
    mb::HandFileError err;
    if (!mb::ReadHandText(text, mb::HandRules::Game, *deals, err)) {
        fault = "cannot be read (error " + std::to_string(err.text) + ")";
        return false;
    }
    mb::InputsFromHandDeals(*deals, out);
    return true;
}

}  // namespace

// Takes the options in any order around a single FILE. argv[0] is skipped, and a request for help
// wins over every other argument.
int Analyse(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        Help(stdout);
        return 0;
    }
    const char* file = nullptr;
    bool json = false, vul = false;
    // Zero means that --threads was not given; the solver's own setting is then left alone.
    int threads = 0;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "--json"))
            json = true;
        else if (!std::strcmp(a, "--vul"))
            vul = true;
        else if (!std::strcmp(a, "--threads")) {
            // The bound is checked before argv[i + 1] is touched, so --threads as the last
            // argument gets the message too.
            if (i + 1 >= argc || !ParseCount(argv[i + 1], 1, 64, threads)) {
                std::fprintf(stderr, "cvtool analyse: --threads takes 1 to 64\n");
                return 2;
            }
            ++i;
        } else if (a[0] == '-' && a[1]) {
            // A lone "-" does not come here, as it has no second character; it is taken as a file
            // name.
            std::fprintf(stderr, "cvtool analyse: unknown option '%s'\n", a);
            return 2;
        } else if (!file)
            file = a;
        else {
            std::fprintf(stderr, "cvtool analyse: one FILE only\n");
            return 2;
        }
    }
    if (!file) {
        Help(stderr);
        return 2;
    }
    // Has to come before the first batch is solved for the thread count to apply to all of them.
    if (threads) mb::dd::SetResources(threads, 0);
    std::vector<mb::AnalysisInput> inputs;
    std::string fault;
    if (!ReadInputs(file, inputs, fault)) {
        std::fprintf(stderr, "cvtool analyse: %s: %s\n", file, fault.c_str());
        return 1;
    }
    // In batches, so that a terminal sees how far it got; each batch is
    // solved on all the solver's threads.
    std::vector<mb::DealAnalysis> all, part;
    // A single batch would show nothing useful, so progress needs at least 65 deals and a terminal
    // on stderr.
    const bool progress = isatty(STDERR_FILENO) && inputs.size() > kBatch;
    for (size_t first = 0; first < inputs.size(); first += kBatch) {
        // The last batch may be short: 150 deals are solved as 64, 64 and 22.
        const size_t end = std::min(inputs.size(), first + kBatch);
        const std::vector<mb::AnalysisInput> batch(inputs.begin() + long(first),
                                                   inputs.begin() + long(end));
        // The 3 takes both sides as vulnerable and the 0 neither; the one value is passed for
        // every deal.
        if (!mb::AnalyseDeals(batch, vul ? 3 : 0, part)) {
            // The progress text has no line end of its own, so this keeps the error from being
            // written onto it.
            if (progress) std::fputc('\n', stderr);
            std::fprintf(stderr, "cvtool analyse: %s: the solver refused a deal\n", file);
            return 1;
        }
        all.insert(all.end(), part.begin(), part.end());
        if (progress)
            std::fprintf(stderr, "\rcvtool analyse: %zu of %zu deals", end, inputs.size());
    }
    if (progress) std::fputc('\n', stderr);
    if (json)
        PrintJson(all);
    else
        for (const auto& a : all) PrintText(a);
    return 0;
}

}  // namespace cvtool
