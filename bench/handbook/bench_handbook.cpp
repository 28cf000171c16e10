// Loading the twelve handbook databases and building the all-elements index: on the staged
// databases, and on generated databases of 100,000 records in all.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "handbook/recordstore.h"
#include "platform/files.h"

using namespace ralvik;

namespace {

template <class Record>
void Generate(const std::string& folder, int n, void (*fill)(Record&, int)) {
    DanDatabase<Record> db;
    db.version = "BENCH";
    db.tag = InfoOf(KindOfRecord<Record>()).typeTag;
    for (int i = 0; i < n; ++i) {
        auto r = std::make_unique<Record>();
        fill(*r, i);
        db.records.push_back(std::move(r));
    }
    db.count = n;
    SaveDanFile(platform::JoinPath(folder, InfoOf(KindOfRecord<Record>()).fileName), db);
}

template <class Record>
void FillText(Record& r, int i) {
    for (int s = 0; s < Record::kSlotCount; ++s) r[static_cast<std::size_t>(s)] = "v" + std::to_string(s);
    r[0] = "NAME-" + std::to_string(i);
}

std::string g_generatedDir;

// A generated Base folder (removed at exit): 100,000 records over the twelve databases, each record
// with every slot of its kind's block filled.
const std::string& GeneratedBase() {
    static const std::string folder = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("ralvik_bench_base_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const std::string f = dir.string();
        Generate<TransistorRecord>(f, 30000, [](TransistorRecord& r, int i) {
            FillText(r, i);
            r[TransistorRecord::kKind] = "BT";
        });
        Generate<DiodeRecord>(f, 15000, [](DiodeRecord& r, int i) {
            FillText(r, i);
            r[DiodeRecord::kKind] = i % 4 ? "OB" : "IZ";
        });
        Generate<ZenerRecord>(f, 10000, FillText<ZenerRecord>);
        Generate<VaricapRecord>(f, 5000, FillText<VaricapRecord>);
        Generate<RegulatorRecord>(f, 5000, FillText<RegulatorRecord>);
        Generate<PackageRecord>(f, 2000, FillText<PackageRecord>);
        Generate<FuseHolderRecord>(f, 3000, FillText<FuseHolderRecord>);
        Generate<OptocouplerRecord>(f, 5000, [](OptocouplerRecord& r, int i) {
            FillText(r, i);
            r[OptocouplerRecord::kKind] = "TR";
        });
        Generate<PhotoElementRecord>(f, 5000, [](PhotoElementRecord& r, int i) {
            FillText(r, i);
            r[PhotoElementRecord::kKind] = "F_D";
        });
        Generate<MicrocircuitRecord>(f, 5000, [](MicrocircuitRecord& r, int i) {
            r.texts[0] = "MS-" + std::to_string(i);
            r.texts[MicrocircuitRecord::kGroup] = "MS_KSC";
            r.ints[MicrocircuitRecord::kParamsFlag] = 1;
            r.functions.assign(3, {"function line"});
            r.pins.assign(16, {"VCC", "supply"});
            r.SyncCounts();
        });
        Generate<PinoutRecord>(f, 5000, FillText<PinoutRecord>);
        Generate<SwitchRecord>(f, 10000, [](SwitchRecord& r, int i) {
            FillText(r, i);
            r[SwitchRecord::kKind] = "DIP";
        });
        g_generatedDir = f;
        std::atexit([] { std::filesystem::remove_all(g_generatedDir); });
        return f;
    }();
    return folder;
}

const std::string kShippedBase = platform::JoinPath(RALVIK_STAGE_DIR, "Base");

void LoadAll(benchmark::State& state, const std::string& folder) {
    int records = 0;
    for (auto _ : state) {
        CRecordStore store;
        store.LoadAllBasesFrom(folder);
        records = store.GetTranzCount() + store.GetDiodCount() + store.GetStabCount() + store.GetVarCount() +
                  store.GetStabilizCount() + store.GetKorpusCount() + store.GetDergPredCount() + store.GetOptpCount() +
                  store.GetFotoAlemCount() + store.GetMsCount() + store.GetPinCount() + store.GetPereklCount();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = records;
    state.SetItemsProcessed(state.iterations() * records);
}

void BuildIndex(benchmark::State& state, const std::string& folder) {
    CRecordStore store;
    store.LoadAllBasesFrom(folder);
    for (auto _ : state) {
        store.FreeIndex();
        store.BuildAllElementsIndex();
        benchmark::DoNotOptimize(store.GetIndexCount());
    }
    state.counters["entries"] = store.GetIndexCount();
    state.SetItemsProcessed(state.iterations() * store.GetIndexCount());
}

void FindLast(benchmark::State& state, const std::string& folder) {
    CRecordStore store;
    store.LoadAllBasesFrom(folder);
    const TransistorRecord* last = store.GetTranzRecord(store.GetTranzCount() - 1);
    const std::string name = last ? last->Name() : "";
    for (auto _ : state) benchmark::DoNotOptimize(store.FindTranzRecord(name, ""));
}

}  // namespace

BENCHMARK_CAPTURE(LoadAll, shipped, kShippedBase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildIndex, shipped, kShippedBase)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindLast, shipped, kShippedBase)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadAll, generated_100k, GeneratedBase())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildIndex, generated_100k, GeneratedBase())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindLast, generated_100k, GeneratedBase())->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
