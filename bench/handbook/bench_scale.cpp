// The handbook with big databases, along the paths the program takes: the start (the window
// created and painted once), a start-page mouse move, a keystroke in the search field, a category
// change, and loading the twelve databases. Tranz.dan is generated with 10,000, 100,000 and
// 1,000,000 records of realistic transistor names (fixed seed); the other databases are the
// staged ones. Each figure runs beside its reference in the same program, and the ratios are
// printed at the end:
//   keystroke, category change  - a plain prefix scan over a std::vector<std::string> of the names
//   start, start-page mouse move - the same with the staged (shipped) databases; the start both
//                                 created whole and as the program starts (to the first paint)
//   loading                     - a raw read of the same twelve files
//   merge of 10,000 / 100,000 records into a 100,000-record Tranz.dan - a write of the merged
//                                 file's bytes through the same atomic save
// Per-record times (ns/record) show whether a figure grows linearly with the records.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <unistd.h>

#include "app/qt/handbookbar.h"
#include "app/mainfrm.h"
#include "app/qt/mainwindow.h"
#include "handbook/danfile.h"
#include "handbook/merge.h"
#include "handbook/recordstore.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "platform/text.h"
#include "platform/userstore.h"
#include "view/ralvikview.h"
#include "view/qt/viewwidget.h"

using namespace ralvik;
namespace fs = std::filesystem;

namespace {

const std::string kStage = RALVIK_STAGE_DIR;

// --- generated data folders -------------------------------------------------------------------

// Names as a merged collection holds them: Japanese, European and American type numbers, and
// domestic ones in Cyrillic with their group letter.
std::string TransistorName(std::mt19937& random) {
    static const char* const kLatin[] = {"2SC", "2SA", "2SB", "2SD", "2SK", "2SJ", "BC",  "BD",   "BF",  "BU",
                                         "MJE", "TIP", "IRF", "2N",  "KSP", "KSC", "BFR", "BSS",  "STP", "MPSA",
                                         "FQP", "MMBT", "PN", "IRFZ", "BUZ", "MJ",  "2SK", "2SC",  "2SC", "BC"};
    static const char* const kCyrillic[] = {"КТ", "КП", "ГТ", "2Т", "КТ", "МП"};
    static const char* const kLatinSuffix[] = {"", "", "A", "B", "C", "N", "L", "-Y", "-GR", "F"};
    static const char* const kCyrillicSuffix[] = {"А", "Б", "В", "Г", "Д", "Е", "АМ", "БМ", "9"};
    std::string name;
    if (random() % 5 == 0) {
        name = kCyrillic[random() % std::size(kCyrillic)];
        name += std::to_string(100 + random() % 9900);
        name += kCyrillicSuffix[random() % std::size(kCyrillicSuffix)];
    } else {
        name = kLatin[random() % std::size(kLatin)];
        name += std::to_string(10 + random() % 9990);
        name += kLatinSuffix[random() % std::size(kLatinSuffix)];
    }
    return name;
}

// Tranz.dan written straight from the layout (common slots 0-5, then the kind's block), filled
// as the shipped records are: the columns the pages show, short numbers and codes, some empty.
void WriteTranz(const std::string& path, int records, unsigned seed = 20261229) {
    std::mt19937 random(seed);
    platform::ArchiveWriter out;
    out.WriteString("RVK47");
    out.WriteString("SPECIFIC_DAN_TRANZ");
    out.WriteInt32(records);
    out.WriteInt32(0);
    static const char* const kPackages[] = {"TO-92", "TO-220", "KT-13", "SOT-23", "TO-3", "TO-126", "SOT-89"};
    static const char* const kStructure[] = {"NP", "PN", "NPPN"};
    static const char* const kBuild[] = {"ES", "SS", "TS"};
    // The bipolar columns the shipped records fill (the rest of the block stays empty).
    static const int kBipolarColumns[] = {6, 7, 9, 10, 11, 12, 16, 19, 21, 23, 28, 30, 31, 32};
    static const char* const kUnits[] = {"мА", "А", "мВт", "Вт", "МГц", "кГц"};
    auto number = [&] { return std::to_string(random() % 500) + (random() % 3 ? "" : ".5"); };
    for (int i = 0; i < records; ++i) {
        const unsigned k = random() % 20;
        const char* kind = k < 16 ? "BT" : k < 19 ? "PT" : "OT";
        out.WriteString(TransistorName(random));
        out.WriteString(kind);
        out.WriteString(random() % 3 ? "E" : "R");
        out.WriteString(kPackages[random() % std::size(kPackages)]);
        out.WriteString(random() % 2 ? "MM" : "BM");
        out.WriteString(random() % 4 ? "" : TransistorName(random));
        int first = 6, last = 41;
        if (kind[0] == 'P') first = 42, last = 61;
        if (kind[0] == 'O') first = 62, last = 81;
        for (int s = first; s <= last; ++s) {
            const bool shown = kind[0] != 'B' || std::find(std::begin(kBipolarColumns), std::end(kBipolarColumns), s) !=
                                                     std::end(kBipolarColumns);
            if (s == TransistorRecord::kBtStructure) out.WriteString(kStructure[random() % 3]);
            else if (s == TransistorRecord::kBtBuild) out.WriteString(kBuild[random() % 3]);
            else if (s == TransistorRecord::kBtMaterial) out.WriteString("Si");
            else if (s >= TransistorRecord::kBtToffUnit && s <= TransistorRecord::kBtIcPulseUnit)
                out.WriteString(shown ? kUnits[random() % std::size(kUnits)] : "");
            else if (s == TransistorRecord::kPtGate) out.WriteString("PN");
            else if (s == TransistorRecord::kPtChannel || s == TransistorRecord::kOtBase) out.WriteString(random() % 2 ? "N" : "P");
            else out.WriteString(shown && random() % 5 ? number() : "");
        }
    }
    std::string error;
    if (!platform::SaveFileAtomic(path, out.Take(), &error)) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.c_str());
}

std::vector<fs::path>& Generated() {
    static std::vector<fs::path> folders;
    return folders;
}

// A program folder like the staged one whose Tranz.dan holds `records` generated records;
// records 0 gives the staged folder itself.
const std::string& ProgramFolder(int records) {
    static std::map<int, std::string> made;
    if (records == 0) return kStage;
    auto& folder = made[records];
    if (!folder.empty()) return folder;
    const fs::path dir = fs::temp_directory_path() / ("ralvik_bench_scale_" + std::to_string(::getpid()) + "_" + std::to_string(records));
    fs::remove_all(dir);
    fs::create_directories(dir / "Base");
    for (const auto& entry : fs::directory_iterator(kStage)) {
        if (entry.path().filename() == "Base" || !entry.is_directory()) continue;
        fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(fs::path(kStage) / "Base"))
        if (entry.path().filename() != "Tranz.dan") fs::create_symlink(entry.path(), dir / "Base" / entry.path().filename());
    WriteTranz((dir / "Base" / "Tranz.dan").string(), records);
    Generated().push_back(dir);
    folder = dir.string();
    return folder;
}

std::vector<std::string> TranzNames(int records) {
    CRecordStore store;
    store.LoadTranzBase(platform::JoinPath(ProgramFolder(records), "Base"));
    std::vector<std::string> names;
    for (int i = 0; i < store.GetTranzCount(); ++i) names.push_back(store.GetTranzRecord(i)->Name());
    return names;
}

// The user store of a started program, naming the Russian language file.
void PrepareUserStore() {
    static bool done = false;
    if (done) return;
    done = true;
    const fs::path store = fs::temp_directory_path() / ("ralvik_bench_scale_store_" + std::to_string(::getpid()) + ".ini");
    platform::SetUserStorePath(store.string());
    platform::GetUserStore().CreateKey(platform::kLanguageKey);
    platform::GetUserStore().WriteValue(platform::kLanguageKey, platform::kLanguageValue, "Russian.lng");
    platform::InstallQtPictureDecoder();
}

// A started program in folder: the window shown and painted once.
std::unique_ptr<MainWindow> StartProgram(const std::string& folder) {
    PrepareUserStore();
    platform::SetCurrentDirectory(folder);
    platform::SetProgramFolder(folder);
    auto w = std::make_unique<MainWindow>();
    w->show();
    w->view()->repaint();
    QApplication::processEvents();
    return w;
}

// --- references --------------------------------------------------------------------------------

std::vector<std::uint32_t> PlainPrefixScan(const std::vector<std::string>& names, const std::string& prefix) {
    std::vector<std::uint32_t> found;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].compare(0, prefix.size(), prefix) == 0) found.push_back(static_cast<std::uint32_t>(i));
    return found;
}

void BM_PrefixScan(benchmark::State& state, const std::string& prefix) {
    const int records = static_cast<int>(state.range(0));
    const std::vector<std::string> names = TranzNames(records);
    std::size_t found = 0;
    for (auto _ : state) {
        auto rows = PlainPrefixScan(names, prefix);
        found = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["matches"] = static_cast<double>(found);
}

void BM_RawRead(benchmark::State& state) {
    const std::string base = platform::JoinPath(ProgramFolder(static_cast<int>(state.range(0))), "Base");
    std::vector<std::string> files;
    for (int k = 0; k < kDanKindCount; ++k) files.push_back(platform::JoinPath(base, InfoOf(static_cast<DanKind>(k)).fileName));
    std::vector<char> buffer;
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const std::string& f : files) {
            std::ifstream in(f, std::ios::binary);
            in.seekg(0, std::ios::end);
            buffer.resize(static_cast<std::size_t>(in.tellg()));
            in.seekg(0);
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            bytes += buffer.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}

// --- the program's paths -----------------------------------------------------------------------

void BM_LoadAllBases(benchmark::State& state) {
    const std::string folder = ProgramFolder(static_cast<int>(state.range(0)));
    int count = 0;
    for (auto _ : state) {
        CRecordStore store;
        store.LoadAllBases(folder);
        count = store.GetTranzCount();
        benchmark::DoNotOptimize(count);
        state.PauseTiming();  // freeing is not loading
        store.FreeAll();
        state.ResumeTiming();
    }
    state.counters["tranz"] = count;
}

void BM_Start(benchmark::State& state) {
    const std::string& folder = ProgramFolder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto w = StartProgram(folder);
        state.PauseTiming();
        w.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The start as the program makes it (first paint first): from the window's creation to its
// first paint; the databases' loading that follows is not timed, but waited for before the next.
void BM_StartFirstPaint(benchmark::State& state) {
    const std::string& folder = ProgramFolder(static_cast<int>(state.range(0)));
    PrepareUserStore();
    for (auto _ : state) {
        platform::SetCurrentDirectory(folder);
        platform::SetProgramFolder(folder);
        auto w = std::make_unique<MainWindow>(MainWindow::Creation::FirstPaintFirst);
        w->show();
        w->view()->repaint();
        state.PauseTiming();
        while (!w->IsCreationComplete()) QApplication::processEvents();
        w.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_StartPageMouseMove(benchmark::State& state) {
    auto w = StartProgram(ProgramFolder(static_cast<int>(state.range(0))));
    ViewWidget* view = w->view();
    const QPointF points[2] = {QPointF(300, 200), QPointF(872, 642)};
    int k = 0;
    for (auto _ : state) {
        const QPointF at = points[k++ & 1];
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        view->repaint();  // the paint the move asks for, now
    }
    if (w->cview().m_screen != kScreenStart) state.SkipWithError("left the start page");
}

// The handbook opened in a started program: its bar shown with the transistors chosen.
struct OpenHandbook {
    explicit OpenHandbook(int records) : window(StartProgram(ProgramFolder(records))) {
        // Leave the start page with a click on its entry, then open the handbook.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(872, 642), window->view()->mapToGlobal(QPointF(872, 642)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(872, 642), window->view()->mapToGlobal(QPointF(872, 642)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window->view(), &press);
        QApplication::sendEvent(window->view(), &release);
        QApplication::processEvents();
        window->RunCommand(204);
        QApplication::processEvents();
        widget = dynamic_cast<HandbookBarWidget*>(window->handbookBar()->widget());
    }
    HandbookBar& bar() { return window->frame().handbookBar(); }
    int CategoryRow(int category) {
        const std::string& name = window->frame().handbookNames().CategoryName(category);
        const auto& items = bar().categories().Items();
        return static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
    }
    std::unique_ptr<MainWindow> window;
    HandbookBarWidget* widget = nullptr;
};

// A letter typed into the empty search field: the bar's logic alone, or the widget's path with
// the refill of the element list.
void BM_Keystroke(benchmark::State& state, const std::string& text, bool withList) {
    OpenHandbook h(static_cast<int>(state.range(0)));
    if (!h.widget || h.bar().category() != 2) {
        state.SkipWithError("the handbook did not open on the transistors");
        return;
    }
    const QString typed = QString::fromStdString(text);
    for (auto _ : state) {
        if (withList) {
            h.widget->searchField()->setText(typed);
        } else {
            h.bar().SetSearchText(text);
        }
        state.PauseTiming();
        if (withList) h.widget->searchField()->clear();
        else h.bar().SetSearchText("");
        state.ResumeTiming();
    }
    h.bar().SetSearchText(text);
    state.counters["matches"] = h.bar().elements().Count();
}

// From the diodes to the transistors with a pick in the category list.
void BM_CategoryChange(benchmark::State& state, bool withList) {
    OpenHandbook h(static_cast<int>(state.range(0)));
    if (!h.widget) {
        state.SkipWithError("the handbook did not open");
        return;
    }
    QListView* list = h.widget->categoryList();
    const int transistors = h.CategoryRow(2), diodes = h.CategoryRow(3);
    for (auto _ : state) {
        if (withList) list->setCurrentIndex(list->model()->index(transistors, 0));
        else h.bar().OnSelChangeCategory(transistors);
        state.PauseTiming();
        if (withList) list->setCurrentIndex(list->model()->index(diodes, 0));
        else h.bar().OnSelChangeCategory(diodes);
        state.ResumeTiming();
    }
    if (h.bar().category() != 3) state.SkipWithError("the category did not change");
}

// --- the merge ---------------------------------------------------------------------------------

// An own installation with a 100,000-record Tranz.dan and another one whose Tranz.dan holds
// `incoming` records of another seed (names partly the same, as two collections share them).
// The own picture folders are the staged ones; the other installation has none, so the merge
// looks each picture up and copies nothing.
struct MergeFolders {
    fs::path root;
    platform::Bytes ownBytes;
    fs::path ownFile, chosen;
};

constexpr int kMergeOwnRecords = 100000;

const MergeFolders& MergeSetup(int incoming) {
    static std::map<int, MergeFolders> made;
    auto& m = made[incoming];
    if (!m.root.empty()) return m;
    m.root = fs::temp_directory_path() / ("ralvik_bench_merge_" + std::to_string(::getpid()) + "_" + std::to_string(incoming));
    fs::remove_all(m.root);
    fs::create_directories(m.root / "own" / "Base");
    for (const char* sub : {"Korpus", "Pin", "Time", "Func"}) {
        fs::create_directory_symlink(fs::path(kStage) / sub, m.root / "own" / sub);
        fs::create_directories(m.root / "old" / sub);
    }
    fs::create_directories(m.root / "old" / "Base");
    m.ownFile = m.root / "own" / "Base" / "Tranz.dan";
    m.chosen = m.root / "old" / "Base" / "Tranz.dan";
    WriteTranz(m.ownFile.string(), kMergeOwnRecords);
    WriteTranz(m.chosen.string(), incoming, 7);
    m.ownBytes = *platform::ReadFileBytes(m.ownFile.string());
    Generated().push_back(m.root);
    return m;
}

void BM_Merge(benchmark::State& state) {
    const MergeFolders& m = MergeSetup(static_cast<int>(state.range(0)));
    std::size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();  // the own database as the program holds it before the merge
        platform::SaveFileAtomic(m.ownFile.string(), m.ownBytes);
        CRecordStore store;
        LoadDanFile(m.ownFile.string(), store.Tranz());
        int count = store.Tranz().count;
        CDatabaseMerge merge(store);
        merge.viewCount = [&](DanKind) -> int& { return count; };
        merge.SetProgramFolder((m.root / "own").string());
        merge.SetChoice("SPECIFIC_DAN_TRANZ", m.chosen.string(), m.chosen.filename().string());
        merge.SourceFolderFromPath();
        merge.SetPictureFolders();
        state.ResumeTiming();
        benchmark::DoNotOptimize(merge.MergeChosen());
        added = merge.entries().size();
        state.PauseTiming();  // freeing is not merging
        store.FreeAll();
        merge.ClearMergeLists();
        state.ResumeTiming();
    }
    state.counters["added"] = static_cast<double>(added);
}

// The reference: the bytes the merge wrote, written again through the atomic save.
void BM_MergeWrite(benchmark::State& state) {
    const MergeFolders& m = MergeSetup(static_cast<int>(state.range(0)));
    CRecordStore store;
    LoadDanFile(m.ownFile.string(), store.Tranz());
    int count = store.Tranz().count;
    CDatabaseMerge merge(store);
    merge.viewCount = [&](DanKind) -> int& { return count; };
    merge.SetProgramFolder((m.root / "own").string());
    merge.SetChoice("SPECIFIC_DAN_TRANZ", m.chosen.string(), m.chosen.filename().string());
    merge.SourceFolderFromPath();
    merge.SetPictureFolders();
    platform::SaveFileAtomic(m.ownFile.string(), m.ownBytes);
    merge.MergeChosen();
    const platform::Bytes merged = *platform::ReadFileBytes(m.ownFile.string());
    const std::string target = (m.root / "own" / "Base" / "Written.dan").string();
    for (auto _ : state) benchmark::DoNotOptimize(platform::SaveFileAtomic(target, merged));
    state.counters["bytes"] = static_cast<double>(merged.size());
}

// --- ratios --------------------------------------------------------------------------------------

// Collects the time per iteration of every run (the median when repeated) and prints each figure
// beside its reference at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string name = Plain(r.benchmark_name());
            // Seconds per iteration, whatever unit the run reports in.
            const double seconds = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median") m_times[Plain(r.run_name.str())] = seconds;
            } else if (!m_times.count(name) || r.repetitions <= 1) {
                m_times[name] = seconds;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nRatios, figure / reference (medians when repeated):\n");
        const int sizes[] = {10000, 100000, 1000000};
        auto ratio = [&](const std::string& figure, const std::string& reference, const char* goal) {
            const auto f = m_times.find(figure), r = m_times.find(reference);
            if (f == m_times.end() || r == m_times.end() || r->second == 0) return;
            std::printf("  %-44s / %-40s = %7.2f   %s\n", figure.c_str(), reference.c_str(), f->second / r->second, goal);
        };
        for (int n : sizes) {
            const std::string s = "/" + std::to_string(n);
            ratio("BM_Keystroke/K_logic" + s, "BM_PrefixScan/K" + s, "goal <= 2 at 100000");
            ratio("BM_Keystroke/K_with_list" + s, "BM_PrefixScan/K" + s, "goal <= 5 at 100000");
            ratio("BM_Keystroke/2SC12_logic" + s, "BM_PrefixScan/2SC12" + s, "goal <= 2 at 100000");
            ratio("BM_Keystroke/2SC12_with_list" + s, "BM_PrefixScan/2SC12" + s, "goal <= 5 at 100000");
            ratio("BM_CategoryChange/logic" + s, "BM_PrefixScan/all" + s, "");
            ratio("BM_CategoryChange/with_list" + s, "BM_PrefixScan/all" + s, "");
            ratio("BM_StartPageMouseMove" + s, "BM_StartPageMouseMove/0", "goal ~1 at 100000");
            ratio("BM_Start" + s, "BM_Start/0", "created whole");
            ratio("BM_StartFirstPaint" + s, "BM_StartFirstPaint/0", "goal <= 1.5 at 100000");
            ratio("BM_LoadAllBases" + s, "BM_RawRead" + s, "goal <= 10 at 100000");
            ratio("BM_Merge" + s, "BM_MergeWrite" + s, "into 100000 records");
        }
        std::printf("\nPer record (ns/record), by size:\n");
        const char* figures[] = {"BM_Keystroke/K_logic", "BM_Keystroke/K_with_list", "BM_CategoryChange/with_list",
                                 "BM_PrefixScan/all", "BM_Start", "BM_LoadAllBases", "BM_RawRead"};
        for (const char* f : figures) {
            std::printf("  %-30s", f);
            for (int n : sizes) {
                const auto it = m_times.find(std::string(f) + "/" + std::to_string(n));
                if (it != m_times.end()) std::printf("  %8d: %8.1f", n, it->second * 1e9 / n);
            }
            std::printf("\n");
        }
    }

private:
    // The name without the fixed iteration count ("/iterations:200").
    static std::string Plain(std::string name) {
        const auto at = name.find("/iterations:");
        if (at == std::string::npos) return name;
        const auto end = name.find('/', at + 1);
        return name.erase(at, end == std::string::npos ? std::string::npos : end - at);
    }
    std::map<std::string, double> m_times;
};

void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : {10000, 100000, 1000000}) b->Arg(n);
}

// A keystroke or a category change is undone outside the timing before the next one; a fixed
// count keeps the untimed part from running for minutes.
void UndoneSteps(benchmark::internal::Benchmark* b) {
    Sizes(b);
    b->Iterations(200);
}

}  // namespace

BENCHMARK_CAPTURE(BM_PrefixScan, K, std::string("K"))->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PrefixScan, 2SC12, std::string("2SC12"))->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PrefixScan, all, std::string())->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, K_logic, std::string("K"), false)->Apply(UndoneSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, K_with_list, std::string("K"), true)->Apply(UndoneSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, 2SC12_logic, std::string("2SC12"), false)->Apply(UndoneSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, 2SC12_with_list, std::string("2SC12"), true)->Apply(UndoneSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CategoryChange, logic, false)->Apply(UndoneSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CategoryChange, with_list, true)->Apply(UndoneSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartPageMouseMove)->Arg(0)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Start)->Arg(0)->Apply(Sizes)->Unit(benchmark::kMillisecond);
// The untimed loading after each start would otherwise run for minutes at 1,000,000 records.
BENCHMARK(BM_StartFirstPaint)->Arg(0)->Apply(Sizes)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAllBases)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeWrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Merge)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ec;
    for (const fs::path& dir : Generated()) fs::remove_all(dir, ec);
    return 0;
}
