#include "CVpbn.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/mbtext.h"
#include "records/CVatomicFile.h"

namespace mb {

namespace {

// Language texts of the reader's cases.
enum : int {
    TextCannotOpen = 32,
    TextNoteOpen = 34,
    TextLineNo = 36,
    TextBadTag = 37,
    TextBoardNo = 38,
    TextDealer = 39,
    TextBadChar = 41,
    TextCardTwice = 42,
    TextBadDeal = 43,
    TextSuitIncomplete = 44,
    TextNot13 = 45,
    TextFormat = 46,
    TextNoDeal = 47,
};

constexpr int ShownWidth = 80;                      // columns of a line kept for the message
constexpr std::uintmax_t MaxFileBytes = 64u << 20;  // no hand file comes near this

// Clockwise from North, as the Deal tag lists the hands.
constexpr int Clockwise[4] = {North, East, South, West};
constexpr const char* VulnerableNames[4] = {"None", "NS", "EW", "All"};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// ------------------------------------------------------------ writing

// spades.hearts.diamonds.clubs of one seat, a void empty.
void AppendHand(std::string& s, const RankMask* seatHands) {
    for (int suit = Spades; suit >= Clubs; --suit) {
        for (int r = 0; r < 13; ++r)
            if (seatHands[suit] & (1u << r)) s += RankLetters[r];
        if (suit != Clubs) s += '.';
    }
}

void AppendTag(std::string& s, const char* name, std::string_view value) {
    s.append("[").append(name).append(" \"");
    for (char c : value) {
        if (c == '"' || c == '\\') s += '\\';
        s += c;
    }
    s.append("\"]").append(Crlf);
}

// "3NT", "4SX", "Pass"; empty when the text is no contract.
std::string PbnContract(const Contract& c) {
    if (c.passedOut()) return "Pass";
    ContractParts p;
    if (!ParseContract(c.view(), p)) return {};
    std::string s(1, char('0' + p.level));
    s += p.strain == NoTrump ? std::string("NT") : std::string(1, StrainLetters[p.strain]);
    if (p.doubled == 1) s += "X";
    if (p.doubled == 2) s += "XX";
    return s;
}

// Declarer, Contract and Result of one game.
void AppendPlayed(std::string& s, const BoardResult* r) {
    std::string contract = r && r->played() ? PbnContract(r->contract) : std::string();
    if (contract.empty()) {
        AppendTag(s, "Declarer", "?");
        AppendTag(s, "Contract", "?");
        AppendTag(s, "Result", "?");
        return;
    }
    if (r->status == StatusPassedOut || !r->hasContract()) {
        AppendTag(s, "Declarer", "");
        AppendTag(s, "Contract", "Pass");
        AppendTag(s, "Result", "");
        return;
    }
    ContractParts p;
    ParseContract(r->contract.view(), p);
    // The record keeps tricks - 6 when made and the (negative) over when not.
    const int tricks = r->result >= 1 ? r->result + 6 : p.level + 6 + r->result;
    AppendTag(s, "Declarer", std::string(1, SeatLetters[r->status]));
    AppendTag(s, "Contract", contract);
    AppendTag(s, "Result", std::to_string(tricks));
}

// ------------------------------------------------------------ reading

// A tag as found: its value and where it stood.
struct TagSeen {
    bool seen = false;
    std::string value;
    int lineNo = 0;
    std::string_view line;
};

struct Game {
    bool any = false;  // a tag of this game has been read
    TagSeen deal, board, dealer;
};

class PbnReader {
  public:
    PbnReader(std::string_view bytes, HandDeals& got, PbnError& err)
        : s_(bytes), got_(got), err_(err) {}

    // Returns false on the first error.
    bool run(bool& truncated) {
        truncated = false;
        while (!stop_ && nextLine()) {
            if (inNote_) {
                const size_t close = line_.find('}');
                if (close == std::string_view::npos) continue;
                inNote_ = false;
                if (!scan(close + 1)) return false;
            } else if (IsBlankLine()) {
                if (!endGame()) return false;
            } else if (line_[0] != '%') {  // "%": escape and comment lines
                if (!scan(0)) return false;
            }
        }
        if (inNote_ && !stop_) return fail(TextNoteOpen, noteLineNo_, noteLine_);
        if (!stop_ && !endGame()) return false;
        truncated = stop_;
        if (got_.count == 0) return fail(TextNoDeal, 0, {});
        return true;
    }

  private:
    bool fail(int text, int lineNo, std::string_view line) {
        err_.text = text;
        err_.lineNo = lineNo;
        err_.line = std::string(line.substr(0, ShownWidth));
        return false;
    }

    // The next line into line_, without its line end.
    bool nextLine() {
        if (pos_ >= s_.size()) return false;
        size_t end = s_.find('\n', pos_);
        if (end == std::string_view::npos) end = s_.size();
        line_ = s_.substr(pos_, end - pos_);
        if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
        pos_ = end + 1;
        ++lineNo_;
        return true;
    }

    bool IsBlankLine() const {
        for (char c : line_)
            if (!IsSpace(c)) return false;
        return true;
    }

    // Tags, notes and comments of line_ from column i on; section data
    // (anything else) is passed over.
    bool scan(size_t i) {
        while (i < line_.size() && !stop_) {
            const char c = line_[i];
            if (c == ';') return true;
            if (c == '{') {
                const size_t close = line_.find('}', i + 1);
                if (close == std::string_view::npos) {
                    inNote_ = true;
                    noteLineNo_ = lineNo_;
                    noteLine_ = line_;
                    return true;
                }
                i = close + 1;
            } else if (c == '[') {
                if (!tag(i)) return false;
            } else {
                ++i;
            }
        }
        return true;
    }

    // [Name "value"] at line_[i]; i is left after the "]".
    bool tag(size_t& i) {
        const size_t n = line_.size();
        size_t k = i + 1;
        while (k < n && IsSpace(line_[k])) ++k;
        const size_t nameStart = k;
        while (k < n && (std::isalnum(static_cast<unsigned char>(line_[k])) || line_[k] == '_'))
            ++k;
        const std::string_view name = line_.substr(nameStart, k - nameStart);
        while (k < n && IsSpace(line_[k])) ++k;
        if (name.empty() || k >= n || line_[k] != '"') return fail(TextBadTag, lineNo_, line_);
        std::string value;
        for (++k;; ++k) {
            if (k >= n) return fail(TextBadTag, lineNo_, line_);
            char c = line_[k];
            if (c == '"') break;
            if (c == '\\' && k + 1 < n) c = line_[++k];
            if (value.size() < 256) value += c;
        }
        ++k;
        while (k < n && IsSpace(line_[k])) ++k;
        if (k >= n || line_[k] != ']') return fail(TextBadTag, lineNo_, line_);
        i = k + 1;
        return take(name, std::move(value));
    }

    bool take(std::string_view name, std::string value) {
        TagSeen* t = name == "Deal"     ? &game_.deal
                     : name == "Board"  ? &game_.board
                     : name == "Dealer" ? &game_.dealer
                                        : nullptr;
        // Games run together without an empty line: a second Board or Deal
        // begins the next one.
        if (t && t->seen && t != &game_.dealer) {
            if (!endGame()) return false;
            if (stop_) return true;
            t = name == "Deal" ? &game_.deal : &game_.board;
        }
        game_.any = true;
        if (t) *t = TagSeen{true, std::move(value), lineNo_, line_};
        return true;
    }

    // The game read so far becomes a deal (when it has a Deal tag).
    bool endGame() {
        Game g = std::move(game_);
        game_ = Game{};
        if (!g.any || !g.deal.seen) return true;
        if (got_.count >= MaxBoards) {
            stop_ = true;
            return true;
        }
        HandDeal& d = got_.deal[got_.count];
        if (!board(g.board, d.boardNo)) return false;
        if (!dealer(g.dealer, d.dealer)) return false;
        if (!deal(g.deal, d)) return false;
        ++got_.count;
        return true;
    }

    bool board(const TagSeen& t, int& out) {
        const std::string_view v = Trim(t.value);
        if (!t.seen || v.empty() || v == "?") {
            out = got_.count + 1;
            return true;
        }
        long n;
        if (!ParseInt(v, n) || n < 0 || n > 64) return fail(TextBoardNo, t.lineNo, t.line);
        out = int(n);
        return true;
    }

    bool dealer(const TagSeen& t, int& out) {
        const std::string_view v = Trim(t.value);
        if (!t.seen || v.empty() || v == "?") {
            out = 4;
            return true;
        }
        const int seat = v.size() == 1 ? SeatFromLetter(Upper(v[0])) : -1;
        if (seat < 0) return fail(TextDealer, t.lineNo, t.line);
        out = seat;
        return true;
    }

    // "<seat>:" and four hands clockwise from that seat.
    bool deal(const TagSeen& t, HandDeal& d) {
        const std::string_view v = Trim(t.value);
        const auto bad = [&](int text) { return fail(text, t.lineNo, t.line); };
        if (v.size() < 2 || v[1] != ':') return bad(TextBadDeal);
        const int first = SeatFromLetter(Upper(v[0]));
        if (first < 0) return bad(TextBadDeal);
        int start = 0;
        while (Clockwise[start] != first) ++start;

        RankMask hands[4][4] = {};  // [seat][suit]
        bool known[4] = {};
        size_t i = 2;
        int found = 0;
        for (; found < 4; ++found) {
            while (i < v.size() && IsSpace(v[i])) ++i;
            if (i >= v.size()) break;
            size_t end = i;
            while (end < v.size() && !IsSpace(v[end])) ++end;
            const int seat = Clockwise[(start + found) % 4];
            const std::string_view hand = v.substr(i, end - i);
            i = end;
            if (hand == "-") continue;
            known[seat] = true;
            if (int text = Hand(hand, hands[seat])) return bad(text);
        }
        while (i < v.size() && IsSpace(v[i])) ++i;
        if (found != 4 || i != v.size()) return bad(TextBadDeal);

        // A card held twice, then the hand left open.
        int open = -1, openCount = 0;
        for (int seat = 0; seat < 4; ++seat)
            if (!known[seat]) open = seat, ++openCount;
        if (openCount > 1) return bad(TextBadDeal);
        for (int suit = 0; suit < 4; ++suit) {
            RankMask all = 0;
            for (int seat = 0; seat < 4; ++seat) {
                if (all & hands[seat][suit]) return bad(TextCardTwice);
                all |= hands[seat][suit];
            }
            if (open >= 0) hands[open][suit] = RankMask(FullSuit & ~all);
        }
        for (int seat = 0; seat < 4; ++seat) {
            int n = 0;
            for (int suit = 0; suit < 4; ++suit) n += MaskCount(hands[seat][suit]);
            if (n != 13) return bad(TextNot13);
        }
        for (int suit = 0; suit < 4; ++suit) {
            RankMask all = 0;
            for (int seat = 0; seat < 4; ++seat) all |= hands[seat][suit];
            if (all != FullSuit) return bad(TextSuitIncomplete);
        }
        for (int seat = 0; seat < 4; ++seat)
            for (int suit = 0; suit < 4; ++suit) d.hands[seat * 4 + suit] = hands[seat][suit];
        return true;
    }

    // One hand "S.H.D.C" into out[suit]; 0 or the text number.
    static int Hand(std::string_view h, RankMask out[4]) {
        int suit = Spades;
        for (size_t i = 0; i < h.size(); ++i) {
            const char c = Upper(h[i]);
            if (c == '.') {
                if (--suit < Clubs) return TextBadDeal;
                continue;
            }
            int r;
            if (c == '1' && i + 1 < h.size() && h[i + 1] == '0') {
                r = 4;
                ++i;
            } else {
                r = (c == '1' || c == '0') ? -1 : RankFromLetter(c);
            }
            if (r < 0) return TextBadChar;
            if (out[suit] & (1u << r)) return TextCardTwice;
            out[suit] |= RankMask(1u << r);
        }
        return suit == Clubs ? 0 : TextBadDeal;
    }

    std::string_view s_;
    HandDeals& got_;
    PbnError& err_;
    size_t pos_ = 0;
    int lineNo_ = 0;
    std::string_view line_;
    bool inNote_ = false;
    int noteLineNo_ = 0;
    std::string_view noteLine_;
    bool stop_ = false;  // a 33rd deal: the rest of the file is not read
    Game game_;
};

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& out) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > MaxFileBytes) return false;
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(size_t(size), '\0');
    f.read(out.data(), std::streamsize(size));
    out.resize(size_t(f.gcount()));
    return !f.bad();
}

std::string PbnText(const HandDeals& deals, const PbnOptions& opt) {
    std::string s;
    if (opt.header) s.append("% PBN 2.1").append(Crlf).append("% EXPORT").append(Crlf).append(Crlf);
    const std::string date = opt.date.empty() ? std::string("????.??.??") : opt.date;
    for (int i = 0; i < deals.count; ++i) {
        const HandDeal& d = deals.deal[i];
        AppendTag(s, "Event", opt.event);
        AppendTag(s, "Site", opt.site);
        AppendTag(s, "Date", date);
        AppendTag(s, "Board", std::to_string(d.boardNo));
        for (const char* seat : {"West", "North", "East", "South"}) AppendTag(s, seat, "?");
        const bool hasDealer = d.dealer >= 0 && d.dealer < 4;
        AppendTag(s, "Dealer", hasDealer ? std::string(1, SeatLetters[d.dealer]) : "?");
        const int vul = opt.vulnerability ? (opt.vulnerability[i] & 3) : 0;
        AppendTag(s, "Vulnerable", VulnerableNames[vul]);
        std::string hands = "N:";
        for (int k = 0; k < 4; ++k) {
            if (k) hands += ' ';
            AppendHand(hands, &d.hands[Clockwise[k] * 4]);
        }
        AppendTag(s, "Deal", hands);
        AppendTag(s, "Scoring", "?");
        AppendPlayed(s, opt.results ? &opt.results[i] : nullptr);
        s.append(Crlf);
    }
    return s;
}

bool WritePbnFile(const std::string& path, const HandDeals& deals, const PbnOptions& opt) {
    return WriteFileAtomic(path, PbnText(deals, opt));
}

bool ReadPbnText(std::string_view bytes, HandDeals& out, PbnError& err, bool* truncated) {
    err = PbnError{};
    // Read into a list of our own: a failed read leaves out as it was.
    auto got = std::make_unique<HandDeals>();
    PbnReader r(bytes, *got, err);
    bool more = false;
    if (!r.run(more)) return false;
    out = *got;
    if (truncated) *truncated = more;
    return true;
}

bool LooksLikePbn(std::string_view bytes) {
    // Editors that save "UTF-8" may put a byte-order mark first.
    size_t i = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\n' || IsSpace(c)) {
            ++i;
        } else if (c == '%' || c == ';') {
            const size_t end = bytes.find('\n', i);
            if (end == std::string_view::npos) return false;
            i = end + 1;
        } else {
            return c == '[' || c == '{';
        }
    }
    return false;
}

std::string PbnErrorMessage(const PbnError& err, const std::function<std::string(int)>& textOf) {
    if (err.lineNo == 0) return textOf(err.text);
    return textOf(TextFormat) + "\r" + textOf(TextLineNo) + " " + std::to_string(err.lineNo) +
           ": [" + err.line + "]\r" + textOf(err.text);
}

bool ReadDealFile(const std::string& path, HandDeals& out, DealFileRead& r, std::string* bytes) {
    r = DealFileRead{};
    std::string own;
    std::string& b = bytes ? *bytes : own;
    if (!ReadFileBytes(path, b)) {
        r.handErr.text = TextCannotOpen;
        return false;
    }
    return ReadDealText(b, out, r);
}

bool ReadDealText(std::string_view bytes, HandDeals& out, DealFileRead& r) {
    r = DealFileRead{};
    r.pbn = LooksLikePbn(bytes);
    if (r.pbn) return ReadPbnText(bytes, out, r.pbnErr, &r.truncated);
    return ReadHandText(bytes, HandRules::Game, out, r.handErr);
}

std::string DealFileMessage(const DealFileRead& r, const std::function<std::string(int)>& textOf) {
    return r.pbn ? PbnErrorMessage(r.pbnErr, textOf) : HandFileMessage(r.handErr, textOf);
}

bool IsPbnName(std::string_view path) {
    if (path.size() < 4) return false;
    const std::string_view ext = path.substr(path.size() - 4);
    return ext[0] == '.' && Upper(ext[1]) == 'P' && Upper(ext[2]) == 'B' && Upper(ext[3]) == 'N';
}

}  // namespace mb
