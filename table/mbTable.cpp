// Four computer players play a deal.
#include "table/mbTable.h"

#include <chrono>

#include "engine/asmGlob.h"
#include "engine/asmKnow.h"
#include "engine/asmLevel.h"
#include "engine/asmModul.h"
#include "records/CVcontract.h"
#include "records/CVscore.h"

namespace mb {

namespace {

// Checks one card against the hands as they stand; false with a reason.
bool CheckCard(u16 held[4][4], int seat, int suit, int rank, int led, std::string& fault) {
    // The range tests come first because they guard the array index and the shift after them.
    if (suit < 0 || suit > 3 || rank < 0 || rank > 12 || !((held[seat][suit] >> rank) & 1)) {
        fault = std::string("seat ") + SeatLetters[seat] + " played a card it does not hold";
        return false;
    }
    // led is -1 for the card that opens a trick. Another suit is allowed once the seat holds
    // nothing in the suit led.
    if (led >= 0 && suit != led && held[seat][led]) {
        fault = std::string("seat ") + SeatLetters[seat] + " did not follow suit";
        return false;
    }
    // The card leaves the hand only after both checks, so later cards are judged against what the
    // seat still has.
    held[seat][suit] = u16(held[seat][suit] & ~(1u << rank));
    return true;
}

}  // namespace

// Loads the deal, settles the contract, then has the engine play 52 cards, each checked against a
// separate copy of the hands. It returns early on a passed-out deal, on a refused contract or bad
// card (legal false, with a fault) and when a callback stops it. Tricks, result and score are
// filled in only after the last card.
void PlayComputerDeal(AsmGlob& g, int dealNo, const ComputerTable& table, ComputerDeal& out) {
    out = ComputerDeal{};
    HandRecordBoard& b = out.board;
    b.play.clear();
    HandArray hands;
    int no = dealNo, vul = 0, dealer = 0;
    LoadDeal(g, no, vul, dealer, hands);
    b.boardNo = dealNo;
    b.dealer = dealer & 3;
    u16 held[4][4];
    SeatCounts counts[4];
    int hcp[4];
    for (int seat = 0; seat < 4; ++seat) {
        for (int s = 0; s < 4; ++s) {
            // The engine's masks run by suit and then seat, the record's by seat and then suit:
            // seat 2, suit 1 is read from DealMasks[6] and stored in hands[9].
            held[seat][s] = g.cur.DealMasks[s * 4 + seat];
            b.hands[seat * 4 + s] = held[seat][s];
        }
        counts[seat] = CountSeatMasks(held[seat]);
        hcp[seat] = counts[seat].hcp;
    }

    // The announcements and the contract.
    ClearAuctionRecords(g);
    int declarer = table.recorded ? table.recordedDeclarer : ContractDeclarer(hcp, dealer & 3);
    // A recorded pass-out overrides the recorded declarer, so both kinds of pass-out leave through
    // the same exit below.
    if (table.recorded && table.recordedContract.passedOut()) declarer = NoSeat;
    if (declarer == NoSeat) {
        b.contract.set("P.O.");
        b.declarer = NoSeat;
        return;
    }
    Contract contract = table.recorded ? table.recordedContract : ChooseContract(declarer, counts);
    int mode = 1, decl = declarer, result = 0;
    SetContract(g, mode, decl, contract, result);
    if (result != 0) {
        out.legal = false;
        out.fault = "the engine refused the contract";
        return;
    }
    int dummyLen[4];
    for (int s = 0; s < 4; ++s) dummyLen[s] = counts[PartnerOf(declarer)].len[s];
    // A recorded contract gives the engine the announced points only; a chosen one also passes on
    // the strain and dummy's suit lengths. g.contract is read here, so this must stay after
    // SetContract.
    if (table.recorded)
        WriteAnnouncedPoints(g, hcp);
    else
        WriteContractKnowledge(g, hcp, declarer, g.contract.Strain, dummyLen);
    b.contract = contract;
    b.declarer = declarer;

    // The play.
    int leader = 0;
    StartPlay(g, leader);
    int seen[52] = {};
    int next = leader;
    for (int n = 0; n < 52; ++n) {
        if (table.beforeCard && !table.beforeCard(table.ctx, n)) {
            out.stopped = true;
            return;
        }
        // Seat and suit led are taken before PlayCard, because the checks below need the state the
        // card was played into.
        int seat = g.play.SeatToMove;
        int trick = n / 4;
        int led = g.play.TrickPos == 0 ? -1 : g.play.TrickSuit[g.play.Leader];
        g.opt.TenAsT = table.tenAsT ? 1 : 0;
        g.opt.LeadFromAKOption = u8(table.leadFromAK);
        g.opt.TrustSignals = 1;
        // Loaded anew for each card, since the parameters go by the seat about to play.
        LoadLevelParamsForSeat(g, table.level, seat);
        CardCode card;
        int lastWinner = 0, moverTricks = 0, otherTricks = 0, claim = 0;
        mode = 1;
        auto t0 = std::chrono::steady_clock::now();
        PlayCard(g, hands, card, mode, next, lastWinner, moverTricks, otherTricks, claim, result);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
        out.ms += ms;
        int suit = -1, rank = -1;
        if (result != 0 || !ParseCardCode(card.view(), suit, rank)) {
            out.legal = false;
            out.fault = "no card chosen";
            return;
        }
        if (table.onDecision) table.onDecision(table.ctx, suit, rank, ms);
        // CheckCard must come first: it proves suit and rank in range before they index seen,
        // whose last place is 3 * 13 + 12 = 51. onDecision has by then been told of the card,
        // legal or not.
        if (!CheckCard(held, seat, suit, rank, led, out.fault) || seen[suit * 13 + rank]++) {
            if (out.fault.empty()) out.fault = "a card played twice";
            out.legal = false;
            return;
        }
        // The record keeps English codes; the ten as the notation writes it.
        b.play.trick[trick][TrickCell(seat)].set(MakeCardCode(suit, rank, table.tenAsT).view());
        // The fourth card completes the trick, as n = 7 does for trick 1. next then names the seat
        // written as its winner, in the column after the four players.
        if (n % 4 == 3) {
            char w[3] = {' ', SeatLetters[next & 3], ' '};
            b.play.trick[trick][4].set(std::string_view(w, 3));
        }
        if (table.afterCard && !table.afterCard(table.ctx, n, seat, suit, rank)) {
            out.stopped = true;
            return;
        }
    }
    out.tricks = g.play.DeclarerSideTricks;
    int need = 6 + g.contract.Level;
    // A made contract counts the tricks above six, a failed one the shortfall as a negative
    // number. At level 4, need is 10: 11 tricks give 5, and 9 give -1.
    b.result = out.tricks >= need ? out.tricks - 6 : out.tricks - need;
    BoardResult r = ScoreBoard(contract.view(), declarer, table.vulnerable, out.tricks);
    b.nsScore = r.score;
}

}  // namespace mb
