// The reference dialogs offscreen: the value series in its report list and the four data
// sheets with their pictures, opened by name as the menu commands open them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "i18n/langfile.h"
#include "test_env.h"
#include "ui/qt/dialogregistry.h"
#include "platform/files.h"
#include "platform/qt/qtcanvas.h"
#include "reference/refcommands.h"
#include "reference/qt/refdialogs.h"
#include "language_folder.h"

namespace ralvik {
namespace {

class ReferenceDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::InstallQtPictureDecoder();
        platform::SetProgramFolder(ralvik_test::DataDir());
        RegisterReferenceDialogs();
        shots() = QDir::current().absoluteFilePath(QStringLiteral("shots-reference"));
    }
    void SetUp() override {
        language = std::make_unique<ralvik_test::TestLanguageFolder>("refgui", "[DLG_ROWS]\nlogo=Ряды значений\n");
        folder = language->path();
    }
    void TearDown() override {
        language.reset();
    }
    static QString& shots() {
        static QString f;
        return f;
    }
    static void Shot(QWidget* w, const std::string& name) {
        QDir().mkpath(shots());
        w->grab().save(QStringLiteral("%1/%2.png").arg(shots(), QString::fromStdString(name)));
    }
    std::filesystem::path folder;
    std::unique_ptr<ralvik_test::TestLanguageFolder> language;
};

TEST_F(ReferenceDialogs, ValueSeriesShowsTheWholeTable) {
    CRows dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ряды значений"));
    EXPECT_EQ(dialog.size(), QSize(521, 431));  // 347 x 265 units
    QTableWidget* list = dialog.list();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 192);
    ASSERT_EQ(list->columnCount(), 7);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), QStringLiteral("E3"));
    EXPECT_EQ(list->horizontalHeaderItem(6)->text(), QStringLiteral("E192"));
    EXPECT_EQ(list->columnWidth(3), 65);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(list->item(0, c)->text(), QStringLiteral("100"));
    EXPECT_EQ(list->item(191, 6)->text(), QStringLiteral("988"));
    EXPECT_EQ(list->item(191, 0)->text(), QString());
    EXPECT_TRUE(list->showGrid());
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(list->horizontalHeader()->sectionsClickable());
    dialog.show();
    list->selectRow(9);
    QApplication::processEvents();
    Shot(&dialog, "CRows");
}

TEST_F(ReferenceDialogs, ValueSeriesKeysMoveByRows) {
    CRows dialog;
    dialog.show();
    QApplication::processEvents();
    QTableWidget* list = dialog.list();
    list->setFocus();
    list->selectRow(9);
    // End and Home go to the last and the first row of the list, whole rows selected.
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->currentRow(), 191);
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list->selectionModel()->selectedRows().value(0).row(), 191);
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->selectionModel()->selectedRows().value(0).row(), 1);
}

TEST_F(ReferenceDialogs, ValueSeriesWithoutLanguageFileHasAnEmptyCaption) {
    WriteLanguageName("Missing.lng");
    CRows dialog;
    EXPECT_EQ(dialog.windowTitle(), QString());
    EXPECT_EQ(dialog.list()->rowCount(), 192);
}

TEST_F(ReferenceDialogs, DataSheetsShowTheirTemplate) {
    const struct { const char* name; QSize picture; } sheets[] = {
        {"CFilter_LT10_7MS3", {644, 235}},
        {"CFilter_XT6_5MB", {662, 263}},
        {"CDiskrem_JT6_5MC", {315, 260}},
        {"CDiskrim_JT10_7MG31", {314, 235}},
    };
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.name);
        const DataSheetSpec* sheet = FindDataSheet(s.name);
        ASSERT_NE(sheet, nullptr);
        CDataSheet dialog(*sheet);
        EXPECT_EQ(dialog.windowTitle(), QString::fromStdString(sheet->dialog.caption));
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        const auto& all = dialog.controls().all;
        const QLabel* picture = nullptr;
        for (QWidget* w : all)
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->pixmap().isNull()) {
                picture = l;
                break;
            }
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixmap().size(), s.picture);
        EXPECT_EQ(picture->size(), s.picture);
        // Every picture lies inside the dialog.
        for (QWidget* w : all) EXPECT_TRUE(dialog.rect().contains(w->geometry())) << QToUtf8(w->objectName());
        dialog.show();
        QApplication::processEvents();
        Shot(&dialog, s.name);
    }
}

TEST_F(ReferenceDialogs, CommandsOpenTheirDialogsByName) {
    std::vector<std::string> titles;
    for (int command : {ID_VALUE_SERIES, ID_FILTER_LT10_7MS3, ID_FILTER_XT6_5MB, ID_DISCRIMINATOR_JT6_5MC,
                        ID_DISCRIMINATOR_JT10_7MG31}) {
        const std::string name = ReferenceDialogForCommand(command);
        ASSERT_TRUE(DialogRegistry().count(name)) << name;
        QTimer::singleShot(0, [&titles] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            titles.push_back(QToUtf8(modal->windowTitle()));
            // OK closes the dialog.
            modal->findChild<QPushButton*>(QStringLiteral("ctl1"))->click();
        });
        EXPECT_EQ(RunDialogByName(name), 1) << name;
    }
    ASSERT_EQ(titles.size(), 5u);
    EXPECT_EQ(titles[0], "Ряды значений");
    EXPECT_EQ(titles[4], "Дискриминатор FM сигнала JT10.7MG31");
}

}  // namespace
}  // namespace ralvik
