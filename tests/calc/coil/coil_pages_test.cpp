// Pages 13, 14 and 15 offscreen: initial state and labels, the modes, the calculations as a
// user types them, the divider's levels beside the chip's pins, and screenshots to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "i18n/langfile.h"
#include "calc/qt/calcsheet.h"
#include "calc/qt/coilpages.h"
#include "ui/qt/dialogregistry.h"
#include "calc/qt/dividerpage.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/qt/qtcanvas.h"
#include "test_env.h"
#include "language_folder.h"

namespace ralvik {
namespace {

// The texts of the sections these pages read, from the program's own text table: column 0
// Russian, 1 English, 2 Ukrainian.
std::string LanguageSections(int language = 0) {
    std::ifstream in(ralvik_test::SourceDir() + "/data/lang/texts.tsv");
    std::map<std::string, std::string> sections;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string section, key, text;
        if (!std::getline(row, section, '\t') || !std::getline(row, key, '\t')) continue;
        for (int k = 0; k <= language; ++k)
            if (!std::getline(row, text, '\t')) text.clear();
        if (section == "DLG_CALCULATOR" || section == "DLG_CIL_ODN_KAT" || section == "DLG_TOR_KAT_FER_KOL" ||
            section == "DLG_PROG_DVDF")
            sections[section] += key + "=" + text + "\n";
    }
    std::string out;
    for (const auto& [name, body] : sections) out += "[" + name + "]\n" + body;
    return out;
}

class CoilPages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::InstallQtPictureDecoder();
        platform::SetProgramFolder(ralvik_test::DataDir());
        RegisterCalcDialogs();
        ShotsFolder() = QDir::current().absoluteFilePath(QStringLiteral("shots-coil"));
    }
    void SetUp() override {
        language = std::make_unique<ralvik_test::TestLanguageFolder>("coilgui", LanguageSections(0));
        folder = language->path();
        std::ofstream(folder / "LANGUAGE" / "English.lng") << LanguageSections(1);
        std::ofstream(folder / "LANGUAGE" / "Ukrainian.lng") << LanguageSections(2);
    }
    void TearDown() override {
        language.reset();
    }
    // Screenshots for a person to look at, in the test's working folder.
    static QString& ShotsFolder() {
        static QString folder;
        return folder;
    }
    static void Shot(QWidget* w, const char* name) {
        const QString dir = ShotsFolder();
        QDir().mkpath(dir);
        w->grab().save(QStringLiteral("%1/%2.png").arg(dir, QString::fromUtf8(name)));
    }
    std::filesystem::path folder;
    std::unique_ptr<ralvik_test::TestLanguageFolder> language;
};

template <class W = QWidget>
W* Ctl(QWidget* page, int id) {
    return page->findChild<W*>(QStringLiteral("ctl%1").arg(id));
}
void Type(QWidget* page, int id, const char* text) {
    auto* edit = Ctl<QLineEdit>(page, id);
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
}
QString TextOf(QWidget* page, int id) {
    if (auto* e = Ctl<QLineEdit>(page, id)) return e->text();
    if (auto* l = Ctl<QLabel>(page, id)) return l->text();
    if (auto* b = Ctl<QAbstractButton>(page, id)) return b->text();
    if (auto* g = Ctl<QGroupBox>(page, id)) return g->title();
    return QStringLiteral("<none>");
}
void Click(QWidget* page, int id) {
    auto* b = Ctl<QAbstractButton>(page, id);
    ASSERT_NE(b, nullptr) << id;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

TEST_F(CoilPages, EachKeyOpensItsPageInTheSheet) {
    const struct { const char* key; int number; const char* tab; } cases[] = {
        {"K_CIL_ODN_KAT", 13, "Однослойная катушка"},
        {"K_TOR_KAT_FER_KOL", 14, "Катушка на ферритовом кольце"},
        {"K_PROG_DVDF", 15, "Программируемый делитель"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(HasCalculatorPage(c.key));
        CCalcSheet sheet(c.key);
        ASSERT_EQ(sheet.pageCount(), 1);
        auto* page = static_cast<CCalcPage*>(sheet.page(0));
        EXPECT_EQ(page->number(), c.number);
        EXPECT_EQ(sheet.tabs()->tabText(0), QString::fromUtf8(c.tab));
    }
}

TEST_F(CoilPages, SingleLayerCoilInitialStateModesAndResults) {
    CCalcSheet sheet("K_CIL_ODN_KAT");
    auto* page = static_cast<CCilOdnKat*>(sheet.page(0));
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(page->size(), QSize(666, 392));
    // Initial state: mode 0, no core, permeability and wire edits disabled, mode-0 labels.
    EXPECT_TRUE(Ctl<QRadioButton>(page, 1011)->isChecked());
    EXPECT_FALSE(Ctl<QCheckBox>(page, 1000)->isChecked());
    EXPECT_FALSE(Ctl(page, 1163)->isEnabled());
    EXPECT_FALSE(Ctl(page, 1167)->isEnabled());
    EXPECT_EQ(TextOf(page, 1164), QStringLiteral("Число витков"));
    EXPECT_EQ(TextOf(page, 1165), QStringLiteral("Индуктивность, мкГн"));
    EXPECT_EQ(TextOf(page, 1166), QString());
    EXPECT_EQ(TextOf(page, 1043), QStringLiteral("Ферромагнитный сердечник"));
    EXPECT_EQ(TextOf(page, 1000), QStringLiteral("Имеется"));
    EXPECT_EQ(TextOf(page, 1012), QStringLiteral("Число витков и диаметр провода"));

    Type(page, 1160, "10");
    Type(page, 1162, "20");
    Type(page, 1125, "30");
    page->calcButton()->click();
    EXPECT_EQ(TextOf(page, 1124), QStringLiteral("3.61591"));

    // Ticking the core enables mu; a click reaches the box inside its group box.
    Click(page, 1000);
    EXPECT_TRUE(page->coreFlag());
    EXPECT_TRUE(Ctl<QCheckBox>(page, 1000)->isChecked());
    EXPECT_TRUE(Ctl(page, 1163)->isEnabled());
    QTest::mouseClick(Ctl(page, 1163), Qt::LeftButton);
    EXPECT_TRUE(Ctl(page, 1163)->hasFocus() || !QApplication::focusWidget());  // offscreen may give no focus
    Type(page, 1163, "2,5");
    page->calcButton()->click();
    EXPECT_EQ(TextOf(page, 1124), QStringLiteral("9.03978"));
    // Cleared again: mu is 1 whatever 1163 holds.
    Click(page, 1000);
    EXPECT_FALSE(page->coreFlag());
    EXPECT_FALSE(Ctl(page, 1163)->isEnabled());
    page->calcButton()->click();
    EXPECT_EQ(TextOf(page, 1124), QStringLiteral("3.61591"));

    // Mode 1: turns and wire; labels follow.
    Click(page, 1012);
    EXPECT_EQ(page->mode(), SingleLayerMode::TurnsAndWire);
    EXPECT_TRUE(Ctl(page, 1167)->isEnabled());
    EXPECT_EQ(TextOf(page, 1164), QStringLiteral("Индуктивность, мкГн"));
    EXPECT_EQ(TextOf(page, 1166), QStringLiteral("Диаметр провода, мм"));
    Type(page, 1125, "10");
    page->calcButton()->click();
    EXPECT_EQ(TextOf(page, 1124), QStringLiteral("49.8899"));
    EXPECT_EQ(TextOf(page, 1167), QStringLiteral("0.400883"));
    Shot(&sheet, "single-layer-coil");

    // Back to mode 0: 1167 disabled but keeps its value, 1124 keeps the last result.
    Click(page, 1011);
    EXPECT_EQ(page->mode(), SingleLayerMode::Inductance);
    EXPECT_FALSE(Ctl(page, 1167)->isEnabled());
    EXPECT_EQ(TextOf(page, 1167), QStringLiteral("0.400883"));
    EXPECT_EQ(TextOf(page, 1124), QStringLiteral("49.8899"));
    EXPECT_EQ(TextOf(page, 1166), QString());
}

TEST_F(CoilPages, RingCoilModesAndResults) {
    CCalcSheet sheet("K_TOR_KAT_FER_KOL");
    auto* page = static_cast<CTorKatFerKol*>(sheet.page(0));
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(page->size(), QSize(666, 371));
    EXPECT_TRUE(Ctl<QRadioButton>(page, 1011)->isChecked());
    EXPECT_EQ(TextOf(page, 1045), QStringLiteral("Магнитная проницаемость"));
    EXPECT_EQ(TextOf(page, 1046), QStringLiteral("Число витков"));
    EXPECT_EQ(TextOf(page, 1047), QStringLiteral("Индуктивность, мкГн"));
    Type(page, 1169, "20");
    Type(page, 1170, "10");
    Type(page, 1168, "5");
    const struct { int radio; RingMode mode; const char* p; const char* q; const char* result; const char* pLabel; } cases[] = {
        {1011, RingMode::Inductance, "2000", "10", "133.333", "Магнитная проницаемость"},
        {1012, RingMode::Turns, "150", "1000", "15", "Индуктивность, мкГн"},
        {1013, RingMode::Permeability, "150", "15", "1000", "Индуктивность, мкГн"},
    };
    for (const auto& c : cases) {
        Click(page, c.radio);
        EXPECT_EQ(page->mode(), c.mode);
        EXPECT_EQ(TextOf(page, 1045), QString::fromUtf8(c.pLabel));
        Type(page, 1171, c.p);
        Type(page, 1172, c.q);
        page->calcButton()->click();
        EXPECT_EQ(TextOf(page, 1124), QString::fromUtf8(c.result)) << c.radio;
    }
    Shot(&sheet, "ring-coil");
    // Switching modes does not clear the result; no control is ever disabled.
    Click(page, 1011);
    EXPECT_EQ(TextOf(page, 1124), QStringLiteral("1000"));
    for (QWidget* w : page->findChildren<QWidget*>()) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // The ring picture stands at (14, 80) units in its own size.
    auto* picture = page->findChildren<QLabel*>().front();
    ASSERT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->geometry(), QRect(21, 130, 168, 133));
}

TEST_F(CoilPages, DividerShowsTheLevelsBesideThePins) {
    CCalcSheet sheet("K_PROG_DVDF");
    auto* page = static_cast<Cprog_dvdf*>(sheet.page(0));
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(page->mode(), 1);
    // Initial state: every pin static empty, the grid controls disabled and unlabelled.
    for (int id = 1179; id <= 1197; ++id) EXPECT_EQ(TextOf(page, id), QString()) << id;
    EXPECT_EQ(TextOf(page, 1133), QString());
    EXPECT_EQ(TextOf(page, 1203), QString());
    EXPECT_FALSE(Ctl(page, 1012)->isEnabled());
    EXPECT_FALSE(Ctl(page, 1201)->isEnabled());
    EXPECT_FALSE(Ctl(page, 1173)->isEnabled());
    EXPECT_EQ(TextOf(page, 1198), QStringLiteral("Введите коэффициент деления"));
    EXPECT_EQ(TextOf(page, 1199), QString());
    EXPECT_EQ(TextOf(page, 1127), QStringLiteral("Расчет"));
    // Clicking the disabled grid radio changes nothing.
    Click(page, 1012);
    EXPECT_FALSE(Ctl<QRadioButton>(page, 1012)->isChecked());
    EXPECT_TRUE(Ctl<QRadioButton>(page, 1011)->isChecked());

    platform::RecordingNotifier notifier;
    Type(page, 1202, "1237");
    page->calcButton()->click();
    QString jam;
    for (int id = 1179; id <= 1194; ++id) jam += TextOf(page, id);
    EXPECT_EQ(jam, QStringLiteral("1110110001001000"));
    EXPECT_EQ(TextOf(page, 1195) + TextOf(page, 1196) + TextOf(page, 1197), QStringLiteral("x10"));
    EXPECT_EQ(TextOf(page, 1203), QStringLiteral("M = 10"));
    EXPECT_TRUE(notifier.messages.empty());
    QApplication::processEvents();
    Shot(&sheet, "divider-1237");

    // Each level is read next to its pin: the static's middle is level with the pin line.
    const QImage chip = page->findChildren<QLabel*>().front()->pixmap().toImage();
    ASSERT_EQ(chip.size(), QSize(185, 455));
    const int pictureTop = page->findChildren<QLabel*>().front()->y();
    for (int id = 1179; id <= 1197; ++id) {
        const QWidget* s = Ctl(page, id);
        const int row = s->y() + s->height() / 2 - pictureTop;
        int dark = 0;
        for (int dy = -1; dy <= 1; ++dy)
            if (qGray(chip.pixel(4, row + dy)) < 64) ++dark;
        EXPECT_GE(dark, 1) << id;
    }

    // A ratio the levels cannot hold: dashes and a message, nothing left from 1237.
    Type(page, 1202, "17000");
    page->calcButton()->click();
    jam.clear();
    for (int id = 1179; id <= 1194; ++id) jam += TextOf(page, id);
    EXPECT_EQ(jam, QString(16, QLatin1Char('-')));
    EXPECT_EQ(TextOf(page, 1203), QStringLiteral("M = -"));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].icon, platform::MB_ICONINFORMATION);
    EXPECT_NE(notifier.messages[0].text.find("15999"), std::string::npos);
    // No comma conversion: 12,5 is no number here; the levels stay as they were.
    Type(page, 1202, "12,5");
    page->calcButton()->click();
    jam.clear();
    for (int id = 1179; id <= 1194; ++id) jam += TextOf(page, id);
    EXPECT_EQ(jam, QString(16, QLatin1Char('-')));
    ASSERT_EQ(notifier.messages.size(), 2u);
    EXPECT_EQ(notifier.messages[1].text, "Введите число.");
}

TEST_F(CoilPages, PagesPaintTheHeaderBand) {
    for (const char* key : {"K_CIL_ODN_KAT", "K_TOR_KAT_FER_KOL", "K_PROG_DVDF"}) {
        SCOPED_TRACE(key);
        CCalcSheet sheet(key);
        auto* page = static_cast<CCalcPage*>(sheet.page(0));
        sheet.show();
        QApplication::processEvents();
        const QImage image = page->grab().toImage();
        EXPECT_EQ(page->header().layout.bandHeight, 120);
        EXPECT_EQ(image.pixelColor(page->width() - 5, 118), QColor(Qt::white));
        EXPECT_NE(image.pixelColor(page->width() - 5, 122), QColor(Qt::white));
        // Title at x 130 on the coil pages, 140 on the divider.
        EXPECT_EQ(page->header().layout.titleX, page->number() == 15 ? 140 : 130);
        Shot(&sheet, key);
    }
}

TEST_F(CoilPages, ShippedTextsFitTheirControlsInEveryLanguage) {
    // One-line labels, check boxes, radios and group-box titles must show their whole text.
    for (const char* language : {"Test.lng", "English.lng", "Ukrainian.lng"}) {
        WriteLanguageName(language);
        for (const char* key : {"K_CIL_ODN_KAT", "K_TOR_KAT_FER_KOL", "K_PROG_DVDF"}) {
            SCOPED_TRACE(std::string(language) + " " + key);
            CCalcSheet sheet(key);
            auto* page = static_cast<CCalcPage*>(sheet.page(0));
            sheet.show();
            QApplication::processEvents();
            // Every mode's labels, not only the first.
            for (int radio : {1012, 1013, 1011}) {
                if (auto* r = Ctl<QRadioButton>(page, radio); r && r->isEnabled()) r->click();
                for (QWidget* w : page->findChildren<QWidget*>()) {
                    const QFontMetrics fm(w->font());
                    int room = w->width(), need = 0;
                    if (auto* l = qobject_cast<QLabel*>(w)) {
                        if (l->text().isEmpty()) continue;
                        if (w->height() > 2 * fm.height()) {
                            // Several lines: the wrapped text fits the height.
                            EXPECT_LE(l->heightForWidth(w->width()), w->height()) << w->objectName().toStdString();
                            continue;
                        }
                        need = fm.horizontalAdvance(l->text());
                    } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QPushButton*>(w)) {
                        // Indicator, the gap after it, and the text.
                        const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
                        QStyle* st = w->style();
                        need = st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w) +
                               st->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w) +
                               fm.horizontalAdvance(b->text());
                    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                        need = fm.horizontalAdvance(g->title());
                    } else {
                        continue;
                    }
                    EXPECT_LE(need, room) << w->objectName().toStdString();
                }
            }
        }
    }
}

TEST_F(CoilPages, WithoutALanguageFileThePagesStillCalculate) {
    WriteLanguageName("Missing.lng");
    CCalcSheet sheet("K_CIL_ODN_KAT");
    auto* page = static_cast<CCilOdnKat*>(sheet.page(0));
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(TextOf(page, 1041), QString());  // the language text replaces the built-in one
    Type(page, 1160, "10");
    Type(page, 1162, "20");
    Type(page, 1125, "30");
    page->calcButton()->click();
    EXPECT_EQ(TextOf(page, 1124), QStringLiteral("3.61591"));
    CCalcSheet divider("K_PROG_DVDF");
    auto* dpage = static_cast<Cprog_dvdf*>(divider.page(0));
    divider.show();
    QApplication::processEvents();
    platform::RecordingNotifier notifier;
    Type(dpage, 1202, "-5");
    dpage->calcButton()->click();
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_FALSE(notifier.messages[0].text.empty());  // the built-in text
}

}  // namespace
}  // namespace ralvik
