// PBN 2.1 (Portable Bridge Notation), beside the column format of hand
// files: the format every other bridge program reads and writes.
//
// Writing gives the export form: "% PBN 2.1" and "% EXPORT", then one game
// per deal with the fifteen mandatory tags in their fixed order (Event,
// Site, Date, Board, West, North, East, South, Dealer, Vulnerable, Deal,
// Scoring, Declarer, Contract, Result), "?" for what is not known, an
// empty line after each game, CR LF line ends. The deal is written from
// North: [Deal "N:<north> <east> <south> <west>"], each hand as
// spades.hearts.diamonds.clubs with the ten as "T" and a void empty.
//
// Reading takes what other programs write (PBN 2.1, import and export):
// "%" lines, ";" to the end of the line and {} notes anywhere outside a
// tag are skipped; tags may come in any order; games are separated by an
// empty line (a second Board or Deal tag also starts a new game); a value
// "#" is the same tag's value in the game before. Of each game:
//   Deal    any first seat ("E:..."); hands in clockwise order from it;
//           upper or lower case, the ten as "T" or "10"; one hand may be
//           "-", and then holds the cards the other three do not.
//   Board   any whole number; missing, "" or "?" gives the game's place in
//           the file (1, 2 ...).
//   Dealer  N, E, S or W; missing, "" or "?" gives 4, as a blank dealer
//           column of the column format does.
//   Vulnerable, Contract, Declarer ("^N": an irregular declarer), Result,
//           and the Play section: cards in columns clockwise from the
//           tag's seat, a row a trick; "-" a card not played, "*" the end,
//           NAGs ($n), notes (=n=), "!" and "?" and irregularities (^R)
//           passed over. The play ends where the record ends (a claim).
// A game without a Deal tag (a file's header game, say) is skipped. A tag
// not of the form [Name "value"], or a value that cannot be used (a board,
// dealer, vulnerability, contract or a card of the play), is passed over
// with a warning naming its line; only a deal that cannot be read, a note
// left open or a file without deals refuses the file.
//
// Both directions work on bytes; the reader is safe on any bytes (it is
// fuzzed), never reads past the end of its input and reads any size in
// one pass.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/CVhandFile.h"
#include "records/CVscore.h"

namespace mb {

// What a game carries beyond the deal.
struct PbnOptions {
    std::string event = "Zelvo MiniBridge";
    std::string site = "?";
    std::string date;                        // "YYYY.MM.DD"; empty: "????.??.??"
    const uint8_t* vulnerability = nullptr;  // per deal: 0 none, 1 NS, 2 EW, 3 both; null: none
    const BoardResult* results = nullptr;    // per deal; null, or a record not played: "?"
    bool header = true;  // "% PBN 2.1", "% EXPORT" first (not when appending games)
    // Per deal: true writes a comment that the restrictions were not met
    // there (the dealer's best try kept); null: none.
    const bool* bestTry = nullptr;
};

// One game as read: the deal and what the other programs record with it.
struct PbnGame {
    HandDeal deal;                                 // board number, dealer (4 not given), hands
    int vulnerability = 0;                         // 0 none, 1 NS, 2 EW, 3 both
    bool hasContract = false;                      // a contract and its declarer were read
    bool passedOut = false;                        // Contract "Pass"
    int level = 0, strain = NoTrump, doubled = 0;  // doubled 0, 1 X, 2 XX
    int declarer = NoSeat;
    bool irregularDeclarer = false;  // "^N"
    int result = -1;                 // Result: the declarer's tricks; -1 not given
    // The play as recorded, in play order, up to where the record stops;
    // every card legal.
    int cards = 0;
    uint8_t seat[52] = {}, suit[52] = {}, rank[52] = {};
    int lineNo = 0;  // the Deal tag's line
    // The contract text of the engine and the scorer: "4SX ", "3N  ".
    Contract contract() const;
};

// A value passed over, and where. text is the language text number:
//   782 a tag not [Name "value"]      783 a board number
//   784 a dealer                      785 a vulnerability
//   786 a contract or declarer        787 a card of the play
//   788 a "#" with no value before it
struct PbnWarning {
    int text = 0;
    int lineNo = 0;
    std::string line;  // cut to 80 characters
};

// Every game of a file, in file order, and the warnings.
struct PbnRead {
    std::vector<PbnGame> games;
    std::vector<PbnWarning> warnings;
};

// The English words of a warning (cvtool's), and the game's line
// "<text 781> L: <text> [line]".
const char* PbnWarningEnglish(int text);
std::string PbnWarningMessage(const PbnWarning& w, const std::function<std::string(int)>& textOf);

// The Deal tag's value: "N:" and the hands clockwise from North, each
// spades.hearts.diamonds.clubs.
std::string PbnDealText(const RankMask (&hands)[16]);

// The games of a file as PbnText writes them, with vulnerability,
// contract, declarer, result and the play where a game has them.
std::string PbnGamesText(const std::vector<PbnGame>& games, const PbnOptions& opt = {});

// The PBN text of the deals in list order with their own board numbers.
// A dealer of 4 is written "?"; a played deal gets its contract ("3NT",
// "4SX", "Pass"), declarer and the tricks the declarer took.
std::string PbnText(const HandDeals& deals, const PbnOptions& opt = {});
// Replaces path with PbnText through a temporary file (WriteFileAtomic).
bool WritePbnFile(const std::string& path, const HandDeals& deals, const PbnOptions& opt = {});

// Why a read failed. text is the language text number of the case:
//   34 a {} note is not closed
//   41 a character that is no card      42 a card twice
//   43 Deal not "<seat>:" and four hands 44 a suit short of 13 cards
//   45 a hand without 13 cards          47 no deal in the file
// lineNo is 1-based (0 for 47); line is that line without its line end,
// cut to 80 characters.
struct PbnError {
    int text = 0;
    int lineNo = 0;
    std::string line;
};

// Reads PBN bytes: every game. On failure out is left as it was and err
// says why.
bool ReadPbnGames(std::string_view bytes, PbnRead& out, PbnError& err);
// The same, keeping the first 32 deals; *truncated, when given, says
// whether the file held more.
bool ReadPbnText(std::string_view bytes, HandDeals& out, PbnError& err, bool* truncated = nullptr);
// count deals of games from position first (0-based) as a session's list.
void DealsOfGames(const std::vector<PbnGame>& games, int first, int count, HandDeals& out);

// True when the bytes are PBN rather than the column format: the first
// character that is not white space or on a "%" or ";" line is "[" or "{".
// (A column file starts with blanks and a board number or "*".)
bool LooksLikePbn(std::string_view bytes);

// The game's message: text 46, CR, text 36 and the line number, ": [" the
// line "]", CR, the specific text; text 47 alone.
std::string PbnErrorMessage(const PbnError& err, const std::function<std::string(int)>& textOf);

// A hand file of either kind, as Load Hand From File reads it: PBN when
// LooksLikePbn, the column format with the game's rules otherwise (files
// saved as ".pbn" by the column writer still load).
struct DealFileRead {
    bool pbn = false;
    bool truncated = false;  // PBN with more than 32 deals: the first 32 read
    HandFileError handErr;   // column-format failure (or 32: cannot open)
    PbnError pbnErr;         // PBN failure
    PbnRead all;             // PBN: every game and the warnings
};
// bytes, when given, receives the file as read (an append keeps a PBN file's text).
bool ReadDealFile(const std::string& path, HandDeals& out, DealFileRead& r,
                  std::string* bytes = nullptr);
// The same over the bytes of a file.
bool ReadDealText(std::string_view bytes, HandDeals& out, DealFileRead& r);
// The whole of a regular file of at most 64 MB; false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& out);
// The message of a failed ReadDealFile.
std::string DealFileMessage(const DealFileRead& r, const std::function<std::string(int)>& textOf);

// True when the name ends in ".pbn" (any case): such a name is written as PBN.
bool IsPbnName(std::string_view path);

}  // namespace mb
