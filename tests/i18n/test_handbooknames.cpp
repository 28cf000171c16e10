// Category and subgroup names of the handbook bar and the two name lookups.
#include <gtest/gtest.h>

#include <set>

#include "i18n/viewtexts.h"
#include "i18n_fixture.h"

namespace {

using i18ntest::LanguageFolder;
using ralvik::HandbookNameTable;

class HandbookNames : public LanguageFolder {};

TEST(HandbookNameKeys, SizesAndOrder) {
    std::set<std::string> keys(HandbookNameTable::SubgroupKeys().begin(), HandbookNameTable::SubgroupKeys().end());
    EXPECT_EQ(keys.size(), 73u);
    EXPECT_EQ(std::string(HandbookNameTable::MsGroupKeys().front()), "MS_VD");
    EXPECT_EQ(std::string(HandbookNameTable::MsGroupKeys().back()), "MS_PRG_SCHET");
    EXPECT_EQ(std::string(HandbookNameTable::CategoryKeys()[12]), "radioalements");
    EXPECT_EQ(HandbookNameTable::CategoryValues()[12], 17);
}

TEST_F(HandbookNames, LoadsLabelsCategoriesAndSubgroups) {
    HandbookNameTable names;
    const auto labels = names.Load(WriteLanguageFile("H.lng",
        "[DLG_REFERENCEBOOK]\nSTATIC2=Category\nSTATIC3=Subgroup\n"
        "[DLG_REFERENCEBOOK_BASE]\ntransistors=Transistors\nradioalements=Components\n"
        "[DLG_REFERENCEBOOK_SUBGROUP]\nallelements=All\nms_vd=Video detectors\nPIN_IND=Indicators\n"));
    EXPECT_EQ(labels.label1042, "Category");
    EXPECT_EQ(labels.label1043, "Subgroup");
    EXPECT_EQ(names.Category(0), "Transistors");
    EXPECT_EQ(names.CategoryName(2), "Transistors");
    EXPECT_EQ(names.CategoryName(17), "Components");
    EXPECT_EQ(names.CategoryName(9), "");
    EXPECT_EQ(names.AllElements(), "All");
    // The file's key matches whatever its case; the lookups by record code do not.
    EXPECT_EQ(names.MsGroupName("MS_VD"), "Video detectors");
    EXPECT_EQ(names.MsGroupName("ms_vd"), "");
    EXPECT_EQ(names.MsGroupName(""), "");
    EXPECT_EQ(names.PinKindName("IND"), "Indicators");
    for (const char* code : {"ind", " IND", "IND ", "", "X"}) EXPECT_EQ(names.PinKindName(code), "") << code;
}

TEST_F(HandbookNames, MissingSubgroupSectionLeavesEverySubgroupEmpty) {
    HandbookNameTable names;
    names.Load(WriteLanguageFile("Old.lng", "[DLG_REFERENCEBOOK_SUBGROUP]\nPIN_T=Old\n"));
    names.Load(WriteLanguageFile("Cat.lng", "[DLG_REFERENCEBOOK_BASE]\ndiodes=Diodes\n"));
    EXPECT_EQ(names.CategoryName(3), "Diodes");
    for (const char* key : HandbookNameTable::SubgroupKeys()) EXPECT_EQ(names.Subgroup(key), "") << key;
    EXPECT_EQ(names.PinKindName("T"), "");
}

}  // namespace
