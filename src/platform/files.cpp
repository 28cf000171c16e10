#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>

#include "platform/text.h"

namespace platform {

namespace {
// From this size on malloc maps room of its own anyway, fresh each time, and every 4 KiB page of
// it faults in as it is first written; mapped here, the pages are all made in one go.
constexpr std::size_t kMapFrom = std::size_t{32} << 20;
}  // namespace

void RawFree::operator()(std::uint8_t* p) const {
    if (mapped) ::munmap(p, mapped);
    else delete[] p;
}

RawPtr AllocateRaw(std::size_t size) {
    if (size >= kMapFrom) {
        // In pages of 2 MiB where the system has them: a five-hundredth of the faults to make
        // them. The pages are then made in one go (where the system cannot, they fault in as
        // they are written).
        void* m = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m != MAP_FAILED) {
#if defined(MADV_HUGEPAGE) && defined(MADV_POPULATE_WRITE)
            ::madvise(m, size, MADV_HUGEPAGE);
            ::madvise(m, size, MADV_POPULATE_WRITE);
#endif
            return RawPtr(static_cast<std::uint8_t*>(m), RawFree{size});
        }
    }
    return RawPtr(new std::uint8_t[size ? size : 1]);
}

namespace {

// The room a file is read into: Bytes, or a RawBuffer whose bytes are never cleared first.
struct BytesRoom {
    Bytes data;
    std::uint8_t* Grow(std::size_t size, std::size_t) {
        data.resize(size);
        return data.data();
    }
    void Shrink(std::size_t size) { data.resize(size); }
};
struct RawRoom {
    RawBuffer data;
    std::uint8_t* Grow(std::size_t size, std::size_t used) {
        RawPtr bigger = AllocateRaw(size);
        if (used) std::memcpy(bigger.get(), data.data.get(), used);
        data.data = std::move(bigger);
        data.size = size;
        return data.data.get();
    }
    void Shrink(std::size_t size) { data.size = size; }
};

// Reads a whole regular file straight into room sized from the file. At that size a read into a
// small buffer tells whether the file grew while it was read, so that the end of the file costs
// no growth of the room (which would double a vector's capacity, or copy a raw buffer); a file
// that grew is read on up to maxBytes.
template <class Room>
std::optional<decltype(Room::data)> ReadWhole(const std::string& path, std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    Room room;
    std::size_t size = static_cast<std::size_t>(st.st_size);
    std::uint8_t* at = room.Grow(size, 0);
    std::size_t used = 0;
    for (;;) {
        std::uint8_t chunk[4096];
        const bool atSize = used == size;
        // One byte beyond maxBytes is asked for, to tell a file that is too long.
        const std::size_t left = maxBytes - used;
        const std::size_t want = atSize ? (left < sizeof chunk ? left + 1 : sizeof chunk) : size - used;
        const ssize_t n = ::read(fd, atSize ? chunk : at + used, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        const std::size_t got = static_cast<std::size_t>(n);
        if (atSize) {
            if (got > left) {
                ::close(fd);
                return std::nullopt;
            }
            // The file grew: room for it in steps that keep the copies linear.
            size = std::min(maxBytes, used + std::max(got, std::max<std::size_t>(used / 2, sizeof chunk)));
            at = room.Grow(size, used);
            std::memcpy(at + used, chunk, got);
        }
        used += got;
    }
    ::close(fd);
    room.Shrink(used);
    return std::move(room.data);
}

}  // namespace

std::optional<Bytes> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    return ReadWhole<BytesRoom>(path, maxBytes);
}

std::optional<RawBuffer> ReadFileRaw(const std::string& path, std::size_t maxBytes) {
    return ReadWhole<RawRoom>(path, maxBytes);
}

std::optional<Bytes> ReadPlainFile(const std::string& path, std::size_t maxBytes, PlainFileError* why) {
    auto fail = [&](PlainFileError e) -> std::optional<Bytes> {
        if (why) *why = e;
        return std::nullopt;
    };
    if (why) *why = PlainFileError::None;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) return fail(PlainFileError::Link);
        return fail(errno == ENOENT || errno == ENOTDIR ? PlainFileError::Missing : PlainFileError::Unreadable);
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return fail(PlainFileError::Unreadable);
    }
    if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return fail(S_ISREG(st.st_mode) ? PlainFileError::TooLarge : PlainFileError::NotRegular);
    }
    const int in = fd;
    Bytes data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buf[4096];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(in);
            return fail(PlainFileError::Unreadable);
        }
        if (n == 0) break;
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(in);
            return fail(PlainFileError::TooLarge);
        }
        data.insert(data.end(), buf, buf + n);
    }
    ::close(in);
    return data;
}

static bool WriteAll(int fd, const std::uint8_t* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

namespace {

// Temporaries of base are named ".<base>.tmp<1 to 6 digits>".
bool IsTemporaryOf(const std::string& entry, const std::string& base) {
    const std::string prefix = "." + base + ".tmp";
    if (entry.size() <= prefix.size() || entry.size() > prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < entry.size(); ++i)
        if (entry[i] < '0' || entry[i] > '9') return false;
    return true;
}

// Removes the temporaries of base that a save killed half-way left behind. A save holds a lock
// on its temporary for as long as it lives, so one that can be locked belongs to no running save.
void RemoveStaleTemporaries(const std::string& folder, const std::string& base) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(dir))
        if (IsTemporaryOf(e->d_name, base)) stale.emplace_back(e->d_name);
    ::closedir(dir);
    for (const std::string& name : stale) {
        const std::string path = folder + "/" + name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st{};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
        ::close(fd);
    }
}

}  // namespace

bool SaveFileAtomic(const std::string& path, std::string_view data, std::string* errorText) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    RemoveStaleTemporaries(folder, base);
    std::random_device rd;
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tmp = folder + "/." + base + ".tmp" + std::to_string(rd() % 1000000);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    auto fail = [&](const char* what) {
        if (errorText) *errorText = std::string(what) + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        if (!tmp.empty()) ::unlink(tmp.c_str());
        return false;
    };
    if (fd < 0) { tmp.clear(); return fail("cannot create a temporary file"); }
    // Held until the temporary is renamed or removed: a later save sees it is in use.
    ::flock(fd, LOCK_EX | LOCK_NB);
    // Keep the old file's permissions where there is one.
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    if (!WriteAll(fd, reinterpret_cast<const std::uint8_t*>(data.data()), data.size())) return fail("cannot write");
    if (::fsync(fd) != 0) return fail("cannot flush");
    // Renamed while still open (and locked), so that no other save takes it for a stale one.
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace the file");
    tmp.clear();
    // The data reached the disk with fsync; closing can no longer lose it.
    ::close(fd);
    fd = -1;
    // Make the rename itself durable.
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool SaveFileAtomic(const std::string& path, const Bytes& data, std::string* errorText) {
    return SaveFileAtomic(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), errorText);
}

bool FileExists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string CurrentDirectory() {
    char buf[PATH_MAX];
    if (::getcwd(buf, sizeof buf) == nullptr) return ".";
    return buf;
}

bool SetCurrentDirectory(const std::string& path) { return ::chdir(path.c_str()) == 0; }

std::string JoinPath(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}

bool IsSafeFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of(std::string("/\\\0:", 4)) != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    return true;
}

std::optional<std::string> ResolveInFolder(const std::string& folder, const std::string& name) {
    if (!IsSafeFileName(name)) return std::nullopt;
    const std::string exact = JoinPath(folder, name);
    if (FileExists(exact)) return exact;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    while (dirent* e = ::readdir(dir)) {
        const std::string entry = e->d_name;
        if (EqualsNoCase(entry, name)) {
            const std::string full = JoinPath(folder, entry);
            if (FileExists(full)) {
                found = full;
                break;
            }
        }
    }
    ::closedir(dir);
    return found;
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return names;
    while (dirent* e = ::readdir(dir)) {
        const std::string entry = e->d_name;
        if (entry.size() < suffix.size()) continue;
        if (!EqualsNoCase(entry.substr(entry.size() - suffix.size()), suffix)) continue;
        if (FileExists(JoinPath(folder, entry))) names.push_back(entry);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = CompareNoCase(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

ScopedCurrentDirectory::ScopedCurrentDirectory(const std::string& enter) : m_saved(CurrentDirectory()) {
    m_entered = SetCurrentDirectory(enter);
}

ScopedCurrentDirectory::~ScopedCurrentDirectory() {
    if (m_entered) SetCurrentDirectory(m_saved);
}

}  // namespace platform
