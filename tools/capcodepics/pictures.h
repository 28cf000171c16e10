// The pictures of the capacitor code screen and of the SMD capacitor screen, drawn to the
// places the screens paint and hit-test (canvas coordinates):
//   Tabl_KondCode3.gif  at (10, 50), 217 x 225: three columns of 72 from x 10, a header of 34
//                       rows, ten keys of 19 rows from y 84 (digit r in row r; the multiplier
//                       column notes each digit's factor, 9 being 0.1);
//   kond_code_30.gif    at (10, 300): a dipped ceramic capacitor whose light code field takes
//                       three black digits of the 24-pixel font at x 20, 36, 50, y 310;
//   Tabl_Chip_SMD.gif   at (10, 50), 217 x 225: voltage letter, value letter, multiplier digit;
//   Tabl_Chip_SMD_4.gif at (10, 50), 289 x 225: voltage letter, tens and units under one
//                       header, multiplier digit; rows without a character are grey;
//   SMD_2_1.gif, SMD_3_1.gif at (10, 340): chips whose dark top takes white characters of the
//                       24-pixel font at y 353 (x 42..74, and x 43..114 for three and four);
//   Vid_*.gif           the body-variant strips of the grid at (640, 65), one cell of 130 x 72.
#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <vector>

namespace capcodepics {

struct Output {
    QString file;        // in Graf
    QImage image;
    QList<QRgb> keep;    // colours the GIF palette keeps exactly
};

std::vector<Output> AllPictures();

}  // namespace capcodepics
