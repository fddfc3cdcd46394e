// Shared vocabulary of the game, the engine and the records: seats, suits,
// ranks, holdings, card codes, contracts and the play record.
//
// The encodings are an interface between the game, the engine and the
// files: the hand array layout in particular is exchanged by address.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace mb {

// ---------------------------------------------------------------- seats
// 0 North, 1 South, 2 East, 3 West: not the clockwise order.
enum Seat : int { North = 0, South = 1, East = 2, West = 3 };
constexpr int NoSeat = 5;       // passed out, no dummy yet
constexpr int SeatUnknown = 4;  // declarer while the announcements run
constexpr char SeatLetters[] = "NSEW";

constexpr int SideOf(int seat) { return seat >> 1; }  // 0 NS, 1 EW
constexpr int PartnerOf(int seat) { return seat ^ 1; }
// Clockwise successor: N->E, S->W, E->S, W->N.
constexpr int NextSeat[4] = {2, 3, 1, 0};

// Screen position (0 bottom, 1 left, 2 top, 3 right) of a seat with
// YourSeat at the bottom: SeatPosition[yourSeat][seat].
constexpr int SeatPosition[4][4] = {
    {0, 2, 1, 3},  // North at the bottom
    {2, 0, 3, 1},  // South
    {3, 1, 0, 2},  // East
    {1, 3, 2, 0},  // West
};
// Cell of a seat inside a trick of the play record: South 0, West 1,
// North 2, East 3 (the South row of SeatPosition).
constexpr int TrickCell(int seat) { return SeatPosition[South][seat]; }

int SeatFromLetter(char c);  // -1 when not one of N S E W

// ---------------------------------------------------------------- suits
enum Suit : int { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };
constexpr int NoTrump = 4;  // strain 4 inside the engine
constexpr char SuitLetters[] = "CDHS";
constexpr char StrainLetters[] = "CDHSN";
int SuitFromLetter(char c);    // -1 when not C D H S
int StrainFromLetter(char c);  // -1 when not C D H S N

// ---------------------------------------------------------------- ranks
// Rank index 0 ace ... 4 ten ... 12 two.
constexpr char RankLetters[] = "AKQJT98765432";
constexpr int HcpOfRank(int r) { return r < 4 ? 4 - r : 0; }
// Rank index of a letter; the ten may be 'T' or '1' (of "10"). -1 otherwise.
int RankFromLetter(char c);
// The ten as the notation writes it: "T" or "10".
inline const char* TenText(bool tenAsT) { return tenAsT ? "T" : "10"; }

// 16-bit rank masks: absolute (bit r = rank index r) or relative
// (bit i = i-th highest card of the suit not yet played). Bits 13-15 zero.
using RankMask = uint16_t;
constexpr RankMask FullSuit = 0x1FFF;
int MaskCount(RankMask m);
int MaskHcp(RankMask m);

// ---------------------------------------------------------------- holdings
// One seat's cards in one suit: a length byte and 14 characters, ranks
// from high to low, blank padded; a void is "-". 15 bytes, exchanged as is.
constexpr int HoldingWidth = 14;
struct Holding {
    uint8_t len = HoldingWidth;
    char text[HoldingWidth];

    std::string_view view() const { return {text, HoldingWidth}; }
    // Stores s left-aligned, blank padded, cut to 14 characters.
    void set(std::string_view s);
    void setVoid() { set("-"); }
};
static_assert(sizeof(Holding) == 15, "a holding cell is 15 bytes");

// Hands[seat][suit], seat-major (N S E W) x (C D H S): 60 bytes a seat.
struct HandArray {
    Holding h[4][4];
    Holding* operator[](int seat) { return h[seat]; }
    const Holding* operator[](int seat) const { return h[seat]; }
};
static_assert(sizeof(HandArray) == 240, "the hand array layout is an interface");

// Parses a holding text ("AKT5", "AK105", "-", blanks ignored) into an
// absolute mask. Returns false on a letter that is no rank, a "1" not
// followed by "0", or a rank given twice.
bool ParseHolding(std::string_view text, RankMask& out);
// Writes an absolute mask as holding text; the ten as "T" or "10".
std::string HoldingText(RankMask m, bool tenAsT);
// Counting a holding skips "-", blanks and the "0" of "10".
int HoldingCount(std::string_view text);
int HoldingHcp(std::string_view text);

// ---------------------------------------------------------------- cards
// Card code: suit letter, rank letter, blank; the ten is "10" or "T ".
struct CardCode {
    char c[3] = {' ', ' ', ' '};
    std::string_view view() const { return {c, 3}; }
    void set(std::string_view s);
    bool operator==(const CardCode& o) const { return std::memcmp(c, o.c, 3) == 0; }
};
CardCode MakeCardCode(int suit, int rank, bool tenAsT);
// Parses a full card code (both ten forms); false when not a card.
bool ParseCardCode(std::string_view code, int& suit, int& rank);

// The table of codes used by mouse and keyboard: per suit C D H S, 14
// entries "A ", "K ", ..., "10", ..., "2 " and, 14th, "T ".
extern const std::array<CardCode, 56> CardCodeTable;
// Index of a code in the table mapped to 0..51 (suit*13 + rank), or -1.
int CardCodeIndex(const CardCode& code);

// ---------------------------------------------------------------- contract
// Four characters: level, strain, then "  ", "X " or "XX"; "P.O." passed out.
struct Contract {
    char c[4] = {' ', 'N', ' ', ' '};
    std::string_view view() const { return {c, 4}; }
    void set(std::string_view s);
    bool passedOut() const { return view() == "P.O."; }
};
struct ContractParts {
    int level = 0;    // 1..7
    int strain = 0;   // 0..4
    int doubled = 0;  // 0, 1 doubled, 2 redoubled
};
// False for a text the engine and the scorer refuse.
bool ParseContract(std::string_view text, ContractParts& out);

// ---------------------------------------------------------------- play record
// 13 tricks of five 3-character cells: cards by TrickCell (S W N E), then
// " " + the winner's letter in the first two characters of cell 4.
struct Cell3 {
    char c[3] = {' ', ' ', ' '};
    std::string_view view() const { return {c, 3}; }
    void set(std::string_view s);
};
struct PlayRecord {
    Cell3 trick[13][5];
    void clear();  // every card cell "   ", winner "  "
    // After a claim or concession: every blank card cell becomes " - ",
    // the winner cells of unplayed tricks " -", and the first cells of
    // the first trick with no card carry the claim or concession words.
    void markEnd(bool concede);
};
// The words written over the first unplayed cells.
constexpr const char* ClaimWords[] = {"C l", "a i", "m  "};
constexpr const char* ConcedeWords[] = {"C o", "n c", "e d", "e  "};

}  // namespace mb
