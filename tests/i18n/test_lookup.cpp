// The lookup rule every text reader follows, seen through the view's table.
#include <gtest/gtest.h>

#include "i18n/langpath.h"
#include "i18n/viewtexts.h"
#include "i18n_fixture.h"
#include "platform/text.h"

namespace {

using i18ntest::LanguageFolder;
using ralvik::ViewTextTable;

class Lookup : public LanguageFolder {};

TEST_F(Lookup, MissingFileSectionOrKeyGivesEmptyTexts) {
    ViewTextTable texts;
    texts.Load(Root() + "/LANGUAGE/Nothing.lng");
    for (std::size_t i = 0; i < ViewTextTable::kCount; ++i) EXPECT_EQ(texts.At(i), "") << i;

    const std::string path = WriteLanguageFile("Part.lng",
        "[TITLE]\r\ntypebody=Тип корпуса\r\n[MESSAGES_PROGRAM]\r\nMP_RESULT=Результат:\r\n");
    texts.Load(path);
    EXPECT_EQ(texts["typebody"], "Тип корпуса");
    EXPECT_EQ(texts["MP_RESULT"], "Результат:");
    EXPECT_EQ(texts["COLOUR_MARKING"], "");    // key missing in a present section
    EXPECT_EQ(texts["newpossibilities"], "");  // section missing
}

TEST_F(Lookup, NamesMatchWithoutCaseValuesAreTrimmedAndUnquoted) {
    const std::string path = WriteLanguageFile("Case.lng",
        "[title]\nTypeBody =   \"  Корпус  \"  \n[STARTING_PAGE]\nNewpossibilities='Новое'\n"
        "[MESSAGEBOX]\nattention=  Внимание  \nini_1=\"unbalanced\n");
    ViewTextTable texts;
    texts.Load(path);
    EXPECT_EQ(texts["typebody"], "  Корпус  ");
    EXPECT_EQ(texts["newpossibilities"], "Новое");
    EXPECT_EQ(texts["attention"], "Внимание");
    EXPECT_EQ(texts["ini_1"], "\"unbalanced");
}

TEST_F(Lookup, LongValueIsCutTo259Characters) {
    const std::string value(300, 'x');
    ViewTextTable texts;
    texts.Load(WriteLanguageFile("Long.lng", "[TITLE]\ntypebody=" + value + "\n"));
    EXPECT_EQ(texts["typebody"], value.substr(0, 259));
}

TEST_F(Lookup, Cp1251FileIsDecoded) {
    const auto bytes = platform::Utf8ToCp1251("[MESSAGES_PROGRAM]\r\nMP_RESULT=Результат:\r\n");
    ASSERT_TRUE(bytes);
    ViewTextTable texts;
    texts.Load(WriteLanguageFile("Ansi.lng", *bytes));
    EXPECT_EQ(texts["MP_RESULT"], "Результат:");
}

TEST_F(Lookup, EachLoadReplacesEveryText) {
    ViewTextTable texts;
    texts.Load(WriteLanguageFile("A.lng", "[TITLE]\ntypebody=A\nSMD=S\n"));
    texts.Load(WriteLanguageFile("B.lng", "[TITLE]\ntypebody=B\n"));
    EXPECT_EQ(texts["typebody"], "B");
    EXPECT_EQ(texts["SMD"], "");  // not the previous language's text
}

TEST_F(Lookup, LanguagePathStaysInTheLanguageFolder) {
    EXPECT_EQ(ralvik::LanguagePathIn("/p", "English.lng"), "/p/LANGUAGE/English.lng");
    // A name with a separator or ".." reads nothing rather than a file elsewhere.
    for (const char* bad : {"../Ralvik.ini", "x/English.lng", "..", ""})
        EXPECT_EQ(ralvik::LanguagePathIn("/p", bad), "/p/LANGUAGE/") << bad;
}

TEST_F(Lookup, StoredNameChoosesTheFileAndEmptyNameReadsNothing) {
    WriteLanguageFile("English.lng", "[TITLE]\ntypebody=Package type\n");
    ralvik::ViewLanguageState state;
    EXPECT_EQ(state.fileName, "Russian.lng");
    ViewTextTable texts;

    StoreLanguage("English.lng");
    ralvik::LoadLanguageTexts(state, texts);
    EXPECT_EQ(state.fileName, "English.lng");
    EXPECT_EQ(texts["typebody"], "Package type");

    // No stored value: the name is empty, the path names the folder, every text is empty.
    platform::GetUserStore().WriteValue(platform::kLanguageKey, platform::kLanguageValue, "");
    ralvik::LoadLanguageTexts(state, texts);
    EXPECT_EQ(state.fileName, "");
    EXPECT_EQ(texts["typebody"], "");
}

}  // namespace
