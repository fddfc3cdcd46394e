/*
 * Turns restriction text into a DealRestrictions set, one line at a time. ParseRestrictions cuts
 * each line at '#', skips blank ones and hands the rest to ParseLine, which splits it into words,
 * checks them and stores the range in the set being built. Errors travel back as text, an empty
 * string meaning success, and the first one ends the parse with its line number. The caller's set
 * receives the parsed values only after the last line has passed.
 */
#include "asmDealRestrict.h"

#include "../common/mbtypes.h"

namespace mb {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits a line into at most 6 words; false when there are more.
int Words(std::string_view line, std::string_view (&w)[6], bool& tooMany) {
    // The words are views into the line, so they last only as long as the text behind it; slots
    // past the returned count stay empty.
    int n = 0;
    tooMany = false;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        size_t j = i;
        while (j < line.size() && !IsBlank(line[j])) ++j;
        if (n == 6) {
            tooMany = true;
            return n;
        }
        w[n++] = line.substr(i, j - i);
        i = j;
    }
    return n;
}

bool Number(std::string_view s, int hi, u8& out) {
    // Three digits at most keep v within 999, so the sum cannot overflow; "007" still reads as 7.
    // A sign fails the digit test.
    if (s.empty() || s.size() > 3) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > hi) return false;
    out = u8(v);
    return true;
}

// a + b + c, built by appending (GCC 12 warns wrongly on operator+ here).
std::string Join(std::string_view a, std::string_view b, std::string_view c) {
    std::string s;
    s.reserve(a.size() + b.size() + c.size());
    s.append(a).append(b).append(c);
    return s;
}

int OneLetter(std::string_view s, const char* letters) {
    if (s.size() != 1) return -1;
    for (int i = 0; letters[i]; ++i)
        if (letters[i] == s[0]) return i;
    return -1;
}

// One restriction line (comment already cut, not empty). Empty why = ok.
std::string ParseLine(std::string_view line, DealRestrictions& r) {
    std::string_view w[6];
    bool tooMany;
    const int n = Words(line, w, tooMany);
    if (tooMany) return "too many words";
    // The caller skips blank lines, so there is at least one word here.
    const std::string_view key = w[0];
    // Words after the keyword: seat, suit, then the range.
    int seat = -1, suit = -1, first = 1;
    int want;  // words expected
    int hi;
    if (key == "hcp")
        want = 4, hi = 37;
    else if (key == "dist")
        want = 4, hi = 15;
    else if (key == "len")
        want = 5, hi = 13;
    else if (key == "pairhcp")
        want = 3, hi = 40;
    else if (key == "pairdist")
        want = 3, hi = 30;
    else if (key == "pairlen")
        want = 4, hi = 13;
    else
        return Join("unknown restriction '", key, "'");
    // want counts the keyword too, hence the minus one: "len" expects 5 words and reports 4
    // values.
    if (n != want) return Join("'", key, Join("' takes ", std::to_string(want - 1), " values"));
    if (key == "hcp" || key == "dist" || key == "len") {
        seat = SeatFromLetter(w[1].size() == 1 ? w[1][0] : '?');
        if (w[1].size() != 1 || seat < 0) return "seat must be one of N S E W";
        first = 2;
    }
    if (key == "len" || key == "pairlen") {
        suit = OneLetter(w[first], "CDHS");
        if (suit < 0) return "suit must be one of C D H S";
        ++first;
    }
    // first now indexes MIN: 3 for "len N S 5 13", 1 for "pairhcp 20 25". Both numbers are checked
    // before either is stored.
    u8 lo, up;
    if (!Number(w[first], hi, lo) || !Number(w[first + 1], hi, up))
        return Join("MIN and MAX must be whole numbers from 0 to ", std::to_string(hi), "");
    if (key == "hcp")
        r.HcpMin[seat] = lo, r.HcpMax[seat] = up;
    else if (key == "dist")
        r.DistMin[seat] = lo, r.DistMax[seat] = up;
    else if (key == "len")
        r.LengthMin[suit][seat] = lo, r.LengthMax[suit][seat] = up;
    else if (key == "pairhcp")
        r.PairHcpMin = lo, r.PairHcpMax = up;
    else if (key == "pairdist")
        r.PairDistMin = lo, r.PairDistMax = up;
    else
        r.PairLengthMin[suit] = lo, r.PairLengthMax[suit] = up;
    return {};
}

}  // namespace

bool ParseRestrictions(std::string_view text, DealRestrictions& out, RestrictionError& err) {
    // Starts at the widest values through the member initializers; a repeated restriction
    // overwrites the earlier one.
    DealRestrictions r;
    int lineNo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Without a final newline this passes text.size(), which ends the loop.
        pos = end + 1;
        // Counted before blank lines are skipped, so err.line matches the text.
        ++lineNo;
        const size_t hash = line.find('#');
        if (hash != std::string_view::npos) line = line.substr(0, hash);
        bool blank = true;
        for (char c : line)
            if (!IsBlank(c)) blank = false;
        if (blank) continue;
        std::string why = ParseLine(line, r);
        if (!why.empty()) {
            err.line = lineNo;
            err.why = std::move(why);
            out.setWidest();
            return false;
        }
    }
    out = r;
    return true;
}

}  // namespace mb
