// The yardstick for the program's start: a bare Qt window of the main window's size that does
// nothing but fill itself, started the same way (QApplication, show, exec).
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {
class FilledWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FilledWidget w;
    w.setAttribute(Qt::WA_OpaquePaintEvent);
    w.setFixedSize(910, 710);
    w.show();
    return QApplication::exec();
}
