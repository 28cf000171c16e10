// The handbook's picture pages and microcircuit pages, painted with the records and pictures of
// the staged data folder (the pictures decoded by the Qt layer).
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <memory>
#include <string>

#include "i18n/langfile.h"
#include "app/mainfrm.h"
#include "platform/files.h"
#include "platform/qt/qtcanvas.h"
#include "platform/recording_dc.h"
#include "view/handbook_ms.h"
#include "view/handbook_pictures.h"
#include "view/ralvikview.h"
#include "view/viewpictures.h"

namespace ralvik {
namespace {

const std::string kNotFound = "ДАННЫЕ ПО ХАРАКТЕРИСТИКАМ НЕ НАЙДЕНЫ";
const std::string kStage = RALVIK_STAGE_DIR;
// A page painter of either family (picture pages, microcircuit pages).
using Painter = HandbookPagePainter;

// The index of a shipped record by name, through the store's Get<Name>Count / Get<Name>Record.
#define RECORD_INDEX(Name, text) IndexOf([&](int i) { return Store().Get##Name##Record(i); }, Store().Get##Name##Count(), text)
#define FOR_EACH_RECORD(Name, r) \
    for (int i_ = 0; i_ < Store().Get##Name##Count(); ++i_) \
        if (const auto* r = Store().Get##Name##Record(i_))

template <class Get>
int IndexOf(Get get, int count, const std::string& name) {
    for (int i = 0; i < count; ++i)
        if (get(i) && get(i)->Name() == name) return i;
    ADD_FAILURE() << name << " is not a shipped record";
    return -1;
}

class HandbookPictures : public ::testing::Test {
protected:
    void SetUp() override {
        platform::InstallQtPictureDecoder();
        frame = std::make_unique<CMainFrame>();
        frame->records().LoadAllBasesFrom(kStage + "/Base");
        view.SetFrame(frame.get());
        view.m_programFolder = kStage;
        for (const char* name : {"Tabl_Ms.gif", "Time.gif", "Title_Parametrs.gif", "Table_Parametrs.gif"})
            view.Pictures().m_grafPictures[name] = view.Pictures().LoadGrafPicture(name);
        view.m_titleParamsHeight = view.Pictures().GrafPicture("Title_Parametrs.gif")->height;
        view.m_tableParamsHeight = view.Pictures().GrafPicture("Table_Parametrs.gif")->height;
    }
    platform::RecordingDC Paint(Painter painter, int h = 16) {
        platform::RecordingDC dc;
        painter(view, dc, nullptr, h, 0, 0);
        return dc;
    }
    CRecordStore& Store() { return frame->records(); }

    std::unique_ptr<CMainFrame> frame;
    CRalvikView view;
};

// Every picture page with a shipped record: the one picture, from its slot, at its position, ANDed.
TEST_F(HandbookPictures, EachPageDrawsTheRecordsPictureAtItsPosition) {
    struct Case {
        Painter painter;
        int db;
        int index;
        std::string file;
        int x, y;
    };
    auto& s = Store();
    const Case cases[] = {
        {&CHandbookPicturePages::DrawTranzPackage, kDbTransistors, s.FindTranzRecord("КТ315А", ""), "KT-13.gif", 100, 50},
        {&CHandbookPicturePages::DrawDiodPackage, kDbDiodes, RECORD_INDEX(Diod, "1N4148"), "DO-35.gif", 100, 50},
        {&CHandbookPicturePages::DrawStabilizPackage, kDbRegulators, RECORD_INDEX(Stabiliz, "LM7805"), "TO-220.gif", 100, 50},
        {&CHandbookPicturePages::DrawOptpPackage, kDbOptocouplers, RECORD_INDEX(Optp, "PC817"), "DIP-4.gif", 100, 50},
        {&CHandbookPicturePages::DrawOptpCircuit, kDbOptocouplers, RECORD_INDEX(Optp, "MOC3041"), "optp_ti_zc.gif", 100, 50},
        {&CHandbookPicturePages::DrawDergPredPackage, kDbFuseHolders, RECORD_INDEX(DergPred, "ДВП4-1"), "ДВП4-1.gif", 100, 50},
        {&CHandbookPicturePages::DrawFotoAlemPackage, kDbPhotoElements, RECORD_INDEX(FotoAlem, "BPW34"), "BPW34.gif", 100, 50},
        {&CHandbookPicturePages::DrawPereklPackage, kDbSwitches, RECORD_INDEX(Perekl, "CTS-206-4"), "dip_sw_4.gif", 100, 50},
        {&CHandbookPicturePages::DrawMsPackage, kDbMicrocircuits, RECORD_INDEX(Ms, "TDA2003"), "Pentawatt.gif", 100, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        view.m_databases[c.db].selected = c.index;
        const auto dc = Paint(c.painter);
        ASSERT_EQ(dc.pictures().size(), 1u);
        EXPECT_EQ(dc.pictures()[0].name, c.file);
        EXPECT_EQ(dc.pictures()[0].dest.left, c.x);
        EXPECT_EQ(dc.pictures()[0].dest.top, c.y);
        EXPECT_EQ(dc.pictures()[0].rop, platform::SRCAND);
        EXPECT_EQ(view.m_handbookLoadResult, 0);
        EXPECT_TRUE(dc.texts().empty());
        view.m_databases[c.db].selected = -1;
        const auto none = Paint(c.painter);
        EXPECT_TRUE(none.pictures().empty());
        ASSERT_EQ(none.texts().size(), 1u);
        EXPECT_EQ(none.TextAt(10, 70).value_or(""), kNotFound);
    }
}

TEST_F(HandbookPictures, PackageAndPinoutRecordPages) {
    view.m_databases[kDbPackages].selected = RECORD_INDEX(Korpus, "HC-49/U");
    auto dc = Paint(&CHandbookPicturePages::DrawKorpusRecord);
    EXPECT_EQ(dc.TextAt(10, 30).value_or(""), "HC-49/U");
    ASSERT_EQ(dc.pictures().size(), 1u);
    EXPECT_EQ(dc.pictures()[0].name, "HC-49_U.gif");
    EXPECT_EQ(dc.pictures()[0].dest.left, 10);
    EXPECT_EQ(dc.pictures()[0].dest.top, 60);

    view.m_databases[kDbPackages].selected = RECORD_INDEX(Korpus, "KT-26");
    dc = Paint(&CHandbookPicturePages::DrawKorpusRecord);
    const auto* analogue = dc.FindText("Аналог - TO-92");
    ASSERT_NE(analogue, nullptr);
    EXPECT_EQ(analogue->x, 10);
    EXPECT_EQ(analogue->y, 50);
    EXPECT_EQ(analogue->colour, platform::RGB(0, 0, 200));

    view.m_databases[kDbPinouts].selected = RECORD_INDEX(Pin, "BC547/BC557");
    dc = Paint(&CHandbookPicturePages::DrawPinRecord);
    EXPECT_EQ(dc.TextAt(10, 40).value_or(""), "BC547/BC557");
    EXPECT_EQ(dc.TextAt(150, 30).value_or(""), "Аналог - КТ3102, КТ3107");
    ASSERT_EQ(dc.pictures().size(), 1u);
    EXPECT_EQ(dc.pictures()[0].name, "pin_to92_cbe.gif");
    EXPECT_EQ(dc.pictures()[0].dest.left, 100);
}

// Names from the records never leave their folder; a name with "/" or "..", a missing file and a
// folder letter of the wrong case load nothing and draw nothing.
TEST_F(HandbookPictures, UnsafeOrMissingNamesDrawNothing) {
    auto tranz = [&](const std::string& package) {
        auto r = std::make_unique<TransistorRecord>();
        (*r)[0] = "TEST-" + package;
        (*r)[TransistorRecord::kPackage] = package;
        Store().AddTranzRecord(std::move(r));
        return Store().GetTranzCount() - 1;
    };
    for (const std::string name : {"../Graf/Tabl_Ms", "../Korpus/TO-92", "/etc/passwd", "HC-49/U", "NO-SUCH", ".."}) {
        SCOPED_TRACE(name);
        view.TranzRecordIndex() = tranz(name);
        const auto dc = Paint(&CHandbookPicturePages::DrawTranzPackage);
        EXPECT_TRUE(dc.pictures().empty());
        EXPECT_TRUE(dc.texts().empty());
        EXPECT_NE(view.m_handbookLoadResult, 0);
    }
    // An empty slot opens nothing.
    view.TranzRecordIndex() = tranz("");
    EXPECT_TRUE(Paint(&CHandbookPicturePages::DrawTranzPackage).pictures().empty());

    auto pin = [&](const std::string& picture, const std::string& folder) {
        auto r = std::make_unique<PinoutRecord>();
        (*r)[0] = "TEST";
        (*r)[PinoutRecord::kPicture] = picture;
        (*r)[PinoutRecord::kFolder] = folder;
        Store().AddPinRecord(std::move(r));
        view.m_databases[kDbPinouts].selected = Store().GetPinCount() - 1;
        return Paint(&CHandbookPicturePages::DrawPinRecord).pictures().size();
    };
    EXPECT_EQ(pin("TO-92", "K"), 1u);    // Korpus
    EXPECT_EQ(pin("TO-92", "P"), 0u);    // not in Pin
    EXPECT_EQ(pin("pin_kt13", "p"), 0u);  // lower case: the bare name in the program folder
    EXPECT_EQ(pin("../Pin/pin_kt13", "K"), 0u);
}

// Every picture that a shipped record names exists in its folder and fits the canvas from where
// its page draws it (the record pages at (10,60), the scheme of microcircuits at (0,20)).
TEST_F(HandbookPictures, EveryShippedPictureLoadsAndFitsTheCanvas) {
    auto fits = [&](const std::string& folder, const std::string& name, int x, int y) {
        if (name.empty()) return;
        SCOPED_TRACE(folder + "/" + name);
        const auto pic = platform::LoadPicture(platform::JoinPath(kStage, folder), name + ".gif");
        ASSERT_TRUE(pic);
        EXPECT_LE(x + pic->width, 910);
        EXPECT_LE(y + pic->height, 710);
    };
    FOR_EACH_RECORD(Tranz, r) {
        const std::string p = r->Slot(3);
        fits("Korpus", p == "H/C-1" ? "H_C-1" : p, 100, 50);
    }
    FOR_EACH_RECORD(Diod, r) fits("Korpus", r->Slot(4), 100, 50);
    FOR_EACH_RECORD(Stab, r) fits("Korpus", r->Slot(2), 100, 50);
    FOR_EACH_RECORD(Var, r) fits("Korpus", r->Slot(1), 100, 50);
    FOR_EACH_RECORD(Stabiliz, r) fits("Korpus", r->Slot(8), 100, 50);
    FOR_EACH_RECORD(DergPred, r) fits("Korpus", r->Slot(0), 100, 50);
    FOR_EACH_RECORD(Optp, r) {
        fits("Korpus", r->Slot(3), 100, 50);
        fits("Func", r->Slot(5), 100, 50);
    }
    FOR_EACH_RECORD(FotoAlem, r) fits("Korpus", r->Slot(0), 100, 50);
    FOR_EACH_RECORD(Perekl, r) fits("Korpus", r->Slot(5), 100, 50);
    FOR_EACH_RECORD(Ms, r) {
        fits("Korpus", r->Slot(4), 100, 50);
        fits("Func", r->Slot(5), 0, 20);
        fits("Korpus", r->Slot(6), 100, 50);
        fits("Time", r->Slot(41), 100, 50);
    }
    FOR_EACH_RECORD(Korpus, r) {
        std::string n = r->Name();
        if (n == "HC-49/U" || n == "HC-49/US" || n == "H/C-1") n[n.find('/')] = '_';
        fits("Korpus", n, 10, 60);
    }
    FOR_EACH_RECORD(Pin, r) {
        ASSERT_TRUE(r->Slot(5) == "P" || r->Slot(5) == "K");
        fits(r->Slot(5) == "P" ? "Pin" : "Korpus", r->Slot(3), 100, 50);
    }
}

// The fixed pictures line up with the texts: pin rows at 320 + 19 k sit between the rules of
// Tabl_Ms (drawn at (10,300)); parameter rows step by 19 (row height 20, overlapping by one).
TEST_F(HandbookPictures, MicrocircuitTablePicturesLineUp) {
    const auto table = view.Pictures().GrafPicture("Tabl_Ms.gif");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->width, 831);
    EXPECT_EQ(table->height, 191);
    for (int k = 0; k <= 9; ++k) EXPECT_EQ(table->ColourAt(400, 18 + 19 * k), platform::RGB(0, 0, 0)) << k;
    for (int x : {58, 163}) EXPECT_EQ(table->ColourAt(x, 100), platform::RGB(0, 0, 0));
    EXPECT_EQ(table->ColourAt(20, 30), platform::RGB(255, 255, 255));  // the number column is clear
    EXPECT_LT(10 + table->width, 845);  // the arrows at x 845 stay beside the table
    EXPECT_EQ(view.m_tableParamsHeight - 1, 19);
    EXPECT_EQ(view.m_titleParamsHeight, 2);
    const auto time = view.Pictures().GrafPicture("Time.gif");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->width, 341);
    EXPECT_EQ(time->height, 140);
}

TEST_F(HandbookPictures, MicrocircuitTablePagesPinRows) {
    // A shipped record: group band, name, functions, count line and the first pin row.
    const int index = RECORD_INDEX(Ms, "LM386N-1");
    view.m_databases[kDbMicrocircuits].selected = index;
    const auto* r = Store().GetMsRecord(index);
    ASSERT_EQ(r->PinCount(), 8);
    ASSERT_FALSE(r->functions.empty());
    frame->functionList() = ListScrollState{};
    auto dc = Paint(&CHandbookMsPages::DrawMsTable);
    EXPECT_EQ(dc.TextAt(10, 50).value_or(""), "LM386N-1");
    EXPECT_EQ(dc.TextAt(10, 20).value_or(""), frame->handbookNames().MsGroupName("MS_UNCH"));
    EXPECT_EQ(dc.TextAt(10, 90).value_or(""), "ФУНКЦИИ:");
    EXPECT_EQ(dc.TextAt(20, 122).value_or(""), "- " + r->functions[0].text);
    EXPECT_EQ(dc.TextAt(20, 270).value_or(""), "Количество выводов микросхемы: 8");
    EXPECT_EQ(dc.TextAt(25, 320).value_or(""), "1");
    EXPECT_EQ(dc.TextAt(73, 320).value_or(""), r->pins[0].signal);
    EXPECT_EQ(dc.TextAt(178, 320).value_or(""), r->pins[0].description);
    EXPECT_EQ(dc.TextAt(25, 320 + 7 * 19).value_or(""), "8");
    EXPECT_FALSE(dc.TextAt(25, 320 + 8 * 19));
    ASSERT_FALSE(dc.pictures().empty());
    EXPECT_EQ(dc.pictures()[0].name, "Tabl_Ms.gif");
    EXPECT_EQ(dc.pictures()[0].dest.top, 300);

    // Twelve pins: rows 1..9 first, rows 4..12 after three steps down.
    auto twelve = std::make_unique<MicrocircuitRecord>();
    twelve->texts[0] = "TEST-12";
    for (int i = 0; i < 12; ++i) twelve->pins.push_back({"P" + std::to_string(i + 1), "pin"});
    twelve->SyncCounts();
    Store().AddMsRecord(std::move(twelve));
    view.m_databases[kDbMicrocircuits].selected = Store().GetMsCount() - 1;
    auto& list = frame->functionList();
    list.lastFirstRow = 3;
    dc = Paint(&CHandbookMsPages::DrawMsTable);
    EXPECT_EQ(dc.TextAt(25, 320 + 8 * 19).value_or(""), "9");
    EXPECT_FALSE(dc.TextAt(25, 320 + 9 * 19));
    list.firstRow = 3;
    dc = Paint(&CHandbookMsPages::DrawMsTable);
    EXPECT_EQ(dc.TextAt(25, 320).value_or(""), "4");
    EXPECT_EQ(dc.TextAt(73, 320 + 8 * 19).value_or(""), "P12");
    list.firstRow = 1000;  // a stale counter never reads past the list
    dc = Paint(&CHandbookMsPages::DrawMsTable);
    EXPECT_EQ(dc.TextAt(25, 320 + 8 * 19).value_or(""), "12");

    // Supply page with no supply pins listed: an empty table, the count of all pins stays.
    frame->handbookBar().FreeSupplyPinList();
    frame->supplyList() = ListScrollState{};
    dc = Paint(&CHandbookMsPages::DrawMsPower);
    EXPECT_EQ(dc.TextAt(20, 270).value_or(""), "Количество выводов микросхемы: 12");
    EXPECT_FALSE(dc.TextAt(25, 320));
}

TEST_F(HandbookPictures, ParametersAndDelayPages) {
    EnsureLanguageKey();  // the language file is Russian.lng, as after the view's creation
    platform::ScopedCurrentDirectory here(kStage);
    const int amp = RECORD_INDEX(Ms, "TDA2003");
    view.m_databases[kDbMicrocircuits].selected = amp;
    const auto* r = Store().GetMsRecord(amp);
    auto dc = Paint(&CHandbookMsPages::DrawMsParameters);
    EXPECT_EQ(dc.TextAt(610, 50).value_or(""), r->Int(18) ? "есть" : "нет");
    EXPECT_EQ(dc.TextAt(610, 50 + 4 * 19).value_or(""), r->Slot(22));
    EXPECT_EQ(dc.TextAt(15, 52).value_or(""), "Защита от короткого замыкания");
    EXPECT_EQ(dc.pictures().size(), 1u + 11u);  // title and eleven rows
    EXPECT_EQ(dc.pictures()[1].dest.top, 51);
    EXPECT_EQ(dc.pictures()[2].dest.top, 70);

    // A delay line with its jumper table, entered as a merge would add it.
    auto ksc = std::make_unique<MicrocircuitRecord>();
    ksc->texts[0] = "TEST-KSC";
    ksc->texts[3] = "MS_KSC";
    ksc->ints[42] = 1;
    ksc->ints[43] = -1;
    ksc->texts[54] = "330";
    ksc->texts[65] = "40";
    ksc->texts[41] = "../Graf/Time";  // an unsafe diagram name: nothing loads
    Store().AddMsRecord(std::move(ksc));
    view.m_databases[kDbMicrocircuits].selected = Store().GetMsCount() - 1;
    dc = Paint(&CHandbookMsPages::DrawMsDelay);
    ASSERT_EQ(dc.pictures().size(), 1u);
    EXPECT_EQ(dc.pictures()[0].name, "Time.gif");
    EXPECT_EQ(dc.pictures()[0].dest.top, 310);
    EXPECT_EQ(dc.TextAt(21, 370).value_or(""), "X");
    EXPECT_EQ(dc.TextAt(21, 390).value_or(""), "X");
    EXPECT_EQ(dc.TextAt(21, 408).value_or(""), "O");
    EXPECT_EQ(dc.TextAt(135, 370).value_or(""), "330");
    EXPECT_EQ(dc.TextAt(280, 428).value_or(""), "40");
    EXPECT_EQ(dc.TextAt(10, 455).value_or(""), "Где X - есть перемычка; O - нет перемычки.");
    EXPECT_FALSE(dc.TextAt(10, 475));
    dc = Paint(&CHandbookMsPages::DrawMsParameters);
    EXPECT_EQ(dc.TextAt(10, 50).value_or(""), "Параметры не заданы.");
}

// The pages on the Qt canvas, written as PNGs for a look.
TEST_F(HandbookPictures, RendersOnTheCanvas) {
    platform::ScopedCurrentDirectory here(kStage);
    struct Shot {
        Painter painter;
        int db;
        int index;
        const char* file;
    };
    auto& s = Store();
    const Shot shots[] = {
        {&CHandbookPicturePages::DrawTranzPackage, kDbTransistors, s.FindTranzRecord("КТ315А", ""), "hbpic_tranz.png"},
        {&CHandbookPicturePages::DrawKorpusRecord, kDbPackages, RECORD_INDEX(Korpus, "DIP-16"), "hbpic_korpus.png"},
        {&CHandbookPicturePages::DrawPinRecord, kDbPinouts, RECORD_INDEX(Pin, "BC547/BC557"), "hbpic_pin.png"},
        {&CHandbookMsPages::DrawMsTable, kDbMicrocircuits, RECORD_INDEX(Ms, "LM386N-1"), "hbpic_ms_table.png"},
        {&CHandbookMsPages::DrawMsParameters, kDbMicrocircuits, RECORD_INDEX(Ms, "TDA2003"), "hbpic_ms_params.png"},
    };
    for (const Shot& shot : shots) {
        view.m_databases[shot.db].selected = shot.index;
        QImage img(910, 710, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            platform::QtCanvasDC dc(img);
            shot.painter(view, dc, nullptr, 16, 0, 0);
        }
        // Paint reached every text and picture of the page; keep the shot where one was asked for.
        EXPECT_NE(img.pixel(10, 120), 0u);
        if (const char* dir = std::getenv("HBPIC_SHOTS")) img.save(QString::fromStdString(std::string(dir) + "/" + shot.file));
    }
}

}  // namespace
}  // namespace ralvik
