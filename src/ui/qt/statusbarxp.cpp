#include "ui/qt/statusbarxp.h"

#include <QPainter>

namespace ralvik {

CStatusBarXP::CStatusBarXP(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    // The panes draw their own frame; Qt's item borders are turned off.
    setStyleSheet("QStatusBar::item { border: none; }");
}

bool CStatusBarXP::SetIndicators(const std::vector<unsigned>& ids) {
    if (ids.empty()) return false;
    for (QLabel* pane : m_panes) {
        removeWidget(pane);
        delete pane;
    }
    m_panes.clear();
    m_ids = ids;
    setMinimumHeight(20);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto* pane = new QLabel(this);
        pane->setContentsMargins(3, 0, 3, 0);
        pane->setFrameShape(QFrame::NoFrame);
        if (i == 0) {
            addWidget(pane, 1);
        } else {
            // Wide enough for the longest indicator text.
            pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance("SCRL") + 12);
            pane->setAlignment(Qt::AlignCenter);
            addPermanentWidget(pane);
        }
        m_panes.push_back(pane);
    }
    return true;
}

void CStatusBarXP::SetMessage(const QString& text) {
    if (!m_panes.empty()) m_panes[0]->setText(text);
}

QString CStatusBarXP::message() const { return m_panes.empty() ? QString() : m_panes[0]->text(); }

QRect CStatusBarXP::paneRect(int index) const {
    if (index < 0 || index >= paneCount()) return {};
    return m_panes[static_cast<std::size_t>(index)]->geometry();
}

QString CStatusBarXP::paneText(int index) const {
    if (index < 0 || index >= paneCount()) return {};
    return m_panes[static_cast<std::size_t>(index)]->text();
}

void CStatusBarXP::paintEvent(QPaintEvent* event) {
    QStatusBar::paintEvent(event);
    QPainter p(this);
    p.setPen(QColor(172, 168, 153));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < paneCount(); ++i) p.drawRect(paneRect(i).adjusted(0, 0, -1, -1));
}

}  // namespace ralvik
