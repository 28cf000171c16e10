// The pictures of the handbook pages, drawn by code: package drawings (Korpus), pin-outs (Pin),
// optocoupler circuits (Func) and the fixed pictures of the microcircuit pages (Graf).
#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <vector>

namespace hbpics {

struct Output {
    QString folder;    // Korpus, Pin, Func or Graf
    QString file;      // with extension
    QImage image;
    QList<QRgb> keep;  // colours kept exactly when the picture is quantised
};

std::vector<Output> PackagePictures();   // Korpus
std::vector<Output> PinoutPictures();    // Pin
std::vector<Output> CircuitPictures();   // Func
std::vector<Output> MicrocircuitTables();  // Graf: Tabl_Ms, Time, Title_Parametrs, Table_Parametrs
// Func: the pin diagram of every scheme that the microcircuit source (Ms.txt) names.
std::vector<Output> MicrocircuitSchemes(const QString& sourcePath);
std::vector<Output> PinoutRecordPictures();  // Pin: field-effect transistors, thyristors, triacs, E-B-C TO-92
std::vector<Output> MicrocircuitViews();  // Korpus: ms_view_* appearance of the microcircuit packages
std::vector<Output> MicrocircuitCanPictures();  // Korpus: the round metal cans TO-99 and 301.8-2
std::vector<Output> GermaniumCanPictures();  // Korpus: the cans of the domestic germanium types

}  // namespace hbpics
