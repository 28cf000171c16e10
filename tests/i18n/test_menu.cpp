// The menu translation applied to a model of menu 128.
#include <gtest/gtest.h>

#include "i18n/viewtexts.h"
#include "i18n_fixture.h"
#include "platform/menu.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

using i18ntest::LanguageFolder;
using platform::Menu;
using platform::MenuItem;
using ralvik::MenuRow;

// Menu 128 as the resource holds it: every row's popup or item with its built-in caption, plus the
// separators and the untranslated items 33033, 33036 and the popup "Журналы" with 33041.
Menu BuildMenu128() {
    const auto& rows = ralvik::MenuTranslationRows();
    Menu menu;
    std::vector<MenuItem*> placed(rows.size(), nullptr);
    // Popups first, so that each row can find its parent; pointers stay valid because every vector
    // is reserved for all the items it will hold.
    menu.popups.reserve(8);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const MenuRow& row = rows[r];
        MenuItem item = row.kind == MenuRow::TopPopup || row.kind == MenuRow::InnerPopup
                            ? MenuItem::Pop(row.builtinCaption, {})
                            : MenuItem::Cmd(row.commandId, row.builtinCaption);
        if (item.kind == MenuItem::Popup) item.items.reserve(32);
        std::vector<MenuItem>& parent = row.parentRow < 0 ? menu.popups : placed[static_cast<std::size_t>(row.parentRow)]->items;
        if (row.kind == MenuRow::TopCommand && r % 5 == 0) parent.push_back(MenuItem::Sep());
        parent.push_back(std::move(item));
        placed[r] = &parent.back();
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].popupSlot < 0) continue;
        if (std::string(rows[r].key) == "filt_ru") {
            placed[r]->items.push_back(MenuItem::Cmd(33033, "Полосовые фильтры ПЧ - ФП1П8-62"));
            placed[r]->items.push_back(MenuItem::Cmd(33036, "Полосовые пьезокерамические фильтры - ФП1П6-1"));
        }
        if (std::string(rows[r].key) == "wherebuy")
            placed[r]->items.push_back(MenuItem::Pop("Журналы", {MenuItem::Cmd(33041, "Радиолюбитель")}));
    }
    return menu;
}

// A language file with a text for every row: "<key>#<row>", leaving out the (section, key) pairs given.
std::string FullMenuFile(const std::set<std::string>& leaveOut = {}) {
    std::string text;
    std::string section;
    const auto& rows = ralvik::MenuTranslationRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].section != section) {
            section = rows[r].section;
            text += "[" + section + "]\n";
        }
        if (leaveOut.count(section + " " + rows[r].key)) continue;
        text += std::string(rows[r].key) + "=" + rows[r].key + "#" + std::to_string(r + 1) + "\n";
    }
    return text;
}

const MenuItem& Top(const Menu& m, std::size_t i) { return m.popups.at(i); }

class MenuTranslation : public LanguageFolder {};

TEST(MenuRows, TableShape) {
    const auto& rows = ralvik::MenuTranslationRows();
    ASSERT_EQ(rows.size(), 96u);
    int top = 0, inner = 0, commands = 0;
    std::set<unsigned> ids;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.kind == MenuRow::TopPopup) ++top;
        else if (row.kind == MenuRow::InnerPopup) ++inner;
        else {
            ++commands;
            EXPECT_TRUE(ids.insert(row.commandId).second) << row.commandId;
        }
        EXPECT_LT(row.parentRow, static_cast<int>(r));  // a popup's row comes before the rows under it
    }
    EXPECT_EQ(top, 7);
    EXPECT_EQ(inner, 13);
    EXPECT_EQ(commands, 76);
}

TEST_F(MenuTranslation, EveryRowTranslatedExtrasKeepTheirCaptions) {
    Menu menu = BuildMenu128();
    ralvik::FrameTextTable texts;
    ralvik::TranslateMenu(menu, WriteLanguageFile("M.lng", FullMenuFile()), texts);
    EXPECT_EQ(Top(menu, 0).caption, "file#1");
    EXPECT_EQ(menu.Find(57665)->caption, "exit#2");
    EXPECT_EQ(menu.Find(196)->caption, "1_mark#6");
    EXPECT_EQ(menu.Find(33031)->caption, "param#58");
    EXPECT_EQ(menu.Find(33010)->caption, "param#63");
    EXPECT_EQ(menu.Find(32982)->caption, "JT10_7MG31#91");
    EXPECT_EQ(menu.Find(33038)->caption, "informationforadvertisers#96");
    EXPECT_EQ(menu.Find(33033)->caption, "Полосовые фильтры ПЧ - ФП1П8-62");
    EXPECT_EQ(menu.Find(33036)->caption, "Полосовые пьезокерамические фильтры - ФП1П6-1");
    EXPECT_EQ(menu.Find(33041)->caption, "Радиолюбитель");
    EXPECT_EQ(Top(menu, 6).items.back().caption, "Журналы");
    // The popups keep their submenus and the popup strings hold the texts read.
    EXPECT_EQ(Top(menu, 1).items.size(), BuildMenu128().popups[1].items.size());
    EXPECT_EQ(texts.popups[0], "file#1");
    EXPECT_EQ(texts.popups[2], "marks#5");
    EXPECT_EQ(texts.popups[19], "wherebuy#95");
}

TEST_F(MenuTranslation, MissingFileEmptiesTheMenuBarOnly) {
    Menu menu = BuildMenu128();
    const Menu original = BuildMenu128();
    ralvik::FrameTextTable texts;
    ralvik::TranslateMenu(menu, Root() + "/LANGUAGE/None.lng", texts);
    for (const auto& top : menu.popups) EXPECT_EQ(top.caption, "");
    for (unsigned id : {57665u, 139u, 196u, 32985u, 33024u, 32982u})
        EXPECT_EQ(menu.Find(id)->caption, original.Find(id)->caption) << id;
    EXPECT_EQ(Top(menu, 1).items[1].caption, original.popups[1].items[1].caption);
}

TEST_F(MenuTranslation, MissingPopupKeyLeavesItsItemsBuiltIn) {
    Menu menu = BuildMenu128();
    ralvik::FrameTextTable texts;
    ralvik::TranslateMenu(menu,
                          WriteLanguageFile("M.lng", FullMenuFile({"MENU_ELEMENTS marks", "MENU_FILE exit"})), texts);
    const auto& elements = Top(menu, 1);
    const auto marks = std::find_if(elements.items.begin(), elements.items.end(),
                                    [](const MenuItem& i) { return i.kind == MenuItem::Popup; });
    ASSERT_NE(marks, elements.items.end());
    EXPECT_EQ(marks->caption, "");
    for (const auto& item : marks->items) EXPECT_EQ(item.caption.find('#'), std::string::npos) << item.caption;
    EXPECT_EQ(menu.Find(196)->caption, "1 Метка");
    EXPECT_EQ(menu.Find(32926)->caption, "Серия 3x");
    EXPECT_EQ(menu.Find(57665)->caption, "");  // a missing key is an empty caption
    EXPECT_EQ(menu.Find(225)->caption, "gost_62iec#22");
    EXPECT_EQ(menu.Find(142)->caption, "resistors#41");
}

TEST_F(MenuTranslation, BuiltInTextsLeaveTheMenuAsItWas) {
    std::string text;
    std::string section;
    for (const auto& row : ralvik::MenuTranslationRows()) {
        if (row.section != section) text += "[" + (section = row.section) + "]\n";
        text += std::string(row.key) + "=" + row.builtinCaption + "\n";
    }
    Menu menu = BuildMenu128();
    ralvik::FrameTextTable texts;
    ralvik::TranslateMenu(menu, WriteLanguageFile("Same.lng", text), texts);
    const Menu original = BuildMenu128();
    std::function<void(const std::vector<MenuItem>&, const std::vector<MenuItem>&)> same =
        [&](const std::vector<MenuItem>& a, const std::vector<MenuItem>& b) {
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].caption, b[i].caption);
                same(a[i].items, b[i].items);
            }
        };
    same(menu.popups, original.popups);
}

TEST_F(MenuTranslation, FirstMatchWinsWhenATranslationEqualsALaterBuiltInCaption) {
    // Row 4 renames "Новый расчет" to "Резисторы"; row 41 then finds that item first.
    std::string file = FullMenuFile({"MENU_ELEMENTS newcalculation"});
    file.replace(file.find("[MENU_ELEMENTS]\n"), 16, "[MENU_ELEMENTS]\nnewcalculation=Резисторы\n");
    Menu menu = BuildMenu128();
    ralvik::FrameTextTable texts;
    ralvik::TranslateMenu(menu, WriteLanguageFile("Clash.lng", file), texts);
    EXPECT_EQ(menu.Find(139)->caption, "resistors#41");
    EXPECT_EQ(menu.Find(142)->caption, "Резисторы");
}

TEST_F(MenuTranslation, TranslateFrameUsesTheStoredLanguage) {
    WriteLanguageFile("English.lng", FullMenuFile() + "[MESSAGES_STATUSBAR]\nSB_IDS_IDLEMESSAGE=Ready\n");
    StoreLanguage("English.lng");
    Menu menu = BuildMenu128();
    ralvik::FrameTextTable texts;
    EXPECT_EQ(ralvik::TranslateFrame(menu, texts), Root() + "/LANGUAGE/English.lng");
    EXPECT_EQ(Top(menu, 0).caption, "file#1");
    EXPECT_EQ(texts.StatusPrompt(57345), std::optional<std::string>("Ready"));

    // After a change of language a key the new file lacks gives an empty text, not the old one.
    WriteLanguageFile("Other.lng", "[MENU_FILE]\nfile=Fichier\n");
    StoreLanguage("Other.lng");
    menu = BuildMenu128();
    ralvik::TranslateFrame(menu, texts);
    EXPECT_EQ(Top(menu, 0).caption, "Fichier");
    EXPECT_EQ(menu.Find(57665)->caption, "");
    EXPECT_EQ(Top(menu, 1).caption, "");
    EXPECT_EQ(texts.StatusPrompt(57345), std::optional<std::string>(""));
}

}  // namespace
