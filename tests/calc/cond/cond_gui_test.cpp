// Page 12 and the material editor offscreen: the page's library list, modes and results as a
// user types them; the editor's add, edit and delete with the file rewritten after each; the
// record dialog's refusals; an unwritable library; and screenshots to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "full_disk.h"
#include "i18n/langfile.h"
#include "calc/qt/calcsheet.h"
#include "calc/qt/conductorpage.h"
#include "ui/qt/dialogregistry.h"
#include "calc/qt/materialeditor.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "test_env.h"

namespace ralvik {
namespace {

// The sections these dialogs read, from the program's own text table (0 Russian, 1 English,
// 2 Ukrainian).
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
        if (section == "DLG_CALCULATOR" || section == "DLG_PROVODNIKI" || section == "DLG_EDIT_MATERIAL")
            sections[section] += key + "=" + text + "\n";
    }
    std::string out;
    for (const auto& [name, body] : sections) out += "[" + name + "]\n" + body;
    return out;
}

template <class W = QWidget>
W* Ctl(QWidget* parent, int id) {
    return parent->findChild<W*>(QStringLiteral("ctl%1").arg(id));
}
QString TextOf(QWidget* parent, int id) {
    if (auto* e = Ctl<QLineEdit>(parent, id)) return e->text();
    if (auto* l = Ctl<QLabel>(parent, id)) return l->text();
    if (auto* b = Ctl<QAbstractButton>(parent, id)) return b->text();
    if (auto* g = Ctl<QGroupBox>(parent, id)) return g->title();
    return QStringLiteral("<none>");
}
void Type(QWidget* parent, int id, const char* text) {
    auto* edit = Ctl<QLineEdit>(parent, id);
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
}
void Click(QWidget* parent, int id) {
    auto* b = Ctl<QAbstractButton>(parent, id);
    ASSERT_NE(b, nullptr) << id;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}
// A label's text stands on one line within the label.
void ExpectFits(QWidget* parent, int id) {
    auto* l = Ctl<QLabel>(parent, id);
    ASSERT_NE(l, nullptr) << id;
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << id << " " << l->text().toStdString();
}
QStringList Items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

class Conductor : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::InstallQtPictureDecoder();
        platform::SetProgramFolder(ralvik_test::DataDir());
        RegisterCalcDialogs();
        // Also when the calculator registration does not (yet) include this set.
        RegisterConductorDialogs();
        ShotsFolder() = QDir::current().absoluteFilePath(QStringLiteral("shots-cond"));
    }
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("ralvik-condgui-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "LANGUAGE");
        std::filesystem::create_directories(folder / "Base");
        std::ofstream(folder / "LANGUAGE" / "Test.lng") << LanguageSections(0);
        std::ofstream(folder / "LANGUAGE" / "English.lng") << LanguageSections(1);
        cwd = std::make_unique<platform::ScopedCurrentDirectory>(folder.string());
        EnsureLanguageKey();
        WriteLanguageName("Test.lng");
        platform::ResetDamagedFileReports();
    }
    void TearDown() override {
        ::chmod((folder / "Base").c_str(), 0755);
        cwd.reset();
        std::filesystem::remove_all(folder);
    }
    void WriteLibrary(const std::vector<MaterialRecord>& records, const std::string& signature = kMaterialSignature) {
        MaterialLibrary library;
        library.signature = signature;
        library.records = records;
        ASSERT_TRUE(SaveMaterialLibrary(folder.string(), kMaterialLibraryFile, library));
    }
    void ShipLibrary() {
        std::filesystem::copy_file(std::filesystem::path(ralvik_test::DataDir()) / "Base" / kMaterialLibraryFile,
                                   folder / "Base" / kMaterialLibraryFile);
    }
    MaterialLibrary OnDisk() const {
        MaterialLoadResult r = LoadMaterialLibrary(folder.string(), kMaterialLibraryFile);
        EXPECT_EQ(r.status, MaterialLoadStatus::Loaded);
        return r.library;
    }
    static QString& ShotsFolder() {
        static QString f;
        return f;
    }
    static void Shot(QWidget* w, const char* name) {
        QDir().mkpath(ShotsFolder());
        w->grab().save(QStringLiteral("%1/%2.png").arg(ShotsFolder(), QString::fromUtf8(name)));
    }
    std::filesystem::path folder;
    std::unique_ptr<platform::ScopedCurrentDirectory> cwd;
};

// --- Page 12 ---------------------------------------------------------------------------------

TEST_F(Conductor, PageInSheetWithTheShippedLibrary) {
    ShipLibrary();
    ASSERT_TRUE(HasCalculatorPage("K_PROVODNIKI"));
    CCalcSheet sheet("K_PROVODNIKI");
    ASSERT_EQ(sheet.pageCount(), 1);
    auto* page = static_cast<CProvodniki*>(sheet.page(0));
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(page->number(), 12);
    EXPECT_EQ(page->header().layout.bandHeight, 105);
    EXPECT_EQ(page->header().texts.title, "Калькулятор");
    EXPECT_EQ(page->header().texts.subtitle, "Сопротивление и длина проводника");
    // Labels from the language file; list in file order with the first alloy selected.
    EXPECT_EQ(TextOf(page, 1041), QStringLiteral("Выберите сплав"));
    EXPECT_EQ(TextOf(page, 1042), QStringLiteral("Требуется определить"));
    EXPECT_EQ(TextOf(page, 1161), QStringLiteral("Длина проводника, м"));
    EXPECT_EQ(TextOf(page, 1124), QString());
    EXPECT_TRUE(Ctl<QRadioButton>(page, 1011)->isChecked());
    ASSERT_GT(page->list()->count(), 10);
    EXPECT_EQ(page->list()->item(0)->text(), QStringLiteral("Медь"));
    EXPECT_EQ(page->list()->currentRow(), 0);
    ASSERT_TRUE(page->resistivity());
    EXPECT_EQ(*page->resistivity(), 0.0175);
    // Copper before any click: 0,5 mm, 100 m.
    Type(page, 1160, "0,5");
    Type(page, 1125, "100");
    Click(page, 1127);
    EXPECT_EQ(TextOf(page, 1150), QStringLiteral("8.91268"));
    EXPECT_EQ(TextOf(page, 1124), QStringLiteral("Сопротивление проводника, Ом"));
    for (const int id : {1043, 1161, 1124}) ExpectFits(page, id);
    Shot(&sheet, "page12-copper");
}

TEST_F(Conductor, PageModesAndAlloyChoice) {
    WriteLibrary({{"Нихром", 1.1}, {"Константан", 0.5}, {"Алюминий", 0.028}});
    CCalcSheet sheet("K_PROVODNIKI");
    auto* page = static_cast<CProvodniki*>(sheet.page(0));
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(Items(page->list()), (QStringList{"Нихром", "Константан", "Алюминий"}));  // not sorted
    page->list()->setCurrentRow(1);  // constantan
    EXPECT_EQ(page->selection(), 1);
    EXPECT_EQ(*page->resistivity(), 0.5);
    Type(page, 1160, "2");
    Type(page, 1125, "10");
    Click(page, 1127);
    EXPECT_EQ(TextOf(page, 1150), QStringLiteral("1.59155"));
    // Mode 1: the input label changes, the result empties, the result label stays.
    Click(page, 1012);
    EXPECT_EQ(page->mode(), ConductorMode::Length);
    EXPECT_EQ(TextOf(page, 1161), QStringLiteral("Сопротивление проводника, Ом"));
    EXPECT_EQ(TextOf(page, 1150), QString());
    EXPECT_EQ(TextOf(page, 1124), QStringLiteral("Сопротивление проводника, Ом"));
    Type(page, 1125, "1.59155");
    Click(page, 1127);
    EXPECT_EQ(TextOf(page, 1150), QStringLiteral("10"));
    EXPECT_EQ(TextOf(page, 1124), QStringLiteral("Длина проводника, м"));
    Shot(&sheet, "page12-length");
    Click(page, 1011);
    EXPECT_EQ(page->mode(), ConductorMode::Resistance);
    EXPECT_EQ(TextOf(page, 1161), QStringLiteral("Длина проводника, м"));
    EXPECT_EQ(TextOf(page, 1150), QString());
    // Zero diameter: infinite resistance, printed as such.
    Type(page, 1160, "0");
    Click(page, 1127);
    EXPECT_EQ(TextOf(page, 1150), QStringLiteral("INF"));
    // A diameter or length that is no number: the message, and the result stays.
    platform::RecordingNotifier notifier;
    for (int field : {1160, 1125}) {
        Type(page, 1160, "1");
        Type(page, 1125, "1");
        Type(page, field, field == 1160 ? "" : "один");
        Click(page, 1127);
        ASSERT_EQ(notifier.messages.size(), 1u) << field;
        EXPECT_EQ(notifier.messages[0].text, "Введите число.");
        EXPECT_EQ(TextOf(page, 1150), QStringLiteral("INF"));
        notifier.messages.clear();
    }
}

TEST_F(Conductor, PageWithoutUsableLibraryDoesNotCalculate) {
    platform::RecordingNotifier notifier;
    for (const bool damaged : {false, true}) {
        if (damaged) std::ofstream(folder / "Base" / kMaterialLibraryFile) << "\x0aRVK_USM_10\x05";
        CCalcSheet sheet("K_PROVODNIKI");
        auto* page = static_cast<CProvodniki*>(sheet.page(0));
        sheet.show();
        QApplication::processEvents();
        EXPECT_EQ(page->list()->count(), 0);
        EXPECT_FALSE(page->resistivity());
        Type(page, 1160, "1");
        Type(page, 1125, "1");
        Click(page, 1127);
        EXPECT_EQ(TextOf(page, 1150), QString());
        EXPECT_EQ(platform::CurrentDirectory(), folder.string());
    }
    // The damaged file was reported once, the missing one not at all.
    ASSERT_EQ(notifier.messages.size(), 1u);
}

// --- Editor ----------------------------------------------------------------------------------

struct ScriptedRecordDialog {
    bool ok = true;
    std::string name;
    const char* value = nullptr;  // typed into the value edit; nullptr keeps the shown one
    std::vector<std::string> seenNames, seenTitles, seenValues;
    bool operator()(CAdEditMat& dialog) {
        dialog.OnInitDialog();
        seenNames.push_back(QToUtf8(dialog.nameEdit()->text()));
        seenValues.push_back(QToUtf8(dialog.valueEdit()->text()));
        seenTitles.push_back(QToUtf8(dialog.windowTitle()));
        if (!ok) return false;
        dialog.nameEdit()->setText(Utf8ToQ(name));
        if (value) dialog.valueEdit()->setText(QString::fromUtf8(value));
        return dialog.ControlsToData();
    }
};

TEST_F(Conductor, EditorAddEditDeleteRewriteTheFile) {
    platform::RecordingNotifier notifier;
    WriteLibrary({{"Медь", 0.0175}, {"Серебро", 0.016}}, "FOREIGN");
    CEditMaterial editor;
    editor.SetLibrary(0);
    auto script = std::make_shared<ScriptedRecordDialog>();
    editor.SetRecordDialogRunner([script](CAdEditMat& d) { return (*script)(d); });
    editor.show();
    QApplication::processEvents();
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Библиотека материалов"));
    EXPECT_EQ(TextOf(&editor, 1041), QStringLiteral("Функции редактирования"));
    EXPECT_EQ(TextOf(&editor, 1046), QStringLiteral("Коэффициент"));
    EXPECT_EQ(TextOf(&editor, 1156), QStringLiteral("Удельные сопротивления материалов"));
    EXPECT_EQ(TextOf(&editor, 1158), QStringLiteral("UdelSoprMat.lib"));
    EXPECT_EQ(TextOf(&editor, 1157), QStringLiteral("2"));
    EXPECT_EQ(TextOf(&editor, 1155), QStringLiteral("0.0175"));
    EXPECT_EQ(editor.addButton()->toolTip(), QStringLiteral("Добавить материал"));
    EXPECT_FALSE(editor.addButton()->icon().isNull());
    editor.list()->setCurrentRow(1);
    EXPECT_EQ(TextOf(&editor, 1155), QStringLiteral("0.016"));
    for (const int id : {1046, 1155, 1156, 1158}) ExpectFits(&editor, id);
    Shot(&editor, "editor");

    // Add: the default name and 0 are offered; the new record is last and selected.
    script->name = "Нихром";
    script->value = "1,1";  // a decimal comma is a decimal point here
    Click(&editor, 1121);
    EXPECT_EQ(script->seenNames.back(), "Новый материал");
    EXPECT_EQ(script->seenValues.back(), "0");
    EXPECT_EQ(script->seenTitles.back(), "Добавление материала");
    EXPECT_EQ(Items(editor.list()), (QStringList{"Медь", "Серебро", "Нихром"}));
    EXPECT_EQ(editor.list()->currentRow(), 2);
    EXPECT_EQ(TextOf(&editor, 1157), QStringLiteral("3"));
    EXPECT_EQ(TextOf(&editor, 1155), QStringLiteral("1.1"));
    MaterialLibrary disk = OnDisk();
    EXPECT_EQ(disk.signature, "FOREIGN");  // written back with its own signature
    EXPECT_EQ(disk.records, editor.records());

    // Edit keeps the index; cancel changes nothing and saves nothing.
    editor.list()->setCurrentRow(1);
    script->name = "Серебро чистое";
    script->value = "0.0159";
    Click(&editor, 1153);
    EXPECT_EQ(script->seenValues.back(), "0.016");
    EXPECT_EQ(script->seenTitles.back(), "Изменение материала");
    EXPECT_EQ(editor.list()->currentRow(), 1);
    EXPECT_EQ(editor.list()->item(1)->text(), QStringLiteral("Серебро чистое"));
    EXPECT_EQ(OnDisk().records[1], (MaterialRecord{"Серебро чистое", 0.0159}));
    const auto before = std::filesystem::last_write_time(folder / "Base" / kMaterialLibraryFile);
    std::filesystem::remove(folder / "Base" / kMaterialLibraryFile);
    script->ok = false;
    Click(&editor, 1153);
    Click(&editor, 1121);
    EXPECT_FALSE(std::filesystem::exists(folder / "Base" / kMaterialLibraryFile));
    EXPECT_EQ(editor.records().size(), 3u);
    (void)before;

    // Delete: No keeps everything; Yes on record 1 selects record 0; on record 0 the one that
    // moved up. The question is the language file's.
    notifier.answer = platform::IDNO;
    Click(&editor, 1154);
    EXPECT_EQ(editor.records().size(), 3u);
    ASSERT_FALSE(notifier.messages.empty());
    EXPECT_EQ(notifier.messages.back().text, "Удалить выбранный материал?");
    EXPECT_EQ(notifier.messages.back().caption, "Удаление материала");
    EXPECT_EQ(notifier.messages.back().buttons, platform::MB_YESNO);
    notifier.answer = platform::IDYES;
    Click(&editor, 1154);
    EXPECT_EQ(Items(editor.list()), (QStringList{"Медь", "Нихром"}));
    EXPECT_EQ(editor.list()->currentRow(), 0);
    EXPECT_EQ(OnDisk().records.size(), 2u);
    Click(&editor, 1154);
    EXPECT_EQ(Items(editor.list()), (QStringList{"Нихром"}));
    EXPECT_EQ(editor.list()->currentRow(), 0);
    EXPECT_EQ(TextOf(&editor, 1155), QStringLiteral("1.1"));
    // The last record: empty list, nothing shown, a file with count 0.
    Click(&editor, 1154);
    EXPECT_EQ(editor.list()->count(), 0);
    EXPECT_EQ(TextOf(&editor, 1155), QString());
    EXPECT_EQ(TextOf(&editor, 1157), QStringLiteral("0"));
    EXPECT_TRUE(OnDisk().records.empty());
    // With nothing left, edit does nothing and delete deletes nothing after its question.
    const std::size_t asked = notifier.messages.size();
    Click(&editor, 1153);
    Click(&editor, 1154);
    EXPECT_EQ(notifier.messages.size(), asked + 1);
    EXPECT_EQ(platform::CurrentDirectory(), folder.string());
}

TEST_F(Conductor, EditorWithoutLibraryCreatesItOnFirstAdd) {
    CEditMaterial editor;
    ScriptedRecordDialog script{true, "Манганин", "0.43", {}, {}, {}};
    editor.SetRecordDialogRunner([&script](CAdEditMat& d) { return script(d); });
    editor.EnsureInitialised();
    EXPECT_EQ(editor.list()->count(), 0);
    EXPECT_EQ(TextOf(&editor, 1157), QStringLiteral("0"));
    EXPECT_EQ(TextOf(&editor, 1155), QString());
    editor.OnAddMaterial();
    const auto bytes = platform::ReadFileBytes((folder / "Base" / kMaterialLibraryFile).string());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 11), "\x0aRVK_USM_10");
    EXPECT_EQ(OnDisk().records, (std::vector<MaterialRecord>{{"Манганин", 0.43}}));
}

TEST_F(Conductor, EditorReportsAnUnwritableNameAndKeepsTheOldFile) {
    platform::RecordingNotifier notifier;
    // A library whose second name is a UTF-16 string of a character outside code page 1251.
    platform::ArchiveWriter w;
    w.WriteRawString(kMaterialSignature);
    w.WriteInt32(2);
    w.WriteString("Медь");
    w.WriteDouble(0.0175);
    for (const std::uint8_t b : {0xFF, 0xFE, 0xFF, 0x01, 0x85, 0x92}) w.WriteByte(b);  // U+9285
    w.WriteDouble(0.0175);
    ASSERT_TRUE(platform::SaveFileAtomic((folder / "Base" / kMaterialLibraryFile).string(), w.bytes()));
    const auto old = platform::ReadFileBytes((folder / "Base" / kMaterialLibraryFile).string());
    CEditMaterial editor;
    ScriptedRecordDialog script{true, "Вольфрам", "0.055", {}, {}, {}};
    editor.SetRecordDialogRunner([&script](CAdEditMat& d) { return script(d); });
    editor.EnsureInitialised();
    ASSERT_EQ(editor.list()->count(), 2);
    EXPECT_EQ(editor.list()->item(1)->text(), QString(QChar(0x9285)));
    editor.OnAddMaterial();
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].icon, platform::MB_ICONERROR);
    EXPECT_NE(notifier.messages[0].text.find("Не удалось сохранить библиотеку материалов"), std::string::npos);
    EXPECT_EQ(platform::ReadFileBytes((folder / "Base" / kMaterialLibraryFile).string()), old);
    // The change stays in the list; renaming the record lets the next change save.
    EXPECT_EQ(editor.list()->count(), 3);
    editor.list()->setCurrentRow(1);
    script.name = "Латунь";
    script.value = "0.071";
    editor.OnEditMaterial();
    EXPECT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(OnDisk().records.size(), 3u);
    EXPECT_EQ(OnDisk().records[1], (MaterialRecord{"Латунь", 0.071}));
}

TEST_F(Conductor, EditorReportsAFailedSaveAndKeepsTheOldFile) {
    platform::RecordingNotifier notifier;
    WriteLibrary({{"Медь", 0.0175}});
    const auto old = platform::ReadFileBytes((folder / "Base" / kMaterialLibraryFile).string());
    CEditMaterial editor;
    ScriptedRecordDialog script{true, "Вольфрам", "0.055", {}, {}, {}};
    editor.SetRecordDialogRunner([&script](CAdEditMat& d) { return script(d); });
    editor.EnsureInitialised();
    {
        const ralvik_test::FullDisk full;  // root cannot write past it either
        ASSERT_TRUE(full.active());
        editor.OnAddMaterial();
    }
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].icon, platform::MB_ICONERROR);
    EXPECT_NE(notifier.messages[0].text.find("Не удалось сохранить библиотеку материалов"), std::string::npos);
    EXPECT_EQ(platform::ReadFileBytes((folder / "Base" / kMaterialLibraryFile).string()), old);
    // The change stays in the list, and the next change saves it.
    EXPECT_EQ(editor.list()->count(), 2);
    editor.OnEditMaterial();
    EXPECT_EQ(OnDisk().records.size(), 2u);
}

TEST_F(Conductor, OtherSelectorShowsEmptyAndSavesSilently) {
    platform::RecordingNotifier notifier;
    WriteLibrary({{"Медь", 0.0175}});
    CEditMaterial editor;
    editor.SetLibrary(3);
    ScriptedRecordDialog script{true, "X", "1", {}, {}, {}};
    editor.SetRecordDialogRunner([&script](CAdEditMat& d) { return script(d); });
    editor.EnsureInitialised();
    EXPECT_EQ(editor.list()->count(), 0);
    EXPECT_EQ(TextOf(&editor, 1158), QString());
    editor.OnAddMaterial();
    EXPECT_EQ(editor.list()->count(), 1);
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_EQ(OnDisk().records.size(), 1u);
}

TEST_F(Conductor, RecordDialogRefusesNonNumbers) {
    platform::RecordingNotifier notifier;
    CAdEditMat dialog;
    dialog.m_name = "Сталь";
    dialog.m_value = 0.13;
    dialog.SetTitle("Изменение материала");
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Изменение материала"));
    EXPECT_EQ(dialog.valueEdit()->text(), QStringLiteral("0.13"));
    dialog.show();
    QApplication::processEvents();
    Shot(&dialog, "record-dialog");
    dialog.valueEdit()->setText(QStringLiteral("abc"));
    dialog.accept();
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, "Enter a number.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.m_value, 0.13);
    // A name 1251 cannot hold is kept as the file will hold it.
    dialog.nameEdit()->setText(QStringLiteral("Сталь 銅"));
    dialog.valueEdit()->setText(QStringLiteral("0,14"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_value, 0.14);
    EXPECT_EQ(dialog.m_name, "Сталь ?");
}

TEST_F(Conductor, CommandOpensTheEditor) {
    WriteLibrary({{"Медь", 0.0175}});
    bool seen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<CEditMaterial*>(w); e && e->isVisible()) {
                seen = e->list()->count() == 1;
                e->accept();
            }
    });
    EXPECT_EQ(RunDialogByName("CEditMaterial"), platform::IDOK);
    EXPECT_TRUE(seen);
}

TEST_F(Conductor, EnglishTextsFit) {
    ShipLibrary();
    WriteLanguageName("English.lng");
    CCalcSheet sheet("K_PROVODNIKI");
    sheet.show();
    QApplication::processEvents();
    auto* page = static_cast<CProvodniki*>(sheet.page(0));
    Type(page, 1160, "1");
    Click(page, 1012);
    Click(page, 1127);
    for (const int id : {1043, 1161, 1124}) ExpectFits(page, id);
    Shot(&sheet, "page12-english");
    CEditMaterial editor;
    editor.show();
    QApplication::processEvents();
    Shot(&editor, "editor-english");
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Material library"));
    for (const int id : {1043, 1044, 1045, 1046, 1155, 1156, 1157, 1158}) ExpectFits(&editor, id);
}

}  // namespace
}  // namespace ralvik
