// The pictures of the resistor screens, drawn to the positions the screens paint and hit-test:
// marking pictures (a resistor or chip whose rings and code places lie where the screens paint
// them), the colour table with its palette column, the code keypads, the body-variant strips
// and the header of the reverse-conversion dialog.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "canvas.h"

namespace rpics {
using toolkit::Sans;
using toolkit::WhiteImage;

// The code tables shown in the table and keypad pictures (data/rpics/code_tables.json).
struct BandRow {
    QString name;        // colour name as the result line prints it
    QColor colour;       // palette colour of the band
    double multiplier;   // ohms per unit of the significand
    QString tolerance;   // "(+/-5%)", "-" where the colour is no tolerance
    QString tcr;         // "(+/-50 ppm/*C)", "-" where the colour is no temperature coefficient
};
struct LetterRow {
    QString letter;
    QString text;        // tolerance text, e.g. "(+/- 5 %)"
};
struct MultiplierLetter {
    QString letter;
    double multiplier;
};
struct CodeTables {
    std::vector<BandRow> bands;                     // palette order, silver .. white
    std::vector<LetterRow> toleranceLetters;        // tolerance column of the code keypad
    QStringList codeSymbols;                        // symbols of the code keypad columns
    std::vector<MultiplierLetter> inHouseLetters;   // letter column of the in-house chip code
};
// Reads the tables; false with a message when the file is missing or incomplete.
bool LoadCodeTables(const QString& path, CodeTables* tables, QString* error);

// One file of the data folder.
struct Output {
    QString folder;      // "Graf" or "Res"
    QString file;        // file name with its extension; the extension chooses GIF or BMP
    QImage image;
    QList<QRgb> keep;    // colours a GIF palette must keep exactly
};

std::vector<Output> MarkingPictures();
std::vector<Output> TablePictures(const CodeTables& tables);
std::vector<Output> VariantStrips();
Output ReverseDialogHeader();

// "(+/-0.5%)" -> "±0.5%", "(+/- 0.001 %)" -> "±0.001%", "(+/-50 ppm/*C)" -> "±50"; "-" -> "".
QString ShortTolerance(const QString& text);
QString ShortTcr(const QString& text);
// 0.01 -> "0.01", 1000 -> "1 к", 1e6 -> "1 М", 1e9 -> "1 Г".
QString ShortMultiplier(double m);

}  // namespace rpics
