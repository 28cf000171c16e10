// The calculator dialogs offscreen: the chooser, the sheet, the combination pages with their
// header band, and the whole command cycle driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "i18n/langfile.h"
#include "test_env.h"
#include "calc/qt/calcchooser.h"
#include "calc/calccommands.h"
#include "calc/qt/calcsheet.h"
#include "calc/qt/combinationpages.h"
#include "ui/qt/dialogregistry.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/qt/qtcanvas.h"
#include "language_folder.h"

namespace ralvik {
namespace {

const char* kLanguage =
    "[DLG_CALCULATOR]\n"
    "logo=Калькулятор\ncomment=Выберите расчёт\n"
    "calc_1=Параллельные резисторы\ncalc_2=Последовательные резисторы\n"
    "calc_3=Параллельные конденсаторы\ncalc_4=Последовательные конденсаторы\n"
    "calc_5=Параллельные резисторы\n"  // the same name as calc_1
    "calc_9=Второй элемент\n"
    "notready=Пока нет\n"
    "[DLG_OBRAT_PREOB]\nlogo=Обратный расчёт\ncomment=Второй из двух параллельных резисторов\n"
    "comment1=или последовательных конденсаторов\n";

// A program folder of its own: LANGUAGE/Test.lng chosen in the per-user store, the staged
// resource bitmaps as the program's.
class CalcDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::InstallQtPictureDecoder();
        platform::SetProgramFolder(ralvik_test::DataDir());
        RegisterCalcDialogs();
        shots() = QDir::current().absoluteFilePath(QStringLiteral("shots-calc"));
    }
    void SetUp() override {
        language = std::make_unique<ralvik_test::TestLanguageFolder>("calcgui", kLanguage);
        folder = language->path();
    }
    void TearDown() override {
        language.reset();
    }
    // Screenshots for a person to look at, in the test's working folder.
    static QString& shots() {
        static QString folder;
        return folder;
    }
    static void Shot(QWidget* w, const char* name) {
        QDir().mkpath(shots());
        w->grab().save(QStringLiteral("%1/%2.png").arg(shots(), QString::fromUtf8(name)));
    }
    std::filesystem::path folder;
    std::unique_ptr<ralvik_test::TestLanguageFolder> language;
};

void Type(QWidget* page, int id, const char* text) {
    auto* edit = page->findChild<QLineEdit*>(QStringLiteral("ctl%1").arg(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
}
QString TextOf(QWidget* page, int id) {
    if (auto* edit = page->findChild<QLineEdit*>(QStringLiteral("ctl%1").arg(id))) return edit->text();
    if (auto* label = page->findChild<QLabel*>(QStringLiteral("ctl%1").arg(id))) return label->text();
    return QStringLiteral("<none>");
}

TEST_F(CalcDialogs, ChooserListsTheNamesAndMapsTheChosenRow) {
    CKalkulator chooser;
    ASSERT_EQ(chooser.list()->count(), 15);
    EXPECT_EQ(chooser.list()->item(0)->text(), QStringLiteral("Параллельные резисторы"));
    EXPECT_EQ(chooser.list()->item(5)->text(), QString());  // calc_6 missing: an empty line
    EXPECT_EQ(chooser.GetChosenKey(), "K_PAR_SR");  // OK without touching the list
    chooser.list()->setCurrentRow(8);
    EXPECT_EQ(chooser.GetChosenKey(), "K_OBRAT_OPRED_PAR_R_POS_C");
    // Rows 0 and 4 carry the same name; each still opens its own calculator.
    chooser.list()->setCurrentRow(4);
    EXPECT_EQ(chooser.GetChosenKey(), "K_RSC");
    chooser.list()->setCurrentRow(0);
    EXPECT_EQ(chooser.GetChosenKey(), "K_PAR_SR");
    EXPECT_EQ(chooser.size(), QSize(585 + 6, 413 + 6));
    EXPECT_EQ(chooser.list()->geometry(), QRect(5, 141, 576, 208));
    chooser.show();
    QApplication::processEvents();
    Shot(&chooser, "chooser");
    // The fifteen lines fit: a list box shows its scroll bar only when they do not.
    EXPECT_FALSE(chooser.list()->verticalScrollBar()->isVisible());
    // The header band: white right of the bitmap, the bitmap at (0, 0) of the client.
    const QImage image = chooser.client()->grab().toImage();
    EXPECT_EQ(image.pixelColor(580, 110), QColor(Qt::white));
    EXPECT_NE(image.pixelColor(45, 40), QColor(Qt::white));  // inside the calculator picture
    EXPECT_NE(image.pixelColor(580, 125), QColor(Qt::white));  // below the band
}

TEST_F(CalcDialogs, ChooserWithoutLanguageFileStillOpensTheChosenRow) {
    WriteLanguageName("Missing.lng");
    CKalkulator chooser;
    ASSERT_EQ(chooser.list()->count(), 15);
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(chooser.list()->item(i)->text().isEmpty());
    chooser.list()->setCurrentRow(3);
    EXPECT_EQ(chooser.GetChosenKey(), "K_POS_SC");
}

TEST_F(CalcDialogs, SheetHoldsThePageOfTheKey) {
    CCalcSheet sheet("K_POS_SR");
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Калькулятор"));
    ASSERT_EQ(sheet.pageCount(), 1);
    EXPECT_NE(dynamic_cast<CCalcPosSR*>(sheet.page(0)), nullptr);
    EXPECT_EQ(sheet.tabs()->tabText(0), QStringLiteral("Последовательные резисторы"));
    EXPECT_EQ(sheet.applyButton(), nullptr);
    CCalcSheet none("K_UNKNOWN");
    EXPECT_EQ(none.pageCount(), 0);
}

// What a page shows: every edit and label text, by control name.
std::map<QString, QString> PageTexts(QWidget* page) {
    std::map<QString, QString> texts;
    for (auto* e : page->findChildren<QLineEdit*>()) texts[e->objectName()] = e->text();
    for (auto* l : page->findChildren<QLabel*>()) texts[l->objectName()] = l->text();
    return texts;
}

// A field that holds no number (after the decimal comma is read as a point) gets the message,
// the focus goes to it, and nothing the page shows changes: on every calculator page whose
// inputs are typed, for every input field.
TEST_F(CalcDialogs, FieldsWithoutANumberAreRefused) {
    const struct { const char* key; std::vector<int> fields; } pages[] = {
        {"K_PAR_SR", {1125, 1126}},     {"K_POS_SR", {1125, 1126}},  {"K_PAR_SC", {1125, 1126}},
        {"K_POS_SC", {1125, 1126}},     {"K_RSC", {1129, 1128}},     {"K_RSC_PLUS", {1129, 1128}},
        {"K_RSL", {1130, 1128}},        {"K_RSL_PLUS", {1130, 1128}}, {"K_OBRAT_OPRED_PAR_R_POS_C", {1125, 1126}},
        {"K_OPR_L", {1148, 1128}},      {"K_OPR_C", {1148, 1128}},   {"K_CIL_ODN_KAT", {1160, 1162, 1125}},
        {"K_TOR_KAT_FER_KOL", {1169, 1170, 1168, 1171, 1172}},
    };
    const char* notNumbers[] = {"abc", "", "   ", "4.7k", "1,2,3", "--1", "1e", ".", "2 2"};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.key);
        platform::RecordingNotifier notifier;
        CCalcSheet sheet(p.key);
        ASSERT_EQ(sheet.pageCount(), 1);
        auto* page = static_cast<CCalcPage*>(sheet.page(0));
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        QApplication::processEvents();
        for (int id : p.fields) Type(page, id, "2,5");
        page->calcButton()->click();
        ASSERT_TRUE(notifier.messages.empty()) << notifier.messages[0].text;
        for (int id : p.fields) {
            auto* field = page->findChild<QLineEdit*>(QStringLiteral("ctl%1").arg(id));
            for (const char* typed : notNumbers) {
                SCOPED_TRACE(std::to_string(id) + " [" + typed + "]");
                Type(page, id, typed);
                const auto before = PageTexts(page);
                page->calcButton()->click();
                QApplication::processEvents();
                ASSERT_EQ(notifier.messages.size(), 1u);
                EXPECT_EQ(notifier.messages[0].text, "Введите число.");
                EXPECT_EQ(notifier.messages[0].icon, platform::MB_ICONWARNING);
                EXPECT_EQ(QApplication::focusWidget(), field);
                EXPECT_EQ(PageTexts(page), before);
                notifier.messages.clear();
            }
            Type(page, id, " 2.5 ");
        }
        // Numbers with blanks around them, a sign, a comma or an exponent are numbers.
        for (const char* typed : {" 2.5 ", "+2,5", "25e-1", ",5", "5."}) {
            Type(page, p.fields.front(), typed);
            page->calcButton()->click();
            EXPECT_TRUE(notifier.messages.empty()) << typed;
        }
    }
}

TEST_F(CalcDialogs, CombinationPagesComputeAndLabelTheirResult) {
    const struct { const char* key; const char* a; const char* b; const char* result; const char* label; const char* l1; } cases[] = {
        {"K_PAR_SR", "100", "50", "33.3333", "Rобщ", "R1"},
        {"K_POS_SR", "100", "100", "200", "Rобщ", "R1"},
        {"K_PAR_SC", "4,7", "2,2", "6.9", "Cобщ", "C1"},
        {"K_POS_SC", "4.7", "2.2", "1.49855", "Cобщ", "C1"},
        // Numbers without a finite result are printed as "%G" prints them.
        {"K_PAR_SR", "0", "0", "NAN", "Rобщ", "R1"},
        {"K_OBRAT_OPRED_PAR_R_POS_C", "33", "100", "49.2537", "Второй элемент R или C", nullptr},
        {"K_OBRAT_OPRED_PAR_R_POS_C", "50", "50", "INF", "Второй элемент R или C", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CCalcSheet sheet(c.key);
        ASSERT_EQ(sheet.pageCount(), 1);
        auto* page = static_cast<CCalcPage*>(sheet.page(0));
        sheet.show();
        QApplication::processEvents();
        ASSERT_TRUE(page->initialised());
        EXPECT_EQ(TextOf(page, 1124), QString());  // empty until the first calculation
        if (c.l1) {
            EXPECT_EQ(TextOf(page, 1041), QString::fromUtf8(c.l1));
        }
        Type(page, 1125, c.a);
        Type(page, 1126, c.b);
        page->calcButton()->click();
        EXPECT_EQ(TextOf(page, 1150), QString::fromUtf8(c.result));
        EXPECT_EQ(TextOf(page, 1124), QString::fromUtf8(c.label));
    }
}

TEST_F(CalcDialogs, PagesPaintTheHeaderAndTheirCircuit) {
    for (const char* key : {"K_PAR_SR", "K_POS_SR", "K_PAR_SC", "K_POS_SC", "K_OBRAT_OPRED_PAR_R_POS_C"}) {
        SCOPED_TRACE(key);
        CCalcSheet sheet(key);
        auto* page = static_cast<CCalcPage*>(sheet.page(0));
        sheet.show();
        QApplication::processEvents();
        Type(page, 1125, "100");
        Type(page, 1126, "47");
        page->calcButton()->click();
        QApplication::processEvents();
        Shot(&sheet, key);
        const QImage image = page->grab().toImage();
        const int band = page->header().layout.bandHeight;
        EXPECT_EQ(image.pixelColor(page->width() - 5, band - 2), QColor(Qt::white));
        EXPECT_NE(image.pixelColor(page->width() - 5, band + 2), QColor(Qt::white));
        ASSERT_TRUE(page->header().headerBitmap);
        if (page->number() <= 4) {
            // SRCAND: the circuit's black lines show, its white leaves the page's face.
            const auto& circuit = page->header().secondBitmap;
            ASSERT_TRUE(circuit);
            int black = 0;
            for (int y = 0; y < circuit->height; ++y)
                for (int x = 0; x < circuit->width; ++x)
                    if (circuit->ColourAt(x, y) == 0) {
                        ++black;
                        EXPECT_EQ(image.pixelColor(10 + x, 130 + y), QColor(Qt::black));
                    }
            EXPECT_GT(black, 50);
            EXPECT_EQ(image.pixelColor(11, 131), page->palette().color(QPalette::Window));
        }
    }
}

// Answers the next modal dialog as the user would, once it is up.
void WhenModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

TEST_F(CalcDialogs, OkInTheSheetBringsTheChooserBackCancelEnds) {
    std::vector<std::string> seen;
    std::function<void(QWidget*)> chooseSecond, onSheet, cancelChooser;
    cancelChooser = [&](QWidget* w) {
        seen.push_back(dynamic_cast<CKalkulator*>(w) ? "chooser" : "other");
        static_cast<QDialog*>(w)->reject();
    };
    onSheet = [&](QWidget* w) {
        auto* sheet = dynamic_cast<CCalcSheet*>(w);
        seen.push_back(sheet && dynamic_cast<CCalcPosSR*>(sheet->page(0)) ? "sheet K_POS_SR" : "other");
        if (sheet) {
            auto* page = static_cast<CCalcPage*>(sheet->page(0));
            Type(page, 1125, "1,5");
            Type(page, 1126, "2");
            page->calcButton()->click();
            seen.push_back(QToUtf8(TextOf(page, 1150)));
            sheet->okButton()->click();
        }
        WhenModal(cancelChooser);
    };
    chooseSecond = [&](QWidget* w) {
        auto* chooser = dynamic_cast<CKalkulator*>(w);
        seen.push_back(chooser ? "chooser" : "other");
        if (chooser) chooser->list()->setCurrentRow(1);
        static_cast<QDialog*>(w)->accept();
        WhenModal(onSheet);
    };
    WhenModal(chooseSecond);
    EXPECT_EQ(RunDialogByName("CKalkulator"), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"chooser", "sheet K_POS_SR", "3.5", "chooser"}));
    EXPECT_EQ(RunDialogByName("no such dialog"), 2);
}

TEST_F(CalcDialogs, CalculatorWithoutAPageSaysSoAndBringsTheChooserBack) {
    for (int row : {0, 1, 2, 3, 8}) EXPECT_TRUE(HasCalculatorPage(ChooserRowKey(row))) << row;
    EXPECT_FALSE(HasCalculatorPage("K_UNKNOWN"));
    // The pages come one set at a time: the notice is shown for a row whose page is not there.
    int missingRow = -1;
    for (int row = 14; row >= 0; --row)
        if (!HasCalculatorPage(ChooserRowKey(row))) missingRow = row;
    if (missingRow < 0) GTEST_SKIP() << "every calculator has its page";

    platform::RecordingNotifier notifier;
    std::vector<std::string> seen;
    std::function<void(QWidget*)> chooseFifth, cancelChooser;
    cancelChooser = [&](QWidget* w) {
        seen.push_back(dynamic_cast<CKalkulator*>(w) ? "chooser" : "other");
        static_cast<QDialog*>(w)->reject();
    };
    chooseFifth = [&](QWidget* w) {
        auto* chooser = dynamic_cast<CKalkulator*>(w);
        seen.push_back(chooser ? "chooser" : "other");
        if (chooser) chooser->list()->setCurrentRow(missingRow);
        static_cast<QDialog*>(w)->accept();
        WhenModal(cancelChooser);  // the next modal window must be the chooser, not a sheet
    };
    WhenModal(chooseFifth);
    RunDialogByName("CKalkulator");
    EXPECT_EQ(seen, (std::vector<std::string>{"chooser", "chooser"}));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, "Пока нет");
    EXPECT_EQ(notifier.messages[0].caption, "Калькулятор");
    EXPECT_EQ(notifier.messages[0].icon, platform::MB_ICONINFORMATION);
}

TEST(CalcPictures, StagedBitmapsHaveTheirSizesAndWhiteGround) {
    const std::string data = ralvik_test::DataDir();
    ASSERT_FALSE(data.empty());
    const struct { int id; QSize size; int depth; } pictures[] = {
        {338, {90, 85}, 24},  {175, {128, 95}, 1},  {176, {135, 48}, 1},  {367, {128, 95}, 1},
        {368, {135, 48}, 1},  {353, {644, 235}, 4}, {355, {662, 263}, 4}, {356, {315, 260}, 4},
        {357, {273, 199}, 4}, {358, {314, 235}, 4},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.id);
        const QString path = QStringLiteral("%1/Res/%2.bmp").arg(QString::fromStdString(data)).arg(p.id);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_GE(bytes.size(), 30);
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(bytes[28])), p.depth);  // biBitCount
        const QImage image(path);
        ASSERT_EQ(image.size(), p.size);
        // Pictures drawn with SRCAND must leave their ground white; the calculator sits on white.
        for (const QPoint corner : {QPoint(0, 0), QPoint(p.size.width() - 1, 0), QPoint(0, p.size.height() - 1),
                                    QPoint(p.size.width() - 1, p.size.height() - 1)})
            EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white));
    }
}

}  // namespace
}  // namespace ralvik
