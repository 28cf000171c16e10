// A view driven as a user drives it: mouse moves and clicks at canvas points, texts read back
// from a recording device context. The texts come from a small language file of the test's own,
// so the result lines do not depend on the shipped translations.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/notifier.h"
#include "platform/recording_dc.h"
#include "view/ralvikview.h"

namespace ralvik::test {

// A host that counts repaint requests and answers dialogs by a script.
struct ScriptedHost : platform::Host {
    int invalidations = 0;
    std::function<int(const std::string&)> dialog;
    void Invalidate() override { ++invalidations; }
    int RunDialog(const std::string& name) override { return dialog ? dialog(name) : platform::IDCANCEL; }
};

class ResistorScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetHost(&host);
        const auto dir = std::filesystem::temp_directory_path() /
                         ("ralvik-resist-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        const auto lng = dir / "test.lng";
        std::ofstream(lng) << "[TITLE]\nDETERMINATION_NOMINAL_RESISTOR=Определение номинала резистора:\n"
                              "COLOUR_MARKING=цветовая маркировка\nCODE_MARKING=кодовая маркировка\n"
                              "MARKING_4_X=4 метки,\n[MESSAGES_PROGRAM]\nMP_RESULT=Результат:\n"
                              "MP_BOURNS_M3=M3\nMP_BOURNS_M3_IN=M3IN\nMP_BOURNS_M4=M4\n"
                              "[MESSAGEBOX]\nattention=Внимание\n";
        view.m_texts.Load(lng.string());
        std::filesystem::remove_all(dir);
        view.m_screen = kScreenIdentify;
    }
    void TearDown() override { platform::SetHost(nullptr); }

    void Move(int x, int y) { view.OnMouseMove(0, {x, y}); }
    void Click(int x, int y) {
        Move(x, y);
        view.OnLButtonDown(0, {x, y});
        view.OnLButtonUp(0, {x, y});
    }
    // The band palette: one column of 72 x 19 cells at (118, 109).
    void ClickColour(int cell) { Click(154, 109 + 19 * cell + 9); }
    // A keypad column (72 pixels wide from x 10) and its cell (19 pixels high from y 84).
    void ClickKey(int column, int cell) { Click(10 + 72 * column + 36, 84 + 19 * cell + 9); }

    platform::RecordingDC Paint() {
        platform::RecordingDC dc;
        view.DrawAll(dc, 16, 0);
        return dc;
    }
    std::optional<std::string> ResultLine() { return Paint().TextAt(10, 480); }

    ScriptedHost host;
    platform::RecordingNotifier notifier;
    CRalvikView view;
};

}  // namespace ralvik::test
