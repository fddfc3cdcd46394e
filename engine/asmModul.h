// The engine's five entries. Arguments are passed by reference, as the
// game passes the address of its variable and reads it back afterwards;
// results are widened to int at the boundary.
#pragma once

#include "asmGlob.h"

namespace mb {

void DealSession(AsmGlob& g, int& numDeals, int& seedLow, int& seedHigh, long& maxTries);
void LoadDeal(AsmGlob& g, int& dealNo, int& vulnerability, int& dealer, HandArray& hands);
void SetContract(AsmGlob& g, int& mode, int& declarer, Contract& contract, int& result);
void StartPlay(AsmGlob& g, int& leader);
void PlayCard(AsmGlob& g, HandArray& hands, CardCode& card, int& mode, int& nextSeat,
              int& lastWinner, int& moverTricks, int& otherTricks, int& claimStatus, int& result);

}  // namespace mb
