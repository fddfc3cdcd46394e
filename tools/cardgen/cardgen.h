// Drawing of the card pictures. Every picture is designed on a 142 x 206
// grid (twice the class-2 card) and scaled to the size asked for.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>

namespace cardgen {

constexpr double GridW = 142, GridH = 206;

enum class FaceSet {
    Classic,  // "j": patterned court figures, classic serif index
    Simple,   // "s": large plain index for small screens, flat figures
};

const QColor TableGreen(0, 128, 0);  // the table behind the rounded corners
const QColor Red(196, 18, 40);
const QColor Black(22, 22, 22);
inline QColor SuitColour(int suit) { return (suit == 1 || suit == 2) ? Red : Black; }

// suit 0 clubs .. 3 spades; rank 0 ace .. 12 two; letter the index letter
// of a court card or an ace in the notation (0 for the spot cards).
QImage DrawFace(int w, int h, FaceSet set, int suit, int rank, char letter);
// backSet 0 or 1 (the colour), design 1..4; upright.
QImage DrawBack(int w, int h, int backSet, int design);

// A suit symbol centred on c, size high; upside down for the lower half.
void DrawPip(QPainter& p, int suit, QPointF c, double size, bool upsideDown = false);
// A court figure (rank 1 king, 2 queen, 3 jack) inside the frame, both
// halves, on the grid.
void DrawCourt(QPainter& p, FaceSet set, int suit, int rank);

}  // namespace cardgen
