#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

namespace engine {
class Engine;
class ScriptedInput;
} // namespace engine
namespace nestwild::characters {
class Player;
}
namespace nestwild::park {
class Paddock;
class ResourceRecycler;
} // namespace nestwild::park
namespace nestwild::items {
class ItemGiver;
class MoneyProperty;
} // namespace nestwild::items
namespace nestwild::machines {
class MachineActivator;
}

// A simple player for headless runs. It reads the park through the game's public
// state (the hero, the coins, money lying in givers, open purchase zones, the
// machines) and plays it through the scripted pointer exactly as a thumb on the
// joystick does: it walks to the nearest thing worth doing (money to pick up, an
// open zone it can pay into, a paddock with a free place for an egg it carries),
// stands in a zone until the zone is paid or the coins run out, and prints one
// progress line per 10 simulated seconds: "t=20s coins=35 built=2/5". With
// nothing to pick up or pay for, it works the food chain: boxes from the delivery
// car to a built recycler.
class Autoplay {
public:
    static constexpr double ReportEvery = 10.0;

    Autoplay(engine::Engine& engine, engine::ScriptedInput& input, std::ostream& out);

    // Before each frame: where to go, and the thumb's move for that frame.
    void BeforeFrame();
    // After each frame: the progress line once another 10 s have passed.
    void AfterFrame();
    // The hero is in the park with nothing to pick up and nothing to pay into.
    bool Idle() const { return _heroFound && !_goal; }

private:
    struct Goal {
        engine::Vector3 position{};
        // Close enough: money is taken from a distance, a zone pays while the hero is in it.
        float arrival = 0.5f;
    };

    // The hero found last time while it lives and is active; looked for again only then.
    const nestwild::characters::Player* Hero();
    std::optional<Goal> ChooseGoal(const engine::Vector3& hero);
    // Boxes from the car's stop to the recycler's stand point, a load at a time.
    std::optional<Goal> FoodChainGoal() const;
    void Steer(const engine::Vector3& hero, const Goal& goal);
    // The stick deflection (length 1) that walks the hero along a world direction
    // as the camera sees it.
    engine::Vector2 StickFor(const engine::Vector3& direction) const;
    void Push(engine::Vector2 stick);
    void LiftThumb();
    // True while a detour around something in the way is under way.
    bool Detouring(const engine::Vector3& hero);
    void Report() const;

    engine::Engine& _engine;
    engine::ScriptedInput& _input;
    std::ostream& _out;

    engine::Ref<nestwild::characters::Player> _hero;
    // What the last choice looked through, kept for their memory: a choice every
    // few frames allocates nothing once the park has grown.
    std::vector<nestwild::items::ItemGiver*> _givers;
    std::vector<nestwild::items::MoneyProperty*> _money;
    std::vector<nestwild::machines::MachineActivator*> _zones;
    std::vector<nestwild::park::Paddock*> _paddocks;
    std::optional<Goal> _goal;
    bool _heroFound = false;
    std::int64_t _frame = 0;
    bool _thumbDown = false;
    int _framesDownUnheld = 0;

    // Progress check while walking: where the hero stood at the last check.
    engine::Vector3 _checkedAt{};
    std::int64_t _checkedFrame = 0;
    int _detourFrames = 0;
    float _detourTurn = 1.0f;

    double _nextReport = ReportEvery;
};
