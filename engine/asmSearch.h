// The lookahead search over one complete layout.
//
// The search works on the play state of g.play (Leader, TricksLeftMinusOne,
// Trump, TrickPos, TrickSuit/TrickRank and the trick-start counts, lengths
// and relative masks) and restores every trick it enters. Nothing is
// allocated; the recursion is at most MaxSearchTrick tricks of four plies.
#pragma once

#include "asmGlob.h"

namespace mb {

// Searches the trick from play.TrickPos with search.SearchTrick = 1 and
// search.MaxSearchTrick set; results in play.ChosenSuit/ChosenRank,
// MoverTricks, MoverTrumpTricks, OtherTricks and search.RunnerUps.
void SearchDecision(AsmGlob& g);

// Empties the five trick tables (StartPlay) and the leaf table (the
// driver, at the start of a decision whose MaxSearchTrick is not 1).
void ClearTrickTables(AsmGlob& g);
void ClearLeafTable(AsmGlob& g);

// Two-way-guess markers of the sampled layout, before each sample.
void SetGuessMarkers(AsmGlob& g);

// ---- pieces, exposed for the tests

constexpr int NoCard = -1;

// Candidate generators for seat in suit from *start (0..12). Each returns
// a relative rank and moves *start past it, or NoCard leaving *start.
// CheapestSureWinner and CheapestBeater read cmp.JudgedPos as the
// position of the seat they generate for.
int NextSequenceCard(const AsmGlob& g, int seat, int suit, int* start);
int LowestCard(const AsmGlob& g, int seat, int suit, int* start);
int CheapestSureWinner(const AsmGlob& g, int seat, int suit, int* start);
int CheapestBeater(const AsmGlob& g, int seat, int suit, int* start);

// The suit-running test: +1, 0 or -1. ledTrump: the trick's led suit is
// the trump suit; trumpPlayed: a trump was played to a side-suit lead.
int SuitRunTest(int f, u16 fMask, int p, u16 pMask, int lMax, int lMin, int lTot, bool trickMode,
                bool ledTrump, bool trumpPlayed);

// The better of two 8-byte horizon values for side 0 (the side the values
// are oriented to) or side 1.
const u8* BetterEstimate(const u8* x, const u8* y, int side);

// Exact value of the last two tricks of play.Next, oriented to its
// NextLeader, into out[8].
void LastTwoTricks(const AsmGlob& g, u8 out[8]);

// The runner-up list after a comparison at the decision ply; decisive and
// swapped are the comparator's flags of that comparison.
void UpdateRunnerUps(AsmGlob& g, const Outcome& best, const Outcome& other, bool decisive,
                     bool swapped);

// Table index of the next-trick state: leaf = false for the trick tables.
u16 SearchTableIndex(const AsmGlob& g, const NextTrickState& next, bool leaf);
// Probes a table for the next-trick state with the given key; on a miss
// the record is taken over. Returns the record and sets *hit.
SearchRecord* ProbeTable(AsmGlob& g, SearchRecord* table, const NextTrickState& next, u16 key,
                         bool leaf, bool* hit);

// ---- inside the search (asmSearch*.cpp)

// Tries a card at ply k of the trick; lowerThird is the third seat's
// LowerCandidateThird for it. True when ply k's remaining candidates are
// to be abandoned (shallow cut-off).
bool TryCard(AsmGlob& g, int k, int suit, int rank, u8 lowerThird);
// Generates and tries the candidates of the seat at ply k.
void SearchSeat(AsmGlob& g, int k);
// Completes the trick after its fourth card and values the rest.
void CompleteTrick(AsmGlob& g);
// Searches a trick from its start position p.
void SearchTrickFrom(AsmGlob& g, int p);
// The horizon value of play.Next into Ply[4] bytes 0-7.
void HorizonValue(AsmGlob& g);

}  // namespace mb
