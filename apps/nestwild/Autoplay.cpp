#include "Autoplay.h"

#include "characters/Player.h"
#include "items/Item.h"
#include "items/ItemGiver.h"
#include "items/ItemTaker.h"
#include "items/ItemsCollection.h"
#include "items/MoneyProperty.h"
#include "machines/Machine.h"
#include "machines/MachineActivator.h"
#include "machines/StartMoney.h"
#include "park/Car.h"
#include "park/EggStorage.h"
#include "park/Paddock.h"
#include "park/ResourceRecycler.h"
#include "services/AllServices.h"
#include "services/IGameVariables.h"
#include "services/ISaveLoadService.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Joystick.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <vector>

namespace {

using nestwild::characters::Player;
using nestwild::machines::Machine;

// Where the thumb goes down: low on the screen, where a phone is held.
constexpr engine::Vector2 ThumbOrigin{540.0f, 480.0f};
// Standing on a money pile's edge is enough: the hero takes from a distance.
constexpr float MoneyArrival = 0.8f;
// Inside a zone, well clear of its edges.
constexpr float ZoneArrival = 0.45f;
// Well inside a paddock's fence, where the paddock takes the egg.
constexpr float PaddockArrival = 1.0f;
// Goals are chosen again this often; steering happens every frame.
constexpr int FramesPerDecision = 6;
// While walking, the hero must have covered this much ground every half second,
// or something stands in the way and it walks round it.
constexpr int FramesPerProgressCheck = 30;
constexpr float MinimumProgress = 0.2f;
constexpr int DetourFrames = 40;
// Beside the car's stop, on the side of the recycler, within reach of its cargo.
constexpr float CarWaitDistance = 2.5f;
// The stand point of a recycler's intake is exact; close to it is enough.
constexpr float StandPointArrival = 0.3f;
// The car counts as standing at its stop within this distance.
constexpr float CarAtStop = 0.5f;
// A press that the stick has not taken after this many frames landed on
// something else (the loading curtain): the thumb is lifted and put down again.
constexpr int FramesBeforeRetry = 3;

int Coins(engine::Engine& engine) {
    const nestwild::services::IGameVariables* variables =
        nestwild::services::AllServices::Of(engine).Single<nestwild::services::IGameVariables>();
    return variables != nullptr ? variables->CoinsCount() : 0;
}

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool IsLyingInAGiver(const nestwild::items::Item& item, const std::vector<nestwild::items::ItemGiver*>& givers) {
    for (const nestwild::items::ItemGiver* giver : givers) {
        if (giver->HasItem(item)) {
            return true;
        }
    }
    return false;
}

// The item taker of a recycler, found as assistants find it: on the object two
// levels below the recycler's own.
const nestwild::items::ItemTaker* RecyclerTaker(const nestwild::park::ResourceRecycler& recycler) {
    const engine::SceneObject& machine = recycler.Owner();
    for (int i = 0; i < machine.ChildCount(); ++i) {
        const engine::SceneObject& child = machine.Child(i);
        for (int j = 0; j < child.ChildCount(); ++j) {
            const nestwild::items::ItemTaker* taker = child.Child(j).Get<nestwild::items::ItemTaker>();
            if (taker != nullptr && child.Child(j).ChildCount() > 0) {
                return taker;
            }
        }
    }
    return nullptr;
}

// A paddock with a place waiting for an egg that the hero carries.
bool WantsAnEggOf(const nestwild::park::Paddock& paddock, const nestwild::park::EggStorage& eggs) {
    bool hasEgg = false;
    for (const nestwild::park::EggStorage::EggCount& entry : eggs.Eggs()) {
        hasEgg = hasEgg || (entry.type == paddock.Type() && entry.count > 0);
    }
    if (!hasEgg) {
        return false;
    }
    for (const engine::Ref<Machine>& place : paddock.GetDinoPlaces()) {
        if (place && place->IsOpen() && !place->IsCreated()) {
            return true;
        }
    }
    return false;
}

// What the hero carries is not lying about.
void DropTheHerosGivers(std::vector<nestwild::items::ItemGiver*>& givers) {
    std::erase_if(givers, [](const nestwild::items::ItemGiver* giver) {
        return giver->Owner().GetInParents<nestwild::characters::Player>() != nullptr;
    });
}

} // namespace

Autoplay::Autoplay(engine::Engine& engine, engine::ScriptedInput& input, std::ostream& out)
    : _engine(engine), _input(input), _out(out) {}

const nestwild::characters::Player* Autoplay::Hero() {
    const Player* hero = _hero.Get();
    if (hero == nullptr || !hero->Owner().ActiveInTree()) {
        _hero = engine::FindFirst<Player>(_engine);
        hero = _hero.Get();
    }
    return hero;
}

void Autoplay::BeforeFrame() {
    const Player* hero = Hero();
    _heroFound = hero != nullptr;
    if (hero == nullptr) {
        LiftThumb();
        _goal.reset();
        return;
    }
    const engine::Vector3 position = hero->GetTransform().Position();
    if (_frame % FramesPerDecision == 0) {
        _goal = ChooseGoal(position);
    }
    ++_frame;
    if (_goal && FlatDistance(position, _goal->position) > _goal->arrival) {
        Steer(position, *_goal);
    } else {
        LiftThumb();
    }
}

std::optional<Autoplay::Goal> Autoplay::ChooseGoal(const engine::Vector3& hero) {
    std::optional<Goal> nearest;
    float nearestDistance = 0.0f;
    auto consider = [&](const engine::Vector3& position, float arrival) {
        const float distance = FlatDistance(hero, position);
        if (!nearest || distance < nearestDistance) {
            nearest = Goal{position, arrival};
            nearestDistance = distance;
        }
    };

    engine::FindAll(_engine, _givers);
    DropTheHerosGivers(_givers);
    engine::FindAll(_engine, _money);
    for (const nestwild::items::MoneyProperty* money : _money) {
        const nestwild::items::Item* item = money->Owner().Get<nestwild::items::Item>();
        if (item != nullptr && IsLyingInAGiver(*item, _givers)) {
            consider(money->GetTransform().Position(), MoneyArrival);
        }
    }
    // Only the zones of open machines are active, so these are the ones on offer.
    if (Coins(_engine) > 0) {
        engine::FindAll(_engine, _zones);
        for (const nestwild::machines::MachineActivator* zone : _zones) {
            if (!zone->IsTargetSumReached() && zone->CurrentSum() < zone->Cost()) {
                consider(zone->GetTransform().Position(), ZoneArrival);
            }
        }
    }
    if (const nestwild::park::EggStorage* eggs = _hero ? _hero->Owner().Get<nestwild::park::EggStorage>() : nullptr) {
        engine::FindAll(_engine, _paddocks);
        for (const nestwild::park::Paddock* paddock : _paddocks) {
            if (WantsAnEggOf(*paddock, *eggs)) {
                consider(paddock->GetTransform().Position(), PaddockArrival);
            }
        }
    }
    return nearest ? nearest : FoodChainGoal();
}

std::optional<Autoplay::Goal> Autoplay::FoodChainGoal() const {
    // Only a built recycler is active, so this is the one that works.
    const nestwild::park::ResourceRecycler* recycler = engine::FindFirst<nestwild::park::ResourceRecycler>(_engine);
    const nestwild::items::ItemTaker* intake = recycler != nullptr ? RecyclerTaker(*recycler) : nullptr;
    const nestwild::items::ItemFilter* boxes = intake != nullptr ? intake->Filter() : nullptr;
    const Player* player = _hero.Get();
    if (boxes == nullptr || player == nullptr) {
        return std::nullopt;
    }
    auto* heroGiver = player->Owner().Get<nestwild::items::ItemGiver>();
    const auto* heroStack = player->Owner().Get<nestwild::items::ItemTaker>();
    if (heroGiver == nullptr || heroStack == nullptr) {
        return std::nullopt;
    }
    const bool carrying = heroGiver->GetItem(*boxes) != nullptr;

    const nestwild::park::Car* car = engine::FindFirst<nestwild::park::Car>(_engine);
    const engine::Transform* stop = car != nullptr ? car->StopPoint() : nullptr;
    auto* cargo = car != nullptr ? car->Owner().GetInChildren<nestwild::items::ItemGiver>() : nullptr;
    const bool carWaitsWithBoxes = stop != nullptr && cargo != nullptr &&
                                   FlatDistance(car->GetTransform().Position(), stop->Position()) < CarAtStop &&
                                   cargo->GetItem(*boxes) != nullptr;

    const engine::Vector3 standPoint = intake->Owner().GetTransform().GetChild(0).Position();
    // A load is delivered when the hands are full or the car has nothing more to give.
    if (carrying && (heroStack->IsFull() || !carWaitsWithBoxes)) {
        return Goal{standPoint, StandPointArrival};
    }
    if (stop == nullptr || heroStack->IsFull()) {
        return std::nullopt;
    }
    engine::Vector3 towardsRecycler{standPoint.x - stop->Position().x, 0.0f, standPoint.z - stop->Position().z};
    const float length = std::hypot(towardsRecycler.x, towardsRecycler.z);
    if (length > 1e-4f) {
        towardsRecycler *= CarWaitDistance / length;
    }
    return Goal{stop->Position() + towardsRecycler, MoneyArrival};
}

void Autoplay::Steer(const engine::Vector3& hero, const Goal& goal) {
    if (!_thumbDown) {
        // A new walk: progress counts from here.
        _checkedAt = hero;
        _checkedFrame = _frame;
    }
    engine::Vector3 direction{goal.position.x - hero.x, 0.0f, goal.position.z - hero.z};
    if (Detouring(hero)) {
        // A quarter turn to one side, the other side next time.
        direction = {-direction.z * _detourTurn, 0.0f, direction.x * _detourTurn};
    }
    Push(StickFor(direction));
}

bool Autoplay::Detouring(const engine::Vector3& hero) {
    if (_detourFrames > 0) {
        --_detourFrames;
        return true;
    }
    if (_frame - _checkedFrame >= FramesPerProgressCheck) {
        const bool stuck = _thumbDown && FlatDistance(hero, _checkedAt) < MinimumProgress;
        _checkedAt = hero;
        _checkedFrame = _frame;
        if (stuck) {
            _detourFrames = DetourFrames;
            _detourTurn = -_detourTurn;
            return true;
        }
    }
    return false;
}

engine::Vector2 Autoplay::StickFor(const engine::Vector3& direction) const {
    // The hero walks along the camera's view of the stick: right is the camera's
    // right, up its forward, both flattened onto the ground.
    engine::Vector3 right = engine::Axis::Right;
    engine::Vector3 forward = engine::Axis::Forward;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        right = camera->GetTransform().TransformDirection(engine::Axis::Right);
        forward = camera->GetTransform().TransformDirection(engine::Axis::Forward);
    }
    const float determinant = right.x * forward.z - forward.x * right.z;
    if (std::abs(determinant) < 1e-4f) {
        return {};
    }
    const engine::Vector2 stick{(direction.x * forward.z - forward.x * direction.z) / determinant,
                                (right.x * direction.z - direction.x * right.z) / determinant};
    const float length = std::hypot(stick.x, stick.y);
    return length > 1e-6f ? stick / length : engine::Vector2{};
}

void Autoplay::Push(engine::Vector2 stick) {
    const std::vector<engine::Joystick*>& sticks = engine::Joystick::Enabled();
    const engine::Joystick* joystick = sticks.empty() ? nullptr : sticks.front();
    if (!_thumbDown) {
        _input.PressPointer(ThumbOrigin.x, ThumbOrigin.y);
        _thumbDown = true;
        _framesDownUnheld = 0;
        return;
    }
    if (joystick == nullptr || !joystick->IsHeld()) {
        if (++_framesDownUnheld >= FramesBeforeRetry) {
            LiftThumb();
        }
        return;
    }
    const engine::Vector2 at = ThumbOrigin + stick * joystick->HandleRange();
    _input.MovePointer(at.x, at.y);
}

void Autoplay::LiftThumb() {
    if (_thumbDown) {
        _input.ReleasePointer();
        _thumbDown = false;
    }
}

void Autoplay::AfterFrame() {
    // A little slack: sixty frames of 1/60 s add up to a hair under a second.
    if (_engine.Time().SinceStart() + 1e-6 >= _nextReport) {
        Report();
        _nextReport += ReportEvery;
    }
}

void Autoplay::Report() const {
    int built = 0;
    const std::vector<nestwild::machines::Machine*> machines = engine::FindAll<nestwild::machines::Machine>(_engine);
    for (const nestwild::machines::Machine* machine : machines) {
        built += machine->IsCreated() ? 1 : 0;
    }
    _out << "t=" << std::llround(_nextReport) << "s coins=" << Coins(_engine) << " built=" << built << "/"
         << machines.size() << "\n";
    // Whoever watches the run through a pipe sees each line as it happens.
    _out.flush();
}
