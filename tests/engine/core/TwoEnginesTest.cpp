/*
 * Runs two engines side by side in one process and checks that neither sees the other's scene,
 * clock, routines or attachments. The fixture's own engine is the first; the second is owned by
 * the test class, so a test can destroy it early. Pacer components write into one shared journal
 * as their engine's time passes, and StepBoth interleaves the frames, so the order of the entries
 * shows what each engine did and when.
 */
#include "engine/core/Objects.h"
#include "engine/routines/Dispatcher.h"
#include "engine/routines/RoutineWait.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;
using ::testing::ElementsAre;

// Notes every tenth of a second of its own engine's time, with that engine's frame count.
class Pacer : public Component {
public:
    Pacer(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void OnStart() override { StartRoutine(&Pacer::Pace); }

private:
    // The loop has no exit of its own: the routine stays active until its component or engine
    // goes, which the tests read from ActiveCount. The wait follows this engine's scaled time, so
    // steps of 1/20 s give an entry every 2 frames and steps of 1/60 s every 6.
    Routine Pace() {
        for (;;) {
            co_await Seconds(0.1f);
            _journal.push_back(_name + "@" + std::to_string(Time().FrameCount()));
        }
    }

    Journal& _journal;
    std::string _name;
};

// Belongs to no component, so the test hands it to a scheduler through the Dispatcher. The int
// must outlive every frame that engine still runs, because only its address is held here.
Routine CountFrames(int* frames) {
    for (;;) {
        co_await NextFrame();
        ++*frames;
    }
}

// Two engines in one process, each with its own scene, clock and routines,
// stepped in turn at different rates: nothing one does reaches the other.
class TwoEnginesTest : public EngineFixture {
protected:
    Engine& First() { return GetEngine(); }
    Engine& Second() { return *_second; }

    void StepBoth(int firstFrames, int secondFrames) {
        for (int i = 0; i < firstFrames || i < secondFrames; ++i) {
            if (i < firstFrames) {
                First().Frame(1.0f / 60.0f);
            }
            if (i < secondFrames) {
                Second().Frame(1.0f / 20.0f);
            }
        }
    }

    std::unique_ptr<Engine> _second = std::make_unique<Engine>();
    // Destroyed before _second, being declared after it, so a test whose objects or attachments
    // write here while the engine dies must reset _second in its body.
    Journal journal;
};

TEST_F(TwoEnginesTest, EachRunsItsOwnSceneClockAndRoutines) {
    SceneObject& first = CreateObject(First(), "first");
    first.Add<Pacer>(journal, "first");
    SceneObject& second = CreateObject(Second(), "second");
    Pacer& secondPacer = second.Add<Pacer>(journal, "second");
    int dispatched = 0;
    Dispatcher::Run(Second().Scheduler(), &CountFrames, &dispatched);

    StepBoth(13, 5);

    EXPECT_THAT(journal, ElementsAre("second@2", "second@4", "first@6", "first@12"));
    EXPECT_EQ(&secondPacer.GetEngine(), &Second());
    EXPECT_THAT(FindAll<Pacer>(First()), ElementsAre(first.Get<Pacer>()));
    EXPECT_THAT(FindAll<Pacer>(Second()), ElementsAre(&secondPacer));
    EXPECT_EQ(First().Scenes().ActiveScene().RootCount(), 1);
    EXPECT_EQ(Second().Scenes().ActiveScene().RootCount(), 1);
    EXPECT_EQ(First().Scheduler().ActiveCount(), 1);
    EXPECT_EQ(Second().Scheduler().ActiveCount(), 2);
    EXPECT_EQ(dispatched, 4) << "the dispatcher routine counts the second engine's frames only";
}

TEST_F(TwoEnginesTest, TimeScaleDestructionAndTeardownStayInTheirEngine) {
    CreateObject(First(), "first").Add<Pacer>(journal, "first");
    SceneObject& second = CreateObject(Second(), "second");
    second.Add<Pacer>(journal, "second");

    // Half speed turns a 1/20 s step into 0.025 s, so 0.1 s now takes 4 frames instead of 2.
    Second().Time().SetTimeScale(0.5f);
    StepBoth(7, 5);
    EXPECT_THAT(journal, ElementsAre("second@4", "first@6"));
    EXPECT_FLOAT_EQ(First().Time().TimeScale(), 1.0f);

    journal.clear();
    Destroy(second);
    StepBoth(1, 1);
    EXPECT_EQ(Second().Scheduler().ActiveCount(), 0);
    EXPECT_EQ(First().Scheduler().ActiveCount(), 1);

    // The second engine goes away between two frames of the first, which carries on.
    _second.reset();
    // With the 8 frames already run this makes 14, enough to reach first@12 but not first@18.
    for (int i = 0; i < 6; ++i) {
        First().Frame(1.0f / 60.0f);
    }
    EXPECT_THAT(journal, ElementsAre("first@12"));
}

// What a client keeps per engine: made on first use, one per engine, and freed
// with its engine only after the engine's objects, newest first.
TEST_F(TwoEnginesTest, AttachmentsBelongToOneEngineAndOutliveItsObjects) {
    struct Counter {
        int value = 0;
    };
    struct Goodbye {
        Journal* journal = nullptr;
        std::string name;
        ~Goodbye() {
            if (journal != nullptr) {
                journal->push_back(name);
            }
        }
    };
    struct Leaving : Component {
        explicit Leaving(Journal& journal) : journal(journal) {}
        void OnDestroy() override { journal.push_back("object"); }
        Journal& journal;
    };
    EXPECT_EQ(Second().Attachments().Find<Counter>(), nullptr);
    ++First().Attachments().Get<Counter>().value;
    EXPECT_EQ(Second().Attachments().Find<Counter>(), nullptr);
    EXPECT_EQ(&First().Attachments().Get<Counter>(), First().Attachments().Find<Counter>());
    EXPECT_EQ(First().Attachments().Get<Counter>().value, 1);

    // A type of its own, so the engine keeps it beside Goodbye instead of returning the same
    // attachment.
    struct Newer : Goodbye {};
    Goodbye& older = Second().Attachments().Get<Goodbye>();
    Second().Attachments().Get<Counter>();
    Newer& newer = Second().Attachments().Get<Newer>();
    // older is written to after two more attachments were made, so an attachment must not move
    // when others are added.
    older.journal = newer.journal = &journal;
    older.name = "older";
    newer.name = "newer";
    CreateObject(Second(), "leaving").Add<Leaving>(journal);
    _second.reset();

    EXPECT_THAT(journal, ElementsAre("object", "newer", "older"));
}

} // namespace
} // namespace engine::testing
