// The favourites sheet and the favourites editor offscreen, driven as a user would: the pages
// the sheet holds, the message after an empty one, and the editor's moves written to Ralvik.ini.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "i18n/langfile.h"
#include "calc/qt/calcsheet.h"
#include "ui/qt/dialogregistry.h"
#include "calc/qt/favouritespage.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/qt/qtcanvas.h"
#include "test_env.h"

namespace ralvik {
namespace {

const char* kLanguage =
    "[DLG_CALCULATOR]\n"
    "calc_1=Параллельные резисторы\ncalc_2=Последовательные резисторы\n"
    "calc_3=Параллельные конденсаторы\ncalc_4=Последовательные конденсаторы\n"
    "calc_5=Ёмкостное сопротивление\ncalc_6=Ёмкостное сопротивление +\n"
    "calc_7=Индуктивное сопротивление\ncalc_8=Индуктивное сопротивление +\n"
    "calc_9=Второй элемент\ncalc_10=Индуктивность по сопротивлению\n"
    "calc_11=Ёмкость по сопротивлению\ncalc_12=Проводники\ncalc_13=Однослойная катушка\n"
    "calc_14=Тороидальная катушка\ncalc_15=Программируемый делитель\n"
    "[DLG_IZBRAN_CALC]\nlogo=Избранные расчёты\ncomment=Выберите расчёты для быстрого доступа\n"
    "add=Добавить в избранное\ndel=Убрать из избранного\nstatic=Текущее\nstatic2=Избранное\n";

class FavDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::InstallQtPictureDecoder();
        platform::SetProgramFolder(ralvik_test::DataDir());
        RegisterCalcDialogs();
        RegisterFavouriteDialogs();  // also part of RegisterCalcDialogs; calling it twice is harmless
    }
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("ralvik-favgui-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "LANGUAGE");
        std::ofstream(folder / "LANGUAGE" / "Test.lng") << kLanguage;
        cwd = std::make_unique<platform::ScopedCurrentDirectory>(folder.string());
        EnsureLanguageKey();
        WriteLanguageName("Test.lng");
    }
    void TearDown() override {
        FavouriteSheetSettingsSink() = nullptr;
        cwd.reset();
        std::filesystem::remove_all(folder);
    }
    void WriteSettings(std::vector<SettingsFavourite> favourites) {
        SettingsValues v = DefaultSettings();
        v.updateCheck = 1;
        v.proxyHost = "proxy.local";
        v.favourites = std::move(favourites);
        ASSERT_TRUE(SaveSettingsFile("Ralvik.ini", v));
    }
    static platform::Bytes Archive() { return platform::ReadFileBytes("Ralvik.ini").value_or(platform::Bytes{}); }
    // Screenshots for a person to look at, in the test's working folder.
    static void Shot(QWidget* w, const char* name) {
        const QString dir = QDir(QString::fromUtf8(RALVIK_TEST_XDG)).absoluteFilePath("../shots-fav");
        QDir().mkpath(dir);
        w->grab().save(QStringLiteral("%1/%2.png").arg(dir, QString::fromUtf8(name)));
    }
    // Closes the modal dialog that is running once the event loop turns, after look(dialog).
    static void CloseModalSoon(std::function<void(QDialog*)> look = {}) {
        QTimer::singleShot(0, [look] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (look) look(dialog);
            dialog->reject();
        });
    }
    std::filesystem::path folder;
    std::unique_ptr<platform::ScopedCurrentDirectory> cwd;
};

TEST_F(FavDialogs, SheetHoldsTheMarkedPagesInArchiveOrderAndRefreshesTheView) {
    // Archive order, not table order; a flag of 7 counts; page 12 is marked but has no page
    // in this build or has one: either way the others follow in order.
    WriteSettings({{"K_OPR_C", 7}, {"K_PAR_SR", 0}, {"K_POS_SR", 1}, {"K_OPR_C", 1}});
    SettingsValues seen;
    FavouriteSheetSettingsSink() = [&](const SettingsValues& v) { seen = v; };
    platform::RecordingNotifier notifier;
    QStringList tabs;
    CloseModalSoon([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Калькулятор"));
        auto* sheet = qobject_cast<PropertySheetDialog*>(d);
        ASSERT_NE(sheet, nullptr);
        for (int i = 0; i < sheet->pageCount(); ++i) tabs << sheet->tabs()->tabText(i);
        Shot(d, "favourites-sheet");
    });
    EXPECT_EQ(RunDialogByName("CFavouriteCalculators"), 1);
    EXPECT_EQ(tabs, (QStringList{"Ёмкость по сопротивлению", "Последовательные резисторы"}));
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_EQ(seen.updateCheck, 1);
    EXPECT_EQ(seen.proxyHost, "proxy.local");
}

TEST_F(FavDialogs, NoneMarkedRunsAnEmptySheetThenTellsHowToMarkThem) {
    WriteSettings(DefaultSettings().favourites);
    platform::RecordingNotifier notifier;
    int pagesSeen = -1;
    CloseModalSoon([&](QDialog* d) {
        pagesSeen = qobject_cast<PropertySheetDialog*>(d)->pageCount();
        EXPECT_TRUE(notifier.messages.empty());  // the message follows the sheet
        Shot(d, "favourites-sheet-empty");
    });
    EXPECT_TRUE(RunFavouriteCalculators(nullptr));
    EXPECT_EQ(pagesSeen, 0);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, NoFavouritesMessage());
    EXPECT_EQ(notifier.messages[0].caption, "Внимание");
    EXPECT_EQ(notifier.messages[0].icon, platform::MB_ICONINFORMATION);
}

TEST_F(FavDialogs, NoArchiveShowsNothing) {
    platform::RecordingNotifier notifier;
    bool sheetRan = false;
    QTimer::singleShot(0, [&] { sheetRan = QApplication::activeModalWidget() != nullptr; });
    EXPECT_FALSE(RunFavouriteCalculators(nullptr));
    QApplication::processEvents();
    EXPECT_FALSE(sheetRan);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(FavDialogs, EditorMovesANameAndRewritesTheArchiveAtOnce) {
    WriteSettings({{"K_PAR_SR", 0}, {"K_POS_SR", 1}, {"K_RSC", 0}, {"K_OPR_C", 3}});
    CParamKalk page;
    page.EnsureInitialised();
    auto texts = [](QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    };
    // Sorted by the list boxes, not in table order.
    EXPECT_EQ(texts(page.currentList()), (QStringList{"Ёмкостное сопротивление", "Параллельные резисторы"}));
    EXPECT_EQ(texts(page.favouriteList()), (QStringList{"Ёмкость по сопротивлению", "Последовательные резисторы"}));
    EXPECT_EQ(page.addButton()->toolTip(), QStringLiteral("Добавить в избранное"));
    EXPECT_EQ(page.removeButton()->toolTip(), QStringLiteral("Убрать из избранного"));
    EXPECT_EQ(page.controls().Get<QLabel>(IDC_FAVOURITE_LABEL)->text(), QStringLiteral("Избранное"));
    EXPECT_EQ(page.header().texts.title, "Избранные расчёты");

    // Nothing selected: nothing moves and the file is not touched.
    const platform::Bytes before = Archive();
    std::filesystem::remove("Ralvik.ini");
    page.addButton()->click();
    page.removeButton()->click();
    EXPECT_FALSE(std::filesystem::exists("Ralvik.ini"));
    ASSERT_TRUE(platform::SaveFileAtomic("Ralvik.ini", before));

    page.currentList()->setCurrentRow(1);  // "Параллельные резисторы"
    page.addButton()->click();
    EXPECT_EQ(texts(page.currentList()), QStringList{"Ёмкостное сопротивление"});
    EXPECT_EQ(page.favouriteList()->count(), 3);
    EXPECT_EQ(page.favouriteList()->currentRow(), -1);
    SettingsReadResult back = LoadSettingsFile("Ralvik.ini");
    ASSERT_EQ(back.source, SettingsSource::Current);
    EXPECT_EQ(back.values.favourites,
              (std::vector<SettingsFavourite>{{"K_PAR_SR", 1}, {"K_POS_SR", 1}, {"K_RSC", 0}, {"K_OPR_C", 3}}));
    EXPECT_EQ(back.values.proxyHost, "proxy.local");
    EXPECT_EQ(back.values.updateCheck, 1);

    page.favouriteList()->setCurrentRow(0);  // "Ёмкость по сопротивлению"
    page.removeButton()->click();
    back = LoadSettingsFile("Ralvik.ini");
    EXPECT_EQ(back.values.favourites[3], (SettingsFavourite{"K_OPR_C", 0}));
}

TEST_F(FavDialogs, EditorSheetHasTheFixedCaptionsAndCancelKeepsTheMoves) {
    WriteSettings(DefaultSettings().favourites);
    CloseModalSoon([&](QDialog* d) {
        auto* sheet = qobject_cast<PropertySheetDialog*>(d);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Устанвока избранных расчетов"));
        ASSERT_EQ(sheet->pageCount(), 1);
        EXPECT_EQ(sheet->tabs()->tabText(0), QStringLiteral("Калькулятор"));
        EXPECT_EQ(sheet->applyButton(), nullptr);
        auto* page = qobject_cast<CParamKalk*>(sheet->page(0));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->currentList()->count(), 15);
        // The language's order: Ё sorts with Е, between В and И.
        EXPECT_EQ(page->currentList()->item(0)->text(), QStringLiteral("Второй элемент"));
        EXPECT_EQ(page->currentList()->item(1)->text(), QStringLiteral("Ёмкостное сопротивление"));
        EXPECT_EQ(page->currentList()->item(4)->text(), QStringLiteral("Индуктивное сопротивление"));
        page->currentList()->setCurrentRow(0);
        page->addButton()->click();
        page->currentList()->setCurrentRow(3);
        page->addButton()->click();
        Shot(d, "favourites-editor");
    });
    RunDialogByName("CParamKalk");
    const SettingsReadResult back = LoadSettingsFile("Ralvik.ini");
    int marked = 0;
    for (const SettingsFavourite& f : back.values.favourites) marked += f.flag != 0;
    EXPECT_EQ(marked, 2);
}

}  // namespace
}  // namespace ralvik
