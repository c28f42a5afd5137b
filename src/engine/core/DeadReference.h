#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown by `->` on an empty Ref. The engine catches it at every callback and
// routine boundary and logs one line; game code is expected to test the Ref first.
class DeadReference : public std::runtime_error {
public:
    explicit DeadReference(const std::string& typeName)
        : std::runtime_error("DeadReference: Ref<" + typeName + "> used after its target was destroyed") {}
};

} // namespace engine
