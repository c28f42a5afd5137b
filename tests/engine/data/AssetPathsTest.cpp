/*
 * Tests where the asset root comes from, how scene and template paths are built from it, and which
 * relative paths are accepted. The root depends on process-wide state, an option and an
 * environment variable, so the fixture puts both back after each test.
 */
#include "engine/data/AssetPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::AssetPaths;

class AssetPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* value = std::getenv("NESTWILD_ASSETS")) {
            // Copied into a string, because the pointer from getenv may not survive the setenv
            // calls in the tests.
            _saved = value;
        }
    }
    void TearDown() override {
        AssetPaths::ClearRoot();
        if (_saved) {
            setenv("NESTWILD_ASSETS", _saved->c_str(), 1);
        } else {
            // The variable was not set before the test, so it is removed rather than left empty.
            unsetenv("NESTWILD_ASSETS");
        }
    }

private:
    std::optional<std::string> _saved;
};

TEST_F(AssetPathsTest, TheOptionWinsOverTheEnvironmentWhichWinsOverTheBuildFolder) {
    unsetenv("NESTWILD_ASSETS");
    EXPECT_EQ(AssetPaths::Root(), std::filesystem::path(NESTWILD_ASSETS_DIR));
    setenv("NESTWILD_ASSETS", "/from/environment", 1);
    EXPECT_EQ(AssetPaths::Root(), std::filesystem::path("/from/environment"));
    AssetPaths::SetRoot("/from/option");
    EXPECT_EQ(AssetPaths::Root(), std::filesystem::path("/from/option"));
    // Clearing the option uncovers the environment value again.
    AssetPaths::ClearRoot();
    EXPECT_EQ(AssetPaths::Root(), std::filesystem::path("/from/environment"));
}

TEST_F(AssetPathsTest, ScenesAndTemplatesHaveTheirFolders) {
    EXPECT_EQ(AssetPaths::ScenePath("/a", "GameScene"), std::filesystem::path("/a/scenes/GameScene.json"));
    EXPECT_EQ(AssetPaths::TemplatePath("/a", "Items/MoneyItem"),
              std::filesystem::path("/a/templates/Items/MoneyItem.json"));
}

TEST_F(AssetPathsTest, OnlyRelativePathsWithoutDotPartsStayInside) {
    // Dots are fine within a name, as in "..b"; only whole "." and ".." parts are refused.
    for (const char* inside : {"MoneyItem", "Items/MoneyItem", "Customers/Visitor.v2", "a/..b/c"}) {
        EXPECT_TRUE(AssetPaths::StaysInside(inside)) << inside;
    }
    // Refused even where the path would resolve inside, as "Items/.." does. Empty parts, drive
    // letters and backslashes are refused too.
    for (const char* outside :
         {"", "/etc/passwd", "../x", "Items/../../x", "Items/..", "./x", "a//b", "a/", "C:/x", "Items\\x"}) {
        EXPECT_FALSE(AssetPaths::StaysInside(outside)) << outside;
    }
}

} // namespace
