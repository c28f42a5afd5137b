#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/data/RecordReader.h"
#include "engine/data/RecordWriter.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Lists of plain records (structs with their own Reflect) as compact JSON, for
// the preferences store: fields in declaration order, enums as integers.

template <ReflectedRecord R> std::string ToJson(const std::vector<R>& records) {
    // Reflect is not const, but the writer only reads through the slots.
    ListSlotOf<R> slot(const_cast<std::vector<R>&>(records));
    return RecordWriter::WriteList(slot);
}

// Missing fields keep the record's defaults and unknown ones are skipped; a
// type mismatch or a top level that is not an array fails with the reason.
template <ReflectedRecord R> Result<std::vector<R>, std::string> ParseList(std::string_view text) {
    std::vector<R> parsed;
    ListSlotOf<R> slot(parsed);
    if (Result<void, std::string> read = RecordReader::ReadList(text, slot); !read) {
        return Failure(std::move(read).Error());
    }
    return parsed;
}

} // namespace engine
