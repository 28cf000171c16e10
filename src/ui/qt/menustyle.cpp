#include "ui/qt/menustyle.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <vector>

#include "ui/toolbars.h"
#include "platform/qt/qtcanvas.h"
#include "ui/draw.h"
#include "ui/menuxp.h"

namespace ralvik {

namespace {

constexpr const char* kStyledProperty = "ralvikMenuXP";
constexpr const char* kUnderProperty = "ralvikMenuUnder";
constexpr const char* kEnabledProperty = "XPWndProp_MenuXP";

QFont MenuFont() { return platform::QtFontFor(StockFontFor(DEFAULT_GUI_FONT)); }

bool IsStyledMenu(const QWidget* widget) {
    return widget && qobject_cast<const QMenu*>(widget) && widget->property(kStyledProperty).toBool();
}

// A context to measure texts in the menu font with the canvas's own metrics.
platform::CDC& MeasuringDC() {
    static QImage image(1, 1, QImage::Format_RGB32);
    static platform::QtCanvasDC dc(image);
    return dc;
}

// The window a popup belongs to: past its parent menus, the menu bar's window.
QWidget* MenuOwner(const QMenu* menu) {
    QWidget* w = menu->parentWidget();
    while (w && qobject_cast<QMenu*>(w)) w = w->parentWidget();
    return w ? w->window() : nullptr;
}

// The command of a menu action: its own property, else the frame's action of a command that
// a toolbar carries (the only commands with an image).
unsigned CommandOf(const QMenu* menu, const QAction* action) {
    bool ok = false;
    const unsigned id = action->property(kMenuCommandProperty).toUInt(&ok);
    if (ok && id) return id;
    if (const auto* frame = dynamic_cast<const MenuCommandSource*>(MenuOwner(menu)))
        for (const auto& bar : ToolbarSpecs())
            for (unsigned button : bar.buttons)
                if (button != kToolbarSeparator && frame->menuAction(button) == action) return button;
    return 0;
}

CMenuItemXP ItemFromOption(const QStyleOptionMenuItem& option, const QWidget* widget) {
    CMenuItemXP item;
    item.caption = option.text.toStdString();
    item.separator = option.menuItemType == QStyleOptionMenuItem::Separator;
    item.checked = option.checkType != QStyleOptionMenuItem::NotCheckable && option.checked;
    item.radio = option.checkType == QStyleOptionMenuItem::Exclusive;
    item.disabled = !(option.state & QStyle::State_Enabled);
    item.isDefault = option.menuItemType == QStyleOptionMenuItem::DefaultItem;
    item.submenu = option.menuItemType == QStyleOptionMenuItem::SubMenu;
    if (const auto* menu = qobject_cast<const QMenu*>(widget))
        if (const QAction* action = menu->actionAt(option.rect.center()))
            item.image = FindToolbarImage(CommandOf(menu, action));
    return item;
}

platform::Picture PictureFromImage(const QImage& image) {
    platform::Picture pic;
    if (image.isNull()) return pic;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    pic.width = rgb.width();
    pic.height = rgb.height();
    pic.pixels.resize(static_cast<std::size_t>(pic.width) * pic.height);
    for (int y = 0; y < pic.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < pic.width; ++x) pic.pixels[static_cast<std::size_t>(y) * pic.width + x] = line[x] | 0xFF000000u;
    }
    return pic;
}

MenuStyleXP* SharedStyle() {
    // Lives for the whole process: menus may still refer to it while they are destroyed.
    static MenuStyleXP* style = new MenuStyleXP;
    return style;
}

class MenuHookFilter : public QObject {
public:
    std::vector<QPointer<QMenu>> menus;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Polish && event->type() != QEvent::Show) return false;
        auto* menu = qobject_cast<QMenu*>(object);
        if (!menu) return false;
        if (event->type() == QEvent::Polish) {
            if (!menu->property(kStyledProperty).toBool() && IsXPMenusEnabled(MenuOwner(menu))) {
                MakeMenuXP(menu);
                menus.emplace_back(menu);
            }
        } else if (IsStyledMenu(menu)) {
            // Shown one pixel higher than asked, over the bar's bottom line; the screen under it is
            // taken before it appears, for the shadow.
            menu->move(menu->x(), menu->y() - 1);
            QImage under;
            if (QScreen* screen = menu->screen())
                under = screen->grabWindow(0, menu->x(), menu->y(), menu->width(), menu->height()).toImage();
            SetCapturedUnderMenu(menu, under);
        }
        return false;
    }

};

int g_hookCount = 0;
MenuHookFilter* g_hook = nullptr;

}  // namespace

MenuStyleXP::MenuStyleXP() : QProxyStyle(nullptr) {}

int MenuStyleXP::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (IsStyledMenu(widget) || (!widget && metric == PM_MenuPanelWidth)) {
        switch (metric) {
            case PM_MenuPanelWidth: return kMenuFrameWidth;
            case PM_MenuHMargin:
            case PM_MenuVMargin:
            case PM_MenuDesktopFrameWidth:
            case PM_MenuTearoffHeight: return 0;
            case PM_SmallIconSize: return 16;
            default: break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int MenuStyleXP::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    if (IsStyledMenu(widget)) {
        // Disabled items take the (red) selection box too, as the system menus select them.
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        if (hint == SH_Menu_Mask) return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize MenuStyleXP::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const {
    const auto* menuOption = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !menuOption || !IsStyledMenu(widget))
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // QMenu adds the widest shortcut itself (in the menu font, which is the kit's font): the
    // item gives the caption column and the 42 pixels around the columns.
    platform::CDC& dc = MeasuringDC();
    const CMenuItemXP item = ItemFromOption(*menuOption, widget);
    const std::uint32_t data = LayoutPopup(dc, {item}).front();
    const platform::CSize s = MeasurePopupItem(item, item.IsSeparator() ? data : (data & 0xFFFF00FFu));
    return {s.cx, s.cy};
}

void MenuStyleXP::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (IsStyledMenu(widget)) {
        if (element == CE_MenuEmptyArea) return;  // the panel has painted it
        const auto* menuOption = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && menuOption) {
            // The item in the menu's client coordinates (inside the border), drawn off screen
            // and copied in one block.
            const QRect r = menuOption->rect;
            const int left = r.x() - kMenuFrameWidth;
            const int right = r.x() + r.width() - kMenuFrameWidth;
            if (right <= 0 || r.height() <= 0) return;
            QImage image(right, r.height(), QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                platform::QtCanvasDC dc(image);
                GdiFontSelect font(dc, DEFAULT_GUI_FONT, platform::RGB(0, 0, 0));
                const CMenuItemXP item = ItemFromOption(*menuOption, widget);
                const bool selected = (menuOption->state & State_Selected) != 0;
                item.PaintMenuItem(dc, platform::CRect(std::max(left, 0), 0, right, r.height()), selected, false,
                                   false, false, false);
            }
            painter->drawImage(QPoint(r.x(), r.y()), image, QRect(std::max(left, 0), 0, right - std::max(left, 0), r.height()));
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void MenuStyleXP::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    if (IsStyledMenu(widget)) {
        if (element == PE_FrameMenu) return;  // the panel draws the border with the shadow
        if (element == PE_PanelMenu) {
            const int w = widget->width(), h = widget->height();
            if (w <= 0 || h <= 0) return;
            QImage image(w, h, QImage::Format_RGB32);
            {
                platform::QtCanvasDC dc(image);
                const int f = kMenuFrameWidth, s = kMenuShadowSize;
                // The client area as the items leave it: band and white.
                dc.FillSolidRect(platform::CRect(f, f, f + kMenuBandRight, h - f - s), MenuBandColour());
                dc.FillSolidRect(platform::CRect(f + kMenuBandRight, f, w - f - s, h - f - s), MenuBackgroundColour());
                const platform::Picture under = PictureFromImage(CapturedUnderMenu(qobject_cast<const QMenu*>(widget)));
                DrawMenuShadow(under, dc, w, h);
                PaintMenuFrame(dc, w, h, true);
            }
            painter->drawImage(0, 0, image);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool EnableXPMenus(QWidget* window, bool on) {
    if (!window) return false;
    window->setProperty(kEnabledProperty, on);
    return true;
}

bool IsXPMenusEnabled(const QWidget* window) {
    if (!window) return false;
    const QVariant v = window->property(kEnabledProperty);
    if (v.isValid()) return v.toBool();
    return qobject_cast<const QMainWindow*>(window) != nullptr;
}

void InstallMenuHook() {
    ++g_hookCount;
    if (g_hook || !qApp) return;
    g_hook = new MenuHookFilter;
    qApp->installEventFilter(g_hook);
}

void RemoveMenuHook() {
    if (g_hookCount == 0) return;
    if (--g_hookCount > 0) return;
    if (!g_hook) return;
    if (qApp) qApp->removeEventFilter(g_hook);
    for (const QPointer<QMenu>& menu : g_hook->menus) {
        if (!menu) continue;
        menu->setProperty(kStyledProperty, false);
        menu->setProperty(kUnderProperty, QVariant());
        menu->setStyle(nullptr);
        menu->setContentsMargins(0, 0, 0, 0);
        menu->setFont(QFont());
    }
    delete g_hook;
    g_hook = nullptr;
}

int MenuHookCount() { return g_hookCount; }

void MakeMenuXP(QMenu* menu) {
    if (!menu) return;
    menu->setProperty(kStyledProperty, true);
    menu->setStyle(SharedStyle());
    menu->setFont(MenuFont());
    // The shadow strips lie inside the window, right and below the border.
    menu->setContentsMargins(0, 0, kMenuShadowSize, kMenuShadowSize);
}

QImage CapturedUnderMenu(const QMenu* menu) {
    return menu ? menu->property(kUnderProperty).value<QImage>() : QImage();
}

void SetCapturedUnderMenu(QMenu* menu, const QImage& image) {
    if (menu) menu->setProperty(kUnderProperty, image);
}

}  // namespace ralvik
