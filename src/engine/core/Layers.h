#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's 32 physics layers by name, and which pairs of them collide.
// Filled from the project settings at start; "Default" is layer 0 until then.
class Layers {
public:
    static constexpr std::uint32_t All = 0xFFFFFFFFu;

    // -1 for a name that is not a layer.
    static int Index(std::string_view name);
    static const std::string& Name(int index);
    static std::uint32_t Mask(std::initializer_list<std::string_view> names);
    // Every layer but "NoRaycast".
    static std::uint32_t Raycast();

    static bool Collide(int a, int b);
    static void SetCollide(int a, int b, bool collide);
    // Changes whenever the table does: copies of it are taken again only then.
    static std::uint64_t Generation();

    // Replaces the table; every pair collides until told otherwise.
    static void Configure(const std::vector<std::string>& names);
    static void Reset();
};

// The project's tags. Objects are "Untagged" unless authored otherwise.
class Tags {
public:
    static bool IsDefined(std::string_view tag);
    static void Configure(const std::vector<std::string>& tags);
    static const std::vector<std::string>& All();
};

} // namespace engine
