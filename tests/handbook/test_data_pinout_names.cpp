// The pin-out page writes the record's name at (10, 40) and "Аналог - ..." at (150, 30) in the
// page's font (the system font, Arial 16 px bold), one line apart by less than a line: a name
// wider than the room before the analogue text runs into it. Measured on the Qt canvas the page
// is painted on. A record without an analogue has the line to itself.
#include <gtest/gtest.h>

#include <QImage>

#include "handbook/recordstore.h"
#include "platform/files.h"
#include "platform/qt/qtcanvas.h"

namespace ralvik {
namespace {

constexpr int kNameX = 10;
constexpr int kAnalogueX = 150;
constexpr int kGap = 4;  // at least this much white between the two texts

TEST(ShippedPinoutNames, EveryNameEndsBeforeTheAnalogueText) {
    const std::string base = platform::JoinPath(RALVIK_STAGE_DIR, "Base");
    if (!platform::DirectoryExists(base)) GTEST_SKIP() << "no staged Base folder";
    CRecordStore store;
    store.LoadAllBasesFrom(base);
    ASSERT_FALSE(store.Pin().records.empty());
    QImage img(910, 100, QImage::Format_RGB32);
    platform::QtCanvasDC dc(img);
    dc.SelectFont(platform::SystemFont());
    for (const auto& rp : store.Pin().records) {
        const PinoutRecord& r = *rp;
        if (r.Slot(PinoutRecord::kAnalogue).empty()) continue;
        const int width = dc.GetTextExtent(r.Name()).cx;
        EXPECT_LE(kNameX + width + kGap, kAnalogueX) << r.Name() << ": " << width << " px";
    }
}

}  // namespace
}  // namespace ralvik
