#include <gtest/gtest.h>

#include "platform/text.h"

using namespace platform;

TEST(Cp1251, RoundTripsEveryAssignedByte) {
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::string utf8 = Cp1251ToUtf8(one);
        if (b == 0x98) {
            EXPECT_EQ(utf8, "\xEF\xBF\xBD");        // U+FFFD on reading
            EXPECT_FALSE(Utf8ToCp1251(utf8));       // and refused on writing
            continue;
        }
        const auto back = Utf8ToCp1251(utf8);
        ASSERT_TRUE(back) << b;
        EXPECT_EQ(*back, one) << b;
    }
}

TEST(Cp1251, KnownLetters) {
    EXPECT_EQ(Cp1251ToUtf8("\xCA\xCE\xEC"), "КОм");
    EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8\xB2\xB3\xAF\xBF\xAA\xBA\xA5\xB4"), "ЁёІіЇїЄєҐґ");
    EXPECT_EQ(*Utf8ToCp1251("мкГн №"), "\xEC\xEA\xC3\xED\x20\xB9");
    EXPECT_FALSE(Utf8ToCp1251("日本"));
    EXPECT_FALSE(Utf8ToCp1251("\xC3"));  // truncated UTF-8
    EXPECT_EQ(Utf8ToCp1251Lossy("a日b"), "a?b");
}

TEST(Utf8, ValidityAndCaseFolding) {
    EXPECT_TRUE(IsValidUtf8("Резистор"));
    EXPECT_FALSE(IsValidUtf8("\xD0"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));  // overlong
    EXPECT_TRUE(EqualsNoCase("Title", "TITLE"));
    EXPECT_TRUE(EqualsNoCase("Раздел", "РАЗДЕЛ"));
    EXPECT_TRUE(EqualsNoCase("ёжик", "ЁЖИК"));
    EXPECT_TRUE(EqualsNoCase("ґ", "Ґ"));
    EXPECT_FALSE(EqualsNoCase("C", "С"));  // Latin C and Cyrillic С stay apart
    EXPECT_LT(CompareNoCase("abc", "ABD"), 0);
    EXPECT_EQ(ToUpperUtf8("мкф"), "МКФ");
}
