// The table dialogs of the reference family offscreen: each opened by name as its menu
// command opens it, with its window title, list and statics; the notch-filter band follows
// the selected row. Screenshots go to shots-reftab/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "i18n/langfile.h"
#include "ui/qt/dialogregistry.h"
#include "platform/files.h"
#include "platform/qt/qtcanvas.h"
#include "reference/refcommands.h"
#include "reference/qt/refdialogs.h"
#include "reference/reftables.h"
#include "test_env.h"

namespace ralvik {
namespace {

class TableDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::InstallQtPictureDecoder();
        platform::SetProgramFolder(ralvik_test::DataDir());
        RegisterReferenceDialogs();
    }
    void SetUp() override {
        // The shipped Russian language file, read from the staged data folder.
        cwd = std::make_unique<platform::ScopedCurrentDirectory>(ralvik_test::DataDir());
        EnsureLanguageKey();
        WriteLanguageName("Russian.lng");
    }
    void TearDown() override { cwd.reset(); }
    static void Shot(QWidget* w, const std::string& name) {
        const QString folder = QDir(QStringLiteral(RALVIK_STAGE_DIR "/../tests")).absoluteFilePath(QStringLiteral("shots-reftab"));
        QDir().mkpath(folder);
        w->grab().save(QStringLiteral("%1/%2.png").arg(folder, QString::fromStdString(name)));
    }
    std::unique_ptr<platform::ScopedCurrentDirectory> cwd;
};

// Each command opens its dialog by name; the list shows the table and OK closes it.
TEST_F(TableDialogs, CommandsOpenTheirTables) {
    const struct {
        int command;
        const char* title;
        int columns, rows;
        const char* firstCell;
    } cases[] = {
        {ID_CHIP_RESISTOR_SIZES, "Типоразмеры чип резисторов", 8, 9, "0201"},
        {ID_CHIP_CAPACITOR_SIZES, "Типоразмеры чип конденсаторов", 6, 8, "0402"},
        {ID_SMD_INDUCTORS_0805, "Индуктивности для поверхностного монтажа типоразмера 0805", 6, 24, "2N5"},
        {ID_SMD_INDUCTORS_1210, "Индуктивности для поверхностного монтажа типоразмера 1210", 5, 53, "0,01"},
        {ID_SMD_INDUCTORS_1812, "Индуктивности для поверхностного монтажа типоразмера 1812", 5, 60, "0,01"},
        {ID_COLOUR_TKE, "Цветовая кодировка значений ТКЕ", 4, 16, "голубой"},
        {ID_COLOUR_IF_COILS, "Контурные катушки импортных радиоприёмников", 6, 7, "красный"},
        {ID_NOTCH_FILTERS_FP1R8, "Режекторные пьезокерамические фильтры ФП1Р8-63", 5, 3, "ФП1Р8-63.01"},
        {ID_IF_FILTERS_FP1P8_62, "Полосовые фильтры промежуточной частоты звукового сопровождения телевизоров ФП1П8-62", 6, 3,
         "ФП1П68-62.01"},
        {ID_BAND_FILTERS_FP1P6_1, "Полосовые пьезокерамические фильтры для радиовещательных приемников УКВ ЧМ", 8, 6,
         "ФП1П6-1.1"},
        {ID_GOST_10862, "Обозначение полупроводниковых приборов по ГОСТ 10862-64", 2, 79, "Первый элемент - исходный материал"},
    };
    for (const auto& c : cases) {
        const std::string name = ReferenceDialogForCommand(c.command);
        SCOPED_TRACE(name);
        ASSERT_TRUE(DialogRegistry().count(name));
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CReferenceDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            EXPECT_EQ(QToUtf8(dialog->windowTitle()), c.title);
            QTableWidget* list = dialog->list();
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->columnCount(), c.columns);
            EXPECT_EQ(list->rowCount(), c.rows);
            ASSERT_NE(list->item(0, 0), nullptr);
            EXPECT_EQ(QToUtf8(list->item(0, 0)->text()), c.firstCell);
            for (int col = 0; col < list->columnCount(); ++col)
                EXPECT_EQ(list->columnWidth(col), dialog->table().columns[static_cast<std::size_t>(col)].width);
            EXPECT_FALSE(list->horizontalHeader()->sectionsClickable());
            // Every control lies inside the dialog.
            for (QWidget* w : dialog->controls().all)
                EXPECT_TRUE(dialog->rect().contains(w->geometry())) << QToUtf8(w->objectName());
            list->selectRow(1);
            QApplication::processEvents();
            Shot(dialog, name.substr(0, name.find(':')) + (name.find(':') == std::string::npos ? "" : "_" + name.substr(name.find(':') + 1)));
            dialog->findChild<QPushButton*>(QStringLiteral("ctl1"))->click();
        });
        EXPECT_EQ(RunDialogByName(name), 1);
        EXPECT_TRUE(seen);
    }
}

// Every column title can be read whole in the width the template fixes for its column: set
// smaller or on more lines where it must, with a header tall enough for its lines.
TEST_F(TableDialogs, ColumnTitlesFitTheirColumns) {
    for (const char* language : {"Russian.lng", "English.lng", "Ukrainian.lng"}) {
        WriteLanguageName(language);
        const std::string path = LanguageFilePath();
        std::vector<std::unique_ptr<CReferenceDialog>> dialogs;
        dialogs.push_back(std::make_unique<CReferenceDialog>(BuildTkeTable(path)));
        dialogs.push_back(std::make_unique<CReferenceDialog>(BuildIfCoilTable(path)));
        for (const char* size : {"0805", "1210", "1812"})
            dialogs.push_back(std::make_unique<CReferenceDialog>(BuildInductorTable(path, size)));
        dialogs.push_back(std::make_unique<CTRChepRC>("R"));
        dialogs.push_back(std::make_unique<CTRChepRC>("C"));
        dialogs.push_back(std::make_unique<CFIL_REG_RU>());
        dialogs.push_back(std::make_unique<CReferenceDialog>(BuildSoundIfFilterTable()));
        dialogs.push_back(std::make_unique<CReferenceDialog>(BuildFmFilterTable()));
        dialogs.push_back(std::make_unique<CPpAlem>("GOST"));
        int titles = 0;
        for (const auto& dialog : dialogs) {
            dialog->show();
            QApplication::processEvents();
            QTableWidget* list = dialog->list();
            ASSERT_NE(list, nullptr);
            QHeaderView* header = list->horizontalHeader();
            for (int c = 0; c < list->columnCount(); ++c) {
                const QTableWidgetItem* head = list->horizontalHeaderItem(c);
                ASSERT_NE(head, nullptr);
                // A title without a font of its own is drawn in the header's.
                const QFontMetrics metrics(head->data(Qt::FontRole).isValid() ? head->font() : header->font());
                const QStringList lines = head->text().split(QLatin1Char('\n'));
                for (const QString& line : lines)
                    EXPECT_LE(metrics.horizontalAdvance(line), CReferenceDialog::TitleRoom(header, list->columnWidth(c)))
                        << language << " " << QToUtf8(dialog->windowTitle()) << ": " << QToUtf8(line);
                EXPECT_GE(header->height(), metrics.lineSpacing() * lines.size())
                    << language << " " << QToUtf8(dialog->windowTitle()) << ": " << QToUtf8(head->text());
                ++titles;
            }
        }
        EXPECT_GT(titles, 40);
    }
    WriteLanguageName("Russian.lng");
}

TEST_F(TableDialogs, OnlyTheTkeCaptionHasACloseBox) {
    CReferenceDialog tke(BuildTkeTable(LanguageFilePath()));
    EXPECT_TRUE(tke.windowFlags() & Qt::WindowCloseButtonHint);
    CTRChepRC chips("R");
    EXPECT_FALSE(chips.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(chips.list()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(tke.list()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_FALSE(tke.list()->showGrid());
    CReferenceDialog s0805(BuildInductorTable(LanguageFilePath(), "0805"));
    EXPECT_TRUE(s0805.list()->showGrid());
}

TEST_F(TableDialogs, StaticsShowTheLanguageTexts) {
    CReferenceDialog coils(BuildIfCoilTable(LanguageFilePath()));
    auto* comment = coils.controls().Get<QLabel>(1071);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(QToUtf8(comment->text()), ReadLangString(LanguageFilePath(), "DLG_COLOR_CODE_INDUK_IMP_PRIEM", "KONTUR_COMENT_2"));
    EXPECT_FALSE(comment->text().isEmpty());

    CPpAlem gost("GOST");
    auto* example = gost.controls().Get<QLabel>(1068);
    ASSERT_NE(example, nullptr);
    EXPECT_TRUE(example->text().startsWith(QStringLiteral("Пример")));
    // Another mode keeps the template's caption and static text, and shows no rows.
    CPpAlem other("gost");
    EXPECT_EQ(other.windowTitle(), QStringLiteral("Обозначение полупроводниковых приборов по ГОСТ 10862-64 (четыре элемента)"));
    EXPECT_EQ(other.controls().Get<QLabel>(1068)->text(), QStringLiteral("Static"));
    EXPECT_EQ(other.list()->rowCount(), 0);
    EXPECT_EQ(other.list()->columnCount(), 2);
    CTRChepRC none("");
    EXPECT_EQ(none.windowTitle(), QStringLiteral("Типоразмеры RC"));
    EXPECT_EQ(none.list()->columnCount(), 0);
}

TEST_F(TableDialogs, NotchFilterBandFollowsTheSelection) {
    CFIL_REG_RU dialog;
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.selectedRow(), -1);
    EXPECT_EQ(dialog.bandRect(), QRect(0, 0, dialog.width(), 200));
    const QImage none = dialog.grab().toImage();
    EXPECT_EQ(none.pixelColor(5, 150), QColor(Qt::white));  // the band is white
    Shot(&dialog, "CFIL_REG_RU_none");

    QTableWidget* list = dialog.list();
    list->selectRow(1);
    EXPECT_EQ(dialog.selectedRow(), 1);
    QApplication::processEvents();
    const QImage one = dialog.grab().toImage();
    Shot(&dialog, "CFIL_REG_RU_row1");
    // The curve is drawn at (270, 0): the band there is no longer plain white.
    bool drawn = false;
    for (int y = 0; y < 190 && !drawn; ++y)
        for (int x = 270; x < 500 && !drawn; ++x) drawn = one.pixelColor(x, y) != none.pixelColor(x, y);
    EXPECT_TRUE(drawn);

    // Two rows selected: the lower one's curve.
    list->selectionModel()->select(list->model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(dialog.selectedRow(), 2);
    list->selectionModel()->select(list->model()->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(dialog.selectedRow(), 2);
    // Nothing selected: none, and the band shows no curve at its next paint.
    list->clearSelection();
    EXPECT_EQ(dialog.selectedRow(), -1);
    dialog.repaint();
    EXPECT_EQ(dialog.grab().toImage().pixelColor(400, 100), none.pixelColor(400, 100));
}

}  // namespace
}  // namespace ralvik
