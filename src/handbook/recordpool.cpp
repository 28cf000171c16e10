#include "handbook/recordpool.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace ralvik {
namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;  // aligned to its size: an object finds its block by its address
constexpr std::size_t kHeadBytes = 64;
// A block still being carved from counts this many objects on top of the live ones, so that no
// free brings it to zero before its thread has moved on to another block.
constexpr std::size_t kCarving = std::size_t{1} << 40;

struct BlockHead {
    std::atomic<std::size_t> live;
};
static_assert(sizeof(BlockHead) <= kHeadBytes);

void Drop(std::uint8_t* block, std::size_t n) {
    auto* head = reinterpret_cast<BlockHead*>(block);
    if (head->live.fetch_sub(n, std::memory_order_acq_rel) == n) {
        head->~BlockHead();
        ::operator delete(block, std::align_val_t{kBlockBytes});
    }
}

// The block a thread carves from; handed counts the objects carved from it so far.
struct Carver {
    std::uint8_t* block = nullptr;
    std::size_t used = 0;
    std::size_t handed = 0;
    void Retire() {
        if (block) Drop(block, kCarving - handed);
        block = nullptr;
    }
    ~Carver() { Retire(); }
};

thread_local Carver t_carver;

}  // namespace

void* PoolAllocate(std::size_t size) {
    if (size > kPoolLargest) throw std::bad_alloc();
    size = (size + 7) & ~std::size_t{7};
    if (size == 0) size = 8;
    Carver& c = t_carver;
    if (!c.block || c.used + size > kBlockBytes) {
        c.Retire();
        auto* block = static_cast<std::uint8_t*>(::operator new(kBlockBytes, std::align_val_t{kBlockBytes}));
        new (block) BlockHead{kCarving};
        c.block = block;
        c.used = kHeadBytes;
        c.handed = 0;
    }
    void* object = c.block + c.used;
    c.used += size;
    ++c.handed;
    return object;
}

void PoolFree(void* object) noexcept {
    if (!object) return;
    const auto at = reinterpret_cast<std::uintptr_t>(object);
    Drop(reinterpret_cast<std::uint8_t*>(at & ~std::uintptr_t{kBlockBytes - 1}), 1);
}

}  // namespace ralvik
