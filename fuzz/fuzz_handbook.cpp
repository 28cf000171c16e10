// Reads arbitrary bytes as each of the twelve handbook databases. A file that reads must write
// back to bytes that read again to the same database (idempotent round trip); nothing may crash
// or allocate from an untrusted count.
#include <cstdint>
#include <cstdlib>

#include "handbook/danfile.h"

namespace {

template <class Record>
void Exercise(const platform::Bytes& bytes) {
    ralvik::DanDatabase<Record> db;
    if (ralvik::ReadDanBytes(bytes, db) == ralvik::DanReadResult::Ok) {
        const platform::Bytes once = ralvik::WriteDanBytes(db);
        ralvik::DanDatabase<Record> again;
        if (ralvik::ReadDanBytes(once, again) != ralvik::DanReadResult::Ok) std::abort();
        if (ralvik::WriteDanBytes(again) != once) std::abort();
    }
    std::vector<std::unique_ptr<Record>> list;
    ralvik::DanHeader header;
    (void)ralvik::ReadDanRecordsInto(bytes, list, header, /*oldLayout=*/true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::Bytes bytes(data, data + size);
    Exercise<ralvik::TransistorRecord>(bytes);
    Exercise<ralvik::DiodeRecord>(bytes);
    Exercise<ralvik::ZenerRecord>(bytes);
    Exercise<ralvik::VaricapRecord>(bytes);
    Exercise<ralvik::RegulatorRecord>(bytes);
    Exercise<ralvik::PackageRecord>(bytes);
    Exercise<ralvik::FuseHolderRecord>(bytes);
    Exercise<ralvik::OptocouplerRecord>(bytes);
    Exercise<ralvik::PhotoElementRecord>(bytes);
    Exercise<ralvik::MicrocircuitRecord>(bytes);
    Exercise<ralvik::PinoutRecord>(bytes);
    Exercise<ralvik::SwitchRecord>(bytes);
    return 0;
}
