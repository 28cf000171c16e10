#include "calc/calctable.h"

#include "i18n/langfile.h"

namespace ralvik {

const std::array<CalculatorRow, kCalculatorCount> kCalculatorTable = {{
    {1, "K_PAR_SR", "CCalcParSR", 390, nullptr},
    {2, "K_POS_SR", "CCalcPosSR", 391, nullptr},
    {3, "K_PAR_SC", "CCalcParSC", 392, nullptr},
    {4, "K_POS_SC", "CCalcPosSC", 393, nullptr},
    {5, "K_RSC", "CReactC", 394, "DLG_ReactC"},
    {6, "K_RSC_PLUS", "CReacCPlus", 396, nullptr},
    {7, "K_RSL", "CReactL", 395, "DLG_ReactL"},
    {8, "K_RSL_PLUS", "CReacLPlus", 397, nullptr},
    {9, "K_OBRAT_OPRED_PAR_R_POS_C", "CObratOpredRC", 398, "DLG_OBRAT_PREOB"},
    {10, "K_OPR_L", "COprl", 400, "DLG_OPR_L"},
    {11, "K_OPR_C", "COprc", 401, "DLG_OPR_C"},
    {12, "K_PROVODNIKI", "CProvodniki", 407, "DLG_PROVODNIKI"},
    {13, "K_CIL_ODN_KAT", "CCilOdnKat", 408, "DLG_CIL_ODN_KAT"},
    {14, "K_TOR_KAT_FER_KOL", "CTorKatFerKol", 409, "DLG_TOR_KAT_FER_KOL"},
    {15, "K_PROG_DVDF", "Cprog_dvdf", 425, "DLG_PROG_DVDF"},
}};

const CalculatorRow* FindCalculatorByKey(const std::string& key) {
    for (const auto& row : kCalculatorTable)
        if (key == row.key) return &row;
    return nullptr;
}

std::string CalculatorNameKey(int number) { return "calc_" + std::to_string(number); }

std::vector<std::string> ReadCalculatorNames(const std::string& langPath) {
    std::vector<std::string> names;
    names.reserve(kCalculatorCount);
    for (const auto& row : kCalculatorTable)
        names.push_back(ReadLangString(langPath, kCalculatorSection, CalculatorNameKey(row.number)));
    return names;
}

std::string CalcNameToKey(const std::vector<std::string>& names, const std::string& name) {
    std::string key;
    for (std::size_t i = 0; i < names.size() && i < kCalculatorTable.size(); ++i)
        if (names[i] == name) key = kCalculatorTable[i].key;
    return key;
}

std::string ChooserRowKey(int row) {
    if (row < 0 || row >= kCalculatorCount) return {};
    return kCalculatorTable[static_cast<std::size_t>(row)].key;
}

PageHeaderSpec PageHeaderSpecFor(int number) {
    const int button = (number == 6 || number == 8 || number == 9) ? 1080 : 1127;
    if (number == 9) return {"DLG_OBRAT_PREOB", "logo", "comment", "comment1", button};
    if (number == 12) return {"DLG_PROVODNIKI", "logo", "comment", nullptr, button};
    return {kCalculatorSection, "logo", CalculatorNameKey(number), nullptr, button};
}

PageHeaderTexts ReadPageHeaderTexts(int number, const std::string& langPath) {
    const PageHeaderSpec header = PageHeaderSpecFor(number);
    PageHeaderTexts texts;
    texts.title = ReadLangString(langPath, header.section, header.titleKey);
    texts.subtitle = ReadLangString(langPath, header.section, header.subtitleKey);
    if (header.thirdKey) texts.thirdLine = ReadLangString(langPath, header.section, header.thirdKey);
    return texts;
}

PageHeaderTexts ReadChooserHeaderTexts(const std::string& langPath) {
    return {ReadLangString(langPath, kCalculatorSection, "logo"),
            ReadLangString(langPath, kCalculatorSection, "comment"), {}};
}

std::string ReadPageNotReadyText(const std::string& langPath) {
    std::string text = ReadLangString(langPath, kCalculatorSection, kPageNotReadyKey);
    // "Этот расчёт ещё не готов. Выберите другой расчёт."
    if (text.empty())
        text = "\u042d\u0442\u043e\u0442 \u0440\u0430\u0441\u0447\u0451\u0442 \u0435\u0449\u0451 "
               "\u043d\u0435 \u0433\u043e\u0442\u043e\u0432. \u0412\u044b\u0431\u0435\u0440\u0438\u0442\u0435 "
               "\u0434\u0440\u0443\u0433\u043e\u0439 \u0440\u0430\u0441\u0447\u0451\u0442.";
    return text;
}

}  // namespace ralvik
