// The five entries: encodings, refusals, and a whole deal played through
// PlayCard in mode 2.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "engine/asmLevel.h"
#include "engine/asmModul.h"
#include "records/CVhandFile.h"

namespace {

using namespace mb;

// Bytes of the state a refused call must leave alone.
struct Snapshot {
    std::vector<unsigned char> bytes;
    Snapshot(const AsmGlob& g, const HandArray& hands, const CardCode& card) {
        add(&g.play, sizeof g.play);
        add(&g.cur, sizeof g.cur);
        add(&g.know, sizeof g.know);
        add(&g.contract, sizeof g.contract);
        add(&hands, sizeof hands);
        add(&card, sizeof card);
    }
    void add(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    bool operator==(const Snapshot& o) const { return bytes == o.bytes; }
};

Contract C(const char* text) {
    Contract c;
    c.set(text);
    return c;
}

// ---------------------------------------------------------------- SetContract

TEST(SetContract, ParsesOrRefuses) {
    struct Case {
        const char* text;
        int declarer;
        int result, strain, level, doubled;
    };
    const Case cases[] = {
        {"1N  ", North, 0, 4, 1, 0}, {"7SXX", West, 0, 3, 7, 2},  {"4HX ", East, 0, 2, 4, 1},
        {"3C  ", South, 0, 0, 3, 0}, {"8N  ", North, 1, 0, 0, 0}, {"0S  ", North, 1, 0, 0, 0},
        {"1Z  ", North, 1, 0, 0, 0}, {"1n  ", North, 1, 0, 0, 0}, {"1N X", North, 1, 0, 0, 0},
        {"1NXY", North, 1, 0, 0, 0}, {"1N- ", North, 1, 0, 0, 0}, {"1N  ", 5, 1, 0, 0, 0},
        {"1N  ", -1, 1, 0, 0, 0},    {"P.O.", North, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " by " + std::to_string(c.declarer));
        auto g = AsmGlob::Create();
        // Knowledge written by an earlier contract must survive a refusal.
        g->know.HcpEstimate[2] = 9;
        g->contract.Level = 6;
        int mode = 1, decl = c.declarer, result = -1;
        Contract k = C(c.text);
        SetContract(*g, mode, decl, k, result);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(decl, c.declarer);
        EXPECT_EQ(k.view(), std::string_view(c.text, 4));
        if (c.result == 0) {
            EXPECT_EQ(g->contract.Declarer, c.declarer);
            EXPECT_EQ(g->contract.Strain, c.strain);
            EXPECT_EQ(g->contract.Level, c.level);
            EXPECT_EQ(g->contract.Doubled, c.doubled);
            EXPECT_EQ(g->know.HcpEstimate[2], 0) << "knowledge reset";
            EXPECT_EQ(g->deal.SeedLow, 12345);
            EXPECT_EQ(g->deal.SeedHigh, 43517);
        } else {
            EXPECT_EQ(g->contract.Level, 6);
            EXPECT_EQ(g->know.HcpEstimate[2], 9) << "refusal must not reset";
        }
    }
}

// ---------------------------------------------------------------- a deal

// The fixture deal, read as the game reads hand files.
struct Table {
    std::unique_ptr<AsmGlob> g = AsmGlob::Create();
    HandArray hands;
    u16 abs[4][4] = {};  // [seat][suit], what each seat still holds

    explicit Table(const char* contract = "4S  ", int declarer = South, bool tenAsT = true) {
        int boardNo[MaxBoards];
        HandFileError err;
        EXPECT_TRUE(ReadHandFileToBoards(std::string(MB_TEST_DATA) + "/deal_play.hnd",
                                         HandRules::Game, g->board, boardNo, err))
            << err.text;
        g->opt.TenAsT = tenAsT;
        int dealNo = 1, vul = -1, dealer = -1;
        LoadDeal(*g, dealNo, vul, dealer, hands);
        EXPECT_EQ(dealer, South);
        for (int seat = 0; seat < 4; ++seat)
            for (int s = 0; s < 4; ++s) abs[seat][s] = g->board.BoardHands[0][seat * 4 + s];
        int mode = 1, decl = declarer, result = -1;
        Contract k = C(contract);
        SetContract(*g, mode, decl, k, result);
        EXPECT_EQ(result, 0);
        int leader = -1;
        StartPlay(*g, leader);
        EXPECT_EQ(leader, OpeningLeader[declarer]);
    }

    struct Out {
        int nextSeat = -1, lastWinner = -1, mover = -1, other = -1, claim = -1, result = -1;
    };
    Out play(CardCode& card) {
        Out o;
        int mode = 2;
        PlayCard(*g, hands, card, mode, o.nextSeat, o.lastWinner, o.mover, o.other, o.claim,
                 o.result);
        return o;
    }
    Out play(const char* text) {
        CardCode c;
        c.set(text);
        return play(c);
    }
};

TEST(StartPlay, OpeningLeaderOfEachDeclarer) {
    const int expected[4] = {East, West, South, North};  // by declarer N S E W
    for (int decl = 0; decl < 4; ++decl) {
        Table t("3N  ", decl);
        EXPECT_EQ(t.g->play.Leader, expected[decl]);
        EXPECT_EQ(t.g->play.Dummy, decl ^ 1);
        EXPECT_EQ(t.g->play.Trump, 4);
        EXPECT_EQ(t.g->play.TricksLeftMinusOne, 12);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(t.g->play.RemainingCards[s], FullSuit);
            EXPECT_EQ(t.g->play.SuitCardsLeft[s], 13);
        }
    }
}

TEST(StartPlay, EmptiesTheDealsTables) {
    Table t;
    // Records left over from an earlier deal.
    t.g->search.TrickTable[0][7].key = 0x0102;
    t.g->search.TrickTable[4][65535].key = 0;
    t.g->horizon.SuitTable[123].Mask[0] = 0x0007;
    t.g->search.LeafTable[9].key = 0x0303;  // a decision's table: left alone
    int leader = -1;
    StartPlay(*t.g, leader);
    for (const auto& table : t.g->search.TrickTable)
        for (const auto& r : table) ASSERT_EQ(r.key, EmptyKey);
    for (const auto& r : t.g->horizon.SuitTable) ASSERT_EQ(r.Mask[0], 0xFFFF);
    EXPECT_EQ(t.g->search.LeafTable[9].key, 0x0303);
}

TEST(LoadDeal, HandsTransposedIntoTheGameArray) {
    Table t;
    // West's hearts "AQJ9", North's spades "J32", South's spades with the ten.
    EXPECT_EQ(t.hands[West][Hearts].view().substr(0, 5), "AQJ9 ");
    EXPECT_EQ(t.hands[North][Spades].view().substr(0, 4), "J32 ");
    EXPECT_EQ(t.hands[South][Spades].view().substr(0, 6), "AQT98 ");
    EXPECT_EQ(t.g->cur.EngineHands[Hearts][West].view(), t.hands[West][Hearts].view());

    Table ten("4S  ", South, false);
    EXPECT_EQ(ten.hands[South][Spades].view().substr(0, 7), "AQ1098 ");
    EXPECT_EQ(ten.hands[East][Hearts].view().substr(0, 5), "1043 ");
}

TEST(PlayCard, RefusalsLeaveEverythingAsItWas) {
    Table t;  // 4S by South: West leads
    // On the lead: a bare rank, bad letters, a card West does not hold.
    const char* onLead[] = {"K  ", "10 ", "X4 ", "SX ", "S1 ", "S1X", "SK4", "SA ", "sK "};
    for (const char* text : onLead) {
        CardCode card;
        card.set(text);
        const Snapshot before(*t.g, t.hands, card);
        EXPECT_EQ(t.play(card).result, 1) << text;
        EXPECT_TRUE(before == Snapshot(*t.g, t.hands, card)) << text;
    }
    ASSERT_EQ(t.play("DK ").result, 0);  // West leads the diamond king
    // North holds diamonds: a heart is a revoke; an unheld diamond, a
    // card already played, a ten without its zero.
    const char* second[] = {"H8 ", "2  ", "DA ", "DK ", "K  ", "D1 ", "1  "};
    for (const char* text : second) {
        CardCode card;
        card.set(text);
        const Snapshot before(*t.g, t.hands, card);
        EXPECT_EQ(t.play(card).result, 1) << text;
        EXPECT_TRUE(before == Snapshot(*t.g, t.hands, card)) << text;
    }
}

TEST(PlayCard, BareRankFollowsTheSuitLed) {
    Table t;
    ASSERT_EQ(t.play("DK ").result, 0);
    CardCode c;
    c.set("8  ");  // North's diamond eight
    EXPECT_EQ(t.play(c).result, 0);
    EXPECT_EQ(c.view(), "D8 ");
    c.set("3  ");  // East: diamond three
    EXPECT_EQ(t.play(c).result, 0);
    EXPECT_EQ(c.view(), "D3 ");
}

TEST(PlayCard, TenWrittenAsTheOptionSays) {
    // West leads a club, North wins with the ace; North then leads the
    // spade two, East plays low and South gives the ten in either form.
    for (int tenAsT = 0; tenAsT < 2; ++tenAsT) {
        for (const char* given : {"ST ", "S10", "T  ", "10 "}) {
            SCOPED_TRACE(std::string(given) + (tenAsT ? " T" : " 10"));
            Table t("4S  ", South, tenAsT != 0);
            for (const char* c : {"C6 ", "CA ", "C7 ", "C2 "}) ASSERT_EQ(t.play(c).result, 0) << c;
            ASSERT_EQ(t.g->play.Leader, North);
            ASSERT_EQ(t.play("S2 ").result, 0);
            ASSERT_EQ(t.play("S5 ").result, 0);
            CardCode card;
            card.set(given);
            ASSERT_EQ(t.play(card).result, 0);
            EXPECT_EQ(card.view(), tenAsT ? "ST " : "S10");
            EXPECT_EQ(t.hands[South][Spades].view().substr(0, 5), "AQ98 ");
        }
    }
}

TEST(PlayCard, DiscardShowsOutAndRuffWins) {
    Table t;  // spades trump
    // Trick 1: West D K, North D8, East D3, South DA wins.
    Table::Out o;
    for (const char* c : {"DK ", "D8 ", "D3 "}) ASSERT_EQ(t.play(c).result, 0);
    o = t.play("DA ");
    ASSERT_EQ(o.result, 0);
    EXPECT_EQ(o.nextSeat, South);
    EXPECT_EQ(o.lastWinner, South);
    EXPECT_EQ(t.g->play.DeclarerSideTricks, 1);
    // Trick 2: South H K, West H A wins (North and East follow).
    for (const char* c : {"HK ", "HA ", "H5 "}) ASSERT_EQ(t.play(c).result, 0);
    o = t.play("H3 ");
    EXPECT_EQ(o.nextSeat, West);
    EXPECT_EQ(o.lastWinner, West);
    // Trick 3: West H Q, North H 6, East H 4, South H 2: West again.
    for (const char* c : {"HQ ", "H6 ", "H4 "}) ASSERT_EQ(t.play(c).result, 0);
    EXPECT_EQ(t.play("H2 ").lastWinner, West);
    // Trick 4: West H J, North H 7, East H T, South (out of hearts) ruffs.
    for (const char* c : {"HJ ", "H7 "}) ASSERT_EQ(t.play(c).result, 0);
    o = t.play("HT ");
    EXPECT_EQ(o.nextSeat, South);
    EXPECT_EQ(o.lastWinner, West) << "unchanged until the trick is complete";
    EXPECT_EQ(t.g->play.ShownOut[Hearts][South], 0);
    o = t.play("S8 ");
    ASSERT_EQ(o.result, 0);
    EXPECT_EQ(t.g->play.ShownOut[Hearts][South], 1);
    EXPECT_EQ(t.g->play.ShownOut[Spades][South], 0);
    EXPECT_EQ(o.nextSeat, South);
    EXPECT_EQ(o.lastWinner, South);
    EXPECT_EQ(o.claim, 0);
    EXPECT_EQ(t.g->play.DeclarerSideTricks, 2);
    EXPECT_EQ(t.g->play.TricksLeftMinusOne, 8);
    EXPECT_EQ(t.g->play.RemainingCards[Hearts], (1u << 5) | (1u << 6));  // the 9 and the 8
    // West's H9 and North's H8 are now the top two hearts.
    EXPECT_EQ(t.g->play.TrickStartMask[Hearts][West], 0b01);
    EXPECT_EQ(t.g->play.TrickStartMask[Hearts][North], 0b10);
    // Spades at the start of trick 5: the eight is gone.
    EXPECT_EQ(t.g->play.TrickStartLength[Spades][South], 4);
    // A Q T 9 among A K Q J T 9 7 ...: indices 0, 2, 4, 5.
    EXPECT_EQ(t.g->play.TrickStartMask[Spades][South], 0b110101);

    EXPECT_EQ(t.g->play.SuitCardsLeft[Spades], 12);
    EXPECT_EQ(t.g->play.HasPlayedSuit[Spades][South], 1);
    EXPECT_EQ(t.g->play.OpeningLeadSuit, Diamonds);
    EXPECT_EQ(t.g->play.OpeningLeadSeat, West);
}

TEST(PlayCard, ModeOneRecordsTheComputersCardLikeAUsersCard) {
    // Whatever card the driver picks: it must be West's, written back as a
    // card text, recorded and removed from the hand, and the same position
    // must give the same card again.
    CardCode first;
    for (int round = 0; round < 2; ++round) {
        Table t;
        LoadLevelParamsForSeat(*t.g, 1, t.g->play.SeatToMove);
        CardCode card;
        int mode = 1;
        Table::Out o;
        PlayCard(*t.g, t.hands, card, mode, o.nextSeat, o.lastWinner, o.mover, o.other, o.claim,
                 o.result);
        ASSERT_EQ(o.result, 0);
        int suit, rank;
        ASSERT_TRUE(ParseCardCode(card.view(), suit, rank)) << card.view();
        EXPECT_EQ(card.view(), MakeCardCode(suit, rank, true).view());
        EXPECT_TRUE(t.abs[West][suit] & (1u << rank)) << "not West's card";
        EXPECT_EQ(t.g->play.PlayedCards[suit * 13 + rank], 4 | West);
        EXPECT_EQ(o.nextSeat, North);
        RankMask m = 0;
        ASSERT_TRUE(ParseHolding(t.hands[West][suit].view(), m));
        EXPECT_EQ(m, t.abs[West][suit] & ~(1u << rank));
        if (round == 0)
            first = card;
        else
            EXPECT_EQ(card, first) << "same position, same card";
    }
}

// Chooses a legal card by a fixed rule: follow with the highest card when
// it beats the trick so far, else the lowest; void: ruff low when no trump
// is in yet, else discard low; lead the highest card of the longest suit.
void ChooseCard(const u16 held[4], int led, int trump, int bestSuit, int bestRank, int& suit,
                int& rank) {
    auto highest = [](u16 m) { return std::countr_zero(unsigned(m)); };
    auto lowest = [](u16 m) { return 31 - std::countl_zero(unsigned(m)); };
    if (led < 0) {
        suit = 0;
        for (int s = 1; s < 4; ++s)
            if (std::popcount(unsigned(held[s])) >= std::popcount(unsigned(held[suit]))) suit = s;
        rank = highest(held[suit]);
        return;
    }
    if (held[led]) {
        suit = led;
        const int h = highest(held[led]);
        rank = (bestSuit == led && h < bestRank) ? h : lowest(held[led]);
        return;
    }
    if (trump < 4 && held[trump] && bestSuit != trump) {
        suit = trump;
        rank = lowest(held[trump]);
        return;
    }
    suit = -1;
    for (int s = 0; s < 4; ++s)
        if (held[s] && s != trump) {
            suit = s;
            break;
        }
    if (suit < 0) suit = trump;
    rank = lowest(held[suit]);
}

TEST(PlayCard, WholeDealInModeTwo) {
    // Every contract strain, each with its declarer: 52 cards, the winner
    // of each trick worked out from the absolute cards, and before every
    // card a set of refused ones that must change nothing.
    struct Case {
        const char* contract;
        int declarer;
    };
    const Case cases[] = {
        {"4S  ", South}, {"3N  ", West}, {"5DX ", North}, {"2H  ", East}, {"1C  ", South}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contract);
        Table t(c.contract, c.declarer);
        const int trump = t.g->play.Trump;
        int leader = OpeningLeader[c.declarer];
        int declTricks = 0;
        for (int trick = 0; trick < 13; ++trick) {
            int led = -1, bestSuit = -1, bestRank = 99, winner = -1;
            for (int k = 0; k < 4; ++k) {
                const int seat = SeatOrder[leader][k];
                ASSERT_EQ(t.g->play.SeatToMove, seat);
                int suit, rank;
                ChooseCard(t.abs[seat], led, trump, bestSuit, bestRank, suit, rank);

                // Refused first: another seat's card, a revoke, a card played.
                std::vector<CardCode> bad;
                const int other = SeatOrder[leader][(k + 1) & 3];
                for (int s = 0; s < 4; ++s)
                    if (t.abs[other][s]) {
                        bad.push_back(
                            MakeCardCode(s, std::countr_zero(unsigned(t.abs[other][s])), true));
                        break;
                    }
                if (led >= 0 && t.abs[seat][led])
                    for (int s = 0; s < 4; ++s)
                        if (s != led && t.abs[seat][s])
                            bad.push_back(
                                MakeCardCode(s, std::countr_zero(unsigned(t.abs[seat][s])), true));
                for (int i = 0; i < 52; ++i)
                    if (t.g->play.PlayedCards[i] & 4) {
                        bad.push_back(MakeCardCode(i / 13, i % 13, false));
                        break;
                    }
                if (led < 0) {
                    CardCode bare;
                    bare.set(std::string(1, RankLetters[rank]) + "  ");
                    bad.push_back(bare);
                }
                for (CardCode& b : bad) {
                    const Snapshot before(*t.g, t.hands, b);
                    EXPECT_EQ(t.play(b).result, 1) << b.view();
                    EXPECT_TRUE(before == Snapshot(*t.g, t.hands, b)) << b.view();
                }

                // The card itself, as a bare rank whenever it follows suit.
                CardCode card;
                if (led >= 0 && suit == led)
                    card.set(rank == 4 ? "10 " : std::string(1, RankLetters[rank]) + "  ");
                else
                    card = MakeCardCode(suit, rank, trick % 2 == 0);
                const Table::Out o = t.play(card);
                ASSERT_EQ(o.result, 0) << card.view();
                EXPECT_EQ(card.view(), MakeCardCode(suit, rank, true).view());
                t.abs[seat][suit] &= u16(~(1u << rank));
                if (k == 0) led = suit;
                if (winner < 0 || (suit == bestSuit && rank < bestRank) ||
                    (suit == trump && bestSuit != trump)) {
                    winner = seat;
                    bestSuit = suit;
                    bestRank = rank;
                }
                if (k < 3) {
                    EXPECT_EQ(o.nextSeat, SeatOrder[leader][k + 1]);
                } else {
                    EXPECT_EQ(o.nextSeat, winner) << "trick " << trick + 1;
                    EXPECT_EQ(o.lastWinner, winner) << "trick " << trick + 1;
                }
                // The hands the game gets back hold exactly the cards left.
                for (int s2 = 0; s2 < 4; ++s2) {
                    RankMask m = 0;
                    ASSERT_TRUE(ParseHolding(t.hands[seat][s2].view(), m));
                    EXPECT_EQ(m, t.abs[seat][s2]);
                }
            }
            if (SideOf(winner) == SideOf(c.declarer)) ++declTricks;
            leader = winner;
            EXPECT_EQ(t.g->play.DeclarerSideTricks, declTricks);
        }
        for (int i = 0; i < 52; ++i) EXPECT_TRUE(t.g->play.PlayedCards[i] & 4) << i;
        for (int s = 0; s < 4; ++s) EXPECT_EQ(t.g->play.RemainingCards[s], 0);
        EXPECT_EQ(t.g->play.TricksLeftMinusOne, 255) << "wraps after the last trick";
    }
}

}  // namespace
