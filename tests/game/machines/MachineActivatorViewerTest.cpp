#include "machines/MachineActivatorViewer.h"

#include "machines/PurchaseScene.h"
#include "ui/AbbreviationUtility.h"
#include "ui/BorderArrow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using nestwild::ui::AbbreviationUtility;
using nestwild::ui::BorderArrow;

namespace machines::testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MachineActivatorViewerTest : public PurchaseScene {
protected:
    // The label after each of `frames` frames.
    std::vector<std::string> LabelsOver(const Zone& zone, int frames) {
        std::vector<std::string> labels;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            labels.push_back(zone.label->Text());
        }
        return labels;
    }
};

TEST_F(MachineActivatorViewerTest, ShowsThePriceLeftAndCountsDownAsInstallmentsArrive) {
    Preferences().SetInt("CoinsCount", 5000);
    Restart();
    Zone zone = LoadZone({.cost = 1500});
    engine::SceneObject& hero = LoadHero();
    RunFrames(1);
    EXPECT_EQ(zone.label->Text(), "$1.5k");

    MoveTo(hero, 0.0f);
    std::vector<std::string> labels = LabelsOver(zone, 128);
    EXPECT_EQ(labels.back(), "$0");
    // It counts rather than jumping from installment to installment.
    EXPECT_GT(std::set<std::string>(labels.begin(), labels.end()).size(), 20u);
    // Never back up: every label reads at most what the one before it read.
    for (std::size_t i = 1; i < labels.size(); ++i) {
        EXPECT_LE(AbbreviationUtility::UnabbreviateNumber(labels[i].substr(1)),
                  AbbreviationUtility::UnabbreviateNumber(labels[i - 1].substr(1)))
            << labels[i - 1] << " then " << labels[i];
    }
}

// The count runs linearly over the refresh time (a quarter second, 16 frames)
// and rounds the sum on its way down, so the label never runs ahead of the money.
TEST_F(MachineActivatorViewerTest, CountsLinearlyRoundingThePaidSumDown) {
    Zone zone = LoadZone({.cost = 600, .refresh = 0.25f});
    RunFrames(1);
    ASSERT_EQ(zone.label->Text(), "$600");

    // Paid inside a frame, as installments are: the count takes its first step at once.
    std::vector<std::string> labels;
    RunFrameDoing([&] {
        zone.activator->AddMoney(100);
        labels.push_back(zone.label->Text());
    });
    for (const std::string& label : LabelsOver(zone, 17)) {
        labels.push_back(label);
    }
    EXPECT_THAT(labels, ElementsAre("$594", "$588", "$582", "$575", "$569", "$563", "$557", "$550", "$544", "$538",
                                    "$532", "$525", "$519", "$513", "$507", "$500", "$500", "$500"));
}

// The activator reports its stored sum on its own start, which comes before the
// label's: the label shows that sum at once instead of counting down from its
// "nothing shown" placeholder.
TEST_F(MachineActivatorViewerTest, AStoredSumIsShownAtOnceOnStart) {
    Preferences().SetInt("GateCostCurrentSum", 300);
    Zone zone = LoadZone({.cost = 600, .refresh = 0.25f});
    EXPECT_THAT(LabelsOver(zone, 20), Each(std::string("$300")));
}

TEST_F(MachineActivatorViewerTest, TheArrowIsShownExactlyWhileTheViewerIs) {
    Zone zone = LoadZone({.arrow = true});
    RunFrames(1);
    const std::vector<BorderArrow*> arrows = engine::FindAll<BorderArrow>(GetEngine());
    ASSERT_EQ(arrows.size(), 1u);
    const engine::Ref<BorderArrow> arrow(*arrows[0]);
    EXPECT_EQ(arrow->Target().Get(), &zone.viewer->GetTransform());

    zone.object->SetActive(false);
    EXPECT_FALSE(arrow->Owner().ActiveSelf());
    zone.object->SetActive(true);
    EXPECT_TRUE(arrow->Owner().ActiveSelf());

    engine::Destroy(*zone.object);
    RunFrames(1);
    EXPECT_FALSE(arrow.Alive()) << "it would point at a zone that is gone";
}

TEST_F(MachineActivatorViewerTest, MakesNoArrowUnlessAsked) {
    LoadZone({.arrow = false});
    RunFrames(2);
    EXPECT_THAT(engine::FindAll<BorderArrow>(GetEngine()), IsEmpty());
}

} // namespace
} // namespace machines::testing
