/*
 * Follows a run frame by frame and turns it into per-second samples and one-time milestones, which
 * Write saves as JSON at the end. After each frame the coin counter is hooked up if needed, then
 * the machines are counted into a Progress, and that same Progress feeds both the milestone lines
 * and the sample, so the two agree. Time is the count of frames times the frame length, not a
 * clock. Finish belongs after the last AfterFrame and before Write, or an unfinished last second
 * is missing from the file.
 */
#include "AutoplayRecord.h"

#include "characters/Character.h"
#include "characters/Player.h"
#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "machines/Machine.h"
#include "machines/StartMoney.h"
#include "park/Paddock.h"
#include "park/ResourceRecycler.h"
#include "services/AllServices.h"
#include "services/IGameVariables.h"
#include "services/ISaveLoadService.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace {

using nestwild::characters::Character;
using nestwild::characters::Player;
using nestwild::items::Item;
using nestwild::machines::Machine;
using nestwild::machines::StartMoney;
using nestwild::park::Paddock;
using nestwild::park::ResourceRecycler;
using nestwild::services::AllServices;
using nestwild::services::IGameVariables;
using nestwild::services::ISaveLoadService;

// Two decimals, always with a point: the report reads these back.
std::string TwoDecimals(double seconds) {
    char buffer[32];
    auto [end, status] = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 2);
    return status == std::errc() ? std::string(buffer, end) : std::string("0.00");
}

// No save service, no stored key and a stored 0 all mean not collected yet.
bool StartMoneyCollected(engine::Engine& engine) {
    ISaveLoadService* save = AllServices::Of(engine).Single<ISaveLoadService>();
    int collected = 0;
    return save != nullptr && save->TryLoadInt(StartMoney::IsStartMoneyCollectedSaveKey, collected) && collected != 0;
}

// A recycler has made food: its output holds what only it puts there.
bool FoodMade(engine::Engine& engine) {
    // This sees only what lies in the outputs right now, so it is asked after every frame until
    // the first yes, which the caller keeps.
    for (const ResourceRecycler* recycler : engine::FindAll<ResourceRecycler>(engine)) {
        const nestwild::items::ItemsCollection* food = recycler->RecycledCollection();
        if (food != nullptr && food->Count() > 0) {
            return true;
        }
    }
    return false;
}

// Walkers other than the hero: the park's visitors (and, once there are any,
// its assistants).
int Visitors(engine::Engine& engine) {
    int visitors = 0;
    for (const Character* character : engine::FindAll<Character>(engine)) {
        visitors += character->Owner().GetInParents<Player>() == nullptr ? 1 : 0;
    }
    return visitors;
}

// The dinosaur places of every paddock in the park.
// The places of every paddock, into `places`.
void DinosaurPlaces(const std::vector<Paddock*>& paddocks, std::vector<const Machine*>& places) {
    // Refilled on each call, since these are raw pointers; places whose machine is gone are left
    // out.
    places.clear();
    for (const Paddock* paddock : paddocks) {
        for (const engine::Ref<Machine>& place : paddock->GetDinoPlaces()) {
            if (const Machine* alive = place.Get()) {
                places.push_back(alive);
            }
        }
    }
}

} // namespace

// The frame time is a divisor and must be above zero. A frame of 1/60 s gives 60 frames per
// second; one of 3 s would round to 0, and the lower bound of 1 keeps the modulo and division by
// this number valid.
AutoplayRecord::AutoplayRecord(std::ostream& out, float frameTime)
    : _out(out), _frameTime(frameTime), _framesPerSecond(std::max(1, static_cast<int>(std::lround(1.0f / frameTime)))) {
}

void AutoplayRecord::AfterFrame(engine::Engine& engine, bool idle) {
    // Counted first, so a milestone in the very first frame is timed at the end of that frame, not
    // at 0.
    ++_frames;
    FollowCoins(engine);
    _idleFrames += idle ? 1 : 0;
    const Progress progress = CheckMilestones(engine);
    if (_frames % _framesPerSecond == 0) {
        TakeSample(engine, progress);
    }
}

void AutoplayRecord::Finish(engine::Engine& engine) {
    // On a whole second AfterFrame has already taken the sample, and a second one would repeat it.
    // A run without frames adds nothing either.
    if (_frames % _framesPerSecond != 0) {
        TakeSample(engine, CheckMilestones(engine));
    }
}

void AutoplayRecord::FollowCoins(engine::Engine& engine) {
    if (_coinsSubscription.Connected()) {
        return;
    }
    // The counters exist once the game has started its services.
    IGameVariables* variables = AllServices::Of(engine).Single<IGameVariables>();
    if (variables == nullptr) {
        return;
    }
    // The coins held at this moment are the baseline and count as neither earned nor spent.
    _lastCoins = variables->CoinsCount();
    // With 10 coins known, a change to 4 adds 6 to the spent total, and a later change to 15 adds
    // 11 to the earned one. The handler holds this object's address, so the record must stay where
    // it is while subscribed.
    _coinsSubscription = variables->ChangeCoinsCountEvent.Subscribe([this](int coins) {
        (coins > _lastCoins ? _earned : _spent) += std::abs(coins - _lastCoins);
        _lastCoins = coins;
    });
}

AutoplayRecord::Progress AutoplayRecord::CheckMilestones(engine::Engine& engine) {
    Progress progress;
    // Stays 0 until FollowCoins has found the counters, which is why AfterFrame calls that first.
    progress.coins = _lastCoins;
    // Every frame: the lists keep their memory from one frame to the next.
    engine::FindAll(engine, _machines);
    engine::FindAll(engine, _paddocks);
    DinosaurPlaces(_paddocks, _dinosaurPlaces);
    const std::vector<Machine*>& machines = _machines;
    const std::vector<const Machine*>& dinosaurPlaces = _dinosaurPlaces;
    progress.machines = static_cast<int>(machines.size());
    for (const Machine* machine : machines) {
        const bool dinosaurPlace =
            std::find(dinosaurPlaces.begin(), dinosaurPlaces.end(), machine) != dinosaurPlaces.end();
        // With five machines, two of them closed dinosaur places, three count toward completion,
        // while the printed total remains five.
        const bool counts = !dinosaurPlace || machine->IsOpen();
        progress.built += machine->IsCreated() ? 1 : 0;
        progress.toComplete += counts ? 1 : 0;
        progress.builtToComplete += counts && machine->IsCreated() ? 1 : 0;
        progress.dinosaurHatched = progress.dinosaurHatched || (dinosaurPlace && machine->IsCreated());
    }
    if (!ReachedBefore(StartMoneyMilestone, _startMoneyReached) && StartMoneyCollected(engine)) {
        Reach(StartMoneyMilestone, progress);
    }
    if (!ReachedBefore(RecyclerMilestone, _recyclerReached) && FoodMade(engine)) {
        Reach(RecyclerMilestone, progress);
    }
    for (const Machine* machine : machines) {
        // The list of answered machines spares a name search per frame. Of two machines with the
        // same name only the first built gets a milestone; the other is just marked as answered.
        if (machine->IsCreated() && !Answered(*machine)) {
            const std::string& name = machine->Owner().Name();
            if (!Reached(name)) {
                Reach(name, progress);
            }
            _answeredMachines.emplace_back(machine);
        }
    }
    if (!ReachedBefore(FirstDinosaurMilestone, _firstDinosaurReached) && progress.dinosaurHatched) {
        Reach(FirstDinosaurMilestone, progress);
    }
    // Without the check for zero, a scene that has no machines yet would be complete at once, as 0
    // equals 0. Once set, the flag stays, even if another place opens later.
    if (!_parkComplete && progress.toComplete > 0 && progress.builtToComplete == progress.toComplete) {
        _parkComplete = true;
        Reach(ParkCompleteMilestone, progress);
    }
    return progress;
}

bool AutoplayRecord::Reached(std::string_view name) const {
    return std::find(_reached.begin(), _reached.end(), name) != _reached.end();
}

bool AutoplayRecord::ReachedBefore(std::string_view name, bool& known) const {
    // Once known is true the search through the names is skipped.
    known = known || Reached(name);
    return known;
}

bool AutoplayRecord::Answered(const Machine& machine) const {
    const engine::Ref<const Machine> ref(machine);
    return std::find(_answeredMachines.begin(), _answeredMachines.end(), ref) != _answeredMachines.end();
}

// Doesn't look for duplicates: callers ask first whether the name was reached. Frame 741 at 1/60 s
// gives t=12.35s.
void AutoplayRecord::Reach(const std::string& name, const Progress& progress) {
    const double seconds = static_cast<double>(_frames) * _frameTime;
    _reached.push_back(name);
    _milestones.push_back({name, seconds, progress.coins, progress.built});
    _out << "milestone " << name << " t=" << TwoDecimals(seconds) << "s coins=" << progress.coins
         << " built=" << progress.built << "/" << progress.machines << "\n";
    _out.flush();
}

void AutoplayRecord::TakeSample(engine::Engine& engine, const Progress& progress) {
    Sample sample;
    // Rounds up: at 60 frames per second, frame 120 closes second 2, and a run ending at frame 90
    // also gives 2.
    sample.second = static_cast<int>((_frames + _framesPerSecond - 1) / _framesPerSecond);
    sample.coins = progress.coins;
    sample.earned = _earned;
    sample.spent = _spent;
    sample.built = progress.built;
    sample.items = static_cast<int>(engine::FindAll<Item>(engine).size());
    sample.visitors = Visitors(engine);
    sample.idleFrames = _idleFrames;
    _samples.push_back(sample);
    // Idle frames start again with each sample, whereas earned and spent are running totals since
    // the subscription.
    _idleFrames = 0;
}

engine::Result<void, std::string> AutoplayRecord::Write(const std::string& path) const {
    nlohmann::json timeline = nlohmann::json::array();
    for (const Sample& sample : _samples) {
        // Each sample is a bare array whose meaning lies in the order alone, so reordering these
        // values breaks whatever reads the file.
        timeline.push_back({sample.second, sample.coins, sample.earned, sample.spent, sample.built, sample.items,
                            sample.visitors, sample.idleFrames});
    }
    nlohmann::json milestones = nlohmann::json::array();
    for (const Milestone& milestone : _milestones) {
        milestones.push_back({{"name", milestone.name},
                              {"seconds", milestone.seconds},
                              {"coins", milestone.coins},
                              {"built", milestone.built}});
    }
    const nlohmann::json record = {
        {"framesPerSecond", _framesPerSecond}, {"timeline", timeline}, {"milestones", milestones}};
    const std::string partial = path + ".partial";
    {
        // The inner block closes the stream before the rename, so buffered text is not still
        // waiting when the file gets its final name.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << record.dump() << "\n";
        if (!file) {
            return engine::Failure("--timeline " + path + ": cannot be written");
        }
    }
    // With an error_code the rename reports failure as a result, like the write above, instead of
    // throwing.
    std::error_code renameError;
    std::filesystem::rename(partial, path, renameError);
    if (renameError) {
        return engine::Failure("--timeline " + path + ": " + renameError.message());
    }
    return {};
}
