#pragma once

#include "engine/base/Result.h"

#include <string>
#include <string_view>

namespace engine {

class ListSlot;

// Reads a JSON array of records into a list (see ParseList in Records.h).
class RecordReader {
public:
    static Result<void, std::string> ReadList(std::string_view text, ListSlot& records);
};

} // namespace engine
