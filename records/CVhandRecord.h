// The closed room's hand record: the block that begins "<Hand Record>",
// one per played board, written by the auto player into the board's
// result file and CLOSED.REC, and read back by the game to replay the
// closed room. Names and letters follow the notation set; the bytes are
// in the set's code page.
#pragma once

#include <string>
#include <string_view>

#include "common/mbtypes.h"

namespace mb {

struct HandRecordBoard {
    int boardNo = 0;
    int dealer = 0;           // 0..3
    RankMask hands[16] = {};  // seat*4 + suit, absolute, as dealt
    Contract contract;        // English text; "P.O." when passed out
    int declarer = NoSeat;    // 0..3, or 5 when passed out
    int result = 0;           // tricks - 6 when made, -undertricks when failed
    int nsScore = 0;
    PlayRecord play;  // English card codes, cells S W N E + winner
};

struct HandRecordHeader {
    int symbolNo = 0;  // notation set of the names and letters
    int playLevel = 2;
    bool tenAsT = true;    // holdings with "T" or "10"
    std::string dateTime;  // at most 22 characters; empty: the clock now
};

// The block, 22 lines each ended by CR LF, in the set's code page.
std::string HandRecordText(const HandRecordBoard& board, const HandRecordHeader& head);

// What the game reads back: the fields above in English, the notation set
// of the block, and the score text (side label and score) in UTF-8.
struct HandRecordRead {
    HandRecordBoard board;
    int symbolNo = 0;
    std::string scoreText;
    std::string dealerName;  // as the block writes it, blanks trimmed
};
// Reads the first block of text (the lines before "<Hand Record>" are
// skipped). False when no complete block is found.
bool ReadHandRecord(std::string_view text, HandRecordRead& out);

}  // namespace mb
