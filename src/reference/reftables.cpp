#include "reference/reftables.h"

#include "i18n/langfile.h"
#include "reference/reftabdata.h"
#include "reference/reftemplates.h"

namespace ralvik {
namespace {

ReferenceTable Start(const char* dialogClass, int templateId, int listId) {
    ReferenceTable t;
    t.dialogClass = dialogClass;
    if (const DialogTemplate* dialog = FindReferenceTemplate(templateId)) t.dialog = *dialog;
    t.listId = listId;
    t.extendedStyle = LVS_EX_FULLROWSELECT;
    return t;
}

void AddColumns(ReferenceTable& t, const TableSource& source, const std::string& langPath, const std::string& section) {
    for (const auto& c : source.columns) t.columns.push_back({ResolveTableText(c.title, langPath, section), c.width});
}

void AddRows(ReferenceTable& t, const TableSource& source, const std::string& langPath, const std::string& section) {
    for (const auto& row : source.rows) {
        std::vector<std::string> cells;
        cells.reserve(row.size());
        for (const auto& cell : row) cells.push_back(ResolveTableText(cell, langPath, section));
        t.AddRow(std::move(cells));
    }
}

void AddTable(ReferenceTable& t, const char* sourceName, const std::string& langPath, const std::string& section) {
    const TableSource& source = ReferenceTableSource(sourceName);
    AddColumns(t, source, langPath, section);
    AddRows(t, source, langPath, section);
}

}  // namespace

ReferenceTable BuildChipSizesTable(const std::string& langPath, const std::string& mode) {
    static const std::string kSection = "DLG_TR_CHIP_RC";
    ReferenceTable t = Start("CTRChepRC", 320, 1057);
    t.singleSelection = true;
    const char* source = mode == "R" ? "chip_resistors" : mode == "C" ? "chip_capacitors" : nullptr;
    if (!source) {
        t.setsTitle = false;
        return t;
    }
    t.title = ReadLangString(langPath, kSection, mode == "R" ? "logo_1" : "logo_2");
    AddTable(t, source, langPath, kSection);
    return t;
}

ReferenceTable BuildInductorTable(const std::string& langPath, const std::string& size) {
    struct Size {
        const char* size;
        const char* dialogClass;
        int templateId;
    };
    static constexpr Size kSizes[] = {{"0805", "CTiporazmer_0805", 340},
                                      {"1210", "CTiporazmer_1210", 348},
                                      {"1812", "CTiporazmer_1812", 349}};
    for (const auto& s : kSizes) {
        if (size != s.size) continue;
        ReferenceTable t = Start(s.dialogClass, s.templateId, 1075);
        t.extendedStyle |= LVS_EX_GRIDLINES;
        const std::string own = std::string("DLG_CHIP_INDUKT_TIPORAZMER_") + s.size;
        // The 1812 table has the columns of the 1210 table and takes their titles from there.
        const std::string columns = size == "0805" ? own : "DLG_CHIP_INDUKT_TIPORAZMER_1210";
        t.title = ReadLangString(langPath, own, "logo");
        const TableSource& source = ReferenceTableSource("inductors_" + size);
        AddColumns(t, source, langPath, columns);
        AddRows(t, source, langPath, own);
        return t;
    }
    return {};
}

ReferenceTable BuildTkeTable(const std::string& langPath) {
    static const std::string kSection = "DLG_COLOR_CODE_TKE";
    ReferenceTable t = Start("CColorCodTKE", 339, 1069);
    t.title = ReadLangString(langPath, kSection, "logo");
    AddTable(t, "tke_colours", langPath, kSection);
    return t;
}

ReferenceTable BuildIfCoilTable(const std::string& langPath) {
    static const std::string kSection = "DLG_COLOR_CODE_INDUK_IMP_PRIEM";
    ReferenceTable t = Start("CColorKontur", 328, 1069);
    t.title = ReadLangString(langPath, kSection, "logo");
    AddTable(t, "if_coils", langPath, kSection);
    for (int k = 1; k <= 3; ++k)
        t.staticTexts.push_back({1069 + k, ReadLangString(langPath, kSection, "KONTUR_COMENT_" + std::to_string(k))});
    return t;
}

ReferenceTable BuildNotchFilterTable(const std::string& langPath) {
    ReferenceTable t = Start("CFIL_REG_RU", 363, 1077);
    t.setsTitle = false;
    AddTable(t, "notch_filters", langPath, "DLG_FIL_REG_RU");
    return t;
}

ReferenceTable BuildSoundIfFilterTable() {
    ReferenceTable t = Start("CFp1p86_2", 421, 1057);
    t.setsTitle = false;
    t.singleSelection = true;
    AddTable(t, "sound_if_filters", "", "");
    return t;
}

ReferenceTable BuildFmFilterTable() {
    ReferenceTable t = Start("CFp1p6", 423, 1057);
    t.setsTitle = false;
    t.singleSelection = true;
    AddTable(t, "fm_filters", "", "");
    return t;
}

ReferenceTable BuildGostTable(const std::string& langPath, const std::string& mode) {
    static const std::string kSection = "DLG_PP_ALEM_GOST";
    ReferenceTable t = Start("CPpAlem", 327, 1067);
    const TableSource& source = ReferenceTableSource("gost10862");
    AddColumns(t, source, langPath, kSection);
    if (mode != "GOST") {
        t.setsTitle = false;
        return t;
    }
    t.title = ReadLangString(langPath, kSection, "logo");
    AddRows(t, source, langPath, kSection);
    t.staticTexts.push_back({1068, ReadLangString(langPath, kSection, "Example")});
    return t;
}

}  // namespace ralvik
