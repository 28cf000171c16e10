// The pictures of the inductor and capacitor colour screens.
#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <vector>

#include "draw.h"

namespace indcap {

struct Output {
    QString file;       // in Graf; the extension chooses GIF or BMP
    QImage image;
    QList<QRgb> keep;   // colours a GIF palette must keep exactly
};

std::vector<Body> InductorBodies();
// The bodies of a capacitor marking variant (2, 4, 5, 6) in grid order.
std::vector<Body> CapacitorBodies(int variant);
QImage MarkingPicture(const Body& body);
// The variant strip: one 130 x 72 cell per body with the sample colours (by mark position).
QImage Strip(const std::vector<Body>& bodies, const std::vector<std::vector<int>>& samples);

// Tabl_LC.bmp, Tabl_CG2.bmp, Tabl_CG3.bmp, Tabl_CG4.bmp.
std::vector<Output> TablePictures();

}  // namespace indcap
