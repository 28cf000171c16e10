// The print job of the Qt host: the page of CPrintCommands::OnPrint drawn on a QPrinter (a printer,
// print preview or a PDF file), with QPrintDialog and QPrintPreviewDialog.
#pragma once

class QPrinter;
class QWidget;

namespace ralvik {

class CRalvikView;

// Installs the host's print job runner for the print commands; dialogs open over parent.
void InstallQtPrinting(QWidget* parent);
// Draws the view's one page on printer. The page is drawn on a white raster of the printable
// area at kPrintDpi and scaled onto the page, so the pictures' AND with the page works on any
// printer (white is transparent, black stays black).
void PrintPage(CRalvikView& view, QPrinter& printer);
// A print job without a dialog: the one page, then the view's end step.
void RunPrintJob(CRalvikView& view, QPrinter& printer);

inline constexpr int kPrintDpi = 150;

}  // namespace ralvik
