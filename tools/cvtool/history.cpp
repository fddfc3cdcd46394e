// cvtool history [--db FILE] [--json | --pbn]: the deals the user played,
// as the game stored them.
#include <cstdio>
#include <cstring>
#include <string>

#include "cvtool.h"

#if MB_HISTORY
#include <unistd.h>

#include <QString>
#include <vector>

#include "common/mbpaths.h"
#include "history/mbHistory.h"
#endif

namespace cvtool {

namespace {

void Help(FILE* f) {
    std::fprintf(f,
                 "usage: cvtool history [--db FILE] [--json | --pbn]\n"
                 "  Prints the deals the game's history holds, oldest first: a line a\n"
                 "  deal (date, board, level, role, contract, declarer, tricks, score,\n"
                 "  the user's double-dummy loss), one JSON object a deal with --json,\n"
                 "  or the deals as PBN with their play with --pbn.\n"
                 "  FILE defaults to the game's own history file.\n"
                 "  Exits 1 when the file cannot be opened.\n");
}

}  // namespace

int History(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        Help(stdout);
        return 0;
    }
#if MB_HISTORY
    // An empty db means that no file was named. A --db at the end of the line has no value and is
    // reported as an unknown argument.
    std::string db;
    bool json = false, pbn = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--db") && i + 1 < argc)
            db = argv[++i];
        else if (!std::strcmp(argv[i], "--json"))
            json = true;
        else if (!std::strcmp(argv[i], "--pbn"))
            pbn = true;
        else {
            std::fprintf(stderr, "cvtool history: unknown argument '%s'\n", argv[i]);
            return 2;
        }
    }
    if (json && pbn) {
        std::fprintf(stderr, "cvtool history: --json or --pbn, not both\n");
        return 2;
    }
    // The default history file is looked up from the directory of the running program, not from
    // the current directory.
    if (db.empty()) {
        char exe[4096];
        // readlink does not end the text with a zero, so the string is built from the returned
        // length. If the link cannot be read, "./cvtool" takes its place.
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        std::string dir = n > 0 ? std::string(exe, size_t(n)) : std::string("./cvtool");
        // Both strings contain a slash, so rfind finds one. "/opt/game/cvtool" becomes
        // "/opt/game", and the fallback becomes ".".
        dir.resize(dir.rfind('/'));
        db = mb::HistoryFile(mb::ResolveTreePaths(dir));
    }
    // When the file does not exist, rows stays empty and the command still ends with status 0.
    mb::HistoryStore store;
    std::vector<mb::HistoryDeal> rows;
    // No file yet is an empty history; reading must not create one.
    if (access(db.c_str(), F_OK) == 0 &&
        (!store.Open(QString::fromStdString(db)) || !store.All(rows))) {
        std::fprintf(stderr, "cvtool history: %s: %s\n", db.c_str(),
                     store.error().toUtf8().constData());
        return 1;
    }
    std::string out;
    if (json)
        out = mb::HistoryJson(rows);
    else if (pbn)
        out = mb::HistoryPbn(rows);
    else
        for (const mb::HistoryDeal& d : rows) {
            // The trailing blanks are cut from a copy, so the format below does the padding.
            std::string contract = d.contract;
            while (!contract.empty() && contract.back() == ' ') contract.pop_back();
            char line[256];
            // A deal that was not played shows '-' as declarer, and one not analysed shows "?" as
            // loss. The temporary from to_string lives until the end of this statement, long
            // enough for snprintf to read it.
            std::snprintf(line, sizeof line, "%-19s %4d L%d %-8s %-4s %c %2d %6d %s\n",
                          d.playedAt.c_str(), d.deal.boardNo, d.level, mb::RoleName(d.role()),
                          contract.c_str(), d.deal.played ? mb::SeatLetters[d.deal.declarer] : '-',
                          d.declarerTricks, d.result.score,
                          d.analysed ? std::to_string(d.userLoss()).c_str() : "?");
            out += line;
        }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
#else
    // In this build --help still works, but other arguments are not looked at and the exit status
    // is 2.
    std::fprintf(stderr, "cvtool history: this cvtool was built without Qt's SQL module\n");
    return 2;
#endif
}

}  // namespace cvtool
