// Court figures: a stylised king, queen or jack bust in the upper half
// of a frame, drawn again turned by 180 degrees for the lower half as on
// a real double-headed card.
#include <QPainterPath>
#include <cmath>

#include "cardgen.h"

namespace cardgen {

namespace {

const QColor Gold(232, 185, 35);
const QColor Blue(29, 78, 158);
const QColor RobeRed(196, 18, 40);
const QColor Skin(246, 211, 176);
const QColor Ink(25, 25, 25);
const QRectF Frame(28, 18, 86, 170);

struct Palette {
    QColor robe, trim, hair;
};

Palette PaletteOf(FaceSet set, int suit, int rank) {
    // Classic: red and blue robes alternate by rank and suit so that the
    // twelve courts do not look alike. Simple: the robe takes the suit's
    // colour, so a court's suit shows at a glance.
    const bool redRobe =
        set == FaceSet::Classic ? (rank + suit) % 2 == 0 : (suit == 1 || suit == 2);
    const QColor dark = set == FaceSet::Classic ? Blue : QColor(44, 54, 72);
    Palette c{redRobe ? RobeRed : dark, redRobe ? dark : RobeRed, {}};
    c.hair = rank == 1   ? QColor(235, 235, 235)
             : rank == 2 ? QColor(214, 160, 40)
                         : QColor(120, 72, 30);
    return c;
}

void Fill(QPainter& p, const QPainterPath& path, const QColor& c, double outline = 1.3) {
    p.setPen(QPen(Ink, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(path);
}

void Robe(QPainter& p, FaceSet set, const Palette& c) {
    QPainterPath robe;
    robe.moveTo(30, 103);
    robe.lineTo(30, 92);
    robe.quadTo(32, 78, 54, 75);
    robe.lineTo(88, 75);
    robe.quadTo(110, 78, 112, 92);
    robe.lineTo(112, 103);
    robe.closeSubpath();
    Fill(p, robe, c.robe);
    if (set == FaceSet::Classic) {
        // Embroidery: a row of gold dots and a band of the trim colour.
        p.setPen(Qt::NoPen);
        p.setBrush(Gold);
        for (double x = 38; x <= 104; x += 8) p.drawEllipse(QPointF(x, 96), 1.8, 1.8);
        p.setBrush(c.trim);
        p.drawRect(QRectF(31, 88, 80, 3));
    }
    QPainterPath band;
    band.addRect(QRectF(64, 76, 14, 27));
    Fill(p, band, Gold, 1.0);
    QPainterPath collar;
    collar.moveTo(54, 75);
    collar.quadTo(71, 90, 88, 75);
    collar.quadTo(71, 82, 54, 75);
    Fill(p, collar, Gold, 1.0);
}

void Face(QPainter& p, FaceSet set, int rank, const Palette& c) {
    // Long hair of the queen falls behind the head.
    if (rank == 2) {
        QPainterPath hair;
        hair.moveTo(58, 46);
        hair.quadTo(52, 62, 55, 76);
        hair.lineTo(87, 76);
        hair.quadTo(90, 62, 84, 46);
        hair.closeSubpath();
        Fill(p, hair, c.hair);
    }
    QPainterPath neck;
    neck.addRect(QRectF(66, 64, 10, 12));
    Fill(p, neck, Skin, 1.0);
    QPainterPath head;
    head.addEllipse(QPointF(71, 55), 11.5, 13.5);
    Fill(p, head, Skin);
    if (rank == 1) {
        // The king's beard.
        QPainterPath beard;
        beard.moveTo(59.5, 56);
        beard.quadTo(61, 78, 71, 80);
        beard.quadTo(81, 78, 82.5, 56);
        beard.quadTo(71, 66, 59.5, 56);
        Fill(p, beard, c.hair, 1.0);
    }
    if (rank == 3) {
        // The jack's short hair at the sides.
        p.setPen(Qt::NoPen);
        p.setBrush(c.hair);
        p.drawEllipse(QRectF(58.5, 46, 5, 12));
        p.drawEllipse(QRectF(78.5, 46, 5, 12));
    }
    // Eyes, brows, nose and mouth.
    p.setBrush(Ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(66.5, 53.5), 1.4, 1.4);
    p.drawEllipse(QPointF(75.5, 53.5), 1.4, 1.4);
    p.setPen(QPen(Ink, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(64, 50.5), QPointF(69, 50));
    p.drawLine(QPointF(73, 50), QPointF(78, 50.5));
    p.drawLine(QPointF(71, 54), QPointF(70, 59));
    if (rank == 1 || rank == 3) {
        // Moustache.
        QPainterPath m;
        m.moveTo(65, 62);
        m.quadTo(71, 58, 77, 62);
        p.setPen(
            QPen(rank == 1 ? QColor(150, 150, 150) : c.hair, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(m);
    } else {
        p.setPen(QPen(RobeRed, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(68.5, 62.5), QPointF(73.5, 62.5));
    }
    (void)set;
}

void Headwear(QPainter& p, int rank, const Palette& c) {
    if (rank == 1) {
        // Crown with three points and jewels.
        QPainterPath crown;
        crown.moveTo(58, 45);
        crown.lineTo(57, 32);
        crown.lineTo(63.5, 38);
        crown.lineTo(71, 28);
        crown.lineTo(78.5, 38);
        crown.lineTo(85, 32);
        crown.lineTo(84, 45);
        crown.closeSubpath();
        Fill(p, crown, Gold);
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(RobeRed);
        p.drawEllipse(QPointF(71, 40.5), 2.2, 2.2);
        p.setBrush(Blue);
        p.drawEllipse(QPointF(63, 41), 1.7, 1.7);
        p.drawEllipse(QPointF(79, 41), 1.7, 1.7);
    } else if (rank == 2) {
        // Tiara of rounded points over a veil.
        QPainterPath tiara;
        tiara.moveTo(60, 45);
        tiara.lineTo(60, 37);
        tiara.quadTo(65, 31, 71, 35);
        tiara.quadTo(77, 31, 82, 37);
        tiara.lineTo(82, 45);
        tiara.closeSubpath();
        Fill(p, tiara, Gold);
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(c.trim);
        for (double x : {61.0, 71.0, 81.0})
            p.drawEllipse(QPointF(x, x == 71.0 ? 32 : 35), 2.2, 2.2);
    } else {
        // Cap with a feather.
        QPainterPath cap;
        cap.moveTo(57, 47);
        cap.quadTo(56, 33, 71, 33);
        cap.quadTo(86, 33, 86, 47);
        cap.quadTo(71, 42, 57, 47);
        Fill(p, cap, c.trim);
        QPainterPath feather;
        feather.moveTo(80, 38);
        feather.quadTo(92, 24, 104, 26);
        feather.quadTo(94, 32, 82, 41);
        feather.closeSubpath();
        Fill(p, feather, Gold, 1.0);
    }
}

void Attribute(QPainter& p, int rank, const Palette& c) {
    if (rank == 1) {
        // Sword held upright.
        QPainterPath blade;
        blade.moveTo(98.5, 86);
        blade.lineTo(98.5, 34);
        blade.lineTo(100, 29);
        blade.lineTo(101.5, 34);
        blade.lineTo(101.5, 86);
        blade.closeSubpath();
        Fill(p, blade, QColor(205, 208, 218), 0.9);
        QPainterPath guard;
        guard.addRoundedRect(QRectF(93, 85, 14, 3.5), 1.5, 1.5);
        Fill(p, guard, Gold, 0.9);
        QPainterPath grip;
        grip.addRect(QRectF(98.5, 88.5, 3, 9));
        Fill(p, grip, QColor(110, 60, 25), 0.9);
    } else if (rank == 2) {
        // A flower.
        p.setPen(QPen(QColor(30, 120, 40), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(100, 92), QPointF(100, 56));
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(c.trim);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 72.0 * 3.14159265 / 180.0;
            p.drawEllipse(QPointF(100 + 5.0 * std::sin(a), 50 - 5.0 * std::cos(a)), 3.6, 3.6);
        }
        p.setBrush(Gold);
        p.drawEllipse(QPointF(100, 50), 2.6, 2.6);
    } else {
        // A halberd.
        p.setPen(QPen(QColor(110, 60, 25), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(101, 98), QPointF(101, 34));
        QPainterPath axe;
        axe.moveTo(101, 38);
        axe.quadTo(111, 40, 110, 50);
        axe.quadTo(105, 46, 101, 48);
        axe.closeSubpath();
        axe.moveTo(101, 34);
        axe.lineTo(99, 27);
        axe.lineTo(103, 27);
        axe.closeSubpath();
        Fill(p, axe, QColor(205, 208, 218), 0.9);
    }
}

}  // namespace

void DrawCourt(QPainter& p, FaceSet set, int suit, int rank) {
    const Palette c = PaletteOf(set, suit, rank);
    // Frame: a pale wash and a line in the suit's colour.
    p.setPen(QPen(set == FaceSet::Classic ? SuitColour(suit) : QColor(150, 150, 150), 1.6));
    p.setBrush(set == FaceSet::Classic ? QColor(250, 246, 232) : QColor(255, 255, 255, 0));
    p.drawRect(Frame);
    p.save();
    p.setClipRect(Frame.adjusted(1, 1, -1, -1));
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half) {
            p.translate(GridW, GridH);
            p.rotate(180);
        }
        Robe(p, set, c);
        Attribute(p, rank, c);
        // Head and headwear a little larger than drawn, grown from the neck.
        p.save();
        p.translate(71, 76);
        p.scale(1.15, 1.15);
        p.translate(-71, -76);
        Face(p, set, rank, c);
        Headwear(p, rank, c);
        p.restore();
        DrawPip(p, suit, QPointF(41, 33), 16);
        p.restore();
    }
    p.restore();
    // The line between the two halves.
    p.setPen(QPen(SuitColour(suit), 1.2));
    p.drawLine(QPointF(Frame.left(), 103), QPointF(Frame.right(), 103));
}

}  // namespace cardgen
