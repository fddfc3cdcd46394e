// The shared vocabulary: seats, holdings, card codes, contracts, the play
// record and the fixed-column helpers.
#include <gtest/gtest.h>

#include "common/mbnotation.h"
#include "common/mbtext.h"
#include "common/mbtypes.h"

using namespace mb;

// Compares the shared tables and helpers with written-out values and with each other. Seats go to
// letters and back, holding texts to rank masks and masks to text, and cards to a code and on to
// an index of suit * 13 + rank. The later tests cover the fixed-width side: contract texts, the
// cells of a play record after a claim, number and text columns, and the notation sets. The tests
// share no state, so each can run alone.
TEST(Seats, TablesAgree) {
    // Walking NextSeat from North visits N E S W and comes back.
    int s = North;
    std::string walk;
    for (int i = 0; i < 4; ++i, s = NextSeat[s]) walk += SeatLetters[s];
    EXPECT_EQ(walk, "NESW");
    EXPECT_EQ(s, North);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(SideOf(PartnerOf(seat)), SideOf(seat));
        EXPECT_NE(SideOf(NextSeat[seat]), SideOf(seat));
        EXPECT_EQ(SeatFromLetter(SeatLetters[seat]), seat);
    }
    // An unknown letter gives -1, which is no seat number, so a caller can tell it from seat 0.
    EXPECT_EQ(SeatFromLetter('X'), -1);
    EXPECT_EQ(SeatFromLetter('\0'), -1);
}

TEST(Seats, ScreenPositions) {
    // North at the bottom: South at the top, East at the left.
    EXPECT_EQ(SeatPosition[North][South], 2);
    EXPECT_EQ(SeatPosition[North][East], 1);
    // Whoever sits at the bottom, the positions run clockwise on screen.
    for (int you = 0; you < 4; ++you) {
        // Your own seat is position 0 and each clockwise step adds one modulo 4. For you = North
        // that makes East 1, South 2 and West 3, and the next step returns to 0.
        EXPECT_EQ(SeatPosition[you][you], 0);
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(SeatPosition[you][NextSeat[seat]], (SeatPosition[you][seat] + 1) % 4);
    }
    // Cells of a trick: South 0, West 1, North 2, East 3.
    EXPECT_EQ(TrickCell(South), 0);
    EXPECT_EQ(TrickCell(West), 1);
    EXPECT_EQ(TrickCell(North), 2);
    EXPECT_EQ(TrickCell(East), 3);
}

// The mask has one bit per rank from the ace down: ace 0x1, king 0x2, queen 0x4, jack 0x8, ten
// 0x10, and so on to the two at 0x1000. Ten through two is therefore 0x1FF0, nine cards without
// points.
struct HoldingCase {
    const char* text;
    int count;
    int hcp;
    RankMask mask;
};

TEST(Holdings, CountPointsAndMask) {
    // The ten may be written T or 10 and must give the same mask. AK1098 has six characters but
    // five cards, and its points are 4 + 3 = 7.
    const HoldingCase cases[] = {
        {"-             ", 0, 0, 0},
        {"AK1098        ", 5, 7, 0x1 | 0x2 | 0x10 | 0x20 | 0x40},
        {"AKT98         ", 5, 7, 0x1 | 0x2 | 0x10 | 0x20 | 0x40},
        {"1098765432    ", 9, 0, 0x1FF0},
        {"AKQJ1098765432", 13, 10, FullSuit},
        {"AKQJT98765432 ", 13, 10, FullSuit},
        {"J             ", 1, 1, 0x8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HoldingCount(c.text), c.count);
        EXPECT_EQ(HoldingHcp(c.text), c.hcp);
        // Starts with bits set that the text does not name, so a parser that only adds bits fails
        // here. The void must come out as 0.
        RankMask m = 0xFFFF;
        ASSERT_TRUE(ParseHolding(c.text, m));
        EXPECT_EQ(m, c.mask);
        EXPECT_EQ(MaskCount(m), c.count);
        EXPECT_EQ(MaskHcp(m), c.hcp);
    }
}

TEST(Holdings, RefusedTexts) {
    // Refused are a 1 without its 0, a 0 without its 1, a rank given twice (1010 is two tens) and
    // an unknown letter.
    for (const char* t : {"AK19", "AKA", "AK1", "1010", "AKX", "A0"}) {
        RankMask m = 0;
        EXPECT_FALSE(ParseHolding(t, m)) << t;
    }
}

TEST(Holdings, TextBothTenForms) {
    EXPECT_EQ(HoldingText(0x1 | 0x2 | 0x10 | 0x20 | 0x40, true), "AKT98");
    EXPECT_EQ(HoldingText(0x1 | 0x2 | 0x10 | 0x20 | 0x40, false), "AK1098");
    EXPECT_EQ(HoldingText(0, true), "-");
    EXPECT_EQ(HoldingText(FullSuit, false), "AKQJ1098765432");
    // Thirteen ranks with "10" fill the 14-character cell exactly.
    Holding h;
    h.set(HoldingText(FullSuit, false));
    EXPECT_EQ(h.view(), "AKQJ1098765432");
    h.setVoid();
    EXPECT_EQ(h.view(), "-             ");
    // Seventeen characters go in; the last three are cut, because the cell holds 14.
    h.set("AKQJ1098765432XYZ");
    EXPECT_EQ(h.view(), "AKQJ1098765432");
}

TEST(Cards, BothTenFormsMeetTheSameImage) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) {
            // At rank 4, the ten, the flag chooses between T and 10. Both spellings must lead to
            // one index, or the same card would have two images.
            CardCode t = MakeCardCode(suit, rank, true), ten = MakeCardCode(suit, rank, false);
            EXPECT_EQ(CardCodeIndex(t), suit * 13 + rank);
            EXPECT_EQ(CardCodeIndex(ten), suit * 13 + rank);
            int s = -1, r = -1;
            ASSERT_TRUE(ParseCardCode(ten.view(), s, r));
            EXPECT_EQ(s * 13 + r, suit * 13 + rank);
        }
    EXPECT_EQ(MakeCardCode(Spades, 4, false).view(), "S10");
    EXPECT_EQ(MakeCardCode(Spades, 4, true).view(), "ST ");
    // These two tens stand 42 entries apart, while CardCodeIndex puts tens of different suits a
    // multiple of 13 apart. A position in this table is therefore not a card index.
    EXPECT_EQ(CardCodeTable[13].view(), "CT ");
    EXPECT_EQ(CardCodeTable[55].view(), "ST ");
    int s, r;
    EXPECT_FALSE(ParseCardCode("S1 ", s, r));
    EXPECT_FALSE(ParseCardCode("X2 ", s, r));
    CardCode bad;
    // This is the first cell of the claim mark that markEnd writes. It begins with C like a club,
    // but has no rank after it and must not be taken for a card.
    bad.set("C l");
    EXPECT_EQ(CardCodeIndex(bad), -1);
}

TEST(Contracts, Texts) {
    // An accepted text is four characters: level 1 to 7, strain, then blanks, X or XX. So 4H
    // without its padding is refused. The zeros in refused rows are fillers, since the loop skips
    // the parts when ok is false.
    struct C {
        const char* text;
        bool ok;
        int level, strain, doubled;
    } cases[] = {
        {"1C  ", true, 1, Clubs, 0},  {"3N  ", true, 3, NoTrump, 0}, {"4HX ", true, 4, Hearts, 1},
        {"7SXX", true, 7, Spades, 2}, {"P.O.", false, 0, 0, 0},      {" N  ", false, 0, 0, 0},
        {"8S  ", false, 0, 0, 0},     {"4H", false, 0, 0, 0},        {"4HY ", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        ContractParts p;
        EXPECT_EQ(ParseContract(c.text, p), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(p.level, c.level);
        EXPECT_EQ(p.strain, c.strain);
        EXPECT_EQ(p.doubled, c.doubled);
    }
    Contract k;
    EXPECT_EQ(k.view(), " N  ");  // no level yet at the start of an auction
    k.set("P.O.");
    EXPECT_TRUE(k.passedOut());
}

TEST(PlayRecord, ClaimMarksTheRest) {
    PlayRecord p;
    p.clear();
    EXPECT_EQ(p.trick[0][0].view(), "   ");
    EXPECT_EQ(p.trick[0][4].view().substr(0, 2), "  ");
    // Trick 1 complete, trick 2 has one card, then a claim.
    for (int k = 0; k < 4; ++k) p.trick[0][k].set("S2 ");
    p.trick[0][4].set(" N");
    p.trick[1][TrickCell(West)].set("HA ");
    // A false argument marks a claim. Cells not played in the trick under way become dashes and
    // West's card stays. The word goes into the first trick without a card, two letters to a cell,
    // and the rest is dashes.
    p.markEnd(false);
    EXPECT_EQ(p.trick[0][4].view(), " N ");
    EXPECT_EQ(p.trick[1][TrickCell(South)].view(), " - ");
    EXPECT_EQ(p.trick[1][TrickCell(West)].view(), "HA ");
    EXPECT_EQ(p.trick[1][4].view().substr(0, 2), " -");
    EXPECT_EQ(p.trick[2][0].view(), "C l");
    EXPECT_EQ(p.trick[2][1].view(), "a i");
    EXPECT_EQ(p.trick[2][2].view(), "m  ");
    EXPECT_EQ(p.trick[2][3].view(), " - ");
    EXPECT_EQ(p.trick[12][0].view(), " - ");

    p.clear();
    p.markEnd(true);
    // Concede has seven letters and so fills all four card cells. The record was cleared, so the
    // first trick without a card is trick 0.
    const char* words[] = {"C o", "n c", "e d", "e  "};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(p.trick[0][k].view(), words[k]);
}

TEST(Text, FixedColumns) {
    EXPECT_EQ(IntField(42, 5), "   42");
    EXPECT_EQ(IntField(-420, 5), " -420");
    EXPECT_EQ(IntField(12345, 3), "12345");  // a wider number is not cut
    EXPECT_EQ(TextField("North", 8), "North   ");
    EXPECT_EQ(TextField("NorthSouthEast", 8), "NorthSou");
    // Columns count from 1, so column 2 of abc is b. A width that runs past the end yields what is
    // there, and a start past the end yields an empty text.
    EXPECT_EQ(Columns("abc", 2, 5), "bc");
    EXPECT_EQ(Columns("abc", 9, 2), "");
    // Blanks around a number and one sign before it are accepted. Columns 3 to 7 of the second
    // line hold " -420" and give -420. A blank inside the number, a letter, a second sign, a lone
    // sign or an empty field is refused.
    struct F {
        const char* line;
        int col, width;
        bool ok;
        long v;
    } fields[] = {
        {" Board No. 7", 11, 2, true, 7},
        {"xx -420 yy", 3, 5, true, -420},
        {"   ", 1, 3, false, 0},
        {"  1 2", 1, 5, false, 0},
        {"12ab", 1, 4, false, 0},
        {"ab", 5, 2, false, 0},
        {"+400", 1, 4, true, 400},
        {"+-400", 1, 5, false, 0},
        {"-+400", 1, 5, false, 0},
        {"++4", 1, 3, false, 0},
        {"+", 1, 1, false, 0},
        {"-", 1, 1, false, 0},
    };
    for (const auto& f : fields) {
        long v = 0;
        EXPECT_EQ(ReadIntField(f.line, f.col, f.width, v), f.ok) << f.line;
        if (f.ok) {
            EXPECT_EQ(v, f.v) << f.line;
        }
    }
    EXPECT_EQ(StripLineEnd("abc\r\n"), "abc");
    EXPECT_EQ(StripLineEnd("abc\n"), "abc");
}

TEST(Notation, SetsAndFallback) {
    EXPECT_STREQ(NotationOf(1).honour[1], "R");
    EXPECT_STREQ(NotationOf(6).seatLetter[East], "\u00d8");
    EXPECT_STREQ(NotationOf(11).shownAs, "English");
    EXPECT_STREQ(NotationOf(-1).shownAs, "English");
    // strlen counts bytes, not characters, so a letter outside ASCII takes up more than one of the
    // five.
    for (int n = 0; n < NotationCount; ++n) EXPECT_EQ(std::strlen(NotationOf(n).pass), 5u) << n;
}
