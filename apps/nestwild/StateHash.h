#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Engine;
} // namespace engine

// A digest of what a seeded run must reproduce exactly: the coins, every
// machine's open and built flags, every purchase zone's paid sum, the hero's
// position to the millimetre and the item count of every collection, active or
// not, in scene order. The determinism test compares it with a committed value;
// Text() is what it digests, so a changed value can be explained line by line.
class StateHash {
public:
    // The state of the scenes that run now.
    static StateHash OfGame(engine::Engine& engine);

    std::uint64_t Value() const;
    // Sixteen hexadecimal digits.
    std::string Hex() const;
    const std::string& Text() const { return _text; }

private:
    void AddLine(const std::string& line);

    std::string _text;
};
