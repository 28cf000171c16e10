// The view of a real program folder painted on the Qt canvas: the shared fixture of the screen
// render tests. The staged data folder is current while a test runs; Render saves each canvas
// as a PNG under build/tests/shots, to be looked at.
#pragma once
#include <QDir>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <string>

#include "i18n/langfile.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "view/ralvikview.h"

namespace ralvik_test {

class ScreenRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::InstallQtPictureDecoder();
        previous = platform::CurrentDirectory();
        platform::SetCurrentDirectory(RALVIK_STAGE_DIR);
        platform::SetProgramFolder(RALVIK_STAGE_DIR);
        ralvik::EnsureLanguageKey();
        view.PreCreateWindow();
        view.m_texts.Load(ralvik::LanguageFilePath());
        view.m_screen = ralvik::kScreenIdentify;
        QDir().mkpath(ShotDir());
    }
    void TearDown() override {
        if (!previous.empty()) platform::SetCurrentDirectory(previous);
    }
    static QString ShotDir() { return QString::fromUtf8(RALVIK_STAGE_DIR) + "/../tests/shots"; }

    void Move(int x, int y) { view.OnMouseMove(0, {x, y}); }
    void Click(int x, int y) {
        Move(x, y);
        view.OnLButtonDown(0, {x, y});
        view.OnLButtonUp(0, {x, y});
    }
    // Paints the whole canvas as the view widget does and saves it as <name>.png.
    QImage Render(const QString& name) {
        QImage canvas(910, 710, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            platform::QtCanvasDC dc(canvas);
            view.DrawAll(dc, dc.GetTextHeight(), 0);
        }
        canvas.save(ShotDir() + "/" + name + ".png");
        return canvas;
    }
    QImage Render(const char* name) { return Render(QString::fromUtf8(name)); }
    QImage Render(const std::string& name) { return Render(QString::fromStdString(name)); }

    std::string previous;
    ralvik::CRalvikView view;
};

}  // namespace ralvik_test
