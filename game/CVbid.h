// The announcements and the contract: the four point counts, the declarer
// with its tie rules, the user's contract or the game's, the handover to
// the engine, and the offer to a user who is dummy to play the declarer.
#pragma once

#include "CVglob.h"

namespace mb {

struct AsmGlob;

// ---- pure rules (no window)

// Points, card counts and distribution points of one seat's holdings.
void CountSeat(const Holding hand[4], int& hcp, int len[4], int& distPoints);
// Declarer from the four counts and the dealer; NoSeat when the two sides
// are equal (passed out).
int DeclarerFor(const int hcp[4], int dealer);
// TDilgTarg's choice: target 0 part score / 1 game; trump item 0 notrump,
// 1 spades, 2 hearts, 3 diamonds, 4 clubs (the order of TrumpRG).
Contract ContractFromChoice(int target, int trumpItem);
// After SetContract: every seat's true points and the length assumptions
// the contract implies, into the engine's knowledge tables.
void WriteInferenceInputs(AsmGlob& eng, const CVglob& cv);
// Passes the contract to the engine and writes the inference inputs.
// False when the engine refused it.
bool HandContractToEngine(AsmGlob& eng, CVglob& cv);

// ---- the auction at the table

void RunAuction();
void SwapSeats();
void SwapBack();

}  // namespace mb
