// The web and mail links of the about box and the advert dialogs. The addresses are settings
// of the per-user store (key platform::kSettingsKey), empty unless the user sets them: a link
// with no address, or with one that is not a plain mail address or http/https page, opens nothing.
#pragma once
#include <string>

namespace ralvik {

// Names of the address settings.
inline constexpr const char* kMakerMailSetting = "MakerMail";
inline constexpr const char* kMakerSiteSetting = "MakerSite";
inline constexpr const char* kMakerForumSetting = "MakerForum";
inline constexpr const char* kMakerGuestBookSetting = "MakerGuestBook";
inline constexpr const char* kMagazineMailSetting = "MagazineMail";
inline constexpr const char* kMagazineSiteSetting = "MagazineSite";

// The setting's value, "" when it is not set.
std::string ReadAddressSetting(const char* name);

// "mailto:<address>" with "?subject=" and the percent-encoded UTF-8 subject when one is given;
// "" when the address is not a plain mail address.
std::string MailUrl(const std::string& address, const std::string& subject = {});
// The address itself when it is an http or https page, else "".
std::string WebUrl(const std::string& address);

// Hands a built link to the host; an empty or refused link does nothing, silently.
void OpenLink(const std::string& url);

}  // namespace ralvik
