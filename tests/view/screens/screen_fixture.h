// A view on an identification screen, driven as a user drives it: mouse moves and clicks at
// canvas points, texts and shapes read back from a recording device context. The texts come from
// a small language file of the test's own, written into a data folder of the test's own, so the
// result lines do not depend on the shipped translations.
//
// ScreenTest holds what every family shares; each family's fixture below names its data folder,
// gives its language file and adds what only its screens need (the handbook frame of the
// transistor screens, the blank pictures of the colour screens, the colour-code tables of the
// diode screens, the coordinates of its palettes and lists).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/mainfrm.h"
#include "marking/marktable.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/notifier.h"
#include "platform/picture.h"
#include "platform/recording_dc.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"
#include "view/screens/dsv_screens.h"
#include "view/screens/sod_screen.h"
#include "view/screens/transistor_screen.h"
#include "view/screens/entry_undo.h"

namespace ralvik::test {

// A host that counts repaint requests and answers dialogs by a script (cancel without one).
struct ScriptedHost : platform::Host {
    int invalidations = 0;
    std::function<int(const std::string&)> dialog;
    void Invalidate() override { ++invalidations; }
    int RunDialog(const std::string& name) override { return dialog ? dialog(name) : platform::IDCANCEL; }
};

// The cells of the screens' palettes and lists, at their middles. A palette is one column of
// 72 x 19 cells at x 118 (the mark or dot palette from y 84, the band palette from y 109); a list
// or keypad has columns 72 pixels wide from x 10 and rows 19 pixels high from top.
inline platform::CPoint PaletteCell(int top, int cell) { return {154, top + 19 * cell + 9}; }
inline platform::CPoint ListCell(int top, int column, int row) { return {10 + 72 * column + 36, top + 19 * row + 9}; }

// A fixture whose tests share a frame that holds the handbook's records of the staged data
// folder, loaded once for the suite, so the record look-up is the real one.
template <class Base>
class WithStagedFrame : public Base {
protected:
    using Base::Base;
    static void SetUpTestSuite() {
        frame = new CMainFrame;
        frame->records().LoadAllBasesFrom(std::string(RALVIK_STAGE_DIR) + "/Base");
    }
    static void TearDownTestSuite() {
        delete frame;
        frame = nullptr;
    }
    static inline CMainFrame* frame = nullptr;
};

class ScreenTest : public ::testing::Test {
protected:
    // family names the data folder (ralvik-<family>-<pid>-<test>); texts is the language file.
    ScreenTest(std::string family, std::string texts) : family_(std::move(family)), texts_(std::move(texts)) {}

    void SetUp() override {
        platform::SetHost(&host);
        dir = std::filesystem::temp_directory_path() /
              ("ralvik-" + family_ + "-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "test.lng") << texts_;
        view.m_texts.Load((dir / "test.lng").string());
        PrepareView();
        view.m_screen = kScreenIdentify;
    }
    void TearDown() override {
        if (staged_) {
            platform::SetCurrentDirectory(previous_);
            platform::SetProgramFolder("");
            platform::SetPictureDecoder(nullptr);
        }
        platform::SetHost(nullptr);
        std::filesystem::remove_all(dir);
    }
    // A family's own set-up, after the texts and before the identification screen is chosen.
    virtual void PrepareView() {}

    // Runs the view from the data folder (current and program folder), its pictures decoded by
    // decoder, and lets it load them as at start.
    void RunFromDataFolder(platform::PictureDecoder decoder) {
        platform::SetPictureDecoder(std::move(decoder));
        previous_ = platform::CurrentDirectory();
        staged_ = true;
        platform::SetCurrentDirectory(dir.string());
        platform::SetProgramFolder(dir.string());
        view.PreCreateWindow();
    }
    // A blank (white) picture of that name and size.
    static platform::PicturePtr BlankPicture(const std::string& name, int w, int h) {
        auto pic = std::make_shared<platform::Picture>();
        pic->name = name;
        pic->width = w;
        pic->height = h;
        pic->pixels.assign(static_cast<std::size_t>(w) * h, 0xFFFFFFFFu);
        return pic;
    }

    void Move(int x, int y) { view.OnMouseMove(0, {x, y}); }
    void Press(int x, int y) {
        view.OnLButtonDown(0, {x, y});
        view.OnLButtonUp(0, {x, y});
    }
    void Click(int x, int y) {
        Move(x, y);
        Press(x, y);
    }
    void Click(platform::CPoint p) { Click(p.x, p.y); }
    static platform::CPoint CellCentre(int cell) { return PaletteCell(109, cell); }
    void ClickColour(int cell) { Click(CellCentre(cell)); }
    void ClickMark(int row) { Click(PaletteCell(84, row)); }
    void HoverMark(int row) { Move(PaletteCell(84, row).x, PaletteCell(84, row).y); }
    // The keypad starts at y 84.
    static int KeyX(int column) { return ListCell(84, column, 0).x; }
    static int KeyY(int row) { return ListCell(84, 0, row).y; }
    void ClickKey(int column, int row) { Click(ListCell(84, column, row)); }

    platform::RecordingDC Paint() {
        platform::RecordingDC dc;
        view.DrawAll(dc, 16, 0);
        return dc;
    }
    std::optional<std::string> LineAt(int y) { return Paint().TextAt(10, y); }
    std::optional<std::string> ResultLine() { return LineAt(480); }

    static bool SameRect(const platform::CRect& a, const platform::CRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    // A shape of that kind and bounds, or nullptr.
    static const platform::RecordedShape* FindShape(const platform::RecordingDC& dc, platform::RecordedShape::Kind kind,
                                                    const platform::CRect& r) {
        for (const auto& s : dc.shapes())
            if (s.kind == kind && SameRect(s.rect, r)) return &s;
        return nullptr;
    }
    // The hatched key: the XORed rectangle from its top-left point, or none.
    static std::optional<platform::CRect> Hatch(const platform::RecordingDC& dc) {
        for (const auto& s : dc.shapes())
            if (s.kind == platform::RecordedShape::Rect && s.rop2 == platform::R2_XORPEN) return s.rect;
        return std::nullopt;
    }
    static bool Filled(const platform::RecordingDC& dc, const platform::CRect& r, platform::COLORREF colour) {
        for (const auto& s : dc.shapes())
            if ((s.kind == platform::RecordedShape::Fill || s.kind == platform::RecordedShape::Rect) &&
                SameRect(s.rect, r) && s.brush.colour == colour)
                return true;
        return false;
    }

    std::filesystem::path dir;
    ScriptedHost host;
    platform::RecordingNotifier notifier;
    CRalvikView view;

private:
    std::string family_;
    std::string texts_;
    std::string previous_;
    bool staged_ = false;
};

// Resistor screens: colour bands, code marking and chip codes.
class ResistorScreenTest : public ScreenTest {
protected:
    ResistorScreenTest()
        : ScreenTest("resist",
                     "[TITLE]\nDETERMINATION_NOMINAL_RESISTOR=Определение номинала резистора:\n"
                     "COLOUR_MARKING=цветовая маркировка\nCODE_MARKING=кодовая маркировка\n"
                     "MARKING_4_X=4 метки,\n[MESSAGES_PROGRAM]\nMP_RESULT=Результат:\n"
                     "MP_BOURNS_M3=M3\nMP_BOURNS_M3_IN=M3IN\nMP_BOURNS_M4=M4\n"
                     "[MESSAGEBOX]\nattention=Внимание\n") {}
};

// Capacitor code marking and SMD capacitor screens.
class CapCodeTest : public ScreenTest {
protected:
    CapCodeTest()
        : ScreenTest("capcode",
                     "[TITLE]\nDETERMINATION_NOMINAL_CAPACITOR=Определение номинала конденсатора:\n"
                     "CODE_MARKING=кодовая маркировка\nMARKING_3_X=3 метки,\n"
                     "DETERMINATION_CHIP=Определение номинала чип\nCAPACITOR=конденсатора\nSMD=SMD:\n"
                     "ON_MARKING_2_X=по 2 знакам,\nON_MARKING_3_X=по 3 знакам,\nON_MARKING_4_X=по 4 знакам,\n"
                     "typebody=Тип корпуса\n[MESSAGES_PROGRAM]\nMP_RESULT=Результат:\n") {}
    void Undo() {
        platform::CmdUI ui;
        view.EntryUndo().OnUpdateCancelColour(ui);
        view.EntryUndo().OnCancelColour();
    }
};

// Rows of the band palette of the inductor and capacitor colour screens.
namespace bands {
enum Colour { Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White };
}  // namespace bands

// Inductor and capacitor colour screens. The variant strips and arrow bitmaps exist (empty files)
// so that the decoder is asked for them, and it gives blank pictures of the real sizes: the
// strips give the variant grid its rows, the arrows their hit boxes.
class ColourScreenTest : public ScreenTest {
protected:
    ColourScreenTest()
        : ScreenTest("indcap",
                     "[TITLE]\nDETERMINATION_NOMINAL_INDUCTANCES=Определение номинала индуктивности:\n"
                     "DETERMINATION_NOMINAL_CAPACITOR=Определение номинала конденсатора:\n"
                     "COLOUR_MARKING=цветовая маркировка\nMARKING_3_X=3 метки,\nMARKING_4_X=4 метки,\n"
                     "MARKING_5_I=5 меток,\nMARKING_6_I=6 меток,\n[MESSAGES_PROGRAM]\nMP_RESULT=Результат:\n") {}
    void PrepareView() override {
        std::filesystem::create_directories(dir / "Graf");
        std::filesystem::create_directories(dir / "Res");
        for (const auto& [file, rows] : kStrips) std::ofstream(dir / "Graf" / file) << "";
        for (int id = 285; id <= 292; ++id) std::ofstream(dir / "Res" / (std::to_string(id) + ".bmp")) << "";
        RunFromDataFolder([](const std::string& path) {
            const std::string name = std::filesystem::path(path).filename().string();
            for (const auto& [file, rows] : kStrips)
                if (name == file) return BlankPicture(name, 130, 72 * rows);
            if (name.size() == 7 && name.ends_with(".bmp") && name >= "285.bmp" && name <= "292.bmp")
                return BlankPicture(name, 17, 17);
            return BlankPicture(name, 10, 10);
        });
    }
    void ClickColours(const std::vector<int>& cells) {
        for (int c : cells) ClickColour(c);
    }
    // A cell of the variant grid at (640, 65), 130 x 72; cells below the five visible rows are
    // reached with the down arrow, as a user does.
    void ClickBody(int cell) {
        Click(640 + 65, 65 + 72 * std::min(cell, 4) + 36);
        for (int i = 4; i < cell; ++i) Click(view.m_downArrow.left + 8, view.m_downArrow.top + 8);
    }

    // The variant strips and their rows.
    static constexpr std::pair<const char*, int> kStrips[] = {{"Vid_LC_3.gif", 2},      {"Vid_LC_4.gif", 3},
                                                              {"Vid_Kond_G2_3.gif", 1}, {"Vid_Kond_G2_4.gif", 7},
                                                              {"Vid_Kond_G2_5.gif", 3}, {"Vid_Kond_G2_6.gif", 1}};
};

// Transistor and chip-diode screens, with the staged handbook's transistor records. The sample
// pictures' sizes are those the picture generator draws (a test of the pictures checks them
// against the files).
class TranzScreenTest : public WithStagedFrame<ScreenTest> {
protected:
    TranzScreenTest()
        : WithStagedFrame("tranz",
                     "[TITLE]\nDETERMINATION_TYPE_TRANSISTOR=Определение типа транзистора\n"
                     "SERIESES_81x=по маркировке серии 81x\nSERIESES_3x=по маркировке серии 3x\n"
                     "ON_2x_POINT_COLOR_MARKING=по 2-точечной цветовой маркировке\n"
                     "DETERMINATION_TYPE_DIODE_SOD_80=Определение типа диода в корпусе SOD-80:\n"
                     "DETERMINATION_TYPE_DIODE_SOD_123=Определение типа диода в корпусе SOD-123:\n"
                     "MARKING_1_O=1 метка,\nCOLOUR_MARKING=цветовая маркировка\n"
                     "[MESSAGES_PROGRAM]\nMP_RESULT=Результат:\nMP_DETERMINATION=Определение:\n") {}
    void PrepareView() override {
        view.SetFrame(frame);
        // What the picture loading measures at start (see the generator).
        view.TransistorScreen().SamplePicture(kVarNonStdColour) = {405, 366, 9};
        view.TransistorScreen().SamplePicture(kVarNonStdCode) = {360, 366, 8};
        view.TransistorScreen().SamplePicture(kVarMixed) = {225, 244, 5};
        view.SodScreen().SetSamplePicture({327, 166, 3});
    }

    // The lists start at y 83, the dot palette is the mark palette.
    void ClickList(int column, int row) { Click(ListCell(83, column, row)); }
    void ClickDot(int row) { ClickMark(row); }
    // A sample cell of the grid at (10, 40).
    void ClickSample(int cell, int columns, int w, int h) {
        Click(10 + (cell % columns) * w + w / 2, 40 + (cell / columns) * h + h / 2);
    }
    // The index the handbook gives for a name, checked to be a real record of that name.
    static int RecordOf(const std::string& name) {
        const CRecordStore& r = frame->records();
        const int i = r.FindTranzRecord(name, "");
        if (i >= 0) {
            EXPECT_EQ(r.GetTranzRecord(i)->Name(), name);
        }
        return i;
    }
};

// Rows of the mark palette (rgb_dsv) and of the band palettes (rgb_rez) of the diode screens.
namespace dsv_rows {
enum Dsv { Blue, Grey, Yellow, White, Green, Black, Orange, Red, LightBlue };
enum Rez { RSilver, RGold, RBlack, RBrown, RRed, ROrange, RYellow, RGreen, RBlue, RViolet, RGrey, RWhite };
}  // namespace dsv_rows

struct CodRow {
    const char* type;
    const char* c1;
    const char* c2;
    const char* c3;
    int bodyVariant;
};

// Diode, zener and varicap screens. The colour-code tables are written by the test (ralvik's own
// writer), so the look-ups do not depend on the shipped rows.
class DsvScreenTest : public ScreenTest {
protected:
    DsvScreenTest()
        : ScreenTest("dsv",
                     "[TITLE]\nDETERMINATION_TYPE_DIODE=Определение типа диода:\nMARKING_1_O=1 метка,\n"
                     "MARKING_2_X=2 метки,\nMARKING_3_X=3 метки,\nCOLOUR_MARKING=цветовая маркировка\n"
                     "POINT_COLOUR_MARKING=точечная цветовая маркировка\nSTANDART_PROEL=стандарт PRO ELECTRON\n"
                     "DETERMINATION_TYPE_STABILITRON=Определение типа стабилитрона:\n"
                     "DETERMINATION_TYPE_STABILITRON_JIS_C_7012=Определение типа стабилитрона по JIS-C-7012:\n"
                     "DETERMINATION_TYPE_VARIKAPA=Определение типа варикапа:\ntypebody=Тип корпуса\n"
                     "[MESSAGES_PROGRAM]\nMP_RESULT=Результат:\nMP_DETERMINATION=Определение:\n"
                     "MP_IMPORTANCE_NOT_FOUND=Тип не найден\n") {}

    // Writes fileName with rows into the test folder and loads it into the view.
    void LoadTable(const std::string& fileName, const std::vector<CodRow>& rows) {
        ColourCodeTable table;
        table.header1 = "test";
        table.header2 = fileName;
        for (const CodRow& r : rows) {
            auto row = std::make_unique<MarkTableEntry>();
            row->typeName = r.type;
            row->markColour1 = r.c1;
            row->markColour2 = r.c2;
            row->markColour3 = r.c3;
            row->bodyVariant = r.bodyVariant;
            table.rows.push_back(std::move(row));
        }
        table.count = static_cast<std::int32_t>(table.rows.size());
        platform::ArchiveWriter out;
        WriteColourCodeTable(out, table);
        ASSERT_TRUE(platform::SaveFileAtomic((dir / fileName).string(), out.bytes()));
        platform::ScopedCurrentDirectory here(dir.string());
        if (fileName == "Diod.cod") view.DsvScreens().LoadDiodCodes();
        if (fileName == "Stab.cod") view.DsvScreens().LoadStabCodes();
        if (fileName == "Var.cod") view.DsvScreens().LoadVarCodes();
    }
    void ClickBand(int row) { ClickColour(row); }
};

}  // namespace ralvik::test
