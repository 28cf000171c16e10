// The reactance pages (5 to 8) and the component pages (10, 11) offscreen: opened in the
// calculator sheet, fields filled as a user would, results read from the controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "i18n/langfile.h"
#include "calc/qt/calcsheet.h"
#include "ui/qt/dialogregistry.h"
#include "calc/qt/reactancepages.h"
#include "platform/files.h"
#include "platform/qt/qtcanvas.h"
#include "test_env.h"
#include "language_folder.h"

namespace ralvik {
namespace {

// DLG_ReactL static2 is missing on purpose: a missing key empties the label.
const char* kLanguage =
    "[DLG_CALCULATOR]\n"
    "logo=Калькулятор\n"
    "calc_5=Ёмкостное сопротивление\ncalc_6=Ёмкостное (множители)\ncalc_7=Индуктивное сопротивление\n"
    "calc_8=Индуктивное (множители)\ncalc_10=Индуктивность по X\ncalc_11=Ёмкость по X\n"
    "[DLG_ReactC]\nstatic=Ёмкость C\nstatic2=Частота f\n"
    "[DLG_ReactL]\nstatic=Индуктивность L\n"
    "[DLG_OPR_L]\nstatic=Сопротивление X\nstatic2=Частота f\n"
    "[DLG_OPR_C]\nstatic=Сопротивление X\nstatic2=Частота f\nstatic3=Ближайшие из ряда\n";

class ReactPages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::InstallQtPictureDecoder();
        platform::SetProgramFolder(ralvik_test::DataDir());
        RegisterCalcDialogs();
        shots() = QDir::current().absoluteFilePath(QStringLiteral("shots-react"));
    }
    void SetUp() override {
        language = std::make_unique<ralvik_test::TestLanguageFolder>("react", kLanguage);
        folder = language->path();
    }
    void TearDown() override {
        language.reset();
    }
    // Opens the sheet of key and returns its page, initialised.
    CCalcPage* Open(const char* key) {
        sheet = std::make_unique<CCalcSheet>(key);
        if (sheet->pageCount() != 1) return nullptr;
        sheet->show();
        QApplication::processEvents();
        return static_cast<CCalcPage*>(sheet->page(0));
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
    std::unique_ptr<CCalcSheet> sheet;
};

template <class W>
W* Control(QWidget* page, int id) {
    return page->findChild<W*>(QStringLiteral("ctl%1").arg(id));
}
void Type(QWidget* page, int id, const char* text) {
    auto* edit = Control<QLineEdit>(page, id);
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
}
void Choose(QWidget* page, int id, const char* item) {
    auto* combo = Control<QComboBox>(page, id);
    ASSERT_NE(combo, nullptr) << id;
    const int index = combo->findText(QString::fromUtf8(item), Qt::MatchExactly);
    ASSERT_GE(index, 0) << item;
    combo->setCurrentIndex(index);
}
void ClickRadio(QWidget* page, int id) {
    auto* radio = Control<QRadioButton>(page, id);
    ASSERT_NE(radio, nullptr) << id;
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, radio->height() / 2));
}
QString TextOf(QWidget* page, int id) {
    if (auto* e = Control<QLineEdit>(page, id)) return e->text();
    if (auto* l = Control<QLabel>(page, id)) return l->text();
    if (auto* g = Control<QGroupBox>(page, id)) return g->title();
    return QStringLiteral("<none>");
}
QStringList Items(QWidget* page, int id) {
    QStringList out;
    if (auto* combo = Control<QComboBox>(page, id))
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}
QString Q(const char* s) { return QString::fromUtf8(s); }

TEST_F(ReactPages, ListPagesFillTheirUnitsAndCompute) {
    CCalcPage* c = Open("K_RSC");
    ASSERT_NE(dynamic_cast<CReactC*>(c), nullptr);
    EXPECT_EQ(sheet->tabs()->tabText(0), Q("Ёмкостное сопротивление"));
    EXPECT_EQ(Items(c, 1109), (QStringList{Q("Герц"), Q("Килогерц"), Q("Мегагерц")}));
    EXPECT_EQ(Items(c, 1113), (QStringList{Q("Фарад"), Q("МикроФарад"), Q("НаноФарад"), Q("ПикоФарад")}));
    EXPECT_EQ(Control<QComboBox>(c, 1109)->currentIndex(), 0);
    EXPECT_EQ(Control<QComboBox>(c, 1113)->currentIndex(), 0);
    // The value label is the first control of id -1; "XC =" keeps its text.
    const auto labels = c->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == Q("Ёмкость C"); }));
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == Q("XC ="); }));
    EXPECT_EQ(TextOf(c, 1042), Q("Частота f"));
    EXPECT_EQ(TextOf(c, 1124), QString());

    const struct { const char* value; const char* unit; const char* f; const char* fUnit; const char* result; } cases[] = {
        {"1", "МикроФарад", "50", "Герц", "3183.1"},
        {"100", "ПикоФарад", "1", "Мегагерц", "1591.55"},
        {"0,5", "МикроФарад", "50", "Герц", "6366.2"},
        {"1", "МикроФарад", "0", "Герц", "INF"},
        // After "Мегагерц" a calculation with "Герц" starts again from factor 1.
        {"100", "ПикоФарад", "1", "Герц", "1.59155E+09"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.result);
        Type(c, 1129, k.value);
        Choose(c, 1113, k.unit);
        Type(c, 1128, k.f);
        Choose(c, 1109, k.fUnit);
        c->calcButton()->click();
        EXPECT_EQ(TextOf(c, 1150), Q(k.result));
        EXPECT_EQ(TextOf(c, 1124), Q(" Ом"));
    }
    // Typing into a unit field clears the list's selection and the text typed is never read:
    // no selected item counts as factor 1, whatever the field shows.
    Choose(c, 1113, "МикроФарад");
    Choose(c, 1109, "Килогерц");
    QComboBox* units = Control<QComboBox>(c, 1113);
    units->lineEdit()->selectAll();
    QTest::keyClicks(units->lineEdit(), QStringLiteral("pF"));
    EXPECT_EQ(units->currentIndex(), -1);
    EXPECT_EQ(units->currentText(), QStringLiteral("pF"));
    Type(c, 1129, "1");
    Type(c, 1128, "1");
    c->calcButton()->click();
    EXPECT_EQ(TextOf(c, 1150), Q("0.000159155"));  // 1 F at 1 kHz
    QComboBox* frequency = Control<QComboBox>(c, 1109);
    QTest::keyClick(frequency->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(frequency->currentIndex(), -1);
    c->calcButton()->click();
    EXPECT_EQ(TextOf(c, 1150), Q("0.159155"));
    Choose(c, 1113, "МикроФарад");
    Choose(c, 1109, "Герц");
    Type(c, 1129, "1");
    Type(c, 1128, "50");
    c->calcButton()->click();
    Shot(sheet.get(), "page05");

    CCalcPage* l = Open("K_RSL");
    ASSERT_NE(dynamic_cast<CReactL*>(l), nullptr);
    EXPECT_EQ(Items(l, 1131), (QStringList{Q("Генри"), Q("МикроГенри"), Q("НаноГенри")}));
    EXPECT_EQ(TextOf(l, 1042), QString());  // static2 missing from the language file
    Type(l, 1130, "100");
    Choose(l, 1131, "МикроГенри");
    Type(l, 1128, "1");
    Choose(l, 1109, "Мегагерц");
    l->calcButton()->click();
    EXPECT_EQ(TextOf(l, 1150), Q("628.318"));
    EXPECT_EQ(TextOf(l, 1124), Q(" Ом"));
    Shot(sheet.get(), "page07");
}

TEST_F(ReactPages, PowerRowsKeepTheLastClickedFactor) {
    CCalcPage* page = Open("K_RSC_PLUS");
    auto* c = dynamic_cast<CReacCPlus*>(page);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(TextOf(c, 1132), Q("Емкость"));
    EXPECT_EQ(TextOf(c, 1042), Q("Частота"));
    EXPECT_TRUE(Control<QRadioButton>(c, 1015)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(c, 1011)->isChecked());
    Type(c, 1129, "1");
    Type(c, 1128, "1");
    c->calcButton()->click();
    EXPECT_EQ(TextOf(c, 1150), Q("0.159155"));
    EXPECT_EQ(TextOf(c, 1124), Q(" Ом"));
    ClickRadio(c, 1018);  // 10^-3
    // The rows are independent groups: the frequency row keeps its check.
    EXPECT_TRUE(Control<QRadioButton>(c, 1018)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(c, 1015)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(c, 1011)->isChecked());
    c->calcButton()->click();
    EXPECT_EQ(TextOf(c, 1150), Q("159.155"));
    Type(c, 1128, "1,0");
    c->calcButton()->click();
    EXPECT_EQ(TextOf(c, 1150), Q("159.155"));
    ClickRadio(c, 1096);  // 10^-9
    ClickRadio(c, 1085);  // 10^6
    Type(c, 1129, "4,7");
    c->calcButton()->click();
    EXPECT_EQ(TextOf(c, 1150), Q("33.8628"));
    Shot(sheet.get(), "page06");

    page = Open("K_RSL_PLUS");
    auto* l = dynamic_cast<CReacLPlus*>(page);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(TextOf(l, 1146), Q("Индуктивность"));
    ClickRadio(l, 1137);  // 10^-4
    ClickRadio(l, 1085);  // 10^6
    Type(l, 1130, "1");
    Type(l, 1128, "1");
    l->calcButton()->click();
    EXPECT_EQ(TextOf(l, 1150), Q("628.318"));
    EXPECT_EQ(l->componentFactor(), 1e-4);
    EXPECT_EQ(l->frequencyFactor(), 1e6);
    // Every radio stores its own constant.
    for (const PowerRadio& r : kInductancePowerRow) {
        ClickRadio(l, r.id);
        EXPECT_EQ(l->componentFactor(), r.factor) << r.id;
    }
    for (const PowerRadio& r : kFrequencyPowerRow) {
        ClickRadio(l, r.id);
        EXPECT_EQ(l->frequencyFactor(), r.factor) << r.id;
    }
    Shot(sheet.get(), "page08");
}

TEST_F(ReactPages, InductanceFromReactance) {
    CCalcPage* page = Open("K_OPR_L");
    ASSERT_NE(dynamic_cast<COprl*>(page), nullptr);
    EXPECT_EQ(Items(page, 1149), (QStringList{Q("Ом"), Q("кОм")}));
    EXPECT_EQ(Items(page, 1109), (QStringList{Q("Герц"), Q("Килогерц"), Q("Мегагерц")}));
    EXPECT_EQ(TextOf(page, 1042), Q("Частота f"));
    const struct { const char* x; const char* xUnit; const char* f; const char* fUnit; const char* result; const char* unit; } cases[] = {
        {"100", "Ом", "1", "Килогерц", "15.9155", " миллигенри (мГн)"},
        {"10", "Ом", "100", "Мегагерц", "15.9155", " наногенри (нГн)"},
        {"0,001", "Ом", "1", "Мегагерц", "159.155", " пикогенри (пГн)"},
        {"0", "кОм", "1", "Герц", "0", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.result);
        Type(page, 1148, k.x);
        Choose(page, 1149, k.xUnit);
        Type(page, 1128, k.f);
        Choose(page, 1109, k.fUnit);
        page->calcButton()->click();
        EXPECT_EQ(TextOf(page, 1150), Q(k.result));
        EXPECT_EQ(TextOf(page, 1124), Q(k.unit));
    }
    Type(page, 1148, "1");
    Choose(page, 1149, "Ом");
    Type(page, 1128, "1");
    Choose(page, 1109, "Килогерц");
    page->calcButton()->click();
    EXPECT_EQ(TextOf(page, 1150), Q("159.155"));
    Shot(sheet.get(), "page10");
}

TEST_F(ReactPages, CapacitanceFromReactanceWithItsNeighbours) {
    CCalcPage* page = Open("K_OPR_C");
    auto* c = dynamic_cast<COprc*>(page);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->valueTable().size(), 120u);
    EXPECT_EQ(Items(c, 1113), QStringList{Q("E24")});
    EXPECT_EQ(TextOf(c, 1043), Q("Ближайшие из ряда"));
    EXPECT_EQ(TextOf(c, 1152), QString());
    EXPECT_EQ(TextOf(c, 1151), QString());
    const struct { const char* x; const char* xUnit; const char* f; const char* fUnit; const char* result; const char* unit; const char* min; const char* max; } cases[] = {
        {"100", "Ом", "1", "Килогерц", "1.59155", " микрофарад (мкФ)", "1.5", "1.6"},
        {"1", "кОм", "1", "Мегагерц", "159.155", " пикофарад (пФ)", "150", "160"},
        {"159.155", "Ом", "1", "Килогерц", "1000", " нанофарад (нФ)", "910", "1000"},
        {"1000", "кОм", "1", "Мегагерц", "0.159155", "", "1", "1"},
        {"1", "Ом", "1", "Герц", "159155", " микрофарад (мкФ)", "n/a", "n/a"},
        {"0", "Ом", "1", "Герц", "INF", "", "n/a", "n/a"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.result);
        Type(c, 1148, k.x);
        Choose(c, 1149, k.xUnit);
        Type(c, 1128, k.f);
        Choose(c, 1109, k.fUnit);
        c->calcButton()->click();
        EXPECT_EQ(TextOf(c, 1150), Q(k.result));
        EXPECT_EQ(TextOf(c, 1124), Q(k.unit));
        EXPECT_EQ(TextOf(c, 1152), Q(k.min));
        EXPECT_EQ(TextOf(c, 1151), Q(k.max));
    }
    // Another series typed into the list's field: Min and Max keep their texts.
    Control<QComboBox>(c, 1113)->setEditText(Q("E12"));
    Type(c, 1148, "100");
    Choose(c, 1109, "Килогерц");
    c->calcButton()->click();
    EXPECT_EQ(TextOf(c, 1150), Q("1.59155"));
    EXPECT_EQ(TextOf(c, 1152), Q("n/a"));
    EXPECT_EQ(TextOf(c, 1151), Q("n/a"));
    Control<QComboBox>(c, 1113)->setCurrentIndex(0);
    Type(c, 1148, "3,3");
    Choose(c, 1149, "кОм");
    Type(c, 1128, "10");
    c->calcButton()->click();
    EXPECT_EQ(TextOf(c, 1150), Q("4.82288"));
    EXPECT_EQ(TextOf(c, 1152), Q("4.7"));
    EXPECT_EQ(TextOf(c, 1151), Q("5.1"));
    Shot(sheet.get(), "page11");
}

TEST_F(ReactPages, HeadersAndLayout) {
    const struct { const char* key; int titleX; QSize size; } pages[] = {
        {"K_RSC", 140, {666, 293}}, {"K_RSC_PLUS", 140, {666, 418}}, {"K_RSL", 140, {666, 293}},
        {"K_RSL_PLUS", 140, {666, 418}}, {"K_OPR_L", 130, {666, 293}}, {"K_OPR_C", 130, {666, 309}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.key);
        CCalcPage* page = Open(p.key);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->size(), p.size);
        EXPECT_EQ(page->header().layout.bandHeight, 120);
        EXPECT_EQ(page->header().layout.titleX, p.titleX);
        EXPECT_EQ(QString::fromStdString(page->header().texts.title), Q("Калькулятор"));
        const QImage image = page->grab().toImage();
        EXPECT_EQ(image.pixelColor(page->width() - 5, 118), QColor(Qt::white));
        EXPECT_NE(image.pixelColor(page->width() - 5, 122), QColor(Qt::white));
        EXPECT_NE(image.pixelColor(45, 40), QColor(Qt::white));  // the calculator picture
        // The result-label rectangle is static 1124's, in page pixels.
        EXPECT_EQ(page->resultLabelRect(), Control<QLabel>(page, 1124)->geometry());
        // Every control lies inside the page.
        for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(page->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

}  // namespace
}  // namespace ralvik

namespace ralvik {
namespace {

// With each shipped language file, every label of the six pages shows its whole text inside
// its template rectangle (a static clips what does not fit, and a cut unit or label misleads).
TEST_F(ReactPages, ShippedTextsFitTheirLabels) {
    const std::filesystem::path shipped = std::filesystem::path(ralvik_test::DataDir()) / "LANGUAGE";
    for (const char* language : {"Russian.lng", "English.lng", "Ukrainian.lng"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(std::filesystem::exists(shipped / language));
        std::filesystem::copy_file(shipped / language, folder / "LANGUAGE" / language,
                                   std::filesystem::copy_options::overwrite_existing);
        WriteLanguageName(language);
        for (const char* key : {"K_RSC", "K_RSC_PLUS", "K_RSL", "K_RSL_PLUS", "K_OPR_L", "K_OPR_C"}) {
            SCOPED_TRACE(key);
            CCalcPage* page = Open(key);
            ASSERT_NE(page, nullptr);
            // The longest unit labels a calculation can leave in static 1124.
            if (auto* unit = Control<QLabel>(page, 1124))
                unit->setText(Q(page->number() == 10 ? " микрогенри (мкГн)" : page->number() == 11 ? " микрофарад (мкФ)" : " Ом"));
            for (QLabel* label : page->findChildren<QLabel*>()) {
                if (label->text().isEmpty()) continue;
                const QRect need = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                                     Qt::TextWordWrap | Qt::AlignLeft, label->text());
                EXPECT_LE(need.height(), label->height()) << label->text().toStdString();
                EXPECT_LE(need.width(), label->width()) << label->text().toStdString();
            }
            for (QGroupBox* box : page->findChildren<QGroupBox*>())
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()), box->width());
        }
    }
}

}  // namespace
}  // namespace ralvik
