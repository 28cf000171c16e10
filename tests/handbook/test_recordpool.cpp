// Records are carved side by side from blocks per thread (recordpool.h): room handed out must
// never overlap, survive the carving thread and the freeing of its neighbours, and be given back
// from any thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "handbook/records.h"
#include "handbook/recordpool.h"

using namespace ralvik;

namespace {

// Enough records for many blocks, each with a text of its own.
std::vector<std::unique_ptr<PinoutRecord>> MakeRecords(int n, const std::string& prefix) {
    std::vector<std::unique_ptr<PinoutRecord>> v;
    for (int i = 0; i < n; ++i) {
        auto r = std::make_unique<PinoutRecord>();
        (*r)[PinoutRecord::kName] = prefix + std::to_string(i);
        v.push_back(std::move(r));
    }
    return v;
}

void ExpectNames(const std::vector<std::unique_ptr<PinoutRecord>>& v, const std::string& prefix, int step = 1) {
    for (std::size_t i = 0; i < v.size(); i += static_cast<std::size_t>(step)) {
        if (!v[i]) continue;
        ASSERT_EQ(v[i]->Name(), prefix + std::to_string(i)) << i;
    }
}

TEST(RecordPool, RoomNeverOverlapsAndKeepsEightByteAlignment) {
    struct Span {
        std::uintptr_t at;
        std::size_t size;
    };
    std::vector<Span> spans;
    std::vector<void*> objects;
    for (std::size_t i = 0; i < 20000; ++i) {
        const std::size_t size = 1 + (i * 37) % 200;  // odd sizes among them
        void* p = PoolAllocate(size);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 8, 0u);
        spans.push_back({reinterpret_cast<std::uintptr_t>(p), size});
        objects.push_back(p);
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.at < b.at; });
    for (std::size_t i = 1; i < spans.size(); ++i) ASSERT_GE(spans[i].at, spans[i - 1].at + spans[i - 1].size);
    for (void* p : objects) PoolFree(p);
    PoolFree(nullptr);
}

TEST(RecordPool, RecordsOutliveTheirThreadAndGoFromAnother) {
    std::vector<std::unique_ptr<PinoutRecord>> made;
    std::thread([&] { made = MakeRecords(30000, "a"); }).join();  // its last block still in use
    // Every other one freed here, then new ones made here among the rest: the rest stay whole.
    for (std::size_t i = 0; i < made.size(); i += 2) made[i].reset();
    auto mine = MakeRecords(30000, "b");
    ExpectNames(made, "a");
    ExpectNames(mine, "b");
    // The rest freed by a third thread while this one makes more.
    std::thread freeing([&] { made.clear(); });
    auto more = MakeRecords(30000, "c");
    freeing.join();
    ExpectNames(mine, "b");
    ExpectNames(more, "c");
}

TEST(RecordPool, ThreadsMakingAndFreeingAtOnceKeepEveryRecordWhole) {
    std::vector<std::thread> threads;
    std::vector<char> whole(4, 0);  // one byte per thread: no shared word
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &whole] {
            const std::string prefix = "t" + std::to_string(t) + "-";
            bool ok = true;
            for (int round = 0; round < 5 && ok; ++round) {
                auto v = MakeRecords(5000, prefix);
                for (std::size_t i = 0; i < v.size() && ok; ++i) ok = v[i]->Name() == prefix + std::to_string(i);
            }
            whole[static_cast<std::size_t>(t)] = ok ? 1 : 0;
        });
    for (auto& th : threads) th.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(whole[static_cast<std::size_t>(t)], 1) << t;
}

}  // namespace
