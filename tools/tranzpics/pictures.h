// The pictures of the transistor and chip-diode screens, drawn to the positions the screens paint
// and hit-test: the marking pictures (bodies on which the screens paint dots and labels), the
// list and palette tables (columns of 72 x 19 cells), the sample grids (cells of 45 x 122 and
// 109 x 83), the body-variant strip of series 3x and the strip of code symbols (resource 221).
// The texts of the tables come from CCodeTables, so a table row always names what its pick decodes.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "canvas.h"

namespace tranzpics {
using toolkit::Sans;
using toolkit::WhiteImage;

// One file of the data folder.
struct Output {
    QString folder;      // "Graf" or "Res"
    QString file;        // file name with its extension; the extension chooses GIF or BMP
    QImage image;
    QList<QRgb> keep;    // colours a GIF palette must keep exactly
};

std::vector<Output> MarkingPictures();   // KT26, KT27, KT315, KT361, SOD_80, Vid_Tranz_3X, Res/221
std::vector<Output> TablePictures();     // Tabl_Tranz_*, SOD_80_1.bmp
std::vector<Output> SamplePictures();    // NS_Color_T, NS_Code_T, Smeshan_T, dsod_123

// --- shared drawing -----------------------------------------------------------------------------
QString Q(const std::string& utf8);

// The flat colour of the front face of the dark plastic bodies. The code symbols of resource 221
// are black on its inverse, so a symbol copied inverted onto the body keeps the body's colour.
inline const QColor kBodyFace(45, 45, 45);
inline const QColor kSymbolPaper(255 - 45, 255 - 45, 255 - 45);

// Tinned lead: a vertical wire of width w centred on x from y0 to y1.
void Lead(QPainter& p, double x, double y0, double y1, double w);
// Code symbol `index` (0..17) of the code marking, centred in box, in ink.
void CodeSymbol(QPainter& p, int index, const QRectF& box, const QColor& ink);

// Small bodies of the sample grids, drawn into a cell whose top-left is the painter's origin.
enum class Package { To92, Kt13, To126 };
struct Mark {
    enum Kind { FaceDot, TopDot, SideStripe, TopStripe, Text, CornerDot } kind;
    QColor colour;
    QString text = {};
};
struct Sample {
    Package package;
    QColor body;
    std::vector<Mark> marks;
};
// Draws one sample centred in a cell of w x h pixels.
void DrawSample(QPainter& p, const Sample& s, int w, int h);

}  // namespace tranzpics
