/*
 * Checks the provider that turns an asset path into a scene object, using the real HUD asset. The
 * overloads differ only in placement: no parent, no parent but a given position, or under a given
 * parent. A path it can't find gives null and an error in the log.
 */
#include "services/AssetProvider.h"

#include "services/AssetPath.h"
#include "support/GameFixture.h"
#include "support/SavedGameVariables.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using nestwild::services::AssetPath;
using nestwild::services::AssetProvider;

namespace {

class AssetProviderTest : public game::testing::GameFixture {
protected:
    // The HUD's coin counter takes the game variables on creation.
    void SetUp() override {
        GameFixture::SetUp();
        // Built here and not in a constructor, since it needs the engine and so has to wait for
        // the base SetUp; the optional makes that delay possible.
        assets.emplace(GetEngine());
        game::testing::RegisterSavedGameVariables(GetEngine());
    }

    std::optional<AssetProvider> assets;
};

TEST_F(AssetProviderTest, EachOverloadPlacesTheInstanceItsOwnWay) {
    engine::SceneObject* own = assets->Instantiate(AssetPath::HudPath);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Name(), "Hud");
    EXPECT_EQ(own->Parent(), nullptr);

    engine::SceneObject* placed = assets->Instantiate(AssetPath::HudPath, glm::vec3(1.0f, 2.0f, 3.0f));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Parent(), nullptr);
    EXPECT_EQ(placed->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));

    engine::SceneObject& holder = Create("Holder");
    holder.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    engine::SceneObject* child = assets->Instantiate(AssetPath::HudPath, holder.GetTransform());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Parent(), &holder);
    // Position() is in world space: the holder stands at x = 5 and the child adds no offset of its
    // own, so it ends up at (5, 0, 0).
    EXPECT_EQ(child->GetTransform().Position(), glm::vec3(5.0f, 0.0f, 0.0f));
}

TEST_F(AssetProviderTest, AnUnknownPathGivesNullAndOneErrorNamingIt) {
    EXPECT_EQ(assets->Instantiate("Items/NoSuchItem"), nullptr);
    std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // Only the path is looked for, so the wording around it may change freely.
    EXPECT_NE(errors[0].find("Items/NoSuchItem"), std::string::npos) << errors[0];
}

} // namespace
