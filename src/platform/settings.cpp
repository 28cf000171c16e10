#include "platform/settings.h"

#include "platform/version.h"
#include "platform/files.h"

namespace ralvik {

const std::array<const char*, 15>& CalculatorKeys() {
    static const std::array<const char*, 15> keys{
        "K_PAR_SR", "K_POS_SR", "K_PAR_SC", "K_POS_SC", "K_RSC", "K_RSC_PLUS", "K_RSL", "K_RSL_PLUS",
        "K_OBRAT_OPRED_PAR_R_POS_C", "K_OPR_L", "K_OPR_C", "K_PROVODNIKI", "K_CIL_ODN_KAT",
        "K_TOR_KAT_FER_KOL", "K_PROG_DVDF"};
    return keys;
}

SettingsValues DefaultSettings() {
    SettingsValues v;
    for (const char* key : CalculatorKeys()) v.favourites.push_back({key, 0});
    return v;
}

namespace {

// Fields 2 to 9; false when the stream ends early or holds a malformed string or count.
bool ReadFields(platform::ArchiveReader& in, SettingsValues& v) {
    v.updateCheck = in.ReadInt32();
    v.startPage = in.ReadInt32();
    v.grouping = in.ReadInt32();
    v.proxy = in.ReadInt32();
    v.proxyHost = in.ReadString();
    v.proxyPort = in.ReadString();
    // Each entry takes at least a one-byte length prefix and its flag.
    const std::int32_t count = in.ReadCount(1 + 4);
    v.favourites.clear();
    for (std::int32_t i = 0; i < count && in.ok(); ++i) {
        SettingsFavourite f;
        f.key = in.ReadString();
        f.flag = in.ReadInt32();
        v.favourites.push_back(std::move(f));
    }
    return in.ok();
}

SettingsReadResult Defaults(SettingsSource source) {
    SettingsReadResult r;
    r.source = source;
    r.values = DefaultSettings();
    return r;
}

}  // namespace

SettingsReadResult ReadSettingsArchive(const std::optional<platform::Bytes>& bytes) {
    if (!bytes) return Defaults(SettingsSource::Missing);
    platform::ArchiveReader in(*bytes);
    const std::string tag = in.ReadString();
    const bool previous = tag == kPreviousSettingsTag;
    if (!in.ok() || (!previous && tag != kSettingsTag)) return Defaults(SettingsSource::Unreadable);

    SettingsReadResult r;
    if (!ReadFields(in, r.values)) return Defaults(SettingsSource::Unreadable);
    if (r.values.startPage != 0) r.values.startPage = 1;
    r.source = SettingsSource::Current;
    if (previous) {
        // 9.5 knew neither the programmable divider nor a hidden start page worth keeping.
        r.source = SettingsSource::Converted;
        r.values.startPage = 1;
        r.values.favourites.push_back({kConversionAddedKey, 0});
    }
    return r;
}

platform::Bytes WriteSettingsArchive(const SettingsValues& v, bool* ok) {
    platform::ArchiveWriter out;
    out.WriteString(kSettingsTag);
    out.WriteInt32(v.updateCheck);
    out.WriteInt32(v.startPage);
    out.WriteInt32(v.grouping);
    out.WriteInt32(v.proxy);
    out.WriteString(v.proxyHost);
    out.WriteString(v.proxyPort);
    out.WriteInt32(static_cast<std::int32_t>(v.favourites.size()));
    for (const auto& f : v.favourites) {
        out.WriteString(f.key);
        out.WriteInt32(f.flag);
    }
    if (ok) *ok = out.ok();
    return out.Take();
}

SettingsReadResult LoadSettingsFile(const std::string& path) {
    // A settings archive is a few hundred bytes; anything near this limit is not one.
    return ReadSettingsArchive(platform::ReadFileBytes(path, 1u << 20));
}

bool SaveSettingsFile(const std::string& path, const SettingsValues& values, std::string* errorText) {
    bool encoded = true;
    const platform::Bytes bytes = WriteSettingsArchive(values, &encoded);
    if (!encoded) {
        if (errorText) *errorText = "a setting holds characters that cannot be stored";
        return false;
    }
    return platform::SaveFileAtomic(path, bytes, errorText);
}

}  // namespace ralvik
