#include "view/qt/paramsheet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QShowEvent>

#include "ui/qt/dialogregistry.h"
#include "i18n/langfile.h"
#include "platform/files.h"
#include "platform/notifier.h"

namespace ralvik {
namespace {

// A control's rectangle: the template position and size in dialog units.
QRect Du(int x, int y, int w, int h) {
    ControlTemplate c;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    const platform::CRect r = ControlRectPx(c);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

template <class W>
W* Place(W* widget, const QRect& rect, int id) {
    widget->setGeometry(rect);
    if (id >= 0) widget->setObjectName(QStringLiteral("ctl%1").arg(id));
    return widget;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

CParamPage::CParamPage(int widthDu, int heightDu, const char* dialogClass, int headerBitmap, QWidget* parent)
    : QWidget(parent), m_dialogClass(dialogClass), m_headerBitmap(headerBitmap) {
    setFixedSize(DluToPxX(widthDu), DluToPxY(heightDu));
    setFont(DialogFont());
    setAutoFillBackground(true);
}

void CParamPage::EnsureInitialised() {
    if (m_initialised) return;
    m_initialised = true;
    m_header.layout = HeaderLayoutFor(m_dialogClass);
    m_header.headerBitmap = platform::LoadResourceBitmap(m_headerBitmap);
    m_header.clientWidth = width();
    OnInitDialog(LanguageFilePath());
}

void CParamPage::ReadHeaderTexts(const std::string& langPath, const char* section) {
    m_header.texts.title = ReadLangString(langPath, section, "logo");
    m_header.texts.subtitle = ReadLangString(langPath, section, "comment");
}

void CParamPage::showEvent(QShowEvent* event) {
    EnsureInitialised();
    QWidget::showEvent(event);
}

void CParamPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_header.Paint(this, p);
}

// ---------------------------------------------------------------------------------------------

CLanguage::CLanguage(QWidget* parent) : CParamPage(489, 193, "CLanguage", 319, parent) {
    m_list = Place(new QListWidget(this), Du(15, 97, 458, 78), IDC_LANGUAGE_LIST);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setSortingEnabled(false);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int) { OnSelChangeLanguage(); });
}

void CLanguage::OnInitDialog(const std::string& langPath) {
    // The list is built afresh from the LANGUAGE folder of the program folder (the current
    // directory); nothing changes the current directory meanwhile.
    m_choice.Initialise(platform::JoinPath(platform::CurrentDirectory(), "LANGUAGE"));
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const auto& e : m_choice.entries()) m_list->addItem(Utf8ToQ(e.displayName));
    m_list->setCurrentRow(m_choice.selectedIndex());
    if (m_choice.selectedIndex() < 0) m_list->clearSelection();
    ReadHeaderTexts(langPath, "DLG_SELECT_LANGUAGE");
}

void CLanguage::OnSelChangeLanguage() { m_choice.OnSelChangeLanguage(m_list->currentRow()); }

// ---------------------------------------------------------------------------------------------

CInfoVer::CInfoVer(QWidget* parent) : CParamPage(489, 206, "CInfoVer", 412, parent) {
    // Template order, which is the tab order. The group box, the proxy check box and the two
    // labels keep their built-in texts in every language.
    m_update = Place(new QCheckBox(this), Du(18, 90, 179, 10), IDC_PAGE_CHECK);
    m_group = Place(new QGroupBox(QStringLiteral("Настройка соединения"), this), Du(17, 108, 451, 78), -1);
    m_proxy = Place(new QCheckBox(QStringLiteral("Использовать прокси-сервер"), this), Du(25, 126, 115, 10),
                    IDC_USE_PROXY);
    Place(new QLabel(QStringLiteral("Адрес:"), this), Du(27, 154, 24, 8), -1);
    m_host = Place(new QLineEdit(this), Du(65, 150, 132, 14), IDC_PROXY_HOST);
    Place(new QLabel(QStringLiteral("Порт:"), this), Du(207, 154, 20, 8), -1);
    m_port = Place(new QLineEdit(this), Du(244, 150, 59, 14), IDC_PROXY_PORT);
    // The group box is only a frame behind its siblings.
    m_group->lower();
    connect(m_proxy, &QCheckBox::clicked, this, [this] { OnUseProxy(); });
}

void CInfoVer::OnInitDialog(const std::string& langPath) {
    m_update->setChecked(m_updateCheck != 0);
    m_proxy->setChecked(m_useProxy != 0);
    m_host->setText(Utf8ToQ(m_proxyHost));
    m_port->setText(Utf8ToQ(m_proxyPort));
    ReadHeaderTexts(langPath, "DLG_INFO_VER");
    m_update->setText(Utf8ToQ(ReadLangString(langPath, "DLG_INFO_VER", "update")));
    EnableEdits();
}

void CInfoVer::EnableEdits() {
    m_host->setEnabled(m_proxySwitch != 0);
    m_port->setEnabled(m_proxySwitch != 0);
}

void CInfoVer::OnUseProxy() {
    m_proxySwitch = m_proxySwitch ? 0 : 1;
    EnableEdits();
}

void CInfoVer::SaveControls() {
    m_updateCheck = m_update->isChecked() ? 1 : 0;
    m_useProxy = m_proxy->isChecked() ? 1 : 0;
    m_proxyHost = QToUtf8(m_host->text());
    m_proxyPort = QToUtf8(m_port->text());
}

// ---------------------------------------------------------------------------------------------

CParamSprav::CParamSprav(QWidget* parent) : CParamPage(489, 193, "CParamSprav", 278, parent) {
    m_group = Place(new QCheckBox(this), Du(18, 90, 318, 10), IDC_PAGE_CHECK);
}

void CParamSprav::OnInitDialog(const std::string& langPath) {
    m_group->setChecked(m_grouping != 0);
    ReadHeaderTexts(langPath, "DLG_PARAM_SPRAV");
    m_group->setText(Utf8ToQ(ReadLangString(langPath, "DLG_PARAM_SPRAV", "group")));
}

void CParamSprav::SaveControls() { m_grouping = m_group->isChecked() ? 1 : 0; }

// ---------------------------------------------------------------------------------------------

CParametersSheet::CParametersSheet(ParametersExchange& exchange, QWidget* parent)
    : PropertySheetDialog("Параметры", /*hasApply=*/false, parent),
      m_exchange(exchange),
      m_language(new CLanguage),
      m_infoVer(new CInfoVer),
      m_paramSprav(new CParamSprav) {
    m_infoVer->m_updateCheck = exchange.updateCheck;
    m_infoVer->m_useProxy = exchange.useProxy;
    m_infoVer->SetUseProxy(exchange.useProxy);
    m_infoVer->m_proxyHost = exchange.proxyHost;
    m_infoVer->m_proxyPort = exchange.proxyPort;
    m_paramSprav->m_grouping = exchange.grouping;
    m_language->SetCurrentFile(exchange.currentLanguage);
    AddPage(m_language, "Язык");
    AddPage(m_infoVer, "Обновление");
    AddPage(m_paramSprav, "Параметры справочника");
    tabs()->setCurrentIndex(0);
}

void CParametersSheet::accept() {
    // A page never shown keeps the values it was given.
    for (CParamPage* page : {static_cast<CParamPage*>(m_language), static_cast<CParamPage*>(m_infoVer),
                             static_cast<CParamPage*>(m_paramSprav)})
        if (page->initialised()) page->SaveControls();
    m_exchange.chosenLanguage = m_language->GetChosenFile();
    m_exchange.updateCheck = m_infoVer->m_updateCheck;
    m_exchange.useProxy = m_infoVer->m_useProxy;
    m_exchange.proxyHost = m_infoVer->m_proxyHost;
    m_exchange.proxyPort = m_infoVer->m_proxyPort;
    m_exchange.grouping = m_paramSprav->m_grouping;
    PropertySheetDialog::accept();
}

void RegisterParameterDialogs() {
    DialogRegistry()[kParametersDialogName] = [](QWidget* parent) {
        CParametersSheet sheet(ParametersSheetExchange(), parent);
        return static_cast<int>(sheet.exec() == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL);
    };
}

}  // namespace ralvik
