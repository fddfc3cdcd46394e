// The deals of a session as the engine and the hand files share them: at
// most MaxBoards boards of four hands each, as absolute rank masks.
#pragma once

#include <cstdint>

namespace mb {

constexpr int MaxBoards = 32;

// Board store: written by the engine's DealSession and by the hand-file
// readers, read by the engine's LoadDeal. Indexed by deal number - 1.
struct BoardStore {
    uint16_t BoardHands[MaxBoards][16];  // seat*4 + suit, absolute masks
    uint8_t BoardVulnerability[MaxBoards];
    uint8_t BoardDealer[MaxBoards];
    uint8_t BoardStatus[MaxBoards];  // 0 satisfied, 1 best try kept, 2 not dealt
    uint8_t BoardCount;
};

}  // namespace mb
