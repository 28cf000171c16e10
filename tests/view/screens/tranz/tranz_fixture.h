// A view on the transistor or chip-diode screen, driven as a user drives it: mouse moves and
// clicks at canvas points, texts read back from a recording device context. The frame holds the
// handbook's transistor records of the staged data folder, so the record look-up is the real one.
// The sample pictures' sizes are those the picture generator draws (a test of the pictures checks
// them against the files).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "app/mainfrm.h"
#include "platform/host.h"
#include "platform/notifier.h"
#include "platform/recording_dc.h"
#include "view/ralvikview.h"
#include "view/screens/sod_screen.h"
#include "view/screens/transistor_screen.h"

namespace ralvik::test {

struct CountingHost : platform::Host {
    int invalidations = 0;
    void Invalidate() override { ++invalidations; }
    int RunDialog(const std::string&) override { return platform::IDCANCEL; }
};

class TranzScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        frame = new CMainFrame;
        frame->records().LoadAllBasesFrom(std::string(RALVIK_STAGE_DIR) + "/Base");
    }
    static void TearDownTestSuite() {
        delete frame;
        frame = nullptr;
    }
    void SetUp() override {
        platform::SetHost(&host);
        const auto dir = std::filesystem::temp_directory_path() /
                         ("ralvik-tranz-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        const auto lng = dir / "test.lng";
        std::ofstream(lng) << "[TITLE]\nDETERMINATION_TYPE_TRANSISTOR=Определение типа транзистора\n"
                              "SERIESES_81x=по маркировке серии 81x\nSERIESES_3x=по маркировке серии 3x\n"
                              "ON_2x_POINT_COLOR_MARKING=по 2-точечной цветовой маркировке\n"
                              "DETERMINATION_TYPE_DIODE_SOD_80=Определение типа диода в корпусе SOD-80:\n"
                              "DETERMINATION_TYPE_DIODE_SOD_123=Определение типа диода в корпусе SOD-123:\n"
                              "MARKING_1_O=1 метка,\nCOLOUR_MARKING=цветовая маркировка\n"
                              "[MESSAGES_PROGRAM]\nMP_RESULT=Результат:\nMP_DETERMINATION=Определение:\n";
        view.m_texts.Load(lng.string());
        std::filesystem::remove_all(dir);
        view.SetFrame(frame);
        // What the picture loading measures at start (see the generator).
        view.TransistorScreen().SamplePicture(kVarNonStdColour) = {405, 366, 9};
        view.TransistorScreen().SamplePicture(kVarNonStdCode) = {360, 366, 8};
        view.TransistorScreen().SamplePicture(kVarMixed) = {225, 244, 5};
        view.SodScreen().SetSamplePicture({327, 166, 3});
        view.m_screen = kScreenIdentify;
    }
    void TearDown() override { platform::SetHost(nullptr); }

    void Move(int x, int y) { view.OnMouseMove(0, {x, y}); }
    void Click(int x, int y) {
        Move(x, y);
        view.OnLButtonDown(0, {x, y});
        view.OnLButtonUp(0, {x, y});
    }
    // A list column (72 pixels wide from x 10) and its row (19 pixels high from y 83).
    void ClickList(int column, int row) { Click(10 + 72 * column + 36, 83 + 19 * row + 9); }
    // The dot palette: one column of 72 x 19 cells at (118, 84).
    void ClickDot(int row) { Click(154, 84 + 19 * row + 9); }
    // A sample cell of the grid at (10, 40).
    void ClickSample(int cell, int columns, int w, int h) {
        Click(10 + (cell % columns) * w + w / 2, 40 + (cell / columns) * h + h / 2);
    }

    platform::RecordingDC Paint() {
        platform::RecordingDC dc;
        view.DrawAll(dc, 16, 0);
        return dc;
    }
    std::optional<std::string> ResultLine() { return Paint().TextAt(10, 480); }
    // The index the handbook gives for a name, checked to be a real record of that name.
    static int RecordOf(const std::string& name) {
        const CRecordStore& r = frame->records();
        const int i = r.FindTranzRecord(name, "");
        if (i >= 0) {
            EXPECT_EQ(r.GetTranzRecord(i)->Name(), name);
        }
        return i;
    }

    static inline CMainFrame* frame = nullptr;
    CountingHost host;
    platform::RecordingNotifier notifier;
    CRalvikView view;
};

}  // namespace ralvik::test
