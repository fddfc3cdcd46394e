// cvtool deal: a session dealt from given seeds exactly as DealSession
// deals it, printed as a hand file.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "cvtool.h"
#include "engine/asmDealRestrict.h"
#include "engine/asmModul.h"
#include "engine/asmRandom.h"
#include "records/CVatomicFile.h"
#include "records/CVhandFile.h"
#include "records/CVpbn.h"

namespace cvtool {

namespace {

// The rules for numbering, seeds and file names in this text are carried out in the session loop
// of Deal, so a change there has to be made here as well.
void Help(FILE* f) {
    std::fprintf(
        f,
        "usage: cvtool deal (--seed-low L --seed-high H | --seed S | --clock)\n"
        "                   [--deals N] [--tries T] [--restrict FILE] [--status] [--ten10]\n"
        "                   [--sessions K] [--out PREFIX] [--pbn]\n"
        "  Deals N boards (1..32, default 8) from the generator state L/H (0..65535\n"
        "  each), from a typed seed S (0..4294967295, split as the game splits it)\n"
        "  or from the clock, with T tries per board (default 1, or 10000 with\n"
        "  --restrict), and prints them as a hand file, boards 1..N.\n"
        "  FILE holds one restriction per line, anything not listed at its widest:\n"
        "    hcp SEAT MIN MAX | dist SEAT MIN MAX | len SEAT SUIT MIN MAX\n"
        "    pairhcp MIN MAX | pairdist MIN MAX | pairlen SUIT MIN MAX\n"
        "  (SEAT one of N S E W, SUIT one of C D H S, '#' starts a comment).\n"
        "  --status adds a line with O (restrictions met) or X (best try kept)\n"
        "  for each board; --ten10 writes the ten as \"10\".\n"
        "  --sessions K (1..100000, default 1) deals K sessions of N boards one\n"
        "  after the other. Session k (from 1) is dealt exactly as a single call\n"
        "  with --seed S+k-1 (modulo 2^32) for --seed S, or with --seed-low\n"
        "  L+k-1 (modulo 65536) --seed-high H for a pair L/H; --clock takes the\n"
        "  pair of the current time as L/H. Boards are numbered on from session\n"
        "  to session (1..K*N) when K*N is at most 64, the highest board number a\n"
        "  hand file holds; otherwise each session numbers its boards 1..N.\n"
        "  The sessions are printed one after the other, each with its --status\n"
        "  line, or with --out PREFIX written to PREFIX01.hnd, PREFIX02.hnd, ...\n"
        "  (one file a session, the --status lines printed). --pbn prints every\n"
        "  board of every session as one PBN file instead (or writes PREFIX.pbn),\n"
        "  boards numbered 1..K*N, the ten as T; it does not take --status:\n"
        "  a board that kept a best try is marked by the comment\n"
        "  {Best try: this deal does not meet the restrictions.} before it.\n"
        "  A progress line goes to standard error when it is a terminal.\n");
}

// A whole decimal number within [0, hi]; false otherwise.
bool ReadNumber(const char* s, unsigned long hi, unsigned long& out) {
    // A missing value arrives as null and is refused here, so callers need no test of their own.
    if (!s || !*s) return false;
    for (const char* p = s; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    // strtoull reports overflow through errno and does not clear it on success, so an old value
    // would look like a failure. Signs and blanks, which strtoull would accept, are already
    // refused by the digit loop.
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(s, &end, 10);
    if (errno || *end || v > hi) return false;
    out = static_cast<unsigned long>(v);
    return true;
}

// Board numbers a hand file can hold.
constexpr long kHighestBoardNo = 64;

// fmt may hold one %s for arg; a message without it leaves arg unused. The result is the exit
// status for wrong usage, so callers can return the call directly.
int Fail(const char* fmt, const char* arg = "") {
    std::fprintf(stderr, "cvtool deal: ");
    std::fprintf(stderr, fmt, arg);
    std::fputc('\n', stderr);
    return 2;
}

}  // namespace

int Deal(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        Help(stdout);
        return 0;
    }
    // tries stays 0 until --tries is read, since 0 is refused there; the default is chosen later,
    // when it is known whether a restriction file was given.
    unsigned long seedLow = 0, seedHigh = 0, seed = 0, deals = 8, tries = 0, sessions = 1;
    bool haveLow = false, haveHigh = false, haveSeed = false, clock = false;
    bool status = false, ten10 = false, pbn = false;
    const char* restrictFile = nullptr;
    const char* outPrefix = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        // Reads the argument after the current one and steps i over it, so the loop does not take
        // the value for an option. On failure i and *seen are unchanged.
        auto value = [&](unsigned long hi, unsigned long& out, bool* seen) {
            if (!ReadNumber(v, hi, out)) return false;
            if (seen) *seen = true;
            ++i;
            return true;
        };
        if (!std::strcmp(a, "--seed-low")) {
            if (!value(65535, seedLow, &haveLow)) return Fail("--seed-low takes a number 0..65535");
        } else if (!std::strcmp(a, "--seed-high")) {
            if (!value(65535, seedHigh, &haveHigh))
                return Fail("--seed-high takes a number 0..65535");
        } else if (!std::strcmp(a, "--seed")) {
            if (!value(4294967295ul, seed, &haveSeed))
                return Fail("--seed takes a number 0..4294967295");
        } else if (!std::strcmp(a, "--deals")) {
            // ReadNumber checks the upper end of the range, so the lower end of 1 is tested by the
            // caller.
            if (!value(32, deals, nullptr) || deals < 1)
                return Fail("--deals takes a number 1..32");
        } else if (!std::strcmp(a, "--tries")) {
            if (!value(100000000, tries, nullptr) || tries < 1)
                return Fail("--tries takes a number 1..100000000");
        } else if (!std::strcmp(a, "--restrict")) {
            if (!v) return Fail("--restrict takes a FILE");
            restrictFile = v;
            ++i;
        } else if (!std::strcmp(a, "--sessions")) {
            if (!value(100000, sessions, nullptr) || sessions < 1)
                return Fail("--sessions takes a number 1..100000");
        } else if (!std::strcmp(a, "--out")) {
            if (!v || !*v) return Fail("--out takes a PREFIX");
            outPrefix = v;
            ++i;
        } else if (!std::strcmp(a, "--clock")) {
            clock = true;
        } else if (!std::strcmp(a, "--status")) {
            status = true;
        } else if (!std::strcmp(a, "--pbn")) {
            pbn = true;
        } else if (!std::strcmp(a, "--ten10")) {
            ten10 = true;
        } else {
            return Fail("unknown argument '%s' (see --help)", a);
        }
    }
    // Either half of the pair counts as that form, so --seed-low with --clock gives 2 and is
    // refused. One half alone gives 1, which is why the two halves are also compared with each
    // other.
    const int forms = (haveLow || haveHigh) + haveSeed + clock;
    if (forms != 1 || (haveLow != haveHigh))
        return Fail("give one seed: --seed-low L --seed-high H, --seed S or --clock");
    if (pbn && status) return Fail("--status does not go with --pbn");

    auto g = mb::AsmGlob::Create();
    // Has to come before the file is parsed: the restrictions start at their widest, so a file
    // that names one seat leaves the others open.
    g->deal.Restrictions.setWidest();
    if (restrictFile) {
        std::ifstream in(restrictFile, std::ios::binary);
        if (!in) return Fail("cannot read '%s'", restrictFile);
        std::ostringstream text;
        text << in.rdbuf();
        mb::RestrictionError err;
        if (!mb::ParseRestrictions(text.str(), g->deal.Restrictions, err)) {
            std::fprintf(stderr, "cvtool deal: %s line %d: %s\n", restrictFile, err.line,
                         err.why.c_str());
            return 2;
        }
    }
    // A restricted deal may need many attempts, an unrestricted one is taken at the first.
    if (tries == 0) tries = restrictFile ? 10000 : 1;

    mb::SeedPair pair;
    if (clock)
        pair = mb::ClockSeedNow();
    else if (haveSeed)
        pair = mb::SplitSeed(static_cast<mb::u32>(seed));
    else
        pair = {static_cast<mb::u16>(seedLow), static_cast<mb::u16>(seedHigh)};

    // Both casts keep their value, as the options were limited to 32 and 100000 above.
    const int numDeals = static_cast<int>(deals);
    const long numSessions = static_cast<long>(sessions);
    // PBN has no such limit.
    const bool numberOn = pbn || numSessions * numDeals <= kHighestBoardNo;
    const bool progress = numSessions > 1 && isatty(STDERR_FILENO);
    // The width follows the largest session number: 5 sessions give PREFIX01.hnd, 100 sessions
    // give PREFIX001.hnd. The names of one run therefore have equal length and sort in session
    // order.
    const int fileDigits = std::max(2, static_cast<int>(std::to_string(numSessions).size()));
    // One object serves all sessions; its count and its first numDeals entries are written anew in
    // each round.
    auto out = std::make_unique<mb::HandDeals>();
    std::string pbnFile;  // with --pbn --out: every session's games
    for (long k = 0; k < numSessions; ++k) {
        // Session k as a single call would deal it (see --help).
        if (k > 0) {
            // The typed seed is advanced as a whole and split again, so the sum wraps at 2^32
            // through the cast. In the other two forms the low half alone moves on and the high
            // half stays.
            if (haveSeed)
                pair = mb::SplitSeed(static_cast<mb::u32>(seed + static_cast<unsigned long>(k)));
            else
                ++pair.low;
        }
        // Fresh copies for each session, so whatever the call does with its arguments cannot
        // change the pair or the number of tries used for the next session.
        int n = numDeals, lo = pair.low, hi = pair.high;
        long maxTries = static_cast<long>(tries);
        mb::DealSession(*g, n, lo, hi, maxTries);

        out->count = numDeals;
        for (int i = 0; i < numDeals; ++i) {
            mb::HandDeal& d = out->deal[i];
            // With 8 deals a session numbered on, the first board of the second session is 1 * 8 +
            // 0 + 1 = 9; otherwise it is 1 again.
            d.boardNo = numberOn ? static_cast<int>(k) * numDeals + i + 1 : i + 1;
            d.dealer = g->board.BoardDealer[i];
            for (int c = 0; c < 16; ++c) d.hands[c] = g->board.BoardHands[i][c];
        }
        std::string text;
        if (pbn) {
            mb::PbnOptions opt;
            opt.vulnerability = g->board.BoardVulnerability;
            // No status line here: a comment marks the boards that kept a best try.
            bool bestTry[mb::MaxBoards] = {};
            for (int i = 0; i < numDeals; ++i) bestTry[i] = g->board.BoardStatus[i] != 0;
            // opt holds a pointer to this local array, so the text has to be made before the block
            // ends.
            opt.bestTry = bestTry;
            text = mb::PbnText(*out, opt);
            // The file's header once, before the first session's games.
            if (k > 0) text = text.substr(std::min(text.find_first_of("[{"), text.size()));
            // With --out the text is gathered and then cleared, so the fwrite below prints
            // nothing; without it the session goes to standard output at once.
            if (outPrefix) {
                pbnFile += text;
                text.clear();
            }
        } else if (outPrefix) {
            std::string number = std::to_string(k + 1);
            // number is at most fileDigits long because k + 1 does not exceed numSessions, so the
            // unsigned subtraction cannot wrap. With two digits, "3" becomes "03".
            number.insert(0, static_cast<size_t>(fileDigits) - number.size(), '0');
            const std::string path = std::string(outPrefix) + number + ".hnd";
            if (!mb::WriteHandFile(path, *out, !ten10)) {
                // The progress line has no line end of its own, so one is written before the error
                // message. Files of earlier sessions stay on disk.
                if (progress) std::fputc('\n', stderr);
                return Fail("cannot write '%s'", path.c_str());
            }
        } else {
            text = mb::HandFileText(*out, !ten10);
        }
        // --pbn was refused together with --status, so text is the session's hand file here, or
        // empty when that went to a file. In the second case the status line is all that is
        // printed.
        if (status) {
            for (int i = 0; i < numDeals; ++i) text += g->board.BoardStatus[i] == 0 ? 'O' : 'X';
            text += "\r\n";
        }
        std::fwrite(text.data(), 1, text.size(), stdout);
        // The carriage return makes each report overwrite the last one on the terminal; the line
        // is ended after the loop.
        if (progress)
            std::fprintf(stderr, "\rcvtool deal: session %ld of %ld, %ld boards", k + 1,
                         numSessions, (k + 1) * numDeals);
    }
    if (progress) std::fputc('\n', stderr);
    // The PBN games of all sessions go into one file, so it is written once, after the last
    // session has been added.
    if (pbn && outPrefix) {
        const std::string path = std::string(outPrefix) + ".pbn";
        if (!mb::WriteFileAtomic(path, pbnFile)) return Fail("cannot write '%s'", path.c_str());
    }
    return 0;
}

}  // namespace cvtool
