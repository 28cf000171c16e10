#include "app/qt/aboutdlg.h"

#include <algorithm>

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "app/qt/adverttexts.h"
#include "app/links.h"
#include "i18n/langfile.h"
#include "platform/version.h"
#include "ui/qt/dialogregistry.h"
#include "platform/qt/qtcanvas.h"

namespace ralvik {

namespace {

constexpr const char* kSection = "DLG_ABOUTPROGRAM";
const QString kSeparatorLine(43, QChar('_'));

QIcon ResourceIcon(int id) {
    const auto pic = platform::LoadResourceBitmap(id);
    if (!pic) return {};
    return QIcon(QPixmap::fromImage(platform::PictureToImage(*pic)));
}

QLabel* PlaceStatic(QWidget* parent, int x, int y, int w, int h, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(DialogUnitsToPixels(x, y, w, h).adjusted(0, -2, 0, 2));
    label->setWordWrap(h > 10);
    // A one-line static whose text is a few pixels wider than its template box (Liberation
    // Sans runs wider than the template's font) grows to the right rather than cutting it off.
    if (!label->wordWrap())
        label->resize(std::max(label->width(), label->fontMetrics().horizontalAdvance(text) + 1), label->height());
    return label;
}

QPushButton* PlaceIconButton(QWidget* parent, int x, int y, int iconId, const QString& tip) {
    auto* b = new QPushButton(parent);
    b->setGeometry(DialogUnitsToPixels(x, y, 21, 21));
    b->setIcon(ResourceIcon(iconId));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(tip);
    return b;
}

QPushButton* PlaceOk(QDialog* dialog, int x, int y, int w, int h) {
    auto* ok = new QPushButton("OK", dialog);
    ok->setGeometry(DialogUnitsToPixels(x, y, w, h));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The templates' font, MS Shell Dlg 8: an 11-pixel sans face, so the statics fit their boxes.
QFont DialogFont() {
    QFont f("Liberation Sans");
    f.setPixelSize(11);
    return f;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    // A modal frame without a caption bar.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(DialogFont());
    setFixedSize(DialogUnitsToPixels(0, 0, 293, 294).size());
    m_clientWidth = width();
    m_headerBitmap = platform::LoadResourceBitmap(282);
    m_path = LanguageFilePath();
    auto text = [this](const char* key) { return ReadLangString(m_path, kSection, key); };
    m_header.title = text("logo");
    m_header.subtitle = text("comment");

    Static(1041, 88, 47, 155, 8, Q(text("STATIC1") + " " + kCurrentVersion));
    Static(1042, 124, 61, 57, 8, Q(text("STATIC2")));
    Static(1043, 78, 75, 167, 8, Q(text("STATIC3")));
    Static(1044, 83, 89, 148, 8, Q(text("STATIC4")));
    Static(1045, 117, 103, 95, 8, Q(text("STATIC5")));
    Static(1046, 127, 117, 83, 8, "Бесплатная программа");
    PlaceStatic(this, 70, 135, 173, 8, kSeparatorLine);
    Static(1047, 55, 150, 120, 8, Q(text("STATIC7")));
    Static(1048, 55, 169, 49, 8, Q(text("STATIC8")));
    PlaceStatic(this, 113, 169, 138, 8, "Ralvik — маркировка и справочник");
    IconButton(1015, 56, 194, 223, "E-MAIL");
    IconButton(1054, 113, 194, 241, Q(text("STATIC10")));
    IconButton(1066, 170, 194, 326, Q(text("STATIC11")));
    IconButton(1033, 227, 194, 325, Q(text("STATIC9")));
    PlaceStatic(this, 69, 230, 173, 8, kSeparatorLine);
    PlaceStatic(this, 95, 241, 98, 8, "Все права защищены");
    PlaceOk(this, 119, 263, 50, 16);

    for (auto& [id, label] : m_statics) label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_buttons[1015], &QPushButton::clicked, this, &CAboutDlg::OnEmail);
    connect(m_buttons[1033], &QPushButton::clicked, this, &CAboutDlg::OnGuestBook);
    connect(m_buttons[1054], &QPushButton::clicked, this, &CAboutDlg::OnWebSite);
    connect(m_buttons[1066], &QPushButton::clicked, this, &CAboutDlg::OnForum);
}

QLabel* CAboutDlg::Static(int id, int x, int y, int w, int h, const QString& text) {
    QLabel* label = PlaceStatic(this, x, y, w, h, text);
    m_statics[id] = label;
    return label;
}

QPushButton* CAboutDlg::IconButton(int id, int x, int y, int iconId, const QString& tip) {
    QPushButton* b = PlaceIconButton(this, x, y, iconId, tip);
    m_buttons[id] = b;
    return b;
}

QString CAboutDlg::ControlText(int id) const {
    const auto it = m_statics.find(id);
    return it == m_statics.end() ? QString() : it->second->text();
}

QPushButton* CAboutDlg::Button(int id) const {
    const auto it = m_buttons.find(id);
    return it == m_buttons.end() ? nullptr : it->second;
}

QImage CAboutDlg::HeaderImage() const {
    QImage image(width(), 62, QImage::Format_RGB32);
    image.fill(palette().window().color());
    platform::QtCanvasDC dc(image);
    const HeaderLayout layout = HeaderLayoutFor("CAboutDlg");
    PaintDialogHeader(dc, layout, m_clientWidth, m_headerBitmap.get(), nullptr, m_header);
    // The rule under the band: four segments, each halving what is left (integer division).
    const int w = m_clientWidth;
    const int h = w / 2, q = h / 2, e = q / 2;
    struct Segment {
        platform::COLORREF colour;
        int from, to;
    };
    const Segment segments[] = {{platform::RGB(255, 69, 5), 0, h},
                                {platform::RGB(20, 160, 0), h, h + q},
                                {platform::RGB(240, 197, 19), h + q, h + q + e + 20},
                                {platform::RGB(42, 106, 255), h + q + e + 20, w}};
    for (const auto& s : segments) {
        const platform::Pen previous = dc.SelectPen(platform::Pen{platform::PS_SOLID, 2, s.colour});
        dc.MoveTo(s.from, 60);
        dc.LineTo(s.to, 60);
        dc.SelectPen(previous);
    }
    return image;
}

void CAboutDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, HeaderImage());
    // The frame of a dialog without a caption bar.
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CAboutDlg::OnEmail() {
    OpenLink(MailUrl(ReadAddressSetting(kMakerMailSetting), std::string(advert::kAboutMailSubject) + kCurrentVersion));
}
void CAboutDlg::OnGuestBook() { OpenLink(WebUrl(ReadAddressSetting(kMakerGuestBookSetting))); }
void CAboutDlg::OnWebSite() { OpenLink(WebUrl(ReadAddressSetting(kMakerSiteSetting))); }
void CAboutDlg::OnForum() { OpenLink(WebUrl(ReadAddressSetting(kMakerForumSetting))); }

CInfoReklama::CInfoReklama(QWidget* parent) : QDialog(parent) {
    setWindowTitle(advert::kInfoReklamaCaption);
    setFont(DialogFont());
    setFixedSize(DialogUnitsToPixels(0, 0, 299, 242).size());
    auto* logo = new QLabel(this);
    if (const auto pic = platform::LoadResourceBitmap(270)) logo->setPixmap(QPixmap::fromImage(platform::PictureToImage(*pic)));
    logo->move(DialogUnitsToPixels(16, 34, 0, 0).topLeft());
    logo->adjustSize();
    for (const auto& s : advert::kInfoReklamaTexts) PlaceStatic(this, s.x, s.y, s.width, s.height, s.text);
    const std::string mail = ReadAddressSetting(kMakerMailSetting);
    m_mail = PlaceIconButton(this, 171, 149, 223, Q("E-MAIL : " + mail));
    PlaceOk(this, 229, 209, 50, 14);
    connect(m_mail, &QPushButton::clicked, this, &CInfoReklama::OnMailAdvertising);
}

void CInfoReklama::OnMailAdvertising() {
    OpenLink(MailUrl(ReadAddressSetting(kMakerMailSetting), advert::kAdvertMailSubject));
}

CRekRadioliga::CRekRadioliga(QWidget* parent) : QDialog(parent) {
    setWindowTitle(advert::kRekRadioligaCaption);
    setFont(DialogFont());
    setFixedSize(DialogUnitsToPixels(0, 0, 361, 206).size());
    auto* cover = new QLabel(this);
    if (const auto pic = platform::LoadResourceBitmap(428)) cover->setPixmap(QPixmap::fromImage(platform::PictureToImage(*pic)));
    cover->move(DialogUnitsToPixels(22, 22, 0, 0).topLeft());
    cover->adjustSize();
    for (const auto& s : advert::kRekRadioligaTexts) PlaceStatic(this, s.x, s.y, s.width, s.height, s.text);
    m_mail = PlaceIconButton(this, 23, 138, 223, "E-MAIL");
    m_site = PlaceIconButton(this, 77, 138, 241, advert::kMagazineSiteTip);
    PlaceOk(this, 289, 173, 50, 14);
    connect(m_mail, &QPushButton::clicked, this, &CRekRadioliga::OnMailMagazine);
    connect(m_site, &QPushButton::clicked, this, &CRekRadioliga::OnMagazineSite);
}

void CRekRadioliga::OnMailMagazine() { OpenLink(MailUrl(ReadAddressSetting(kMagazineMailSetting))); }
void CRekRadioliga::OnMagazineSite() { OpenLink(WebUrl(ReadAddressSetting(kMagazineSiteSetting))); }

void RegisterShellDialogs() {
    auto& registry = DialogRegistry();
    registry["CAboutDlg"] = [](QWidget* parent) {
        CAboutDlg dlg(parent);
        return dlg.exec() == QDialog::Accepted ? 1 : 2;
    };
    registry["CInfoReklama"] = [](QWidget* parent) {
        CInfoReklama dlg(parent);
        return dlg.exec() == QDialog::Accepted ? 1 : 2;
    };
    registry["CRekRadioliga"] = [](QWidget* parent) {
        CRekRadioliga dlg(parent);
        return dlg.exec() == QDialog::Accepted ? 1 : 2;
    };
}

}  // namespace ralvik
