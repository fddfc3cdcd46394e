// cvtool read FILE [--auto]: checks a hand file (the column format or
// PBN) with the game's reading rules (or the auto player's) and prints its
// deals back as written.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cvtool.h"
#include "records/CVhandFile.h"
#include "records/CVpbn.h"

namespace cvtool {

namespace {

void Help(FILE* f) {
    std::fprintf(f,
                 "usage: cvtool read FILE [--auto] [--ten10] [--pbn]\n"
                 "  Reads FILE with the game's rules (the auto player's with --auto).\n"
                 "  FILE is a column-format hand file or, with the game's rules, PBN.\n"
                 "  On success prints the deals in the hand-file layout and exits 0\n"
                 "  (--ten10 writes the ten as \"10\", --pbn prints PBN instead). A PBN\n"
                 "  file gives every deal (with --pbn also vulnerability, contract,\n"
                 "  result and play) and on stderr the line \"deals=N warnings=W\", then\n"
                 "  one line a warning: \"line L: what [the line]\".\n"
                 "  On failure exits 1 and prints \"error N\" (N the language text\n"
                 "  number) and the offending line (for PBN \"line L: \" and the line),\n"
                 "  or with --auto the auto player's one-line error text.\n");
}

// The line as read, also when it holds a NUL byte.
void PrintLine(const std::string& line) {
    // Writing by length is what carries a NUL through; a "%s" would end the line there.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Every deal in the hand-file layout, 32 at a time.
std::string AllDealsText(const std::vector<mb::PbnGame>& games, bool tenAsT) {
    // Returns an empty string when there are no games.
    std::string text;
    auto some = std::make_unique<mb::HandDeals>();
    for (size_t first = 0; first < games.size(); first += mb::MaxBoards) {
        mb::DealsOfGames(games, int(first), mb::MaxBoards, *some);
        // The separator goes between batches only, never before the first. With 40 games it
        // appears once, between the 32nd and the 33rd deal.
        if (first) text += "       *\r\n";
        text += mb::HandFileText(*some, tenAsT);
    }
    return text;
}

}  // namespace

// The two sets of rules use different readers and report errors differently. PBN files are printed
// and finished inside their own branch; column-format files and everything read with --auto go on
// to the shared output at the end. Error texts for a bad file go to stdout with status 1, while
// usage errors go to stderr with status 2.
int Read(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        Help(stdout);
        return 0;
    }
    const char* file = nullptr;
    bool autoRules = false, ten10 = false, pbnOut = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--auto"))
            autoRules = true;
        else if (!std::strcmp(argv[i], "--pbn"))
            pbnOut = true;
        else if (!std::strcmp(argv[i], "--ten10"))
            ten10 = true;
        else if (argv[i][0] == '-' && argv[i][1]) {
            std::fprintf(stderr, "cvtool read: unknown option '%s'\n", argv[i]);
            return 2;
        } else if (!file)
            file = argv[i];
        else {
            std::fprintf(stderr, "cvtool read: one FILE only\n");
            return 2;
        }
    }
    if (!file) {
        Help(stderr);
        return 2;
    }
    auto deals = std::make_unique<mb::HandDeals>();
    // With --auto no check for PBN is made here: the file goes straight to the hand-file reader.
    if (autoRules) {
        mb::HandFileError err;
        if (!mb::ReadHandFile(file, mb::HandRules::Auto, *deals, err)) {
            std::printf("%s\n", mb::AutoHandFileMessage(err).c_str());
            return 1;
        }
    } else {
        mb::DealFileRead r;
        if (!mb::ReadDealFile(file, *deals, r)) {
            // r.pbn tells which of the two error records applies, so it has to be consulted before
            // either is used, on failure as well as on success.
            const int text = r.pbn ? r.pbnErr.text : r.handErr.text;
            std::printf("error %d\n", text);
            // The offending line is printed only if there is one: PBN marks that with a line
            // number above 0, the column format with hasLine. Otherwise the error number stands
            // alone.
            if (r.pbn && r.pbnErr.lineNo > 0) {
                std::printf("line %d: ", r.pbnErr.lineNo);
                PrintLine(r.pbnErr.line);
            } else if (!r.pbn && r.handErr.hasLine) {
                PrintLine(r.handErr.line);
            }
            return 1;
        }
        if (r.pbn) {
            // The counts and warnings go to stderr, so that stdout holds nothing but the deals and
            // can be redirected into a file.
            std::fprintf(stderr, "deals=%zu warnings=%zu\n", r.all.games.size(),
                         r.all.warnings.size());
            for (const mb::PbnWarning& w : r.all.warnings)
                std::fprintf(stderr, "line %d: %s [%s]\n", w.lineNo, mb::PbnWarningEnglish(w.text),
                             w.line.c_str());
            // Works from r.all and not from *deals, because the game list has every deal and also
            // the contract and play that --pbn prints. The layout function wants "ten as T", the
            // opposite of the flag, hence !ten10; with --pbn the flag has no effect.
            const std::string text =
                pbnOut ? mb::PbnGamesText(r.all.games) : AllDealsText(r.all.games, !ten10);
            std::fwrite(text.data(), 1, text.size(), stdout);
            return 0;
        }
    }
    // Reached only by column-format files and by --auto, where there are just deals and no further
    // game data to print.
    if (pbnOut) {
        const std::string text = mb::PbnText(*deals);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    std::string text = mb::HandFileText(*deals, !ten10);
    // Written by length and unchanged, so the text's own line ends reach the output as they are.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace cvtool
