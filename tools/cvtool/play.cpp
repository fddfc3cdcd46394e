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
#include "records/CVcontract.h"
#include "records/CVhandFile.h"
#include "records/CVhandRecord.h"

namespace cvtool {

namespace {

void Help(FILE* f) {
    std::fprintf(f,
                 "usage: cvtool play FILE.hnd [--level L] [--ten T|10] [--lead-ak 0|1] [--vul]\n"
                 "                            [--threads N] [--plain-dd]\n"
                 "  Four computer players play every deal of FILE as the closed room does.\n"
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
    struct stat st {};
    if (stat(path, &st) != 0) return {};
    std::tm tm{};
    localtime_r(&st.st_mtime, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

bool ParseLevel(const char* s, int& level) {
    if (!s || s[1] || s[0] < '1' || s[0] > '4') return false;
    level = s[0] - '0';
    return true;
}

}  // namespace

int Play(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        Help(stdout);
        return 0;
    }
    const char* file = nullptr;
    mb::ComputerTable table;
    bool plain = false;
    int threads = 0;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!std::strcmp(a, "--level")) {
            if (!ParseLevel(v, table.level)) {
                std::fprintf(stderr, "cvtool play: --level takes 1, 2, 3 or 4\n");
                return 2;
            }
            ++i;
        } else if (!std::strcmp(a, "--ten")) {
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
        } else if (!std::strcmp(a, "--plain-dd")) {
            plain = true;
        } else if (!std::strcmp(a, "--threads")) {
            if (!ParseCount(v, 1, 64, threads)) {
                std::fprintf(stderr, "cvtool play: --threads takes 1 to 64\n");
                return 2;
            }
            ++i;
        } else if (a[0] == '-' && a[1]) {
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
    auto g = mb::AsmGlob::Create();
    if (threads) mb::dd::SetResources(threads, 0);
    const mb::ExpertConfig config = plain ? mb::PlainConfig() : mb::ExpertConfig{};
    mb::Expert expert(config);
    if (plain) table.level = mb::ExpertLevel;
    if (table.level == mb::ExpertLevel) expert.Install(*g);
    int boardNo[mb::MaxBoards] = {};
    mb::HandFileError err;
    if (!mb::ReadHandFileToBoards(file, mb::HandRules::Game, g->board, boardNo, err)) {
        std::fprintf(stderr, "cvtool play: %s: cannot be read (error %d)\n", file, err.text);
        return 1;
    }
    mb::HandRecordHeader head;
    head.playLevel = table.level;
    head.tenAsT = table.tenAsT;
    head.dateTime = FileTime(file);
    int status = 0;
    for (int i = 0; i < g->board.BoardCount; ++i) {
        mb::ComputerDeal deal;
        mb::PlayComputerDeal(*g, i + 1, table, deal);
        deal.board.boardNo = boardNo[i];
        std::string text = mb::HandRecordText(deal.board, head);
        for (char c : text)
            if (c != '\r') std::fputc(c, stdout);
        std::string contract(mb::Trim(deal.board.contract.view()));
        bool passed = deal.board.declarer == mb::NoSeat;
        std::printf("board=%d contract=%s declarer=%c tricks=%d ns=%d ms=%.0f\n", boardNo[i],
                    contract.c_str(), passed ? '-' : mb::SeatLetters[deal.board.declarer & 3],
                    deal.tricks, deal.board.nsScore, deal.ms);
        if (!deal.legal) {
            std::fprintf(stderr, "cvtool play: board %d: %s\n", boardNo[i], deal.fault.c_str());
            status = 1;
        }
        std::fflush(stdout);
    }
    return status;
}

}  // namespace cvtool
