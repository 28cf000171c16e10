// What the staged handbook drawings show, read from their pixels: the lead numbers of a bottom
// view, the transistor symbol of a pin-out of a complementary pair, and the output of a single
// amplifier or comparator on its pin diagram.
#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"

namespace ralvik {
namespace {

const std::string kStage = RALVIK_STAGE_DIR;

platform::PicturePtr Load(const char* folder, const char* name) {
    platform::InstallQtPictureDecoder();
    return platform::LoadPicture(platform::JoinPath(kStage, folder), name);
}

int Grey(QRgb c) { return (qRed(c) + qGreen(c) + qBlue(c)) / 3; }

// Sum of grey differences between two 16 x 20 boxes centred at (ax,ay) and (bx,by).
long Distance(const platform::Picture& p, double ax, double ay, double bx, double by) {
    long d = 0;
    const int x0 = static_cast<int>(std::lround(ax)) - 8, y0 = static_cast<int>(std::lround(ay)) - 10;
    const int x1 = static_cast<int>(std::lround(bx)) - 8, y1 = static_cast<int>(std::lround(by)) - 10;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 16; ++x) d += std::abs(Grey(p.At(x0 + x, y0 + y)) - Grey(p.At(x1 + x, y1 + y)));
    return d;
}

// TO-92 and KT-26: the bottom view, flat face down, is the mirror of the view on the flat face,
// so its rightmost lead carries number 1 (the number under the front view's left lead).
TEST(HandbookDrawings, BottomViewOfTheTo92ReadsThreeTwoOne) {
    const double pitch = 1.27 * 22, frontY = 60 + 4.8 * 22 + 136, bottomY = 170 + 2.45 * 22 + 12;
    const double front1 = 70 + 4.8 * 22 / 2 - pitch, front3 = front1 + 2 * pitch, bottomRight = 420 + pitch;
    for (const char* name : {"TO-92.gif", "KT-26.gif"}) {
        const auto pic = Load("Korpus", name);
        ASSERT_TRUE(pic) << name;
        EXPECT_LT(Distance(*pic, front1, frontY, bottomRight, bottomY), Distance(*pic, front3, frontY, bottomRight, bottomY))
            << name;
    }
}

// A pin-out named after an n-p-n type and its p-n-p complement draws the symbol of the first
// type: the symbol is the one of the pin-outs of n-p-n types only.
TEST(HandbookDrawings, PinoutsOfComplementaryPairsDrawTheNpnSymbol) {
    const auto npn = Load("Pin", "pin_kt27.gif");  // "КТ815, КТ817 (n-p-n)"
    ASSERT_TRUE(npn);
    for (const char* name : {"pin_kt13.gif", "pin_to92_cbe.gif", "pin_to220_bce.gif"}) {
        const auto pic = Load("Pin", name);
        ASSERT_TRUE(pic) << name;
        int differing = 0;
        for (int y = 125; y <= 215; ++y)  // the symbol at (410,170) without its lead names
            for (int x = 395; x <= 445; ++x)  // the palettes of the GIFs differ by a few levels
                differing += std::abs(Grey(pic->At(x, y)) - Grey(npn->At(x, y))) > 40;
        EXPECT_EQ(differing, 0) << name;
    }
}

// A single comparator whose output pin is "выход (коллектор)" has its output line like a single
// operational amplifier: both diagrams reach equally far to the right.
TEST(HandbookDrawings, SingleComparatorShowsItsOutputLikeAnOpAmp) {
    const auto rightmostInk = [](const platform::Picture& p) {
        for (int x = p.width - 1; x >= 0; --x)
            for (int y = 0; y < p.height; ++y)
                if (Grey(p.At(x, y)) < 128) return x;
        return -1;
    };
    const auto opAmp = Load("Func", "ms_741.gif"), comparator = Load("Func", "ms_311.gif");
    ASSERT_TRUE(opAmp && comparator);
    EXPECT_NEAR(rightmostInk(*comparator), rightmostInk(*opAmp), 3);
}

// The Multiwatt-15 packages on their pin diagrams end left of the dashed line (x 455) that parts
// the package from the symbols: no dark body pixel on or just left of it.
TEST(HandbookDrawings, SingleRowPackagesStayLeftOfTheSymbols) {
    for (const char* name : {"ms_tda7294.gif", "ms_l298.gif"}) {
        const auto pic = Load("Func", name);
        ASSERT_TRUE(pic) << name;
        int body = 0;
        for (int y = 115; y <= 215; ++y)
            for (int x = 452; x <= 456; ++x) body += Grey(pic->At(x, y)) < 100;
        EXPECT_EQ(body, 0) << name;
    }
}

}  // namespace
}  // namespace ralvik
