#include "calc/material.h"

#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "ui/numberfield.h"
#include "calc/combination.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/numfmt.h"

namespace ralvik {
namespace {

// A record takes at least a one-byte name prefix and an eight-byte double.
constexpr std::size_t kMinRecordBytes = 1 + 8;
constexpr const char* kBaseFolder = "Base";

}  // namespace

std::optional<MaterialLibrary> ParseMaterialLibrary(const platform::Bytes& data) {
    platform::ArchiveReader in(data);
    MaterialLibrary library;
    library.signature = in.ReadRawString();
    const std::int32_t count = in.ReadCount(kMinRecordBytes);
    if (in.failed()) return std::nullopt;
    library.records.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        MaterialRecord record;
        record.name = in.ReadString();
        record.resistivity = in.ReadDouble();
        if (in.failed()) return std::nullopt;
        library.records.push_back(std::move(record));
    }
    return library;
}

bool SerializeMaterialLibrary(const MaterialLibrary& library, platform::Bytes& out) {
    platform::ArchiveWriter w;
    w.WriteRawString(library.signature);
    w.WriteInt32(static_cast<std::int32_t>(library.records.size()));
    for (const MaterialRecord& r : library.records) {
        w.WriteString(r.name);
        w.WriteDouble(r.resistivity);
    }
    const bool ok = w.ok();
    out = w.Take();
    return ok;
}

std::string MaterialLibraryFileName(int selector) { return selector == 0 ? kMaterialLibraryFile : std::string(); }

MaterialLoadResult LoadMaterialLibrary(const std::string& programDir, const std::string& fileName) {
    MaterialLoadResult result;
    const std::string folder = platform::JoinPath(programDir, kBaseFolder);
    result.path = platform::JoinPath(folder, fileName);
    if (fileName.empty()) return result;
    const auto path = platform::ResolveInFolder(folder, fileName);
    if (!path) return result;
    result.path = *path;
    // The library is a few kilobytes; anything past a megabyte is no library of ours.
    const auto bytes = platform::ReadFileBytes(*path, 1u << 20);
    if (!bytes) return result;
    auto library = ParseMaterialLibrary(*bytes);
    if (!library) {
        result.status = MaterialLoadStatus::Damaged;
        platform::ReportDamagedFile(*path);
        return result;
    }
    result.status = MaterialLoadStatus::Loaded;
    result.library = std::move(*library);
    return result;
}

bool SaveMaterialLibrary(const std::string& programDir, const std::string& fileName, const MaterialLibrary& library,
                         std::string* errorText) {
    if (!platform::IsSafeFileName(fileName)) {
        if (errorText) *errorText = "no library file";
        return false;
    }
    const std::string folder = platform::JoinPath(programDir, kBaseFolder);
    // Rewrite the file that was read, whatever the case of its name.
    const std::string path = platform::ResolveInFolder(folder, fileName).value_or(platform::JoinPath(folder, fileName));
    platform::Bytes image;
    if (!SerializeMaterialLibrary(library, image)) {
        if (errorText) *errorText = "a name holds a character that code page 1251 cannot hold";
        return false;
    }
    return platform::SaveFileAtomic(path, image, errorText);
}

double WireCrossSection(double diameterMm) { return diameterMm * diameterMm * 3.141592 / 4; }

double ConductorResistance(double resistivity, double crossSection, double lengthM) {
    return resistivity / crossSection * lengthM;
}

double ConductorLength(double resistivity, double crossSection, double resistanceOhm) {
    return resistanceOhm * crossSection / resistivity;
}

std::string CalcConductor(ConductorMode mode, double resistivity, const std::string& diameter,
                          const std::string& value) {
    const double s = WireCrossSection(ReadNumberField(diameter));
    const double x = ReadNumberField(value);
    return FormatCalcResult(mode == ConductorMode::Resistance ? ConductorResistance(resistivity, s, x)
                                                              : ConductorLength(resistivity, s, x));
}

std::optional<double> ParseMaterialValue(const std::string& text) {
    // strtod in the C locale, as the formatted scan of a double reads it: leading blanks, then
    // the longest number; the rest of the text is ignored.
    const std::string c = CommaToPoint(text);
    const char* begin = c.c_str();
    std::size_t skip = 0;
    while (begin[skip] == ' ' || begin[skip] == '\t') ++skip;
    const std::string rest(begin + skip);
    if (rest.empty()) return std::nullopt;
    // ParseAtof reads the C locale's way; decide "starts with a number" by hand, so that the
    // user's locale plays no part.
    std::size_t i = 0;
    if (rest[i] == '+' || rest[i] == '-') ++i;
    const bool digitFirst = i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i]));
    const bool pointDigit = i + 1 < rest.size() && rest[i] == '.' && std::isdigit(static_cast<unsigned char>(rest[i + 1]));
    if (!digitFirst && !pointDigit) return std::nullopt;
    return platform::ParseAtof(rest);
}

std::string FormatMaterialValue(double value) { return platform::CFormat("%.15g", value); }

// --- Templates 405, 406, 407 --------------------------------------------------------------

// CEditMaterial
DialogTemplate MaterialEditorTemplate() {
    DialogTemplate t;
    t.id = 405;
    t.width = 470;
    t.height = 203;
    t.caption = "Редактор материалов";
    t.systemMenu = true;
    t.controls = {
        {1041, ControlKind::GroupBox, "Функции редактирования", 15, 15, 221, 169},  // group box
        {1121, ControlKind::Button, "", 23, 28, 21, 21},  // icon push button, tab stop
        {1153, ControlKind::Button, "", 52, 28, 21, 21},  // icon push button, tab stop
        {1154, ControlKind::Button, "", 81, 28, 21, 21},  // icon push button, tab stop
        {1075, ControlKind::ListBox, "", 23, 58, 205, 95},  // list box: notify, sort style, no integral height, vertical scroll bar, border, tab stop
        {1046, ControlKind::Static, "Коэффициент", 25, 162, 56, 8},  // static
        // The value text gets the room up to the unit (17 units cut "0.0175" to its first
        // digits), and the unit a width that holds "Ом * мм" in one line, ending where the
        // superscript stands.
        {1155, ControlKind::Static, "", 92, 162, 33, 8},  // static (value text)
        {-1, ControlKind::Static, "Ом * мм", 125, 162, 32, 8},  // static
        {-1, ControlKind::Static, "2", 158, 158, 8, 8},  // static (superscript)
        {-1, ControlKind::Static, "/м", 168, 162, 8, 8},  // static
        {1042, ControlKind::GroupBox, "Информация", 244, 15, 208, 146},  // group box
        {1043, ControlKind::Static, "Библиотека:", 259, 38, 147, 8},  // static
        {1156, ControlKind::Static, "", 265, 55, 172, 8},  // static (library display name)
        {1044, ControlKind::Static, "Кол-во материалов:", 259, 72, 149, 8},  // static
        {1157, ControlKind::Static, "", 265, 89, 116, 8},  // static (count)
        {1045, ControlKind::Static, "Название файла:", 259, 106, 142, 8},  // static
        {1158, ControlKind::Static, "", 265, 123, 159, 8},  // static (file name)
        {1, ControlKind::DefaultButton, "Закрыть", 244, 169, 209, 14},  // default push button
    };
    return t;
}

// CAdEditMat
DialogTemplate MaterialRecordTemplate() {
    DialogTemplate t;
    t.id = 406;
    t.width = 316;
    t.height = 138;
    t.caption = "Редактор материала";
    t.systemMenu = true;
    t.controls = {
        // 88 units wrap "Наименование материала" in the dialog font; the label takes the
        // edit's width below it.
        {-1, ControlKind::Static, "Наименование материала", 26, 20, 265, 8},  // static
        {1159, ControlKind::Edit, "", 26, 35, 265, 14},  // edit, auto horizontal scroll, border
        {-1, ControlKind::Static, "Значение", 26, 60, 33, 8},  // static
        {1155, ControlKind::Edit, "", 26, 78, 265, 14},  // edit, auto horizontal scroll, border
        {1, ControlKind::DefaultButton, "OK", 93, 111, 50, 14},  // default push button
        {2, ControlKind::Button, "Отмена", 161, 111, 50, 14},  // push button
    };
    return t;
}

// CProvodniki
DialogTemplate ConductorTemplate() {
    DialogTemplate t;
    t.id = 407;
    t.width = 445;
    t.height = 238;
    t.hasCaption = false;
    t.controls = {
        {1041, ControlKind::GroupBox, "Выберите сплав", 16, 75, 145, 88},  // group box
        {1075, ControlKind::ListBox, "", 21, 90, 132, 67},  // list box: notify, sort style, no integral height, vertical scroll bar, border, tab stop
        {1042, ControlKind::GroupBox, "Требуется определеить", 170, 75, 146, 57},  // group box
        {1011, ControlKind::RadioButton, "Сопротивление проводника", 184, 95, 111, 10, 0, true},  // auto radio button, first of its group
        {1012, ControlKind::RadioButton, "Длину проводника", 184, 113, 80, 10},  // auto radio button
        {1127, ControlKind::Button, "Расчет", 329, 79, 94, 14},  // push button
        {1043, ControlKind::Static, "Диаметр проводника", 170, 148, 78, 8},  // static
        {1160, ControlKind::Edit, "", 253, 145, 39, 14},  // edit (diameter)
        {-1, ControlKind::Static, "мм", 303, 148, 13, 8},  // static
        {1161, ControlKind::Static, "", 17, 174, 224, 8},  // static (input label)
        {1125, ControlKind::Edit, "", 253, 170, 40, 14},  // edit (length or resistance)
        {1124, ControlKind::Static, "", 17, 197, 229, 8},  // static (result label)
        {1150, ControlKind::ReadOnlyEdit, "", 253, 195, 40, 14},  // read-only edit (result)
    };
    return t;
}

}  // namespace ralvik
