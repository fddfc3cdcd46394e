// cvtool play FILE.hnd: four computer players play every deal of a hand
// file as the closed room does, and each deal's hand record is printed.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "analysis/mbExpert.h"
#include "common/mbtext.h"
#include "cvtool.h"
#include "engine/asmGlob.h"
#include "records/CVhandFile.h"
#include "records/CVhandRecord.h"
#include "records/CVpbn.h"
#include "table/mbTable.h"

namespace cvtool {

namespace {

// Takes the stream as a parameter because the same text serves two cases: on request it goes to
// stdout with status 0, and when FILE is missing it goes to stderr with status 2.
void Help(FILE* f) {
    std::fprintf(f,
                 "usage: cvtool play FILE.hnd [--level L] [--ten T|10] [--lead-ak 0|1] [--vul]\n"
                 "                            [--threads N] [--plain-dd] [--as-recorded]\n"
                 "  Four computer players play every deal of FILE as the closed room does.\n"
                 "  FILE is a hand file or a PBN file (every deal of it). --as-recorded\n"
                 "  (PBN) plays each deal in the contract and by the declarer of its\n"
                 "  Contract and Declarer tags, doubled and redoubled included, scored\n"
                 "  with the Vulnerable tag (both sides with --vul); the computer knows\n"
                 "  the four point announcements. A game without a contract is skipped\n"
                 "  with a note on stderr. A board number above 99 keeps its last two\n"
                 "  digits in the record, whose field has two columns.\n"
                 "  For each deal prints its hand record, then one line\n"
                 "  board=N contract=C declarer=D tricks=T ns=S ms=M\n"
                 "  (T the declaring side's tricks, S the North-South score, M the\n"
                 "  deal's decision time). Level 1..4 (default 2; 4 the Expert, on the\n"
                 "  double-dummy solver with N threads, default 4; --plain-dd\n"
                 "  the plain 50-layout double-dummy sampler instead); the ten as T or 10;\n"
                 "  lead from A-K: 0 the king, 1 the ace; --vul scores both sides\n"
                 "  vulnerable. Exits 1 when the file cannot be read or a deal's play\n"
                 "  breaks a rule.\n");
}

// The record's date line: the hand file's own time, so that the same file
// prints the same records.
std::string FileTime(const char* path) {
    // The modification time is turned into local time, so the same file gives another date line
    // under another time zone. When stat fails the result is an empty string, not an error, and
    // the records are still printed. The format yields 19 characters for a four-digit year, which
    // fit the buffer with room to spare.
    struct stat st {};
    if (stat(path, &st) != 0) return {};
    std::tm tm{};
    localtime_r(&st.st_mtime, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// A second character makes s[1] non-zero, so "12" is refused as well as "0" and "5". s is null
// when --level is the last argument. On failure level keeps its former value.
bool ParseLevel(const char* s, int& level) {
    if (!s || s[1] || s[0] < '1' || s[0] > '4') return false;
    level = s[0] - '0';
    return true;
}

}  // namespace

// Works in three stages: the options fill a table that serves as a template, the file becomes one
// list of games whatever its format, and the list is played in batches. Returns 2 for a wrong
// command line, 1 for an unreadable file or a play that breaks a rule, and 0 otherwise.
int Play(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        Help(stdout);
        return 0;
    }
    const char* file = nullptr;
    mb::ComputerTable table;
    bool plain = false, asRecorded = false;
    // Zero stands for "not given", which is unambiguous because --threads accepts only 1 to 64.
    int threads = 0;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // The value is null when the option is the last argument, so each option that takes one
        // has to allow for that. The extra ++i in those branches steps over the value, which would
        // otherwise be read as FILE.
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!std::strcmp(a, "--level")) {
            if (!ParseLevel(v, table.level)) {
                std::fprintf(stderr, "cvtool play: --level takes 1, 2, 3 or 4\n");
                return 2;
            }
            ++i;
        } else if (!std::strcmp(a, "--ten")) {
            // strcmp gives 0 on a match, so the inner test holds only when the value is neither of
            // the two words.
            if (!v || (std::strcmp(v, "T") && std::strcmp(v, "10"))) {
                std::fprintf(stderr, "cvtool play: --ten takes T or 10\n");
                return 2;
            }
            table.tenAsT = !std::strcmp(v, "T");
            ++i;
        } else if (!std::strcmp(a, "--lead-ak")) {
            if (!v || (std::strcmp(v, "0") && std::strcmp(v, "1"))) {
                std::fprintf(stderr, "cvtool play: --lead-ak takes 0 or 1\n");
                return 2;
            }
            table.leadFromAK = v[0] - '0';
            ++i;
        } else if (!std::strcmp(a, "--vul")) {
            table.vulnerable = true;
        } else if (!std::strcmp(a, "--as-recorded")) {
            asRecorded = true;
        } else if (!std::strcmp(a, "--plain-dd")) {
            plain = true;
        } else if (!std::strcmp(a, "--threads")) {
            if (!ParseCount(v, 1, 64, threads)) {
                std::fprintf(stderr, "cvtool play: --threads takes 1 to 64\n");
                return 2;
            }
            ++i;
        } else if (a[0] == '-' && a[1]) {
            // A lone "-" does not come here, since its a[1] is the terminating NUL; it is taken as
            // the file name.
            std::fprintf(stderr, "cvtool play: unknown option '%s'\n", a);
            return 2;
        } else if (!file) {
            file = a;
        } else {
            std::fprintf(stderr, "cvtool play: one FILE only\n");
            return 2;
        }
    }
    if (!file) {
        Help(stderr);
        return 2;
    }
    // One engine state serves all deals of the run. The expert below is declared after it and so
    // is destroyed before it, and both last until the final deal has been played.
    auto g = mb::AsmGlob::Create();
    // Called only when --threads was given; otherwise the solver's own setting stays.
    if (threads) mb::dd::SetResources(threads, 0);
    const mb::ExpertConfig config = plain ? mb::PlainConfig() : mb::ExpertConfig{};
    mb::Expert expert(config);
    // The plain sampler is a form of the Expert, so --plain-dd overrides --level wherever the two
    // stand: "--plain-dd --level 2" still plays at ExpertLevel. This has to come before the test
    // that installs the expert and before the level is copied into the record header.
    if (plain) table.level = mb::ExpertLevel;
    if (table.level == mb::ExpertLevel) expert.Install(*g);
    // The deals, and for --as-recorded the games they come from.
    mb::PbnRead pbn;
    // Used twice: a column-format file is read into it, and later each batch of games overwrites
    // it. That is why its deals are copied into pbn.games before the playing loop starts.
    auto listed = std::make_unique<mb::HandDeals>();
    {
        std::string bytes;
        if (!mb::ReadFileBytes(file, bytes)) {
            std::fprintf(stderr, "cvtool play: %s: cannot be read (error 32)\n", file);
            return 1;
        }
        // The content decides the format, not the file's extension.
        if (mb::LooksLikePbn(bytes)) {
            mb::PbnError perr;
            if (!mb::ReadPbnGames(bytes, pbn, perr)) {
                std::fprintf(stderr, "cvtool play: %s: line %d: cannot be read (error %d)\n", file,
                             perr.lineNo, perr.text);
                return 1;
            }
            // Warnings go to stderr and do not stop the run; the games that were read are still
            // played.
            for (const mb::PbnWarning& w : pbn.warnings)
                std::fprintf(stderr, "cvtool play: %s: line %d: %s [%s]\n", file, w.lineNo,
                             mb::PbnWarningEnglish(w.text), w.line.c_str());
        } else {
            mb::HandFileError err;
            // A column-format file gives only deals here, with no contract or declarer to play by,
            // so the option is refused as a usage error with status 2.
            if (asRecorded) {
                std::fprintf(stderr, "cvtool play: --as-recorded takes a PBN file\n");
                return 2;
            }
            if (!mb::ReadHandText(bytes, mb::HandRules::Game, *listed, err)) {
                std::fprintf(stderr, "cvtool play: %s: cannot be read (error %d)\n", file,
                             err.text);
                return 1;
            }
            // Each deal is wrapped in a game with only its deal set, so that the loop below
            // handles one kind of list for both formats.
            for (int i = 0; i < listed->count; ++i) pbn.games.emplace_back().deal = listed->deal[i];
        }
    }
    mb::HandRecordHeader head;
    // Taken from the table after --plain-dd has had its effect, so the record shows the level
    // really played.
    head.playLevel = table.level;
    head.tenAsT = table.tenAsT;
    head.dateTime = FileTime(file);
    int status = 0;
    // The engine's store holds 32 deals: a longer file goes through it 32 at a time.
    int boardNo[mb::MaxBoards] = {};
    // With 70 games, first takes the values 0, 32 and 64, and the batches hold 32, 32 and 6 deals.
    // Inside a batch, first + i leads back to the game, which relies on the store keeping the
    // order of the list.
    for (size_t first = 0; first < pbn.games.size(); first += mb::MaxBoards) {
        mb::DealsOfGames(pbn.games, int(first), mb::MaxBoards, *listed);
        mb::StoreDeals(*listed, g->board, boardNo);
        for (int i = 0; i < g->board.BoardCount; ++i) {
            const mb::PbnGame& game = pbn.games[first + size_t(i)];
            // A fresh copy for each deal, so that the recorded contract and vulnerability of one
            // game cannot carry over to the next.
            mb::ComputerTable deal1 = table;
            if (asRecorded) {
                // A passed-out game also lacks a contract but is a valid result, so it is not
                // skipped. A skipped game leaves the exit status as it is.
                if (!game.hasContract && !game.passedOut) {
                    std::fprintf(stderr, "cvtool play: board %d: no contract; skipped\n",
                                 boardNo[i]);
                    continue;
                }
                deal1.recorded = true;
                deal1.recordedContract = game.contract();
                // A passed-out game has no declarer to take a side from, so it gets NoSeat here
                // and its vulnerability stays as the command line set it. For the others the
                // game's vulnerability holds one bit per side: with the value 2, side 1 is
                // vulnerable and side 0 is not.
                deal1.recordedDeclarer = game.passedOut ? mb::NoSeat : game.declarer;
                // The declaring side's vulnerability, as the record has it.
                if (!table.vulnerable && game.hasContract)
                    deal1.vulnerable = (game.vulnerability >> mb::SideOf(game.declarer)) & 1;
            }
            mb::ComputerDeal deal;
            // The store's boards are numbered from 1 here, while i counts from 0.
            mb::PlayComputerDeal(*g, i + 1, deal1, deal);
            // The record's board number has two columns: the last two
            // digits of a larger one (the board= line has it whole).
            deal.board.boardNo = boardNo[i] % 100;
            std::string text = mb::HandRecordText(deal.board, head);
            // The record text may carry carriage returns; they are dropped so that lines end in a
            // plain newline.
            for (char c : text)
                if (c != '\r') std::fputc(c, stdout);
            std::string contract(mb::Trim(deal.board.contract.view()));
            bool passed = deal.board.declarer == mb::NoSeat;
            // NoSeat is tested first and printed as '-', so it never serves as an index. The mask
            // keeps the index within 0 to 3.
            std::printf("board=%d contract=%s declarer=%c tricks=%d ns=%d ms=%.0f\n", boardNo[i],
                        contract.c_str(), passed ? '-' : mb::SeatLetters[deal.board.declarer & 3],
                        deal.tricks, deal.board.nsScore, deal.ms);
            // A broken rule is reported after the deal's record and summary, and the remaining
            // deals are still played. The status stays 1 to the end, even if later deals are fine.
            if (!deal.legal) {
                std::fprintf(stderr, "cvtool play: board %d: %s\n", boardNo[i], deal.fault.c_str());
                status = 1;
            }
            // Deals can take long to play, so each result is pushed out at once for a reader on a
            // pipe.
            std::fflush(stdout);
        }
    }
    return status;
}

}  // namespace cvtool
