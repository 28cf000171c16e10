// A view on the inductor or capacitor colour screen, driven as a user drives it: mouse moves and
// clicks at canvas points, texts and shapes read back from a recording device context. The texts
// come from a small language file of the test's own.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/notifier.h"
#include "platform/picture.h"
#include "platform/recording_dc.h"
#include "view/ralvikview.h"

namespace ralvik::test {

enum Colour { Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White };

struct CountingHost : platform::Host {
    int invalidations = 0;
    void Invalidate() override { ++invalidations; }
    int RunDialog(const std::string&) override { return platform::IDCANCEL; }
};

class ColourScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetHost(&host);
        const auto dir = std::filesystem::temp_directory_path() /
                         ("ralvik-indcap-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        const auto lng = dir / "test.lng";
        std::ofstream(lng) << "[TITLE]\nDETERMINATION_NOMINAL_INDUCTANCES=Определение номинала индуктивности:\n"
                              "DETERMINATION_NOMINAL_CAPACITOR=Определение номинала конденсатора:\n"
                              "COLOUR_MARKING=цветовая маркировка\nMARKING_3_X=3 метки,\nMARKING_4_X=4 метки,\n"
                              "MARKING_5_I=5 меток,\nMARKING_6_I=6 меток,\n[MESSAGES_PROGRAM]\nMP_RESULT=Результат:\n";
        view.m_texts.Load(lng.string());
        folder = dir;
        // The strips and arrow bitmaps exist (empty files) so that the decoder below is asked for them.
        std::filesystem::create_directories(dir / "Graf");
        std::filesystem::create_directories(dir / "Res");
        for (const char* f : {"Vid_LC_3.gif", "Vid_LC_4.gif", "Vid_Kond_G2_3.gif", "Vid_Kond_G2_4.gif",
                              "Vid_Kond_G2_5.gif", "Vid_Kond_G2_6.gif"})
            std::ofstream(dir / "Graf" / f) << "";
        for (int id = 285; id <= 292; ++id) std::ofstream(dir / "Res" / (std::to_string(id) + ".bmp")) << "";
        // Blank pictures of the real sizes: the variant strips give the grid its rows, the
        // arrows their hit boxes.
        platform::SetPictureDecoder([](const std::string& path) {
            const std::string name = std::filesystem::path(path).filename().string();
            auto blank = [&](int w, int h) {
                auto pic = std::make_shared<platform::Picture>();
                pic->name = name;
                pic->width = w;
                pic->height = h;
                pic->pixels.assign(static_cast<std::size_t>(w) * h, 0xFFFFFFFFu);
                return platform::PicturePtr(pic);
            };
            const std::pair<const char*, int> strips[] = {{"Vid_LC_3.gif", 2},      {"Vid_LC_4.gif", 3},
                                                          {"Vid_Kond_G2_3.gif", 1}, {"Vid_Kond_G2_4.gif", 7},
                                                          {"Vid_Kond_G2_5.gif", 3}, {"Vid_Kond_G2_6.gif", 1}};
            for (const auto& [file, rows] : strips)
                if (name == file) return blank(130, 72 * rows);
            if (name.size() == 7 && name.ends_with(".bmp") && name >= "285.bmp" && name <= "292.bmp") return blank(17, 17);
            return blank(10, 10);
        });
        previous = platform::CurrentDirectory();
        platform::SetCurrentDirectory(dir.string());
        platform::SetProgramFolder(dir.string());
        view.PreCreateWindow();
        view.m_screen = kScreenIdentify;
    }
    void TearDown() override {
        platform::SetCurrentDirectory(previous);
        platform::SetProgramFolder("");
        platform::SetPictureDecoder(nullptr);
        platform::SetHost(nullptr);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::string previous;

    void Move(int x, int y) { view.OnMouseMove(0, {x, y}); }
    void Click(int x, int y) {
        Move(x, y);
        view.OnLButtonDown(0, {x, y});
        view.OnLButtonUp(0, {x, y});
    }
    // The palette: one column of 72 x 19 cells at (118, 109).
    static platform::CPoint CellCentre(int cell) { return {154, 109 + 19 * cell + 9}; }
    void ClickColour(int cell) { Click(CellCentre(cell).x, CellCentre(cell).y); }
    void ClickColours(const std::vector<int>& cells) {
        for (int c : cells) ClickColour(c);
    }
    // A cell of the variant grid at (640, 65), 130 x 72; cells below the five visible rows are
    // reached with the down arrow, as a user does.
    void ClickBody(int cell) {
        Click(640 + 65, 65 + 72 * std::min(cell, 4) + 36);
        for (int i = 4; i < cell; ++i) Click(view.m_downArrow.left + 8, view.m_downArrow.top + 8);
    }

    platform::RecordingDC Paint() {
        platform::RecordingDC dc;
        view.DrawAll(dc, 16, 0);
        return dc;
    }
    // A shape of that kind and bounds, or nullptr.
    static const platform::RecordedShape* FindShape(const platform::RecordingDC& dc, platform::RecordedShape::Kind kind,
                                                    const platform::CRect& r) {
        for (const auto& s : dc.shapes())
            if (s.kind == kind && s.rect.left == r.left && s.rect.top == r.top && s.rect.right == r.right &&
                s.rect.bottom == r.bottom)
                return &s;
        return nullptr;
    }

    CountingHost host;
    platform::RecordingNotifier notifier;
    CRalvikView view;
};

}  // namespace ralvik::test
