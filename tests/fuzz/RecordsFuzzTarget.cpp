// Stored record lists from the fuzzer through the record parser. A list the
// parser takes must write back and read again to the very same text: a stored
// record that changes on its way through a save is progress lost.

#include "StackRecord.h"

#include "engine/data/Records.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto records = engine::ParseList<datatest::StackRecord>(text);
    if (!records) {
        return 0;
    }
    const std::string written = engine::ToJson(*records);
    const auto again = engine::ParseList<datatest::StackRecord>(written);
    if (!again || engine::ToJson(*again) != written) {
        __builtin_trap();
    }
    return 0;
}
