#include <string>

#include "i18n/langfile.h"
#include "i18n/langpath.h"
#include "i18n/viewtexts.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace ralvik {
namespace {

using platform::MenuItem;

// Popup rows may only come before the rows under them; items are found by their built-in
// captions of menu 128, so each translation must start from a fresh copy of it.
const std::vector<MenuRow> kMenuRows = {
    {MenuRow::TopPopup, "MENU_FILE", "file", "Файл", 0, -1, 0},  // 1
    {MenuRow::TopCommand, "MENU_FILE", "exit", "Выход", 57665, 0, -1},  // 2
    {MenuRow::TopPopup, "MENU_ELEMENTS", "elements", "Элементы", 0, -1, 1},  // 3
    {MenuRow::TopCommand, "MENU_ELEMENTS", "newcalculation", "Новый расчет", 139, 2, -1},  // 4
    {MenuRow::InnerPopup, "MENU_ELEMENTS", "marks", "Метки", 0, 2, 2},  // 5
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "1_mark", "1 Метка", 196, 4, -1},  // 6
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "2_marks", "2 Метки", 185, 4, -1},  // 7
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "3_marks", "3 Метки", 145, 4, -1},  // 8
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "3_marksin", "3 Метки (внутрифирменная)", 32845, 4, -1},  // 9
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "4_marks", "4 Метки", 146, 4, -1},  // 10
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "5_marks", "5 Меток", 147, 4, -1},  // 11
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "6_marks", "6 Меток", 179, 4, -1},  // 12
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "codemarking", "Кодовая маркировка", 188, 4, -1},  // 13
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "nonstandclrmark", "Нестандартная цветовая маркировка", 197, 4, -1},  // 14
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "nonstandcodemark", "Нестандартная кодовая маркировка", 198, 4, -1},  // 15
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "horizontalmarking", "Горизонтальная маркировка", 32806, 4, -1},  // 16
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "verticalmarking", "Вертикальная маркировка", 32807, 4, -1},  // 17
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "mixedmarking", "Смешанная маркировка", 32808, 4, -1},  // 18
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "series81x", "Серия 81x", 32809, 4, -1},  // 19
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MARKS", "series3x", "Серия 3x", 32926, 4, -1},  // 20
    {MenuRow::InnerPopup, "MENU_ELEMENTS", "standards", "Стандарты", 0, 2, 3},  // 21
    {MenuRow::InnerCommand, "MENU_ELEMENTS_STANDARDS", "gost_62iec", "ГОСТ/62 IEC", 225, 20, -1},  // 22
    {MenuRow::InnerCommand, "MENU_ELEMENTS_STANDARDS", "philips", "Филипс", 226, 20, -1},  // 23
    {MenuRow::InnerCommand, "MENU_ELEMENTS_STANDARDS", "cgw", "CORNING GLASS WORK", 245, 20, -1},  // 24
    {MenuRow::InnerCommand, "MENU_ELEMENTS_STANDARDS", "panasonic", "Панасоник", 246, 20, -1},  // 25
    {MenuRow::InnerCommand, "MENU_ELEMENTS_STANDARDS", "codeGOST_62_115_2IEC", "Кодовая ГОСТ/62 и 115-2 IEC", 249, 20, -1},  // 26
    {MenuRow::InnerCommand, "MENU_ELEMENTS_STANDARDS", "bourns", "BOURNS", 32843, 20, -1},  // 27
    {MenuRow::InnerCommand, "MENU_ELEMENTS_STANDARDS", "smd", "SMD конденсаторы", 32932, 20, -1},  // 28
    {MenuRow::InnerCommand, "MENU_ELEMENTS_STANDARDS", "ru", "Отечественные", 32951, 20, -1},  // 29
    {MenuRow::InnerCommand, "MENU_ELEMENTS_STANDARDS", "proel", "PRO ELECTRON", 32953, 20, -1},  // 30
    {MenuRow::InnerCommand, "MENU_ELEMENTS_STANDARDS", "sod_123", "В корпусах SOD-123", 32957, 20, -1},  // 31
    {MenuRow::InnerCommand, "MENU_ELEMENTS_STANDARDS", "sod_80", "В корпусах SOD-80", 32983, 20, -1},  // 32
    {MenuRow::InnerCommand, "MENU_ELEMENTS_STANDARDS", "JIS_C_7012", "JIS-C-7012", 32985, 20, -1},  // 33
    {MenuRow::InnerPopup, "MENU_ELEMENTS", "modechipcomponent", "Режим чип компонентов", 0, 2, 4},  // 34
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MODECHIPCOMPONENT", "chipresistors", "Чип резисторы", 258, 33, -1},  // 35
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MODECHIPCOMPONENT", "chipcapacitors", "Чип конденсаторы", 32929, 33, -1},  // 36
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MODECHIPCOMPONENT", "chipdiodes", "Чип диоды", 32958, 33, -1},  // 37
    {MenuRow::InnerPopup, "MENU_ELEMENTS", "modecapacitor", "Режим конденсаторов", 0, 2, 5},  // 38
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MODECAPACITOR", "color_marking", "Цветовая маркировка", 32938, 37, -1},  // 39
    {MenuRow::InnerCommand, "MENU_ELEMENTS_MODECAPACITOR", "code_marking", "Кодовая маркировка", 32939, 37, -1},  // 40
    {MenuRow::TopCommand, "MENU_ELEMENTS", "resistors", "Резисторы", 142, 2, -1},  // 41
    {MenuRow::TopCommand, "MENU_ELEMENTS", "capacitors", "Конденсаторы", 277, 2, -1},  // 42
    {MenuRow::TopCommand, "MENU_ELEMENTS", "transistors", "Транзисторы", 181, 2, -1},  // 43
    {MenuRow::TopCommand, "MENU_ELEMENTS", "diodes", "Диоды", 190, 2, -1},  // 44
    {MenuRow::TopCommand, "MENU_ELEMENTS", "stabilitronyandstabistors", "Стабилитроны и стабисторы", 191, 2, -1},  // 45
    {MenuRow::TopCommand, "MENU_ELEMENTS", "varikapy", "Варикапы", 207, 2, -1},  // 46
    {MenuRow::TopCommand, "MENU_ELEMENTS", "inductances", "Индуктивности", 244, 2, -1},  // 47
    {MenuRow::TopCommand, "MENU_ELEMENTS", "chipcomponents", "Чип компоненты", 254, 2, -1},  // 48
    {MenuRow::TopPopup, "MENU_SERVICE", "service", "Сервис", 0, -1, 6},  // 49
    {MenuRow::TopCommand, "MENU_SERVICE", "referencebook", "Справочник", 204, 48, -1},  // 50
    {MenuRow::InnerPopup, "MENU_SERVICE", "modereferencebook", "Режим справочника", 0, 48, 9},  // 51
    {MenuRow::InnerCommand, "MENU_SERVICE_MODEREFERENCEBOOK", "table", "Таблица", 260, 50, -1},  // 52
    {MenuRow::InnerCommand, "MENU_SERVICE_MODEREFERENCEBOOK", "body", "Корпус", 261, 50, -1},  // 53
    {MenuRow::InnerCommand, "MENU_SERVICE_MODEREFERENCEBOOK", "scheme", "Схема", 32994, 50, -1},  // 54
    {MenuRow::InnerCommand, "MENU_SERVICE_MODEREFERENCEBOOK", "feeding", "Питание", 33015, 50, -1},  // 55
    {MenuRow::InnerCommand, "MENU_SERVICE_MODEREFERENCEBOOK", "time", "Время задержки", 33018, 50, -1},  // 56
    {MenuRow::InnerCommand, "MENU_SERVICE_MODEREFERENCEBOOK", "vnesh_korp", "Внешний вид корпуса", 33028, 50, -1},  // 57
    {MenuRow::InnerCommand, "MENU_SERVICE_MODEREFERENCEBOOK", "param", "Параметры", 33031, 50, -1},  // 58
    {MenuRow::TopCommand, "MENU_SERVICE", "obr_preob", "Обратное преобразование", 32992, 48, -1},  // 59
    {MenuRow::TopCommand, "MENU_SERVICE", "cancel_color", "Отменить введенный цвет", 33000, 48, -1},  // 60
    {MenuRow::TopCommand, "MENU_SERVICE", "informationbase", "Информация по базе", 247, 48, -1},  // 61
    {MenuRow::TopCommand, "MENU_SERVICE", "add_base", "Объединить базы", 32998, 48, -1},  // 62
    {MenuRow::TopCommand, "MENU_SERVICE", "param", "Параметры", 33010, 48, -1},  // 63
    {MenuRow::TopPopup, "MENU_CALCULATOR", "title", "Калькулятор", 0, -1, 7},  // 64
    {MenuRow::TopCommand, "MENU_CALCULATOR", "calculator", "Калькулятор", 172, 63, -1},  // 65
    {MenuRow::TopCommand, "MENU_CALCULATOR", "calculatorizbran", "Калькулятор (избранное)", 33012, 63, -1},  // 66
    {MenuRow::TopCommand, "MENU_CALCULATOR", "set_izbran_calc", "Установка избранных расчетов", 33026, 63, -1},  // 67
    {MenuRow::InnerPopup, "MENU_CALCULATOR", "sprav", "Справочники", 0, 63, 8},  // 68
    {MenuRow::InnerCommand, "MENU_CALCULATOR_SPARV", "usm", "Удельное сопротивление материала", 33024, 67, -1},  // 69
    {MenuRow::TopPopup, "MENU_REFERENCE_DATA", "referencedata", "Справочные данные", 0, -1, 11},  // 70
    {MenuRow::TopCommand, "MENU_REFERENCE_DATA", "rows", "Ряды значений", 32911, 69, -1},  // 71
    {MenuRow::InnerPopup, "MENU_REFERENCE_DATA", "tr", "Типоразмеры", 0, 69, 12},  // 72
    {MenuRow::InnerPopup, "MENU_REFERENCE_DATA", "pp_alem", "Обозначение полупроводниковых приборов", 0, 69, 13},  // 73
    {MenuRow::InnerPopup, "MENU_REFERENCE_DATA", "color_code", "Цветовая маркировка", 0, 69, 14},  // 74
    {MenuRow::InnerPopup, "MENU_REFERENCE_DATA", "ind_pov_mont", "Индуктивности для поверхностного монтажа", 0, 69, 15},  // 75
    {MenuRow::InnerPopup, "MENU_REFERENCE_DATA", "filt_ru", "Фильтры отечественные", 0, 69, 16},  // 76
    {MenuRow::InnerPopup, "MENU_REFERENCE_DATA", "filt_eng", "Фильтры импортные", 0, 69, 17},  // 77
    {MenuRow::InnerPopup, "MENU_REFERENCE_DATA", "disk_eng", "Дискриминаторы импортные", 0, 69, 18},  // 78
    {MenuRow::InnerCommand, "MENU_REFERENCE_DATA_TR", "chip_r", "Чип резисторы импортные", 32916, 71, -1},  // 79
    {MenuRow::InnerCommand, "MENU_REFERENCE_DATA_TR", "chip_c", "Чип конденсаторы", 32919, 71, -1},  // 80
    {MenuRow::InnerCommand, "MENU_REFERENCE_PP_ALEM", "pp_alem_guest", "ГОСТ 10862-64 (четыре элемента)", 32948, 72, -1},  // 81
    {MenuRow::InnerCommand, "MENU_REFERENCE_DATA_KONTUR_IMP_PRIEM", "kontur_imp_priem", "Контурные катушки импортных радиоприемников", 32963, 73, -1},  // 82
    {MenuRow::InnerCommand, "MENU_REFERENCE_DATA_KONTUR_IMP_PRIEM", "color_cod_tke", "Кодировка значений ТКЕ", 32966, 73, -1},  // 83
    {MenuRow::InnerCommand, "MENU_REFERENCE_DATA_IND_POV_MONT", "tr_0805", "Типоразмер 0805", 32969, 74, -1},  // 84
    {MenuRow::InnerCommand, "MENU_REFERENCE_DATA_IND_POV_MONT", "tr_1210", "Типоразмер 1210", 32971, 74, -1},  // 85
    {MenuRow::InnerCommand, "MENU_REFERENCE_DATA_IND_POV_MONT", "tr_1812", "Типоразмер 1812", 32972, 74, -1},  // 86
    {MenuRow::InnerCommand, "MENU_REFERENCE_DATA_FILT_RU", "reg_fp1r8", "Режекторные ФП1Р8", 32978, 75, -1},  // 87
    {MenuRow::InnerCommand, "MENU_REFERENCE_DATA_FILT_ENG", "LT10_7MS3", "LT10.7MS3", 32977, 76, -1},  // 88
    {MenuRow::InnerCommand, "MENU_REFERENCE_DATA_FILT_ENG", "XT6_5MB", "XT6.5MB", 32979, 76, -1},  // 89
    {MenuRow::InnerCommand, "MENU_REFERENCE_DATA_DISK_ENG", "JT6_5MC", "JT6.5MC", 32981, 77, -1},  // 90
    {MenuRow::InnerCommand, "MENU_REFERENCE_DATA_DISK_ENG", "JT10_7MG31", "JT10.7MG31", 32982, 77, -1},  // 91
    {MenuRow::TopPopup, "MENU_REFERENCE", "reference", "Справка", 0, -1, 10},  // 92
    {MenuRow::TopCommand, "MENU_REFERENCE", "help", "Помощь", 57667, 91, -1},  // 93
    {MenuRow::TopCommand, "MENU_REFERENCE", "aboutprogram", "О программе", 57664, 91, -1},  // 94
    {MenuRow::TopPopup, "MENU_WHEREBUY", "wherebuy", "ГДЕ КУПИТЬ ?", 0, -1, 19},  // 95
    {MenuRow::TopCommand, "MENU_WHEREBUY", "informationforadvertisers", "Информация для рекламодателей", 33038, 94, -1},  // 96
};

const std::vector<CommandTextRow> kPromptRows = {
    {"SB_FILE_PRINT", 57607},
    {"SB_FILE_PRINT_SETUP", 57606},
    {"SB_APP_EXIT", 57665},
    {"SB_SHOW_TOOL", 219},
    {"SB_VIEW_STATUS_BAR", 59393},
    {"SB_HELP_FINDER", 57667},
    {"SB_APP_ABOUT", 57664},
    {"SB_IDS_IDLEMESSAGE", 57345},
    {"SB_NEW_CALC", 139},
    {"SB_REZ", 142},
    {"SB_KOND", 277},
    {"SB_TRANZ", 181},
    {"SB_DIOD", 190},
    {"SB_STAB", 191},
    {"SB_VAR", 207},
    {"SB_INDUKT", 244},
    {"SB_CHIP", 254},
    {"SB_M_1", 196},
    {"SB_M_2", 185},
    {"SB_M_3", 145},
    {"SB_M_3_IN", 32845},
    {"SB_M_4", 146},
    {"SB_M_5", 147},
    {"SB_M_6", 179},
    {"SB_M_X", 188},
    {"SB_NS_COLOR", 197},
    {"SB_NS_CODE", 198},
    {"SB_GORIZ", 32806},
    {"SB_VERTIK", 32807},
    {"SB_SMESHAN", 32808},
    {"SB_81X", 32809},
    {"SB_3X", 32926},
    {"SB_R_GOST", 225},
    {"SB_R_PHILIPS", 226},
    {"SB_R_CGW", 245},
    {"SB_R_PANASONIC", 246},
    {"SB_R_X", 249},
    {"SB_R_BOURNS", 32843},
    {"SB_SMD", 32932},
    {"SB_SOD_123", 32957},
    {"SB_RU", 32951},
    {"SB_PROEL", 32953},
    {"SB_CHIP_R", 258},
    {"SB_CHIP_C", 32929},
    {"SB_CHIP_D", 32958},
    {"SB_COLOR_MODE_CAPACITOR", 32938},
    {"SB_CODE_MODE_CAPACITOR", 32939},
    {"SB_SPRAVOCHNIK", 204},
    {"SB_MODE_SPRAV_TABL", 260},
    {"SB_MODE_SPRAV_KORPUS", 261},
    {"SB_MODE_SPRAV_FUNC_SXEMS", 32994},
    {"SB_VCC", 33015},
    {"SB_TIME", 33018},
    {"SB_VNESH_VID_KORPUS", 33028},
    {"SB_PARAMETRS", 33031},
    {"SB_OBR_PREOB", 32992},
    {"SB_CANCEL_COLOR", 33000},
    {"SB_INFO_BASE", 247},
    {"SB_ADD_BASE", 32998},
    {"SB_PARAMETR", 33010},
    {"SB_KALKULATOR", 172},
    {"SB_KALKULATOR_IZBRANNOE", 33012},
    {"SB_SET_IZBRANNOE", 33026},
    {"SB_UDELNOE_R_MATERIAL", 33024},
    {"SB_ROWS", 32911},
    {"SB_TR_CHIP_R", 32916},
    {"SB_TR_CHIP_C", 32919},
    {"SB_PP_ALEM_GOST", 32948},
    {"SB_COLOR_CODE_KONTUR_IMP_PRIEM", 32963},
    {"SB_COLOR_COD_TKE", 32966},
    {"SB_IND_POV_MONT_0805", 32969},
    {"SB_IND_POV_MONT_1210", 32971},
    {"SB_IND_POV_MONT_1812", 32972},
    // Read by the frame and shown by no command in the old program: the advertiser information
    // item shows it, so that its prompt follows the language as every other menu prompt does.
    {"SB_INFO_REAKLAMA", 33038},
};

const std::vector<CommandTextRow> kToolTipRows = {
    {"TB_NEW_CALC", 139},
    {"TB_REZ", 142},
    {"TB_KOND", 277},
    {"TB_TRANZ", 181},
    {"TB_DIOD", 190},
    {"TB_STAB", 191},
    {"TB_VAR", 207},
    {"TB_INDUKT", 244},
    {"TB_CHIP", 254},
    {"TB_R_GOST", 225},
    {"TB_R_PHILIPS", 226},
    {"TB_R_CGW", 245},
    {"TB_R_PANASONIC", 246},
    {"TB_R_X", 249},
    {"TB_R_BOURNS", 32843},
    {"TB_SMD", 32932},
    {"TB_SOD_123", 32957},
    {"TB_SOD_80", 32983},
    {"TB_JIS_C_7012", 32985},
    {"TB_RU", 32951},
    {"TB_PROEL", 32953},
    {"TB_SPRAVOCHNIK", 204},
    {"TB_MODE_SPRAV_TABL", 260},
    {"TB_MODE_SPRAV_KORPUS", 261},
    {"TB_MODE_SPRAV_FUNC_SXEMS", 32994},
    {"TB_VNESH_VID_KORPUS", 33028},
    {"TB_VCC", 33015},
    {"TB_PARAMETRS", 33031},
    {"TB_TIME", 33018},
    {"TB_FILE_PRINT", 57607},
    {"TB_M_1", 196},
    {"TB_M_2", 185},
    {"TB_M_3", 145},
    {"TB_M_3_IN", 32845},
    {"TB_M_4", 146},
    {"TB_M_5", 147},
    {"TB_M_6", 179},
    {"TB_M_X", 188},
    {"TB_NS_COLOR", 197},
    {"TB_NS_CODE", 198},
    {"TB_GORIZ", 32806},
    {"TB_VERT", 32807},
    {"TB_SMESHAN", 32808},
    {"TB_81X", 32809},
    {"TB_3X", 32926},
    {"TB_CHIP_R", 258},
    {"TB_CHIP_C", 32929},
    {"TB_CHIP_D", 32958},
    {"TB_COLOR_MODE_CAPACITOR", 32938},
    {"TB_OBR_PREOB", 32992},
    {"TB_CANCEL_COLOR", 33000},
    {"TB_KALKULATOR", 172},
    {"TB_KALKULATOR_IZBRANNOE", 33012},
    // The code-marking twin of TB_COLOR_MODE_CAPACITOR; without a key its button had no tooltip.
    {"TB_CODE_MODE_CAPACITOR", 32939},
};

// The first command with this id below items (the menu holds each command id once).
MenuItem* FindCommand(std::vector<MenuItem>& items, unsigned id) {
    for (auto& item : items) {
        if (item.kind == MenuItem::Command && item.id == id) return &item;
        if (item.kind == MenuItem::Popup)
            if (MenuItem* found = FindCommand(item.items, id)) return found;
    }
    return nullptr;
}

// The popup of items whose caption is text, or nullptr (a command item or separator has no
// submenu, so nothing under it can be found).
MenuItem* FindPopup(std::vector<MenuItem>& items, const std::string& text) {
    const int pos = FindMenuItemByText(items, text);
    if (pos < 0) return nullptr;
    MenuItem& item = items[static_cast<std::size_t>(pos)];
    return item.kind == MenuItem::Popup ? &item : nullptr;
}

// Renames by position: only the caption changes, a popup keeps its submenu.
void RenameByPosition(std::vector<MenuItem>& items, const std::string& builtin, const std::string& text) {
    const int pos = FindMenuItemByText(items, builtin);
    if (pos >= 0) items[static_cast<std::size_t>(pos)].caption = text;
}

// Renames the command whose caption is builtin, by its command id within submenu. A popup found
// under that caption has no command id, and nothing changes.
void RenameCommand(MenuItem& submenu, const std::string& builtin, const std::string& text) {
    const int pos = FindMenuItemByText(submenu.items, builtin);
    if (pos < 0) return;
    const MenuItem& found = submenu.items[static_cast<std::size_t>(pos)];
    if (found.kind != MenuItem::Command) return;
    if (MenuItem* target = FindCommand(submenu.items, found.id)) target->caption = text;
}

// Cuts a UTF-8 text so that it needs at most maxUnits UTF-16 units, at a character boundary.
std::string FitUtf16(const std::string& text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        const std::size_t need = len == 4 ? 2 : 1;
        if (units + need > maxUnits) break;
        units += need;
        i += len;
    }
    return text.substr(0, std::min(i, text.size()));
}

}  // namespace

const std::array<const char*, 20>& FrameTextTable::PopupKeys() {
    static const std::array<const char*, 20> keys = {
        "file", "elements", "marks", "standards", "modechipcomponent", "modecapacitor", "service",
        "title", "sprav", "modereferencebook", "reference", "referencedata", "tr", "pp_alem",
        "color_code", "ind_pov_mont", "filt_ru", "filt_eng", "disk_eng", "wherebuy",
    };
    return keys;
}

std::optional<std::string> FrameTextTable::StatusPrompt(unsigned id) const {
    for (const auto& row : kPromptRows)
        if (row.commandId == id) {
            const auto it = prompts.find(id);
            return it == prompts.end() ? std::string() : it->second;
        }
    return std::nullopt;
}

std::string FrameTextTable::ToolTip(unsigned id) const {
    const auto it = tooltips.find(id);
    if (it == tooltips.end()) return {};
    // The tooltip's own buffer holds 80 wide characters and the conversion is given 79: the text
    // and its terminator must fit in 79 units. A longer text is cut rather than lost.
    return FitUtf16(it->second, 78);
}

void FrameTextTable::Clear() {
    for (auto& p : popups) p.clear();
    prompts.clear();
    tooltips.clear();
}

const std::vector<MenuRow>& MenuTranslationRows() { return kMenuRows; }
const std::vector<CommandTextRow>& StatusPromptRows() { return kPromptRows; }
const std::vector<CommandTextRow>& ToolTipRows() { return kToolTipRows; }

int FindMenuItemByText(const std::vector<platform::MenuItem>& items, const std::string& text) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        if (item.kind == MenuItem::Separator) continue;
        if (!item.caption.empty() && item.caption == text) return static_cast<int>(i);
    }
    return -1;
}

void TranslateMenu(platform::Menu& menu, const std::string& path, FrameTextTable& texts) {
    const platform::ProfileFile file = platform::ProfileFile::Load(path);
    // The caption each popup row gave, for the rows under it (the FrameTextTable popup strings).
    std::vector<std::string> rowText(kMenuRows.size());
    for (std::size_t r = 0; r < kMenuRows.size(); ++r) {
        const MenuRow& row = kMenuRows[r];
        const std::string text = file.Get(row.section, row.key, "", 260);
        if (row.popupSlot >= 0) texts.popups[static_cast<std::size_t>(row.popupSlot)] = text;
        rowText[r] = text;
        switch (row.kind) {
        case MenuRow::TopPopup:
            RenameByPosition(menu.popups, row.builtinCaption, text);
            break;
        case MenuRow::TopCommand:
            if (MenuItem* top = FindPopup(menu.popups, rowText[static_cast<std::size_t>(row.parentRow)]))
                RenameCommand(*top, row.builtinCaption, text);
            break;
        case MenuRow::InnerPopup:
            if (MenuItem* top = FindPopup(menu.popups, rowText[static_cast<std::size_t>(row.parentRow)]))
                RenameByPosition(top->items, row.builtinCaption, text);
            break;
        case MenuRow::InnerCommand: {
            const MenuRow& inner = kMenuRows[static_cast<std::size_t>(row.parentRow)];
            MenuItem* top = FindPopup(menu.popups, rowText[static_cast<std::size_t>(inner.parentRow)]);
            if (!top) break;
            if (MenuItem* sub = FindPopup(top->items, rowText[static_cast<std::size_t>(row.parentRow)]))
                RenameCommand(*sub, row.builtinCaption, text);
            break;
        }
        }
    }
}

void LoadStatusPromptsAndTooltips(const std::string& path, FrameTextTable& texts) {
    const platform::ProfileFile file = platform::ProfileFile::Load(path);
    texts.prompts.clear();
    texts.tooltips.clear();
    for (const auto& row : kPromptRows) texts.prompts[row.commandId] = file.Get("MESSAGES_STATUSBAR", row.key, "", 260);
    for (const auto& row : kToolTipRows) texts.tooltips[row.commandId] = file.Get("MESSAGES_TOOLBAR", row.key, "", 260);
}

std::string ChooseMessageString(const FrameTextTable& texts, unsigned id, const char* text,
                                const std::string& resourcePrompt) {
    if (text) return text;
    if (id == 0) return {};
    if (auto translated = texts.StatusPrompt(id)) return *translated;
    return resourcePrompt.substr(0, resourcePrompt.find('\n'));
}

std::string TranslateFrame(platform::Menu& menu, FrameTextTable& texts) {
    const std::string path = LanguagePathIn(platform::CurrentDirectory(), ReadLanguageName());
    TranslateMenu(menu, path, texts);
    LoadStatusPromptsAndTooltips(path, texts);
    return path;
}

}  // namespace ralvik
