// The fixed deals of `cvtool bench` and the signature of their play,
// shared by cvtool, the benchmarks and the tests that pin the play.
#pragma once

#include <cstdint>

#include "common/mbboards.h"
#include "table/mbTable.h"

namespace mb {

// The fixed deals of `cvtool bench`, loaded into a board store (dealers
// as listed, vulnerability 0). Returns their number.
int LoadBenchDeals(BoardStore& store);

// Folds one played deal (contract, declarer and every card in order)
// into a running FNV-1a signature; start from PlaySignatureSeed.
constexpr uint32_t PlaySignatureSeed = 2166136261u;
uint32_t PlaySignature(uint32_t h, const ComputerDeal& deal);

}  // namespace mb
