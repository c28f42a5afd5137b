/*
 * Turns the state of a running game into lines of text and hashes that text. OfGame walks the
 * scenes once for each kind of component and appends a line for what it finds; Value folds the
 * collected text into 64 bits each time it is called, and Hex prints that number. The order of the
 * walks and the wording of the lines are part of the digest, so changing either changes the value
 * for the same game.
 */
#include "StateHash.h"

#include "characters/Player.h"
#include "items/ItemsCollection.h"
#include "machines/Machine.h"
#include "machines/MachineActivator.h"
#include "services/AllServices.h"
#include "services/IGameVariables.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <cstdio>

namespace {

using nestwild::characters::Player;
using nestwild::items::ItemsCollection;
using nestwild::machines::Machine;
using nestwild::machines::MachineActivator;
using nestwild::services::AllServices;
using nestwild::services::IGameVariables;

// Millimetres, so that float noise below that never changes the digest.
long long Millimetres(float metres) {
    // Widened to double first, so the product is not rounded to float. An integer has no negative
    // zero: -0.0004 and 0.0004 both give 0.
    return std::llround(static_cast<double>(metres) * 1000.0);
}

// T cannot be deduced from a lambda, so callers name it.
template <class T> void ForEachComponent(engine::Engine& engine, const std::function<void(const T&)>& visit) {
    engine::ForEachRoot(engine, [&](engine::SceneObject& root) {
        for (const T* component : root.GetAllInChildren<T>(true)) {
            visit(*component);
        }
    });
}

} // namespace

StateHash StateHash::OfGame(engine::Engine& engine) {
    StateHash hash;
    const IGameVariables* variables = AllServices::Of(engine).Single<IGameVariables>();
    // Without the variables service the line is still written, as "coins 0".
    hash.AddLine("coins " + std::to_string(variables != nullptr ? variables->CoinsCount() : 0));
    ForEachComponent<Machine>(engine, [&](const Machine& machine) {
        // to_string turns each flag into 0 or 1, as in "open=1 created=0".
        hash.AddLine("machine " + machine.Owner().Name() + " open=" + std::to_string(machine.IsOpen()) +
                     " created=" + std::to_string(machine.IsCreated()));
    });
    ForEachComponent<MachineActivator>(engine, [&](const MachineActivator& activator) {
        hash.AddLine("paid " + activator.Owner().Name() + " " + std::to_string(activator.CurrentSum()));
    });
    ForEachComponent<Player>(engine, [&](const Player& hero) {
        const glm::vec3 position = hero.GetTransform().Position();
        hash.AddLine("hero " + std::to_string(Millimetres(position.x)) + " " + std::to_string(Millimetres(position.y)) +
                     " " + std::to_string(Millimetres(position.z)));
    });
    ForEachComponent<ItemsCollection>(engine, [&](const ItemsCollection& collection) {
        hash.AddLine("items " + collection.Owner().Name() + " " + std::to_string(collection.Count()));
    });
    return hash;
}

// The newline keeps neighbouring lines apart: "ab" then "c" must not hash like "a" then "bc".
void StateHash::AddLine(const std::string& line) {
    _text += line;
    _text += '\n';
}

// FNV-1a: tiny, stable across compilers and runs, plenty for a regression check.
std::uint64_t StateHash::Value() const {
    std::uint64_t value = 0xcbf29ce484222325ULL;
    for (const char c : _text) {
        // Without the cast a byte such as 0xE9 would be sign-extended where char is signed, and
        // the digest would differ between platforms.
        value ^= static_cast<unsigned char>(c);
        value *= 0x100000001b3ULL;
    }
    return value;
}

std::string StateHash::Hex() const {
    // Sixteen digits and the terminator; %016llx keeps leading zeros, so the length is fixed.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(Value()));
    return digits;
}
