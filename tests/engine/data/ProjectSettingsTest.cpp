/*
 * Checks that loading a project's settings fills the layers, tags and collision pairs, for the
 * test assets and for the game's own, and that broken settings come back as errors. Layers and
 * Tags are static state shared by the whole process, so the fixture resets them after each test.
 */
#include "engine/data/ProjectSettings.h"

#include "DataFixture.h"

#include "engine/core/Layers.h"

#include <gtest/gtest.h>

namespace datatest {
namespace {

using engine::Layers;
using engine::ProjectSettings;
using engine::Tags;

class ProjectSettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        Layers::Reset();
        Tags::Configure({});
    }
};

TEST_F(ProjectSettingsTest, LoadsLayersTagsAndTheCollisionMatrix) {
    // The result is only checked for success: the load itself sets the static Layers and Tags read
    // below.
    const auto settings = engine::LoadProjectSettings(TestAssets());
    ASSERT_TRUE(settings) << settings.Error().Text();
    EXPECT_EQ(Layers::Index("Default"), 0);
    EXPECT_EQ(Layers::Index("Item"), 3);
    EXPECT_EQ(Layers::Index("Water"), -1);
    // One ignored pair must work in both orders, and must leave Player against Player colliding.
    EXPECT_FALSE(Layers::Collide(Layers::Index("Player"), Layers::Index("Item")));
    EXPECT_FALSE(Layers::Collide(Layers::Index("Item"), Layers::Index("Player")));
    EXPECT_TRUE(Layers::Collide(Layers::Index("Player"), Layers::Index("Player")));
    EXPECT_TRUE(Tags::IsDefined("Pile"));
    EXPECT_TRUE(Tags::IsDefined("Untagged"));
    EXPECT_FALSE(Tags::IsDefined("Boss"));
}

TEST_F(ProjectSettingsTest, TheGamesOwnSettingsLoad) {
    const auto settings = engine::LoadProjectSettings(NESTWILD_ASSETS_DIR);
    ASSERT_TRUE(settings) << settings.Error().Text();
    const char* layers[] = {"Default", "TransparentFX", "NoRaycast", "Water", "UI", "Player", "Trigger", "Item"};
    // The place in the list is the layer's index, so moving a name fails here even if it is still
    // defined.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Layers::Name(i), layers[i]);
    }
    EXPECT_TRUE(Tags::IsDefined("Player"));
    EXPECT_TRUE(Tags::IsDefined("MainCamera"));
}

TEST_F(ProjectSettingsTest, BrokenSettingsAreErrorsAndChangeNothing) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"layers": ["Player"]})",
         "project.json: /layers: expected up to 32 layer names, the first of them \"Default\""},
        {R"({"tags": ["A", "A"]})", "project.json: /tags/1: 'A' is listed twice"},
        {R"({"tags": [3]})", "project.json: /tags/0: expected a name, got an integer"},
        {R"({"layers": ["Default"], "ignoredCollisions": [["Default", "Water"]]})",
         "project.json: /ignoredCollisions/0/1: unknown layer 'Water'"},
        {R"({"ignoredCollisions": [["Default"]]})",
         "project.json: /ignoredCollisions/0: expected a pair of layer names"},
        {R"({"sortingLayers": []})", "project.json: /sortingLayers: unknown key 'sortingLayers'"},
        {"{\"tags\": [", "project.json:1:11: syntax error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ProjectSettings::Parse("project.json", c.text);
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.Error().Text().find(c.expected), std::string::npos) << parsed.Error().Text();
    }
    // This folder is expected to hold no settings. Item would have index 3 had those of the test
    // assets been applied, so -1 shows that they were not; the check depends on the reset after
    // earlier tests.
    const auto missing = engine::LoadProjectSettings(TestAssets() / "scenes");
    ASSERT_FALSE(missing);
    EXPECT_EQ(Layers::Index("Item"), -1);
}

} // namespace
} // namespace datatest
