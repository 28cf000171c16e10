// The pictures of the diode, zener and varicap screens, drawn to the positions the screens
// paint and hit-test:
// - the reference tables Tabl_DSV.bmp, Tabl_PROEL.bmp and Tabl_JIS_C_7012.bmp, drawn at (10, 50),
//   with the palette column at canvas x 118..190 (rows of 19 pixels from y 84 for the nine mark
//   colours, from y 109 for the twelve band colours) and one column of 72 pixels per mark from
//   x 190; the texts of the band tables come from CCodeTables, so a row names what its pick decodes;
// - the marking pictures, bodies on which the screens paint the marks (the places are listed
//   with each drawing in pictures.cpp, in picture pixels);
// - the body-variant strips of the variant grid (cells of 130 x 72, one per body variant).
#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <vector>

namespace dsvpics {

// One file of the data folder.
struct Output {
    QString folder;    // "Graf"
    QString file;      // the extension chooses GIF or BMP
    QImage image;
    QList<QRgb> keep;  // colours a GIF palette must keep exactly
};

std::vector<Output> TablePictures();
std::vector<Output> MarkingPictures();
std::vector<Output> VariantStrips();

}  // namespace dsvpics
