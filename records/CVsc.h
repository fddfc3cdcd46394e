// Score-sheet lines: the cells of each deal's row, the caption lines, the
// totals and the text-file block of the practice and team-match sheets.
// The same lines fill the grid, the printed page and the text file, so
// the three agree. Text is UTF-8; widths count the bytes each text takes in
// the notation's code page, one column each, as the file is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/CVscore.h"

namespace mb {

// The words of a sheet, from the language texts and the notation set.
struct SheetWords {
    std::string partScore, game, passedOut;                         // 191, 192, 193
    std::string trump[5];                                           // 195..199: C D H S N
    std::string seatLetter[4];                                      // N S E W
    std::string sideLabel[2];                                       // "N-S", "E-W"
    std::string title;                                              // 450
    std::string dealCaption, numberCaption;                         // 452, 453
    std::string targetCaption, trumpCaption;                        // 190, 194
    std::string byCaption, madeCaption, downCaption, scoreCaption;  // 455, 456, 457, 410
    std::string totalCaption;                                       // 416 (practice)
    std::string openCaption, closedCaption;                         // 460, 461
    std::string diffCaption, teamTotalCaption;                      // 465, 466
    std::string impCaption;                                         // 720
    int symbolNo = 0;  // the notation set, whose code page the sheet is written in
};

// Text padded with blanks or cut to width columns: the bytes it takes in
// the code page of notation set symbolNo (a Chinese or Japanese character
// takes two).
std::string PadText(std::string_view utf8, int width, int symbolNo);
// The same, the blanks before the text (a number's caption ends over it).
std::string PadLeft(std::string_view utf8, int width, int symbolNo);
// Drops the blanks at the end.
std::string TrimRight(std::string s);

// One room's cells of a row.
struct RoomCells {
    std::string target;  // 14
    std::string trump;   // 14
    std::string by;      // 1
    std::string made;    // 2
    std::string down;    // 2
    std::string score;   // 4, from the user's side
};
// A played or passed-out room (status not 4).
RoomCells MakeRoomCells(const BoardResult& r, int yourSeat, const SheetWords& w);
// The closed room before its result arrived: every cell blank.
RoomCells BlankRoomCells();

struct SheetRow {
    int position = 0;     // 1..32
    std::string number;   // 2
    bool played = false;  // open-room status not 4: the other cells are filled
    RoomCells open;
    RoomCells closed;        // team sheet
    std::string difference;  // team sheet, 4
    std::string imps;        // team sheet, the difference in IMPs, 4
};

struct SheetText {
    bool team = false;
    std::vector<SheetRow> rows;         // one per deal of the session
    std::vector<std::string> captions;  // the caption lines, without margin
    std::vector<std::string> rowLines;  // one per row, without margin
    std::string totalsLabel;            // as shown under the grid
    std::string totalsLine;             // the last line of page and file, without margin
    int margin = 8;                     // printed pages: 8 practice, 3 team
    int ruleWidth = 45;                 // 45 practice, 95 team (90 and the IMPs)
};

// numDeals positions of open (and, for the team sheet, closed) records;
// boardNo[i] 0 means the position itself.
SheetText PracticeSheet(const BoardResult* open, const int* boardNo, int numDeals, int yourSeat,
                        const SheetWords& w);
SheetText TeamSheet(const BoardResult* open, const BoardResult* closed, const int* boardNo,
                    int numDeals, int yourSeat, const SheetWords& w);

// The text-file block, lines ended by CR LF: "<" title ">", 8 blanks and
// the date and time; the captions, the rows, the totals; two empty lines.
std::string SheetFileBlock(const SheetText& s, const SheetWords& w, std::string_view dateTime);

}  // namespace mb
