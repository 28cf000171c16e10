#include "calc/qt/materialeditor.h"

#include <QBitmap>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "i18n/langfile.h"
#include "calc/qt/pagebuttonwidgets.h"
#include "platform/files.h"
#include "platform/notices.h"
#include "platform/notifier.h"
#include "platform/numfmt.h"
#include "platform/text.h"

namespace ralvik {
namespace {

constexpr Qt::WindowFlags kModalFrame =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

// What the editor shows of a value: "%G", as the page prints its results.
std::string ValueText(double value) { return platform::FormatG(value); }

}  // namespace

// --- CAdEditMat ----------------------------------------------------------------------------

CAdEditMat::CAdEditMat(QWidget* parent) : QDialog(parent, kModalFrame) {
    setModal(true);
    const DialogTemplate t = MaterialRecordTemplate();
    const platform::CSize size = ClientSizePx(t);
    setFixedSize(size.cx, size.cy);
    setWindowTitle(Utf8ToQ(t.caption));
    const TemplateControls controls = BuildTemplateControls(this, t);
    m_nameEdit = controls.Get<QLineEdit>(IDC_MAT_NAME_EDIT);
    m_valueEdit = controls.Get<QLineEdit>(IDC_MAT_VALUE_TEXT);
    m_ok = controls.Get<QPushButton>(1);
    if (m_ok) connect(m_ok, &QPushButton::clicked, this, &CAdEditMat::accept);
    if (auto* cancel = controls.Get<QPushButton>(2)) connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CAdEditMat::DataToControls() {
    if (m_nameEdit) m_nameEdit->setText(Utf8ToQ(m_name));
    if (m_valueEdit) m_valueEdit->setText(Utf8ToQ(FormatMaterialValue(m_value)));
}

bool CAdEditMat::ControlsToData() {
    const std::optional<double> value = ParseMaterialValue(m_valueEdit ? QToUtf8(m_valueEdit->text()) : std::string());
    if (!value) {
        platform::MessageBox(platform::NoticeText("ENTER_NUMBER"), "Ralvik", platform::MB_ICONWARNING);
        if (m_valueEdit) {
            m_valueEdit->setFocus();
            m_valueEdit->selectAll();
        }
        return false;
    }
    // The library holds code page 1251: keep the name as it will be stored, so that what the
    // list shows is what the file holds.
    const std::string typed = m_nameEdit ? QToUtf8(m_nameEdit->text()) : std::string();
    m_name = platform::Cp1251ToUtf8(platform::Utf8ToCp1251Lossy(typed));
    m_value = *value;
    return true;
}

void CAdEditMat::OnInitDialog() {
    DataToControls();
    setWindowTitle(Utf8ToQ(m_title));
}

void CAdEditMat::accept() {
    if (ControlsToData()) QDialog::accept();
}

int CAdEditMat::exec() {
    OnInitDialog();
    return QDialog::exec();
}

// --- CEditMaterial -------------------------------------------------------------------------

CEditMaterial::CEditMaterial(QWidget* parent) : QDialog(parent, kModalFrame) {
    setModal(true);
    const DialogTemplate t = MaterialEditorTemplate();
    const platform::CSize size = ClientSizePx(t);
    setFixedSize(size.cx, size.cy);
    setWindowTitle(Utf8ToQ(t.caption));
    m_controls = BuildTemplateControls(this, t);
    m_add = m_controls.Get<QPushButton>(IDC_MAT_ADD);
    m_edit = m_controls.Get<QPushButton>(IDC_MAT_EDIT);
    m_delete = m_controls.Get<QPushButton>(IDC_MAT_DELETE);
    m_list = m_controls.Get<QListWidget>(IDC_MAT_LIST);
    // The unit "Ом * мм²/м": the first part ends at the superscript, which stands in a
    // smaller font.
    for (QWidget* w : m_controls.all) {
        auto* l = qobject_cast<QLabel*>(w);
        if (!l) continue;
        if (l->text() == QStringLiteral("2")) {
            QFont f = l->font();
            f.setPixelSize(8);
            l->setFont(f);
        } else if (l->text().startsWith(QStringLiteral("\u041e\u043c"))) {  // "Ом * мм"
            l->setWordWrap(false);
            l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        }
    }
    if (m_add) connect(m_add, &QPushButton::clicked, this, [this] { OnAddMaterial(); });
    if (m_edit) connect(m_edit, &QPushButton::clicked, this, [this] { OnEditMaterial(); });
    if (m_delete) connect(m_delete, &QPushButton::clicked, this, [this] { OnDeleteMaterial(); });
    if (m_list)
        connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0) OnSelChangeMaterial();
        });
    if (auto* close = m_controls.Get<QPushButton>(1)) connect(close, &QPushButton::clicked, this, &QDialog::accept);
    m_runRecordDialog = [](CAdEditMat& dialog) { return dialog.exec() == QDialog::Accepted; };
}

QLabel* CEditMaterial::label(int id) const { return m_controls.Get<QLabel>(id); }

void CEditMaterial::EnsureInitialised() {
    if (m_initialised) return;
    m_initialised = true;
    OnInitDialog();
}

int CEditMaterial::exec() {
    EnsureInitialised();
    return QDialog::exec();
}

void CEditMaterial::showEvent(QShowEvent* event) {
    EnsureInitialised();
    QDialog::showEvent(event);
}

void CEditMaterial::OnInitDialog() {
    const std::pair<QPushButton*, int> icons[] = {
        {m_add, kMaterialAddIcon}, {m_edit, kMaterialEditIcon}, {m_delete, kMaterialDeleteIcon}};
    for (const auto& [button, id] : icons) {
        if (!button) continue;
        QPixmap pm = ResourcePixmap(id);
        // The icons' white is their transparent colour: the button face shows through.
        if (!pm.isNull()) pm.setMask(pm.createMaskFromColor(Qt::white));
        button->setIcon(QIcon(pm));
        button->setIconSize(QSize(pm.isNull() ? 32 : pm.width(), pm.isNull() ? 32 : pm.height()).boundedTo(button->size() - QSize(4, 4)));
    }

    m_langPath = LanguageFilePath();
    const auto text = [this](const char* key) { return ReadLangString(m_langPath, kEditMaterialSection, key); };
    m_title = text("logo");
    setWindowTitle(Utf8ToQ(m_title));
    m_editTip = text("edit");
    m_addTip = text("add");
    m_deleteTip = text("del");
    m_newName = text("name_new_material");
    m_addTitle = text("add_new_material");
    m_editTitle = text("edit_material");
    m_deleteQuestion = text("del_tek_material");
    m_deleteCaption = text("mess");
    m_libraryName = text("lib_usm");
    for (int k = 0; k < 6; ++k)
        SetControlText(m_controls.Get<QWidget>(1041 + k), text(("static" + std::to_string(k + 1)).c_str()));

    if (m_edit) m_edit->setToolTip(Utf8ToQ(m_editTip));
    if (m_add) m_add->setToolTip(Utf8ToQ(m_addTip));
    if (m_delete) m_delete->setToolTip(Utf8ToQ(m_deleteTip));

    m_programDir = platform::CurrentDirectory();
    m_fileName = MaterialLibraryFileName(m_selector);
    LoadLibrary();

    if (QLabel* l = label(IDC_MAT_VALUE_TEXT)) m_valueRect = l->geometry();
    if (QLabel* l = label(IDC_MAT_COUNT)) m_countRect = l->geometry();
    SetControlText(label(IDC_MAT_LIB_NAME), m_libraryName);
    SetControlText(label(IDC_MAT_FILE_NAME), m_fileName);
    ShowValueAndCount();
    if (m_list) m_list->setFocus();
}

void CEditMaterial::LoadLibrary() {
    MaterialLoadResult loaded = LoadMaterialLibrary(m_programDir, m_fileName);
    // A missing or damaged library starts afresh with the program's signature; the first add
    // creates the file.
    m_library = loaded.status == MaterialLoadStatus::Loaded ? std::move(loaded.library) : MaterialLibrary{};
    m_valueText.clear();
    FillList();
    SelectRecord(0);
}

void CEditMaterial::FillList() {
    if (!m_list) return;
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const MaterialRecord& r : m_library.records) m_list->addItem(Utf8ToQ(r.name));  // file order
}

void CEditMaterial::SelectRecord(int index) {
    const int count = static_cast<int>(m_library.records.size());
    if (count == 0) {
        m_selection = 0;
        m_valueText.clear();
        return;
    }
    m_selection = std::clamp(index, 0, count - 1);
    if (m_list) {
        const QSignalBlocker block(m_list);
        m_list->setCurrentRow(m_selection);
    }
    m_valueText = ValueText(m_library.records[static_cast<std::size_t>(m_selection)].resistivity);
}

void CEditMaterial::ShowValueAndCount() {
    SetControlText(label(IDC_MAT_VALUE_TEXT), m_valueText);
    SetControlText(label(IDC_MAT_COUNT), std::to_string(m_library.records.size()));
    update(m_valueRect);
    update(m_countRect);
}

void CEditMaterial::paintEvent(QPaintEvent* event) {
    // The statics follow the value text and the count at every paint.
    QDialog::paintEvent(event);
}

bool CEditMaterial::SaveLibrary() {
    std::string error;
    const std::string path = platform::JoinPath(platform::JoinPath(m_programDir, "Base"), m_fileName);
    const bool saved = SaveMaterialLibrary(m_programDir, m_fileName, m_library, &error);
    // A library the selector does not name has no file to save to, and says nothing of it.
    if (m_fileName.empty()) return saved;
    // The change stays in the list and the next change tries again; the old file is whole.
    // Told once per run and file, again only after a save of it has succeeded.
    if (platform::IsNewSaveFailure(path, saved))
        platform::MessageBox(platform::FailedSaveNotice("MATERIALS_SAVE_FAILED", path, error, "MATERIALS_RETRY"),
                             m_title.empty() ? std::string("Ralvik") : m_title, platform::MB_ICONERROR);
    return saved;
}

void CEditMaterial::OnSelChangeMaterial() {
    const int row = m_list ? m_list->currentRow() : -1;
    if (row < 0 || row >= static_cast<int>(m_library.records.size())) return;
    m_selection = row;
    m_valueText = ValueText(m_library.records[static_cast<std::size_t>(row)].resistivity);
    ShowValueAndCount();
}

void CEditMaterial::OnAddMaterial() {
    CAdEditMat dialog(this);
    dialog.m_name = m_newName;
    dialog.m_value = 0.0;
    dialog.SetTitle(m_addTitle);
    if (!m_runRecordDialog(dialog)) return;
    m_library.records.push_back({dialog.m_name, dialog.m_value});
    FillList();
    SelectRecord(static_cast<int>(m_library.records.size()) - 1);
    ShowValueAndCount();
    SaveLibrary();
}

void CEditMaterial::OnEditMaterial() {
    const int row = m_list ? m_list->currentRow() : -1;
    // With an empty library there is no record to edit.
    if (row < 0 || row >= static_cast<int>(m_library.records.size())) return;
    m_selection = row;
    MaterialRecord& record = m_library.records[static_cast<std::size_t>(row)];
    CAdEditMat dialog(this);
    dialog.m_name = record.name;
    dialog.m_value = record.resistivity;
    dialog.SetTitle(m_editTitle);
    if (!m_runRecordDialog(dialog)) return;
    record.name = dialog.m_name;
    record.resistivity = dialog.m_value;
    FillList();
    SelectRecord(row);
    ShowValueAndCount();
    SaveLibrary();
}

void CEditMaterial::OnDeleteMaterial() {
    if (platform::MessageBox(m_deleteQuestion, m_deleteCaption, platform::MB_ICONQUESTION, platform::MB_YESNO) !=
        platform::IDYES)
        return;
    const int row = m_list ? m_list->currentRow() : -1;
    // Nothing selected (an empty library): nothing is deleted and nothing is saved.
    if (row < 0 || row >= static_cast<int>(m_library.records.size())) return;
    m_library.records.erase(m_library.records.begin() + row);
    FillList();
    // The record above the deleted one; after record 0, the one that moved up into its place.
    SelectRecord(row - 1 < 0 ? row : row - 1);
    ShowValueAndCount();
    SaveLibrary();
}

int RunMaterialEditor(QWidget* parent) {
    CEditMaterial dialog(parent);
    dialog.SetLibrary(0);
    dialog.exec();
    return platform::IDOK;
}

}  // namespace ralvik
