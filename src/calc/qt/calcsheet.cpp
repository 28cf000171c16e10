#include "calc/qt/calcsheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <map>

#include "i18n/langfile.h"
#include "calc/qt/calcchooser.h"
#include "calc/calccommands.h"
#include "calc/calccycle.h"
#include "calc/qt/calcpage.h"
#include "calc/qt/coilpages.h"
#include "calc/qt/combinationpages.h"
#include "calc/qt/conductorpage.h"
#include "ui/qt/dialogregistry.h"
#include "calc/qt/favouritespage.h"
#include "calc/qt/reactancepages.h"
#include "platform/notifier.h"

namespace ralvik {
namespace {

std::map<std::string, CalcPageFactory>& PageFactories() {
    static std::map<std::string, CalcPageFactory> factories;
    return factories;
}

// Property-sheet geometry in pixels: 7-unit margins, 50 x 14 unit buttons 4 units apart.
constexpr int kMargin = 10;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

}  // namespace

PropertySheetDialog::PropertySheetDialog(const std::string& caption, bool hasApply, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                          Qt::CustomizeWindowHint) {
    setModal(true);
    setWindowTitle(Utf8ToQ(caption));
    setFont(DialogFont());
    m_tabs = new QTabWidget(this);
    m_tabs->setUsesScrollButtons(true);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_cancel = new QPushButton(QStringLiteral("\u041e\u0442\u043c\u0435\u043d\u0430"), this);  // "Отмена"
    m_ok->setDefault(true);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (hasApply) {
        m_apply = new QPushButton(QStringLiteral("\u041f\u0440\u0438\u043c\u0435\u043d\u0438\u0442\u044c"), this);  // "Применить"
        m_apply->setAutoDefault(false);
        m_apply->setEnabled(false);
    }
    Relayout();
}

void PropertySheetDialog::AddPage(QWidget* page, const std::string& tabCaption) {
    m_tabs->addTab(page, Utf8ToQ(tabCaption));
    Relayout();
}

int PropertySheetDialog::pageCount() const { return m_tabs->count(); }
QWidget* PropertySheetDialog::page(int index) const { return m_tabs->widget(index); }

void PropertySheetDialog::Relayout() {
    // The sheet takes the size of its largest page; pages have fixed sizes.
    QSize pageSize(300, 120);
    for (int i = 0; i < m_tabs->count(); ++i) pageSize = pageSize.expandedTo(m_tabs->widget(i)->size());
    m_tabs->ensurePolished();
    const int tabBarHeight = m_tabs->tabBar()->sizeHint().height();
    const QSize tabsSize(pageSize.width() + 4, pageSize.height() + tabBarHeight + 4);
    m_tabs->setGeometry(kMargin, kMargin, tabsSize.width(), tabsSize.height());
    const int width = tabsSize.width() + 2 * kMargin;
    const int buttonsTop = kMargin + tabsSize.height() + kMargin;
    std::vector<QPushButton*> buttons = {m_ok, m_cancel};
    if (m_apply) buttons.push_back(m_apply);
    int x = width - kMargin - static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) + kButtonGap;
    for (QPushButton* b : buttons) {
        b->setGeometry(x, buttonsTop, kButtonWidth, kButtonHeight);
        x += kButtonWidth + kButtonGap;
    }
    setFixedSize(width, buttonsTop + kButtonHeight + kMargin);
}

void RegisterCalculatorPage(const std::string& key, CalcPageFactory factory) {
    PageFactories()[key] = std::move(factory);
}

CCalcPage* CreateCalculatorPage(const std::string& key) {
    if (!FindCalculatorByKey(key)) return nullptr;
    const auto it = PageFactories().find(key);
    return it == PageFactories().end() || !it->second ? nullptr : it->second();
}

bool HasCalculatorPage(const std::string& key) {
    if (!FindCalculatorByKey(key)) return false;
    const auto it = PageFactories().find(key);
    return it != PageFactories().end() && it->second;
}

void RegisterCombinationPages() {
    RegisterCalculatorPage("K_PAR_SR", [] { return new CCalcParSR; });
    RegisterCalculatorPage("K_POS_SR", [] { return new CCalcPosSR; });
    RegisterCalculatorPage("K_PAR_SC", [] { return new CCalcParSC; });
    RegisterCalculatorPage("K_POS_SC", [] { return new CCalcPosSC; });
    RegisterCalculatorPage("K_OBRAT_OPRED_PAR_R_POS_C", [] { return new CObratOpredRC; });
}

CCalcPage* AddCalculatorPage(PropertySheetDialog& sheet, const std::string& key) {
    const CalculatorRow* row = FindCalculatorByKey(key);
    if (!row) return nullptr;
    CCalcPage* page = CreateCalculatorPage(key);
    if (!page) return nullptr;
    sheet.AddPage(page, ReadLangString(LanguageFilePath(), kCalculatorSection, CalculatorNameKey(row->number)));
    return page;
}

CCalcSheet::CCalcSheet(const std::string& key, QWidget* parent)
    : PropertySheetDialog(kCalculatorSheetCaption, /*hasApply=*/false, parent) {
    AddCalculatorPage(*this, key);
}

void RunCalculatorCommand(QWidget* parent) {
    RunCalculatorCycle(
        [parent] {
            CKalkulator chooser(parent);
            const int code = chooser.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
            return ChooserResult{code, chooser.GetChosenKey()};
        },
        [parent](const std::string& key) {
            if (!HasCalculatorPage(key)) {
                // An empty sheet would leave the user guessing: say that this calculator is not
                // there yet and offer the chooser again, as OK in a sheet does.
                platform::MessageBox(ReadPageNotReadyText(LanguageFilePath()), kCalculatorSheetCaption,
                                     platform::MB_ICONINFORMATION);
                return kIdOk;
            }
            CCalcSheet sheet(key, parent);
            return sheet.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
        });
}

void RunCalculatorCommand() { RunCalculatorCommand(nullptr); }

void RegisterCalcDialogs() {
    RegisterCombinationPages();
    RegisterCoilPages();
    RegisterReactancePages();
    RegisterConductorDialogs();
    RegisterFavouriteDialogs();
    DialogRegistry()[kCalculatorDialogName] = [](QWidget* parent) {
        RunCalculatorCommand(parent);
        return kIdOk;
    };
}

}  // namespace ralvik
