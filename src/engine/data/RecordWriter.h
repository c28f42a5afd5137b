#pragma once

#include <string>

namespace engine {

class ListSlot;

// Writes a list of records as compact JSON. Records hold plain values:
// references and authored calls have no stored form.
class RecordWriter {
public:
    static std::string WriteList(ListSlot& records);
};

} // namespace engine
