// The engine's five entries: the only way the game reaches the engine.
//
// The game's hand array is seat-major ([seat][suit]); the engine's text
// buffer is suit-major ([suit][seat]). Every entry that exchanges hands
// copies them transposed.
#include "asmModul.h"

#include <bit>
#include <cstring>

#include "asmDeal.h"
#include "asmDecide.h"
#include "asmKnow.h"
#include "asmRandom.h"
#include "asmSearch.h"
#include "asmSuitCombination.h"
#include "asmTrick.h"

namespace mb {

namespace {

// ---------------------------------------------------------------- texts

// Holding text of an absolute mask into a cell, without allocating.
void WriteHolding(Holding& cell, u16 mask, bool tenAsT) {
    char buf[HoldingWidth];
    int n = 0;
    for (int r = 0; r < 13; ++r) {
        if (!(mask & (1u << r))) continue;
        if (r == 4 && !tenAsT) {
            buf[n++] = '1';
            buf[n++] = '0';
        } else {
            buf[n++] = RankLetters[r];
        }
    }
    if (n == 0) buf[n++] = '-';
    cell.len = HoldingWidth;
    std::memset(cell.text, ' ', HoldingWidth);
    std::memcpy(cell.text, buf, size_t(n));
}

void CopyHandsOut(const AsmGlob& g, HandArray& hands) {
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) hands[seat][s] = g.cur.EngineHands[s][seat];
}

void CopyHandsIn(AsmGlob& g, const HandArray& hands) {
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) g.cur.EngineHands[s][seat] = hands[seat][s];
}

// ---------------------------------------------------------------- cards

// Absolute mask of the cards seat still holds in suit s.
u16 HeldNow(const AsmGlob& g, int seat, int s) {
    u16 m = g.cur.PlayMasks[s * 4 + seat];
    for (u16 h = m; h; h &= u16(h - 1)) {
        const int r = std::countr_zero(unsigned(h));
        if (g.play.PlayedCards[s * 13 + r] & PlayedBit) m &= u16(~(1u << r));
    }
    return m;
}

// Relative rank of an absolute rank among the cards not yet played at the
// start of the trick.
int RelativeRank(const AsmGlob& g, int s, int absRank) {
    return std::popcount(unsigned(g.play.RemainingCards[s] & ((1u << absRank) - 1)));
}

// Absolute rank of the relative rank rel among RemainingCards[s].
int AbsoluteRank(const AsmGlob& g, int s, int rel) {
    u16 m = g.play.RemainingCards[s];
    for (int i = 0; i < rel && m; ++i) m &= u16(m - 1);
    return m ? std::countr_zero(unsigned(m)) : 13;
}

int RankOfLetter(char c) {
    for (int r = 0; r < 13; ++r)
        if (RankLetters[r] == c) return r;
    return -1;
}

// Reads a rank from two characters: "Q ", "T ", "10". -1 when not a rank.
int ParseRankText(char a, char b) {
    if (a == '1') return b == '0' ? 4 : -1;  // "1" alone is no ten
    if (b != ' ') return -1;
    return RankOfLetter(a);
}

// Mode 2: the user's card checked against the rules of play. True with
// the card's suit and absolute rank; false leaves everything as it was.
bool ValidateUserCard(const AsmGlob& g, const CardCode& card, int& suit, int& absRank) {
    const PlayState& p = g.play;
    const int seat = p.SeatToMove;
    const bool leading = p.TrickPos == 0;
    const int led = leading ? -1 : p.TrickSuit[p.Leader];

    // The text: a full card, or a bare rank in the suit led.
    const int s = SuitFromLetter(card.c[0]);
    int r;
    if (s >= 0) {
        suit = s;
        r = ParseRankText(card.c[1], card.c[2]);
    } else {
        if (leading) return false;  // a bare rank names no suit on a lead
        if (card.c[0] == '1' && card.c[1] == '0' && card.c[2] == ' ')
            r = 4;
        else if (card.c[1] == ' ' && card.c[2] == ' ')
            r = card.c[0] == '1' ? -1 : RankOfLetter(card.c[0]);
        else
            r = -1;
        suit = led;
    }
    if (r < 0) return false;
    absRank = r;

    // The card itself: not played yet, held, and no revoke.
    if (p.PlayedCards[suit * 13 + r] & PlayedBit) return false;
    if (!(HeldNow(g, seat, suit) & (1u << r))) return false;
    if (!leading && suit != led && HeldNow(g, seat, led) != 0) return false;
    return true;
}

// Mode 1: the computer's card. The card-choice driver decides it (the
// decision and the claim check); when it cannot, the entry refuses the
// call with result 1.
bool ChooseComputerCard(AsmGlob& g, int& suit, int& absRank) {
    suit = 0;
    absRank = 0;
    if (g.hooks.choose) return g.hooks.choose(g.hooks.chooseCtx, g, suit, absRank);
    return DecideCard(g, suit, absRank);
}

// Step 1: what every card starts with (the driver notes the root of its
// decision again and empties its leaf table itself).
void BeginCard(AsmGlob& g, const HandArray& hands) {
    PlayState& p = g.play;
    CopyHandsIn(g, hands);
    g.search.LeafCount = 0;
    g.horizon.EstimateCount = 0;
    RestartPlayRandom(g);
    p.SeatToMove = SeatOrder[p.Leader][p.TrickPos];
    g.search.RootTricksLeftMinusOne = p.TricksLeftMinusOne;
    g.search.RootLeader = p.Leader;
    g.search.RootTrickPos = p.TrickPos;
}

// Steps 2 to 4: the card recorded, the knowledge told, the hands rebuilt.
void RecordCard(AsmGlob& g, int suit, int absRank) {
    PlayState& p = g.play;
    const int seat = p.SeatToMove;
    // A card that does not follow suit shows the seat out of the suit led.
    if (p.TrickPos > 0) {
        const int led = p.TrickSuit[p.Leader];
        if (suit != led) p.ShownOut[led][seat] = 1;
    }
    if (p.TricksLeftMinusOne == 12 && p.TrickPos == 0) {
        p.OpeningLeadSuit = u8(suit);
        p.OpeningLeadSeat = u8(seat);
    }
    u8& played = p.PlayedCards[suit * 13 + absRank];
    played = u8((played & ~0x07) | PlayedBit | seat);
    const int rel = RelativeRank(g, suit, absRank);
    p.TrickSuit[seat] = u8(suit);
    p.TrickRank[seat] = u8(rel);
    RecordPlayKnowledge(g, seat, suit, rel);
    p.HasPlayedSuit[suit][seat] = 1;
    for (int s = 0; s < 4; ++s)
        for (int t = 0; t < 4; ++t)
            WriteHolding(g.cur.EngineHands[s][t], HeldNow(g, t, s), g.opt.TenAsT);
}

// Step 5: the next seat, or the trick resolved and the next one set up.
void AdvanceTrick(AsmGlob& g) {
    PlayState& p = g.play;
    ++p.TrickPos;
    if (p.TrickPos < 4) {
        p.SeatToMove = SeatOrder[p.Leader][p.TrickPos];
        p.NextSeatOut = p.SeatToMove;
        return;
    }
    // The absolute cards of the trick, read before RemainingCards changes.
    int absRank[4];
    for (int seat = 0; seat < 4; ++seat)
        absRank[seat] = AbsoluteRank(g, p.TrickSuit[seat], p.TrickRank[seat]);

    ResolveTrick(g);
    const int winner = p.Next.NextLeader;
    std::memcpy(p.SuitCardsLeft, p.Next.SuitCardsLeft, sizeof p.SuitCardsLeft);
    std::memcpy(p.TrickStartLength, p.Next.Length, sizeof p.TrickStartLength);
    std::memcpy(p.TrickStartMask, p.Next.Mask, sizeof p.TrickStartMask);
    for (int seat = 0; seat < 4; ++seat) {
        p.RemainingCards[p.TrickSuit[seat]] &= u16(~(1u << absRank[seat]));
        p.TrickSuit[seat] = NoCardSuit;
        p.TrickRank[seat] = 0;
    }
    p.Leader = u8(winner);
    p.NextSeatOut = u16(winner);
    p.LastTrickWinner = u16(winner);
    --p.TricksLeftMinusOne;  // wraps below 0 after the last trick
    p.TrickPos = 0;
    p.SeatToMove = u8(winner);
    if (SideOf(winner) == SideOf(g.contract.Declarer)) ++p.DeclarerSideTricks;
}

bool ValidContract(int declarer, const Contract& c, ContractState& out) {
    if (declarer < 0 || declarer > 3) return false;
    if (c.c[0] < '1' || c.c[0] > '7') return false;
    const int strain = StrainFromLetter(c.c[1]);
    if (strain < 0) return false;
    int doubled;
    if (c.c[2] == ' ' && c.c[3] == ' ')
        doubled = 0;
    else if (c.c[2] == 'X' && c.c[3] == ' ')
        doubled = 1;
    else if (c.c[2] == 'X' && c.c[3] == 'X')
        doubled = 2;
    else
        return false;
    out.Declarer = u8(declarer);
    out.Strain = u8(strain);
    out.Level = u8(c.c[0] - '0');
    out.Doubled = u8(doubled);
    std::memcpy(out.Text, c.c, 4);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- entries

void DealSession(AsmGlob& g, int& numDeals, int& seedLow, int& seedHigh, long& maxTries) {
    g.PlaySeedLow = 12345;
    g.PlaySeedHigh = 43517;
    const u32 tries = maxTries < 1 ? 1u : u32(maxTries);
    DealSessionBoards(g, numDeals, u16(seedLow), u16(seedHigh), tries);
}

void LoadDeal(AsmGlob& g, int& dealNo, int& vulnerability, int& dealer, HandArray& hands) {
    // The store holds 32 boards; a number outside it reads nothing.
    if (dealNo < 1 || dealNo > MaxBoards) return;
    const int i = dealNo - 1;
    CurrentDeal& c = g.cur;
    c.DealNo = u16(dealNo);
    c.Vulnerability = g.board.BoardVulnerability[i];
    c.Dealer = g.board.BoardDealer[i];
    for (int s = 0; s < 4; ++s)
        for (int seat = 0; seat < 4; ++seat) {
            const u16 m = g.board.BoardHands[i][seat * 4 + s];
            c.DealMasks[s * 4 + seat] = m;
            c.PlayMasks[s * 4 + seat] = m;
            WriteHolding(c.EngineHands[s][seat], m, g.opt.TenAsT);
        }
    CopyHandsOut(g, hands);
    vulnerability = c.Vulnerability;
    dealer = c.Dealer;
}

void SetContract(AsmGlob& g, int& mode, int& declarer, Contract& contract, int& result) {
    ContractState parsed = g.contract;
    if (!ValidContract(declarer, contract, parsed)) {
        result = 1;  // the state stays as it was
        return;
    }
    parsed.Mode = u16(mode);
    parsed.Result = 0;
    g.contract = parsed;
    ResetKnowledge(g);
    RestartPlayRandom(g);
    result = 0;
}

void StartPlay(AsmGlob& g, int& leader) {
    PlayState& p = g.play;
    std::memset(p.PlayedCards, 0, sizeof p.PlayedCards);
    std::memset(p.ShownOut, 0, sizeof p.ShownOut);
    std::memset(p.HasPlayedSuit, 0, sizeof p.HasPlayedSuit);
    ResetPlayRecords(g);
    // The trick tables and the suit analysis serve one deal.
    ClearTrickTables(g);
    ClearSuitTable(g);
    RestartPlayRandom(g);

    for (int s = 0; s < 4; ++s) {
        p.RemainingCards[s] = FullSuit;
        p.SuitCardsLeft[s] = 13;
        for (int seat = 0; seat < 4; ++seat) {
            // With every card still out, absolute and relative masks agree.
            const u16 m = g.cur.PlayMasks[s * 4 + seat];
            p.TrickStartMask[s][seat] = m;
            p.TrickStartLength[s][seat] = u8(std::popcount(unsigned(m)));
        }
    }
    for (int seat = 0; seat < 4; ++seat) {
        p.TrickSuit[seat] = NoCardSuit;
        p.TrickRank[seat] = 0;
    }
    const int declarer = g.contract.Declarer & 3;
    p.Trump = g.contract.Strain;
    p.TricksLeftMinusOne = 12;
    p.TrickPos = 0;
    p.DeclarerSideTricks = 0;
    p.Dummy = u8(declarer ^ 1);
    p.Leader = OpeningLeader[declarer];
    p.SeatToMove = p.Leader;
    p.NextSeatOut = p.Leader;
    p.LastTrickWinner = NoSeat;
    p.ClaimStatus = 0;
    p.OpeningLeadSuit = NoSuit;
    p.OpeningLeadSeat = NoRecordSeat;
    leader = p.Leader;
}

void PlayCard(AsmGlob& g, HandArray& hands, CardCode& card, int& mode, int& nextSeat,
              int& lastWinner, int& moverTricks, int& otherTricks, int& claimStatus, int& result) {
    PlayState& p = g.play;
    p.SeatToMove = SeatOrder[p.Leader & 3][p.TrickPos & 3];
    int suit = 0, absRank = 0;
    if (mode == 1) {
        // Step 1, then the decision and the claim check (step 3).
        BeginCard(g, hands);
        if (!ChooseComputerCard(g, suit, absRank)) {
            result = 1;
            return;
        }
        card = MakeCardCode(suit, absRank, g.opt.TenAsT);
    } else {
        // Step 2. A refused card changes nothing: it is checked before
        // anything moves.
        if (!ValidateUserCard(g, card, suit, absRank)) {
            result = 1;
            return;
        }
        BeginCard(g, hands);
        card = MakeCardCode(suit, absRank, g.opt.TenAsT);
        p.ClaimStatus = 0;
    }
    // Step 4, both modes: recorded, told to the knowledge, hands back.
    RecordCard(g, suit, absRank);
    CopyHandsOut(g, hands);
    // Step 5: the next seat, or the trick resolved.
    AdvanceTrick(g);

    nextSeat = p.NextSeatOut;
    lastWinner = p.LastTrickWinner;
    moverTricks = p.MoverTricks;
    otherTricks = p.OtherTricks;
    claimStatus = p.ClaimStatus;
    result = 0;
}

}  // namespace mb
