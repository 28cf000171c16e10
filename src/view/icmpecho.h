// One ICMP echo to a host, without running any program: an unprivileged ICMP datagram socket
// where the system allows it (net.ipv4.ping_group_range), else a raw socket when the process may
// open one, else "unavailable".
#pragma once
#include <string>

namespace ralvik {

enum class EchoResult { Answered, NoAnswer, Unavailable };

// Resolves host (a dotted IPv4 address, else a name looked up as IPv4), sends one echo request
// with no data and time-to-live 255, and waits at most timeoutMs for its reply. A name that does
// not resolve is NoAnswer.
EchoResult SendIcmpEcho(const std::string& host, int timeoutMs);

}  // namespace ralvik
