#include "view/qt/print_qt.h"

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/qt/qtcanvas.h"
#include "view/handbook_print.h"
#include "view/ralvikview.h"
#include "view/viewcommands.h"

namespace ralvik {

namespace {

// One printer for the whole run, so the choice of the printer choice dialog holds for later jobs.
QPrinter& SharedPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool RunJob(CRalvikView& view, unsigned command, QWidget* parent) {
    QPrinter& printer = SharedPrinter();
    printer.setFromTo(1, 1);
    switch (command) {
    case kCmdFilePrintSetup: {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    case kCmdFilePrintPreview: {
        QPrintPreviewDialog dialog(&printer, parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&view](QPrinter* p) { PrintPage(view, *p); });
        dialog.exec();
        return true;
    }
    case kCmdFilePrintDirect:
        PrintPage(view, printer);
        return true;
    default: {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, 1);
        if (dialog.exec() != QDialog::Accepted) return false;
        PrintPage(view, printer);
        return true;
    }
    }
}

}  // namespace

void InstallQtPrinting(QWidget* parent) {
    SetPrintJobRunner([parent](CRalvikView& view, unsigned command) { return RunJob(view, command, parent); });
}

void PrintPage(CRalvikView& view, QPrinter& printer) {
    const QRectF page = printer.pageRect(QPrinter::Inch);
    const int width = std::max(1, static_cast<int>(page.width() * kPrintDpi));
    const int height = std::max(1, static_cast<int>(page.height() * kPrintDpi));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        platform::QtCanvasDC dc(image);
        view.Commands().print.OnPrint(dc, width, height);
    }
    QPainter painter;
    if (!painter.begin(&printer)) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect target = printer.pageLayout().paintRectPixels(printer.resolution());
    painter.drawImage(QRect(0, 0, target.width(), target.height()), image);
    painter.end();
}

void RunPrintJob(CRalvikView& view, QPrinter& printer) {
    PrintPage(view, printer);
    view.OnEndPrinting();
}

}  // namespace ralvik
