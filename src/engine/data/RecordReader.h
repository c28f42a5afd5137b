#pragma once

#include <string>
#include <string_view>

namespace engine {

class ListSlot;

// Reads a JSON array of records into a list (see ParseList in Records.h).
class RecordReader {
public:
    static bool ReadList(std::string_view text, ListSlot& records, std::string* message);
};

} // namespace engine
