#pragma once

#include "engine/base/Result.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}
namespace nestwild::machines {
class Machine;
}
namespace nestwild::park {
class Paddock;
}

// What an autoplay run went through, for the economy report: a sample of the
// park every simulated second and the moments it first reached a milestone.
// Milestones are printed as they happen, beside the progress lines:
// "milestone Entrance t=12.35s coins=0 built=1/5". They are the start money
// collected ("start-money"), the first food a recycler makes ("recycler"), each
// machine built (named after its object), the first dinosaur hatched in a paddock
// ("first-dinosaur") and "park complete" once every machine is. A paddock's
// dinosaur places count toward the whole park only once they are open: the rest
// wait for eggs or upgrades that a run may never see.
class AutoplayRecord {
public:
    static constexpr const char* StartMoneyMilestone = "start-money";
    static constexpr const char* RecyclerMilestone = "recycler";
    static constexpr const char* FirstDinosaurMilestone = "first-dinosaur";
    static constexpr const char* ParkCompleteMilestone = "park complete";

    struct Sample {
        // The second this sample closes: a shorter last second counts as a whole one.
        int second = 0;
        int coins = 0;
        std::int64_t earned = 0;
        std::int64_t spent = 0;
        int built = 0;
        int items = 0;
        int visitors = 0;
        // Frames of this second in which the player had nothing to pick up and
        // nothing to pay into.
        int idleFrames = 0;
    };

    struct Milestone {
        std::string name;
        double seconds = 0.0;
        int coins = 0;
        int built = 0;
    };

    AutoplayRecord(std::ostream& out, float frameTime);

    // After each frame, with whether the player stood idle through it.
    void AfterFrame(engine::Engine& engine, bool idle);
    // Once the game ends, while it still runs: a run that stopped inside a
    // second (its park complete) keeps that last, shorter second too, so its
    // timeline ends in the state it ended in.
    void Finish(engine::Engine& engine);
    bool ParkComplete() const { return _parkComplete; }

    // The record as JSON, written under a temporary name and renamed, so a
    // reader never sees half of it, or the reason it cannot be.
    engine::Result<void, std::string> Write(const std::string& path) const;

private:
    struct Progress {
        int coins = 0;
        int built = 0;
        int machines = 0;
        // Built, of those that count toward the whole park.
        int builtToComplete = 0;
        int toComplete = 0;
        bool dinosaurHatched = false;
    };

    void FollowCoins(engine::Engine& engine);
    Progress CheckMilestones(engine::Engine& engine);
    bool Reached(std::string_view name) const;
    // The same, the answer kept in `known` once it is yes: a milestone stays reached.
    bool ReachedBefore(std::string_view name, bool& known) const;
    // Whether this machine, built, has had its milestone looked up already.
    bool Answered(const nestwild::machines::Machine& machine) const;
    void Reach(const std::string& name, const Progress& progress);
    void TakeSample(engine::Engine& engine, const Progress& progress);

    std::ostream& _out;
    const float _frameTime;
    std::int64_t _frames = 0;
    int _framesPerSecond = 60;
    int _idleFrames = 0;

    engine::Subscription _coinsSubscription;
    int _lastCoins = 0;
    std::int64_t _earned = 0;
    std::int64_t _spent = 0;

    bool _parkComplete = false;
    std::vector<nestwild::machines::Machine*> _machines;
    std::vector<nestwild::park::Paddock*> _paddocks;
    std::vector<const nestwild::machines::Machine*> _dinosaurPlaces;
    std::vector<std::string> _reached;
    // Asked every frame, so the answers are kept: the fixed milestones once reached,
    // and the built machines whose names were looked up (a machine keeps its name).
    bool _startMoneyReached = false;
    bool _recyclerReached = false;
    bool _firstDinosaurReached = false;
    std::vector<engine::Ref<const nestwild::machines::Machine>> _answeredMachines;
    std::vector<Sample> _samples;
    std::vector<Milestone> _milestones;
};
