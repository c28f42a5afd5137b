/*
 * Tests how Ref behaves over the life of its target: valid until the object is really freed, then
 * empty, while still comparing equal to its copies. It also covers casts through a Ref and what
 * the engine does when a hook follows a dead one. Destruction is deferred, so the tests run a
 * frame after Destroy before they expect an empty Ref.
 */
#include "engine/core/Ref.h"

#include "engine/core/Objects.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual int Greet() const = 0;
};

class Greeter : public Component, public IGreeter {
public:
    int Greet() const override { return 7; }
};

class Reader : public Component {
public:
    Ref<Greeter> target;
    int reads = 0;
    void OnUpdate() override {
        // Counted before the dereference, so a call that throws is counted too.
        ++reads;
        target->Greet();
    }
};

class RefTest : public EngineFixture {};

TEST_F(RefTest, ReadsEmptyAfterDestructionAndKeepsItsIdentity) {
    SceneObject& object = Create("greeter");
    Ref<Greeter> ref(object.Add<Greeter>());
    Ref<Greeter> copy = ref;
    Ref<IGreeter> asInterface(object.Get<IGreeter>());

    EXPECT_TRUE(ref);
    EXPECT_EQ(asInterface->Greet(), 7);
    Destroy(object);
    // Destroy only marks the object; the Ref empties during the next frame.
    EXPECT_TRUE(ref) << "freed only in step 10";
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(asInterface);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(ref, copy) << "identity survives the target";
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->Greet(), DeadReference);
}

TEST_F(RefTest, ReusedSlotDoesNotReviveAStaleRef) {
    SceneObject& first = Create("first");
    Ref<SceneObject> stale(first);
    Destroy(first);
    RunFrames(1);
    // Created after the first object is freed, so the engine may reuse its slot; the old Ref must
    // not match the newcomer.
    SceneObject& second = Create("second");
    Ref<SceneObject> fresh(second);
    EXPECT_FALSE(stale);
    EXPECT_TRUE(fresh);
    EXPECT_NE(stale, fresh);
}

TEST_F(RefTest, CheckedDowncastAnswersEmptyForAnotherType) {
    SceneObject& object = Create("greeter");
    Ref<Object> anything(object.Add<Greeter>());
    EXPECT_TRUE(anything.As<Greeter>());
    EXPECT_TRUE(anything.As<IGreeter>());
    EXPECT_FALSE(anything.As<Reader>());
    // Casting an empty Ref gives another empty Ref rather than an error.
    EXPECT_FALSE(Ref<Object>().As<Greeter>());
}

TEST_F(RefTest, DeadReferenceInAHookEndsOnlyThatCallWithOneErrorLine) {
    SceneObject& greeter = Create("greeter");
    Reader& reader = Create("reader").Add<Reader>();
    Reader& healthy = Create("healthy").Add<Reader>();
    reader.target = &greeter.Add<Greeter>();
    healthy.target = &Create("other").Add<Greeter>();
    RunFrames(1);
    Destroy(greeter);
    // The target still lives through the update of the first of these frames, so only the second
    // one throws. That gives one error and 1 + 2 = 3 reads for both readers.
    RunFrames(2);

    std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << "the frame after the target died";
    EXPECT_NE(errors[0].find("Reader.OnUpdate"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Greeter"), std::string::npos) << errors[0];
    EXPECT_EQ(healthy.reads, 3);
    EXPECT_EQ(reader.reads, 3) << "the failing reader keeps being called";
}

} // namespace
} // namespace engine::testing
