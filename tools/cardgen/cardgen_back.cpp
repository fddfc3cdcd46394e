// Card backs: four designs in two colours, drawn upright; the sideways
// pictures are these turned by 90 degrees.
#include <QPainterPath>
#include <cmath>

#include "cardgen.h"

namespace cardgen {

// Paints one card back into a new image: table colour everywhere, a white rounded card, a coloured
// panel, then the chosen pattern clipped to that panel. All coordinates are on the 142 x 206 grid,
// because the painter's scale maps them to w x h pixels. A backSet of 0 gives blue and any other
// value red; a design outside 1 to 3 gets the rings.
QImage DrawBack(int w, int h, int backSet, int design) {
    const QColor ground = backSet == 0 ? QColor(28, 70, 150) : QColor(160, 26, 40);
    const QColor light = backSet == 0 ? QColor(150, 185, 235) : QColor(240, 170, 170);
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(TableGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(w / GridW, h / GridH);

    // White card with a coloured panel inside a white margin.
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1, 1, GridW - 2, GridH - 2), 10, 10);
    const QRectF panel(9, 9, GridW - 18, GridH - 18);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(panel, 5, 5);
    p.save();
    // The patterns below run past the panel on purpose; this clip cuts them and leaves a 3-unit
    // rim of the ground colour.
    p.setClipRect(panel.adjusted(3, 3, -3, -3));

    switch (design) {
        case 1:  // fine diagonal lattice
            p.setPen(QPen(light, 1.6));
            // Each line moves sideways by GridH as it crosses the height, so starts from -206 are
            // needed to reach the lower left corner.
            for (double d = -GridH; d < GridW + GridH; d += 10) {
                p.drawLine(QPointF(d, 0), QPointF(d + GridH, GridH));
                p.drawLine(QPointF(d, GridH), QPointF(d + GridH, 0));
            }
            break;
        case 2: {  // nested frames round a medallion
            p.setBrush(Qt::NoBrush);
            for (int k = 0; k < 6; ++k) {
                p.setPen(QPen(k % 2 ? light : Qt::white, 2));
                // The inset grows by 7 a frame; the last, at 41, spans x 50 to 92, just outside
                // the medallion's 51 to 91.
                p.drawRoundedRect(panel.adjusted(6 + 7 * k, 6 + 7 * k, -6 - 7 * k, -6 - 7 * k), 4,
                                  4);
            }
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(light);
            p.drawEllipse(QPointF(71, 103), 20, 20);
            QPainterPath star;
            for (int k = 0; k < 10; ++k) {
                // Ten points 36 degrees apart alternate between radius 16 and 7, giving five tips;
                // k = 0 is the top one at (71, 87).
                const double a = k * 3.14159265 / 5, r = k % 2 ? 7 : 16;
                QPointF pt(71 + r * std::sin(a), 103 - r * std::cos(a));
                k ? star.lineTo(pt) : star.moveTo(pt);
            }
            star.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(ground);
            p.drawPath(star);
            break;
        }
        case 3: {  // rows of small diamonds
            p.setBrush(light);
            int row = 0;
            for (double y = 12; y < GridH; y += 11, ++row) {
                // Odd rows start 5.5 further right, half the step of 11, so the diamonds are
                // staggered.
                for (double x = (row % 2 ? 16 : 10.5); x < GridW; x += 11) {
                    QPainterPath d;
                    d.moveTo(x, y - 4.5);
                    d.lineTo(x + 3.5, y);
                    d.lineTo(x, y + 4.5);
                    d.lineTo(x - 3.5, y);
                    d.closeSubpath();
                    p.drawPath(d);
                }
            }
            break;
        }
        default: {  // rosettes of rings
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(light, 1.4));
            for (double y = 14; y < GridH; y += 16)
                for (double x = 14; x < GridW; x += 16) {
                    // Radius 8 on a step of 16 makes neighbouring rings touch; the small ring sits
                    // in the gap between four of them.
                    p.drawEllipse(QPointF(x, y), 8, 8);
                    p.drawEllipse(QPointF(x + 8, y + 8), 3, 3);
                }
            p.setPen(QPen(Qt::white, 2));
            p.drawRect(panel.adjusted(8, 8, -8, -8));
            break;
        }
    }
    p.restore();
    p.end();
    return img;
}

}  // namespace cardgen
