// ICMP echo over POSIX sockets (RFC 792: type 8 request, type 0 reply, the Internet checksum of
// RFC 1071 over the ICMP header).
#include "view/icmpecho.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>

namespace ralvik {

namespace {

std::uint16_t Checksum(const std::uint8_t* data, std::size_t size) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    if (size % 2) sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

struct Socket {
    int fd = -1;
    bool raw = false;
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
};

bool Resolve(const std::string& host, in_addr& address) {
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1) return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0 || !list) return false;
    address = reinterpret_cast<const sockaddr_in*>(list->ai_addr)->sin_addr;
    ::freeaddrinfo(list);
    return true;
}

}  // namespace

EchoResult SendIcmpEcho(const std::string& host, int timeoutMs) {
    Socket s;
    s.fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s.fd < 0) {
        s.fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        s.raw = true;
    }
    if (s.fd < 0) return EchoResult::Unavailable;

    in_addr target{};
    if (!Resolve(host, target)) return EchoResult::NoAnswer;

    const int ttl = 255;
    ::setsockopt(s.fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);

    // The datagram socket replaces the identifier with its own port; the raw one keeps ours.
    std::random_device random;
    const std::uint16_t id = static_cast<std::uint16_t>(random());
    const std::uint16_t seq = 1;
    std::uint8_t request[8] = {8, 0, 0, 0, static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id),
                               0, static_cast<std::uint8_t>(seq)};
    const std::uint16_t sum = Checksum(request, sizeof request);
    request[2] = static_cast<std::uint8_t>(sum >> 8);
    request[3] = static_cast<std::uint8_t>(sum);

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = target;
    if (::sendto(s.fd, request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) !=
        static_cast<ssize_t>(sizeof request))
        return EchoResult::NoAnswer;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return EchoResult::NoAnswer;
        pollfd p{s.fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return EchoResult::NoAnswer;

        std::uint8_t reply[1500];
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        const ssize_t n = ::recvfrom(s.fd, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return EchoResult::NoAnswer;
        }
        const std::uint8_t* icmp = reply;
        std::size_t size = static_cast<std::size_t>(n);
        if (s.raw) {
            // A raw socket delivers the IP header too, and every ICMP message of the host.
            if (size < 20) continue;
            const std::size_t header = static_cast<std::size_t>(reply[0] & 0x0F) * 4;
            if (header < 20 || size < header) continue;
            icmp += header;
            size -= header;
            if (from.sin_addr.s_addr != target.s_addr) continue;
        }
        if (size < 8 || icmp[0] != 0 || icmp[1] != 0) continue;
        const std::uint16_t replySeq = static_cast<std::uint16_t>(icmp[6] << 8 | icmp[7]);
        const std::uint16_t replyId = static_cast<std::uint16_t>(icmp[4] << 8 | icmp[5]);
        if (replySeq != seq || (s.raw && replyId != id)) continue;
        return EchoResult::Answered;
    }
}

}  // namespace ralvik
