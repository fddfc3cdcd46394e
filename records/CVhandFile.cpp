#include "CVhandFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "common/mbtext.h"
#include "records/CVatomicFile.h"

namespace mb {

namespace {

constexpr int LineWidth = 80;     // columns the reader looks at
constexpr int MaxLineRead = 255;  // characters of a line taken before tabs are expanded
constexpr const char* CommentLine = "       *";
constexpr const char* HeaderLine = "       *South           West            North           East";

// Language texts of the reader's cases.
enum : int {
    TextCannotOpen = 32,
    TextBoardNo = 38,
    TextDealer = 39,
    TextEndOfFile = 40,
    TextBadChar = 41,
    TextRankTwice = 42,
    TextSuitIncomplete = 44,
    TextNot13 = 45,
    TextFormat = 46,
    TextNoDeal = 47,
};

// Lines of a file or of a text, each cut to 255 characters as it is read
// so that a line of any length costs no more than that.
class LineSource {
  public:
    explicit LineSource(std::FILE* f) : f_(f) {}
    explicit LineSource(std::string_view s) : s_(s) {}

    bool next(std::string& line) {
        line.clear();
        bool any = false;
        for (;;) {
            int c = get();
            if (c == EOF) return any;
            any = true;
            if (c == '\n') break;
            if (line.size() < size_t(MaxLineRead)) line += char(c);
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Editors that save "UTF-8" put a byte-order mark before the first
        // line; the columns are counted after it.
        if (first_ && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        first_ = false;
        return true;
    }

  private:
    int get() {
        if (f_) return std::getc(f_);
        if (pos_ >= s_.size()) return EOF;
        return static_cast<unsigned char>(s_[pos_++]);
    }
    std::FILE* f_ = nullptr;
    std::string_view s_;
    size_t pos_ = 0;
    bool first_ = true;
};

// R1: tabs to the next column 8k + 1, then exactly 80 columns.
std::string Expand(const std::string& raw) {
    std::string s;
    for (char c : raw) {
        if (s.size() >= size_t(LineWidth)) break;
        if (c == '\t')
            s.append(8 - s.size() % 8, ' ');
        else
            s += c;
    }
    s.resize(size_t(LineWidth), ' ');
    return s;
}

bool IsBlank(const std::string& l) { return l.find_first_not_of(' ') == std::string::npos; }
bool IsComment(const std::string& l) { return l[7] == '*'; }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// R7: one holding from column col. Returns 0 or the text number.
int ReadHolding(const std::string& line, int col, RankMask& m) {
    m = 0;
    for (size_t i = size_t(col - 1); i < line.size(); ++i) {
        char c = line[i];
        if (c == ' ' || c == '-') break;
        int r;
        if (c == '1') {
            if (i + 1 >= line.size() || line[i + 1] != '0') return TextBadChar;
            ++i;
            r = 4;
        } else {
            if (c == '0') return TextBadChar;
            r = RankFromLetter(c);
            if (r < 0) return TextBadChar;
        }
        if (m & (1u << r)) return TextRankTwice;
        m |= RankMask(1u << r);
    }
    return 0;
}

struct Reader {
    HandRules rules;
    LineSource& src;
    HandDeals& got;
    HandFileError& err;

    bool fail(int text, const std::string* line) {
        err.text = text;
        err.hasLine = line != nullptr;
        err.line = line ? *line : std::string();
        return false;
    }

    // R4: the board number in columns 9-10.
    bool boardNumber(const std::string& line, int& n) {
        char c9 = line[8], c10 = line[9];
        if (c9 == ' ') c9 = '0';
        if (rules == HandRules::Game && c10 == ' ') {
            c10 = c9;
            c9 = '0';
        }
        if (c9 < '0' || c9 > '9' || c10 < '0' || c10 > '9') return false;
        n = (c9 - '0') * 10 + (c10 - '0');
        return n <= 64;
    }

    // R6-R10: the four suit lines of a deal, spades first.
    bool suitLines(HandDeal& d) {
        static const int seatColumn[4] = {41, 9, 57, 25};  // N S E W
        std::string raw, line;
        for (int suit = Spades; suit >= Clubs; --suit) {
            do {
                if (!src.next(raw)) return fail(TextEndOfFile, nullptr);
                line = Expand(raw);
            } while (IsComment(line));
            for (char& c : line) c = Upper(c);
            RankMask all = 0;
            for (int seat = 0; seat < 4; ++seat) {
                RankMask m;
                if (int t = ReadHolding(line, seatColumn[seat], m)) return fail(t, &line);
                // R8: a rank held by two seats.
                if (all & m) return fail(TextRankTwice, &line);
                all |= m;
                d.hands[seat * 4 + suit] = m;
            }
            // R9: the suit must be complete.
            if (all != FullSuit) return fail(TextSuitIncomplete, &line);
        }
        // R10: thirteen cards a seat.
        for (int seat = 0; seat < 4; ++seat) {
            int n = 0;
            for (int suit = 0; suit < 4; ++suit) n += MaskCount(d.hands[seat * 4 + suit]);
            if (n != 13) return fail(TextNot13, &line);
        }
        return true;
    }

    bool run() {
        std::string raw, line;
        while (src.next(raw)) {
            line = Expand(raw);
            // R2: blank and comment lines.
            if (IsBlank(line) || IsComment(line)) continue;
            // R3: no room after 32 deals; the rest of the file is ignored.
            if (got.count >= MaxBoards) break;
            HandDeal& d = got.deal[got.count];
            if (!boardNumber(line, d.boardNo)) return fail(TextBoardNo, &line);
            // R5: the dealer in column 25.
            const char* p = std::strchr("NSEW ", Upper(line[24]));
            if (!p || !line[24]) return fail(TextDealer, &line);
            d.dealer = int(p - "NSEW ");
            if (!suitLines(d)) return false;
            ++got.count;
        }
        // R11: the game wants at least one deal.
        if (got.count == 0 && rules == HandRules::Game) return fail(TextNoDeal, nullptr);
        return true;
    }
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string FullPath(const std::string& path) {
    std::error_code ec;
    auto p = std::filesystem::absolute(path, ec);
    return ec ? path : p.lexically_normal().string();
}

bool ReadFrom(LineSource& src, HandRules rules, HandDeals& out, HandFileError& err) {
    // Read into a list of our own: a failed read leaves out as it was.
    auto got = std::make_unique<HandDeals>();
    Reader r{rules, src, *got, err};
    if (!r.run()) return false;
    out = *got;
    return true;
}

}  // namespace

bool ReadHandText(std::string_view bytes, HandRules rules, HandDeals& out, HandFileError& err) {
    err = HandFileError{};
    LineSource src(bytes);
    return ReadFrom(src, rules, out, err);
}

bool ReadHandFile(const std::string& path, HandRules rules, HandDeals& out, HandFileError& err) {
    err = HandFileError{};
    err.path = FullPath(path);
    std::error_code ec;
    // A directory, a device or a pipe is no hand file (and may never end).
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        err.text = TextCannotOpen;
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        err.text = TextCannotOpen;
        return false;
    }
    LineSource src(f.get());
    return ReadFrom(src, rules, out, err);
}

void StoreDeals(const HandDeals& deals, BoardStore& store, int (&boardNo)[MaxBoards]) {
    store.BoardCount = uint8_t(deals.count);
    for (int i = 0; i < deals.count; ++i) {
        const HandDeal& d = deals.deal[i];
        for (int k = 0; k < 16; ++k) store.BoardHands[i][k] = d.hands[k];
        store.BoardDealer[i] = uint8_t(d.dealer);
        store.BoardVulnerability[i] = 0;
        store.BoardStatus[i] = 0;
        boardNo[i] = d.boardNo;
    }
}

bool ReadHandFileToBoards(const std::string& path, HandRules rules, BoardStore& store,
                          int (&boardNo)[MaxBoards], HandFileError& err) {
    auto got = std::make_unique<HandDeals>();
    if (!ReadHandFile(path, rules, *got, err)) return false;
    StoreDeals(*got, store, boardNo);
    return true;
}

void DealsFromBoards(const BoardStore& store, const int (&boardNo)[MaxBoards], HandDeals& out) {
    out.count = std::min<int>(store.BoardCount, MaxBoards);
    for (int i = 0; i < out.count; ++i) {
        HandDeal& d = out.deal[i];
        d.boardNo = boardNo[i];
        d.dealer = store.BoardDealer[i];
        for (int k = 0; k < 16; ++k) d.hands[k] = store.BoardHands[i][k];
    }
}

bool AppendDeals(HandDeals& list, const HandDeal* deals, int count) {
    if (count < 0 || list.count + count > MaxBoards) return false;
    for (int i = 0; i < count; ++i) list.deal[list.count + i] = deals[i];
    list.count += count;
    return true;
}

void NumberDeals(HandDeals& list) {
    for (int i = 0; i < list.count; ++i) list.deal[i].boardNo = i + 1;
}

std::string HandFileText(const HandDeals& deals, bool tenAsT) {
    static const int seatOrder[4] = {South, West, North, East};
    std::string s;
    for (int i = 0; i < deals.count; ++i) {
        const HandDeal& d = deals.deal[i];
        if (i > 0) s.append(CommentLine).append(Crlf);
        // A blank dealer column reads back as dealer 4.
        char dealer = (d.dealer >= 0 && d.dealer < 4) ? SeatLetters[d.dealer] : ' ';
        s.append(8, ' ').append(IntField(d.boardNo, 2)).append(14, ' ');
        s.append(1, dealer).append(Crlf);
        s.append(CommentLine).append(Crlf);
        s.append(HeaderLine).append(Crlf);
        for (int suit = Spades; suit >= Clubs; --suit) {
            s.append(8, ' ');
            for (int seat : seatOrder) {
                s.append(TextField(HoldingText(d.hands[seat * 4 + suit], tenAsT), HoldingWidth));
                s.append(2, ' ');
            }
            s.append(Crlf);
        }
    }
    return s;
}

bool WriteHandFile(const std::string& path, const HandDeals& deals, bool tenAsT) {
    return WriteFileAtomic(path, HandFileText(deals, tenAsT));
}

std::string HandFileMessage(const HandFileError& err,
                            const std::function<std::string(int)>& textOf) {
    if (err.text == TextCannotOpen || err.text == TextNoDeal) return textOf(err.text);
    if (!err.hasLine) return textOf(TextFormat) + "\r" + textOf(err.text);
    return textOf(TextFormat) + "\r[" + err.line + "]\r" + textOf(err.text);
}

std::string AutoHandFileMessage(const HandFileError& err) {
    if (err.text == TextCannotOpen) return "Error: " + err.path + " file not found.";
    return "Error: " + err.path + " file format error.";
}

}  // namespace mb
