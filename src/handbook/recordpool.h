// Room for the records of the handbook's databases.
//
// A load makes a database's records by the thousand and they mostly go together, so each thread
// carves them side by side from blocks of its own instead of one allocation apiece. A block goes
// back when the last object carved from it has gone; room in it is not reused before then. Any
// thread may free an object.
#pragma once
#include <cstddef>

namespace ralvik {

// Room for an object of size bytes (at most kPoolLargest), aligned to 8 bytes.
void* PoolAllocate(std::size_t size);
// Gives back the room of an object from PoolAllocate; nullptr does nothing.
void PoolFree(void* object) noexcept;

inline constexpr std::size_t kPoolLargest = 1024;

}  // namespace ralvik
