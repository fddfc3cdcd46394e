// The engine's one state. Allocated once (AsmGlob::Create) and never
// resized; nothing in it is allocated while a card is chosen.
//
// Grouped by role. Each role keeps the widths the engine works on: bytes
// for counts and seats, 16-bit words for rank masks. The search, horizon
// and sampling working sets live in their own headers, included here.
#pragma once

#include <cstddef>
#include <memory>

#include "../common/mbboards.h"
#include "../common/mbtypes.h"
#include "asmCompareState.h"
#include "asmDealState.h"
#include "asmDecideState.h"
#include "asmHorizonState.h"
#include "asmKnow.h"
#include "asmSearchState.h"
#include "asmTypes.h"

namespace mb {

// 1. Board store: common/mbboards.h, shared with the hand files.

// 3. Current deal (LoadDeal).
struct CurrentDeal {
    u16 DealNo;
    u8 Vulnerability;
    u8 Dealer;
    u16 DealMasks[16];          // suit*4 + seat, absolute: for the text conversion
    u16 PlayMasks[16];          // the same, for StartPlay
    Holding EngineHands[4][4];  // [suit][seat], suit-major text buffer
};

// 4. Contract (SetContract).
struct ContractState {
    u8 Declarer;
    u8 Strain;   // 0..4
    u8 Level;    // 1..7
    u8 Doubled;  // 0, 1, 2
    char Text[4];
    u16 Mode;
    u16 Result;
};

// Position after a trick's four cards are removed and the ranks
// renumbered; built by ResolveTrick, taken over by PlayCard for a real
// trick and by the search for a searched one.
struct NextTrickState {
    u8 NextLeader;
    u8 SuitCardsLeft[4];
    u8 Length[4][4];  // [suit][seat]
    u16 Mask[4][4];   // [suit][seat], relative
};

// 6. Play state (StartPlay, PlayCard). The search works on these same
// fields and restores them when it leaves a trick.
struct PlayState {
    u8 Trump;  // 4 = no trump
    u8 Dummy;
    u8 TricksLeftMinusOne;  // 12 at the first trick
    u8 Leader;
    u8 TrickPos;  // 0..3
    u8 SeatToMove;
    u8 TrickSuit[4], TrickRank[4];  // per seat; suit 15 = not yet played
    u16 RemainingCards[4];          // absolute, per suit
    u8 SuitCardsLeft[4];            // at the start of the current trick
    u8 TrickStartLength[4][4];      // [suit][seat]
    u16 TrickStartMask[4][4];       // [suit][seat], relative
    u8 PlayedCards[52];             // suit*13 + absolute rank
    u8 ShownOut[4][4];              // [suit][seat]
    u8 HasPlayedSuit[4][4];         // [suit][seat]
    u8 DeclarerSideTricks;
    u8 OpeningLeadSuit, OpeningLeadSeat;
    u8 ClaimStatus;  // 0 none, 1 declarer's side, 2 defenders
    u8 ChosenSuit, ChosenRank;
    u8 MoverTricks, OtherTricks, MoverTrumpTricks;
    u16 NextSeatOut, LastTrickWinner;
    NextTrickState Next;
    // The real position (the relative masks of every seat) while samples
    // overwrite the working fields above.
    u16 RealMask[4][4];  // [suit][seat], relative
    u8 RealLength[4][4];
};

// 7. Options, set by the game before every card.
struct EngineOptions {
    u8 TenAsT = 1;
    u8 LeadFromAKOption = 0;
    u8 TrustSignals = 0;
    u8 Conventions[8] = {};  // further switches, fixed values
};

// 8. Level parameters for the level and the side of the seat to play.
struct LevelParams {
    u8 PlayLevelByte;
    u8 TricksAheadSuit[13][4];  // [tricksLeftMinusOne][trickPos]
    u8 TricksAheadNT[13][4];
    u8 EndgameThreshold;
    u16 SamplesOpeningLead, SamplesEndgame, SamplesAhead1, SamplesAhead2, SamplesAhead3;
    u16 BudgetOutside, BudgetEndgame;
    u16 SamplerAttemptLimit;
};

// Calls from the engine into the user interface: message pumping during a
// long computation and the restricted-deal progress lines. Either may be
// null (cvtool, tests). progress gets, after each board of a restricted
// session deal, one "O" (restrictions met) or "X" (best try kept) per
// board dealt so far, in board order; boards 17..32 follow a '\n', as the
// second line of the progress display.
struct AsmGlob;
struct EngineHooks {
    void* ctx = nullptr;
    void (*pump)(void* ctx) = nullptr;
    void (*progress)(void* ctx, const char* line) = nullptr;
    // A card choice in place of the engine's own (the Expert, level 4):
    // sets the suit and absolute rank of play.SeatToMove's card, false
    // when it has none. The card then enters as any computer card.
    void* chooseCtx = nullptr;
    bool (*choose)(void* ctx, AsmGlob& g, int& suit, int& absRank) = nullptr;
};

struct AsmGlob {
    BoardStore board;
    DealState deal;  // 2. dealing, and the generator
    CurrentDeal cur;
    ContractState contract;
    HandInferences know;  // 5. knowledge about hidden hands
    PlayState play;
    EngineOptions opt;
    LevelParams level;
    u16 PlaySeedLow = 12345, PlaySeedHigh = 43517;  // 9. play seed pair
    CompareState cmp;
    SearchState search;  // 10. search working set and tables
    HorizonState horizon;
    DecideState decide;
    u8 Busy = 0;  // 11. 1 while pending messages are processed
    EngineHooks hooks;

    // Lets the user interface process pending messages, with Busy set.
    void Pump() {
        if (!hooks.pump) return;
        Busy = 1;
        hooks.pump(hooks.ctx);
        Busy = 0;
    }
    u16 RandomWord() const { return deal.SeedHigh; }

    // Never on the stack; every field not given a value below starts at zero.
    static std::unique_ptr<AsmGlob> Create();
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;
};

}  // namespace mb
