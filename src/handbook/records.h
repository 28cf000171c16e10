// Handbook records: one record type per database, each a fixed run of slots addressed by number.
//
// Every slot is a text (UTF-8 in memory, code page 1251 in the file) unless the type says it is an
// integer. Slot 0 is always the element's name. Numbers are kept as the texts to be shown and codes
// ("BT", "MS_KSC", "KLAV") are compared whole and case-sensitively; nothing in a record is parsed.
// A new record has every text empty, every integer 0 and empty sub-lists.
//
// The kind slot of a type with kind blocks selects one block: only that block's slots are stored
// in the file (danfile.h); the other blocks stay empty.
#pragma once
#include <array>
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "handbook/recordpool.h"
#include "handbook/textsource.h"

namespace ralvik {

// A run of N text slots. Slot(i) is bounded: a number outside 0..N-1 reads as an empty text.
//
// Only the slots that hold a text take room: a record of one kind block pays nothing for the
// other blocks, and an empty text read from a file is not kept at all. operator[] on a record
// that may change makes the slot held (empty at first). Texts never move once held, so a
// reference to one stays valid while the record lives: the texts a reader reserved room for sit
// side by side, any later one gets a place of its own.
//
// A record read from a database file keeps only where its texts start in the file's bytes
// (textsource.h) until they are asked for: three words, the held texts' room made when the first
// text is held. The name (slot 0) is decoded alone, since lists and finds read the name of every
// record; the first read of any other slot, and every operator[] that may change a text, decodes
// all the record's texts at once, after which the file's bytes are no longer needed. Reading
// through a const record may thus decode: a record is read by one thread at a time.
template <std::size_t N>
class TextSlots {
    static_assert(2 * N + 1 < 255, "slot places are kept in one byte");

public:
    static constexpr int kSlotCount = static_cast<int>(N);

    // A database's records are made by the thousand and go together: room side by side.
    static void* operator new(std::size_t size) {
        static_assert(alignof(TextSlots) <= 8 && sizeof(TextSlots) <= kPoolLargest);
        return PoolAllocate(size);
    }
    static void operator delete(void* object) noexcept { PoolFree(object); }

    const std::string& Slot(int i) const {
        if (i < 0 || i >= kSlotCount) return Empty();
        if (m_held)
            if (const std::uint8_t at = m_held->at[static_cast<std::size_t>(i)]) return Text(at);
        return m_source ? FromSource(i) : Empty();
    }
    std::string& operator[](std::size_t i) {
        if (m_source) DecodeAll();
        return Hold(i);
    }
    const std::string& operator[](std::size_t i) const { return Slot(static_cast<int>(i)); }
    const std::string& Name() const { return Slot(0); }

    // The text of slot i as a copy, decoded without keeping it in the record: for lists that
    // copy one text of every record.
    std::string TextOf(int i) const {
        if (i < 0 || i >= kSlotCount) return {};
        if (m_held)
            if (const std::uint8_t at = m_held->at[static_cast<std::size_t>(i)]) return Text(at);
        std::string text;
        if (m_source) DecodeSlot(*m_source, m_offset, i, text);
        return text;
    }
    // The texts of n slots as copies (out[k] of wanted[k], in range), decoded in one pass and
    // not kept in the record.
    void TextsOf(const int* wanted, std::size_t n, std::string* out) const {
        if (m_source) {
            DecodeSlots(*m_source, m_offset, wanted, n, out);
            return;
        }
        for (std::size_t k = 0; k < n; ++k) out[k] = Slot(wanted[k]);
    }

    // Room for n texts side by side; only before the first text is held (a reader's or a copy's
    // count of what it will write), later it does nothing.
    void Reserve(std::size_t n) { ReserveTexts(n); }
    // Sets slot i (in range) from a reader: an empty text stays not held.
    void Set(int i, std::string&& text) {
        if (m_source) DecodeAll();
        if (text.empty() && !(m_held && m_held->at[static_cast<std::size_t>(i)])) return;
        Hold(static_cast<std::size_t>(i)) = std::move(text);
    }
    // The texts the record has: held, or still in its file's bytes.
    int HeldCount() const {
        if (m_source) return static_cast<int>(CountTexts(*m_source, m_offset));  // the name held alone is one of them
        if (!m_held) return 0;
        return static_cast<int>(m_held->texts.size() + m_held->later.size()) + (m_held->at[0] == kFirst ? 1 : 0);
    }

    // A reader's record: its texts are the ones at offset in source, whose reference (taken by
    // the reader for it) the record now holds. Only on a new record.
    void AdoptSource(const TextSource* source, std::uint32_t offset) {
        m_source = source;
        m_offset = offset;
    }
    // The bytes the record's texts are still read from, nullptr once they are all held; a held
    // text (the name at most) then equals its text there.
    const TextSource* Source() const { return m_source; }
    std::uint32_t SourceOffset() const { return m_offset; }

    TextSlots() = default;
    TextSlots(const TextSlots& other) { *this = other; }
    TextSlots& operator=(const TextSlots& other) {
        if (this == &other) return *this;
        Clear();
        if (other.m_source) {
            // Still reading from the file's bytes: share them; the name is the most it holds.
            other.m_source->Retain();
            AdoptSource(other.m_source, other.m_offset);
            if (other.m_held && other.m_held->at[0] == kFirst) {
                Room().first = other.m_held->first;
                m_held->at[0] = kFirst;
            }
            return *this;
        }
        if (!other.m_held) return *this;
        ReserveTexts(static_cast<std::size_t>(other.HeldCount()));
        for (int i = 0; i < kSlotCount; ++i)
            if (other.m_held->at[static_cast<std::size_t>(i)]) Hold(static_cast<std::size_t>(i)) = other.Slot(i);
        return *this;
    }
    TextSlots(TextSlots&& other) noexcept
        : m_source(std::exchange(other.m_source, nullptr)), m_offset(other.m_offset), m_held(std::move(other.m_held)) {}
    TextSlots& operator=(TextSlots&& other) noexcept {
        if (this == &other) return *this;
        Clear();
        m_source = std::exchange(other.m_source, nullptr);
        m_offset = other.m_offset;
        m_held = std::move(other.m_held);
        return *this;
    }
    ~TextSlots() {
        if (m_source) m_source->Release();
    }

private:
    static constexpr std::uint8_t kLater = N;          // places above N are in later
    static constexpr std::uint8_t kFirst = 2 * N + 1;  // the name decoded alone, in first
    // The held texts; at[i] is 0: not held, 1..N: in texts, N+1..2N: in later, kFirst: first.
    struct Held {
        std::array<std::uint8_t, N> at{};
        std::string first;
        std::vector<std::string> texts;
        std::vector<std::unique_ptr<std::string>> later;
    };
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    Held& Room() const {
        if (!m_held) m_held = std::make_unique<Held>();
        return *m_held;
    }
    std::string& Text(std::uint8_t at) const {
        Held& h = *m_held;
        if (at == kFirst) return h.first;
        return at > kLater ? *h.later[at - kLater - 1] : h.texts[at - 1u];
    }
    std::string& Hold(std::size_t i) const {
        Held& h = Room();
        if (const std::uint8_t at = h.at[i]) return Text(at);
        if (h.texts.size() < h.texts.capacity()) {
            h.texts.emplace_back();
            h.at[i] = static_cast<std::uint8_t>(h.texts.size());
            return h.texts.back();
        }
        h.later.push_back(std::make_unique<std::string>());
        h.at[i] = static_cast<std::uint8_t>(kLater + h.later.size());
        return *h.later.back();
    }
    const std::string& FromSource(int i) const {
        if (i != 0) {
            DecodeAll();
            return Slot(i);
        }
        std::string name;
        DecodeSlot(*m_source, m_offset, 0, name);
        if (name.empty()) return Empty();
        Held& h = Room();
        h.first = std::move(name);
        h.at[0] = kFirst;
        return h.first;
    }
    // Every text of the source held (the name stays where it is), and the source let go.
    void DecodeAll() const {
        const TextSource* source = std::exchange(m_source, nullptr);
        ReserveTexts(CountTexts(*source, m_offset));
        DecodeTexts(*source, m_offset, const_cast<TextSlots*>(this), [](void* self, int slot, std::string&& text) {
            const auto* r = static_cast<const TextSlots*>(self);
            if (!r->m_held->at[static_cast<std::size_t>(slot)]) r->Hold(static_cast<std::size_t>(slot)) = std::move(text);
        });
        source->Release();
    }
    void ReserveTexts(std::size_t n) const {
        Held& h = Room();
        if (h.texts.empty() && h.later.empty()) h.texts.reserve(std::min(n, N));
    }
    void Clear() {
        if (m_source) m_source->Release();
        m_source = nullptr;
        m_held.reset();
    }

    mutable const TextSource* m_source = nullptr;
    std::uint32_t m_offset = 0;
    mutable std::unique_ptr<Held> m_held;
};

// Tranz.dan. Kind (slot 1): "BT" 6-41, "PT" 42-61, "OT" 62-81, "DIG" 82-87, "SVCH_GAAS_P" 88-94.
struct TransistorRecord : TextSlots<95> {
    enum : int {
        kName = 0, kKind = 1, kOrigin = 2, kPackage = 3, kPower = 4, kAnalogue = 5,
        // bipolar block
        kBtMaterial = 6, kBtIcMax = 7, kBtIcPulseMax = 8, kBtUceMax = 9, kBtUcboMax = 10, kBtUeboMax = 11,
        kBtPcMax = 12, kBtPcTemp = 13, kBtTjMax = 14, kBtTaMax = 15, kBtH21e = 16, kBtH21Ucb = 17,
        kBtH21Ie = 18, kBtUceSat = 19, kBtIcbo = 20, kBtFt = 21, kBtNoise = 22, kBtCc = 23, kBtCe = 24,
        kBtToff = 25, kBtRth = 26, kBtStructure = 27, kBtFrequency = 28,
        kBtToffUnit = 29, kBtFtUnit = 30, kBtPcUnit = 31, kBtIcUnit = 32, kBtIcPulseUnit = 33,
        kBtIcboUnit = 34, kBtH21IeUnit = 35, kBtBuild = 36, kBtGain = 37, kBtTon = 38, kBtTonUnit = 39,
        kBtH21Ratio = 40, kBtDeltaUbe = 41,
        // field-effect block
        kPtPMax = 42, kPtUdsMax = 43, kPtUgdMax = 44, kPtUgsMax = 45, kPtIdMax = 46, kPtTMax = 47,
        kPtUgsOff = 48, kPtUgsOffUds = 49, kPtIgss = 50, kPtIgssUgs = 51, kPtS = 52, kPtSUds = 53,
        kPtIdss = 54, kPtC11 = 55, kPtC12 = 56, kPtNoise = 57, kPtGate = 58, kPtChannel = 59,
        kPtRdsOn = 60, kPtRth = 61,
        // unijunction block
        kOtIeMax = 62, kOtIePulseMax = 63, kOtUbbMax = 64, kOtUbe2Max = 65, kOtPMax = 66, kOtPTemp = 67,
        kOtTjMax = 68, kOtTMax = 69, kOtIeboMax = 70, kOtEta = 71, kOtUbb = 72, kOtUbeSat = 73,
        kOtIp = 74, kOtIv = 75, kOtRbb = 76, kOtTon = 77, kOtFMax = 78, kOtIb2Min = 79, kOtRth = 80,
        kOtBase = 81,
        // digital block: structure, then the table columns 83..87
        kDigStructure = 82, kDigFirstColumn = 83,
        // microwave GaAs block: table columns 88..92, purpose, band
        kSvchFirstColumn = 88, kSvchPurpose = 93, kSvchBand = 94,
    };
    static constexpr int kOriginSlot = kOrigin;
};

// Diod.dan. Kind (slot 2): "OB" 5-20, "IZ" 21-35.
struct DiodeRecord : TextSlots<36> {
    enum : int {
        kName = 0, kAnalogue = 1, kKind = 2, kOrigin = 3, kPackage = 4,
        kObMaterial = 5, kObIfMax = 6, kObIfPulseMax = 7, kObPulseWidth = 8, kObIrMax = 9, kObUrMax = 10,
        kObUrPulseMax = 11, kObUfMax = 12, kObUfIf = 13, kObFreq = 14, kObTrr = 15, kObTrrIf = 16,
        kObCd = 17, kObTemp = 18, kObUse = 19, kObPower = 20,
        kIzColour = 21, kIzLambdaMin = 22, kIzLambdaMax = 23, kIzIv = 24, kIzIvIf = 25, kIzUfMax = 26,
        kIzUrMax = 27, kIzIfMax = 28, kIzPeMin = 29, kIzIfPulseMax = 30, kIzPulseWidth = 31, kIzDuty = 32,
        kIzTemp = 33, kIzEmitter = 34, kIzPulseWidthUnit = 35,
    };
    static constexpr int kOriginSlot = kOrigin;
};

// Stab.dan: zener diodes and stabistors, no blocks.
struct ZenerRecord : TextSlots<17> {
    enum : int {
        kName = 0, kAnalogue = 1, kPackage = 2, kUzNom = 3, kUzMin = 4, kUzMax = 5, kIzMax = 6, kIzMin = 7,
        kPMax = 8, kIzTest = 9, kRzMax = 10, kTcPlus = 11, kTcMinus = 12, kTemp = 13, kClass = 14,
        kOrigin = 15, kKind = 16,
    };
    static constexpr int kOriginSlot = kOrigin;
};

// Var.dan: varicaps, no analogue.
struct VaricapRecord : TextSlots<14> {
    enum : int {
        kName = 0, kPackage = 1, kCMin = 2, kCMax = 3, kCUr = 4, kQ = 5, kPrMax = 6, kPfMax = 7, kIrMax = 8,
        kUrMax = 9, kKcMin = 10, kKcMax = 11, kTemp = 12, kOrigin = 13,
    };
    static constexpr int kOriginSlot = kOrigin;
};

// Stabiliz.dan: voltage regulators.
struct RegulatorRecord : TextSlots<14> {
    enum : int {
        kName = 0, kUinMin = 1, kUinMax = 2, kUoutMin = 3, kUoutMax = 4, kIout = 5, kDropout = 6,
        kColumn7 = 7, kPackage = 8, kKind = 9, kOutput = 10, kOrigin = 11, kIoutUnit = 12, kAnalogue = 13,
    };
    static constexpr int kOriginSlot = kOrigin;
};

// Korpus.dan: packages; the name is also the picture's name in Korpus.
struct PackageRecord : TextSlots<3> {
    enum : int { kName = 0, kOrigin = 1, kAnalogue = 2 };
    static constexpr int kOriginSlot = kOrigin;
};

// DergPred.dan: ten texts and the integer slot 7 (diameter flag). Text slot 7 exists only to keep
// slot numbers and array positions equal; it is never stored.
struct FuseHolderRecord : TextSlots<11> {
    enum : int {
        kName = 0, kAnalogue = 1, kOrigin = 2, kFuseType = 3, kUMax = 4, kIMax = 5, kKind = 6,
        kDiameterFlag = 7, kBody = 8, kContacts = 9, kExtra = 10,
    };
    static constexpr int kOriginSlot = kOrigin;
    std::int32_t diameterFlag = 0;
};

// Optp.dan. Kind (slot 1): "DI" 6-15, "TR" 16-27, "TI" 28-41.
struct OptocouplerRecord : TextSlots<42> {
    enum : int {
        kName = 0, kKind = 1, kOrigin = 2, kPackage = 3, kAnalogue = 4, kCircuit = 5,
        // the first table column of each kind's block; the block's columns follow it
        kDiFirstColumn = 6, kTrFirstColumn = 16, kTiFirstColumn = 28,
    };
    static constexpr int kOriginSlot = kOrigin;
};

// FotoAlem.dan. Kind (slot 3): "F_D" 6-11, "F_T" 12-17.
struct PhotoElementRecord : TextSlots<18> {
    enum : int {
        kName = 0, kAnalogue = 1, kOrigin = 2, kKind = 3, kHousing = 4, kFirstColumn = 5,
        // the first table column of each kind's block after the common one; the block's columns follow
        kFdFirstColumn = 6, kFtFirstColumn = 12,
    };
    static constexpr int kOriginSlot = kOrigin;
};

// Perekl.dan. Kind (slot 4): "DIP" 6-16, "KLAV" 17-27.
struct SwitchRecord : TextSlots<28> {
    enum : int {
        kName = 0, kOrigin = 1, kDipPackage = 2, kAnalogue = 3, kKind = 4, kPicture = 5,
        // the first slot of each kind's block; the block's slots follow it
        kDipFirst = 6, kKlavFirst = 17,
    };
    static constexpr int kOriginSlot = kOrigin;
};

// Pin.dan: pin-outs.
struct PinoutRecord : TextSlots<6> {
    enum : int { kName = 0, kOrigin = 1, kAnalogue = 2, kPicture = 3, kKind = 4, kFolder = 5 };
    static constexpr int kOriginSlot = kOrigin;
};

// A line of a microcircuit's function list.
struct MicrocircuitFunction {
    std::string text;
};

// A pin of a microcircuit; its number is its position in the list plus 1.
struct MicrocircuitPin {
    std::string signal;
    std::string description;
};

// Ms.dan. Texts and integers share one slot numbering (0..66); slots 29/30 and 35/36 are the
// function and pin lists with their counts. texts[k] is meaningful only for text slots and
// ints[k] only for integer slots; 31-34 and 37-40 are unused.
struct MicrocircuitRecord {
    static constexpr int kSlotCount = 67;
    enum : int {
        kName = 0, kAnalogue = 1, kOrigin = 2, kGroup = 3, kPackage = 4, kCircuit = 5, kOutline = 6,
        kParamsFlag = 7, kFunctionCount = 29, kFunctions = 30, kPinCount = 35, kPins = 36,
        kDelayDiagram = 41, kAddedDelay = 66,
    };
    static constexpr int kOriginSlot = kOrigin;

    std::array<std::string, kSlotCount> texts{};
    std::array<std::int32_t, kSlotCount> ints{};
    std::vector<MicrocircuitFunction> functions;
    std::vector<MicrocircuitPin> pins;

    const std::string& Slot(int i) const {
        static const std::string empty;
        return (i >= 0 && i < kSlotCount) ? texts[static_cast<std::size_t>(i)] : empty;
    }
    std::int32_t Int(int i) const { return (i >= 0 && i < kSlotCount) ? ints[static_cast<std::size_t>(i)] : 0; }
    const std::string& Name() const { return texts[0]; }
    // The counts as the pages read them (slots 29 and 35); they always equal the list sizes.
    std::int32_t FunctionCount() const { return static_cast<std::int32_t>(functions.size()); }
    std::int32_t PinCount() const { return static_cast<std::int32_t>(pins.size()); }
    // Keeps slots 29 and 35 equal to the list sizes after the lists were edited.
    void SyncCounts() {
        ints[kFunctionCount] = FunctionCount();
        ints[kPinCount] = PinCount();
    }
};

// One entry of the all-elements index (category 17).
struct HandbookIndexEntry {
    std::string name;         // copy of the record's slot 0
    std::string origin;       // copy of the record's origin slot
    std::int32_t recordIndex = 0;  // position in its database array
    std::string tag;          // "PEREKL", "DERGPRED", "FOTOALEM", "OPTP", "TRANZ", "DIOD", "STAB", "VAR", "STABILIZ"
};

}  // namespace ralvik
