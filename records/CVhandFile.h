// Hand files: up to 32 deals (board number, dealer, four hands) in fixed
// columns, plain ASCII, CR LF. Written by the game (saved hands, the
// closed room's deals) and read by the game and by the auto player, each
// with its own reading rules.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/mbboards.h"
#include "common/mbtypes.h"

namespace mb {

// Which program's reading rules apply.
enum class HandRules {
    Game,  // cvmini: "7 " is board 7, a file without deals is an error
    Auto,  // cvauto: "7 " is an error, an empty file has no boards
};

struct HandDeal {
    int boardNo = 0;          // 0..64
    int dealer = 0;           // 0..3 N S E W, 4 when the column was blank
    RankMask hands[16] = {};  // seat*4 + suit, absolute masks
};

// A list of deals with their board numbers: what a read yields and what
// the writer takes. The save buffer used when appending is one of these.
struct HandDeals {
    int count = 0;
    HandDeal deal[MaxBoards];
};

// Why a read failed. text is the language text number: 38 to 45 for a
// format error (shown after text 46 and, except for 40, the line), 32 for
// a file that cannot be opened, 47 for a file without any deal.
struct HandFileError {
    int text = 0;
    std::string line;  // the offending line as the reader saw it
    bool hasLine = false;
    std::string path;  // the file's full path, for the auto player's text
};

// Reads a hand file. On success out holds the deals; on failure out is
// left as it was and err says why.
bool ReadHandFile(const std::string& path, HandRules rules, HandDeals& out, HandFileError& err);
// The same over the bytes of a file.
bool ReadHandText(std::string_view bytes, HandRules rules, HandDeals& out, HandFileError& err);

// Reads into the engine's board store and the board numbers beside it;
// both stay untouched when the read fails.
bool ReadHandFileToBoards(const std::string& path, HandRules rules, BoardStore& store,
                          int (&boardNo)[MaxBoards], HandFileError& err);
// Stores a read list: count, dealers, hands, vulnerability 0.
void StoreDeals(const HandDeals& deals, BoardStore& store, int (&boardNo)[MaxBoards]);

// The deals of the board store with their board numbers, for writing.
void DealsFromBoards(const BoardStore& store, const int (&boardNo)[MaxBoards], HandDeals& out);
// Appends the given deals after those of list (saving to an existing
// file); false, and list unchanged, when the total would pass 32.
bool AppendDeals(HandDeals& list, const HandDeal* deals, int count);
// Numbers the deals 1, 2, 3 ... in list order, as saved hands are.
void NumberDeals(HandDeals& list);

// The file as written: the deals in list order with their own board
// numbers; the ten as "T" or, with tenAsT false, "10".
std::string HandFileText(const HandDeals& deals, bool tenAsT = true);
// Replaces path with HandFileText (through a temporary file, so a failed
// write leaves the old file); false when it cannot be written.
bool WriteHandFile(const std::string& path, const HandDeals& deals, bool tenAsT = true);

// The game's message: text 46, CR, "[" line "]", CR, the specific text;
// text 46, CR, text 40 at end of file; the text alone for 32 and 47.
// textOf gives the language text of a number.
std::string HandFileMessage(const HandFileError& err,
                            const std::function<std::string(int)>& textOf);
// The auto player's one line: "Error: <path> file not found." or
// "Error: <path> file format error."
std::string AutoHandFileMessage(const HandFileError& err);

}  // namespace mb
