// The view's window paints straight into the window's backing store: every screen comes out there
// byte for byte as the copy of the view's own canvas leaves it, and only inside the widget's part.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <cstring>

#include "app/qt/mainwindow.h"
#include "datafolder.h"
#include "platform/notifier.h"
#include "platform/qt/qtcanvas.h"
#include "view/qt/viewwidget.h"
#include "view/ralvikview.h"

using namespace ralvik;

namespace {

constexpr QRgb kUntouched = 0x00123456;  // not a pixel any paint leaves: transparent

// A backing store of a window larger than the view, the view's part away from its corner.
QImage Store(QImage::Format format) {
    QImage store(930, 760, format);
    store.fill(kUntouched);
    return store;
}

bool SameBytes(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.width()) * 4) != 0)
            return false;
    return true;
}

}  // namespace

TEST(ViewWidgetStore, ScreensPaintIntoTheStoreAsTheCanvasCopyLeavesThem) {
    testdata::DataFolder data;
    platform::RecordingNotifier notifier;
    MainWindow w;
    w.show();
    QApplication::processEvents();
    const QRect part(7, 31, 910, 710);
    auto compare = [&](const char* screen) {
        for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            w.view()->RenderCanvas();
            QImage copied = Store(format);
            QPainter(&copied).drawImage(part.topLeft(), w.view()->canvas());
            QImage direct = Store(format);
            ASSERT_TRUE(PaintIntoStore(direct, part, [&](platform::CDC& dc) { w.cview().OnDraw(dc); })) << screen;
            // Outside the part both keep what the store held.
            EXPECT_TRUE(SameBytes(direct, copied)) << screen << " format " << format;
        }
    };
    compare("start page");
    QTest::mousePress(w.view(), Qt::LeftButton, {}, QPoint(872, 642) - w.view()->pos());
    QTest::mouseRelease(w.view(), Qt::LeftButton, {}, QPoint(872, 642) - w.view()->pos());
    QApplication::processEvents();
    ASSERT_EQ(w.cview().m_screen, kScreenIdentify);
    compare("resistor bands");
    w.RunCommand(181);
    compare("transistor marks");
    w.RunCommand(204);
    ASSERT_EQ(w.cview().m_kind, kKindHandbook);
    compare("handbook");
}

// Raster operations on the canvas's pixels keep them opaque, straight in the store as well.
TEST(ViewWidgetStore, RasterOperationsLeaveTheStoreAsTheCanvasCopyDoes) {
    platform::Picture pic;
    pic.width = 40;
    pic.height = 30;
    for (int i = 0; i < pic.width * pic.height; ++i) pic.pixels.push_back(0xFF000000u | (0x9A3C51u * (i + 1)));
    auto paint = [&pic](platform::CDC& dc) {
        dc.FillSolidRect(platform::CRect(0, 0, 910, 710), platform::RGB(30, 140, 220));
        int x = 10;
        for (int rop2 : {platform::R2_XORPEN, platform::R2_MASKPEN, platform::R2_NOT, platform::R2_BLACK}) {
            dc.SetROP2(rop2);
            dc.SelectPen(platform::Pen{platform::PS_SOLID, 3, platform::RGB(200, 90, 17)});
            dc.Rectangle(x, 10, x + 60, 70);
            dc.MoveTo(x, 80);
            dc.LineTo(x + 60, 140);
            x += 80;
        }
        dc.SetROP2(platform::R2_COPYPEN);
        x = 10;
        for (std::uint32_t rop : {platform::SRCCOPY, platform::SRCAND, platform::SRCPAINT, platform::SRCINVERT,
                                  platform::NOTSRCCOPY}) {
            dc.DrawPicture(pic, x, 200, rop);
            dc.StretchPicture(pic, platform::CRect(x, 260, x + 70, 300), platform::CRect(0, 0, 40, 30), rop);
            x += 80;
        }
    };
    const QRect part(0, 0, 910, 710);
    QImage canvas(910, 710, QImage::Format_RGB32);
    {
        platform::QtCanvasDC dc(canvas);
        paint(dc);
    }
    QImage copied = Store(QImage::Format_ARGB32_Premultiplied);
    QPainter(&copied).drawImage(0, 0, canvas);
    QImage direct = Store(QImage::Format_ARGB32_Premultiplied);
    ASSERT_TRUE(PaintIntoStore(direct, part, paint));
    EXPECT_TRUE(SameBytes(direct, copied));
}

TEST(ViewWidgetStore, StoresThatDoNotTakeTheCanvasPixelsAreLeftAlone) {
    const struct {
        const char* what;
        QImage::Format format;
        qreal ratio;
        QRect part;
    } cases[] = {
        {"24-bit store", QImage::Format_RGB888, 1.0, QRect(0, 0, 910, 710)},
        {"straight alpha", QImage::Format_ARGB32, 1.0, QRect(0, 0, 910, 710)},
        {"two device pixels a pixel", QImage::Format_RGB32, 2.0, QRect(0, 0, 910, 710)},
        {"part beyond the store", QImage::Format_RGB32, 1.0, QRect(30, 60, 910, 710)},
        {"empty part", QImage::Format_RGB32, 1.0, QRect(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        QImage store = Store(c.format);
        store.setDevicePixelRatio(c.ratio);
        const QImage before = store;
        bool painted = false;
        EXPECT_FALSE(PaintIntoStore(store, c.part, [&](platform::CDC&) { painted = true; })) << c.what;
        EXPECT_FALSE(painted) << c.what;
        EXPECT_EQ(store, before) << c.what;
    }
}
