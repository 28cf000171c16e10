// A view driven as a user drives it on the capacitor code and SMD capacitor screens: mouse moves
// and clicks at canvas points, texts read back from a recording device context. The texts come
// from a small language file of the test's own.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/notifier.h"
#include "platform/recording_dc.h"
#include "view/ralvikview.h"

namespace ralvik::test {

struct CountingHost : platform::Host {
    int invalidations = 0;
    void Invalidate() override { ++invalidations; }
    int RunDialog(const std::string&) override { return platform::IDCANCEL; }
};

class CapCodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetHost(&host);
        const auto dir = std::filesystem::temp_directory_path() /
                         ("ralvik-capcode-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        const auto lng = dir / "test.lng";
        std::ofstream(lng) << "[TITLE]\nDETERMINATION_NOMINAL_CAPACITOR=Определение номинала конденсатора:\n"
                              "CODE_MARKING=кодовая маркировка\nMARKING_3_X=3 метки,\n"
                              "DETERMINATION_CHIP=Определение номинала чип\nCAPACITOR=конденсатора\nSMD=SMD:\n"
                              "ON_MARKING_2_X=по 2 знакам,\nON_MARKING_3_X=по 3 знакам,\nON_MARKING_4_X=по 4 знакам,\n"
                              "typebody=Тип корпуса\n[MESSAGES_PROGRAM]\nMP_RESULT=Результат:\n";
        view.m_texts.Load(lng.string());
        std::filesystem::remove_all(dir);
        view.m_screen = kScreenIdentify;
    }
    void TearDown() override { platform::SetHost(nullptr); }

    void Move(int x, int y) { view.OnMouseMove(0, {x, y}); }
    void Press(int x, int y) {
        view.OnLButtonDown(0, {x, y});
        view.OnLButtonUp(0, {x, y});
    }
    void Click(int x, int y) {
        Move(x, y);
        Press(x, y);
    }
    // Keypad column (72 pixels wide from x 10) and row (19 pixels high from y 84), at the key's middle.
    static int KeyX(int column) { return 10 + 72 * column + 36; }
    static int KeyY(int row) { return 84 + 19 * row + 9; }
    void ClickKey(int column, int row) { Click(KeyX(column), KeyY(row)); }
    void Undo() {
        platform::CmdUI ui;
        view.OnUpdateCancelColour(ui);
        view.OnCancelColour();
    }

    platform::RecordingDC Paint() {
        platform::RecordingDC dc;
        view.DrawAll(dc, 16, 0);
        return dc;
    }
    // The hatched key: the XORed rectangle of 73 x 20 from its top-left point, or none.
    static std::optional<platform::CRect> Hatch(const platform::RecordingDC& dc) {
        for (const auto& s : dc.shapes())
            if (s.kind == platform::RecordedShape::Rect && s.rop2 == platform::R2_XORPEN) return s.rect;
        return std::nullopt;
    }
    static bool Filled(const platform::RecordingDC& dc, const platform::CRect& r, platform::COLORREF colour) {
        for (const auto& s : dc.shapes())
            if ((s.kind == platform::RecordedShape::Fill || s.kind == platform::RecordedShape::Rect) &&
                s.rect.left == r.left && s.rect.top == r.top && s.rect.right == r.right && s.rect.bottom == r.bottom &&
                s.brush.colour == colour)
                return true;
        return false;
    }

    CountingHost host;
    platform::RecordingNotifier notifier;
    CRalvikView view;
};

}  // namespace ralvik::test
