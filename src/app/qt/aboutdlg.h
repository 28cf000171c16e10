// CAboutDlg: the about box (dialog 100). Its texts come from section DLG_ABOUTPROGRAM of the
// language file; four icon buttons open the maker's mail, web site, forum and guest book.
#pragma once
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "ui/dlgheader.h"
#include "ui/qt/dialogunits.h"

namespace ralvik {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // Control texts by id (1041..1048), for tests.
    QString ControlText(int id) const;
    QPushButton* Button(int id) const;
    // The header band as painted (60 pixels high with its four-colour rule at y 60).
    QImage HeaderImage() const;

    void OnEmail();
    void OnGuestBook();
    void OnWebSite();
    void OnForum();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* Static(int id, int x, int y, int w, int h, const QString& text);
    QPushButton* IconButton(int id, int x, int y, int iconId, const QString& tip);

    std::string m_path;
    HeaderTexts m_header;
    platform::PicturePtr m_headerBitmap;
    int m_clientWidth = 0;
    std::map<int, QLabel*> m_statics;
    std::map<int, QPushButton*> m_buttons;
};

// The two advert dialogs: built-in texts only.
class CInfoReklama : public QDialog {
    Q_OBJECT
public:
    explicit CInfoReklama(QWidget* parent = nullptr);
    QPushButton* MailButton() const { return m_mail; }
    void OnMailAdvertising();

private:
    QPushButton* m_mail = nullptr;
};

class CRekRadioliga : public QDialog {
    Q_OBJECT
public:
    explicit CRekRadioliga(QWidget* parent = nullptr);
    QPushButton* MailButton() const { return m_mail; }
    QPushButton* SiteButton() const { return m_site; }
    void OnMailMagazine();
    void OnMagazineSite();

private:
    QPushButton* m_mail = nullptr;
    QPushButton* m_site = nullptr;
};

// Registers "CAboutDlg", "CInfoReklama" and "CRekRadioliga" with the dialog registry.
void RegisterShellDialogs();

}  // namespace ralvik
