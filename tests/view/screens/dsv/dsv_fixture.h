// A view on the diode, zener and varicap screens, driven as a user drives it: mouse moves and
// clicks at canvas points, texts and fills read back from a recording device context. The texts
// come from a small language file of the test's own; the colour-code tables are written by the
// test (ralvik's own writer), so the lookups do not depend on the shipped rows.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "marking/marktable.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/notifier.h"
#include "platform/recording_dc.h"
#include "view/ralvikview.h"
#include "view/screens/dsv_screens.h"

namespace ralvik::test {

struct CountingHost : platform::Host {
    int invalidations = 0;
    void Invalidate() override { ++invalidations; }
    int RunDialog(const std::string&) override { return platform::IDCANCEL; }
};

// rgb_dsv rows of the mark palette and rgb_rez rows of the band palettes.
enum Dsv { Blue, Grey, Yellow, White, Green, Black, Orange, Red, LightBlue };
enum Rez { RSilver, RGold, RBlack, RBrown, RRed, ROrange, RYellow, RGreen, RBlue, RViolet, RGrey, RWhite };

struct CodRow {
    const char* type;
    const char* c1;
    const char* c2;
    const char* c3;
    int bodyVariant;
};

class DsvScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetHost(&host);
        dir = std::filesystem::temp_directory_path() /
              ("ralvik-dsv-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "test.lng")
            << "[TITLE]\nDETERMINATION_TYPE_DIODE=Определение типа диода:\nMARKING_1_O=1 метка,\n"
               "MARKING_2_X=2 метки,\nMARKING_3_X=3 метки,\nCOLOUR_MARKING=цветовая маркировка\n"
               "POINT_COLOUR_MARKING=точечная цветовая маркировка\nSTANDART_PROEL=стандарт PRO ELECTRON\n"
               "DETERMINATION_TYPE_STABILITRON=Определение типа стабилитрона:\n"
               "DETERMINATION_TYPE_STABILITRON_JIS_C_7012=Определение типа стабилитрона по JIS-C-7012:\n"
               "DETERMINATION_TYPE_VARIKAPA=Определение типа варикапа:\ntypebody=Тип корпуса\n"
               "[MESSAGES_PROGRAM]\nMP_RESULT=Результат:\nMP_DETERMINATION=Определение:\n"
               "MP_IMPORTANCE_NOT_FOUND=Тип не найден\n";
        view.m_texts.Load((dir / "test.lng").string());
        view.m_screen = kScreenIdentify;
    }
    void TearDown() override {
        platform::SetHost(nullptr);
        std::filesystem::remove_all(dir);
    }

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

    void Move(int x, int y) { view.OnMouseMove(0, {x, y}); }
    void Click(int x, int y) {
        Move(x, y);
        view.OnLButtonDown(0, {x, y});
        view.OnLButtonUp(0, {x, y});
    }
    // The mark palette: nine rows from y 84; the band palettes: twelve rows from y 109.
    void ClickMark(int row) { Click(154, 84 + 19 * row + 9); }
    void ClickBand(int row) { Click(154, 109 + 19 * row + 9); }
    void HoverMark(int row) { Move(154, 84 + 19 * row + 9); }

    platform::RecordingDC Paint() {
        platform::RecordingDC dc;
        view.DrawAll(dc, 16, 0);
        return dc;
    }
    std::optional<std::string> LineAt(int y) { return Paint().TextAt(10, y); }

    std::filesystem::path dir;
    CountingHost host;
    platform::RecordingNotifier notifier;
    CRalvikView view;
};

}  // namespace ralvik::test
