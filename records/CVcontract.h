// The computer's side of the MiniBridge auction: the point counts, the
// declarer with its tie rules and the contract a computer declarer
// chooses. Shared by the game, the closed-room auto player and cvtool.
#pragma once

#include "common/mbtypes.h"

namespace mb {

// What the auction counts of one seat.
struct SeatCounts {
    int hcp = 0;          // A4 K3 Q2 J1
    int dist = 0;         // void 5, singleton 3, doubleton 1, then -1
    int len[4] = {};      // per suit
    int suitHcp[4] = {};  // points per suit
};
// Counts of one seat from absolute masks per suit.
SeatCounts CountSeatMasks(const RankMask suits[4]);

// The declarer: the partnership with more points declares, its member
// with more points (on a tie the one who announced first, clockwise from
// the dealer) becomes declarer. NoSeat when the sides are equal.
int ContractDeclarer(const int hcp[4], int dealer);

// The contract of a computer declarer (dummy = its partner), from the
// counts of the four seats: an eight-card fit in a suit, a major before a
// minor, game with 25 points (29 for a minor), else no trump.
Contract ChooseContract(int declarer, const SeatCounts counts[4]);
// The same from the game's own tables ([seat][suit] lengths and points).
Contract ChooseContract(int declarer, int dummy, const int len[4][4], const int hcp[4],
                        const int dist[4], const int suitHcp[4][4]);

}  // namespace mb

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

namespace mb {

struct BoardStore;

// The fixed deals of `cvtool bench`, loaded into a board store (dealers
// as listed, vulnerability 0). Returns their number.
int LoadBenchDeals(BoardStore& store);

// Folds one played deal (contract, declarer and every card in order)
// into a running FNV-1a signature; start from PlaySignatureSeed.
constexpr uint32_t PlaySignatureSeed = 2166136261u;
uint32_t PlaySignature(uint32_t h, const ComputerDeal& deal);

}  // namespace mb
