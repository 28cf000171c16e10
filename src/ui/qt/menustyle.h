// The flat popup menus on Qt: a proxy style that measures and paints the items of a QMenu
// through the menu kit (ui/menuxp.h), and draws the menu window's three-line border and its
// drop shadow. The "menu hook" is an application-wide event filter that gives that style to
// every popup of the frame when it is first polished; the menu bar keeps the system's style.
#pragma once
#include <QImage>
#include <QProxyStyle>

class QAction;
class QMenu;
class QWidget;

namespace ralvik {

// The property of a menu action that names its command: the item shows the image of the
// toolbar button with that command. Without it, the frame's own action of a command is found
// through the window's MenuCommandSource.
inline constexpr const char* kMenuCommandProperty = "ralvikCommandId";

// A window that knows which of its actions stands for a command (the frame: its menu bar's
// actions). The style asks the window a popup belongs to.
class MenuCommandSource {
public:
    virtual QAction* menuAction(unsigned id) const = 0;

protected:
    ~MenuCommandSource() = default;
};

class MenuStyleXP : public QProxyStyle {
public:
    MenuStyleXP();

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// The switch of the kit on a window (the frame); a main window counts as switched on until
// EnableXPMenus(window, false).
bool EnableXPMenus(QWidget* window, bool on);
bool IsXPMenusEnabled(const QWidget* window);

// Reference-counted: the first install puts the filter on the application, the last removal
// takes it away and gives every menu it styled its own style back.
void InstallMenuHook();
void RemoveMenuHook();
int MenuHookCount();

// Gives one popup the flat style now (the hook does this for the frame's popups); the screen
// under it, for the shadow, is then captured each time it shows.
void MakeMenuXP(QMenu* menu);
// The screen under a styled menu as last captured (null when none).
QImage CapturedUnderMenu(const QMenu* menu);
void SetCapturedUnderMenu(QMenu* menu, const QImage& image);

}  // namespace ralvik
