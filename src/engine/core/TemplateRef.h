#pragma once

#include <string>

namespace engine {

// A template by its path under the templates folder ("Items/MoneyItem"); written
// "@Items/MoneyItem" in authored data.
struct TemplateRef {
    std::string path;

    bool Empty() const { return path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

} // namespace engine
