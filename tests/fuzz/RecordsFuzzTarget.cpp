// Stored record lists from the fuzzer through the record parser. A list the
// parser takes must write back and read again to the very same text: a stored
// record that changes on its way through a save is progress lost.

#include "engine/data/EnumNames.h"
#include "engine/data/Records.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace recordsfuzz {

enum class Kind { BOX, MEAT, GRASS };

} // namespace recordsfuzz

template <> struct engine::EnumNames<recordsfuzz::Kind> {
    static constexpr std::array<std::string_view, 3> names{"BOX", "MEAT", "GRASS"};
};

namespace recordsfuzz {

struct Slot {
    std::string name;
    int count = 0;
    Kind kind = Kind::BOX;
    glm::vec3 offset{0.0f};

    void Reflect(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("count", count);
        v.Field("kind", kind);
        v.Field("offset", offset);
    }
};

// Every kind of field a stored record may hold, nested lists included.
struct Record {
    std::string name = "stack";
    int count = 1;
    float weight = 1.5f;
    bool open = false;
    Kind kind = Kind::BOX;
    std::vector<int> levels;
    std::vector<Slot> slots;

    void Reflect(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("count", count);
        v.Field("weight", weight);
        v.Field("open", open);
        v.Field("kind", kind);
        v.Field("levels", levels);
        v.Field("slots", slots);
    }
};

} // namespace recordsfuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<recordsfuzz::Record> records;
    std::string message;
    if (!engine::ParseList(text, records, &message)) {
        return 0;
    }
    const std::string written = engine::ToJson(records);
    std::vector<recordsfuzz::Record> again;
    if (!engine::ParseList(written, again) || engine::ToJson(again) != written) {
        __builtin_trap();
    }
    return 0;
}
