// The Parameters sheet: a modal property sheet ("Параметры", no Apply button) with the pages
// "Язык" (CLanguage, template 399), "Обновление" (CInfoVer, template 411) and "Параметры
// справочника" (CParamSprav, template 417). Each page reads its texts and paints its header
// band when it is first shown; the pages' values reach the view only through OK.
#pragma once
#include <QWidget>
#include <string>

#include "calc/qt/calcsheet.h"
#include "ui/qt/templatewidgets.h"
#include "view/parameters.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace ralvik {

// Control ids of the templates.
inline constexpr int IDC_LANGUAGE_LIST = 1147;
inline constexpr int IDC_PAGE_CHECK = 1000;  // update check (411), grouping option (417)
inline constexpr int IDC_USE_PROXY = 1174;
inline constexpr int IDC_PROXY_HOST = 1177;
inline constexpr int IDC_PROXY_PORT = 1178;

// A page of the sheet: fixed size from its template, the header band, one initialisation at
// the first showing, and the two halves of its data exchange.
class CParamPage : public QWidget {
    Q_OBJECT
public:
    CParamPage(int widthDu, int heightDu, const char* dialogClass, int headerBitmap, QWidget* parent);
    void EnsureInitialised();
    bool initialised() const { return m_initialised; }
    const DialogHeader& header() const { return m_header; }
    // Controls -> members (OK). Only an initialised page has controls worth reading.
    virtual void SaveControls() = 0;

protected:
    // The page's own steps after the header is loaded; langPath is the page's language file.
    virtual void OnInitDialog(const std::string& langPath) = 0;
    // The header texts: logo and comment of section.
    void ReadHeaderTexts(const std::string& langPath, const char* section);
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_dialogClass;
    int m_headerBitmap;
    DialogHeader m_header;
    bool m_initialised = false;
};

class CLanguage : public CParamPage {
    Q_OBJECT
public:
    explicit CLanguage(QWidget* parent = nullptr);
    void SetCurrentFile(const std::string& name) { m_choice.SetCurrentFile(name); }
    std::string GetChosenFile() const { return m_choice.GetChosenFile(); }
    const LanguageChoice& choice() const { return m_choice; }
    QListWidget* list() const { return m_list; }
    void OnSelChangeLanguage();
    void SaveControls() override {}

protected:
    void OnInitDialog(const std::string& langPath) override;

private:
    LanguageChoice m_choice;
    QListWidget* m_list;
};

class CInfoVer : public CParamPage {
    Q_OBJECT
public:
    explicit CInfoVer(QWidget* parent = nullptr);
    // The switch that enables the two edits; set before the page is shown.
    void SetUseProxy(int on) { m_proxySwitch = on; }
    void OnUseProxy();
    void SaveControls() override;

    int m_updateCheck = 0;
    int m_useProxy = 0;
    std::string m_proxyHost;
    std::string m_proxyPort;

    QCheckBox* updateCheckBox() const { return m_update; }
    QCheckBox* useProxyBox() const { return m_proxy; }
    QLineEdit* hostEdit() const { return m_host; }
    QLineEdit* portEdit() const { return m_port; }

protected:
    void OnInitDialog(const std::string& langPath) override;

private:
    void EnableEdits();
    int m_proxySwitch = 0;
    QCheckBox* m_update;
    QGroupBox* m_group;
    QCheckBox* m_proxy;
    QLineEdit* m_host;
    QLineEdit* m_port;
};

class CParamSprav : public CParamPage {
    Q_OBJECT
public:
    explicit CParamSprav(QWidget* parent = nullptr);
    void SaveControls() override;
    int m_grouping = 0;
    QCheckBox* groupingBox() const { return m_group; }

protected:
    void OnInitDialog(const std::string& langPath) override;

private:
    QCheckBox* m_group;
};

// The sheet, its pages filled from the exchange. OK writes every initialised page's controls
// back and then the pages' values into the exchange; Cancel leaves the exchange untouched.
class CParametersSheet : public PropertySheetDialog {
    Q_OBJECT
public:
    CParametersSheet(ParametersExchange& exchange, QWidget* parent = nullptr);
    CLanguage* languagePage() const { return m_language; }
    CInfoVer* updatePage() const { return m_infoVer; }
    CParamSprav* handbookPage() const { return m_paramSprav; }

public slots:
    void accept() override;

private:
    ParametersExchange& m_exchange;
    CLanguage* m_language;
    CInfoVer* m_infoVer;
    CParamSprav* m_paramSprav;
};

// Registers kParametersDialogName: runs the sheet over ParametersSheetExchange().
void RegisterParameterDialogs();

}  // namespace ralvik
