// The lookahead search's working set and its transposition tables.
#pragma once

#include "asmTypes.h"

namespace mb {

struct AsmGlob;

// One transposition-table record, 48 bytes:
//   bytes  0-1   key: low byte NextLeader, high byte Trump (trick tables)
//                or the completed trick's Leader (leaf table);
//                0xFFFF = empty
//   bytes  2-33  the 16 relative masks of the next-trick state, suit-major
//                (suit * 4 + seat)
//   bytes 34-37  GuessOpen[suit] for suits 0..3
//   bytes 38-45  the value: Outcome bytes 0-7, oriented to the key's
//                NextLeader (trick tables) or Leader (leaf table)
//   bytes 46-47  padding
// A probe that misses writes key, masks and guesses at once; the value
// follows when it is known.
struct SearchRecord {
    u16 key;
    u16 masks[16];
    u8 guesses[4];
    u8 value[8];
    u8 pad[2];
};
static_assert(sizeof(SearchRecord) == 48, "table records are 48 bytes");

constexpr int SearchTableSize = 65536;

// What a trick level saves before the search enters the next trick and
// restores when it comes back.
struct TrickFrame {
    u8 SuitCardsLeft[4];
    u8 TrickStartLength[4][4];
    u16 TrickStartMask[4][4];
    u8 TricksLeftMinusOne, Leader, Trump, TrickPos;
    u8 TrickSuit[4], TrickRank[4];
    u8 TrumpsBothSides;
    u8 JudgedPos;
    u8 VoidKnownSecond, TrumpVoidKnownSecond, VoidKnownThird, TrumpVoidKnownThird;
    u8 LowerCandidateThird;
    Outcome Ply[5];
};

constexpr int MaxTrickFrames = 6;  // levels 1 .. MaxSearchTrick - 1

struct SearchState {
    u8 SearchTrick;  // 1 the trick of the decision, 2 the next ...
    u8 MaxSearchTrick;
    u8 TrumpsBothSides;
    u8 RootLeader, RootTrickPos, RootTricksLeftMinusOne;
    u8 VoidKnownSecond, TrumpVoidKnownSecond, VoidKnownThird, TrumpVoidKnownThird;
    u8 LowerCandidateThird;
    u8 GuessDepth[4], GuessLength[4], GuessOpen[4], GuessSide[4];
    u8 DeclarerSideDecision;
    Outcome RunnerUps[7];  // best in slot 6; empty: byte 0 = 0xFF
    Outcome Ply[5];        // best line per position; [4] the completed trick
    u32 LeafCount;

    u8 CutOff;      // a deeper ply abandoned its candidates
    u32 NodeCount;  // cards tried, for the benchmarks; never cleared by the search
    TrickFrame Frame[MaxTrickFrames];  // Frame[SearchTrick - 1]

    // Hooks of the card-choice driver at the decision ply; null: none.
    // RootTried runs for every card tried there, with the line it gave
    // (oriented to the trick's leader); RootSkip says the card is out of
    // the running (its votes are 0 while pruning is on).
    void (*RootTried)(AsmGlob& g, const Outcome& after, int suit, int relRank) = nullptr;
    bool (*RootSkip)(const AsmGlob& g, int suit, int relRank) = nullptr;
    // Runs for every card tried at any ply, before its deeper search; the
    // tests read the candidate lists inside the tree through it.
    void (*Tried)(const AsmGlob& g, int ply, int suit, int relRank) = nullptr;

    // Trick tables T2..T6 (TrickTable[t - 2] serves a trick completed with
    // TricksLeftMinusOne t): emptied by ClearTrickTables, which StartPlay
    // calls; they serve every decision and sample of the deal.
    SearchRecord TrickTable[5][SearchTableSize];
    // Leaf table at the horizon: emptied by ClearLeafTable, which the
    // card-choice driver calls at the start of every decision whose
    // MaxSearchTrick is not 1.
    SearchRecord LeafTable[SearchTableSize];
};

}  // namespace mb
