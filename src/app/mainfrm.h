// The main frame's logic: the command target of the frame, its texts and the handbook
// record store. The Qt window (MainWindow) hosts it.
#pragma once
#include "platform/commands.h"

namespace ralvik {

class CMainFrame {
public:
    CMainFrame();
    ~CMainFrame();

    platform::CommandTarget& commands() { return m_commands; }

private:
    platform::CommandTarget m_commands;
};

}  // namespace ralvik
