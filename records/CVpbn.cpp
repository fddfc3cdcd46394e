/*
 * Reads PBN text into games with deal, contract, result and play, writes deals or games back as
 * PBN, and tells PBN from hand text when a deal file is loaded. Reading goes line by line: tags
 * gather in one game until a blank line, a second Board or Deal, or the end of the text closes it
 * and turns it into a PbnGame. A bad deal ends the read with an error, while a contract or play
 * that cannot be used adds a warning. Ranks count down from the ace at 0, so the ten is 4 and the
 * lower number wins.
 */
#include "CVpbn.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/mbtext.h"
#include "records/CVatomicFile.h"

namespace mb {

namespace {

// Language texts of the reader's cases.
enum : int {
    // These numbers go to the textOf callbacks, which supply the wording. None is 0, so Hand can
    // return 0 for success and a text number for an error.
    TextCannotOpen = 32,
    TextNoteOpen = 34,
    TextLineNo = 36,
    TextBadChar = 41,
    TextCardTwice = 42,
    TextBadDeal = 43,
    TextSuitIncomplete = 44,
    TextNot13 = 45,
    TextFormat = 46,
    TextNoDeal = 47,
    TextWarnLine = 781,
    TextWarnTag = 782,
    TextWarnBoard = 783,
    TextWarnDealer = 784,
    TextWarnVul = 785,
    TextWarnContract = 786,
    TextWarnPlay = 787,
    TextWarnHash = 788,
};

// Board numbers beyond this are no board numbers.
constexpr long MaxBoardNumber = 999999999;

// Errors and warnings store a copy cut to this length, so they stay valid after the bytes read are
// gone.
constexpr int ShownWidth = 80;                      // columns of a line kept for the message
constexpr std::uintmax_t MaxFileBytes = 64u << 20;  // no hand file comes near this

// Clockwise from North, as the Deal tag lists the hands.
constexpr int Clockwise[4] = {North, East, South, West};
// Indexed by the vulnerability number 0 to 3, the same numbers that PbnReader::vulnerability
// returns.
constexpr const char* VulnerableNames[4] = {"None", "NS", "EW", "All"};

// The line feed is missing here because the reader has already split the lines at it;
// LooksLikePbn, which works on unsplit bytes, tests for it separately.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// ------------------------------------------------------------ writing

// spades.hearts.diamonds.clubs of one seat, a void empty.
void AppendHand(std::string& s, const RankMask* seatHands) {
    // Bit 0 is the ace, so counting r upwards writes the cards from high to low. A dot follows
    // each suit but clubs, which makes three dots even when suits are void; Hand relies on that
    // when reading.
    for (int suit = Spades; suit >= Clubs; --suit) {
        for (int r = 0; r < 13; ++r)
            if (seatHands[suit] & (1u << r)) s += RankLetters[r];
        if (suit != Clubs) s += '.';
    }
}

void AppendTag(std::string& s, const char* name, std::string_view value) {
    s.append("[").append(name).append(" \"");
    // Quotes and backslashes get a backslash in front, which the reader's tag() takes off again.
    // Without it a quote inside an event name would end the value early.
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
    // The empty text tells AppendPlayed to write "?" for the whole result.
    if (!ParseContract(c.view(), p)) return {};
    std::string s(1, char('0' + p.level));
    s += p.strain == NoTrump ? std::string("NT") : std::string(1, StrainLetters[p.strain]);
    if (p.doubled == 1) s += "X";
    if (p.doubled == 2) s += "XX";
    return s;
}

// Declarer, Contract and Result of one game.
void AppendPlayed(std::string& s, const BoardResult* r) {
    // A null record, a board not yet played and a contract that cannot be parsed all end in the
    // same three "?" tags, so no half-known result is written.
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
    // The level is needed for a contract that went down. 4S made with ten tricks is kept as 4 and
    // gives 4 + 6 = 10; 4S two down is kept as -2 and gives 4 + 6 - 2 = 8.
    ContractParts p;
    ParseContract(r->contract.view(), p);
    // The record keeps tricks - 6 when made and the (negative) over when not.
    const int tricks = r->result >= 1 ? r->result + 6 : p.level + 6 + r->result;
    // Past the passed-out case above, status is the declarer's seat and can index SeatLetters.
    AppendTag(s, "Declarer", std::string(1, SeatLetters[r->status]));
    AppendTag(s, "Contract", contract);
    AppendTag(s, "Result", std::to_string(tricks));
}

// ------------------------------------------------------------ reading

// A tag as found: its value and where it stood.
struct TagSeen {
    // Tells a missing tag from one with an empty value. The value is a copy because escapes are
    // taken out of it, while line is a view into the text being read.
    bool seen = false;
    std::string value;
    int lineNo = 0;
    std::string_view line;
};

// A token of the Play section and its line.
struct PlayToken {
    std::string_view text;
    int lineNo = 0;
    std::string_view line;
};

// The tags the reader uses; "#" takes the value of the game before.
enum TagIndex : int {
    TagDeal,
    TagBoard,
    TagDealer,
    TagVul,
    TagContract,
    TagDeclarer,
    TagResult,
    TagPlay,
    TagCount
};
constexpr std::string_view TagNames[TagCount] = {"Deal",     "Board",    "Dealer", "Vulnerable",
                                                 "Contract", "Declarer", "Result", "Play"};

// The tags of the game being gathered, kept raw until endGame, since tags may come in an order
// other than the one needed to interpret them.
struct Game {
    bool any = false;  // a tag of this game has been read
    TagSeen tag[TagCount];
    std::vector<PlayToken> play;
};

// A card token of the play ("S4", "ST", "S10", "h7!", "DQ$1=2="); false
// for anything else. The marks after the card say nothing of the play.
bool PlayCard(std::string_view t, int& suit, int& rank) {
    // Suit letter, then rank. "S10" takes three characters and gives rank 4, the same as "ST"; a 1
    // without a 0 after it, or a lone 0, is refused before RankFromLetter is asked.
    if (t.size() < 2) return false;
    suit = SuitFromLetter(Upper(t[0]));
    size_t i = 2;
    if (Upper(t[1]) == '1' && t.size() > 2 && t[2] == '0') {
        rank = 4;
        i = 3;
    } else {
        rank = (t[1] == '1' || t[1] == '0') ? -1 : RankFromLetter(Upper(t[1]));
    }
    if (suit < 0 || rank < 0) return false;
    // Marks after the card: "!", "?", a NAG "$n", a note "=n=".
    for (; i < t.size(); ++i)
        if (!std::strchr("!?$=0123456789", t[i])) return false;
    return true;
}

// Tokens of the play that are no card and no place for one: NAGs, notes,
// "!" and "?" on their own, irregularities ("^R").
bool PlayMark(std::string_view t) {
    // A "-" is deliberately no mark: it holds the place of a card not played, and dropping it
    // would shift the later cards into wrong columns.
    if (t.empty()) return true;
    if (t[0] == '$' || t[0] == '^') return true;
    if (t.size() >= 3 && t.front() == '=' && t.back() == '=') return true;
    for (char c : t)
        if (c != '!' && c != '?') return false;
    return true;
}

// The arrays are in play order, so index 0 is the lead. With spades as trumps and HK, HA, S2, H3
// played, the best card moves from 0 to 1 by rank (0 < 1), then to 2 by trumping; H3 neither
// trumps nor follows the S2, so seat[2] wins. A discard in a side suit cannot win.
int TrickWinnerOf(const int seat[4], const int suit[4], const int rank[4], int strain) {
    int w = 0;
    for (int k = 1; k < 4; ++k) {
        const bool trumpsOver = suit[k] == strain && suit[w] != strain;
        const bool beats = suit[k] == suit[w] && rank[k] < rank[w];
        if (trumpsOver || beats) w = k;
    }
    return seat[w];
}

// Holds the state of one pass over the text. It keeps references to got and err and views into the
// bytes, so all three must outlive it, and run() is meant to be called once.
class PbnReader {
  public:
    PbnReader(std::string_view bytes, PbnRead& got, PbnError& err)
        : s_(bytes), got_(got), err_(err) {}

    // Returns false on the first error.
    bool run() {
        // The open note is tested first, so blank lines and lines with "%" inside a note neither
        // end the game nor get skipped as comments. The blank test comes before line_[0], which an
        // empty line does not have.
        while (nextLine()) {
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
        // The last game needs no blank line after it, so it is closed here. Tags without any Deal
        // give the error with line number 0, which PbnErrorMessage shows without a line.
        if (inNote_) return fail(TextNoteOpen, noteLineNo_, noteLine_);
        if (!endGame()) return false;
        if (got_.games.empty()) return fail(TextNoDeal, 0, {});
        return true;
    }

  private:
    // Returns false so that callers can report and leave in one statement.
    bool fail(int text, int lineNo, std::string_view line) {
        err_.text = text;
        err_.lineNo = lineNo;
        err_.line = std::string(line.substr(0, ShownWidth));
        return false;
    }
    // Only records the problem; the caller carries on with a default value.
    void warn(int text, int lineNo, std::string_view line) {
        got_.warnings.push_back(PbnWarning{text, lineNo, std::string(line.substr(0, ShownWidth))});
    }
    void warn(int text, const TagSeen& t) { warn(text, t.lineNo, t.line); }

    // The next line into line_, without its line end.
    bool nextLine() {
        // pos_ ends up at or past the end after the last line, whether or not a line feed closes
        // it, so a final line feed produces no extra empty line.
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

    // Tags, notes and comments of line_ from column i on; the tokens of a
    // Play section are kept, other section data is passed over.
    bool scan(size_t i) {
        while (i < line_.size()) {
            const char c = line_[i];
            if (c == ';') return true;
            if (c == '{') {
                // A note closed on its own line is stepped over here. One left open sets inNote_,
                // and run() then looks for the "}" in the following lines; its first line is
                // remembered for the error message.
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
            } else if (IsSpace(c)) {
                ++i;
            } else {
                // The current character is none of the stop characters, so the token has at least
                // one character and the loop moves on. A token ends at "{", "[" or ";" even
                // without a space before it.
                size_t end = i;
                while (end < line_.size() && !IsSpace(line_[end]) && line_[end] != '{' &&
                       line_[end] != '[' && line_[end] != ';')
                    ++end;
                // A full play has 52 cards, so the limit leaves room for marks and notes while
                // bounding the memory a long section can take. Tokens beyond it are dropped.
                if (inPlay_ && game_.play.size() < 256)
                    game_.play.push_back(PlayToken{line_.substr(i, end - i), lineNo_, line_});
                i = end;
            }
        }
        return true;
    }

    // [Name "value"] at line_[i]; i is left after the "]". A tag of
    // another form is passed over to its "]" (or the line's end).
    bool tag(size_t& i) {
        const size_t n = line_.size();
        // Returns true because a malformed tag is no error: in [Event Open] [Board "3"] the first
        // is passed over with a warning and the Board is still read. Any Play section ends here
        // too.
        const auto skip = [&]() {
            warn(TextWarnTag, lineNo_, line_);
            const size_t close = line_.find(']', i + 1);
            i = close == std::string_view::npos ? n : close + 1;
            inPlay_ = false;
            return true;
        };
        size_t k = i + 1;
        while (k < n && IsSpace(line_[k])) ++k;
        const size_t nameStart = k;
        while (k < n && (std::isalnum(static_cast<unsigned char>(line_[k])) || line_[k] == '_'))
            ++k;
        const std::string_view name = line_.substr(nameStart, k - nameStart);
        while (k < n && IsSpace(line_[k])) ++k;
        if (name.empty() || k >= n || line_[k] != '"') return skip();
        std::string value;
        for (++k;; ++k) {
            if (k >= n) return skip();
            char c = line_[k];
            if (c == '"') break;
            // A backslash takes the next character as it is, so an escaped quote does not end the
            // value.
            if (c == '\\' && k + 1 < n) c = line_[++k];
            // Longer values are cut without a warning. A full deal takes 69 characters with
            // one-letter tens: 2 for the seat, 52 cards, 12 dots and 3 spaces.
            if (value.size() < 256) value += c;
        }
        ++k;
        while (k < n && IsSpace(line_[k])) ++k;
        if (k >= n || line_[k] != ']') return skip();
        i = k + 1;
        return take(name, std::move(value));
    }

    // Tag names match with their exact case. An unknown name leaves t at TagCount: its value is
    // dropped, but it still counts as part of the game and ends a Play section. Apart from Board
    // and Deal, a repeated tag replaces the earlier one.
    bool take(std::string_view name, std::string value) {
        int t = 0;
        while (t < TagCount && TagNames[t] != name) ++t;
        // Games run together without an empty line: a second Board or Deal
        // begins the next one.
        if ((t == TagDeal || t == TagBoard) && game_.tag[t].seen) {
            // With Board 1, Deal, Board 2, the second Board closes the first game before it is
            // stored. This must come before any and inPlay_ are set below, because endGame resets
            // both.
            if (!endGame()) return false;
        }
        game_.any = true;
        inPlay_ = t == TagPlay;
        if (t < TagCount) {
            // A repeated Play tag starts its cards afresh instead of adding them to the first
            // list.
            if (game_.tag[t].seen && t == TagPlay) game_.play.clear();
            game_.tag[t] = TagSeen{true, std::move(value), lineNo_, line_};
        }
        return true;
    }

    // The game read so far becomes a deal (when it has a Deal tag).
    bool endGame() {
        inPlay_ = false;
        // The fresh Game matters: a move leaves the flags and line numbers in game_ as they were,
        // and they would leak into the next game.
        Game g = std::move(game_);
        game_ = Game{};
        // Several blank lines in a row stop here, before prev_ is overwritten, so "#" still finds
        // the values of the last real game.
        if (!g.any) return true;
        for (int t = 0; t < TagCount; ++t) {
            TagSeen& tag = g.tag[t];
            if (!tag.seen || Trim(tag.value) != "#") continue;
            // A "#" without a value to take becomes an empty value. Most tags then fall back to
            // their default, but an empty Deal is an error in deal().
            if (prev_[t].seen) {
                tag.value = prev_[t].value;
            } else {
                warn(TextWarnHash, tag);
                tag.value.clear();
            }
        }
        // Saved after "#" is replaced, so a chain works: Dealer "N", "#", "#" gives North three
        // times. A tag missing from one game is missing for a "#" in the next. Games without a
        // Deal also count here.
        for (int t = 0; t < TagCount; ++t) prev_[t] = g.tag[t];
        if (!g.tag[TagDeal].seen) return true;
        // The game is added before its tags are interpreted, so board() finds it counted in
        // games.size() and numbers the first game 1.
        PbnGame& d = got_.games.emplace_back();
        d.lineNo = g.tag[TagDeal].lineNo;
        // The order below matters: play() checks cards against the hands from deal() and needs the
        // declarer and strain from contract().
        if (!deal(g.tag[TagDeal], d.deal)) return false;
        d.deal.boardNo = board(g.tag[TagBoard]);
        d.deal.dealer = dealer(g.tag[TagDealer]);
        d.vulnerability = vulnerability(g.tag[TagVul]);
        contract(g, d);
        if (d.hasContract) play(g, d);
        return true;
    }

    // A missing, empty or "?" number quietly takes the game's place in the list, a bad one does so
    // with a warning. Zero is accepted, and the upper limit keeps the value within an int.
    int board(const TagSeen& t) {
        const int place = int(got_.games.size());
        const std::string_view v = Trim(t.value);
        if (!t.seen || v.empty() || v == "?") return place;
        long n;
        if (!ParseInt(v, n) || n < 0 || n > MaxBoardNumber) {
            warn(TextWarnBoard, t);
            return place;
        }
        return int(n);
    }

    // Returns 4 when no dealer is known; AppendGame writes every value outside 0 to 3 as "?".
    int dealer(const TagSeen& t) {
        const std::string_view v = Trim(t.value);
        if (!t.seen || v.empty() || v == "?") return 4;
        const int seat = v.size() == 1 ? SeatFromLetter(Upper(v[0])) : -1;
        if (seat < 0) warn(TextWarnDealer, t);
        return seat < 0 ? 4 : seat;
    }

    int vulnerability(const TagSeen& t) {
        std::string v(Trim(t.value));
        for (char& c : v) c = Upper(c);
        if (!t.seen || v.empty() || v == "?" || v == "NONE" || v == "LOVE" || v == "-") return 0;
        if (v == "NS") return 1;
        if (v == "EW") return 2;
        if (v == "ALL" || v == "BOTH") return 3;
        warn(TextWarnVul, t);
        return 0;
    }

    // Contract and Declarer; a game with neither has no contract, one
    // that cannot be read gets a warning.
    void contract(const Game& g, PbnGame& d) {
        const TagSeen& ct = g.tag[TagContract];
        const TagSeen& dt = g.tag[TagDeclarer];
        std::string c(Trim(ct.value));
        for (char& ch : c) ch = Upper(ch);
        if (!ct.seen || c.empty() || c == "?") return;
        if (c == "PASS") {
            d.passedOut = true;
            return;
        }
        size_t i = 1;
        const int level = c[0] >= '1' && c[0] <= '7' ? c[0] - '0' : 0;
        int strain = -1;
        // "NT" is tested before a single letter, since otherwise the T would be left over as a
        // doubling and the contract refused. "3NTX" gives level 3, i = 3 and the rest "X", so
        // doubled is 1; "4SXX" gives i = 2 and doubled 2.
        if (c.compare(1, 2, "NT") == 0) {
            strain = NoTrump;
            i = 3;
        } else if (c.size() > 1) {
            strain = StrainFromLetter(c[1]);
            i = 2;
        }
        const std::string_view rest = std::string_view(c).substr(std::min(i, c.size()));
        const int doubled = rest.empty() ? 0 : rest == "X" ? 1 : rest == "XX" ? 2 : -1;
        std::string_view dv = Trim(dt.value);
        // The "^" is taken off to find the seat and kept as a flag, which AppendGame writes back.
        const bool irregular = !dv.empty() && dv[0] == '^';
        if (irregular) dv.remove_prefix(1);
        const int declarer = dv.size() == 1 ? SeatFromLetter(Upper(dv[0])) : -1;
        if (level == 0 || strain < 0 || doubled < 0) {
            warn(TextWarnContract, ct);
            return;
        }
        if (declarer < 0) {
            // The warning points at the Declarer line, or at the Contract line when there is no
            // Declarer tag.
            warn(TextWarnContract, dt.seen ? dt : ct);
            return;
        }
        // Set only once level, strain, doubling and declarer are all valid, since play() and the
        // writer use them as indexes.
        d.hasContract = true;
        d.level = level;
        d.strain = strain;
        d.doubled = doubled;
        d.declarer = declarer;
        d.irregularDeclarer = irregular;
        long tricks;
        const std::string_view r = Trim(g.tag[TagResult].value);
        // A result that is missing, no number or outside 0 to 13 leaves d.result untouched and
        // gives no warning.
        if (g.tag[TagResult].seen && ParseInt(r, tricks) && tricks >= 0 && tricks <= 13)
            d.result = int(tricks);
    }

    // The Play section in play order: cards in columns clockwise from the
    // tag's seat, one row a trick; each trick starts at the winner of the
    // one before, and the play ends at the first card missing.
    void play(const Game& g, PbnGame& d) {
        const TagSeen& pt = g.tag[TagPlay];
        const std::string_view v = Trim(pt.value);
        if (!pt.seen || v.empty() || v == "?") return;
        const int first = v.size() == 1 ? SeatFromLetter(Upper(v[0])) : -1;
        if (first != NextSeat[d.declarer]) {  // the declarer's left-hand opponent leads
            warn(TextWarnPlay, pt);
            return;
        }
        // Columns stay fixed for the whole play while the leader changes. With West leading first,
        // West is column 0, North 1, East 2 and South 3; if East leads the second trick, its card
        // is at 1 * 4 + 2 = 6.
        int column[4];  // seat -> column
        for (int c = 0, seat = first; c < 4; ++c, seat = NextSeat[seat]) column[seat] = c;
        // The card tokens, row by row; "-" stays a place without a card.
        std::vector<const PlayToken*> places;
        for (const PlayToken& t : g.play) {
            if (t.text == "*") break;
            if (!PlayMark(t.text)) places.push_back(&t);
        }
        // A working copy of the hands from which played cards are removed, so a card cannot be
        // played twice and a void shows up in the follow-suit test.
        RankMask held[4][4];
        for (int seat = 0; seat < 4; ++seat)
            for (int s = 0; s < 4; ++s) held[seat][s] = d.deal.hands[seat * 4 + s];
        int leader = first;
        for (int trick = 0; trick < 13; ++trick) {
            int ts[4], tsu[4], tr[4];
            for (int k = 0, seat = leader; k < 4; ++k, seat = NextSeat[seat]) {
                const size_t at = size_t(trick) * 4 + size_t(column[seat]);
                // Running out of tokens or meeting "-" is a normal end without a warning. The
                // cards of an unfinished trick stay recorded.
                if (at >= places.size() || places[at]->text == "-") return;
                const PlayToken& t = *places[at];
                int suit, rank;
                // PlayCard must come first, as suit and rank are usable as indexes only when it
                // succeeds. The card must then be in the hand, and must be the lead, follow suit,
                // or come from a hand void in the suit led.
                const bool legal = PlayCard(t.text, suit, rank) &&
                                   (held[seat][suit] & (1u << rank)) &&
                                   (k == 0 || suit == tsu[0] || !held[seat][tsu[0]]);
                if (!legal) {
                    warn(TextWarnPlay, t.lineNo, t.line);
                    return;
                }
                held[seat][suit] = RankMask(held[seat][suit] & ~(1u << rank));
                ts[k] = seat;
                tsu[k] = suit;
                tr[k] = rank;
                d.seat[d.cards] = uint8_t(seat);
                d.suit[d.cards] = uint8_t(suit);
                d.rank[d.cards] = uint8_t(rank);
                ++d.cards;
            }
            // Needs all four cards, which holds here because a missing or illegal card has already
            // returned.
            leader = TrickWinnerOf(ts, tsu, tr, d.strain);
        }
    }

    // "<seat>:" and four hands clockwise from that seat.
    bool deal(const TagSeen& t, HandDeal& d) {
        const std::string_view v = Trim(t.value);
        const auto bad = [&](int text) { return fail(text, t.lineNo, t.line); };
        if (v.size() < 2 || v[1] != ':') return bad(TextBadDeal);
        // A valid seat is one of the four in Clockwise, so the search for start below must end.
        const int first = SeatFromLetter(Upper(v[0]));
        if (first < 0) return bad(TextBadDeal);
        int start = 0;
        while (Clockwise[start] != first) ++start;

        RankMask hands[4][4] = {};  // [seat][suit]
        bool known[4] = {};
        size_t i = 2;
        int found = 0;
        // Both "-" and a written hand count towards found. For "E:" the first hand goes to East,
        // then South, West and North.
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
        // Catches fewer than four hands as well as anything after the fourth.
        if (found != 4 || i != v.size()) return bad(TextBadDeal);

        // A card held twice, then the hand left open.
        int open = -1, openCount = 0;
        for (int seat = 0; seat < 4; ++seat)
            if (!known[seat]) open = seat, ++openCount;
        // One hand may be left as "-" and gets the cards the other three do not hold. Two open
        // hands could be filled in many ways, so they are refused.
        if (openCount > 1) return bad(TextBadDeal);
        for (int suit = 0; suit < 4; ++suit) {
            RankMask all = 0;
            for (int seat = 0; seat < 4; ++seat) {
                // The open hand is still empty here, so it cannot clash. It is filled only after
                // the whole suit has been checked.
                if (all & hands[seat][suit]) return bad(TextCardTwice);
                all |= hands[seat][suit];
            }
            if (open >= 0) hands[open][suit] = RankMask(FullSuit & ~all);
        }
        // Also covers the filled hand: if another hand has 12 cards, the open one would get 14, so
        // a wrong count cannot hide there.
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
        // Starts in spades and steps down at each dot, so ending in clubs means exactly three
        // dots. "AK..QJ.T" puts A K in spades, none in hearts, Q J in diamonds and T in clubs. The
        // masks in out must start empty.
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

    // line_, noteLine_ and the views in the games point into these bytes, so they stay valid after
    // the next line is read.
    std::string_view s_;
    PbnRead& got_;
    PbnError& err_;
    size_t pos_ = 0;
    int lineNo_ = 0;
    std::string_view line_;
    bool inNote_ = false;
    bool inPlay_ = false;  // the tokens after a Play tag are its cards
    int noteLineNo_ = 0;
    std::string_view noteLine_;
    Game game_;
    TagSeen prev_[TagCount];  // the game before, for "#"
};

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& out) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    // The size is checked before memory is taken. The early failures leave out as it was.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > MaxFileBytes) return false;
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(size_t(size), '\0');
    f.read(out.data(), std::streamsize(size));
    // Cut to what was really read, in case the file became shorter after its size was taken; such
    // a short read still counts as success.
    out.resize(size_t(f.gcount()));
    return !f.bad();
}

namespace {

// One game in the export form; results, when given, as the game keeps them.
void AppendGame(std::string& s, const HandDeal& d, int i, const PbnOptions& opt,
                const std::string& date, const PbnGame* game) {
    // bestTry, vulnerability and results are indexed by the place in the list, so an array that is
    // given needs an entry for every deal written.
    if (opt.bestTry && opt.bestTry[i])
        s.append("{Best try: this deal does not meet the restrictions.}").append(Crlf);
    AppendTag(s, "Event", opt.event);
    AppendTag(s, "Site", opt.site);
    AppendTag(s, "Date", date);
    AppendTag(s, "Board", std::to_string(d.boardNo));
    for (const char* seat : {"West", "North", "East", "South"}) AppendTag(s, seat, "?");
    const bool hasDealer = d.dealer >= 0 && d.dealer < 4;
    AppendTag(s, "Dealer", hasDealer ? std::string(1, SeatLetters[d.dealer]) : "?");
    // A game's own vulnerability goes before the one in the options. The mask keeps the index
    // within the four names.
    const int vul = game                ? (game->vulnerability & 3)
                    : opt.vulnerability ? (opt.vulnerability[i] & 3)
                                        : 0;
    AppendTag(s, "Vulnerable", VulnerableNames[vul]);
    AppendTag(s, "Deal", PbnDealText(d.hands));
    AppendTag(s, "Scoring", "?");
    if (!game) {
        AppendPlayed(s, opt.results ? &opt.results[i] : nullptr);
    } else if (game->passedOut) {
        AppendTag(s, "Declarer", "");
        AppendTag(s, "Contract", "Pass");
        AppendTag(s, "Result", "");
    } else if (!game->hasContract) {
        AppendTag(s, "Declarer", "?");
        AppendTag(s, "Contract", "?");
        AppendTag(s, "Result", "?");
    } else {
        std::string decl = game->irregularDeclarer ? "^" : "";
        decl += SeatLetters[game->declarer & 3];
        AppendTag(s, "Declarer", decl);
        AppendTag(s, "Contract", PbnContract(game->contract()));
        AppendTag(s, "Result", game->result < 0 ? "?" : std::to_string(game->result));
        if (game->cards > 0) {
            // A row a trick, columns clockwise from the opening leader.
            const int first = game->seat[0];
            AppendTag(s, "Play", std::string(1, SeatLetters[first]));
            // Six cards give two rows, the second with two cells left as "-", where the reader
            // stops again.
            for (int t = 0; t * 4 < game->cards; ++t) {
                std::string cell[4] = {"-", "-", "-", "-"};
                for (int k = t * 4; k < t * 4 + 4 && k < game->cards; ++k) {
                    // The column is the number of clockwise steps from the opening leader to the
                    // card's seat, the reverse of the lookup in PbnReader::play.
                    int c = 0;
                    for (int seat = first; seat != game->seat[k]; seat = NextSeat[seat]) ++c;
                    cell[c] =
                        std::string(1, SuitLetters[game->suit[k]]) + RankLetters[game->rank[k]];
                }
                s.append(cell[0]).append(" ").append(cell[1]).append(" ").append(cell[2]);
                s.append(" ").append(cell[3]).append(Crlf);
            }
            s.append("*").append(Crlf);
        }
    }
    // The blank line ends the game for a reader.
    s.append(Crlf);
}

}  // namespace

// Builds four characters, padded with spaces, such as "4S  " or "4SXX"; a redouble passes both
// tests and sets both X. With neither a pass nor a contract, the Contract is returned as
// constructed.
Contract PbnGame::contract() const {
    Contract c;
    if (passedOut) {
        c.set("P.O.");
    } else if (hasContract) {
        char t[4] = {char('0' + level), StrainLetters[strain], ' ', ' '};
        if (doubled >= 1) t[2] = 'X';
        if (doubled == 2) t[3] = 'X';
        c.set(std::string_view(t, 4));
    }
    return c;
}

// Returns string literals, so the caller frees nothing. Numbers that are no warning of a game give
// "?".
const char* PbnWarningEnglish(int text) {
    switch (text) {
        case TextWarnTag:
            return "a tag not written [Name \"value\"] was passed over";
        case TextWarnBoard:
            return "the board number is no whole number; the deal's place is used";
        case TextWarnDealer:
            return "the dealer is not N, E, S or W; none is taken";
        case TextWarnVul:
            return "the vulnerability is not None, NS, EW or All; none is taken";
        case TextWarnContract:
            return "the contract or the declarer cannot be read; none is taken";
        case TextWarnPlay:
            return "the play breaks a rule here; the play ends before it";
        case TextWarnHash:
            return "\"#\" has no value in the game before";
        default:
            return "?";
    }
}

std::string PbnWarningMessage(const PbnWarning& w, const std::function<std::string(int)>& textOf) {
    return textOf(TextWarnLine) + " " + std::to_string(w.lineNo) + ": " + textOf(w.text) + " [" +
           w.line + "]";
}

std::string PbnText(const HandDeals& deals, const PbnOptions& opt) {
    std::string s;
    // Lines starting with "%" are skipped by the reader, so the header adds no game.
    if (opt.header) s.append("% PBN 2.1").append(Crlf).append("% EXPORT").append(Crlf).append(Crlf);
    const std::string date = opt.date.empty() ? std::string("????.??.??") : opt.date;
    for (int i = 0; i < deals.count; ++i) AppendGame(s, deals.deal[i], i, opt, date, nullptr);
    return s;
}

// Always starts from North. The 16 masks lie as seat * 4 + suit, so each seat's four can be handed
// on as one pointer.
std::string PbnDealText(const RankMask (&hands)[16]) {
    std::string s = "N:";
    for (int k = 0; k < 4; ++k) {
        if (k) s += ' ';
        AppendHand(s, &hands[Clockwise[k] * 4]);
    }
    return s;
}

std::string PbnGamesText(const std::vector<PbnGame>& games, const PbnOptions& opt) {
    std::string s;
    if (opt.header) s.append("% PBN 2.1").append(Crlf).append("% EXPORT").append(Crlf).append(Crlf);
    const std::string date = opt.date.empty() ? std::string("????.??.??") : opt.date;
    for (size_t i = 0; i < games.size(); ++i)
        AppendGame(s, games[i].deal, int(i), opt, date, &games[i]);
    return s;
}

bool WritePbnFile(const std::string& path, const HandDeals& deals, const PbnOptions& opt) {
    return WriteFileAtomic(path, PbnText(deals, opt));
}

bool ReadPbnGames(std::string_view bytes, PbnRead& out, PbnError& err) {
    err = PbnError{};
    // Read into a list of our own: a failed read leaves out as it was.
    PbnRead got;
    // On failure err holds the reason, and the games and warnings collected so far are dropped
    // with got.
    PbnReader r(bytes, got, err);
    if (!r.run()) return false;
    out = std::move(got);
    return true;
}

// A negative first counts as 0, and a first past the end gives no deals. With 10 games, first 8
// and count 4, games 8 and 9 are copied if MaxBoards leaves room.
void DealsOfGames(const std::vector<PbnGame>& games, int first, int count, HandDeals& out) {
    out.count = 0;
    if (first < 0) first = 0;
    for (int i = first; i < int(games.size()) && out.count < count && out.count < MaxBoards; ++i)
        out.deal[out.count++] = games[size_t(i)].deal;
}

bool ReadPbnText(std::string_view bytes, HandDeals& out, PbnError& err, bool* truncated) {
    PbnRead all;
    if (!ReadPbnGames(bytes, all, err)) return false;
    DealsOfGames(all.games, 0, MaxBoards, out);
    // Set only on success; the deals beyond MaxBoards are left out of out, and this is how the
    // caller learns of it.
    if (truncated) *truncated = all.games.size() > size_t(MaxBoards);
    return true;
}

// The first character outside blanks and comment lines decides: "[" or "{" means PBN. Empty input,
// or a last comment line without a line feed, gives false.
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
        // r.pbn is still false here, so DealFileMessage takes its text from handErr, where this
        // number is put.
        r.handErr.text = TextCannotOpen;
        return false;
    }
    return ReadDealText(b, out, r);
}

bool ReadDealText(std::string_view bytes, HandDeals& out, DealFileRead& r) {
    r = DealFileRead{};
    // Set before reading, so that after a failure DealFileMessage knows which of the two errors
    // was filled.
    r.pbn = LooksLikePbn(bytes);
    if (r.pbn) {
        if (!ReadPbnGames(bytes, r.all, r.pbnErr)) return false;
        // out gets at most MaxBoards deals, while r.all keeps every game, so DealsOfGames can
        // fetch a later part without reading again.
        DealsOfGames(r.all.games, 0, MaxBoards, out);
        r.truncated = r.all.games.size() > size_t(MaxBoards);
        return true;
    }
    return ReadHandText(bytes, HandRules::Game, out, r.handErr);
}

std::string DealFileMessage(const DealFileRead& r, const std::function<std::string(int)>& textOf) {
    return r.pbn ? PbnErrorMessage(r.pbnErr, textOf) : HandFileMessage(r.handErr, textOf);
}

// Compares the last four characters without regard to case; the length test keeps the substr start
// from wrapping below zero.
bool IsPbnName(std::string_view path) {
    if (path.size() < 4) return false;
    const std::string_view ext = path.substr(path.size() - 4);
    return ext[0] == '.' && Upper(ext[1]) == 'P' && Upper(ext[2]) == 'B' && Upper(ext[3]) == 'N';
}

}  // namespace mb
