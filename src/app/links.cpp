#include "app/links.h"

#include <cctype>

#include "platform/host.h"
#include "platform/userstore.h"

namespace ralvik {

std::string ReadAddressSetting(const char* name) {
    return platform::GetUserStore().ReadValue(platform::kSettingsKey, name).value_or("");
}

namespace {

bool IsPlainMailAddress(const std::string& a) {
    const auto at = a.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= a.size() || a.find('@', at + 1) != std::string::npos)
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(a[i]);
        if (i == at) continue;
        if (!(std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == '+')) return false;
    }
    return a.find('.', at) != std::string::npos;
}

std::string PercentEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string MailUrl(const std::string& address, const std::string& subject) {
    if (!IsPlainMailAddress(address)) return {};
    std::string url = "mailto:" + address;
    if (!subject.empty()) url += "?subject=" + PercentEncode(subject);
    return url;
}

std::string WebUrl(const std::string& address) {
    const bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
    return web && platform::IsAllowedLink(address) ? address : std::string();
}

void OpenLink(const std::string& url) {
    if (url.empty() || !platform::IsAllowedLink(url)) return;
    platform::GetHost().OpenUrl(url);
}

}  // namespace ralvik
