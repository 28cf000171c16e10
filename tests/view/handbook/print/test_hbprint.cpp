// The printed handbook page, drawn for records of the staged databases.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "i18n/langfile.h"
#include "app/mainfrm.h"
#include "handbook/records.h"
#include "platform/files.h"
#include "platform/qt/qtcanvas.h"
#include "platform/recording_dc.h"
#include "view/handbook_print.h"
#include "view/handbook_tables.h"
#include "view/qt/print_qt.h"
#include "view/ralvikview.h"
#include "view/viewcommands.h"

namespace ralvik {
namespace {

constexpr int kW = 1200, kH = 1700;

class HandbookPrint : public ::testing::Test {
protected:
    void SetUp() override {
        if (!platform::DirectoryExists(platform::JoinPath(RALVIK_STAGE_DIR, "Base"))) GTEST_SKIP();
        platform::InstallQtPictureDecoder();
        WriteLanguageName("Russian.lng");
        frame.OnCreate(RALVIK_STAGE_DIR);
        view.SetFrame(&frame);
        view.m_programFolder = RALVIK_STAGE_DIR;
        view.m_printFooter = "Ralvik 9.6 test footer";
    }
    // The handbook's choice of category and element (the bar's selected element index).
    void Choose(int category, int index) {
        view.m_handbookCategory = category;
        chosen = index;
    }
    template <class Get>
    int IndexOf(Get get, int count, const std::string& name) {
        for (int i = 0; i < count; ++i)
            if (get(i) && get(i)->Name() == name) return i;
        return -1;
    }
    platform::RecordingDC Print() {
        platform::RecordingDC dc;
        view.HandbookPrint().PrintHandbookPage(dc, kW, kH, chosen);
        return dc;
    }
    static bool HasLine(const platform::RecordingDC& dc, int x1, int y1, int x2, int y2) {
        for (const auto& s : dc.shapes())
            if (s.kind == platform::RecordedShape::Line && s.rect.left == x1 && s.rect.top == y1 && s.rect.right == x2 &&
                s.rect.bottom == y2)
                return true;
        return false;
    }
    CMainFrame frame;
    CRalvikView view;
    int chosen = -1;
};

// A bipolar transistor: 31 lines of table, the 3-line row, closing rule, description and picture.
TEST_F(HandbookPrint, BipolarTransistorPage) {
    const int index = frame.records().FindTranzRecord("КТ315А", "");
    ASSERT_GE(index, 0);
    const TransistorRecord& r = *frame.records().GetTranzRecord(index);
    ASSERT_EQ(r.Slot(1), "BT");
    Choose(2, index);
    const auto dc = Print();
    const int H = dc.GetTextHeight(), top = 10 + 2 * H, t1 = 8 * H;
    const int t2 = H * std::max(PrintTextLength(r.Slot(0)), PrintTextLength(r.Slot(5)));

    EXPECT_EQ(dc.TextAt(kW / 4, 10).value_or("?"), "СПРАВОЧНИК ПО ТРАНЗИСТОРАМ");
    EXPECT_EQ(dc.TextAt(10, kH - 60).value_or("?"), view.m_printFooter);
    EXPECT_TRUE(HasLine(dc, 10, kH - 70, PrintTextLength(view.m_printFooter) * H / 2, kH - 70));
    EXPECT_EQ(view.TranzRecordIndex(), index);

    const struct { int line; const char* caption; int slot; } rows[] = {
        {0, "Значение", 0}, {1, "Аналог", 5}, {2, "Материал", 6}, {5, "Uкэr max, В", 9},
        {8, "Uкбо max, В", 10}, {30, "Корпус", 3},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(dc.TextAt(10, top + row.line * H).value_or("?"), row.caption);
        EXPECT_EQ(dc.TextAt(10 * H, top + row.line * H).value_or("?"), r.Slot(row.slot)) << row.caption;
        EXPECT_TRUE(HasLine(dc, 5, top + row.line * H, t1 + t2, top + row.line * H)) << row.caption;
    }
    EXPECT_EQ(dc.TextAt(10, top + 6 * H).value_or("?"), "(Uкэо max)");
    EXPECT_EQ(dc.TextAt(10, top + 7 * H).value_or("?"), "[Uкэо гр]");
    EXPECT_FALSE(dc.TextAt(10 * H, top + 6 * H).has_value());  // an extra caption line has no value
    EXPECT_EQ(dc.TextAt(10 * H, top + 3 * H).value_or("?"), r.Slot(7) + " " + r.Slot(32));
    EXPECT_TRUE(HasLine(dc, 5, top + 31 * H, t1 + t2, top + 31 * H));  // the closing rule
    for (int x : {5, t1, t1 + t2}) EXPECT_TRUE(HasLine(dc, x, top, x, top + 31 * H)) << x;
    EXPECT_EQ(dc.TextAt(5, top + 33 * H).value_or("?"), DescribeTranzType(view, r));

    ASSERT_EQ(dc.pictures().size(), 1u);
    const auto& pic = dc.pictures()[0];
    EXPECT_EQ(pic.name, r.Slot(3) + ".gif");
    EXPECT_EQ(pic.rop, platform::SRCAND);
    EXPECT_EQ(pic.dest.left, 5);
    EXPECT_EQ(pic.dest.top, top + 35 * H);
    // Scale 4 when it fits the page width, else 2.
    const int w = pic.src.Width();
    ASSERT_GT(5 + 4 * w, kW);
    EXPECT_EQ(pic.dest.Width(), 2 * w);
    EXPECT_EQ(pic.dest.Height(), 2 * pic.src.Height());
    platform::RecordingDC wide;
    view.HandbookPrint().PrintHandbookPage(wide, 5 + 4 * w, kH, index);
    ASSERT_EQ(wide.pictures().size(), 1u);
    EXPECT_EQ(wide.pictures()[0].dest.Width(), 4 * w);
}

// One row of each other table: its caption's line, its value.
TEST_F(HandbookPrint, RowsOfEachTable) {
    auto& s = frame.records();
    const ZenerRecord* zener = s.GetStabRecord(0);
    const VaricapRecord* varicap = s.GetVarRecord(0);
    const RegulatorRecord* reg = s.GetStabilizRecord(s.GetStabilizCount() - 1);
    const PackageRecord* pkg = s.GetKorpusRecord(0);
    ASSERT_TRUE(zener && varicap && reg && pkg);
    const struct {
        int category;
        int element;
        std::string title, caption;
        int line;
        std::string value;
    } cases[] = {
        {4, 0, "СТАБИЛИТРОНАМ И СТАБИСТОРАМ", "Iст min, мА", 4, zener->Slot(7)},
        {4, 0, "СТАБИЛИТРОНАМ И СТАБИСТОРАМ", "Iст max, мА", 5, zener->Slot(6)},
        {5, 0, "ВАРИКАПАМ", "(Uобр max имп)", 9, ""},
        {5, 0, "ВАРИКАПАМ", "Корпус", 13, varicap->Slot(1)},
        {8, s.GetStabilizCount() - 1, "СТАБИЛИЗАТОРАМ", "Iвых,", 6, reg->Slot(5) + " " + reg->Slot(12)},
        {10, 0, "КОРПУСАМ", "Аналог", 1, pkg->Slot(2)},
    };
    for (const auto& c : cases) {
        Choose(c.category, c.element);
        const auto dc = Print();
        const int H = dc.GetTextHeight(), top = 10 + 2 * H;
        EXPECT_EQ(dc.TextAt(kW / 4, 10).value_or("?"), "СПРАВОЧНИК ПО " + c.title);
        EXPECT_EQ(dc.TextAt(10, top + c.line * H).value_or("?"), c.caption) << c.category;
        EXPECT_EQ(dc.TextAt(10 * H, top + c.line * H).value_or(""), c.value) << c.caption;
    }
}

// Zener diodes: the value column is as wide as the caption column.
TEST_F(HandbookPrint, ZenerValueColumnIsCaptionWide) {
    Choose(4, 0);
    const auto dc = Print();
    const int H = dc.GetTextHeight(), top = 10 + 2 * H;
    EXPECT_TRUE(HasLine(dc, 5, top + 13 * H, 16 * H, top + 13 * H));
    for (int x : {5, 8 * H, 16 * H}) EXPECT_TRUE(HasLine(dc, x, top, x, top + 13 * H)) << x;
}

// A package's picture lies on the closing rule; the picture is loaded into the handbook picture.
TEST_F(HandbookPrint, PackagePictureOnTheClosingRule) {
    const int i = IndexOf([&](int k) { return frame.records().GetKorpusRecord(k); }, frame.records().GetKorpusCount(), "TO-220");
    ASSERT_GE(i, 0);
    Choose(10, i);
    const auto dc = Print();
    const int H = dc.GetTextHeight(), top = 10 + 2 * H;
    ASSERT_EQ(dc.pictures().size(), 1u);
    EXPECT_EQ(dc.pictures()[0].name, "TO-220.gif");
    EXPECT_EQ(dc.pictures()[0].dest.top, top + 2 * H);
    EXPECT_EQ(view.m_handbookLoadResult, 0);
}

// A fuse holder with the diameter flag and no fuse type prints "Ф" alone; three description lines.
TEST_F(HandbookPrint, FuseHolderComposedTypeAndDescriptions) {
    auto r = std::make_unique<FuseHolderRecord>();
    (*r)[0] = "ЯЯ-ТЕСТ";
    r->diameterFlag = 1;
    const FuseHolderRecord& held = *r;
    frame.records().AddDergPredRecord(std::move(r));
    Choose(11, frame.records().GetDergPredCount() - 1);
    const auto dc = Print();
    const int H = dc.GetTextHeight(), top = 10 + 2 * H;
    EXPECT_EQ(dc.TextAt(10, top + H).value_or("?"), "Тип предох-ля");
    EXPECT_EQ(dc.TextAt(10 * H, top + H).value_or("?"), "Ф");
    EXPECT_EQ(dc.TextAt(5, top + 6 * H).value_or("?"), DescribeDergPredType(view, held));
    EXPECT_EQ(dc.TextAt(5, top + 7 * H).value_or("?"), DescribeDergPredMaterial(view, held));
    EXPECT_EQ(dc.TextAt(5, top + 8 * H).value_or("?"), DescribeDergPredContact(view, held));
    EXPECT_TRUE(dc.pictures().empty());  // no picture file of that name
}

// An optocoupler kind without a block: the two common rows, no closing rule, description 2 lines below.
TEST_F(HandbookPrint, KindWithoutBlockPrintsCommonRows) {
    const OptocouplerRecord* ti = nullptr;
    int i = 0;
    for (; i < frame.records().GetOptpCount() && !ti; ++i)
        if (frame.records().GetOptpRecord(i)->Slot(1) == "TI") ti = frame.records().GetOptpRecord(i);
    ASSERT_TRUE(ti);
    Choose(12, i - 1);
    const auto dc = Print();
    const int H = dc.GetTextHeight(), top = 10 + 2 * H;
    const int t1 = 8 * H, t2 = H * std::max(PrintTextLength(ti->Slot(0)), PrintTextLength(ti->Slot(4)));
    EXPECT_EQ(dc.TextAt(10, top + H).value_or("?"), "Аналог");
    EXPECT_FALSE(dc.TextAt(10, top + 2 * H).has_value());
    EXPECT_TRUE(HasLine(dc, 5, top + H, t1 + t2, top + H));
    EXPECT_FALSE(HasLine(dc, 5, top + 2 * H, t1 + t2, top + 2 * H));
    EXPECT_TRUE(HasLine(dc, 5, top, 5, top + 2 * H));
    EXPECT_EQ(dc.TextAt(5, top + 4 * H).value_or("?"), DescribeOptpType(view, *ti));
}

// Categories without a table, and a table category with nothing chosen.
TEST_F(HandbookPrint, PagesWithoutTable) {
    for (int category : {13, 14, 15, 16, 17}) {
        view.m_handbookCategory = category;
        const auto dc = Print();
        EXPECT_EQ(dc.TextAt(kW / 4, 10).value_or("?"), "СПРАВОЧНИК ПО ") << category;
        EXPECT_EQ(dc.texts().size(), 2u) << category;
        EXPECT_TRUE(dc.pictures().empty());
    }
    for (int index : {-1, frame.records().GetTranzCount()}) {
    Choose(2, index);
    const auto dc = Print();
    EXPECT_EQ(view.TranzRecordIndex(), index);
    EXPECT_TRUE(dc.HasText("ДАННЫЕ ПО ХАРАКТЕРИСТИКАМ НЕ НАЙДЕНЫ"));
    EXPECT_TRUE(dc.pictures().empty());
    }
}

TEST_F(HandbookPrint, CommandStates) {
    platform::CommandTarget target;
    view.Commands().print.Register(target);
    const struct { int screen, kind; bool on; } cases[] = {
        {kScreenStart, kKindResistor, false}, {kScreenIdentify, kKindResistor, false},
        {kScreenCharacteristics, kKindTransistor, true}, {kScreenIdentify, kKindHandbook, true},
        {kScreenStart, kKindHandbook, true},
    };
    for (const auto& c : cases)
        for (unsigned id : {kCmdFilePrint, kCmdFilePrintPreview, kCmdFilePrintSetup}) {
            view.m_screen = c.screen;
            view.m_kind = c.kind;
            platform::CmdUI ui;
            ui.id = id;
            ASSERT_TRUE(target.Update(ui));
            EXPECT_EQ(ui.enabled, c.on) << id << " " << c.screen << " " << c.kind;
        }
}

// A cancelled job leaves the view; a finished one runs the end step.
TEST_F(HandbookPrint, EndStepOnlyAfterAJob) {
    platform::CommandTarget target;
    view.Commands().print.Register(target);
    bool answer = false;
    SetPrintJobRunner([&](CRalvikView&, unsigned) { return answer; });
    view.m_kind = kKindHandbook;
    target.Execute(kCmdFilePrint);
    EXPECT_EQ(view.m_kind, kKindHandbook);
    answer = true;
    target.Execute(kCmdFilePrintPreview);
    EXPECT_EQ(view.m_kind, kKindResistor);
    EXPECT_EQ(view.m_screen, kScreenIdentify);
    SetPrintJobRunner(nullptr);
}

// One page to a PDF file; afterwards the view is on the resistor screen.
TEST_F(HandbookPrint, PrintsOnePageToPdf) {
    const int index = frame.records().FindTranzRecord("КТ315А", "");
    Choose(2, index);
    view.m_kind = kKindHandbook;
    QTemporaryDir dir;
    const QString file = dir.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    RunPrintJob(view, printer);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_GT(QFileInfo(file).size(), 1000);
    EXPECT_EQ(view.m_kind, kKindResistor);
    EXPECT_EQ(view.m_screen, kScreenIdentify);

    if (const char* out = std::getenv("RALVIK_PRINT_PNG")) {  // a look at the page
        QImage image(1240, 1754, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            platform::QtCanvasDC dc(image);
            view.HandbookPrint().PrintHandbookPage(dc, image.width(), image.height(), chosen);
        }
        image.save(out);
    }
}

}  // namespace
}  // namespace ralvik
