// Status prompts and tooltips by command id.
#include <gtest/gtest.h>

#include <set>

#include "i18n/viewtexts.h"
#include "i18n_fixture.h"

namespace {

using i18ntest::LanguageFolder;
using ralvik::FrameTextTable;

class Prompts : public LanguageFolder {
protected:
    FrameTextTable Load(const std::string& text) {
        FrameTextTable t;
        ralvik::LoadStatusPromptsAndTooltips(WriteLanguageFile("P.lng", text), t);
        return t;
    }
};

TEST(PromptRows, EachCommandOnce) {
    std::set<unsigned> ids;
    for (const auto& row : ralvik::StatusPromptRows()) EXPECT_TRUE(ids.insert(row.commandId).second) << row.key;
    ids.clear();
    for (const auto& row : ralvik::ToolTipRows()) EXPECT_TRUE(ids.insert(row.commandId).second) << row.key;
    EXPECT_EQ(ralvik::StatusPromptRows().size(), 74u);  // 73 of the table and SB_INFO_REAKLAMA for 33038
    EXPECT_EQ(ralvik::ToolTipRows().size(), 54u);      // 53 of the table and TB_CODE_MODE_CAPACITOR for 32939
}

TEST_F(Prompts, PromptWithAndWithoutItsKey) {
    const auto t = Load("[MESSAGES_STATUSBAR]\nSB_REZ=Resistors\nSB_IDS_IDLEMESSAGE=Ready\n"
                        "[MESSAGES_TOOLBAR]\nTB_REZ=Resistors tip\n");
    EXPECT_EQ(t.StatusPrompt(142), std::optional<std::string>("Resistors"));
    EXPECT_EQ(t.StatusPrompt(57345), std::optional<std::string>("Ready"));
    EXPECT_EQ(t.StatusPrompt(277), std::optional<std::string>(""));  // row without its key: empty, not the resource
    EXPECT_EQ(t.StatusPrompt(32983), std::nullopt);                  // no row: the resource prompt stays

    EXPECT_EQ(ralvik::ChooseMessageString(t, 142, nullptr, "Резисторы\nРезисторы"), "Resistors");
    EXPECT_EQ(ralvik::ChooseMessageString(t, 277, nullptr, "Конденсаторы\nКонденсаторы"), "");
    EXPECT_EQ(ralvik::ChooseMessageString(t, 32983, nullptr, "В корпусах SOD-80\nSOD-80"), "В корпусах SOD-80");
    EXPECT_EQ(ralvik::ChooseMessageString(t, 142, "as given", "x"), "as given");
    EXPECT_EQ(ralvik::ChooseMessageString(t, 0, nullptr, "x"), "");
}

TEST_F(Prompts, TooltipWithAndWithoutItsKey) {
    const auto t = Load("[MESSAGES_TOOLBAR]\nTB_REZ=Resistors tip\nTB_SOD_80=SOD-80 diodes\n");
    EXPECT_EQ(t.ToolTip(142), "Resistors tip");
    EXPECT_EQ(t.ToolTip(32983), "SOD-80 diodes");
    EXPECT_EQ(t.ToolTip(277), "");    // row without its key: no tooltip, not the command's caption
    EXPECT_EQ(t.ToolTip(57665), "");  // no row at all
    const auto none = Load("");
    EXPECT_EQ(none.ToolTip(142), "");
    EXPECT_EQ(none.StatusPrompt(57345), std::optional<std::string>(""));
}

TEST_F(Prompts, LongTooltipFitsTheRequestBuffer) {
    std::string cyr;
    for (int i = 0; i < 100; ++i) cyr += "Ж";
    const auto t = Load("[MESSAGES_TOOLBAR]\nTB_REZ=" + cyr + "\nTB_KOND=" + std::string(78, 'a') + "\n");
    EXPECT_EQ(t.ToolTip(142), cyr.substr(0, 78 * 2));  // 78 characters and the terminator fill 79 units
    EXPECT_EQ(t.ToolTip(277), std::string(78, 'a'));
}

}  // namespace
