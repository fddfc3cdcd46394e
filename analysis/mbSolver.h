// The double-dummy solver (Debian's libdds) behind the analysis and the
// Expert. Everything here speaks the engine's encodings: seats N S E W,
// suits C D H S, strain 4 no trump, rank index 0 ace .. 12 two, absolute
// masks. Only mbSolver.cpp sees the library's own numbering.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/mbtypes.h"

namespace mb::dd {

// Threads and memory of the solver, for every later call; 0 takes the
// default (4 threads, 640 MB). Without a call the first solve sets the
// default; cvtool calls it from its --threads option.
void SetResources(int threads, int memoryMB);

// A position to solve: the cards every seat still holds, the cards
// already in the current trick (in play order, at most 3) and its leader.
struct Position {
    RankMask hands[4][4] = {};  // [seat][suit], absolute
    int strain = NoTrump;       // 0..3 a trump suit, 4 no trump
    int leader = 0;             // seat that led (or leads) the current trick
    int trickCards = 0;         // cards already played to it
    int trickSuit[3] = {}, trickRank[3] = {};
};

// The double-dummy value of every card the seat to move may play: the
// tricks its side takes from here on (the current trick included) after
// that card. tricks[suit*13 + rank] is -1 for a card it may not play.
struct CardValues {
    int8_t tricks[52];
    int best() const;
};

// Solves many positions with the library's batch call (its threads share
// the work). False when the solver refused a position; out then holds
// what it solved before.
bool SolvePositions(const std::vector<Position>& in, std::vector<CardValues>& out);
// The same into out[0..n-1], with the library's work areas kept per
// thread, so that a decision allocates nothing of its own.
bool SolvePositions(const Position* in, size_t n, CardValues* out);

// The same on the solver's own thread, calling breathe(ctx) on the
// caller's about every 20 ms until it is done, so that a window stays
// alive through a long solve and the library's threads share the whole
// batch. Without breathe, or while another call is under way, it solves
// on the caller's thread.
bool SolvePositionsWhile(const Position* in, size_t n, CardValues* out, void (*breathe)(void*),
                         void* ctx);

// Tricks for each declarer in each strain: [seat][strain].
struct Table {
    int8_t tricks[4][5];
};
// hands: per deal 16 absolute masks, seat*4 + suit (the hand-file order).
bool SolveTables(const std::vector<const RankMask*>& deals, std::vector<Table>& out);

// Par of a table for the dealer: score from North-South's view and the
// contracts that reach it ("4S N", "5DX EW -1"...), joined by blanks.
// vulnerability 0 none, 1 NS, 2 EW, 3 both.
struct Par {
    int score = 0;
    std::vector<std::string> contracts;
};
Par ParOf(const Table& t, int dealer, int vulnerability);

// One played deal: the declarer side's total tricks double dummy before
// the first card (ddTricks[0]) and after each card played (ddTricks[k]
// after card k). strain and declarer as the contract has them.
struct PlayTrace {
    RankMask hands[16] = {};  // seat*4 + suit, as dealt
    int strain = NoTrump;
    int declarer = 0;
    int cards = 0;  // 0..52
    int seat[52] = {}, suit[52] = {}, rank[52] = {};
};
bool AnalysePlays(const std::vector<PlayTrace>& in, std::vector<std::vector<int>>& ddTricks);

}  // namespace mb::dd
