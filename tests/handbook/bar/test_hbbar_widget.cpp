// The handbook bar widget over a frame with the staged databases: it shows the model's lists and
// passes picks and typing to it; a PNG of each state goes to build/tests/shots-hbbar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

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
    static int Count(QListView* list) { return list->model()->rowCount(); }
    static QString Text(QListView* list, int row) { return list->model()->index(row, 0).data().toString(); }
    static int Row(QListView* list, const std::string& text) {
        for (int i = 0; i < Count(list); ++i)
            if (Text(list, i).toStdString() == text) return i;
        return -1;
    }
    // The view shows the list's entries in its order, with its selection.
    static void ExpectShows(QListView* view, const BarList& list) {
        ASSERT_EQ(Count(view), list.Count());
        for (int i = 0; i < list.Count(); ++i) ASSERT_EQ(Text(view, i).toStdString(), list.Item(i)) << i;
        EXPECT_EQ(view->currentIndex().row(), list.Selected());
        if (list.Selected() >= 0) {
            EXPECT_TRUE(view->selectionModel()->isSelected(view->currentIndex()));
        }
    }
    void ExpectShowsTheBar() {
        const HandbookBar& bar = frame.handbookBar();
        ExpectShows(widget->categoryList(), bar.categories());
        ExpectShows(widget->subgroupList(), bar.subgroups());
        ExpectShows(widget->elementList(), bar.elements());
    }
    // A click on a row.
    static void Pick(QListView* list, int row) { list->setCurrentIndex(list->model()->index(row, 0)); }
    CMainFrame frame;
    std::unique_ptr<HandbookBarWidget> widget;
};

TEST_F(HandbookBarWidgetTest, ShowsTheModelAndPassesPicksAndTyping) {
    const HandbookBar& bar = frame.handbookBar();
    EXPECT_EQ(Count(widget->categoryList()), bar.categories().Count());
    EXPECT_EQ(Count(widget->elementList()), bar.elements().Count());
    EXPECT_EQ(widget->categoryList()->currentIndex().row(), bar.categories().Selected());
    ExpectShowsTheBar();
    Shot("transistors");

    Pick(widget->categoryList(), Row(widget->categoryList(), frame.handbookNames().CategoryName(3)));
    EXPECT_EQ(bar.category(), 3);
    EXPECT_EQ(Count(widget->elementList()), frame.records().GetDiodCount());
    EXPECT_EQ(Count(widget->subgroupList()), 4);
    Pick(widget->subgroupList(), 1);
    EXPECT_EQ(bar.subgroupText(), frame.handbookNames().Subgroup("usual"));
    EXPECT_EQ(Count(widget->elementList()), bar.elements().Count());
    ExpectShowsTheBar();
    Shot("diodes_usual");

    Pick(widget->categoryList(), Row(widget->categoryList(), frame.handbookNames().CategoryName(2)));
    widget->searchField()->setText(QString::fromUtf8("кт31"));
    ASSERT_GT(Count(widget->elementList()), 0);
    for (int i = 0; i < Count(widget->elementList()); ++i)
        EXPECT_TRUE(Text(widget->elementList(), i).startsWith(QString::fromUtf8("КТ31")));
    const int row = Row(widget->elementList(), "КТ315Б");
    ASSERT_GE(row, 0);
    Pick(widget->elementList(), row);
    EXPECT_EQ(frame.records().GetTranzRecord(frame.GetHandbookIndex())->Name(), "КТ315Б");
    EXPECT_EQ(widget->originLabel()->text(), QString::fromUtf8("Отечественный"));
    ExpectShowsTheBar();
    Shot("search_kt31");
    // a search that matches nothing empties the list; emptying the field lists the category again
    widget->searchField()->setText(QString::fromUtf8("кт31zz"));
    EXPECT_EQ(Count(widget->elementList()), 0);
    widget->searchField()->setText(QString());
    EXPECT_EQ(Count(widget->elementList()), frame.records().GetTranzCount());
    ExpectShowsTheBar();

    // choosing a category empties the search field
    Pick(widget->categoryList(), Row(widget->categoryList(), frame.handbookNames().CategoryName(14)));
    EXPECT_TRUE(widget->searchField()->text().isEmpty());
    EXPECT_EQ(bar.category(), 14);
    ExpectShowsTheBar();
}

}  // namespace
}  // namespace ralvik
