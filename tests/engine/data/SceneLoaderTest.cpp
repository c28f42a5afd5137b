/*
 * Loads scenes from the References file and from JSON written in the tests, then checks the
 * objects and components that come out. The first two tests go through LoadSceneNow and look the
 * finished objects up by name among the active scene's roots. The other two call BuildTextHeld
 * with a scene of their own; a successful build leaves its objects asleep, so wiring can be
 * checked before Release wakes them. Expected values in the first two tests mirror the scene file,
 * so the two must change together. On failure an error must come back and no object may stay
 * behind.
 */
#include "engine/data/SceneLoader.h"

#include "DataFixture.h"

#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace datatest {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

class SceneLoaderTest : public DataFixture {
protected:
    // Scans the roots in order and returns the first with this name; children are not searched. A
    // missing name throws, which gtest reports as a failure of that test, so callers can use the
    // reference without a check.
    SceneObject& Root(const std::string& name) {
        for (const auto& root : GetEngine().Scenes().ActiveScene().Roots()) {
            if (root->Name() == name) {
                return *root;
            }
        }
        throw std::runtime_error("no root " + name);
    }
};

TEST_F(SceneLoaderTest, ResolvesReferencesOfEveryForm) {
    const auto loaded = GetEngine().Scenes().LoadSceneNow("References");
    ASSERT_TRUE(loaded) << loaded.Error().Text();
    SceneObject& pile = Root("Pile");
    SceneObject& giverObject = Root("Giver");
    SceneObject& late = Root("Late");
    const auto collections = pile.GetAll<ItemsCollection>();
    // Stops the test here on a wrong count, because collections[0] and collections[1] are read
    // below.
    ASSERT_EQ(collections.size(), 2u);
    auto* giver = giverObject.Get<ItemGiver>();
    ASSERT_NE(giver, nullptr);

    EXPECT_EQ(giver->_itemsCollection.Get(), collections[1]);                    // "#pile/ItemsCollection[1]"
    EXPECT_EQ(giver->_owner.Get(), &pile);                                       // "#pile" for an object field
    // The cast gives the address of the component's IItemsHolder part, which need not equal the
    // address of the component itself.
    EXPECT_EQ(giver->_holder.Get(), static_cast<IItemsHolder*>(collections[0])); // "#pile" for an interface
    EXPECT_EQ(giver->_point.Get(), &pile.GetTransform());                        // "#pile/Transform"
    EXPECT_EQ(giver->_any.Get(), collections[0]);                                // "#pile/ItemsCollection"
    EXPECT_EQ(collections[0]->_stackPoint.Get(), &pile.GetTransform());          // "#pile" for a transform field
    ASSERT_EQ(giver->_points.size(), 3u);
    EXPECT_EQ(giver->_points[0].Get(), &pile.GetTransform());
    EXPECT_EQ(giver->_points[1].Get(), &giverObject.GetTransform());
    // An empty entry keeps its place in the list: the size is still 3 and the third reference
    // tests as false.
    EXPECT_FALSE(giver->_points[2]);

    // "#pile" for a component field, and a reference to an object written later in the file.
    auto* child = giverObject.Child(0).Get<FastGiver>();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->_itemsCollection.Get(), collections[0]);
    EXPECT_EQ(child->_owner.Get(), &late);
}

TEST_F(SceneLoaderTest, SetsValuesOfEveryKindAndTheObjectsOwnKeys) {
    ASSERT_TRUE(GetEngine().Scenes().LoadSceneNow("References"));
    SceneObject& pile = Root("Pile");
    EXPECT_EQ(pile.Tag(), "Pile");
    EXPECT_EQ(pile.Layer(), engine::Layers::Index("Item"));
    EXPECT_TRUE(engine::Approximately(pile.GetTransform().LocalPosition(), {1.0f, 2.0f, 3.0f}));
    // The rotation is compared as a quaternion built from Euler degrees. That goes through
    // trigonometry, so the check allows a small rounding difference.
    EXPECT_TRUE(engine::Approximately(pile.GetTransform().LocalRotation(), engine::EulerDegrees({0.0f, 90.0f, 0.0f})));
    EXPECT_TRUE(engine::Approximately(pile.GetTransform().LocalScale(), {2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(pile.GetAll<ItemsCollection>()[0]->_capacity, 5);

    const auto& giver = *Root("Giver").Get<ItemGiver>();
    EXPECT_FLOAT_EQ(giver._takeCoolDownCoeff, 0.5f);
    EXPECT_EQ(giver._type, ResourceType::MEAT);
    EXPECT_EQ(giver._item.path, "Items/Crate");
    EXPECT_TRUE(engine::Approximately(giver._turn, engine::EulerDegrees({90.0f, 0.0f, 0.0f})));
    // 0.5 and 0.25 have exact float forms, so plain equality is enough here.
    EXPECT_EQ(giver._tint, (engine::Color{1.0f, 0.5f, 0.25f, 1.0f}));
    EXPECT_TRUE(giver._auto);
    EXPECT_EQ(giver._label, "hi");
    EXPECT_EQ(giver._size, glm::vec2(3.0f, 4.0f));
    EXPECT_EQ(giver._curve, engine::Curve::FromKeys({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 3.0f, 0.0f}}));
    ASSERT_EQ(giver._slots.size(), 2u);
    EXPECT_EQ(giver._slots[0].name, "a");
    EXPECT_EQ(giver._slots[0].count, 2);
    EXPECT_EQ(giver._slots[0].type, ResourceType::GRASS);
    EXPECT_EQ(giver._slots[0].offset, glm::vec3(1.0f, 2.0f, 3.0f));
    // A field left out keeps the C++ default, also inside records.
    EXPECT_EQ(giver._slots[1].count, 0);
    EXPECT_EQ(giver._slots[1].type, ResourceType::BOX);

    SceneObject& child = Root("Giver").Child(0);
    EXPECT_FALSE(child.ActiveSelf());
    auto* fast = child.Get<FastGiver>();
    EXPECT_FLOAT_EQ(fast->_boost, 3.0f);
    // FastGiver sets its own _boost, while the cooldown field it shares with ItemGiver reads 1,
    // not the 0.5 set on the parent object's giver.
    EXPECT_FLOAT_EQ(fast->_takeCoolDownCoeff, 1.0f);
}

TEST_F(SceneLoaderTest, WakesObjectsOnlyOnceEveryFieldIsSet) {
    // A scene made just for this test takes the objects, so the roots are read from the build
    // result and not through Root(), which searches the active scene.
    engine::Scene scene(GetEngine(), "Held");
    // The giver comes first in the file, so its collection does not exist yet when the giver is built.
    const auto built = scenes->BuildTextHeld("scenes/Held.json", R"({"objects": [
        {"name": "Giver", "components": [{"type": "ItemGiver", "_itemsCollection": "#pile"}]},
        {"name": "Pile", "id": "pile", "components": [{"type": "ItemsCollection", "_capacity": 7}]}
    ]})",
                                             scene);
    ASSERT_TRUE(built) << built.Error().Text();
    // The reference points into the result, so built has to stay alive as long as roots is used.
    const std::vector<SceneObject*>& roots = *built;
    ASSERT_EQ(roots.size(), 2u);
    auto* giver = roots[0]->Get<ItemGiver>();
    // Between build and release no creation callback may have run, yet the reference to the later
    // object is already resolved.
    EXPECT_EQ(giver->created, 0);
    EXPECT_FALSE(roots[0]->ActiveInTree());
    EXPECT_EQ(giver->_itemsCollection.Get(), roots[1]->Get<ItemsCollection>());

    GetEngine().GetLifecycle().Release(roots);
    EXPECT_EQ(giver->created, 1);
    // Reading 7 proves the order: the giver was woken after the pile existed and its capacity had
    // been set. Waking it while the file was still being read would have found no collection.
    EXPECT_EQ(giver->capacitySeenOnCreate, 7);
}

TEST_F(SceneLoaderTest, AFailedLoadLeavesNothingBehind) {
    engine::Scene scene(GetEngine(), "Broken");
    const auto built = scenes->BuildTextHeld("scenes/Broken.json", R"({"objects": [
        {"name": "Fine", "components": [{"type": "ItemsCollection"}], "children": [{"name": "AlsoFine"}]},
        {"name": "Bad", "components": [{"type": "ItemGiver", "_owner": "#nobody"}]}
    ]})",
                                             scene);
    ASSERT_FALSE(built);
    // The first object and its child are valid, and the unknown id appears only in the second one.
    // A count of zero therefore shows that finished objects are taken back too.
    EXPECT_EQ(scene.RootCount(), 0);
    // Searches the engine rather than the scene, so a component left over outside the root list
    // would also be noticed.
    EXPECT_EQ(engine::FindFirst<ItemsCollection>(GetEngine()), nullptr);

    const auto missing = GetEngine().Scenes().LoadSceneNow("NoSuchScene");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error().Text(), "scenes/NoSuchScene.json: no such scene file");
    EXPECT_EQ(missing.Error().file, "scenes/NoSuchScene.json");
    // Two loads fail in this test, but a single logged error is expected by this point.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
} // namespace datatest
