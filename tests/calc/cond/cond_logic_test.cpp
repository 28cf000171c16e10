// Page 12's arithmetic as printed, the material library's format (round trip, the bytes of a
// new file, foreign signatures, trailing bytes, truncated and damaged files), its atomic
// rewrite, the record dialog's number reading, and the shipped library from its source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "calc/material.h"
#include "full_disk.h"
#include "matsource.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "test_env.h"

namespace ralvik {
namespace {

// --- Page 12 ---------------------------------------------------------------------------------

struct ConductorCase {
    ConductorMode mode;
    double rho;
    const char* diameter;
    const char* value;
    const char* printed;
};

TEST(ConductorCalc, PrintsTheResultsOfTable) {
    const ConductorCase cases[] = {
        // d = 2 mm: S = 3.141592 mm^2; constantan 0.5 over 10 m, and back.
        {ConductorMode::Resistance, 0.5, "2", "10", "1.59155"},
        {ConductorMode::Length, 0.5, "2", "1.59155", "10"},
        // Copper 0.0175 wire of 0,5 mm (decimal comma), 100 m; and the length of 1 ohm of it.
        {ConductorMode::Resistance, 0.0175, "0,5", "100", "8.91268"},
        {ConductorMode::Length, 0.0175, "0,5", "1", "11.22"},
        // Nichrome 1.1, 0.2 mm, 1,5 m.
        {ConductorMode::Resistance, 1.1, "0.2", "1,5", "52.5211"},
        // Pi is 3.141592, not the full value: 1 mm of rho 1 over 1 m is 4 / 3.141592.
        {ConductorMode::Resistance, 1.0, "1", "1", "1.27324"},
        // An empty or non-numeric field reads as 0: a length of 0 gives 0; a diameter of 0 an
        // infinite resistance, and in mode 1 a zero cross-section a zero length.
        {ConductorMode::Resistance, 0.5, "2", "", "0"},
        {ConductorMode::Resistance, 0.5, "2", "abc", "0"},
        {ConductorMode::Resistance, 0.5, "", "10", "INF"},
        {ConductorMode::Resistance, 0.5, "0", "10", "INF"},
        {ConductorMode::Length, 0.5, "x", "10", "0"},
        // A specific resistance of 0 makes the length infinite; 0 / 0 is no number.
        {ConductorMode::Length, 0.0, "2", "10", "INF"},
        {ConductorMode::Length, 0.0, "2", "", "NAN"},
        // Negative inputs are computed as typed: the diameter is squared away, a negative
        // length or resistance keeps its sign.
        {ConductorMode::Resistance, 0.5, "-2", "10", "1.59155"},
        {ConductorMode::Resistance, 0.5, "2", "-10", "-1.59155"},
        {ConductorMode::Length, 0.5, "2", "-1.59155", "-10"},
        // A number followed by text is read up to the text; large and small results in %G.
        {ConductorMode::Resistance, 0.0175, "0.01", "1000km", "222817"},
        {ConductorMode::Length, 0.0175, "10", "1e-9", "4.48799E-06"},
    };
    for (const ConductorCase& c : cases)
        EXPECT_EQ(CalcConductor(c.mode, c.rho, c.diameter, c.value), c.printed)
            << "mode " << static_cast<int>(c.mode) << " rho " << c.rho << " d '" << c.diameter << "' x '" << c.value
            << "'";
}

TEST(ConductorCalc, CrossSectionUsesTheCalculatorsPi) {
    EXPECT_EQ(WireCrossSection(2), 3.141592);
    EXPECT_EQ(WireCrossSection(1), 3.141592 / 4);
}

// --- Library format ----------------------------------------------------------------------------

platform::Bytes Image(const MaterialLibrary& library) {
    platform::Bytes out;
    EXPECT_TRUE(SerializeMaterialLibrary(library, out));
    return out;
}

TEST(MaterialLibraryFormat, NewFileStartsWithSignatureAndCount) {
    MaterialLibrary library;
    library.records = {{"Медь", 0.0175}};
    const platform::Bytes bytes = Image(library);
    ASSERT_GE(bytes.size(), 15u);
    EXPECT_EQ(bytes[0], 0x0A);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 11), "RVK_USM_10");
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 11, bytes.begin() + 15)), (std::vector<std::uint8_t>{1, 0, 0, 0}));
    // The name in code page 1251 behind its one-byte length, then the double; nothing after.
    EXPECT_EQ(bytes[15], 4);
    EXPECT_EQ(bytes[16], 0xCC);  // 'М' in 1251
    EXPECT_EQ(bytes.size(), 15u + 1 + 4 + 8);
}

TEST(MaterialLibraryFormat, RoundTripKeepsOrderValuesAndLongNames) {
    MaterialLibrary library;
    // Not in alphabetical order: list order is file order.
    library.records = {{"Нихром", 1.1}, {"Алюминий", 0.028}, {"", 0}, {std::string(300, 'x'), -2.5e-300}};
    const platform::Bytes bytes = Image(library);
    // A name of 255 characters or more takes the long prefix 0xFF + uint16.
    const auto parsed = ParseMaterialLibrary(bytes);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->signature, kMaterialSignature);
    EXPECT_EQ(parsed->records, library.records);
    const std::size_t longAt = 15 + (1 + 6 + 8) + (1 + 8 + 8) + (1 + 0 + 8);
    EXPECT_EQ(bytes[longAt], 0xFF);
    EXPECT_EQ(bytes[longAt + 1] | (bytes[longAt + 2] << 8), 300);
}

TEST(MaterialLibraryFormat, ForeignSignatureIsKeptAndTrailingBytesIgnored) {
    MaterialLibrary library;
    library.signature = "OTHER\x98SIG";  // raw 1251 bytes, even the unassigned 0x98
    library.records = {{"Медь", 0.0175}};
    platform::Bytes bytes = Image(library);
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5, 6, 7});
    const auto parsed = ParseMaterialLibrary(bytes);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->signature, library.signature);
    ASSERT_EQ(parsed->records.size(), 1u);
    // Written back: the same signature, and the trailing bytes are gone.
    EXPECT_EQ(Image(*parsed), Image(library));
}

TEST(MaterialLibraryFormat, TruncatedOrOvercountedFilesAreRefused) {
    MaterialLibrary library;
    library.records = {{"Медь", 0.0175}, {"Серебро", 0.016}};
    const platform::Bytes whole = Image(library);
    // Every cut short of the whole file fails; nothing half-read comes back.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const platform::Bytes cut(whole.begin(), whole.begin() + static_cast<long>(n));
        EXPECT_FALSE(ParseMaterialLibrary(cut)) << "cut at " << n;
    }
    // A count larger than the records, or negative, or absurd.
    for (const std::int32_t count : {3, -1, 0x7FFFFFFF}) {
        platform::Bytes bad = whole;
        for (int k = 0; k < 4; ++k) bad[11 + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(count) >> (8 * k));
        EXPECT_FALSE(ParseMaterialLibrary(bad)) << count;
    }
    // A name length running past the end.
    platform::Bytes bad = whole;
    bad[15] = 200;
    EXPECT_FALSE(ParseMaterialLibrary(bad));
    // Zero records is a sound library.
    MaterialLibrary empty;
    EXPECT_TRUE(ParseMaterialLibrary(Image(empty)));
}

TEST(MaterialLibraryFormat, NameOutside1251IsRefusedOnWriting) {
    MaterialLibrary library;
    library.records = {{"銅", 0.0175}};
    platform::Bytes out;
    EXPECT_FALSE(SerializeMaterialLibrary(library, out));
}

// --- Files -------------------------------------------------------------------------------------

class MaterialFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("ralvik-cond-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Base");
        platform::ResetDamagedFileReports();
    }
    void TearDown() override {
        ::chmod((dir / "Base").c_str(), 0755);
        std::filesystem::remove_all(dir);
    }
    std::string Dir() const { return dir.string(); }
    void Write(const std::string& name, const platform::Bytes& bytes) {
        std::ofstream(dir / "Base" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path dir;
};

TEST_F(MaterialFiles, SaveThenLoad) {
    MaterialLibrary library;
    library.records = {{"Манганин", 0.43}, {"Константан", 0.5}};
    std::string error;
    ASSERT_TRUE(SaveMaterialLibrary(Dir(), kMaterialLibraryFile, library, &error)) << error;
    const MaterialLoadResult loaded = LoadMaterialLibrary(Dir(), kMaterialLibraryFile);
    EXPECT_EQ(loaded.status, MaterialLoadStatus::Loaded);
    EXPECT_EQ(loaded.library.records, library.records);
    // Linux names are case-sensitive; a library staged as udelsoprmat.lib is found and rewritten.
    std::filesystem::rename(dir / "Base" / kMaterialLibraryFile, dir / "Base" / "udelsoprmat.lib");
    EXPECT_EQ(LoadMaterialLibrary(Dir(), kMaterialLibraryFile).status, MaterialLoadStatus::Loaded);
    ASSERT_TRUE(SaveMaterialLibrary(Dir(), kMaterialLibraryFile, library));
    EXPECT_FALSE(std::filesystem::exists(dir / "Base" / kMaterialLibraryFile));
}

TEST_F(MaterialFiles, MissingAndUnnamedLibrariesAreEmpty) {
    platform::RecordingNotifier notifier;
    const MaterialLoadResult missing = LoadMaterialLibrary(Dir(), kMaterialLibraryFile);
    EXPECT_EQ(missing.status, MaterialLoadStatus::Missing);
    EXPECT_TRUE(missing.library.records.empty());
    EXPECT_EQ(missing.library.signature, kMaterialSignature);
    EXPECT_EQ(MaterialLibraryFileName(0), kMaterialLibraryFile);
    EXPECT_EQ(MaterialLibraryFileName(1), "");
    EXPECT_EQ(LoadMaterialLibrary(Dir(), MaterialLibraryFileName(7)).status, MaterialLoadStatus::Missing);
    // A selector that names no file saves nowhere, and a name that would leave Base is refused.
    EXPECT_FALSE(SaveMaterialLibrary(Dir(), "", MaterialLibrary{}));
    EXPECT_FALSE(SaveMaterialLibrary(Dir(), "../x.lib", MaterialLibrary{}));
    EXPECT_FALSE(std::filesystem::exists(dir / "x.lib"));
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(MaterialFiles, DamagedLibraryIsReportedOnceAndLoadsEmpty) {
    platform::RecordingNotifier notifier;
    MaterialLibrary library;
    library.records = {{"Медь", 0.0175}, {"Серебро", 0.016}};
    platform::Bytes bytes = Image(library);
    bytes.resize(bytes.size() - 3);
    Write(kMaterialLibraryFile, bytes);
    for (int k = 0; k < 2; ++k) {
        const MaterialLoadResult loaded = LoadMaterialLibrary(Dir(), kMaterialLibraryFile);
        EXPECT_EQ(loaded.status, MaterialLoadStatus::Damaged);
        EXPECT_TRUE(loaded.library.records.empty());
    }
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_NE(notifier.messages[0].text.find(kMaterialLibraryFile), std::string::npos);
}

TEST_F(MaterialFiles, UnwritableNameLeavesTheOldFileWhole) {
    // A name read from a UTF-16 string that code page 1251 cannot hold: the image would carry
    // '?' in its place, so nothing is written.
    MaterialLibrary before;
    before.records = {{"Медь", 0.0175}};
    ASSERT_TRUE(SaveMaterialLibrary(Dir(), kMaterialLibraryFile, before));
    const auto old = platform::ReadFileBytes((dir / "Base" / kMaterialLibraryFile).string());
    MaterialLibrary after = before;
    after.records.push_back({"銅", 0.0175});
    std::string error;
    EXPECT_FALSE(SaveMaterialLibrary(Dir(), kMaterialLibraryFile, after, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(platform::ReadFileBytes((dir / "Base" / kMaterialLibraryFile).string()), old);
}

TEST_F(MaterialFiles, FailedRewriteLeavesTheOldFileWhole) {
    MaterialLibrary before;
    before.records = {{"Медь", 0.0175}};
    ASSERT_TRUE(SaveMaterialLibrary(Dir(), kMaterialLibraryFile, before));
    const auto old = platform::ReadFileBytes((dir / "Base" / kMaterialLibraryFile).string());
    MaterialLibrary after = before;
    after.records.push_back({"Серебро", 0.016});
    std::string error;
    {
        const ralvik_test::FullDisk full;  // root cannot write past it either
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(SaveMaterialLibrary(Dir(), kMaterialLibraryFile, after, &error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(platform::ReadFileBytes((dir / "Base" / kMaterialLibraryFile).string()), old);
    // No temporary file is left beside it.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir / "Base")) ++entries;
    EXPECT_EQ(entries, 1);
    // A folder in place of the file: nothing is written, the folder stays.
    const std::string other = "Other.lib";
    std::filesystem::create_directories(dir / "Base" / other / "inside");
    EXPECT_FALSE(SaveMaterialLibrary(Dir(), other, after, &error));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Base" / other / "inside"));
    // No Base folder at all: nothing is written anywhere.
    EXPECT_FALSE(SaveMaterialLibrary((dir / "nowhere").string(), kMaterialLibraryFile, after));
}

// --- Record dialog's value field --------------------------------------------------------------

TEST(MaterialValue, ReadsTheNumberAtTheStart) {
    const std::pair<const char*, double> numbers[] = {
        {"0.0175", 0.0175}, {"  1.1", 1.1}, {"0,5", 0.5}, {"2e-3", 0.002}, {"-4", -4}, {".5", 0.5},
        {"0.43 Ohm", 0.43}, {"+7x", 7}, {"0", 0}};
    for (const auto& [text, value] : numbers) {
        const auto parsed = ParseMaterialValue(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, value) << text;
    }
    for (const char* bad : {"", "   ", "abc", "-", ".", "e5", "inf", "nan", ",x"}) EXPECT_FALSE(ParseMaterialValue(bad)) << bad;
    EXPECT_EQ(FormatMaterialValue(0.0175), "0.0175");
    EXPECT_EQ(FormatMaterialValue(0), "0");
    EXPECT_EQ(FormatMaterialValue(1.0 / 3), "0.333333333333333");
}

// --- The shipped library ---------------------------------------------------------------------

TEST(ShippedLibrary, SourceParsesAndStagedFileMatchesIt) {
    const auto text = platform::ReadFileBytes(ralvik_test::SourceDir() + "/data/materials/resistivity.txt");
    ASSERT_TRUE(text);
    MaterialLibrary source;
    std::string error;
    ASSERT_TRUE(matgen::ParseMaterialSource(std::string(text->begin(), text->end()), source, &error)) << error;
    const auto find = [&](const std::string& name) {
        for (const auto& r : source.records)
            if (r.name == name) return r.resistivity;
        return -1.0;
    };
    EXPECT_EQ(source.records.front().name, "Медь");
    EXPECT_EQ(find("Медь"), 0.0175);
    EXPECT_EQ(find("Алюминий"), 0.028);
    EXPECT_EQ(find("Серебро"), 0.016);
    EXPECT_EQ(find("Нихром"), 1.1);
    EXPECT_EQ(find("Константан"), 0.5);
    EXPECT_EQ(find("Манганин"), 0.43);
    EXPECT_EQ(find("Вольфрам"), 0.055);

    const MaterialLoadResult staged = LoadMaterialLibrary(ralvik_test::DataDir(), kMaterialLibraryFile);
    ASSERT_EQ(staged.status, MaterialLoadStatus::Loaded);
    EXPECT_EQ(staged.library.signature, kMaterialSignature);
    EXPECT_EQ(staged.library.records, source.records);
}

TEST(ShippedLibrary, SourceErrorsNameTheLine) {
    MaterialLibrary out;
    std::string error;
    EXPECT_FALSE(matgen::ParseMaterialSource("# c\nМедь 0.0175\n", out, &error));
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    for (const char* bad : {"\t0.1\n", "Медь\t\n", "Медь\t0\n", "Медь\t-1\n", "Медь\t0.1x\n", "Медь\t0.1\tnote\n",
                            "銅\t0.1\n", "# only comments\n"})
        EXPECT_FALSE(matgen::ParseMaterialSource(bad, out, &error)) << bad;
    ASSERT_TRUE(matgen::ParseMaterialSource("Медь\t0.0175\t# note\r\n\nСталь\t0.13\n", out, &error)) << error;
    ASSERT_EQ(out.records.size(), 2u);
    EXPECT_EQ(out.records[1].resistivity, 0.13);
}

}  // namespace
}  // namespace ralvik
