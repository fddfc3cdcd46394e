// The closed room's hand record: its columns, the notation sets and their
// code pages, and what the game reads back.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/mbtext.h"
#include "records/CVcodePage.h"
#include "records/CVhandFile.h"
#include "records/CVhandRecord.h"

using namespace mb;

namespace {

// Board 17 of the golden file, played out card by card: each trick led
// by the last winner, highest card of the led suit wins (no trump).
HandRecordBoard PlayedBoard(const char* contract = "3N  ", int declarer = South) {
    auto deals = std::make_unique<HandDeals>();
    HandFileError err;
    EXPECT_TRUE(
        ReadHandFile(std::string(MB_TEST_DATA) + "/three_deals.hnd", HandRules::Game, *deals, err));
    const HandDeal& d = deals->deal[2];
    HandRecordBoard b;
    b.boardNo = d.boardNo;
    b.dealer = d.dealer;
    for (int k = 0; k < 16; ++k) b.hands[k] = d.hands[k];
    b.contract.set(contract);
    b.declarer = declarer;
    b.play.clear();
    // A working copy, indexed seat * 4 + suit. The loop below takes the played cards out of it, so
    // b.hands keeps the full deal.
    RankMask left[16];
    for (int k = 0; k < 16; ++k) left[k] = d.hands[k];
    // The seat after declarer leads to trick 1. declarer indexes NextSeat, so it must be a real
    // seat here; PassedOutAndClaimed builds a normal board first and sets NoSeat afterwards.
    int leader = NextSeat[declarer];
    for (int t = 0; t < 13; ++t) {
        int seat = leader, suit = -1, best = 99, winner = leader;
        for (int i = 0; i < 4; ++i, seat = NextSeat[seat]) {
            int s = suit;
            // A leader, or a hand void in the led suit, plays from the first suit that is not
            // empty, counting down from 3. The search ends because a 13-card hand still holds a
            // card in each of the 13 tricks.
            if (s < 0 || !left[seat * 4 + s])
                for (s = 3; !left[seat * 4 + s]; --s) {
                }
            // Bit 0 is the ace, so the lowest set bit is the highest card: with bits 2 and 5 set,
            // r is 2. That is also why a smaller r wins the trick below.
            int r = __builtin_ctz(left[seat * 4 + s]);  // its highest card
            left[seat * 4 + s] &= RankMask(~(1u << r));
            if (suit < 0) suit = s;
            if (s == suit && r < best) best = r, winner = seat;
            b.play.trick[t][TrickCell(seat)].set(MakeCardCode(s, r, t % 2 == 0).view());
        }
        // Cell 4 holds a blank and the winner's letter, so the letter is c[1], where
        // EnglishColumns looks for it.
        b.play.trick[t][4].set(std::string(" ") + SeatLetters[winner]);
        leader = winner;
    }
    // Fixed figures, not counted from the tricks above. Tests that need others overwrite them.
    b.result = 3;
    b.nsScore = 400;
    return b;
}

// Splits at LF and then takes off the CR, reporting a line that lacks it. The line end after the
// last line adds no extra entry, so the size is the true number of lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        EXPECT_TRUE(!l.empty() && l.back() == '\r') << "CR LF line ends";
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}

// Columns count from 1 and are bytes, not characters: column 80 is the last byte of a full trick
// line.
std::string Col(const std::string& line, int col, int width) {
    return std::string(Columns(line, col, width));
}

// The date is fixed so that the text can be compared byte for byte with the golden files.
HandRecordHeader Head(int symbolNo, bool tenAsT = true) {
    HandRecordHeader h;
    h.symbolNo = symbolNo;
    h.playLevel = 3;
    h.tenAsT = tenAsT;
    h.dateTime = "2026-12-22 11:29:45";
    return h;
}

}  // namespace

TEST(HandRecord, EnglishColumns) {
    HandRecordBoard b = PlayedBoard();
    auto L = Lines(HandRecordText(b, Head(0)));
    // Eight lines of heading (0 to 7), thirteen tricks (8 to 20) and an empty line (21).
    ASSERT_EQ(L.size(), 22u);
    EXPECT_EQ(L[0], "<Hand Record>");
    EXPECT_EQ(L[1],
              " Zelvo MiniBridge  Auto Player   1.00  (Closed Room)         2026-12-22 11:29:45");
    EXPECT_EQ(L[2], std::string(30, ' ') + "   [Level] 3");
    EXPECT_EQ(L[3], "");
    EXPECT_EQ(L[4], " Board No.17" + std::string(30, ' ') + " Contract  3N       Made    3");
    EXPECT_EQ(Col(L[5], 1, 16), " Dealer West    ");
    EXPECT_EQ(Col(L[5], 44, 28), "Declarer  South    NS    400");
    EXPECT_EQ(L[6], std::string(18, ' ') + "North   " + std::string(17, ' ') +
                        "--- Auction ---    ------ Play ------");
    // The auction's four seats start at column 44 and the play's at 63 (44 + 13 + 6), four columns
    // apart. The card cells checked below stand under these letters.
    EXPECT_EQ(Col(L[7], 44, 37), "S   W   N   E      S   W   N   E  Win");
    EXPECT_EQ(Col(L[7], 17, 2), "S ");
    EXPECT_EQ(Col(L[10], 17, 2), "C ");
    EXPECT_EQ(Col(L[11], 8, 8), "West    ");
    EXPECT_EQ(Col(L[11], 30, 8), "East    ");
    EXPECT_EQ(Col(L[16], 19, 8), "South   ");
    EXPECT_EQ(L[21], "");
    // Every diagram line is 43 columns before the trick table, every trick
    // line 80 columns; the winner's card carries the mark.
    for (int i = 6; i <= 20; ++i) EXPECT_EQ(L[size_t(i)].size(), 80u) << i;
    for (int t = 0; t < 13; ++t) {
        const std::string& l = L[size_t(8 + t)];
        EXPECT_EQ(Col(l, 44, 18), std::string(18, ' '));
        int w = SeatFromLetter(b.play.trick[t][4].c[1]);
        EXPECT_EQ(Col(l, 80, 1), std::string(1, SeatLetters[w]));
        for (int k = 0; k < 4; ++k) {
            // The mark has its own column just before the card. If West wins, k is 1, the mark is
            // in column 66 and the card in 67 to 69.
            EXPECT_EQ(Col(l, 62 + 4 * k, 1), k == TrickCell(w) ? "*" : " ");
            EXPECT_EQ(Col(l, 63 + 4 * k, 3), std::string(b.play.trick[t][k].view()));
        }
    }
}

TEST(HandRecord, ReadBackInEveryNotation) {
    for (int set = 0; set < 11; ++set) {
        for (bool tenAsT : {true, false}) {
            SCOPED_TRACE("set " + std::to_string(set) + (tenAsT ? " T" : " 10"));
            HandRecordBoard b = PlayedBoard(set % 2 ? "4HX " : "1N  ", set % 4);
            // These values need not agree with the tricks or with each other: the reader must
            // return what was written, not work it out again. Sets 0, 3, 6 and 9 go down two, and
            // the score differs for each set.
            b.result = set % 3 == 0 ? -2 : 4;
            b.nsScore = -1100 + set;
            // The reader has to find the block behind text that does not belong to it.
            const std::string text =
                "result line before the block\r\n" + HandRecordText(b, Head(set, tenAsT));
            HandRecordRead r;
            ASSERT_TRUE(ReadHandRecord(text, r));
            EXPECT_EQ(r.symbolNo, set);
            EXPECT_EQ(r.board.boardNo, 17);
            EXPECT_EQ(r.board.dealer, b.dealer);
            EXPECT_EQ(r.board.declarer, b.declarer);
            EXPECT_EQ(r.board.contract.view(), b.contract.view());
            EXPECT_EQ(r.board.result, b.result);
            EXPECT_EQ(r.board.nsScore, b.nsScore);
            for (int k = 0; k < 16; ++k) EXPECT_EQ(r.board.hands[k], b.hands[k]) << k;
            for (int t = 0; t < 13; ++t)
                for (int k = 0; k < 5; ++k)
                    EXPECT_EQ(r.board.play.trick[t][k].view(), b.play.trick[t][k].view())
                        << t << "/" << k;
        }
    }
}

TEST(HandRecord, NotationLettersAndCodePages) {
    HandRecordBoard b = PlayedBoard("1N  ", North);
    // French: ten "X", king "R", spades "P", notrump "SA", West "O".
    auto L = Lines(HandRecordText(b, Head(1)));
    EXPECT_EQ(Col(L[2], 72, 9), "Symbol: 1");
    EXPECT_EQ(Col(L[4], 54, 5), "1SA  ");
    EXPECT_EQ(Col(L[7], 17, 2), "P ");
    EXPECT_EQ(Col(L[5], 9, 8), "Ouest   ");
    EXPECT_EQ(Col(L[7], 44, 13), "S   O   N   E");
    // German: South is "Süd" in Windows-1252, one byte per column.
    L = Lines(HandRecordText(b, Head(2)));
    // The literal is split because d is a hex digit: written in one piece, the escape would take
    // it in as part of the number.
    EXPECT_EQ(Col(L[16], 19, 8),
              "S\xFC"
              "d     ");
    EXPECT_EQ(FromCodePage(Col(L[16], 19, 3), 2), "S\u00fcd");
    // Japanese: the names in Shift-JIS fill their 8 columns as bytes.
    L = Lines(HandRecordText(b, Head(10)));
    EXPECT_EQ(Col(L[2], 72, 9), "Symbol:10");
    // Three characters of two bytes each make 6 bytes, so two blanks fill the field of 8 and the
    // columns to the right stay in place.
    EXPECT_EQ(Col(L[6], 19, 8), ToCodePage("\u30ce\u30fc\u30b9", 10) + "  ");
    EXPECT_EQ(ToCodePage("\u30ce\u30fc\u30b9", 10).size(), 6u);
    EXPECT_EQ(L[6].size(), 80u);
    // Simplified Chinese in GB2312.
    L = Lines(HandRecordText(b, Head(8)));
    EXPECT_EQ(FromCodePage(Col(L[5], 9, 4), 8), "\u897f\u5bb6");
}

TEST(HandRecord, PassedOutAndClaimed) {
    HandRecordBoard b = PlayedBoard();
    b.contract.set("P.O.");
    b.declarer = NoSeat;
    b.play.clear();
    for (int set : {0, 4}) {
        auto L = Lines(HandRecordText(b, Head(set)));
        EXPECT_EQ(Col(L[4], 54, 5), set == 0 ? "P.O. " : "Passo");
        // Without a result the line ends at column 58, right after the five-column contract field,
        // and the next one ends with the diagram at column 43.
        EXPECT_EQ(L[4].size(), 58u);
        EXPECT_EQ(L[5].size(), 43u);
        for (int t = 0; t < 13; ++t) EXPECT_EQ(L[size_t(8 + t)].size(), 59u);
        HandRecordRead r;
        ASSERT_TRUE(ReadHandRecord(HandRecordText(b, Head(set)), r));
        EXPECT_EQ(r.board.declarer, NoSeat);
        EXPECT_TRUE(r.board.contract.passedOut());
    }
    // A claim after trick 9: the words and dashes travel unchanged.
    b = PlayedBoard();
    // Index 9 is the tenth trick. The cells are blanked before markEnd, which puts the words and
    // dashes into the part that was not played.
    for (int t = 9; t < 13; ++t)
        for (int k = 0; k < 5; ++k) b.play.trick[t][k].set("   ");
    b.play.markEnd(false);
    for (int set : {0, 1, 6}) {
        HandRecordRead r;
        ASSERT_TRUE(ReadHandRecord(HandRecordText(b, Head(set)), r));
        EXPECT_EQ(r.board.play.trick[9][0].view(), "C l");
        EXPECT_EQ(r.board.play.trick[9][3].view(), " - ");
        EXPECT_EQ(r.board.play.trick[12][4].view().substr(0, 2), " -");
        EXPECT_EQ(r.board.play.trick[8][4].view(), b.play.trick[8][4].view());
    }
}

TEST(HandRecord, BrokenBlocksAreRefused) {
    const std::string good = HandRecordText(PlayedBoard(), Head(0));
    HandRecordRead r;
    EXPECT_FALSE(ReadHandRecord("", r));
    EXPECT_FALSE(ReadHandRecord(good.substr(0, good.size() / 2), r));
    std::string bad = good;
    // The replacement is as long as the original, so the columns stay in place and the unknown
    // seat is the one thing wrong.
    bad.replace(bad.find(" Dealer West"), 12, " Dealer Nowh");
    EXPECT_FALSE(ReadHandRecord(bad, r));
}

TEST(HandRecord, GoldenBlocks) {
    // Board 17 declared by East in 4S, one trick played, then a claim;
    // down one. English, Danish in Windows-1252, and the East Asian sets
    // in GB2312, Big5 and Shift-JIS.
    HandRecordBoard b = PlayedBoard("4S  ", East);
    b.result = -1;
    b.nsScore = 50;
    b.play.clear();
    // Cells run S, W, N, E. East declares, so South leads the two and West's ace wins.
    const char* trick[5] = {"H2 ", "HA ", "H10", "H3 ", " W"};
    for (int k = 0; k < 5; ++k) b.play.trick[0][k].set(trick[k]);
    b.play.markEnd(false);
    for (auto [set, name] : {std::pair{0, "record_b17_en.txt"}, std::pair{6, "record_b17_dk.txt"},
                             std::pair{8, "record_b17_sc.txt"}, std::pair{9, "record_b17_tc.txt"},
                             std::pair{10, "record_b17_jp.txt"}}) {
        HandRecordHeader h = Head(set);
        h.playLevel = 2;
        // Binary mode keeps the CR LF ends and the code page bytes as they are. A file that cannot
        // be opened gives an empty text, which fails the comparison.
        std::ifstream f(std::string(MB_TEST_DATA) + "/" + name, std::ios::binary);
        std::ostringstream want;
        want << f.rdbuf();
        EXPECT_EQ(HandRecordText(b, h), want.str()) << name;
        // The file as it lies reads back to the same board.
        HandRecordRead r;
        ASSERT_TRUE(ReadHandRecord(want.str(), r)) << name;
        EXPECT_EQ(r.symbolNo, set);
        // The heading comes from h again; the board is what this second writing proves.
        EXPECT_EQ(HandRecordText(r.board, h), want.str()) << name;
    }
}
