#include "app/dlghelpers.h"

#include <map>

#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/numfmt.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "platform/userstore.h"

namespace ralvik {

namespace {

// The language a broken store leaves: the program's own Russian.
constexpr const char* kFallbackLanguage = "Russian.lng";

// The store that could not be created this run (a read-only home, for example): its language
// is Russian until it can be.
std::string& UnwritableStorePath() {
    static std::string path;
    return path;
}

// Told once per run: the store cannot be read (a folder or some other file in its place, no
// permission, too large) or not be created; the program goes on in Russian and leaves the store
// as it is.
void ReportBrokenStore(const std::string& path, bool unwritable) {
    static bool told = false;
    if (told) return;
    told = true;
    const std::string language =
        platform::JoinPath(platform::JoinPath(platform::CurrentDirectory(), "LANGUAGE"), kFallbackLanguage);
    auto text = [&](const char* key, const char* builtin) {
        const std::string read = platform::GetPrivateProfileString("USER_STORE", key, "", 260, language);
        return read.empty() ? std::string(builtin) : read;
    };
    platform::MessageBox((unwritable ? text("unwritable", "Не удаётся создать файл пользовательских настроек")
                                     : text("broken", "Не удаётся прочитать файл пользовательских настроек")) +
                             "\n" +
                             platform::QuoteForMessage(path, 200) + "\n" +
                             text("fallback", "Выбор языка не сохраняется; программа работает на русском языке."),
                         text("caption", "Ralvik"), platform::MB_ICONWARNING);
}

}  // namespace

std::string ReadLanguageName() {
    auto& store = platform::GetUserStore();
    const auto value = store.ReadValue(platform::kLanguageKey, platform::kLanguageValue);
    if (!value) {
        const auto state = store.GetState();
        if (state == platform::UserStore::State::Broken ||
            (state == platform::UserStore::State::Missing && UnwritableStorePath() == store.path()))
            return kFallbackLanguage;
    }
    // The value lived in a 260-byte buffer: a longer one did not fit and read as nothing.
    if (!value || value->size() >= 260) return {};
    return *value;
}

void WriteLanguageName(const std::string& name) {
    platform::GetUserStore().WriteValue(platform::kLanguageKey, platform::kLanguageValue, name);
}

void EnsureLanguageKey() {
    auto& store = platform::GetUserStore();
    if (store.GetState() == platform::UserStore::State::Broken) return ReportBrokenStore(store.path(), false);
    if (store.KeyExists(platform::kLanguageKey)) return;
    if (store.CreateKey(platform::kLanguageKey) &&
        store.WriteValue(platform::kLanguageKey, platform::kLanguageValue, kFallbackLanguage))
        return;
    UnwritableStorePath() = store.path();
    ReportBrokenStore(store.path(), true);
}

std::string LanguageFilePath() {
    const std::string name = ReadLanguageName();
    // A name that is not a plain file name would leave the LANGUAGE folder: read nothing then.
    if (!name.empty() && !platform::IsSafeFileName(name)) return platform::JoinPath(platform::CurrentDirectory(), "LANGUAGE/");
    return platform::JoinPath(platform::JoinPath(platform::CurrentDirectory(), "LANGUAGE"), name);
}

std::string ReadLangString(const std::string& path, const std::string& section, const std::string& key) {
    return platform::GetPrivateProfileString(section, key, "", 260, path);
}

std::string CommaToPoint(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

double ReadNumberField(const std::string& text) { return platform::ParseAtof(CommaToPoint(text)); }

std::optional<double> ParseNumberField(const std::string& text, bool commaIsPoint) {
    const std::string t = platform::Trim(commaIsPoint ? CommaToPoint(text) : text);
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - from;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    return platform::ParseAtof(t);
}

std::string NotANumberText(const std::string& languagePath) {
    const std::string read = ReadLangString(languagePath, "CALC_INPUT", "notnumber");
    return read.empty() ? std::string("Введите число.") : read;
}

std::string NotANumberCaption(const std::string& languagePath) {
    const std::string read = ReadLangString(languagePath, "CALC_INPUT", "caption");
    return read.empty() ? std::string("Ralvik") : read;
}

HeaderLayout HeaderLayoutFor(const std::string& dialogClass) {
    // band height, title (x, y), subtitle (x, y), second bitmap, third line
    static const std::map<std::string, HeaderLayout> table = {
        {"CAboutDlg", {60, 60, 5, 70, 35}},
        {"CAddBase", {140, 300, 15, 350, 50}},
        {"CAddSpisok", {120, 120, 15, 170, 50}},
        {"CCalcParSC", {120, 140, 15, 150, 50, true}},
        {"CCalcParSR", {120, 140, 15, 150, 50, true}},
        {"CCalcPosSC", {120, 140, 15, 150, 50, true}},
        {"CCalcPosSR", {120, 140, 15, 150, 50, true}},
        {"CCilOdnKat", {120, 130, 15, 140, 50}},
        {"CInfoBase", {120, 140, 15, 150, 50}},
        {"CInfoVer", {120, 140, 15, 150, 50}},
        {"CKalkulator", {120, 140, 15, 150, 50}},
        {"CLanguage", {140, 140, 15, 150, 50}},
        {"CObPreobR", {120, 280, 15, 350, 50}},
        {"CObratOpredRC", {105, 140, 15, 150, 50, false, true, 150, 70}},
        {"COprc", {120, 130, 15, 140, 50}},
        {"COprl", {120, 130, 15, 140, 50}},
        {"CParamKalk", {120, 140, 15, 150, 50}},
        {"CParamSprav", {120, 140, 15, 150, 50}},
        {"Cprog_dvdf", {120, 140, 15, 150, 50}},
        {"CProvodniki", {105, 140, 15, 150, 50}},
        {"CReacCPlus", {120, 140, 15, 150, 50}},
        {"CReacLPlus", {120, 140, 15, 150, 50}},
        {"CReactC", {120, 140, 15, 150, 50}},
        {"CReactL", {120, 140, 15, 150, 50}},
        {"CTorKatFerKol", {120, 130, 15, 140, 50}},
    };
    const auto it = table.find(dialogClass);
    return it == table.end() ? HeaderLayout{} : it->second;
}

void PaintDialogHeader(platform::CDC& dc, const HeaderLayout& layout, int clientWidth,
                       const platform::Picture* headerBitmap, const platform::Picture* secondBitmap,
                       const HeaderTexts& texts) {
    using namespace platform;
    dc.FillRect(CRect(0, 0, clientWidth, layout.bandHeight), Brush::SolidBrush(RGB(255, 255, 255)));
    if (headerBitmap && !headerBitmap->IsNull()) dc.DrawPicture(*headerBitmap, 0, 0, SRCCOPY);
    if (layout.hasSecondBitmap && secondBitmap && !secondBitmap->IsNull()) dc.DrawPicture(*secondBitmap, 10, 130, SRCAND);
    const Font oldFont = dc.GetFont();
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(RGB(0, 0, 255));
    dc.SelectFont(Font{"Arial", 28, 700});
    dc.TextOut(layout.titleX, layout.titleY, texts.title);
    dc.SetTextColor(RGB(128, 128, 255));
    dc.SelectFont(Font{"Arial", 18, 700});
    dc.TextOut(layout.subtitleX, layout.subtitleY, texts.subtitle);
    if (layout.hasThirdLine) dc.TextOut(layout.thirdX, layout.thirdY, texts.thirdLine);
    dc.SelectFont(oldFont);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
}

}  // namespace ralvik
