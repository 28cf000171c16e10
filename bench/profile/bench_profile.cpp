// Reading a language file: a file of 100,000 keys in one section (about 2 MB), parsed from
// memory and read key by key from disk. The parse is linear in the keys; it must stay far
// below the 0.1 s that would show at start-up.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "i18n/viewtexts.h"
#include "platform/files.h"
#include "platform/profile.h"

namespace {

std::string LargeLanguageFile(int keys) {
    std::string text = "[MAIN]\n";
    for (int i = 0; i < keys; ++i) text += "text_" + std::to_string(i) + "=Текст номер " + std::to_string(i) + "\n";
    text += "[MESSAGEBOX]\nattention=Внимание\n";
    return text;
}

void BM_ParseLargeFile(benchmark::State& state) {
    const std::string text = LargeLanguageFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto file = platform::ProfileFile::Parse(text);
        benchmark::DoNotOptimize(file.Get("messagebox", "ATTENTION"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLargeFile)->Arg(100000)->Unit(benchmark::kMillisecond);

// What a start does: many single-key reads of the same file on disk.
void BM_ReadKeysFromDisk(benchmark::State& state) {
    const std::string path = "/tmp/ralvik-bench-profile-" + std::to_string(::getpid()) + ".lng";
    platform::SaveFileAtomic(path, LargeLanguageFile(100000));
    // An installed file, not one written a moment ago (those are parsed at every read).
    const struct timespec dayAgo[2] = {{::time(nullptr) - 86400, 0}, {::time(nullptr) - 86400, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), dayAgo, 0);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::GetPrivateProfileString("MAIN", "text_" + std::to_string(i++ % 100000), "", 260, path));
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadKeysFromDisk)->Unit(benchmark::kMicrosecond);

// The texts the start reads from the shipped Russian language file: the view's table, the
// handbook names and the frame's prompts and tooltips.
void BM_StartTexts(benchmark::State& state) {
    const std::string path = std::string(RALVIK_STAGE_DIR) + "/LANGUAGE/Russian.lng";
    for (auto _ : state) {
        ralvik::ViewTextTable view;
        view.Load(path);
        ralvik::HandbookNameTable names;
        benchmark::DoNotOptimize(ralvik::LoadHandbookBarTexts(path, names));
        ralvik::FrameTextTable frame;
        ralvik::LoadStatusPromptsAndTooltips(path, frame);
        benchmark::DoNotOptimize(view.Text("attention"));
    }
}
BENCHMARK(BM_StartTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
