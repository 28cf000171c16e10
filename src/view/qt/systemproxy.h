// The system's HTTP proxy for a URL, from the module that holds the network libraries
// (libralvik_systemproxy.so beside the program, or in the build's staged folder).
#pragma once
#include <cstdint>
#include <string>

extern "C" {
// The module's entry: the proxy's host (NUL-ended, at most hostSize bytes with the NUL) and port
// for url, 1; 0 when the system names no HTTP proxy for it.
int RalvikSystemHttpProxy(const char* url, char* host, int hostSize, int* port);
}

namespace ralvik {

struct SystemProxy {
    std::string host;
    std::uint16_t port = 0;
};

// Loads the module on the first call (from the calling thread); no proxy when it is missing.
SystemProxy SystemHttpProxyFor(const std::string& url);

}  // namespace ralvik
