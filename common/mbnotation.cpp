/*
 * Holds one constant row of texts per notation set and hands out a row by its number. The row
 * order is the numbering, so moving a row changes what a stored number means. Each row is filled
 * by position, in the member order of Notation, with seats as N, S, E, W and strains from clubs up
 * to no trump. A letter has meaning only within its set and list: K is the king in the English
 * honours but diamonds among the French strains.
 */
#include "mbnotation.h"

namespace mb {

namespace {

// Sets 0-7 are shown in the Western code page, 8-10 in the East Asian ones.
const Notation kSets[NotationCount] = {
    {"English", {"North", "South", "East", "West"}, {"N", "S", "E", "W"}, {"NS", "EW"},
     {"A", "K", "Q", "J", "T"}, {"C", "D", "H", "S", "N"}, "Pass ", "CP1252", ""},
    {"French", {"Nord", "Sud", "Est", "Ouest"}, {"N", "S", "E", "O"}, {"NS", "EO"},
     {"A", "R", "D", "V", "X"}, {"T", "K", "C", "P", "SA"}, "Passe", "CP1252", "_fr"},
    {"German", {"Nord", "S\u00fcd", "Ost", "West"}, {"N", "S", "O", "W"}, {"NS", "OW"},
     {"A", "K", "D", "B", "Z"}, {"T", "K", "C", "P", "SA"}, "Passe", "CP1252", "_ge"},
    {"Dutch", {"Noord", "Zuid", "Oost", "West"}, {"N", "Z", "O", "W"}, {"NZ", "OW"},
     {"A", "H", "V", "B", "T"}, {"K", "R", "H", "S", "SA"}, "Pas  ", "CP1252", "_du"},
    {"Italian", {"Nord", "Sud", "Est", "Ovest"}, {"N", "S", "E", "O"}, {"NS", "EO"},
     {"A", "K", "Q", "J", "D"}, {"F", "Q", "C", "P", "SA"}, "Passo", "CP1252", "_it"},
    {"Spanish", {"Norte", "Sur", "Este", "Oeste"}, {"N", "S", "E", "O"}, {"NS", "EO"},
     {"A", "K", "Q", "J", "D"}, {"T", "D", "C", "P", "ST"}, "Paso ", "CP1252", "_sp"},
    {"Danish", {"Nord", "Syd", "\u00d8st", "Vest"}, {"N", "S", "\u00d8", "V"}, {"NS", "\u00d8V"},
     {"E", "K", "D", "B", "T"}, {"K", "R", "H", "S", "ut"}, "pas  ", "CP1252", "_dk"},
    {"Swedish", {"Nord", "Syd", "\u00d6st", "V\u00e4st"}, {"N", "S", "\u00d6", "V"},
     {"NS", "\u00d6V"}, {"E", "K", "D", "J", "T"}, {"K", "R", "H", "S", "NT"}, "Pass ", "CP1252",
     "_se"},
    {"Simplified Chinese", {"\u5317\u5bb6", "\u5357\u5bb6", "\u4e1c\u5bb6", "\u897f\u5bb6"},
     {"N", "S", "E", "W"}, {"NS", "EW"}, {"A", "K", "Q", "J", "T"}, {"C", "D", "H", "S", "N"},
     "Pass ", "GB2312", ""},
    {"Traditional Chinese", {"\u5317\u5bb6", "\u5357\u5bb6", "\u6771\u5bb6", "\u897f\u5bb6"},
     {"N", "S", "E", "W"}, {"NS", "EW"}, {"A", "K", "Q", "J", "T"}, {"C", "D", "H", "S", "N"},
     "Pass ", "BIG5", ""},
    {"Japanese",
     {"\u30ce\u30fc\u30b9", "\u30b5\u30a6\u30b9", "\u30a4\u30fc\u30b9\u30c8",
      "\u30a6\u30a8\u30b9\u30c8"},
     {"N", "S", "E", "W"}, {"NS", "EW"}, {"A", "K", "Q", "J", "T"}, {"C", "D", "H", "S", "N"},
     "Pass ", "SHIFT_JIS", ""},
};

}  // namespace

// Returns a reference into the static table, so it stays valid for the whole run and is never
// null. The number is signed, so both bounds are tested before indexing: 10 gives the Japanese
// row, while -1 and 11 fall back to row 0.
const Notation& NotationOf(int symbolNo) {
    return (symbolNo >= 0 && symbolNo < NotationCount) ? kSets[symbolNo] : kSets[0];
}

}  // namespace mb
