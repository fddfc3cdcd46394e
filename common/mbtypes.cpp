/*
 * Turns cards, holdings, contracts, play records and numbers into the fixed-width text of the
 * files and back. The letter lookups give an index or -1, and the card, holding and contract
 * parsers build on them, storing their result only once the whole text has passed. The set methods
 * blank the field before copying, so a shorter text leaves nothing of the old one behind. A number
 * is read from ReadIntField through Columns and Trim to ParseInt.
 */
#include "mbtypes.h"

#include <algorithm>
#include <charconv>

#include "mbtext.h"

namespace mb {

int SeatFromLetter(char c) {
    const char* p = std::strchr(SeatLetters, c);
    // strchr also finds the terminating zero, so without the test on c a zero byte would give 4
    // rather than -1.
    return (c && p) ? int(p - SeatLetters) : -1;
}

int SuitFromLetter(char c) {
    const char* p = std::strchr(SuitLetters, c);
    return (c && p) ? int(p - SuitLetters) : -1;
}

int StrainFromLetter(char c) {
    const char* p = std::strchr(StrainLetters, c);
    return (c && p) ? int(p - StrainLetters) : -1;
}

int RankFromLetter(char c) {
    // A '1' counts as the ten before any '0' has been seen; callers that need the full "10" check
    // the next character themselves.
    if (c == '1') return 4;
    const char* p = std::strchr(RankLetters, c);
    return (c && p) ? int(p - RankLetters) : -1;
}

int MaskCount(RankMask m) { return __builtin_popcount(m & FullSuit); }

int MaskHcp(RankMask m) {
    return 4 * (m & 1) + 3 * ((m >> 1) & 1) + 2 * ((m >> 2) & 1) + ((m >> 3) & 1);
}

void Holding::set(std::string_view s) {
    // len is the field width, not the number of cards: it stays 14 even for a void.
    len = HoldingWidth;
    std::memset(text, ' ', HoldingWidth);
    std::memcpy(text, s.data(), std::min<size_t>(s.size(), HoldingWidth));
}

// Each card sets bit r of the mask, so "AK105" gives bits 0, 1, 4 and 9, which is 0x213. On
// failure out is left alone.
bool ParseHolding(std::string_view text, RankMask& out) {
    RankMask m = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ' ' || c == '-') continue;
        int r = RankFromLetter(c);
        if (r < 0) return false;
        if (c == '1') {
            if (i + 1 >= text.size() || text[i + 1] != '0') return false;
            ++i;
        }
        // Both forms of the ten map to bit 4, so "T10" fails here as a duplicate.
        if (m & (1u << r)) return false;
        m |= RankMask(1u << r);
    }
    out = m;
    return true;
}

std::string HoldingText(RankMask m, bool tenAsT) {
    if ((m & FullSuit) == 0) return "-";
    std::string s;
    for (int r = 0; r < 13; ++r)
        if (m & (1u << r)) s += (r == 4) ? TenText(tenAsT) : std::string(1, RankLetters[r]);
    return s;
}

int HoldingCount(std::string_view text) {
    int n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ' ' || c == '-') continue;
        if (c == '0' && i > 0 && text[i - 1] == '1') continue;
        ++n;
    }
    return n;
}

int HoldingHcp(std::string_view text) {
    int p = 0;
    for (char c : text) {
        int r = (c == '0') ? -1 : RankFromLetter(c);
        if (r >= 0) p += HcpOfRank(r);
    }
    return p;
}

void CardCode::set(std::string_view s) {
    std::memset(c, ' ', 3);
    std::memcpy(c, s.data(), std::min<size_t>(s.size(), 3));
}

CardCode MakeCardCode(int suit, int rank, bool tenAsT) {
    CardCode k;
    k.c[0] = SuitLetters[suit];
    if (rank == 4 && !tenAsT) {
        k.c[1] = '1';
        k.c[2] = '0';
    } else {
        k.c[1] = RankLetters[rank];
        k.c[2] = ' ';
    }
    return k;
}

bool ParseCardCode(std::string_view code, int& suit, int& rank) {
    if (code.size() < 2) return false;
    int s = SuitFromLetter(code[0]);
    int r = RankFromLetter(code[1]);
    if (s < 0 || r < 0) return false;
    // Only the '1' form needs a third character: "SA" alone passes, and what follows an ordinary
    // rank is not looked at.
    if (code[1] == '1' && (code.size() < 3 || code[2] != '0')) return false;
    suit = s;
    rank = r;
    return true;
}

static std::array<CardCode, 56> BuildCodeTable() {
    static const char* ranks[14] = {"A ", "K ", "Q ", "J ", "10", "9 ", "8 ",
                                    "7 ", "6 ", "5 ", "4 ", "3 ", "2 ", "T "};
    std::array<CardCode, 56> t{};
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 14; ++i) {
            t[s * 14 + i].c[0] = SuitLetters[s];
            t[s * 14 + i].c[1] = ranks[i][0];
            t[s * 14 + i].c[2] = ranks[i][1];
        }
    return t;
}
const std::array<CardCode, 56> CardCodeTable = BuildCodeTable();

// The 14 entries of a suit fold to 13 ranks, entry 13 (the "T " form) being taken as rank 4. "S10"
// is entry 46 and "ST " entry 55; both give 3 * 13 + 4 = 43.
int CardCodeIndex(const CardCode& code) {
    for (int i = 0; i < 56; ++i)
        if (CardCodeTable[i] == code) {
            int s = i / 14, r = i % 14;
            return s * 13 + (r == 13 ? 4 : r);
        }
    return -1;
}

void Contract::set(std::string_view s) {
    std::memset(c, ' ', 4);
    std::memcpy(c, s.data(), std::min<size_t>(s.size(), 4));
}

bool ParseContract(std::string_view t, ContractParts& out) {
    if (t.size() != 4) return false;
    if (t[0] < '1' || t[0] > '7') return false;
    int strain = StrainFromLetter(t[1]);
    if (strain < 0) return false;
    std::string_view d = t.substr(2);
    int dbl;
    if (d == "  ")
        dbl = 0;
    else if (d == "X ")
        dbl = 1;
    else if (d == "XX")
        dbl = 2;
    else
        return false;
    out.level = t[0] - '0';
    out.strain = strain;
    out.doubled = dbl;
    return true;
}

void Cell3::set(std::string_view s) {
    std::memset(c, ' ', 3);
    std::memcpy(c, s.data(), std::min<size_t>(s.size(), 3));
}

void PlayRecord::clear() {
    for (auto& t : trick) {
        for (int k = 0; k < 4; ++k) t[k].set("   ");
        t[4].set("  ");
    }
}

// With five full tricks and one card in the sixth, the sixth gets " - " in its blank cells and the
// words go into the seventh. A second call changes nothing: the marks are no longer blank, so no
// trick counts as empty.
void PlayRecord::markEnd(bool concede) {
    int firstEmpty = -1;
    for (int i = 0; i < 13; ++i) {
        bool any = false;
        for (int k = 0; k < 4; ++k) {
            if (trick[i][k].view() == "   ")
                trick[i][k].set(" - ");
            else
                any = true;
        }
        if (trick[i][4].view().substr(0, 2) == "  ") trick[i][4].set(" -");
        if (!any && firstEmpty < 0) firstEmpty = i;
    }
    if (firstEmpty < 0) return;
    const char* const* words = concede ? ConcedeWords : ClaimWords;
    // A claim has three words, so the fourth cell of that trick keeps its " - ".
    int n = concede ? 4 : 3;
    for (int k = 0; k < n; ++k) trick[firstEmpty][k].set(words[k]);
}

// ---------------------------------------------------------------- text

std::string IntField(long v, int width) {
    std::string s = std::to_string(v);
    if (int(s.size()) < width) s.insert(0, size_t(width) - s.size(), ' ');
    return s;
}

std::string TextField(std::string_view s, int width) {
    std::string r(s.substr(0, size_t(width)));
    r.resize(size_t(width), ' ');
    return r;
}

// The view may be shorter than width, and is empty past the end of the line; it points into the
// caller's text and must not outlive it.
std::string_view Columns(std::string_view line, int col, int width) {
    size_t from = size_t(col - 1);
    if (from >= line.size()) return {};
    return line.substr(from, size_t(width));
}

std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

bool ParseInt(std::string_view s, long& out) {
    s = Trim(s);
    if (s.empty()) return false;
    const char* b = s.data();
    // One sign: "+-400" is no number.
    if (*b == '+' && s.size() > 1 && b[1] != '-') ++b;
    // from_chars takes no leading '+', hence the skip above. Stopping short of the end, as in
    // "12x", or overflowing a long gives false.
    auto [p, ec] = std::from_chars(b, s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ReadIntField(std::string_view line, int col, int width, long& out) {
    return ParseInt(Columns(line, col, width), out);
}

std::string_view StripLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

}  // namespace mb
