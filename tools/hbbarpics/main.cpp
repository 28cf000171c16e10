// hbbarpics <stage dir>: writes Res/384.bmp (13 x 14) and Res/385.bmp (14 x 14), drawn pixel by
// pixel so that they stay crisp at their tiny size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "bmp.h"

namespace {

// Rows of a small picture: one character per pixel, looked up in a palette.
QImage FromRows(const char* const* rows, int width, int height, QRgb (*colour)(char)) {
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) img.setPixel(x, y, colour(rows[y][x]));
    return img;
}

// A page with a folded corner and text lines, a magnifier lying over its lower right.
QImage SearchPicture() {
    static const char* const kRows[] = {
        "KKKKKKKK.....",
        "KWWWWWWKK....",
        "KWGGGGWKWK...",
        "KWWWWWWKKKK..",
        "KWGGGGGGWWK..",
        "KWWWWWWWWWK..",
        "KWGGGBBBWWK..",
        "KWWWBWWWBWK..",
        "KWGBWCCWWBK..",
        "KWWBWCWWWB...",
        "KKKKBWWWWB...",
        "....BBWWBBN..",
        ".....BBBB.NN.",
        "...........NN",
    };
    return FromRows(kRows, 13, 14, [](char c) -> QRgb {
        switch (c) {
        case 'K': return qRgb(64, 64, 64);      // page outline
        case 'W': return qRgb(255, 255, 255);   // paper
        case 'G': return qRgb(160, 160, 160);   // text lines
        case 'B': return qRgb(0, 0, 160);       // lens rim
        case 'C': return qRgb(170, 210, 255);   // glint on the glass
        case 'N': return qRgb(128, 64, 0);      // handle
        default: return qRgb(192, 192, 192);    // the bar's face colour
        }
    });
}

// A blue disc with a white question mark.
QImage QuestionPicture() {
    static const char* const kRows[] = {
        "....bBBBBb....",
        "..bBBBBBBBBb..",
        ".bBBBWWWWBBBb.",
        ".BBBWWBBWWBBB.",
        "bBBBWWBBWWBBBb",
        "BBBBBBBBWWBBBB",
        "BBBBBBBWWBBBBB",
        "BBBBBBWWBBBBBB",
        "bBBBBBWWBBBBBb",
        ".BBBBBBBBBBBB.",
        ".bBBBBWWBBBBb.",
        "..bBBBWWBBBb..",
        "...bBBBBBBb...",
        ".....bBBb.....",
    };
    return FromRows(kRows, 14, 14, [](char c) -> QRgb {
        switch (c) {
        case 'B': return qRgb(0, 64, 192);
        case 'b': return qRgb(96, 128, 192);  // the disc's edge, softened against the face
        case 'W': return qRgb(255, 255, 255);
        default: return qRgb(192, 192, 192);
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: hbbarpics <stage dir>\n");
        return 2;
    }
    const QString res = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("Res"));
    QDir().mkpath(res);
    int failures = 0;
    const auto save = [&](int id, const QImage& image) {
        const QString path = QDir(res).filePath(QStringLiteral("%1.bmp").arg(id));
        if (!toolkit::SaveBmp(image.convertToFormat(QImage::Format_RGB888), path)) {
            std::fprintf(stderr, "hbbarpics: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    };
    save(384, SearchPicture());
    save(385, QuestionPicture());
    return failures ? 1 : 0;
}
