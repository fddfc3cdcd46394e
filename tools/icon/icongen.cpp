// icongen: draws the program icon, run by the build. One description of
// the picture (a green table with two fanned cards, a heart and a spade)
// gives both the scalable SVG and the hicolor PNGs, so they never differ.
//   icongen SHAREDIR   writes SHAREDIR/icons/hicolor/{scalable,NxN}/apps/
// and the menu entry that the install puts under share/applications.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <vector>

#include "CVdesktopEntry.h"
#include "CVprogramIcon.h"

namespace {

// The picture lives on a 256 x 256 grid.
constexpr double Grid = 256;

// A path of straight and cubic pieces on a 100 x 100 box.
struct Step {
    char op;  // 'M', 'L', 'C', 'Z'
    double p[6];
};
using Path = std::vector<Step>;

const Path Heart = {{'M', {50, 94}},
                    {'C', {20, 70, 4, 52, 4, 32}},
                    {'C', {4, 15, 18, 5, 32, 5}},
                    {'C', {42, 5, 48, 12, 50, 20}},
                    {'C', {52, 12, 58, 5, 68, 5}},
                    {'C', {82, 5, 96, 15, 96, 32}},
                    {'C', {96, 52, 80, 70, 50, 94}},
                    {'Z', {}}};

const Path Spade = {{'M', {50, 3}},
                    {'C', {36, 26, 4, 40, 4, 63}},
                    {'C', {4, 80, 26, 90, 45, 76}},
                    {'L', {37, 97}},
                    {'L', {63, 97}},
                    {'L', {55, 76}},
                    {'C', {74, 90, 96, 80, 96, 63}},
                    {'C', {96, 40, 64, 26, 50, 3}},
                    {'Z', {}}};

// A card: its box, its turn about the centre of the picture, the pip, the
// pip's centre on the card and its colour. The back card's pip sits high
// on its left, where the front card leaves it in view.
struct Card {
    double x, y, w, h, turn;
    const Path* pip;
    double pipX, pipY;
    const char* colour;
};
const Card Cards[2] = {{46, 40, 104, 150, -14, &Heart, 34, 40, "#c8102e"},
                       {102, 64, 104, 150, 10, &Spade, 52, 75, "#111111"}};

constexpr const char* Felt = "#1b7f3b";
constexpr const char* FeltEdge = "#0f4f24";
constexpr const char* CardEdge = "#3a3a3a";
constexpr double CardRadius = 12;
constexpr double PipSize = 62;

QString SvgPath(const Path& path) {
    QString d;
    for (const Step& s : path) {
        const int n = s.op == 'C' ? 6 : (s.op == 'Z' ? 0 : 2);
        d += s.op;
        for (int i = 0; i < n; ++i) d += QString(i ? ",%1" : "%1").arg(s.p[i]);
        d += ' ';
    }
    return d.trimmed();
}

QPainterPath QtPath(const Path& path) {
    QPainterPath q;
    for (const Step& s : path) {
        if (s.op == 'M')
            q.moveTo(s.p[0], s.p[1]);
        else if (s.op == 'L')
            q.lineTo(s.p[0], s.p[1]);
        else if (s.op == 'C')
            q.cubicTo(s.p[0], s.p[1], s.p[2], s.p[3], s.p[4], s.p[5]);
        else
            q.closeSubpath();
    }
    return q;
}

// The pip's 100-box scaled and centred on its place.
double PipScale() { return PipSize / 100.0; }
double PipX(const Card& c) { return c.x + c.pipX - PipSize / 2; }
double PipY(const Card& c) { return c.y + c.pipY - PipSize / 2; }

QString Svg() {
    QString s;
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
         "viewBox=\"0 0 256 256\">\n";
    s += QString(
             "  <rect x=\"12\" y=\"12\" width=\"232\" height=\"232\" rx=\"40\" fill=\"%1\" "
             "stroke=\"%2\" stroke-width=\"8\"/>\n")
             .arg(Felt, FeltEdge);
    for (const Card& c : Cards) {
        s += QString("  <g transform=\"translate(128 128) rotate(%1) translate(-128 -128)\">\n")
                 .arg(c.turn);
        s += QString(
                 "    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                 "fill=\"#ffffff\" stroke=\"%6\" stroke-width=\"4\"/>\n")
                 .arg(c.x)
                 .arg(c.y)
                 .arg(c.w)
                 .arg(c.h)
                 .arg(CardRadius)
                 .arg(CardEdge);
        s += QString("    <path transform=\"translate(%1 %2) scale(%3)\" fill=\"%4\" d=\"%5\"/>\n")
                 .arg(PipX(c))
                 .arg(PipY(c))
                 .arg(PipScale())
                 .arg(c.colour, SvgPath(*c.pip));
        s += "  </g>\n";
    }
    s += "</svg>\n";
    return s;
}

QImage Png(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / Grid, size / Grid);
    p.setPen(QPen(QColor(FeltEdge), 8));
    p.setBrush(QColor(Felt));
    p.drawRoundedRect(QRectF(12, 12, 232, 232), 40, 40);
    for (const Card& c : Cards) {
        p.save();
        p.translate(128, 128);
        p.rotate(c.turn);
        p.translate(-128, -128);
        p.setPen(QPen(QColor(CardEdge), 4));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(c.x, c.y, c.w, c.h), CardRadius, CardRadius);
        p.translate(PipX(c), PipY(c));
        p.scale(PipScale(), PipScale());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(c.colour));
        p.drawPath(QtPath(*c.pip));
        p.restore();
    }
    p.end();
    return img;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen SHAREDIR\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]) + "/icons/hicolor/";
    const QString name = QString("/apps/") + mb::AppId;
    bool ok = QDir().mkpath(root + "scalable/apps") &&
              Write(root + "scalable" + name + ".svg", Svg().toUtf8());
    for (int s : mb::IconSizes) {
        const QString dir = root + QString("%1x%1").arg(s);
        ok = ok && QDir().mkpath(dir + "/apps") && Png(s).save(dir + name + ".png");
    }
    const QString apps = QString::fromLocal8Bit(argv[1]) + "/applications/";
    ok = ok && QDir().mkpath(apps) &&
         Write(apps + mb::EntryFileName, mb::InstalledEntryText().toUtf8());
    if (!ok) {
        std::fprintf(stderr, "icongen: cannot write the icons under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
