// HTTP/1.1 GET (RFC 9112): status line, header fields, Content-Length or chunked transfer
// coding, or a body delimited by the end of the connection.
#include "view/httpget.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace ralvik {

namespace {

using Clock = std::chrono::steady_clock;
using Outcome = HttpGetResult::Outcome;

struct Url {
    std::string host;  // without brackets
    std::uint16_t port = 80;
    std::string path;
    std::string hostHeader;  // host[:port] as written in the URL
};

std::optional<std::uint16_t> ParsePort(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value < 1 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::optional<Url> ParseUrl(std::string_view url) {
    constexpr std::string_view scheme = "http://";
    if (url.substr(0, scheme.size()) != scheme) return std::nullopt;
    url.remove_prefix(scheme.size());
    const auto slash = url.find('/');
    const std::string_view authority = url.substr(0, slash);
    Url u;
    u.path = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
    u.hostHeader = std::string(authority);
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        u.host = std::string(authority.substr(1, close - 1));
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port = rest.substr(1);
        }
    } else {
        const auto colon = authority.find(':');
        u.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (u.host.empty()) return std::nullopt;
    if (!port.empty()) {
        const auto p = ParsePort(port);
        if (!p) return std::nullopt;
        u.port = *p;
    }
    for (char c : u.path)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return std::nullopt;
    return u;
}

// Milliseconds left before the deadline, at most 50 so that a cancel request is seen.
int Slice(const HttpGetRequest& request) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(request.deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 50));
}

bool Expired(const HttpGetRequest& request) {
    return Clock::now() >= request.deadline || (request.cancel && request.cancel->load());
}

class Socket {
public:
    ~Socket() { if (m_fd >= 0) ::close(m_fd); }
    int fd() const { return m_fd; }
    void Reset(int fd) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }
private:
    int m_fd = -1;
};

// Waits until fd is ready for events; false on time-out, cancel or a poll error.
bool Wait(const HttpGetRequest& request, int fd, short events) {
    for (;;) {
        if (Expired(request)) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, Slice(request));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

// Name look-up within the deadline: numeric addresses at once, names through the resolver's
// asynchronous interface so that a slow DNS server cannot hold the check.
struct AddressList {
    addrinfo* list = nullptr;
    ~AddressList() { if (list) ::freeaddrinfo(list); }
};

bool Resolve(const HttpGetRequest& request, const std::string& host, std::uint16_t port, AddressList& out,
             bool& timedOut) {
    const std::string service = std::to_string(port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &out.list) == 0) return true;
    out.list = nullptr;

    // The request block must outlive a look-up that cannot be cancelled: it is then left to the
    // resolver's thread (a few hundred bytes, once per start at most).
    struct Lookup {
        std::string host, service;
        addrinfo hints{};
        gaicb block{};
    };
    auto* lookup = new Lookup{host, service, {}, {}};
    lookup->hints.ai_family = AF_UNSPEC;
    lookup->hints.ai_socktype = SOCK_STREAM;
    lookup->hints.ai_flags = AI_NUMERICSERV;
    lookup->block.ar_name = lookup->host.c_str();
    lookup->block.ar_service = lookup->service.c_str();
    lookup->block.ar_request = &lookup->hints;
    gaicb* blocks[1] = {&lookup->block};
    if (::getaddrinfo_a(GAI_NOWAIT, blocks, 1, nullptr) != 0) {
        delete lookup;
        return false;
    }
    while (::gai_error(&lookup->block) == EAI_INPROGRESS) {
        if (Expired(request)) {
            timedOut = !(request.cancel && request.cancel->load());
            if (::gai_cancel(&lookup->block) == EAI_CANCELED) delete lookup;
            return false;
        }
        const timespec slice{0, static_cast<long>(Slice(request)) * 1000000L};
        ::gai_suspend(blocks, 1, &slice);
    }
    const bool ok = ::gai_error(&lookup->block) == 0;
    if (ok) out.list = lookup->block.ar_result;
    else if (lookup->block.ar_result) ::freeaddrinfo(lookup->block.ar_result);
    delete lookup;
    return ok;
}

// Connects to the first address that answers before the deadline.
bool Connect(const HttpGetRequest& request, const addrinfo* list, Socket& socket) {
    for (const addrinfo* a = list; a; a = a->ai_next) {
        if (Expired(request)) return false;
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        socket.Reset(fd);
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) return true;
        if (errno != EINPROGRESS) continue;
        if (!Wait(request, fd, POLLOUT)) return false;
        int error = 0;
        socklen_t len = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0) return true;
    }
    return false;
}

bool SendAll(const HttpGetRequest& request, int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            if (!Wait(request, fd, POLLOUT)) return false;
        } else {
            return false;
        }
    }
    return true;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// What the header block says about the body.
struct Head {
    int status = 0;
    bool chunked = false;
    std::optional<unsigned long long> length;  // Content-Length; saturates far above any cap
};

// Parses "HTTP/1.x SSS reason" and the fields; false for a block that is not an HTTP reply.
bool ParseHead(std::string_view block, Head& head) {
    std::size_t pos = block.find('\n');
    const std::string_view statusLine = TrimBlanks(block.substr(0, pos));
    if (statusLine.size() < 12 || statusLine.substr(0, 7) != "HTTP/1." || statusLine[8] != ' ') return false;
    int status = 0;
    for (std::size_t i = 9; i < 12; ++i) {
        if (statusLine[i] < '0' || statusLine[i] > '9') return false;
        status = status * 10 + (statusLine[i] - '0');
    }
    if (statusLine.size() > 12 && statusLine[12] != ' ') return false;
    head.status = status;
    while (pos != std::string_view::npos && pos + 1 < block.size()) {
        const std::size_t start = pos + 1;
        pos = block.find('\n', start);
        const std::string_view line = block.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;  // not a field: ignored
        const std::string_view name = line.substr(0, colon), value = TrimBlanks(line.substr(colon + 1));
        if (EqualsNoCase(name, "Content-Length")) {
            if (value.empty()) return false;
            unsigned long long n = 0;
            for (char c : value) {
                if (c < '0' || c > '9') return false;
                n = std::min<unsigned long long>(n * 10 + static_cast<unsigned>(c - '0'), 1ULL << 62);
            }
            if (head.length && *head.length != n) return false;  // two lengths that disagree
            head.length = n;
        } else if (EqualsNoCase(name, "Transfer-Encoding")) {
            // The last coding decides; anything but chunked as the last one is delimited by the close.
            const auto comma = value.rfind(',');
            head.chunked = EqualsNoCase(TrimBlanks(comma == std::string_view::npos ? value : value.substr(comma + 1)), "chunked");
        }
    }
    return true;
}

// The body decoder: takes the bytes as they arrive and keeps only the decoded body.
class BodyReader {
public:
    BodyReader(const Head& head, std::size_t cap) : m_head(head), m_cap(cap) {}

    enum class State { More, Done, Bad, TooLarge };

    State Feed(std::string& raw) {
        if (!m_head.chunked) {
            const std::size_t take = m_head.length ? static_cast<std::size_t>(std::min<unsigned long long>(
                                                         raw.size(), *m_head.length - m_body.size()))
                                                   : raw.size();
            if (m_body.size() + take > m_cap) return State::TooLarge;
            m_body.insert(m_body.end(), raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(take));
            raw.clear();  // bytes after the declared length are not part of the reply
            return m_head.length && m_body.size() == *m_head.length ? State::Done : State::More;
        }
        for (;;) {
            switch (m_step) {
            case Step::Size: {
                const auto nl = raw.find('\n');
                if (nl == std::string::npos) return raw.size() > kHttpChunkLineCap ? State::Bad : State::More;
                if (nl > kHttpChunkLineCap) return State::Bad;
                unsigned long long size = 0;
                std::size_t digits = 0;
                for (; digits < nl; ++digits) {
                    const char c = raw[digits];
                    int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
                    if (v < 0) break;
                    if (size > (1ULL << 40)) return State::TooLarge;
                    size = size * 16 + static_cast<unsigned>(v);
                }
                if (digits == 0) return State::Bad;
                raw.erase(0, nl + 1);
                if (size == 0) {
                    m_step = Step::Trailer;
                    break;
                }
                if (m_body.size() + size > m_cap) return State::TooLarge;
                m_left = static_cast<std::size_t>(size);
                m_step = Step::Data;
                break;
            }
            case Step::Data: {
                const std::size_t take = std::min(m_left, raw.size());
                m_body.insert(m_body.end(), raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(take));
                raw.erase(0, take);
                m_left -= take;
                if (m_left > 0) return State::More;
                m_step = Step::DataEnd;
                break;
            }
            case Step::DataEnd: {
                if (raw.size() < 2) {
                    if (raw == "\n") { raw.clear(); m_step = Step::Size; break; }
                    return raw.empty() || raw == "\r" ? State::More : State::Bad;
                }
                if (raw.compare(0, 2, "\r\n") == 0) raw.erase(0, 2);
                else if (raw[0] == '\n') raw.erase(0, 1);
                else return State::Bad;
                m_step = Step::Size;
                break;
            }
            case Step::Trailer: {
                const auto nl = raw.find('\n');
                if (nl == std::string::npos) {
                    m_trailer += raw.size();
                    // Blanks alone (a CR before its LF) do not make the line a field.
                    m_partialTrailer = m_partialTrailer || !TrimBlanks(raw).empty();
                    raw.clear();
                    return m_trailer > kHttpHeaderCap ? State::Bad : State::More;
                }
                m_trailer += nl + 1;
                if (m_trailer > kHttpHeaderCap) return State::Bad;
                const bool empty = TrimBlanks(std::string_view(raw).substr(0, nl)).empty() && !m_partialTrailer;
                raw.erase(0, nl + 1);
                m_partialTrailer = false;
                if (empty) return State::Done;
                break;
            }
            }
        }
    }

    // The connection closed: complete only for a body that ends with the connection.
    bool CompleteAtClose() const { return !m_head.chunked && !m_head.length; }
    platform::Bytes& body() { return m_body; }

private:
    enum class Step { Size, Data, DataEnd, Trailer };
    Head m_head;
    std::size_t m_cap;
    Step m_step = Step::Size;
    std::size_t m_left = 0;
    std::size_t m_trailer = 0;
    bool m_partialTrailer = false;
    platform::Bytes m_body;
};

}  // namespace

struct HttpReplyReader::Impl {
    std::size_t cap;
    std::string raw;
    std::size_t headBytes = 0;
    int status = 0;
    std::optional<BodyReader> body;
    platform::Bytes none;
    State state = State::More;
};

HttpReplyReader::HttpReplyReader(std::size_t bodyCap) : m(std::make_unique<Impl>()) { m->cap = bodyCap; }
HttpReplyReader::~HttpReplyReader() = default;

int HttpReplyReader::status() const { return m->status; }
platform::Bytes& HttpReplyReader::body() { return m->body ? m->body->body() : m->none; }

HttpReplyReader::State HttpReplyReader::Feed(std::string_view bytes) {
    if (m->state != State::More) return m->state;
    m->raw.append(bytes);
    auto end = [&](State s) { return m->state = s; };
    while (!m->body) {
        // Header block: up to the first empty line (CRLF CRLF, or a bare LF LF).
        std::size_t stop = m->raw.find("\r\n\r\n"), skip = 4;
        const std::size_t lf = m->raw.find("\n\n");
        if (lf != std::string::npos && (stop == std::string::npos || lf < stop)) stop = lf, skip = 2;
        if (stop == std::string::npos) {
            if (m->headBytes + m->raw.size() > kHttpHeaderCap) return end(State::Failed);
            return State::More;
        }
        m->headBytes += stop + skip;
        if (m->headBytes > kHttpHeaderCap) return end(State::Failed);
        Head head;
        if (!ParseHead(std::string_view(m->raw).substr(0, stop), head)) return end(State::Failed);
        m->raw.erase(0, stop + skip);
        if (head.status >= 100 && head.status < 200) continue;  // an interim answer: the real one follows
        m->status = head.status;
        if (head.status != 200) return end(State::Done);
        if (!head.chunked && head.length && *head.length > m->cap) return end(State::TooLarge);
        m->body.emplace(head, m->cap);
        if (!head.chunked && head.length && *head.length == 0) return end(State::Done);
    }
    switch (m->body->Feed(m->raw)) {
    case BodyReader::State::More: return State::More;
    case BodyReader::State::Done: return end(State::Done);
    case BodyReader::State::Bad: return end(State::Failed);
    case BodyReader::State::TooLarge: return end(State::TooLarge);
    }
    return State::More;
}

HttpReplyReader::State HttpReplyReader::Close() {
    if (m->state != State::More) return m->state;
    return m->state = m->body && m->body->CompleteAtClose() ? State::Done : State::Failed;
}

HttpGetResult HttpGet(const HttpGetRequest& request) {
    HttpGetResult result;
    auto give = [&](Outcome outcome) {
        result.outcome = outcome;
        if (outcome != Outcome::Ok) result.body.clear();
        return result;
    };
    auto expiredOutcome = [&] {
        return request.cancel && request.cancel->load() ? Outcome::Failed : Outcome::TimedOut;
    };
    const auto url = ParseUrl(request.url);
    if (!url) return give(Outcome::Failed);
    const bool viaProxy = !request.proxyHost.empty() && request.proxyPort != 0;

    AddressList addresses;
    bool lookupTimedOut = false;
    if (!Resolve(request, viaProxy ? request.proxyHost : url->host, viaProxy ? request.proxyPort : url->port,
                 addresses, lookupTimedOut))
        return give(lookupTimedOut ? Outcome::TimedOut : Outcome::Failed);
    Socket socket;
    if (!Connect(request, addresses.list, socket)) return give(Expired(request) ? expiredOutcome() : Outcome::Failed);

    // Through a proxy the request line carries the whole URL. No user agent is sent.
    std::string message = "GET " + (viaProxy ? request.url : url->path) + " HTTP/1.1\r\nHost: " + url->hostHeader +
                          "\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
    if (!SendAll(request, socket.fd(), message)) return give(Expired(request) ? expiredOutcome() : Outcome::Failed);

    HttpReplyReader reply(request.bodyCap);
    char buffer[16 * 1024];
    for (;;) {
        if (!Wait(request, socket.fd(), POLLIN)) return give(Expired(request) ? expiredOutcome() : Outcome::Failed);
        const ssize_t n = ::recv(socket.fd(), buffer, sizeof buffer, 0);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            return give(Outcome::Failed);
        }
        // n == 0: the server closed the connection.
        const HttpReplyReader::State state =
            n == 0 ? reply.Close() : reply.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
        result.status = reply.status();
        switch (state) {
        case HttpReplyReader::State::More: break;
        case HttpReplyReader::State::Done: result.body = std::move(reply.body()); return give(Outcome::Ok);
        case HttpReplyReader::State::Failed: return give(Outcome::Failed);
        case HttpReplyReader::State::TooLarge: return give(Outcome::TooLarge);
        }
    }
}

}  // namespace ralvik
