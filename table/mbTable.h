// A table of four computer players: the computer's announcements and
// contract, then 52 computer cards, checked as they are played. Used by
// cvtool play, bench and match, the closed room of cvauto, the match
// library and the tests; above the engine and the records.
#pragma once

#include <string>

#include "records/CVhandRecord.h"

namespace mb {

struct AsmGlob;

// A table of four computer players, as the closed room plays.
struct ComputerTable {
    int level = 2;  // 1..3
    bool tenAsT = true;
    int leadFromAK = 0;       // LeadFromAKOption
    bool vulnerable = false;  // for the score
    // Called after every computer decision with its time in milliseconds.
    void (*onDecision)(void* ctx, int suit, int absRank, double ms) = nullptr;
    // The auto player's checks, asked before and after card n (0..51,
    // trick n / 4); false stops the deal there, without a result.
    bool (*beforeCard)(void* ctx, int n) = nullptr;
    bool (*afterCard)(void* ctx, int n, int seat, int suit, int absRank) = nullptr;
    void* ctx = nullptr;
    // A contract to play instead of the computer's (a recorded one, any
    // level, doubled or not; "P.O." passes the deal out) and its declarer.
    // The computer then knows the announced points and nothing of the
    // trump lengths that a MiniBridge contract implies.
    bool recorded = false;
    Contract recordedContract;
    int recordedDeclarer = NoSeat;
};

struct ComputerDeal {
    HandRecordBoard board;  // contract, declarer, result, score and the play
    int tricks = 0;         // the declaring side's
    double ms = 0;          // decision time of the deal
    bool legal = true;      // every card held, suit followed, 52 distinct
    std::string fault;      // what was not, when legal is false
    bool stopped = false;   // a check of the table stopped the deal
};

// Plays board dealNo of the engine's store: the computer's announcements
// and contract, SetContract and the knowledge writes, StartPlay and 52
// computer cards with the level parameters of the side to play and
// TrustSignals on. A passed-out deal has no play.
void PlayComputerDeal(AsmGlob& g, int dealNo, const ComputerTable& table, ComputerDeal& out);

}  // namespace mb
