// Beeps and message boxes go through one notifier; the Qt layer installs the real one,
// tests install RecordingNotifier.
#pragma once
#include <string>
#include <vector>

namespace platform {

enum MessageIcon { MB_ICONNONE = 0, MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40 };
enum MessageButtons { MB_OK = 0, MB_OKCANCEL = 1, MB_YESNO = 4 };
enum MessageResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void Beep() = 0;  // the default beep (MessageBeep(0))
    virtual int MessageBox(const std::string& text, const std::string& caption, int icon, int buttons = MB_OK) = 0;
};

// The notifier in force (a silent one until the application installs its own).
Notifier& GetNotifier();
void SetNotifier(Notifier* notifier);  // nullptr restores the silent one

inline void Beep() { GetNotifier().Beep(); }
inline int MessageBox(const std::string& text, const std::string& caption = "Ralvik", int icon = MB_ICONINFORMATION,
                      int buttons = MB_OK) {
    return GetNotifier().MessageBox(text, caption, icon, buttons);
}

struct RecordedMessage {
    std::string text, caption;
    int icon = 0, buttons = 0;
};

class RecordingNotifier : public Notifier {
public:
    RecordingNotifier() { SetNotifier(this); }
    ~RecordingNotifier() override { SetNotifier(nullptr); }
    void Beep() override { ++beeps; }
    int MessageBox(const std::string& text, const std::string& caption, int icon, int buttons) override {
        messages.push_back({text, caption, icon, buttons});
        return answer;
    }
    int beeps = 0;
    std::vector<RecordedMessage> messages;
    int answer = IDOK;  // what the "user" answers
};

// Tells the user once per run that a data file is damaged (CONVENTIONS: a damaged file
// leaves its table empty and is reported once). Repeated calls for the same path are silent.
void ReportDamagedFile(const std::string& path);
void ResetDamagedFileReports();

}  // namespace platform
