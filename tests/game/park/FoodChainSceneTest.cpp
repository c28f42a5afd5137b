#include "boot/SliceScene.h"
#include "items/Item.h"
#include "items/ItemTaker.h"
#include "items/ItemsCollection.h"
#include "items/ResourceTypeProperty.h"
#include "park/Car.h"
#include "park/ResourceRecycler.h"
#include "support/SceneLookup.h"

#include "engine/core/Time.h"
#include "engine/events/Subscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::ResourceType;
using nestwild::items::ResourceTypeProperty;
using nestwild::park::Car;
using nestwild::park::ResourceRecycler;

namespace {

// The real game scene of a player who has built the meat recycler: the hero
// fetches boxes from the delivery car and hands them to the recycler, all through
// the scripted thumb.
class FoodChainSceneTest : public slice::testing::SliceScene {
protected:
    void SetUp() override {
        SliceScene::SetUp();
        Preferences().SetInt("Machine_MeatRecyclerIsOpen", 1);
        Preferences().SetInt("Machine_MeatRecyclerIsCreated", 1);
    }

    static engine::SceneObject& Named(engine::SceneObject& root, const std::string& name) {
        engine::SceneObject* found = game::testing::FindNamedBelow(root, name);
        if (found == nullptr) {
            throw std::runtime_error("no object named " + name + " under " + root.Name());
        }
        return *found;
    }

    // Where an assistant stands to hand boxes over: the first child of the
    // object two levels below the recycler that carries its item taker.
    static engine::Vector3 StandPointOf(const ResourceRecycler& recycler) {
        const engine::SceneObject& machine = recycler.Owner();
        for (int i = 0; i < machine.ChildCount(); ++i) {
            const engine::SceneObject& child = machine.Child(i);
            for (int j = 0; j < child.ChildCount(); ++j) {
                const engine::SceneObject& taker = child.Child(j);
                if (taker.Get<nestwild::items::ItemTaker>() != nullptr) {
                    return taker.Child(0).GetTransform().Position();
                }
            }
        }
        throw std::runtime_error("the recycler has no taker two levels below it");
    }

    static int BoxesIn(const ItemsCollection& collection) {
        int boxes = 0;
        for (const engine::Ref<Item>& item : collection.GetEnumerator(false)) {
            const auto* type = item ? item->GetProperty<ResourceTypeProperty>() : nullptr;
            boxes += type != nullptr && type->Type() == ResourceType::BOX ? 1 : 0;
        }
        return boxes;
    }

    // Keeps an eye on the car every frame: when it leaves its stop and comes back.
    void WatchCar() {
        Car* car = engine::FindFirst<Car>(GetEngine());
        ASSERT_NE(car, nullptr);
        carObject = &car->Owner();
        cargo = car->Owner().GetInChildren<ItemsCollection>();
        ASSERT_NE(cargo, nullptr);
        stop = carObject->GetTransform().Position();
        _madeBoxes = cargo->ItemRegisteredEvent.Subscribe([this](Item&) { ++boxesMade; });
        _carWatch = engine::EveryFrame(GetEngine(), [this] {
            const bool atStop = carObject->GetTransform().Position() == stop;
            if (atStop != _carAtStop) {
                (atStop ? returns : departures).push_back(GetEngine().Time().SinceStart());
                if (atStop) {
                    madeByReturn.push_back(boxesMade);
                    cargoAtReturn.push_back(cargo->Count());
                }
            }
            _carAtStop = atStop;
        });
    }

    engine::SceneObject* carObject = nullptr;
    ItemsCollection* cargo = nullptr;
    engine::Vector3 stop{};
    std::vector<double> departures;
    std::vector<double> returns;
    std::vector<int> madeByReturn;
    std::vector<int> cargoAtReturn;
    int boxesMade = 0;

private:
    bool _carAtStop = true;
    engine::Subscription _madeBoxes;
    engine::Subscription _carWatch;
};

TEST_F(FoodChainSceneTest, BoxesFromTheCarBecomeMeatOnePerRecycleTimeUntilTheOutputIsFull) {
    Boot();
    WatchCar();
    ResourceRecycler* recycler = engine::FindFirst<ResourceRecycler>(GetEngine());
    ASSERT_NE(recycler, nullptr) << "the built recycler runs from the start";
    auto& stack = *Named(hero->Owner(), "Stack").Get<ItemsCollection>();
    auto& intake = *Named(recycler->Owner(), "Taker").Get<ItemsCollection>();
    auto& output = *Named(recycler->Owner(), "Output").Get<ItemsCollection>();
    engine::SceneObject& panel = Named(recycler->Owner(), "Panel");
    const engine::Image& fill = *Named(panel, "Fill").Get<engine::Image>();

    std::vector<double> meatMade;
    const engine::Subscription made =
        output.ItemRegisteredEvent.Subscribe([&](Item&) { meatMade.push_back(GetEngine().Time().SinceStart()); });
    // The panel reads the progress once a frame, before the recycling moves it on.
    int followed = 0;
    int strayed = 0;
    bool panelFullyShown = false;
    float lastProgress = 0.0f;
    bool wasActive = false;
    const engine::Subscription watch = engine::AfterEveryFrame(GetEngine(), [&] {
        if (wasActive && recycler->IsActive()) {
            (fill.FillAmount() == lastProgress ? followed : strayed) += 1;
            panelFullyShown = panelFullyShown || engine::UiGroup::AlphaOf(panel) == 1.0f;
        }
        wasActive = recycler->IsActive();
        lastProgress = recycler->Progress();
    });

    // The car left before the hero could get there: it waits beside the stop.
    // The car's cargo is solid: the hero stops short of it and takes from there.
    ASSERT_TRUE(WalkTo(stop + engine::Vector3{-2.5f, 0.0f, 0.0f}, 0.4f));
    ASSERT_TRUE(RunUntil([&] { return BoxesIn(stack) == stack.Size(); }, 30.0f)) << "the hero got no boxes";
    ASSERT_EQ(returns.size(), 1u);
    EXPECT_EQ(cargo->Count(), 6 - stack.Size());

    ASSERT_TRUE(WalkTo(StandPointOf(*recycler), 0.3f));
    ASSERT_TRUE(RunUntil([&] { return output.IsFull() && !recycler->IsActive(); }, 30.0f));
    ASSERT_EQ(meatMade.size(), 4u) << "four meats fill the output";
    // Each: the box flies in (0.4 s), the recycle time runs (3 s), and the next
    // box is taken in the following frame.
    for (std::size_t i = 1; i < meatMade.size(); ++i) {
        EXPECT_NEAR(meatMade[i] - meatMade[i - 1], 3.4 + 1.5 * Frame, 1.5 * Frame) << i;
    }
    EXPECT_EQ(BoxesIn(stack), 0);
    EXPECT_EQ(intake.Count(), 1) << "the fifth box waits";
    EXPECT_GT(followed, 4 * 3 * 60);
    EXPECT_EQ(strayed, 0);
    EXPECT_TRUE(panelFullyShown);

    RunFrames(static_cast<int>(2.0f / Frame));
    EXPECT_FALSE(recycler->IsActive()) << "a full output takes no box";
    EXPECT_EQ(intake.Count(), 1);
    EXPECT_EQ(meatMade.size(), 4u);
    EXPECT_FALSE(panel.ActiveSelf());

    // The car comes back every 25 s, with only what was taken made again.
    ASSERT_TRUE(RunUntil([&] { return returns.size() >= 2; }, 40.0f));
    ASSERT_GE(departures.size(), 2u);
    EXPECT_NEAR(returns[0] - departures[0], 23.0 - Frame, 0.5 * Frame);
    EXPECT_NEAR(departures[1] - departures[0], 25.0, 0.5 * Frame);
    EXPECT_EQ(madeByReturn[1] - madeByReturn[0], stack.Size());
    EXPECT_EQ(cargoAtReturn[1], 6);
}

} // namespace
