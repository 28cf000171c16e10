// The view's text table: its keys, and the texts composed from it.
#include <gtest/gtest.h>

#include <set>

#include "i18n/viewtexts.h"
#include "i18n_fixture.h"

namespace {

using i18ntest::LanguageFolder;
using ralvik::ViewTextTable;

TEST(ViewTextKeys, EveryListedKeyOnceInLoadOrder) {
    const auto& keys = ViewTextTable::Keys();
    std::set<std::string> names;
    for (const auto& k : keys) EXPECT_TRUE(names.insert(k.key).second) << k.key;
    EXPECT_EQ(std::string(keys[0].key), "newpossibilities");
    // News: Title_1, SubTitle_11..17, SubPic_11..17, then block 2 ...
    const int news = ViewTextTable::IndexOf("Title_1");
    EXPECT_EQ(ViewTextTable::IndexOf("SubTitle_11"), news + 1);
    EXPECT_EQ(ViewTextTable::IndexOf("SubPic_17"), news + 14);
    EXPECT_EQ(ViewTextTable::IndexOf("Title_2"), news + 15);
    EXPECT_EQ(ViewTextTable::IndexOf("DISP_UNDER_FOLL_START"), news + 75);
    EXPECT_EQ(std::string(keys.back().key), "MP_PANASONIC_R_VID_0_3");
    EXPECT_EQ(ViewTextTable::IndexOf("no such key"), -1);
}

class ViewTexts : public LanguageFolder {};

TEST_F(ViewTexts, NewsCalcTabsAndCaptionsFindTheirKeys) {
    ViewTextTable texts;
    texts.Load(WriteLanguageFile("T.lng",
        "[STARTING_PAGE_NEWS]\nTitle_3=Head 3\nSubTitle_37=Line 37\nSubPic_37= 1 \n"
        "[DLG_CALCULATOR]\ncalc_15=Divider\nlogo=not a tab\n"
        "[MESSAGES_REFERENCEBOOK]\nGUIDETO=Handbook:\nMS=microcircuits\nRADIOALEMENTS=components\n"
        "[MESSAGEBOX]\nini_1=Converted from\nini_2=to\n"));
    EXPECT_EQ(texts.NewsTitle(3), "Head 3");
    EXPECT_EQ(texts.NewsLine(3, 7), "Line 37");
    EXPECT_EQ(texts.NewsPic(3, 7), "1");  // the reader drops the blanks: the bullet still shows
    EXPECT_EQ(texts.NewsLine(3, 8), "");
    EXPECT_EQ(texts.NewsTitle(0), "");
    EXPECT_EQ(texts.CalcTab(15), "Divider");
    EXPECT_EQ(texts.CalcTab(16), "");
    EXPECT_EQ(texts.HandbookCaption(14), "Handbook: microcircuits");
    EXPECT_EQ(texts.HandbookCaption(17), "Handbook: components");
    EXPECT_EQ(texts.HandbookCaption(9), "Handbook: ");  // no name for 9: GUIDETO and the blank
    EXPECT_EQ(texts.ConversionNoticeText(), "Converted from 9.5.\rto 9.6.\r");
}

TEST_F(ViewTexts, WithoutALanguageFileComposedTextsKeepTheirFixedParts) {
    ViewTextTable texts;
    texts.Load(Root() + "/LANGUAGE/Missing.lng");
    // Four-mark resistor screen: three empty positions give two blanks.
    EXPECT_EQ(ralvik::JoinTitlePositions({texts["DETERMINATION_NOMINAL_RESISTOR"], texts["MARKING_4_X"],
                                          texts["COLOUR_MARKING"]}),
              "  ");
    // PRO ELECTRON diode screen: its middle position is always empty.
    EXPECT_EQ(ralvik::JoinTitlePositions({texts["DETERMINATION_TYPE_DIODE"], "", texts["STANDART_PROEL"]}), "  ");
    EXPECT_EQ(texts.HandbookCaption(2), " ");
    EXPECT_EQ(texts.ConversionNoticeText(), " 9.5.\r 9.6.\r");
    EXPECT_EQ(texts.CalcTab(1), "");
}

TEST(StartPageLayout, OnlyTheThreeExactNames) {
    for (const char* name : {"Russian.lng", "English.lng", "Ukrainian.lng"}) EXPECT_TRUE(ralvik::HasStartPageLayout(name));
    for (const char* name : {"russian.lng", "ENGLISH.LNG", "German.lng", ""}) EXPECT_FALSE(ralvik::HasStartPageLayout(name));
}

}  // namespace
