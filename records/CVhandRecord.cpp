/*
 * Lays out and parses one hand record, a block of 22 lines with its values at fixed columns.
 * HandRecordText builds lines whose widths add up to those columns, and ReadHandRecord cuts the
 * same columns out again, so a change of width on one side needs the same change on the other.
 * Both go through Names, which holds the notation set's words in its code page and translates
 * between them and the English letters.
 */
#include "CVhandRecord.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "CVcodePage.h"
#include "common/mbnotation.h"
#include "common/mbtext.h"

namespace mb {

namespace {

constexpr const char* VersionText = " 1.00";
constexpr int BoardLine = 5;  // the line " Board No." (1-based in the block)

// The notation's pieces in the set's code page, padded as the block has them.
struct Names {
    int set;
    std::string seat[4];    // 8 bytes
    std::string letter[4];  // 1 byte
    std::string side[2];    // 2 bytes
    std::string suit[5];    // 2 bytes: "C " ... "N ", "SA"
    char honour[5];         // A K Q J T
    std::string pass;       // 5 bytes

    explicit Names(int symbolNo) : set(symbolNo) {
        const Notation& n = NotationOf(symbolNo);
        for (int i = 0; i < 4; ++i) {
            seat[i] = CodePageField(n.seatName[i], set, 8);
            letter[i] = CodePageField(n.seatLetter[i], set, 1);
        }
        for (int i = 0; i < 2; ++i) side[i] = CodePageField(n.sideName[i], set, 2);
        for (int i = 0; i < 5; ++i) {
            suit[i] = CodePageField(n.strain[i], set, 2);
            honour[i] = n.honour[i][0];
        }
        pass = CodePageField(n.pass, set, 5);
    }

    // English rank letter -> the notation's; digits stay.
    char rankOut(char c) const {
        // strchr also finds the terminating zero, so c is tested too; without that a zero byte
        // would give index 5, past the end of honour.
        const char* p = std::strchr("AKQJT", c);
        return (c && p) ? honour[p - "AKQJT"] : c;
    }
    // The notation's rank letter -> English; 0 when it is none.
    char rankIn(char c) const {
        for (int i = 0; i < 5; ++i)
            if (c == honour[i]) return "AKQJT"[i];
        // '1' passes as the first half of a ten written "10"; its '0' is rejected here and let
        // through by the holding reader itself.
        if ((c >= '2' && c <= '9') || c == '1') return c;
        return 0;
    }
    int suitIn(char c) const {
        for (int i = 0; i < 4; ++i)
            if (c == suit[i][0]) return i;
        return -1;
    }
    int seatByName(std::string_view s) const {
        for (int i = 0; i < 4; ++i)
            if (s == seat[i]) return i;
        return -1;
    }
    int seatByLetter(char c) const {
        for (int i = 0; i < 4; ++i)
            if (letter[i].size() == 1 && c == letter[i][0]) return i;
        return -1;
    }
};

std::string Blanks(int n) { return std::string(size_t(n > 0 ? n : 0), ' '); }

std::string NowText() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

std::string HoldingOut(const Names& nm, RankMask m, bool tenAsT) {
    std::string h = HoldingText(m, tenAsT);
    for (char& c : h) c = nm.rankOut(c);
    return TextField(h, HoldingWidth);
}

// The contract display of line 5, 5 characters.
std::string ContractDisplay(const Names& nm, const HandRecordBoard& b) {
    if (b.declarer == NoSeat || b.contract.passedOut()) return nm.set == 0 ? "P.O. " : nm.pass;
    ContractParts c;
    if (!ParseContract(b.contract.view(), c)) return TextField(b.contract.view(), 5);
    std::string label = nm.suit[c.strain];
    // The padding blank of a one-letter strain is dropped so that what follows moves up: 3N gives
    // "3N   ", while a set with "SA" gives "3SA  ". ReadHandRecord undoes this by skipping two or
    // three characters.
    if (label.size() == 2 && label[1] == ' ') label.resize(1);
    return TextField(
        std::string(1, b.contract.c[0]) + label + std::string(b.contract.view().substr(2)), 5);
}

// The trick table part of a line: the header on line 8, trick t on 8 + t.
std::string TrickHeader(const Names& nm) {
    static const int order[4] = {South, West, North, East};
    std::string s;
    // 13 columns of letters, 6 blanks, 13 columns and "  Win" make 37, which fills columns 44-80.
    for (int k = 0; k < 4; ++k) s += nm.letter[order[k]] + (k < 3 ? "   " : "");
    s += Blanks(6);
    for (int k = 0; k < 4; ++k) s += nm.letter[order[k]] + (k < 3 ? "   " : "");
    return s + "  Win";
}

// The 16 leading blanks leave the auction part empty. After 2 more come four cells of a marker and
// a 3-byte card code, so the codes start at columns 63, 67, 71 and 75 and the winner's letter
// lands on column 80.
std::string TrickLine(const Names& nm, const HandRecordBoard& b, int t) {
    std::string s = Blanks(16);
    if (b.declarer == NoSeat) return s;
    const Cell3* cells = b.play.trick[t];
    int winner = SeatFromLetter(cells[4].c[1]);
    s += "  ";
    for (int k = 0; k < 4; ++k) {
        s += (winner >= 0 && TrickCell(winner) == k) ? '*' : ' ';
        std::string code(cells[k].view());
        int suit, rank;
        if (ParseCardCode(code, suit, rank)) {
            code[0] = nm.suit[suit][0];
            code[1] = nm.rankOut(code[1]);
        }
        s += code;
    }
    s += "  ";
    s += winner >= 0 ? nm.letter[winner] : std::string(1, cells[4].c[1]);
    return s;
}

}  // namespace

std::string HandRecordText(const HandRecordBoard& b, const HandRecordHeader& head) {
    const Names nm(head.symbolNo);
    const bool passed = b.declarer == NoSeat;
    auto hold = [&](int seat, int suit) {
        return HoldingOut(nm, b.hands[seat * 4 + suit], head.tenAsT);
    };
    // 23 entries let the index equal the line number. L[0] is not written out; L[4] and L[22] stay
    // empty and come out as blank lines.
    std::vector<std::string> L(23);

    // Lines 1-3: title, program and date, level and notation.
    L[1] = "<Hand Record>";
    std::string date = head.dateTime.empty() ? NowText() : head.dateTime;
    date = date.substr(0, 22);
    const int d = int(date.size());
    // The text before the blanks is 53 columns long, so 27 for blanks and date right-align the
    // date at column 80: a 19-character date gets 8 blanks.
    L[2] = std::string(" Zelvo MiniBridge  Auto Player  ") + VersionText + "  (Closed Room) " +
           Blanks(std::min(25, 27 - d)) + date;
    // One character of the level is kept to hold the columns: 30 + 11 + 1 + 29 = 71 puts "Symbol:"
    // at column 72, where the reader looks.
    L[3] = Blanks(30) + "   [Level] " + std::to_string(head.playLevel).substr(0, 1);
    if (head.symbolNo != 0) L[3] += Blanks(29) + "Symbol:" + IntField(head.symbolNo, 2);

    // Lines 5-6: board, contract and result; dealer, declarer and score.
    L[5] =
        " Board No." + IntField(b.boardNo, 2) + Blanks(30) + " Contract  " + ContractDisplay(nm, b);
    L[6] = " Dealer " + nm.seat[b.dealer & 3] + Blanks(27);
    // The result word lands on column 63 and its number on 70, the declarer's name on 54 and the
    // score on 67; a passed-out board leaves them off.
    if (!passed) {
        if (b.result >= 0)
            L[5] += "    Made   " + IntField(b.result, 2);
        else
            L[5] += "    Down   " + IntField(-b.result, 2);
        L[6] += "Declarer  " + nm.seat[b.declarer & 3] + " " + nm.side[0] + "  " +
                IntField(b.nsScore, 5);
    }

    // Lines 7-21: the deal diagram in columns 1-43 ...
    L[7] = Blanks(18) + nm.seat[North] + Blanks(17);
    // Each diagram line is padded to 43 columns so that the trick table can be appended at column
    // 44: for North 16 + 2 + 14 + 11. North's holding thus begins at column 19, West's at 8 and
    // East's at 30.
    for (int k = 0; k < 4; ++k) {
        const int suit = Spades - k;
        L[8 + k] = Blanks(16) + nm.suit[suit] + hold(North, suit) + Blanks(11);
        L[13 + k] = Blanks(5) + nm.suit[suit] + hold(West, suit) + Blanks(6) + nm.suit[suit] +
                    hold(East, suit);
        L[18 + k] = Blanks(16) + nm.suit[suit] + hold(South, suit) + Blanks(11);
    }
    L[12] = Blanks(7) + nm.seat[West] + Blanks(14) + nm.seat[East] + Blanks(6);
    L[17] = Blanks(18) + nm.seat[South] + Blanks(17);
    // ... and the trick table in columns 44-80.
    L[7] += "--- Auction ---    ------ Play ------";
    L[8] += TrickHeader(nm);
    for (int t = 0; t < 13; ++t) L[9 + t] += TrickLine(nm, b, t);

    std::string out;
    for (int i = 1; i <= 22; ++i) out += L[i] + Crlf;
    return out;
}

// Works on a local result and copies it to out at the very end, so a false return leaves out
// unchanged. The set number is collected on the way to the board line, because Names has to exist
// before contract, seats or cards can be read.
bool ReadHandRecord(std::string_view text, HandRecordRead& out) {
    // Split into lines, LF or CR LF.
    std::vector<std::string_view> lines;
    for (size_t p = 0; p <= text.size();) {
        size_t e = text.find('\n', p);
        if (e == std::string_view::npos) e = text.size();
        lines.push_back(StripLineEnd(text.substr(p, e - p)));
        p = e + 1;
    }
    size_t start = 0;
    while (start < lines.size() && lines[start].substr(0, 13) != "<Hand Record>") ++start;
    if (start == lines.size()) start = 0;

    // From the third line on: "Symbol:" until the board line.
    int symbolNo = 0;
    size_t board = start + 2;
    for (; board < lines.size(); ++board) {
        if (Columns(lines[board], 1, 10) == " Board No.") break;
        long v;
        // A number outside the notation table is ignored and set 0 stays, as it does when the
        // writer left "Symbol:" out.
        if (Columns(lines[board], 72, 7) == "Symbol:" && ReadIntField(lines[board], 79, 2, v) &&
            v >= 0 && v < NotationCount)
            symbolNo = int(v);
    }
    if (board + 16 >= lines.size()) return false;
    const Names nm(symbolNo);
    HandRecordRead r;
    r.symbolNo = symbolNo;
    HandRecordBoard& b = r.board;
    auto line = [&](int n) { return lines[board + size_t(n - BoardLine)]; };

    // Board line: number, contract, result.
    long v;
    if (!ReadIntField(line(5), 11, 2, v)) return false;
    b.boardNo = int(v);
    std::string contract(Columns(line(5), 54, 5));
    // A line may end before column 58, so the field is filled up to 5 characters before it is
    // compared and indexed.
    contract.resize(5, ' ');
    const bool passed = contract == "P.O. " || contract == "P    " || contract == nm.pass;
    if (passed) {
        b.contract.set("P.O.");
        b.declarer = NoSeat;
    } else {
        int strain = -1;
        size_t after = 2;
        // A two-letter no trump is tested before the single letters, because "3SA" would otherwise
        // pass for spades in a set whose spade letter is S.
        if (nm.suit[NoTrump][1] != ' ' && contract.substr(1, 2) == nm.suit[NoTrump]) {
            strain = NoTrump;
            after = 3;
        } else {
            for (int s = 0; s < 5; ++s)
                if (nm.suit[s][1] == ' ' && contract[1] == nm.suit[s][0]) strain = s;
        }
        if (strain < 0) return false;
        std::string en =
            std::string(1, contract[0]) + StrainLetters[strain] + contract.substr(after, 2);
        b.contract.set(en);
        long n = 0;
        ReadIntField(line(5), 70, 2, n);
        // The block stores no sign: any word other than "Made" makes the number negative, so
        // "Down" with 2 gives -2.
        b.result = Columns(line(5), 63, 4) == "Made" ? int(n) : -int(n);
    }

    // Dealer line: dealer, declarer, score.
    b.dealer = nm.seatByName(Columns(line(6), 9, 8));
    if (b.dealer < 0) return false;
    r.dealerName = FromCodePage(Columns(line(6), 9, 8), symbolNo);
    while (!r.dealerName.empty() && r.dealerName.back() == ' ') r.dealerName.pop_back();
    if (!passed) {
        b.declarer = nm.seatByName(Columns(line(6), 54, 8));
        if (b.declarer < 0) return false;
        r.scoreText = FromCodePage(Columns(line(6), 63, 9), symbolNo);
        if (ReadIntField(line(6), 67, 5, v)) b.nsScore = int(v);
    }

    // Diagram: holdings of North and South (19-32), West (8-21), East (30-43).
    auto holding = [&](std::string_view cell, RankMask& m) {
        std::string en;
        for (char c : cell) {
            if (c == ' ' || c == '-') break;
            char e = (c == '0') ? '0' : nm.rankIn(c);
            if (!e) return false;
            en += e;
        }
        return ParseHolding(en, m);
    };
    for (int k = 0; k < 4; ++k) {
        const int suit = Spades - k;
        if (!holding(Columns(line(8 + k), 19, 14), b.hands[North * 4 + suit]) ||
            !holding(Columns(line(13 + k), 8, 14), b.hands[West * 4 + suit]) ||
            !holding(Columns(line(13 + k), 30, 14), b.hands[East * 4 + suit]) ||
            !holding(Columns(line(18 + k), 19, 14), b.hands[South * 4 + suit]))
            return false;
    }

    // Trick lines: the four cards and the winner's letter.
    b.play.clear();
    if (!passed) {
        for (int t = 0; t < 13; ++t) {
            std::string_view l = line(9 + t);
            for (int k = 0; k < 4; ++k) {
                std::string code(Columns(l, 63 + 4 * k, 3));
                code.resize(3, ' ');
                int suit = nm.suitIn(code[0]);
                char rank = nm.rankIn(code[1]);
                // A cell is translated when both suit and rank are known letters; otherwise its
                // text is stored unchanged.
                if (suit >= 0 && rank) {
                    code[0] = SuitLetters[suit];
                    code[1] = rank;
                }
                b.play.trick[t][k].set(code);
            }
            std::string_view w = Columns(l, 80, 1);
            char wc = w.empty() ? ' ' : w[0];
            int seat = nm.seatByLetter(wc);
            // The letter goes into the second byte, where TrickLine looks for the winner.
            b.play.trick[t][4].set(std::string(" ") + (seat >= 0 ? SeatLetters[seat] : wc));
        }
    }
    out = r;
    return true;
}

}  // namespace mb
