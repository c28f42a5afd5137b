#include "park/Car.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "park/FoodChainFixture.h"

#include "engine/core/Transform.h"
#include "engine/events/Subscription.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <vector>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;

namespace {

// A car with a six-box cargo between a stop at the origin and a refill point 16 m
// along x, with the default stays and ride on a linear curve. A sixteenth of a
// second per frame: the stay at the stop is 32 frames, a ride 64, each frame of a
// ride a quarter metre.
class CarTest : public park::testing::FoodChainFixture {
protected:
    static constexpr int FramesPerSecond = 16;

    void SetUp() override {
        FoodChainFixture::SetUp();
        SetFrameTime(1.0f / FramesPerSecond);
    }

    // The load frame is frame 0; the car's cycle starts there.
    void Build() {
        LoadScene(R"({"objects": [
            {"name": "Stop", "id": "stop", "position": [0, 0, 0]},
            {"name": "Refill", "id": "refill", "position": [16, 0, 0], "rotation": [0, 180, 0]},
            {"name": "Car", "id": "car", "rotation": [0, 90, 0], "components": [
                {"type": "ManualResourceCreator"},
                {"type": "Car", "_stopPoint": "#stop/Transform", "_refillPoint": "#refill/Transform",
                 "_curve": "linear", "_itemsCollection": "#cargo/ItemsCollection",
                 "_creator": "#car/ManualResourceCreator"}],
             "children": [{"name": "Cargo", "id": "cargo", "components": [{"type": "ItemsCollection", "_size": 6}]}]}
        ]})");
        _made = Cargo().ItemRegisteredEvent.Subscribe([this](Item&) { ++made; });
    }

    // Runs until the given frame (counted from the load frame) is done.
    void RunUntilFrame(int frame) {
        RunFrames(frame - _frame);
        _frame = frame;
    }
    static int AtSecond(float seconds) { return static_cast<int>(seconds * FramesPerSecond); }

    ItemsCollection& Cargo() { return Get<ItemsCollection>("Cargo"); }
    glm::vec3 CarAt() { return Find("Car").GetTransform().Position(); }

    // Carriers take `count` boxes away.
    void Unload(int count) {
        for (int taken = 0; taken < count; ++taken) {
            Item* box = Head(Cargo());
            ASSERT_NE(box, nullptr);
            Cargo().RemoveItem(*box);
            box->Dispose();
        }
    }

    int made = 0;

private:
    int _frame = 0;
    engine::Subscription _made;
};

TEST_F(CarTest, OneCycleWithTheDefaultsTakesTwentyFiveSecondsAndBringsTheCargoBackFull) {
    Build();
    EXPECT_EQ(Cargo().Count(), 6) << "loaded on start";
    const engine::Quaternion rotation = Find("Car").GetTransform().Rotation();
    Unload(6);

    RunUntilFrame(AtSecond(2.0f) - 1);
    park::testing::ExpectNear(CarAt(), {0.0f, 0.0f, 0.0f});
    RunUntilFrame(AtSecond(2.0f));
    park::testing::ExpectNear(CarAt(), {0.25f, 0.0f, 0.0f}); // the first frame of the ride moves
    RunUntilFrame(AtSecond(6.0f) - 1);
    park::testing::ExpectNear(CarAt(), {16.0f, 0.0f, 0.0f});

    RunUntilFrame(AtSecond(21.0f) - 1);
    park::testing::ExpectNear(CarAt(), {16.0f, 0.0f, 0.0f});
    EXPECT_EQ(Cargo().Count(), 0) << "refilled only after the stay at the refill point";
    RunUntilFrame(AtSecond(21.0f));
    EXPECT_EQ(Cargo().Count(), 6);
    EXPECT_EQ(made, 6);
    park::testing::ExpectNear(CarAt(), {15.75f, 0.0f, 0.0f});

    RunUntilFrame(AtSecond(25.0f) - 1);
    park::testing::ExpectNear(CarAt(), {0.0f, 0.0f, 0.0f});
    RunUntilFrame(AtSecond(27.0f) - 1);
    park::testing::ExpectNear(CarAt(), {0.0f, 0.0f, 0.0f});
    RunUntilFrame(AtSecond(27.0f));
    EXPECT_FLOAT_EQ(CarAt().x, 0.25f) << "the next cycle leaves 25 s after the first";
    EXPECT_TRUE(engine::Approximately(Find("Car").GetTransform().Rotation(), rotation)) << "riding never turns the car";
}

TEST_F(CarTest, ACargoThatStillHoldsBoxesGetsOnlyTheMissingOnes) {
    Build();
    Unload(3);
    std::vector<Item*> kept;
    for (const engine::Ref<Item>& box : Cargo().GetEnumerator(false)) {
        kept.push_back(box.Get());
    }
    made = 0;
    RunUntilFrame(AtSecond(21.0f));
    EXPECT_EQ(Cargo().Count(), 6);
    EXPECT_EQ(made, 3);
    for (Item* box : kept) {
        EXPECT_TRUE(Cargo().Contains(*box));
    }
}

TEST_F(CarTest, ARideFollowsEndPointsThatMoveAndEndsExactlyOnTheEndPoint) {
    Build();
    RunUntilFrame(AtSecond(4.0f) - 1); // half way out
    park::testing::ExpectNear(CarAt(), {8.0f, 0.0f, 0.0f});
    Find("Stop").GetTransform().SetPosition({0.0f, 0.0f, -16.0f});
    Find("Refill").GetTransform().SetPosition({16.0f, 0.0f, 16.0f});
    RunUntilFrame(AtSecond(4.0f));
    park::testing::ExpectNear(CarAt(), {8.25f, 0.0f, 0.5f}); // 33/64 between where the points stand now
    RunUntilFrame(AtSecond(6.0f));
    EXPECT_EQ(CarAt(), glm::vec3(16.0f, 0.0f, 16.0f));
}

} // namespace
