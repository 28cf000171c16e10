#include "calc/qt/pagebuttonwidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ralvik {

ButtonControls BuildButtonControls(QWidget* client, const PageTemplate& page, const TemplateControls& plain) {
    ButtonControls out;
    QButtonGroup* group = nullptr;
    for (const auto& b : page.buttons) {
        QWidget* w = nullptr;
        const QString text = Utf8ToQ(b.text);
        switch (b.kind) {
        case ButtonControlKind::GroupBox: {
            auto* box = new QGroupBox(text, client);
            box->setFocusPolicy(Qt::NoFocus);
            w = box;
            break;
        }
        case ButtonControlKind::CheckBox: {
            auto* check = new QCheckBox(text, client);
            check->setFocusPolicy(Qt::StrongFocus);
            w = check;
            break;
        }
        case ButtonControlKind::Radio: {
            auto* radio = new QRadioButton(text, client);
            if (b.groupStart || !group) group = new QButtonGroup(client);
            group->addButton(radio);
            radio->setFocusPolicy(Qt::ClickFocus);
            w = radio;
            break;
        }
        }
        ControlTemplate rect;
        rect.x = b.x;
        rect.y = b.y;
        rect.w = b.w;
        rect.h = b.h;
        const platform::CRect r = ControlRectPx(rect);
        w->setGeometry(r.left, r.top, r.Width(), r.Height());
        w->setObjectName(QStringLiteral("ctl%1").arg(b.id));
        w->setEnabled(!b.disabled);
        if (b.kind == ButtonControlKind::GroupBox) w->lower();
        if (b.id != -1) out.byId[b.id] = w;
    }
    QWidget* previous = nullptr;
    for (const int id : page.tabStops) {
        QWidget* w = nullptr;
        if (const auto it = plain.byId.find(id); it != plain.byId.end()) w = it->second;
        if (const auto it = out.byId.find(id); it != out.byId.end()) w = it->second;
        if (!w) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    return out;
}

void SetControlText(QWidget* control, const std::string& text) {
    const QString t = Utf8ToQ(text);
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setText(t);
        e->setCursorPosition(0);
    } else if (auto* l = qobject_cast<QLabel*>(control)) {
        l->setText(t);
    } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        b->setText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(control)) {
        g->setTitle(t);
    }
}

std::string ControlText(const QWidget* control) {
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return QToUtf8(e->text());
    if (auto* l = qobject_cast<const QLabel*>(control)) return QToUtf8(l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return QToUtf8(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(control)) return QToUtf8(g->title());
    return {};
}

}  // namespace ralvik
