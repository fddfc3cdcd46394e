// The team-match exchange files between the game and the auto player:
// the result line of each deal's result file, the result file as the game
// reads it, the session summary LASTSESS.2LG, and the few CV.INI keys the
// auto player reads. Fixed columns, CR LF; readers accept LF alone.
#pragma once

#include <string>
#include <string_view>

#include "records/CVscore.h"

namespace mb {

// ---------------------------------------------------------------- names
constexpr const char* ClosedHandsName = "CLOSED.HND";
constexpr const char* StopFlagName = "AUTOSTOP.FLG";
constexpr const char* ClosedRecordsName = "CLOSED.REC";
constexpr const char* SummaryName = "LASTSESS.2LG";
// The game's lock on the files above: one game at a time plays team
// matches with them.
constexpr const char* ExchangeLockName = "TEAMMATCH.LCK";
// "AUTORSLT.B" + the deal's position, 1-based, no leading zeros.
std::string ResultFileName(int position);

// ---------------------------------------------------------------- result line
// Columns 1-4 contract ("P.O." passed out), 6 status (declarer 0..3 or 5),
// 7-9 result, 10-15 North-South score; 15 characters, no line end.
std::string ResultLineText(const BoardResult& r);
// Reads a record laid out as a result line from col on (col 1 for a result
// line, 21 for the closed record of a summary line). False, and r
// untouched, when a field is not a number or the status is not 0..5. The
// result is read from the three columns written (a result of -10 to -13
// needs its sign in the first of them).
bool ReadResultRecord(std::string_view line, int col, BoardResult& r);

// ---------------------------------------------------------------- result file
// Line 1: an error text or empty; line 2: the result line; then the hand
// record. The auto player may be writing the file while the game reads it,
// so a line counts only once its line end is there.
struct ResultFileRead {
    enum Kind { NoResult, Error, Result } kind = NoResult;
    std::string error;   // line 1 when it is not empty
    BoardResult record;  // line 2 when kind is Result
};
ResultFileRead ReadResultFileText(std::string_view bytes);
// The first lines the auto player writes for a played deal: an empty line
// and the result line.
std::string ResultFileHead(const BoardResult& r);

// ---------------------------------------------------------------- summary
// Line 1: the deal count in 2 columns and " IMPs          "; then per deal
// the open-room record, five blanks, the closed-room record.
std::string SummaryText(int deals, const BoardResult* open, const BoardResult* closed);

struct SummaryRead {
    enum Status { Ok, NotThisSession } status = Ok;  // texts 31 for the second
    int current = 0;  // the last deal played at the user's table, 0 for none or the last deal
};
// Reads a summary of a session of deals deals into open and closed. Each
// line's records are stored as they are read, so a failure leaves the
// lines before it in place: the open record only when its contract is not
// four blanks, the closed record always.
SummaryRead ReadSummaryText(std::string_view bytes, int deals, BoardResult* open,
                            BoardResult* closed);

}  // namespace mb
