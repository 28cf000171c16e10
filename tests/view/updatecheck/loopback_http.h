// HTTP servers on 127.0.0.1 for the update check's tests, each on a thread of its own so that a
// client blocking the test's thread is still answered. Every server serves at most kMaxClients
// connections, writes for at most kLifetime, and stops when it goes out of scope.
#pragma once
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

class HttpServer {
public:
    enum class Mode {
        File,              // 200 with Content-Length and the body given
        ChunkedFile,       // 200, the body given in chunks of 3 bytes
        Silent,            // reads the request, never answers
        Drip,              // headers at once, then one body byte a second
        EndlessHeaders,    // status line, then header lines for ever
        EndlessChunked,    // 200 chunked, chunks of 64 KiB for ever
        Chunked100MB,      // 200 chunked, 100 MB in chunks of 64 KiB, then the last chunk
        HugeLength,        // 200 declaring Content-Length 100 MB, then its bytes
        Streamed200KB,     // 200 without a length, 200 KiB, then closes
        NotFound,          // 404
        Redirect,          // 302 to another port of loopback
        Garbage200,        // 200 with a body that is no update file
        NotHttp,           // bytes that are no HTTP reply at all
    };
    static constexpr int kMaxClients = 4;
    static constexpr auto kLifetime = std::chrono::seconds(20);

    explicit HttpServer(Mode mode, std::string body = {}) : m_mode(mode), m_body(std::move(body)) {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_listen, 8) != 0)
            return;
        socklen_t len = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
        m_start = std::chrono::steady_clock::now();
        m_accept = std::thread([this] { AcceptLoop(); });
    }
    ~HttpServer() {
        m_stop = true;
        if (m_accept.joinable()) m_accept.join();
        for (auto& t : m_clients) t.join();
        if (m_listen >= 0) ::close(m_listen);
    }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    std::uint16_t port() const { return m_port; }
    std::vector<std::string> requestLines() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    // Bytes the server got rid of (written into the socket) after the headers.
    std::size_t bodyBytesSent() const { return m_sent; }

private:
    bool Over() const { return m_stop || std::chrono::steady_clock::now() - m_start > kLifetime; }

    void AcceptLoop() {
        int served = 0;
        while (!Over() && served < kMaxClients) {
            pollfd p{m_listen, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ++served;
            m_clients.emplace_back([this, fd] {
                Serve(fd);
                ::close(fd);
            });
        }
    }

    // Writes all of data unless the client has gone or the server stops; false then.
    bool Write(int fd, const std::string& data) {
        std::size_t done = 0;
        while (done < data.size()) {
            if (Over()) return false;
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }
    bool WriteBody(int fd, const std::string& data) {
        if (!Write(fd, data)) return false;
        m_sent += data.size();
        return true;
    }
    bool Pause(std::chrono::milliseconds ms) {
        const auto until = std::chrono::steady_clock::now() + ms;
        while (std::chrono::steady_clock::now() < until)
            if (Over()) return false;
            else std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    }

    void Serve(int fd) {
        std::string request;
        char buf[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && !Over()) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, static_cast<std::size_t>(n));
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request.substr(0, request.find("\r\n")));
        }
        const std::string chunk64k(64 * 1024, 'x');
        auto chunk = [](const std::string& data) {
            char size[32];
            std::snprintf(size, sizeof size, "%zx\r\n", data.size());
            return size + data + "\r\n";
        };
        switch (m_mode) {
            case Mode::File:
                Write(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                              std::to_string(m_body.size()) + "\r\nConnection: close\r\n\r\n");
                WriteBody(fd, m_body);
                break;
            case Mode::ChunkedFile:
                if (!Write(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")) return;
                for (std::size_t i = 0; i < m_body.size(); i += 3)
                    if (!WriteBody(fd, chunk(m_body.substr(i, 3)))) return;
                Write(fd, "0\r\nX-Trailer: 1\r\n\r\n");
                break;
            case Mode::Silent:
                while (Pause(std::chrono::milliseconds(100))) {
                    pollfd p{fd, POLLIN, 0};
                    if (::poll(&p, 1, 0) > 0 && ::recv(fd, buf, sizeof buf, MSG_DONTWAIT) == 0) return;  // client gone
                }
                break;
            case Mode::Drip:
                if (!Write(fd, "HTTP/1.1 200 OK\r\nContent-Length: 64\r\nConnection: close\r\n\r\n")) return;
                while (Pause(std::chrono::seconds(1)) && WriteBody(fd, "x")) {}
                break;
            case Mode::EndlessHeaders:
                if (!Write(fd, "HTTP/1.1 200 OK\r\n")) return;
                for (int i = 0; Write(fd, "X-Filler-" + std::to_string(i) + ": " + std::string(40, 'h') + "\r\n"); ++i) {}
                break;
            case Mode::EndlessChunked:
                if (!Write(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")) return;
                while (WriteBody(fd, chunk(chunk64k))) {}
                break;
            case Mode::Chunked100MB:
                if (!Write(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")) return;
                for (int i = 0; i < 1600; ++i)
                    if (!WriteBody(fd, chunk(chunk64k))) return;
                Write(fd, "0\r\n\r\n");
                break;
            case Mode::HugeLength:
                if (!Write(fd, "HTTP/1.1 200 OK\r\nContent-Length: 104857600\r\n\r\n")) return;
                for (int i = 0; i < 1600; ++i)
                    if (!WriteBody(fd, chunk64k)) return;
                break;
            case Mode::Streamed200KB:
                if (!Write(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) return;
                WriteBody(fd, std::string(200 * 1024, 'x'));
                break;
            case Mode::NotFound:
                Write(fd, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                break;
            case Mode::Redirect:
                Write(fd, "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/x\r\nContent-Length: 0\r\n"
                          "Connection: close\r\n\r\n");
                break;
            case Mode::Garbage200:
                Write(fd, "HTTP/1.1 200 OK\r\nno colon in this line\r\nContent-Type: text/html\r\n\r\n");
                WriteBody(fd, "<html><body>\x01\x02\xff\xfe maintenance</body></html>");
                break;
            case Mode::NotHttp:
                Write(fd, std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11) + std::string(2000, '\0'));
                break;
        }
        // Let the client read what was written before the connection closes.
        ::shutdown(fd, SHUT_WR);
        Pause(std::chrono::milliseconds(200));
    }

    Mode m_mode;
    std::string m_body;
    int m_listen = -1;
    std::uint16_t m_port = 0;
    std::chrono::steady_clock::time_point m_start;
    std::atomic<bool> m_stop{false};
    std::atomic<std::size_t> m_sent{0};
    std::thread m_accept;
    std::vector<std::thread> m_clients;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

}  // namespace loopback
