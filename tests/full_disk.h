// While a FullDisk lives, every write to a file of this process fails as on a full disk: the
// limit on a file's size (RLIMIT_FSIZE) is set to `bytes`. Unlike a read-only folder, the limit
// holds for root too, so a test of a failed save runs under every user. SIGXFSZ is ignored
// meanwhile, so that a write past the limit fails with EFBIG instead of ending the process.
// Pipes and terminals are not files: the test's own output is not affected.
#pragma once
#include <signal.h>
#include <sys/resource.h>

namespace ralvik_test {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        ::signal(SIGXFSZ, m_oldHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    // False when the limit could not be set (the test should then fail, not pass unseen).
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

}  // namespace ralvik_test
