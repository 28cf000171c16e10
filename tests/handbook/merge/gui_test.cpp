// The merge dialogs and the database information, offscreen: controls, texts, header bands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <filesystem>
#include <unistd.h>

#include "i18n/langfile.h"
#include "handbook/qt/mergedialogs_qt.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/qt/qtcanvas.h"
#include "test_env.h"

using namespace ralvik;
namespace fs = std::filesystem;

namespace {

// The dialogs read the language file from the current directory, as in the program folder.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        platform::InstallQtPictureDecoder();
        EnsureLanguageKey();
        WriteLanguageName("Russian.lng");
    }
    void Save(QWidget& w, const char* name) {
        const QString dir = QDir(QString::fromStdString(ralvik_test::DataDir())).filePath("../tests/hbmerge-shots");
        QDir().mkpath(dir);
        w.grab().save(QDir(dir).filePath(name));
    }
    platform::ScopedCurrentDirectory cwd{ralvik_test::DataDir()};
    platform::RecordingNotifier notes;
};

bool HasColour(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue()) return true;
        }
    return false;
}

TEST_F(Dialogs, ChoiceShowsTheChosenFileAndEnablesMerge) {
    const fs::path file = fs::temp_directory_path() / ("ralvik_hbgui_" + std::to_string(::getpid())) / "Base" / "Diod.dan";
    fs::create_directories(file.parent_path());
    platform::ArchiveWriter w;
    w.WriteString("RVK10");
    w.WriteString("SPECIFIC_DAN_DIOD");
    w.WriteInt32(0);
    w.WriteInt32(0);
    ASSERT_TRUE(platform::SaveFileAtomic(file.string(), w.Take()));

    CAddBaseModel model;
    model.SetVersionDiod("RVK10");
    CAddBase dlg(model);
    EXPECT_EQ(dlg.size(), QSize(754, 419));
    EXPECT_EQ(dlg.Button(1080)->text(), "Укажите базу данных, из которой будут добавляться данные");
    EXPECT_EQ(dlg.Static(1041)->text(), "Выбрана база -");
    EXPECT_FALSE(dlg.Button(1)->isEnabled());
    EXPECT_EQ(dlg.Static(1114)->text(), "");

    CAddBase::FileChooser() = [&](QWidget*) { return QString::fromStdString(file.string()); };
    dlg.OnSelectBase();
    EXPECT_TRUE(dlg.Button(1)->isEnabled());
    EXPECT_EQ(dlg.Static(1115)->text(), "Диоды");
    EXPECT_EQ(dlg.Static(1116)->text(), "RVK10");
    EXPECT_EQ(dlg.Static(1117)->text(), "RVK10");
    EXPECT_EQ(model.GetBaseFileName(), "Diod.dan");

    const QImage band = dlg.HeaderImage();
    EXPECT_EQ(band.height(), 140);
    EXPECT_TRUE(HasColour(band, QRect(20, 20, 260, 100)));   // bitmap 379 at (0,0)
    EXPECT_TRUE(HasColour(band, QRect(300, 15, 300, 30)));   // the blue title
    dlg.show();
    Save(dlg, "CAddBase.png");
    fs::remove_all(file.parent_path().parent_path());
}

TEST_F(Dialogs, ListShowsOneRowPerEntry) {
    CAddSpisokModel model;
    model.ClearRecords();
    model.SetCount(2);
    model.AddRecord("К561ИЕ10", "DIP-16", "ie10", "ie10t");
    model.AddRecord("КТ361Б", "KT-13", "", "");
    CAddSpisok dlg(model);
    QTreeWidget* list = dlg.List();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(3), "ie10t.gif");
    EXPECT_EQ(list->topLevelItem(1)->text(2), "-");
    EXPECT_EQ(list->headerItem()->text(1), "Рисунок корпуса");
    EXPECT_EQ(list->columnWidth(3), 230);
    EXPECT_EQ(dlg.HeaderImage().height(), 120);
    EXPECT_TRUE(HasColour(dlg.HeaderImage(), QRect(0, 0, 97, 105)));
    dlg.show();
    Save(dlg, "CAddSpisok.png");
}

TEST_F(Dialogs, InformationListsTwelveDatabasesAndTheTotal) {
    CInfoBaseModel model;
    model.counts = {812, 640, 410, 95, 120, 260, 38, 150, 44, 1300, 210, 60};
    CInfoBase dlg(model);
    QTreeWidget* list = dlg.List();
    ASSERT_EQ(list->topLevelItemCount(), 14);
    EXPECT_EQ(list->topLevelItem(3)->text(0), "Варикапы");
    EXPECT_EQ(list->topLevelItem(3)->text(3), "-");
    EXPECT_EQ(list->topLevelItem(13)->text(1), "4139");
    EXPECT_EQ(list->headerItem()->text(0), "База элементов");
    EXPECT_EQ(list->columnWidth(0), 200);
    EXPECT_EQ(dlg.size(), QSize(622, 412));
    dlg.show();
    Save(dlg, "CInfoBase.png");
}

}  // namespace

namespace {

// The header bitmaps drawn by tools/hbmergepics: their sizes, white at the band's edge (the band
// is white) and the two drums' colours where the picture puts them.
TEST(HeaderPictures, SizesAndKeyPixels) {
    platform::InstallQtPictureDecoder();
    platform::ScopedCurrentDirectory cwd(ralvik_test::DataDir());
    const auto choice = platform::LoadResourceBitmap(379);
    const auto list = platform::LoadResourceBitmap(382);
    ASSERT_TRUE(choice && list);
    const QImage a = platform::PictureToImage(*choice), b = platform::PictureToImage(*list);
    EXPECT_EQ(a.size(), QSize(299, 139));
    EXPECT_EQ(b.size(), QSize(97, 105));
    for (const QImage* img : {&a, &b})
        for (QPoint p : {QPoint(0, 0), QPoint(img->width() - 1, 0)}) EXPECT_EQ(img->pixelColor(p), QColor(Qt::white));
    const QColor other = a.pixelColor(40, 80), own = a.pixelColor(205, 60);
    EXPECT_GT(other.blue(), other.green());  // the other installation's drum is blue
    EXPECT_GT(own.green(), own.blue());      // the program's own is green
}

}  // namespace
