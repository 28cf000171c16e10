// CStatusBarXP: the frame's flat status bar. Panes have no sunken borders, only a thin
// grey-brown frame each (RGB(172,168,153)); the bar is at least 20 pixels high.
#pragma once
#include <QLabel>
#include <QStatusBar>
#include <vector>

namespace ralvik {

class CStatusBarXP : public QStatusBar {
    Q_OBJECT
public:
    explicit CStatusBarXP(QWidget* parent = nullptr);

    // Pane ids in order: 0 is the message pane (stretching), then indicator panes such as
    // 59137 (caps lock), 59138 (num lock), 59139 (scroll lock). Returns false for no ids.
    bool SetIndicators(const std::vector<unsigned>& ids);
    // The message pane's text (the frame's status prompts).
    void SetMessage(const QString& text);
    QString message() const;
    int paneCount() const { return static_cast<int>(m_panes.size()); }
    QRect paneRect(int index) const;
    QString paneText(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QLabel*> m_panes;
    std::vector<unsigned> m_ids;
};

}  // namespace ralvik
