#include "platform/notifier.h"

#include <set>

#include "platform/notices.h"

namespace platform {
namespace {

class SilentNotifier : public Notifier {
public:
    void Beep() override {}
    int MessageBox(const std::string&, const std::string&, int, int buttons) override {
        return buttons == MB_YESNO ? IDNO : IDOK;
    }
};

SilentNotifier g_silent;
Notifier* g_notifier = &g_silent;
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

}  // namespace

Notifier& GetNotifier() { return *g_notifier; }
void SetNotifier(Notifier* notifier) { g_notifier = notifier ? notifier : &g_silent; }

void ReportDamagedFile(const std::string& path) {
    if (!Reported().insert(path).second) return;
    MessageBox(NoticeText("DAMAGED_FILE") + "\n" + path, "Ralvik", MB_ICONWARNING);
}

void ResetDamagedFileReports() { Reported().clear(); }

}  // namespace platform
