/*
 * Writes and reads the fixed-column text lines that carry board results between two programs. One
 * record layout serves both the result file and the session summary, so the line writer and the
 * record reader have to change together. The file readers first cut off a complete line and only
 * then parse it, which keeps half-written text from counting as data. No state is kept here;
 * outcomes go back in the returned structs and the caller's arrays.
 */
#include "records/CVteamFiles.h"

#include "common/mbtext.h"

namespace mb {

std::string ResultFileName(int position) { return "AUTORSLT.B" + std::to_string(position); }

// ---------------------------------------------------------------- result line

std::string ResultLineText(const BoardResult& r) {
    std::string s = TextField(r.contract.view(), 4);
    s += ' ';
    s += std::to_string(r.status);
    // A passed-out deal writes 0 whatever r.result holds.
    s += IntField(r.status == StatusPassedOut ? 0 : r.result, 3);
    s += IntField(r.score, 6);
    return s;
}

bool ReadResultRecord(std::string_view line, int col, BoardResult& r) {
    long status = 0, result = 0, score = 0;
    if (!ReadIntField(line, col + 5, 1, status) || status < 0 || status > StatusPassedOut)
        return false;
    // The score is written six columns wide but read from the last five, columns 11-15 for col 1;
    // -7600 just fits them.
    if (!ReadIntField(line, col + 6, 3, result) || !ReadIntField(line, col + 10, 5, score))
        return false;
    const std::string_view contract = Columns(line, col, 4);
    // The level sets the lowest result: a level of 4 needs ten tricks, so -10 loses them all and
    // -11 is refused.
    ContractParts parts;
    if (status <= 3 && !ParseContract(contract, parts)) return false;
    // A damaged line may hold any number: a result beyond the 13 tricks
    // would put a made or down count of three digits on the sheets.
    if (status <= 3 && (result < -(parts.level + 6) || result > 7)) return false;
    r.contract.set(contract);
    r.status = int(status);
    r.result = int(result);
    r.score = int(score);
    return true;
}

// ---------------------------------------------------------------- result file

namespace {

// The next line of text from at; false when no line end follows yet.
bool NextLine(std::string_view text, size_t& at, std::string_view& line) {
    const size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return false;
    line = StripLineEnd(text.substr(at, end + 1 - at));
    // at moves only past a complete line; a failed call leaves it where it was.
    at = end + 1;
    return true;
}

}  // namespace

ResultFileRead ReadResultFileText(std::string_view bytes) {
    ResultFileRead out;
    size_t at = 0;
    std::string_view line;
    if (!NextLine(bytes, at, line)) return out;
    if (!Trim(line).empty()) {
        out.kind = ResultFileRead::Error;
        out.error = std::string(line);
        return out;
    }
    if (!NextLine(bytes, at, line)) return out;
    BoardResult r;
    // A record that does not parse or is not played yet leaves NoResult, the same answer as a file
    // still too short.
    if (!ReadResultRecord(line, 1, r) || r.status == StatusNotPlayed) return out;
    out.kind = ResultFileRead::Result;
    out.record = r;
    return out;
}

std::string ResultFileHead(const BoardResult& r) {
    return std::string(Crlf) + ResultLineText(r) + Crlf;
}

// ---------------------------------------------------------------- summary

std::string SummaryText(int deals, const BoardResult* open, const BoardResult* closed) {
    std::string s = IntField(deals, 2) + " IMPs          " + Crlf;
    for (int i = 0; i < deals; ++i)
        s += ResultLineText(open[i]) + "     " + ResultLineText(closed[i]) + Crlf;
    return s;
}

SummaryRead ReadSummaryText(std::string_view bytes, int deals, BoardResult* open,
                            BoardResult* closed) {
    SummaryRead out;
    size_t at = 0;
    std::string_view line;
    long count = 0;
    // Every line needs its line end: a line cut short in the writing could
    // hold a closed score of 4 where 400 was being written.
    if (!NextLine(bytes, at, line) || !ReadIntField(line, 1, 2, count) || count != deals) {
        out.status = SummaryRead::NotThisSession;
        return out;
    }
    for (int i = 0; i < deals; ++i) {
        if (!NextLine(bytes, at, line)) {
            out.status = SummaryRead::NotThisSession;
            return out;
        }
        // Both records are parsed into locals first, so a line that fails stores nothing.
        BoardResult o, c;
        const bool playedOpen = Trim(Columns(line, 1, 4)).size() != 0;
        if ((playedOpen && !ReadResultRecord(line, 1, o)) || !ReadResultRecord(line, 21, c)) {
            out.status = SummaryRead::NotThisSession;
            return out;
        }
        if (playedOpen) {
            open[i] = o;
            // Later played deals overwrite earlier ones: of 8 deals, deal 3 gives 3 and deal 8
            // gives 0.
            out.current = i + 1 == deals ? 0 : i + 1;
        }
        closed[i] = c;
    }
    return out;
}

}  // namespace mb
