/*
 * Holds one table of layer names and collision masks and one list of tags, each built on first use
 * and shared by the whole process, not kept per engine. Bit b of mask a says whether layers a and
 * b collide, and SetCollide writes both directions so the order of the arguments does not matter.
 * Changes to the layer table raise a generation number by which holders of a copy can tell it is
 * stale.
 */
#include "engine/core/Layers.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

struct LayerTable {
    std::array<std::string, 32> names;
    std::array<std::uint32_t, 32> collides;
    std::uint64_t generation = 0;

    LayerTable() { Clear(); }
    void Clear() {
        // Counts on rather than restarting, so a cleared table cannot be taken for an earlier one.
        // The constructor comes through here too, so the first number seen is 1.
        ++generation;
        names.fill("");
        names[0] = "Default";
        collides.fill(Layers::All);
    }
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

std::vector<std::string>& TagList() {
    static std::vector<std::string> tags{"Untagged"};
    return tags;
}

} // namespace

int Layers::Index(std::string_view name) {
    const auto& names = Table().names;
    for (int i = 0; i < 32; ++i) {
        // Unnamed slots hold empty strings; without the first test, an empty name would match one
        // of them. With duplicate names the lowest index wins.
        if (!names[i].empty() && names[i] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& Layers::Name(int index) {
    // An index outside 0 to 31 throws std::out_of_range; -1 from Index becomes a huge unsigned
    // value and throws as well.
    return Table().names.at(static_cast<std::size_t>(index));
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        // Unknown names add no bit. Names at layers 0 and 3 give 1 | 8 = 9.
        if (int index = Index(name); index >= 0) {
            mask |= 1u << static_cast<unsigned>(index);
        }
    }
    return mask;
}

std::uint32_t Layers::Raycast() {
    const int noRaycast = Index("NoRaycast");
    return noRaycast < 0 ? All : All & ~(1u << static_cast<unsigned>(noRaycast));
}

bool Layers::Collide(int a, int b) {
    return (Table().collides.at(static_cast<std::size_t>(a)) >> static_cast<unsigned>(b)) & 1u;
}

void Layers::SetCollide(int a, int b, bool collide) {
    ++Table().generation;
    auto& collides = Table().collides;
    const std::uint32_t bitA = 1u << static_cast<unsigned>(a);
    const std::uint32_t bitB = 1u << static_cast<unsigned>(b);
    if (collide) {
        collides.at(static_cast<std::size_t>(a)) |= bitB;
        collides.at(static_cast<std::size_t>(b)) |= bitA;
    } else {
        collides.at(static_cast<std::size_t>(a)) &= ~bitB;
        collides.at(static_cast<std::size_t>(b)) &= ~bitA;
    }
}

std::uint64_t Layers::Generation() {
    return Table().generation;
}

void Layers::Configure(const std::vector<std::string>& names) {
    LayerTable& table = Table();
    table.Clear();
    for (std::size_t i = 0; i < names.size() && i < 32; ++i) {
        // The first name given replaces "Default"; an empty list leaves it in place. Names past
        // the 32nd are ignored.
        table.names[i] = names[i];
    }
}

void Layers::Reset() {
    Table().Clear();
}

bool Tags::IsDefined(std::string_view tag) {
    const auto& tags = TagList();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void Tags::Configure(const std::vector<std::string>& tags) {
    TagList() = {"Untagged"};
    for (const auto& tag : tags) {
        // Drops repeats, including a second "Untagged", which stays first in the list.
        if (!IsDefined(tag)) {
            TagList().push_back(tag);
        }
    }
}

const std::vector<std::string>& Tags::All() {
    return TagList();
}

} // namespace engine
