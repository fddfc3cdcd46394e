#include "CVnotation.h"

namespace mb {

namespace {

const NotationSet Sets[NotationSets] = {
    {"English", {"North   ", "South   ", "East    ", "West    "}, {"N", "S", "E", "W"},
     {"NS", "EW"}, {"A", "K", "Q", "J", "T"}, {"C ", "D ", "H ", "S ", "N "}, "Pass "},
    {"French", {"Nord    ", "Sud     ", "Est     ", "Ouest   "}, {"N", "S", "E", "O"},
     {"NS", "EO"}, {"A", "R", "D", "V", "X"}, {"T ", "K ", "C ", "P ", "SA"}, "Passe"},
    {"German", {"Nord    ", "S\u00fcd     ", "Ost     ", "West    "}, {"N", "S", "O", "W"},
     {"NS", "OW"}, {"A", "K", "D", "B", "Z"}, {"T ", "K ", "C ", "P ", "SA"}, "Passe"},
    {"Dutch", {"Noord   ", "Zuid    ", "Oost    ", "West    "}, {"N", "Z", "O", "W"},
     {"NZ", "OW"}, {"A", "H", "V", "B", "T"}, {"K ", "R ", "H ", "S ", "SA"}, "Pas  "},
    {"Italian", {"Nord    ", "Sud     ", "Est     ", "Ovest   "}, {"N", "S", "E", "O"},
     {"NS", "EO"}, {"A", "K", "Q", "J", "D"}, {"F ", "Q ", "C ", "P ", "SA"}, "Passo"},
    {"Spanish", {"Norte   ", "Sur     ", "Este    ", "Oeste   "}, {"N", "S", "E", "O"},
     {"NS", "EO"}, {"A", "K", "Q", "J", "D"}, {"T ", "D ", "C ", "P ", "ST"}, "Paso "},
    {"Danish", {"Nord    ", "Syd     ", "\u00d8st     ", "Vest    "}, {"N", "S", "\u00d8", "V"},
     {"NS", "\u00d8V"}, {"E", "K", "D", "B", "T"}, {"K ", "R ", "H ", "S ", "ut"}, "pas  "},
    {"Swedish", {"Nord    ", "Syd     ", "\u00d6st     ", "V\u00e4st    "}, {"N", "S", "\u00d6", "V"},
     {"NS", "\u00d6V"}, {"E", "K", "D", "J", "T"}, {"K ", "R ", "H ", "S ", "NT"}, "Pass "},
    {"Simplified Chinese", {"\u5317\u5bb6", "\u5357\u5bb6", "\u4e1c\u5bb6", "\u897f\u5bb6"},
     {"N", "S", "E", "W"}, {"NS", "EW"}, {"A", "K", "Q", "J", "T"},
     {"C ", "D ", "H ", "S ", "N "}, "Pass "},
    {"Traditional Chinese", {"\u5317\u5bb6", "\u5357\u5bb6", "\u6771\u5bb6", "\u897f\u5bb6"},
     {"N", "S", "E", "W"}, {"NS", "EW"}, {"A", "K", "Q", "J", "T"},
     {"C ", "D ", "H ", "S ", "N "}, "Pass "},
    {"Japanese",
     {"\u30ce\u30fc\u30b9", "\u30b5\u30a6\u30b9", "\u30a4\u30fc\u30b9\u30c8",
      "\u30a6\u30a8\u30b9\u30c8"},
     {"N", "S", "E", "W"}, {"NS", "EW"}, {"A", "K", "Q", "J", "T"},
     {"C ", "D ", "H ", "S ", "N "}, "Pass "},
};

const char* const CardSuffix[NotationSets] = {"", "_fr", "_ge", "_du", "_it", "_sp",
                                              "_dk", "_se", "", "", ""};

bool InRange(int i, int n) { return i >= 0 && i < n; }

}  // namespace

const NotationSet& Notation(int symbolNo) {
    return Sets[InRange(symbolNo, NotationSets) ? symbolNo : 0];
}

QString SeatName(int symbolNo, int seat) {
    if (!InRange(seat, 4)) return {};
    return QString::fromUtf8(Notation(symbolNo).SeatName[seat]).trimmed();
}

QString SeatLetter(int symbolNo, int seat) {
    if (!InRange(seat, 4)) return {};
    return QString::fromUtf8(Notation(symbolNo).SeatLetter[seat]);
}

QString SideName(int symbolNo, int side) {
    if (!InRange(side, 2)) return {};
    return QString::fromUtf8(Notation(symbolNo).SideName[side]);
}

QString StrainLetter(int symbolNo, int strain) {
    if (!InRange(strain, 5)) return {};
    return QString::fromUtf8(Notation(symbolNo).Strain[strain]).trimmed();
}

QString SideLetters(int symbolNo, int side) {
    const QString s = SideName(symbolNo, side);
    // Every side name is two letters; join them.
    return s.size() == 2 ? QString(s[0]) + "-" + s[1] : s;
}

const char* CardNotationSuffix(int symbolNo) {
    return CardSuffix[InRange(symbolNo, NotationSets) ? symbolNo : 0];
}

}  // namespace mb
