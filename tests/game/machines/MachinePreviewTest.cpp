#include "machines/MachinePreview.h"

#include "ChainScene.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using chain::testing::ChainScene;

// A preview of machine M's opening; the stick and the preview camera are plain
// scene objects, the camera authored switched off.
class MachinePreviewTest : public ChainScene {
protected:
    void Build() {
        LoadObjects(R"({"name": "Stick", "components": [{"type": "Joystick"}]}, )" + MachineObject("M") + R"(,
            {"name": "PreviewCamera", "id": "previewCamera", "active": false, "components": [
                {"type": "Camera", "depth": 5}]},
            {"name": "Preview", "components": [{"type": "MachinePreview", "_machine": "#M/Machine",
                "_camera": "#previewCamera", "_previewAction": "OPEN"}]})");
        RunFrames(1);
    }

    bool StickOn() { return Root("Stick").ActiveSelf(); }
    bool CameraOn() { return Root("PreviewCamera").ActiveSelf(); }
};

TEST_F(MachinePreviewTest, AnOpeningInTheFirstSecondsShowsNothing) {
    Build();
    RunSeconds(2.0f);
    MachineNamed("M").OpenMachine();
    RunSeconds(3.0f);
    EXPECT_TRUE(StickOn());
    EXPECT_FALSE(CameraOn());
}

TEST_F(MachinePreviewTest, AnOpeningInPlayShowsTheCameraWhileTheStickIsOff) {
    Build();
    RunSeconds(4.0f);
    MachineNamed("M").OpenMachine();
    EXPECT_FALSE(StickOn()) << "the hero stops at once";
    EXPECT_FALSE(CameraOn());

    RunSeconds(0.9f);
    EXPECT_FALSE(CameraOn());
    RunSeconds(0.2f);
    EXPECT_TRUE(CameraOn()) << "after the 1 s delay";
    EXPECT_FALSE(StickOn());

    RunSeconds(1.3f);
    EXPECT_TRUE(CameraOn());
    RunSeconds(0.3f);
    EXPECT_FALSE(CameraOn()) << "after the 1.5 s view";
    EXPECT_TRUE(StickOn());
}

// The preview's object or its camera going with the machine mid-preview: the
// hero gets the stick back either way, and nothing fails on the way.
class MachinePreviewCutShortTest : public MachinePreviewTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MachinePreviewCutShortTest, GivesTheStickBack) {
    Build();
    RunSeconds(4.0f);
    MachineNamed("M").OpenMachine();
    RunSeconds(1.2f);
    ASSERT_FALSE(StickOn());
    engine::Destroy(Root(GetParam()));
    RunSeconds(2.0f);
    EXPECT_TRUE(StickOn());
    EXPECT_TRUE(TakeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(DestroyedObject, MachinePreviewCutShortTest, ::testing::Values("Preview", "PreviewCamera"));

} // namespace
