#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The ids a reference may name, by plan position. Overrides on a template
// instance look in the instance first, then in the file around it.
struct IdScope {
    std::map<std::string, int, std::less<>> ids;
    const IdScope* outer = nullptr;

    // -1 when no scope in the chain has the id.
    int Find(std::string_view id) const {
        for (const IdScope* scope = this; scope != nullptr; scope = scope->outer) {
            if (auto it = scope->ids.find(id); it != scope->ids.end()) {
                return it->second;
            }
        }
        return -1;
    }
};

} // namespace engine
