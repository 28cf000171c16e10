// The Parameters sheet's pages on screen (offscreen), and a language change from the menu of
// the main window to its translated menu bar, tooltips, prompts and screen texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "i18n/langfile.h"
#include "app/qt/mainwindow.h"
#include "platform/notifier.h"
#include "platform/recording_dc.h"
#include "ui/qt/statusbarxp.h"
#include "view/qt/paramsheet.h"
#include "view/ralvikview.h"
#include "view/qt/viewwidget.h"
#include "view/gui/datafolder.h"

using namespace ralvik;

namespace {

const QString kShotDir = QDir::currentPath() + "/screens";
void SaveShot(QWidget& w, const char* name) {
    QDir().mkpath(kShotDir);
    w.grab().save(QString("%1/%2.png").arg(kShotDir, name));
}

QString Lang(const testdata::DataFolder& data, const char* file, const char* section, const char* key) {
    return Utf8ToQ(ReadLangString(data.Path(std::string("LANGUAGE/") + file), section, key));
}

int RowOf(const CLanguage& page, const std::string& fileName) {
    const auto& entries = page.choice().entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].fileName == fileName) return static_cast<int>(i);
    return -1;
}

ParametersExchange StartValues() {
    ParametersExchange ex;
    ex.currentLanguage = ex.chosenLanguage = "Russian.lng";
    ex.updateCheck = 1;
    ex.useProxy = 0;
    ex.proxyHost = "proxy.local";
    ex.proxyPort = "8080";
    ex.grouping = 1;
    return ex;
}

}  // namespace

TEST(ParamSheet, PagesShowTheViewsValuesAndOkHandsBackTheEdits) {
    testdata::DataFolder data("Russian.lng");
    ParametersExchange ex = StartValues();
    CParametersSheet sheet(ex);
    sheet.show();
    QApplication::processEvents();

    EXPECT_EQ(sheet.windowTitle(), QString("Параметры"));
    ASSERT_EQ(sheet.tabs()->count(), 3);
    EXPECT_EQ(sheet.tabs()->tabText(0), QString("Язык"));
    EXPECT_EQ(sheet.tabs()->tabText(1), QString("Обновление"));
    EXPECT_EQ(sheet.tabs()->tabText(2), QString("Параметры справочника"));
    EXPECT_EQ(sheet.applyButton(), nullptr);
    EXPECT_EQ(sheet.tabs()->currentIndex(), 0);

    // The language page: one line per file of LANGUAGE, the file in use selected.
    CLanguage& lang = *sheet.languagePage();
    ASSERT_TRUE(lang.initialised());
    ASSERT_EQ(lang.list()->count(), 3);
    EXPECT_EQ(lang.list()->item(0)->text(), Lang(data, "English.lng", "GENERAL", "language"));
    EXPECT_EQ(lang.list()->item(1)->text(), Lang(data, "Russian.lng", "GENERAL", "language"));
    EXPECT_EQ(lang.list()->item(2)->text(), Lang(data, "Ukrainian.lng", "GENERAL", "language"));
    EXPECT_EQ(lang.list()->currentRow(), 1);
    EXPECT_EQ(Utf8ToQ(lang.header().texts.title), Lang(data, "Russian.lng", "DLG_SELECT_LANGUAGE", "logo"));
    ASSERT_NE(lang.header().headerBitmap, nullptr);
    EXPECT_EQ(lang.header().headerBitmap->width, 131);
    EXPECT_EQ(lang.header().headerBitmap->height, 134);
    SaveShot(sheet, "params_language");

    // The update page: the edits follow check box 1174 at once; their texts stay.
    sheet.tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    CInfoVer& info = *sheet.updatePage();
    ASSERT_TRUE(info.initialised());
    EXPECT_TRUE(info.updateCheckBox()->isChecked());
    EXPECT_EQ(info.updateCheckBox()->text(), Lang(data, "Russian.lng", "DLG_INFO_VER", "update"));
    EXPECT_FALSE(info.useProxyBox()->isChecked());
    EXPECT_EQ(info.hostEdit()->text(), QString("proxy.local"));
    EXPECT_FALSE(info.hostEdit()->isEnabled());
    EXPECT_FALSE(info.portEdit()->isEnabled());
    QTest::mouseClick(info.useProxyBox(), Qt::LeftButton, {}, QPoint(5, info.useProxyBox()->height() / 2));
    EXPECT_TRUE(info.useProxyBox()->isChecked());
    EXPECT_TRUE(info.hostEdit()->isEnabled());
    EXPECT_TRUE(info.portEdit()->isEnabled());
    SaveShot(sheet, "params_update");
    QTest::mouseClick(info.useProxyBox(), Qt::LeftButton, {}, QPoint(5, info.useProxyBox()->height() / 2));
    EXPECT_FALSE(info.hostEdit()->isEnabled());
    EXPECT_EQ(info.hostEdit()->text(), QString("proxy.local"));
    QTest::mouseClick(info.useProxyBox(), Qt::LeftButton, {}, QPoint(5, info.useProxyBox()->height() / 2));
    info.portEdit()->setText("3128");

    sheet.tabs()->setCurrentIndex(2);
    QApplication::processEvents();
    CParamSprav& sprav = *sheet.handbookPage();
    EXPECT_TRUE(sprav.groupingBox()->isChecked());
    EXPECT_EQ(sprav.groupingBox()->text(), Lang(data, "Russian.lng", "DLG_PARAM_SPRAV", "group"));
    sprav.groupingBox()->setChecked(false);
    SaveShot(sheet, "params_handbook");

    sheet.tabs()->setCurrentIndex(0);
    lang.list()->setCurrentRow(RowOf(lang, "English.lng"));
    sheet.okButton()->click();
    EXPECT_EQ(ex.chosenLanguage, "English.lng");
    EXPECT_EQ(ex.updateCheck, 1);
    EXPECT_EQ(ex.useProxy, 1);
    EXPECT_EQ(ex.proxyHost, "proxy.local");
    EXPECT_EQ(ex.proxyPort, "3128");
    EXPECT_EQ(ex.grouping, 0);
}

TEST(ParamSheet, CancelAndUnvisitedPagesKeepTheValues) {
    testdata::DataFolder data("Russian.lng");
    {
        ParametersExchange ex = StartValues();
        CParametersSheet sheet(ex);
        sheet.show();
        QApplication::processEvents();
        sheet.languagePage()->list()->setCurrentRow(0);
        sheet.cancelButton()->click();
        EXPECT_EQ(ex.chosenLanguage, "Russian.lng");
    }
    {
        // OK at once: the pages never shown hand back what they were given.
        ParametersExchange ex = StartValues();
        CParametersSheet sheet(ex);
        sheet.show();
        QApplication::processEvents();
        sheet.okButton()->click();
        EXPECT_EQ(ex.chosenLanguage, "Russian.lng");
        EXPECT_EQ(ex.updateCheck, 1);
        EXPECT_EQ(ex.proxyHost, "proxy.local");
        EXPECT_EQ(ex.grouping, 1);
    }
}

TEST(ParamSheet, UpdatePageKeepsItsBuiltInRussianTextsInEveryLanguage) {
    testdata::DataFolder data("English.lng");
    ParametersExchange ex = StartValues();
    ex.currentLanguage = ex.chosenLanguage = "English.lng";
    CParametersSheet sheet(ex);
    sheet.show();
    sheet.tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    CInfoVer& info = *sheet.updatePage();
    EXPECT_EQ(info.updateCheckBox()->text(), Lang(data, "English.lng", "DLG_INFO_VER", "update"));
    EXPECT_EQ(info.useProxyBox()->text(), QString("Использовать прокси-сервер"));
    EXPECT_EQ(info.findChild<QGroupBox*>()->title(), QString("Настройка соединения"));
    EXPECT_EQ(Utf8ToQ(info.header().texts.title), Lang(data, "English.lng", "DLG_INFO_VER", "logo"));
    SaveShot(sheet, "params_update_english");
}

TEST(ParamSheet, ChoosingEnglishTranslatesTheMainWindowAtOnce) {
    testdata::DataFolder data("Russian.lng");
    platform::RecordingNotifier notifier;
    MainWindow w;
    w.show();
    QApplication::processEvents();
    QTest::mousePress(w.view(), Qt::LeftButton, {}, QPoint(872, 642) - w.view()->pos());
    QTest::mouseRelease(w.view(), Qt::LeftButton, {}, QPoint(872, 642) - w.view()->pos());
    QApplication::processEvents();
    ASSERT_EQ(w.cview().m_screen, kScreenIdentify);
    ASSERT_EQ(w.menuBar()->actions().size(), 7);
    EXPECT_EQ(w.menuBar()->actions()[1]->text(), QString("Элементы"));
    ASSERT_NE(w.menuAction(cmd::kParameters), nullptr);
    EXPECT_TRUE(w.menuAction(cmd::kParameters)->isEnabled());

    // The user picks English and presses OK.
    bool sheetSeen = false;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* sheet = qobject_cast<CParametersSheet*>(QApplication::activeModalWidget());
        if (!sheet) return;
        driver.stop();
        sheetSeen = true;
        CLanguage& lang = *sheet->languagePage();
        const int row = RowOf(lang, "English.lng");
        ASSERT_GE(row, 0);
        QTest::mouseClick(lang.list()->viewport(), Qt::LeftButton, {},
                          lang.list()->visualItemRect(lang.list()->item(row)).center());
        SaveShot(*sheet, "params_english_picked");
        sheet->okButton()->click();
    });
    driver.start();
    w.RunCommand(cmd::kParameters);
    QApplication::processEvents();
    ASSERT_TRUE(sheetSeen);

    EXPECT_EQ(ReadLanguageName(), "English.lng");
    ASSERT_EQ(w.menuBar()->actions().size(), 7);
    EXPECT_EQ(w.menuBar()->actions()[1]->text(), Lang(data, "English.lng", "MENU_ELEMENTS", "elements"));
    EXPECT_EQ(w.menuBar()->actions()[0]->text(), Lang(data, "English.lng", "MENU_FILE", "file"));
    ASSERT_NE(w.menuAction(cmd::kParameters), nullptr);
    EXPECT_EQ(w.menuAction(cmd::kParameters)->text(), Lang(data, "English.lng", "MENU_SERVICE", "param"));
    // Tooltips and prompts.
    const QString tip = Lang(data, "English.lng", "MESSAGES_TOOLBAR", "TB_REZ");
    bool tipFound = false;
    for (unsigned id : {128u, 315u})
        for (QAction* a : w.toolbar(id)->actions()) tipFound = tipFound || a->toolTip() == tip;
    EXPECT_TRUE(tipFound) << tip.toStdString();
    w.ShowPrompt(142);
    EXPECT_EQ(w.statusBarXP()->message(), Lang(data, "English.lng", "MESSAGES_STATUSBAR", "SB_REZ"));
    // The screen's texts.
    EXPECT_EQ(Utf8ToQ(w.cview().m_texts["MP_RESULT"]), Lang(data, "English.lng", "MESSAGES_PROGRAM", "MP_RESULT"));
    platform::RecordingDC dc;
    w.cview().OnDraw(dc);
    EXPECT_TRUE(dc.HasText(ReadLangString(data.Path("LANGUAGE/English.lng"), "TITLE", "DETERMINATION_NOMINAL_RESISTOR")));
    SaveShot(w, "params_main_english");
    EXPECT_TRUE(notifier.messages.empty());
}
