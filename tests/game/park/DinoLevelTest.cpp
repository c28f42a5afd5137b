#include "park/DinoLevel.h"

#include "park/DinoPlace.h"
#include "park/EggReservoir.h"
#include "park/ParkScene.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/ui/Slider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using nestwild::items::ItemsCollection;
using nestwild::park::DinoLevel;
using nestwild::park::DinoLevelData;
using nestwild::park::DinoPlace;
using nestwild::park::EggReservoir;

namespace nestwild::park {
void PrintTo(const DinoLevelData& data, std::ostream* os) {
    *os << "{" << data.currentLevel << ", " << data.maxFoodLevel << ", " << data.currentFoodLevel << ", "
        << (data.isAdult ? "adult" : "young") << "}";
}
} // namespace nestwild::park

namespace park::testing {
namespace {

using ::testing::ElementsAre;

class DinoLevelTest : public ParkScene {
protected:
    void LoadPlace(const std::string& levelFields = "") {
        root = Load(R"({"objects": [)" + DinoPlaceEntry("dino", levelFields) + "]}").at(0);
        collection = root->Get<ItemsCollection>();
        level = root->Get<DinoLevel>();
        place = root->Get<DinoPlace>();
        slider = root->Child(3).Get<engine::Slider>();
        RunFrames(1);
    }

    // The growth stage shown: the index of the one active model, -1 if none or several.
    int ShownModel() const {
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            if (root->Child(i).ActiveSelf()) {
                shown = shown == -1 ? i : -2;
            }
        }
        return shown < 0 ? -1 : shown;
    }

    bool SliderShown() const { return root->Child(3).ActiveSelf(); }

    engine::SceneObject* root = nullptr;
    ItemsCollection* collection = nullptr;
    DinoLevel* level = nullptr;
    DinoPlace* place = nullptr;
    engine::Slider* slider = nullptr;
};

struct GrowthStep {
    int arrivals;
    int level;
    int model;
    bool adult;
    // The slider afterwards: 0 of `sliderMax`, or hidden when `sliderMax` is 0.
    int sliderMax;
};

// With the defaults: 4 feedings to level 1, then 8, 12 (adult) and 16; the model
// stops at the last stage while the level goes on rising.
TEST_F(DinoLevelTest, FeedingsRaiseTheLevelWithTheLevelUpBeforeTheFeedingAndTheSliderAfter) {
    LoadPlace();
    EXPECT_EQ(ShownModel(), 0);
    EXPECT_EQ(slider->MaxValue(), 4.0f) << "the slider shows the first target on start";
    EXPECT_EQ(place->Type(), nestwild::items::ResourceType::MEAT) << "read from the collection's property";
    std::vector<std::string> calls;
    auto onLevelUp = level->LevelUpAction.Subscribe(
        [&] { calls.push_back("level-up slider " + std::to_string(static_cast<int>(slider->MaxValue()))); });
    auto onFeed = level->FeedAction.Subscribe(
        [&] { calls.push_back("feed slider " + std::to_string(static_cast<int>(slider->MaxValue()))); });
    const engine::ParticleEffect& burst = *root->Child(4).Get<engine::ParticleEffect>();

    const std::vector<GrowthStep> steps{
        {4, 1, 1, false, 8}, {8, 2, 2, false, 12}, {12, 3, 2, true, 0}, {16, 4, 2, true, 0}};
    for (const GrowthStep& step : steps) {
        SCOPED_TRACE("to level " + std::to_string(step.level));
        ArriveMeat(*collection, step.arrivals - 1);
        EXPECT_EQ(level->CurrentLevel(), step.level - 1) << "one feeding short";
        calls.clear();
        ArriveMeat(*collection, 1);
        EXPECT_EQ(level->CurrentLevel(), step.level);
        EXPECT_EQ(place->Level(), step.level);
        EXPECT_EQ(level->GetLevel(), step.model);
        EXPECT_EQ(ShownModel(), step.model);
        EXPECT_EQ(level->IsAdult(), step.adult);
        EXPECT_TRUE(burst.IsPlaying());
        if (step.sliderMax > 0) {
            // The level-up comes first; the slider is refreshed between the two.
            EXPECT_THAT(calls, ElementsAre("level-up slider " + std::to_string(step.sliderMax - 4),
                                           "feed slider " + std::to_string(step.sliderMax)));
            EXPECT_TRUE(SliderShown());
            EXPECT_EQ(slider->Value(), 0.0f);
        } else {
            EXPECT_EQ(calls.size(), 2u);
            EXPECT_FALSE(SliderShown()) << "hidden once adult";
        }
        RunFrames(1);
    }
    ArriveMeat(*collection, 3);
    EXPECT_EQ(level->GetCurrentState(), DinoLevelData(4, 20, 3, true));
}

TEST_F(DinoLevelTest, AFullNestRefusesEveryFeeding) {
    LoadPlace();
    EggReservoir& nest = *root->Get<EggReservoir>();
    nest.AddEgg();
    nest.AddEgg();
    ASSERT_TRUE(nest.IsFull());
    int feedings = 0;
    auto onFeed = level->FeedAction.Subscribe([&] { ++feedings; });
    ArriveMeat(*collection, 6);
    EXPECT_EQ(feedings, 0);
    EXPECT_EQ(level->GetCurrentState(), DinoLevelData(0, 4, 0, false));
    EXPECT_EQ(slider->Value(), 0.0f);

    // One egg taken out makes room, and the dinosaur eats again.
    ASSERT_NE(nest.GetEgg(), nullptr);
    ArriveMeat(*collection, 1);
    EXPECT_EQ(feedings, 1);
    EXPECT_EQ(slider->Value(), 1.0f);
}

// A restore sets the counters only: the dinosaur's own start shows them, so a
// restore after it leaves the slider and the model as they were.
TEST_F(DinoLevelTest, ARestoreRefreshesNeitherSliderNorModel) {
    LoadPlace();
    level->SetCurrentState(DinoLevelData(2, 12, 5, false));
    EXPECT_EQ(level->CurrentLevel(), 2);
    EXPECT_EQ(ShownModel(), 0);
    EXPECT_EQ(slider->MaxValue(), 4.0f);
    ArriveMeat(*collection, 1);
    EXPECT_EQ(slider->MaxValue(), 12.0f);
    EXPECT_EQ(slider->Value(), 6.0f);
    EXPECT_EQ(ShownModel(), 0) << "the model follows level-ups only";
}

TEST_F(DinoLevelTest, AHiddenSliderIsNotWritten) {
    LoadPlace();
    root->Child(3).SetActive(false);
    ArriveMeat(*collection, 2);
    root->Child(3).SetActive(true);
    EXPECT_EQ(slider->Value(), 0.0f);
    ArriveMeat(*collection, 1);
    EXPECT_EQ(slider->Value(), 3.0f);
}

struct RestoreCase {
    std::string name;
    DinoLevelData stored;
    DinoLevelData restored;

    friend void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }
};

class DinoLevelRestoreTest : public DinoLevelTest, public ::testing::WithParamInterface<RestoreCase> {};

// A consistent record comes back exactly; any other is made consistent, never
// left where feeding could not level it up again.
TEST_P(DinoLevelRestoreTest, ARestoredRecordIsMadeConsistent) {
    LoadPlace();
    level->SetCurrentState(GetParam().stored);
    EXPECT_EQ(level->GetCurrentState(), GetParam().restored);
    EXPECT_EQ(level->IsAdult(), GetParam().restored.isAdult);
    level->SetCurrentState(level->GetCurrentState());
    EXPECT_EQ(level->GetCurrentState(), GetParam().restored) << "a round trip changes nothing";

    // The next feeding that reaches the target levels up.
    const DinoLevelData before = level->GetCurrentState();
    ArriveMeat(*collection, before.maxFoodLevel - before.currentFoodLevel);
    EXPECT_EQ(level->CurrentLevel(), before.currentLevel + 1);
}

INSTANTIATE_TEST_SUITE_P(Records, DinoLevelRestoreTest,
                         ::testing::Values(RestoreCase{"New", {0, 4, 0, false}, {0, 4, 0, false}},
                                           RestoreCase{"Growing", {1, 8, 7, false}, {1, 8, 7, false}},
                                           RestoreCase{"Adult", {3, 16, 2, true}, {3, 16, 2, true}},
                                           RestoreCase{"FoodAtTheTarget", {1, 8, 8, false}, {1, 8, 7, false}},
                                           RestoreCase{"FoodPastTheTarget", {0, 4, 30, false}, {0, 4, 3, false}},
                                           RestoreCase{"NegativeFood", {1, 8, -3, false}, {1, 8, 0, false}},
                                           RestoreCase{"NoTarget", {2, 0, 0, false}, {2, 1, 0, false}},
                                           RestoreCase{"NegativeLevel", {-2, 4, 1, false}, {0, 4, 1, false}},
                                           RestoreCase{"AdultFlagOnAYoungLevel", {1, 8, 0, true}, {1, 8, 0, false}},
                                           RestoreCase{
                                               "AdultLevelWithoutTheFlag", {5, 24, 0, false}, {5, 24, 0, true}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DinoLevelTest, TheGrowthStageIsTheLevelWithinTheStages) {
    LoadPlace(R"(, "_maxLevels": 2)");
    level->SetCurrentState(DinoLevelData(7, 4, 0, true));
    EXPECT_EQ(level->CurrentLevel(), 7);
    EXPECT_EQ(level->GetLevel(), 1);
    EXPECT_EQ(place->Level(), 7);
}

} // namespace
} // namespace park::testing
