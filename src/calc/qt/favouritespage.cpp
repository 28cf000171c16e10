#include "calc/qt/favouritespage.h"

#include <QCollator>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "i18n/langfile.h"
#include "ui/dlgheader.h"
#include "calc/calccycle.h"
#include "calc/qt/calcsheet.h"
#include "calc/calctable.h"
#include "ui/qt/dialogregistry.h"
#include "platform/notices.h"
#include "platform/notifier.h"

namespace ralvik {
namespace {

// A sorted list box orders its lines as the user's language does, without regard to case
// (Ё beside Е, not after Я); the names are Russian, English or Ukrainian.
class SortedListItem : public QListWidgetItem {
public:
    explicit SortedListItem(const QString& text) : QListWidgetItem(text) {}
    bool operator<(const QListWidgetItem& other) const override {
        static const QCollator collator = [] {
            QCollator c{QLocale(QLocale::Russian, QLocale::Russia)};
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        return collator.compare(text(), other.text()) < 0;
    }
};

}  // namespace

std::unique_ptr<PropertySheetDialog> BuildFavouriteSheet(const FavouriteSheetPlan& plan, bool* pagesPut,
                                                         QWidget* parent) {
    auto sheet = std::make_unique<PropertySheetDialog>(kCalculatorSheetCaption, /*hasApply=*/false, parent);
    bool put = false;
    for (const std::string& key : plan.pageKeys)
        if (AddCalculatorPage(*sheet, key)) put = true;
    if (pagesPut) *pagesPut = put;
    return sheet;
}

bool RunFavouriteCalculators(QWidget* parent, const std::string& settingsPath) {
    const FavouriteSheetPlan plan = PlanFavouriteSheet(settingsPath);
    if (!plan.opened) return false;
    // A file that could not be read leaves the view's values as they are.
    if (plan.settingsValid && FavouriteSheetSettingsSink()) FavouriteSheetSettingsSink()(plan.settings);
    bool pagesPut = false;
    const std::unique_ptr<PropertySheetDialog> sheet = BuildFavouriteSheet(plan, &pagesPut, parent);
    sheet->exec();  // OK does not bring anything back, unlike the calculator command
    if (!pagesPut) platform::MessageBox(NoFavouritesMessage(), kNoFavouritesCaption, platform::MB_ICONINFORMATION);
    return true;
}

void RunFavouriteSetup(QWidget* parent) {
    PropertySheetDialog sheet(kFavouritesEditorCaption, /*hasApply=*/false, parent);
    sheet.AddPage(new CParamKalk, kFavouritesPageTitle);
    sheet.exec();  // OK and Cancel only close: every move is already written
}

void RegisterFavouriteDialogs() {
    DialogRegistry()["CFavouriteCalculators"] = [](QWidget* parent) {
        RunFavouriteCalculators(parent);
        return kIdOk;
    };
    DialogRegistry()["CParamKalk"] = [](QWidget* parent) {
        RunFavouriteSetup(parent);
        return kIdOk;
    };
}

// -------------------------------------------------------------------------------------------------

CParamKalk::CParamKalk(QWidget* parent) : QWidget(parent) {
    const DialogTemplate t = FavouritesPageTemplate();
    const platform::CSize size = ClientSizePx(t);
    setFixedSize(size.cx, size.cy);
    setAutoFillBackground(true);
    m_controls = BuildTemplateControls(this, t);
    m_currentList = m_controls.Get<QListWidget>(IDC_CURRENT_LIST);
    m_favouriteList = m_controls.Get<QListWidget>(IDC_FAVOURITE_LIST);
    m_addButton = m_controls.Get<QPushButton>(IDC_ADD_FAVOURITE);
    m_removeButton = m_controls.Get<QPushButton>(IDC_REMOVE_FAVOURITE);
    // Both list boxes sort their lines themselves.
    m_currentList->setSortingEnabled(true);
    m_favouriteList->setSortingEnabled(true);
    connect(m_addButton, &QPushButton::clicked, this, [this] { OnAddFavourite(); });
    connect(m_removeButton, &QPushButton::clicked, this, [this] { OnRemoveFavourite(); });
}

void CParamKalk::EnsureInitialised() {
    if (m_initialised) return;
    m_initialised = true;
    OnInitDialog();
}

void CParamKalk::OnInitDialog() {
    m_header.layout = HeaderLayoutFor("CParamKalk");
    m_header.headerBitmap = platform::LoadResourceBitmap(338);
    m_header.clientWidth = width();
    m_langPath = LanguageFilePath();
    const auto text = [this](const char* key) { return ReadLangString(m_langPath, kFavouritesSection, key); };
    m_header.texts = {text("logo"), text("comment"), {}};
    const std::string addTip = text("add");
    const std::string removeTip = text("del");
    // The label over list 1122 is the template's first static without an id.
    for (QWidget* w : m_controls.all)
        if (auto* label = qobject_cast<QLabel*>(w); label && w->objectName().isEmpty()) {
            label->setText(Utf8ToQ(text("static")));
            break;
        }
    if (auto* label = m_controls.Get<QLabel>(IDC_FAVOURITE_LABEL)) label->setText(Utf8ToQ(text("static2")));
    m_model.Load(ReadCalculatorNames(m_langPath), kFavouritesSettingsFile);
    FillFavouriteLists();
    m_addButton->setToolTip(Utf8ToQ(addTip));
    m_removeButton->setToolTip(Utf8ToQ(removeTip));
    update();
}

void CParamKalk::FillFavouriteLists() {
    m_currentList->clear();
    m_favouriteList->clear();
    for (const std::string& name : m_model.CurrentNames()) m_currentList->addItem(new SortedListItem(Utf8ToQ(name)));
    for (const std::string& name : m_model.FavouriteNames())
        m_favouriteList->addItem(new SortedListItem(Utf8ToQ(name)));
}

void CParamKalk::MoveSelected(QListWidget* list, std::int32_t flag) {
    const int n = static_cast<int>(m_model.favourites().size());
    const int index = list->currentRow();
    if (index < 0 || index > n || !list->item(index) || !list->item(index)->isSelected()) return;
    const std::string name = QToUtf8(list->item(index)->text());
    std::string error;
    const bool saved = m_model.Move(name, flag, &error);
    FillFavouriteLists();
    // The program's rule for every file it rewrites: say so, once per run and file; the old file
    // stays whole.
    if (platform::IsNewSaveFailure(kFavouritesSettingsFile, saved))
        platform::MessageBox(platform::FailedSaveNotice("SETTINGS_SAVE_FAILED", kFavouritesSettingsFile, error),
                             "Ralvik", platform::MB_ICONWARNING);
}

void CParamKalk::OnAddFavourite() { MoveSelected(m_currentList, 1); }
void CParamKalk::OnRemoveFavourite() { MoveSelected(m_favouriteList, 0); }

void CParamKalk::showEvent(QShowEvent* event) {
    EnsureInitialised();
    QWidget::showEvent(event);
}

void CParamKalk::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_header.Paint(this, p);
}

}  // namespace ralvik
