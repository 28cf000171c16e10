// The handbook bar widget over a frame with the staged databases: it shows the model's lists and
// passes picks and typing to it; a PNG of each state goes to build/tests/shots-hbbar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/qt/handbookbar.h"
#include "i18n/langfile.h"
#include "app/mainfrm.h"
#include "platform/files.h"
#include "platform/userstore.h"

namespace ralvik {
namespace {

class HandbookBarWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!platform::DirectoryExists(platform::JoinPath(RALVIK_STAGE_DIR, "Base"))) GTEST_SKIP();
        // A user store of the test's own that names the Russian language file.
        platform::SetUserStorePath(QDir::temp().absoluteFilePath("ralvik_hbbar_widget_store").toStdString());
        platform::GetUserStore().CreateKey(platform::kLanguageKey);
        WriteLanguageName("Russian.lng");
        frame.OnCreate(RALVIK_STAGE_DIR);
        frame.ShowHandbookBar(true);
        widget = std::make_unique<HandbookBarWidget>(frame);
        widget->show();
        QApplication::processEvents();
    }
    void Shot(const char* name) {
        const QString folder = QDir(QStringLiteral(RALVIK_STAGE_DIR "/../tests")).absoluteFilePath("shots-hbbar");
        QDir().mkpath(folder);
        widget->grab().save(folder + "/" + name + ".png");
    }
    static int Row(QListWidget* list, const std::string& text) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().toStdString() == text) return i;
        return -1;
    }
    CMainFrame frame;
    std::unique_ptr<HandbookBarWidget> widget;
};

TEST_F(HandbookBarWidgetTest, ShowsTheModelAndPassesPicksAndTyping) {
    const HandbookBar& bar = frame.handbookBar();
    EXPECT_EQ(widget->categoryList()->count(), bar.categories().Count());
    EXPECT_EQ(widget->elementList()->count(), bar.elements().Count());
    EXPECT_EQ(widget->categoryList()->currentRow(), bar.categories().Selected());
    Shot("transistors");

    widget->categoryList()->setCurrentRow(Row(widget->categoryList(), frame.handbookNames().CategoryName(3)));
    EXPECT_EQ(bar.category(), 3);
    EXPECT_EQ(widget->elementList()->count(), frame.records().GetDiodCount());
    EXPECT_EQ(widget->subgroupList()->count(), 4);
    widget->subgroupList()->setCurrentRow(1);
    EXPECT_EQ(bar.subgroupText(), frame.handbookNames().Subgroup("usual"));
    EXPECT_EQ(widget->elementList()->count(), bar.elements().Count());
    Shot("diodes_usual");

    widget->categoryList()->setCurrentRow(Row(widget->categoryList(), frame.handbookNames().CategoryName(2)));
    widget->searchField()->setText(QString::fromUtf8("кт31"));
    ASSERT_GT(widget->elementList()->count(), 0);
    for (int i = 0; i < widget->elementList()->count(); ++i)
        EXPECT_TRUE(widget->elementList()->item(i)->text().startsWith(QString::fromUtf8("КТ31")));
    const int row = Row(widget->elementList(), "КТ315Б");
    ASSERT_GE(row, 0);
    widget->elementList()->setCurrentRow(row);
    EXPECT_EQ(frame.records().GetTranzRecord(frame.GetHandbookIndex())->Name(), "КТ315Б");
    EXPECT_EQ(widget->originLabel()->text(), QString::fromUtf8("Отечественный"));
    Shot("search_kt31");

    // choosing a category empties the search field
    widget->categoryList()->setCurrentRow(Row(widget->categoryList(), frame.handbookNames().CategoryName(14)));
    EXPECT_TRUE(widget->searchField()->text().isEmpty());
    EXPECT_EQ(bar.category(), 14);
}

}  // namespace
}  // namespace ralvik
