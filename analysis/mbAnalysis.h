// Double-dummy analysis of deals: the table, par, and for a played deal
// what every card cost its side. Built on mbSolver; no Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/mbSolver.h"
#include "records/CVhandFile.h"
#include "records/CVhandRecord.h"
#include "records/CVpbn.h"

namespace mb {

// A deal to analyse: the hands and, when it was played, the contract and
// the cards in the order they were played.
struct AnalysisInput {
    int boardNo = 0;
    int dealer = 0;
    RankMask hands[16] = {};  // seat*4 + suit, absolute
    bool played = false;
    int declarer = NoSeat;
    int strain = NoTrump;
    int level = 0;
    int cards = 0;
    int seat[52] = {}, suit[52] = {}, rank[52] = {};
};

// One card of the play and what it cost its side double dummy.
struct CardCost {
    int seat = 0, suit = 0, rank = 0;
    int cost = 0;             // tricks its side lost by it, 0 or more
    RankMask better[4] = {};  // per suit: the cards that would have kept them
};

struct DealAnalysis {
    int boardNo = 0;
    int dealer = 0;
    dd::Table table{};
    dd::Par par;
    bool played = false;
    int declarer = NoSeat;
    int strain = NoTrump;
    int level = 0;
    int ddStart = 0;  // the declaring side's tricks before the lead
    int ddEnd = 0;    // after the last card played
    int declarerLoss = 0, defenceLoss = 0;
    std::vector<CardCost> cards;
};

// Which of a trick's four cards, in play order, wins it: the highest
// trump, else the highest of the suit led (rank 0 is the ace).
int WinningCard(const int suit[4], const int rank[4], int strain);

// A hand record read back (cvtool play, CLOSED.REC) as analysis input:
// the cards in play order from the record's tricks and winners. False
// when the play is not a legal sequence of the dealt cards; a claim or a
// concession ends the cards early.
bool InputFromRecord(const HandRecordBoard& board, AnalysisInput& out, std::string& fault);

// Every deal solved (the batches run on the solver's threads), in input
// order. vulnerability for par: 0 none, 1 NS, 2 EW, 3 both. False when
// the solver refused a deal.
bool AnalyseDeals(const std::vector<AnalysisInput>& in, int vulnerability,
                  std::vector<DealAnalysis>& out);

// The absolute rank mask of the position just before card k of a played
// deal: [seat][suit] what each seat still holds, and the trick so far.
dd::Position PositionBefore(const AnalysisInput& in, int k);

}  // namespace mb

namespace mb {

// Every hand record of a text (the output of cvtool play, CLOSED.REC) as
// analysis input, in text order. False, with the board and the reason in
// fault, when a record cannot be read or its play breaks a rule.
bool InputsFromRecordText(std::string_view text, std::vector<AnalysisInput>& out,
                          std::string& fault);

// A PBN game as analysis input: played when it has a contract and at
// least one card of its play (the reader keeps only legal cards).
void InputFromPbnGame(const PbnGame& game, AnalysisInput& out);

// The deals of a hand file, not played.
void InputsFromHandDeals(const HandDeals& deals, std::vector<AnalysisInput>& out);

// The card as "SK", "H10" or "HT".
std::string CardText(int suit, int rank, bool tenAsT = true);

}  // namespace mb
