#include "platform/host.h"

namespace platform {
namespace {
Host g_nullHost;
Host* g_host = &g_nullHost;
}  // namespace

Host& GetHost() { return *g_host; }
void SetHost(Host* host) { g_host = host ? host : &g_nullHost; }

bool IsAllowedLink(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0 && url.size() > std::string(p).size(); };
    if (url.find_first_of(" \t\r\n\"'`<>\\") != std::string::npos) return false;
    return starts("http://") || starts("https://") || starts("mailto:");
}

}  // namespace platform
