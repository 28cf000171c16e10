// Reads arbitrary bytes as an archive stream: strings, counts and numbers in every order.
#include <cstdint>
#include "platform/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ArchiveReader r(data, size);
    while (r.ok() && !r.AtEnd()) {
        const std::uint8_t op = r.ReadByte();
        switch (op % 5) {
            case 0: (void)r.ReadString(); break;
            case 1: (void)r.ReadInt32(); break;
            case 2: (void)r.ReadDouble(); break;
            case 3: { const auto n = r.ReadCount(1); for (int i = 0; i < n && r.ok(); ++i) (void)r.ReadRawString(); break; }
            default: (void)r.ReadUInt16(); break;
        }
    }
    return 0;
}
