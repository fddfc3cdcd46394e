// The hand-record reader: closed-room records and result files.
#include <cstdint>
#include <string_view>

#include "records/CVhandRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mb::HandRecordRead out;
    mb::ReadHandRecord(std::string_view(reinterpret_cast<const char*>(data), size), out);
    return 0;
}
