// Faces: the card body, the corner indices and the pips of the spot cards.
#include <QFont>
#include <QPainterPath>
#include <algorithm>

#include "cardgen.h"

namespace cardgen {

namespace {

// Suit outlines in a unit box centred on the origin, pointing up.
QPainterPath SuitPath(int suit) {
    QPainterPath path;
    switch (suit) {
        case 0: {  // clubs: three leaves and a flared stem
            QPainterPath leaves;
            leaves.addEllipse(QPointF(0, -0.24), 0.23, 0.23);
            leaves.addEllipse(QPointF(-0.25, 0.1), 0.23, 0.23);
            leaves.addEllipse(QPointF(0.25, 0.1), 0.23, 0.23);
            leaves.addEllipse(QPointF(0, 0.02), 0.14, 0.14);
            QPainterPath stem;
            stem.moveTo(-0.05, 0.05);
            stem.quadTo(-0.04, 0.38, -0.2, 0.5);
            stem.lineTo(0.2, 0.5);
            stem.quadTo(0.04, 0.38, 0.05, 0.05);
            stem.closeSubpath();
            path = leaves.united(stem);
            break;
        }
        case 1:  // diamonds
            path.moveTo(0, -0.5);
            path.quadTo(0.2, -0.22, 0.38, 0);
            path.quadTo(0.2, 0.22, 0, 0.5);
            path.quadTo(-0.2, 0.22, -0.38, 0);
            path.quadTo(-0.2, -0.22, 0, -0.5);
            path.closeSubpath();
            break;
        case 2:  // hearts
            path.moveTo(0, 0.48);
            path.cubicTo(-0.2, 0.28, -0.5, 0.08, -0.5, -0.17);
            path.cubicTo(-0.5, -0.42, -0.16, -0.52, 0, -0.26);
            path.cubicTo(0.16, -0.52, 0.5, -0.42, 0.5, -0.17);
            path.cubicTo(0.5, 0.08, 0.2, 0.28, 0, 0.48);
            path.closeSubpath();
            break;
        default: {  // spades: an upturned heart on a stem
            QPainterPath blade;
            blade.moveTo(0, -0.5);
            blade.cubicTo(0.16, -0.28, 0.5, -0.1, 0.5, 0.13);
            blade.cubicTo(0.5, 0.36, 0.18, 0.42, 0.02, 0.22);
            blade.lineTo(-0.02, 0.22);
            blade.cubicTo(-0.18, 0.42, -0.5, 0.36, -0.5, 0.13);
            blade.cubicTo(-0.5, -0.1, -0.16, -0.28, 0, -0.5);
            blade.closeSubpath();
            QPainterPath stem;
            stem.moveTo(-0.05, 0.1);
            stem.quadTo(-0.04, 0.38, -0.2, 0.5);
            stem.lineTo(0.2, 0.5);
            stem.quadTo(0.04, 0.38, 0.05, 0.1);
            stem.closeSubpath();
            path = blade.united(stem);
            break;
        }
    }
    return path;
}

// Text as a path fitted into a box (squeezed sideways when too wide).
void DrawFitted(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
                const QColor& c) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    QRectF r = path.boundingRect();
    if (r.isEmpty()) return;
    double s = box.height() / r.height();
    double sx = std::min(s, box.width() / r.width());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(sx, s);
    t.translate(-r.center().x(), -r.center().y());
    p.fillPath(t.map(path), c);
}

// Centres of the pips of a spot card on the grid, by count (2..10);
// true in flip for the pips drawn upside down.
struct Pip {
    double x, y;
};
int PipLayout(int count, Pip* out) {
    const double L = 45, C = 71, R = 97;
    const double top = 38, bottom = 168, mid = 103;
    const double q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
    int n = 0;
    auto add = [&](double x, double y) { out[n++] = {x, y}; };
    switch (count) {
        case 2:
            add(C, top), add(C, bottom);
            break;
        case 3:
            add(C, top), add(C, mid), add(C, bottom);
            break;
        case 4:
            add(L, top), add(R, top), add(L, bottom), add(R, bottom);
            break;
        case 5:
            add(L, top), add(R, top), add(C, mid), add(L, bottom), add(R, bottom);
            break;
        case 6:
            add(L, top), add(R, top), add(L, mid), add(R, mid), add(L, bottom), add(R, bottom);
            break;
        case 7:
            add(L, top), add(R, top), add(C, (top + mid) / 2), add(L, mid), add(R, mid),
                add(L, bottom), add(R, bottom);
            break;
        case 8:
            add(L, top), add(R, top), add(C, (top + mid) / 2), add(L, mid), add(R, mid),
                add(C, (mid + bottom) / 2), add(L, bottom), add(R, bottom);
            break;
        case 9:
            for (double y : {top, q1, q2, bottom}) add(L, y), add(R, y);
            add(C, mid);
            break;
        case 10:
            for (double y : {top, q1, q2, bottom}) add(L, y), add(R, y);
            add(C, (top + q1) / 2), add(C, (q2 + bottom) / 2);
            break;
    }
    return n;
}

void DrawIndex(QPainter& p, FaceSet set, int suit, const QString& rankText) {
    const bool simple = set == FaceSet::Simple;
    QFont f(simple ? "Liberation Sans" : "Liberation Serif");
    f.setBold(true);
    f.setPixelSize(64);
    // Large index on the simple faces: read from the edge of a fanned hand.
    QRectF letter = simple ? QRectF(3, 5, 23, 30) : QRectF(4, 6, 20, 25);
    // "10" takes the whole corner so that its digits stay apart.
    if (rankText.size() > 1) letter.adjust(-2, 0, 2, 0);
    const double pipY = simple ? 46 : 42, pipSize = simple ? 17 : 16;
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half) {
            p.translate(GridW, GridH);
            p.rotate(180);
        }
        DrawFitted(p, rankText, f, letter, SuitColour(suit));
        DrawPip(p, suit, QPointF(letter.center().x(), pipY), pipSize);
        p.restore();
    }
}

}  // namespace

void DrawPip(QPainter& p, int suit, QPointF c, double size, bool upsideDown) {
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(size, size);
    if (upsideDown) t.rotate(180);
    p.fillPath(t.map(SuitPath(suit)), SuitColour(suit));
}

QImage DrawFace(int w, int h, FaceSet set, int suit, int rank, char letter) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(TableGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(w / GridW, h / GridH);

    // Body: white (ivory on the simple set), a thin grey edge, round corners.
    const QRectF body(1, 1, GridW - 2, GridH - 2);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(set == FaceSet::Simple ? QColor(255, 253, 244) : QColor(255, 255, 255));
    p.drawRoundedRect(body, 10, 10);

    static const char* const names[13] = {"A", "K", "Q", "J", "10", "9", "8",
                                          "7", "6", "5", "4", "3",  "2"};
    const QString rankText = letter ? QString(QChar(letter)) : QString(names[rank]);
    DrawIndex(p, set, suit, rankText);

    if (rank == 0) {
        // The ace: one large pip; the ace of spades in a ring as on real packs.
        if (suit == 3) {
            p.setPen(QPen(Black, 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(71, 103), 40, 40);
        }
        DrawPip(p, suit, QPointF(71, 103), suit == 3 ? 56 : 62);
    } else if (rank <= 3) {
        DrawCourt(p, set, suit, rank);
    } else {
        Pip pips[10];
        const int n = PipLayout(14 - rank, pips);
        // Nine and ten have a pip between the rows: smaller pips keep them apart.
        const double size = n >= 9 ? 24 : 28;
        for (int i = 0; i < n; ++i)
            DrawPip(p, suit, QPointF(pips[i].x, pips[i].y), size, pips[i].y > 104);
    }
    p.end();
    return img;
}

}  // namespace cardgen
