// The material library Base/UdelSoprMat.lib: conductor alloys with their specific resistance
// in ohm*mm^2/m, and the arithmetic of calculator page 12 (a round wire's resistance from its
// length, or its length from a resistance).
//
// File layout (archive stream): signature (string), count (int32), then count records of
// name (string) and specific resistance (double). The signature is kept as read and written
// back unchanged; the program's own files carry "RVK_USM_10". Bytes after the last counted
// record are ignored.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ui/dlgtemplate.h"
#include "platform/archive.h"

namespace ralvik {

inline constexpr const char* kMaterialSignature = "RVK_USM_10";
inline constexpr const char* kMaterialLibraryFile = "UdelSoprMat.lib";

struct MaterialRecord {
    std::string name;          // UTF-8 in memory, 1251 in the file
    double resistivity = 0.0;  // specific resistance, ohm*mm^2/m
    friend bool operator==(const MaterialRecord&, const MaterialRecord&) = default;
};

struct MaterialLibrary {
    std::string signature = kMaterialSignature;  // raw 1251 bytes, as read
    std::vector<MaterialRecord> records;         // file order is list order
};

enum class MaterialLoadStatus {
    Loaded,   // the file was read (it may hold no records)
    Missing,  // no such file, or no file name for the selector
    Damaged,  // the file ends before its count is reached (reported once to the user)
};

// Parses a library image. A stream that ends before its counted records, or a count that
// cannot fit in the bytes left, gives nullopt: nothing half-read is shown.
std::optional<MaterialLibrary> ParseMaterialLibrary(const platform::Bytes& data);
// The file image of a library. False (and the image with '?' in place of the character) when
// a name holds a character code page 1251 cannot hold.
bool SerializeMaterialLibrary(const MaterialLibrary& library, platform::Bytes& out);

// The library file a selector names: selector 0 is UdelSoprMat.lib, any other names none.
std::string MaterialLibraryFileName(int selector);

struct MaterialLoadResult {
    MaterialLoadStatus status = MaterialLoadStatus::Missing;
    MaterialLibrary library;  // empty with the program's signature unless Loaded
    std::string path;         // the file read or looked for
};

// Reads fileName in the Base folder of programDir (a case-insensitive match is accepted). A
// damaged file is reported once through platform::ReportDamagedFile and loads as missing.
// The current directory is not touched.
MaterialLoadResult LoadMaterialLibrary(const std::string& programDir, const std::string& fileName);

// Rewrites fileName in the Base folder of programDir whole, through a temporary file renamed
// over the old one: a failed write leaves the old file as it was. errorText says why it failed.
bool SaveMaterialLibrary(const std::string& programDir, const std::string& fileName, const MaterialLibrary& library,
                         std::string* errorText = nullptr);

// --- Page 12 ---------------------------------------------------------------------------------

enum class ConductorMode {
    Resistance = 0,  // R from the length
    Length = 1,      // L from the resistance
};

// Cross-section of a round wire in mm^2 from its diameter in mm, with pi taken as 3.141592 as
// the calculators do: S = d * d * 3.141592 / 4.
double WireCrossSection(double diameterMm);
// R = rho / S * length (ohm), rho in ohm*mm^2/m, S in mm^2, length in m.
double ConductorResistance(double resistivity, double crossSection, double lengthM);
// L = R * S / rho (m).
double ConductorLength(double resistivity, double crossSection, double resistanceOhm);

// The calculate handler on the edit texts (comma accepted, a non-number reads as 0): the
// result printed with "%G", in ohms for Resistance and in metres for Length.
std::string CalcConductor(ConductorMode mode, double resistivity, const std::string& diameter,
                          const std::string& value);

// The record dialog's value field: a number at the start of the text is taken and the rest is
// ignored; a decimal comma counts as a point. nullopt when the text does not start with a number.
std::optional<double> ParseMaterialValue(const std::string& text);
// The value as the record dialog shows it: "%.15g".
std::string FormatMaterialValue(double value);

// Control ids of the editor, the record dialog and page 12.
enum MaterialControl {
    IDC_MAT_ADD = 1121,
    IDC_MAT_EDIT = 1153,
    IDC_MAT_DELETE = 1154,
    IDC_MAT_LIST = 1075,
    IDC_MAT_VALUE_TEXT = 1155,  // editor: the value text; record dialog: the value edit
    IDC_MAT_LIB_NAME = 1156,
    IDC_MAT_COUNT = 1157,
    IDC_MAT_FILE_NAME = 1158,
    IDC_MAT_NAME_EDIT = 1159,
    IDC_COND_MODE_RESISTANCE = 1011,
    IDC_COND_MODE_LENGTH = 1012,
    IDC_COND_DIAMETER = 1160,
    IDC_COND_INPUT_LABEL = 1161,
    IDC_COND_VALUE = 1125,
    IDC_COND_RESULT_LABEL = 1124,
    IDC_COND_RESULT = 1150,
    IDC_COND_CALC = 1127,
};

// Icons of the editor's add, edit and delete buttons (resource bitmaps of 32 x 32).
inline constexpr int kMaterialAddIcon = 402;
inline constexpr int kMaterialDeleteIcon = 403;
inline constexpr int kMaterialEditIcon = 404;

inline constexpr const char* kEditMaterialSection = "DLG_EDIT_MATERIAL";
inline constexpr const char* kConductorSection = "DLG_PROVODNIKI";

DialogTemplate MaterialEditorTemplate();  // 405, CEditMaterial
DialogTemplate MaterialRecordTemplate();  // 406, CAdEditMat
DialogTemplate ConductorTemplate();       // 407, CProvodniki

}  // namespace ralvik
