// cardgen DIR: draws every card picture the table loads into DIR.
//
// Names: "Card" z f x r [u] ".bmp" and "Back" z b ("v"|"h") n ".bmp", with
// z "2" (table class 2) or "0" (classes 0 and 1), f the face set "j" or
// "s", x the suit c d h s, r a k q j t 9 ... 2, u the notation suffix of
// the court cards ("" or "_fr" ... "_se"), b the back set, n 1..4.
//
// Sizes follow the hand layout: a card's long side is 103 / 85 pixels and
// its short side 71 / 59 (class 2 / classes 0 and 1), so faces and upright
// backs are 71 x 103 or 59 x 85 and sideways backs 103 x 71 or 85 x 59.
#include "cardgen.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

struct SizeClass {
    const char* z;
    int w, h;
};
const SizeClass kSizes[] = {{"2", 71, 103}, {"0", 59, 85}};

// Court-card letters (ace, king, queen, jack) of each picture suffix.
struct CourtLetters {
    const char* suffix;
    const char* letters;
};
const CourtLetters kCourt[] = {
    {"", "AKQJ"},    {"_fr", "ARDV"}, {"_ge", "AKDB"}, {"_du", "AHVB"},
    {"_it", "AKQJ"}, {"_sp", "AKQJ"}, {"_dk", "EKDB"}, {"_se", "EKDJ"},
};

const char kSuitLetters[] = "cdhs";  // file names: clubs diamonds hearts spades
const char kRankNames[] = "akqjt98765432";

bool Save(const QImage& img, const QString& path) {
    if (img.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) return true;
    std::fprintf(stderr, "cardgen: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: cardgen DIR\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "cardgen: cannot create %s\n", argv[1]);
        return 1;
    }
    int written = 0;
    bool ok = true;
    for (const SizeClass& sz : kSizes) {
        for (const char* face : {"j", "s"}) {
            const cardgen::FaceSet set =
                face[0] == 'j' ? cardgen::FaceSet::Classic : cardgen::FaceSet::Simple;
            for (int suit = 0; suit < 4; ++suit) {
                for (int rank = 0; rank < 13; ++rank) {
                    const QString base = QString("Card%1%2%3%4")
                                             .arg(sz.z, face)
                                             .arg(kSuitLetters[suit])
                                             .arg(kRankNames[rank]);
                    if (rank < 4) {
                        for (const CourtLetters& c : kCourt) {
                            QImage img =
                                cardgen::DrawFace(sz.w, sz.h, set, suit, rank, c.letters[rank]);
                            ok &= Save(img, dir.filePath(base + c.suffix + ".bmp"));
                            ++written;
                        }
                    } else {
                        QImage img = cardgen::DrawFace(sz.w, sz.h, set, suit, rank, 0);
                        ok &= Save(img, dir.filePath(base + ".bmp"));
                        ++written;
                    }
                }
            }
        }
        for (const char* backSet : {"1", "2"}) {
            for (int n = 1; n <= 4; ++n) {
                QImage up = cardgen::DrawBack(sz.w, sz.h, backSet[0] - '1', n);
                ok &= Save(up, dir.filePath(QString("Back%1%2v%3.bmp").arg(sz.z, backSet).arg(n)));
                ok &= Save(up.transformed(QTransform().rotate(90)),
                           dir.filePath(QString("Back%1%2h%3.bmp").arg(sz.z, backSet).arg(n)));
                written += 2;
            }
        }
    }
    std::printf("cardgen: %d pictures in %s\n", written, argv[1]);
    return ok ? 0 : 1;
}
