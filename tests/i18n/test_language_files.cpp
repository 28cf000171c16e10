// The three shipped language files: every (section, key) the program reads has a text in each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "i18n/viewtexts.h"
#include "platform/files.h"
#include "platform/menu.h"
#include "platform/notices.h"
#include "platform/notifier.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace {

struct Need {
    std::string section, key;
    bool mayBeEmpty = false;
};

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Every (section, key) that the code reads: the tables of the loaders, and for the dialogs the
// key list kept beside the texts.
std::vector<Need> KeysTheProgramReads() {
    std::vector<Need> needs;
    needs.push_back({"GENERAL", "language"});
    for (const auto& k : ralvik::ViewTextTable::Keys()) {
        const std::string key = k.key;
        // The start page leaves out empty news headings and lines; a bullet flag other than "1" is no bullet.
        const bool optional = std::string(k.section) == "STARTING_PAGE_NEWS" && key != "DISP_UNDER_FOLL_START";
        needs.push_back({k.section, key, optional});
    }
    needs.push_back({"DLG_REFERENCEBOOK", "STATIC2"});
    needs.push_back({"DLG_REFERENCEBOOK", "STATIC3"});
    for (const char* k : ralvik::HandbookNameTable::CategoryKeys()) needs.push_back({"DLG_REFERENCEBOOK_BASE", k});
    for (const char* k : ralvik::HandbookNameTable::SubgroupKeys()) needs.push_back({"DLG_REFERENCEBOOK_SUBGROUP", k});
    for (const auto& row : ralvik::MenuTranslationRows()) needs.push_back({row.section, row.key});
    for (const auto& row : ralvik::StatusPromptRows()) needs.push_back({"MESSAGES_STATUSBAR", row.key});
    for (const auto& row : ralvik::ToolTipRows()) needs.push_back({"MESSAGES_TOOLBAR", row.key});
    for (const char* s : {"PARAMETRS_MS_UNCH", "PARAMETRS_MS_KSC"}) needs.push_back({s, "kol"});
    for (const auto& key : platform::NoticeKeys()) needs.push_back({platform::kNoticeSection, key});

    const std::string source = Env("RALVIK_SOURCE").empty() ? RALVIK_I18N_SOURCE_DIR : Env("RALVIK_SOURCE");
    std::ifstream list(source + "/data/lang/dialog_keys.txt");
    EXPECT_TRUE(list.good()) << "data/lang/dialog_keys.txt";
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        Need n;
        in >> n.section >> n.key;
        needs.push_back(n);
    }
    return needs;
}

struct Shipped {
    const char* file;
    const char* language;
};
const Shipped kFiles[] = {{"Russian.lng", "Русский"}, {"English.lng", "English"}, {"Ukrainian.lng", "Українська"}};

std::string LanguageFolder() { return Env("RALVIK_DATA") + "/LANGUAGE"; }

TEST(ShippedLanguageFiles, EveryKeyTheProgramReadsHasAText) {
    const auto needs = KeysTheProgramReads();
    ASSERT_GT(needs.size(), 700u);
    for (const auto& f : kFiles) {
        const std::string path = LanguageFolder() + "/" + f.file;
        ASSERT_TRUE(platform::FileExists(path)) << path;
        const auto file = platform::ProfileFile::Load(path);
        for (const auto& n : needs) {
            ASSERT_TRUE(file.HasKey(n.section, n.key)) << f.file << ": " << n.section << " " << n.key;
            if (!n.mayBeEmpty) { EXPECT_NE(file.Get(n.section, n.key), "") << f.file << ": " << n.section << " " << n.key; }
        }
        EXPECT_EQ(file.Get("GENERAL", "language"), f.language);
    }
}

// Each section stands once: a reader that stops at the first section of a name, as the system's
// profile functions do, then finds every key.
TEST(ShippedLanguageFiles, NoSectionRepeats) {
    for (const auto& f : kFiles) {
        const auto bytes = platform::ReadFileBytes(LanguageFolder() + "/" + f.file);
        ASSERT_TRUE(bytes) << f.file;
        std::istringstream in(std::string(bytes->begin(), bytes->end()));
        std::set<std::string> seen;
        std::string line;
        while (std::getline(in, line)) {
            const auto open = line.find_first_not_of(" \t");
            if (open == std::string::npos || line[open] != '[') continue;
            const auto close = line.find(']', open);
            if (close == std::string::npos) continue;
            const std::string name = platform::ToUpperUtf8(line.substr(open + 1, close - open - 1));
            EXPECT_TRUE(seen.insert(name).second) << f.file << ": [" << name << "] again";
        }
        EXPECT_GT(seen.size(), 20u) << f.file;
    }
}

TEST(ShippedLanguageFiles, EncodingsAndTranslations) {
    const auto ru = platform::ProfileFile::Load(LanguageFolder() + "/Russian.lng");
    const auto en = platform::ProfileFile::Load(LanguageFolder() + "/English.lng");
    const auto uk = platform::ProfileFile::Load(LanguageFolder() + "/Ukrainian.lng");
    for (const auto& f : kFiles) {
        const auto bytes = platform::ReadFileBytes(LanguageFolder() + "/" + f.file);
        ASSERT_TRUE(bytes);
        const std::string_view raw(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        bool ascii = true;
        for (unsigned char c : raw) ascii = ascii && c < 0x80;
        if (std::string(f.file) == "English.lng") EXPECT_TRUE(ascii);
        else EXPECT_FALSE(platform::IsValidUtf8(raw)) << f.file << " must be code page 1251";
    }
    // Translations, not copies: compare the texts that hold letters.
    int sameEn = 0, sameUk = 0, total = 0;
    for (const auto& section : ru.Sections())
        for (const auto& key : ru.Keys(section)) {
            const std::string r = ru.Get(section, key);
            if (platform::Utf8ToUtf32(r).size() == r.size()) continue;  // ASCII only: codes, numbers
            ++total;
            sameEn += en.Get(section, key) == r;
            sameUk += uk.Get(section, key) == r;
        }
    EXPECT_GT(total, 600);
    EXPECT_EQ(sameEn, 0);
    EXPECT_LT(sameUk, total / 4);  // short words such as "Корпус" or "Схема" are the same in both
}

TEST(ShippedLanguageFiles, ParameterCaptionsMatchTheValuesThePageDraws) {
    // The parameter page draws 4 marks and 7 values (MS_UNCH) or 2 marks and 8 values (MS_KSC);
    // kol gives as many captions, each with its key.
    for (const auto& f : kFiles) {
        const auto file = platform::ProfileFile::Load(LanguageFolder() + "/" + f.file);
        for (auto [section, rows] : {std::pair{"PARAMETRS_MS_UNCH", 11}, std::pair{"PARAMETRS_MS_KSC", 10}}) {
            EXPECT_EQ(std::atoi(file.Get(section, "kol").c_str()), rows) << f.file << " " << section;
            for (int k = 1; k <= rows; ++k) {
                const std::string key = (k < 10 ? "P0" : "P") + std::to_string(k);
                EXPECT_NE(file.Get(section, key), "") << f.file << " " << section << " " << key;
            }
        }
    }
}

// The program's own notices speak the chosen language; the Russian file says what the built-in
// texts say, and a failed save names the file in the user's language without the system's reason.
TEST(ShippedLanguageFiles, NoticesFollowTheLanguage) {
    const auto ru = platform::ProfileFile::Load(LanguageFolder() + "/Russian.lng");
    for (const auto& key : platform::NoticeKeys())
        if (key != "ENTER_NUMBER") {  // the built-in one is the framework's English text
            EXPECT_EQ(ru.Get(platform::kNoticeSection, key), platform::BuiltInNoticeText(key)) << key; }

    platform::RecordingNotifier notifier;
    platform::LoadNoticeTexts(LanguageFolder() + "/English.lng");
    platform::ResetDamagedFileReports();
    platform::ReportDamagedFile("/data/Base/Tranz.dan");
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, "This file is damaged and will not be used:\n/data/Base/Tranz.dan");

    platform::LoadNoticeTexts(LanguageFolder() + "/Ukrainian.lng");
    const std::string notice = platform::FailedSaveNotice("SETTINGS_SAVE_FAILED", "Ralvik.ini", "Is a directory");
    EXPECT_EQ(notice, "Не вдалося зберегти налаштування у файл:\nRalvik.ini\nПопередній файл збережено без змін.");

    platform::LoadNoticeTexts(LanguageFolder() + "/Missing.lng");  // no file: the built-in texts
    EXPECT_EQ(platform::NoticeText("OLD_FILE_KEPT"), "Прежний файл сохранён без изменений.");
    platform::LoadNoticeTexts("");
    platform::ResetDamagedFileReports();
}

TEST(ShippedLanguageFiles, RussianMenuEqualsTheBuiltInCaptions) {
    const auto ru = platform::ProfileFile::Load(LanguageFolder() + "/Russian.lng");
    for (const auto& row : ralvik::MenuTranslationRows())
        EXPECT_EQ(ru.Get(row.section, row.key), row.builtinCaption) << row.section << " " << row.key;
}

TEST(ShippedLanguageFiles, TooltipsFitAndIndentedRowsKeepTheirBlanks) {
    for (const auto& f : kFiles) {
        const std::string path = LanguageFolder() + "/" + f.file;
        ralvik::FrameTextTable texts;
        ralvik::LoadStatusPromptsAndTooltips(path, texts);
        for (const auto& [id, text] : texts.tooltips) EXPECT_EQ(texts.ToolTip(id), text) << f.file << " " << id;
        const auto file = platform::ProfileFile::Load(path);
        EXPECT_EQ(file.Get("DLG_PP_ALEM_GOST", "ALEM_12_1_1_1").rfind("       ", 0), 0u) << f.file;
    }
}

}  // namespace
