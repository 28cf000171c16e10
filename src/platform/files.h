// File access for the logic libraries: plain POSIX, no Qt.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include "platform/archive.h"

namespace platform {

// Whole file as bytes; nullopt when it cannot be opened. Files larger than maxBytes are refused.
std::optional<Bytes> ReadFileBytes(const std::string& path, std::size_t maxBytes = 256u << 20);

// Room for bytes that is not cleared when it is made: a big file read once (a database) pays for
// no zero-fill before the read. Very big room is mapped with its pages made at once, so that
// filling it takes no page fault per 4 KiB.
struct RawFree {
    std::size_t mapped = 0;  // the length of the mapping; 0: from new[]
    void operator()(std::uint8_t* p) const;
};
using RawPtr = std::unique_ptr<std::uint8_t[], RawFree>;
RawPtr AllocateRaw(std::size_t size);

struct RawBuffer {
    RawPtr data;
    std::size_t size = 0;
};
// As ReadFileBytes, into a RawBuffer.
std::optional<RawBuffer> ReadFileRaw(const std::string& path, std::size_t maxBytes = 256u << 20);

// A file of another installation, read only when it is what it claims: a regular file that is
// not a symbolic link (the last component is opened with O_NOFOLLOW, then checked with fstat),
// of at most maxBytes. A FIFO or device never blocks the reading.
enum class PlainFileError { None, Missing, Link, NotRegular, TooLarge, Unreadable };
std::optional<Bytes> ReadPlainFile(const std::string& path, std::size_t maxBytes, PlainFileError* why = nullptr);

// Writes through a temporary file in the same folder, flushed and renamed over the target.
// On failure the old file stays whole and false is returned (errorText says why).
bool SaveFileAtomic(const std::string& path, const Bytes& data, std::string* errorText = nullptr);
bool SaveFileAtomic(const std::string& path, std::string_view data, std::string* errorText = nullptr);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
std::string CurrentDirectory();
bool SetCurrentDirectory(const std::string& path);

// Joins with '/', as the program folder, a subfolder and a file name.
std::string JoinPath(const std::string& a, const std::string& b);

// A name read from a data file is only ever a plain file name: no separator, no "..",
// not empty, no NUL. Anything else is refused.
bool IsSafeFileName(const std::string& name);

// The path of name inside folder: the exact name when it exists, else a case-insensitive
// match in the same folder; nullopt when the name is unsafe or nothing matches.
std::optional<std::string> ResolveInFolder(const std::string& folder, const std::string& name);

// File names in a folder whose names end with suffix (case-insensitive), sorted case-insensitively.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& suffix);

// Restores the current directory when it goes out of scope.
class ScopedCurrentDirectory {
public:
    explicit ScopedCurrentDirectory(const std::string& enter);
    ~ScopedCurrentDirectory();
    bool entered() const { return m_entered; }
    ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
    ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;
private:
    std::string m_saved;
    bool m_entered = false;
};

}  // namespace platform
