/*
 * Instantiates templates from the test data and checks the wiring, placement, overrides and error
 * handling of the copies. References inside a template must lead to the same instance's own
 * objects, which ExpectWiredInside verifies for crates made directly and for one nested in a pile.
 * The override test spawns a scene text that mixes plain objects with template instances, to show
 * which names are looked up inside the instance and which in the scene. Templates are cached after
 * the first use, and a template that cannot be built gives a null pointer plus one logged error.
 * Numbers such as capacity 4 come from the template files and must be kept in step with them.
 */
#include "engine/data/TemplateCatalogue.h"

#include "DataFixture.h"

#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace datatest {
namespace {

using engine::SceneObject;
using engine::TemplateRef;

class TemplateCatalogueTest : public DataFixture {
protected:
    // The crate's wiring, all of it inside `crate`.
    static void ExpectWiredInside(SceneObject& crate) {
        // A failed ASSERT leaves just this helper, not the test that called it, so callers go on
        // with their own checks afterwards.
        ASSERT_EQ(crate.ChildCount(), 1);
        SceneObject& top = crate.Child(0);
        auto* collection = crate.Get<ItemsCollection>();
        const auto givers = crate.GetAll<ItemGiver>();
        ASSERT_NE(collection, nullptr);
        ASSERT_EQ(givers.size(), 2u);
        // The comparisons are by address, so a reference that led into another crate with equal
        // values would still fail.
        EXPECT_EQ(collection->_stackPoint.Get(), &top.GetTransform());
        EXPECT_EQ(givers[0]->_itemsCollection.Get(), collection);
        EXPECT_EQ(givers[0]->_point.Get(), &top.GetTransform());
        EXPECT_EQ(givers[1]->_owner.Get(), &crate);
    }
};

TEST_F(TemplateCatalogueTest, InstancesAreWiredInsideThemselvesAndShareNothing) {
    SceneObject* first = engine::Instantiate(GetEngine(), TemplateRef{"Items/Crate"});
    SceneObject* second = engine::Instantiate(GetEngine(), TemplateRef{"Items/Crate"});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ExpectWiredInside(*first);
    ExpectWiredInside(*second);
    // With both crates alive, different addresses show that the second call built its own
    // component instead of handing out the first one.
    EXPECT_NE(first->Get<ItemsCollection>(), second->Get<ItemsCollection>());

    EXPECT_EQ(first->Name(), "Crate");
    EXPECT_EQ(first->Layer(), engine::Layers::Index("Item"));
    EXPECT_EQ(first->Get<ItemsCollection>()->_capacity, 4);
    EXPECT_FLOAT_EQ(first->GetAll<ItemGiver>()[1]->_takeCoolDownCoeff, 0.75f);
    // Woken before Instantiate returns, references already set.
    EXPECT_EQ(first->GetAll<ItemGiver>()[0]->capacitySeenOnCreate, 4);
    // Two instances were made from one path, so the cache holds one entry, not two.
    EXPECT_EQ(templates->CachedCount(), 1u);
}

TEST_F(TemplateCatalogueTest, PositionOrParentPlaceTheInstance) {
    SceneObject& holder = Create("Holder");
    holder.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    SceneObject* placed = engine::Instantiate(GetEngine(), TemplateRef{"Items/Crate"}, glm::vec3(3.0f, 0.0f, 0.0f));
    // This overload takes no engine argument; the parent's transform is enough to place the
    // object.
    SceneObject* held = engine::Instantiate(TemplateRef{"Items/Pile"}, holder.GetTransform());
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(engine::Approximately(placed->GetTransform().Position(), {3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(held->Parent(), &holder);
    EXPECT_TRUE(held->ActiveInTree());
    // The template's own local pose is kept under the parent.
    SceneObject& innerCrate = held->Child(0);
    // The holder stands at (0, 0, 10) and the crate's offset below it is (1, 0, 0), which adds up
    // to a world position of (1, 0, 10).
    EXPECT_TRUE(engine::Approximately(innerCrate.GetTransform().Position(), {1.0f, 0.0f, 10.0f}));
}

TEST_F(TemplateCatalogueTest, NestedTemplatesKeepTheirWiringAndTakeOverrides) {
    SceneObject* pile = engine::Instantiate(GetEngine(), TemplateRef{"Items/Pile"});
    ASSERT_NE(pile, nullptr);
    ASSERT_EQ(pile->ChildCount(), 2);
    SceneObject& inner = pile->Child(0);
    EXPECT_EQ(inner.Name(), "InnerCrate");
    // The pile overrides the capacity: a crate made directly has 4, this nested one has 9.
    EXPECT_EQ(inner.Get<ItemsCollection>()->_capacity, 9);
    ExpectWiredInside(inner);
    // A reference may also cross from the outer template into the nested one: the second child's
    // giver points at the inner crate's collection.
    EXPECT_EQ(pile->Child(1).Get<ItemGiver>()->_itemsCollection.Get(), inner.Get<ItemsCollection>());
}

TEST_F(TemplateCatalogueTest, OverridesApplyToTheInstanceAndLookInsideItFirst) {
    // Roots come back in the order written, so the indexes below are 0 for the shelf, 1 for the
    // big crate, 2 for the scene's own top, 3 for the user and 4 for the inactive crate. In an
    // override, a type with [1] picks the second component of that type and a type without an
    // index picks the first.
    const auto roots = Spawn(R"({"objects": [
        {"name": "Shelf", "id": "shelf", "components": [{"type": "ItemsCollection", "_capacity": 1}]},
        {"template": "Items/Crate", "id": "big", "name": "BigCrate", "position": [5, 0, 0], "rotation": [0, 180, 0],
         "scale": [2, 2, 2],
         "components": [
             {"type": "ItemsCollection", "_capacity": 40},
             {"type": "ItemGiver[1]", "_takeCoolDownCoeff": 0.1, "_itemsCollection": "#shelf"},
             {"type": "ItemGiver", "_owner": "#top"}
         ]},
        {"name": "SceneTop", "id": "top"},
        {"name": "User", "components": [{"type": "ItemGiver", "_itemsCollection": "#big"}]},
        {"template": "Items/Crate", "active": false}
    ]})");
    ASSERT_EQ(roots.size(), 5u);
    SceneObject& shelf = *roots[0];
    SceneObject& big = *roots[1];
    EXPECT_EQ(big.Name(), "BigCrate");
    EXPECT_TRUE(engine::Approximately(big.GetTransform().LocalPosition(), {5.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(engine::Approximately(big.GetTransform().LocalRotation(), engine::EulerDegrees({0.0f, 180.0f, 0.0f})));
    EXPECT_TRUE(engine::Approximately(big.GetTransform().LocalScale(), {2.0f, 2.0f, 2.0f}));

    auto* collection = big.Get<ItemsCollection>();
    const auto givers = big.GetAll<ItemGiver>();
    EXPECT_EQ(collection->_capacity, 40);
    // Fields the override does not name keep the template's values.
    EXPECT_EQ(collection->_stackPoint.Get(), &big.Child(0).GetTransform());
    // The override for the first giver names _owner alone, so its cooldown stays at the template's
    // 0.25.
    EXPECT_FLOAT_EQ(givers[0]->_takeCoolDownCoeff, 0.25f);
    EXPECT_EQ(givers[0]->_itemsCollection.Get(), collection);
    // "#top" is the instance's own Top, not the scene's object of that id.
    EXPECT_EQ(givers[0]->_owner.Get(), &big.Child(0));
    EXPECT_FLOAT_EQ(givers[1]->_takeCoolDownCoeff, 0.1f);
    // The crate has nothing with the id shelf, so the lookup goes on to the scene and finds the
    // first root.
    EXPECT_EQ(givers[1]->_itemsCollection.Get(), shelf.Get<ItemsCollection>());
    // The owner was not overridden for the second giver and still points at its own crate.
    EXPECT_EQ(givers[1]->_owner.Get(), &big);

    // The id given to the instance stands for its root object, so another object in the scene can
    // refer to it as it would to a plain one.
    EXPECT_EQ(roots[3]->Get<ItemGiver>()->_itemsCollection.Get(), collection);
    EXPECT_FALSE(roots[4]->ActiveSelf());
    // An inactive instance is built with its components, but they are not woken.
    EXPECT_EQ(roots[4]->GetAll<ItemGiver>()[0]->created, 0);
}

TEST_F(TemplateCatalogueTest, TemplatesAreParsedOnceAndBrokenOnesBuildNothing) {
    const auto plan = templates->Find("Items/Crate");
    ASSERT_TRUE(plan);
    ASSERT_NE(*plan, nullptr);
    // Compares the plan pointers, not their contents: the second lookup must return the very same
    // parsed plan.
    EXPECT_EQ(*templates->Find("Items/Crate"), *plan);

    // Taken before the failing calls, so that a half-built object left in the scene would show up
    // as a higher count.
    const int roots = GetEngine().Scenes().ActiveScene().RootCount();
    // The three calls fail for different reasons: a bad component type, a path that leaves the
    // folder and a file that does not exist. The errors are checked below in this same order.
    EXPECT_EQ(engine::Instantiate(GetEngine(), TemplateRef{"Items/Broken"}), nullptr);
    EXPECT_EQ(engine::Instantiate(GetEngine(), TemplateRef{"../Items/Crate"}), nullptr);
    EXPECT_EQ(engine::Instantiate(GetEngine(), TemplateRef{"Items/Missing"}), nullptr);
    EXPECT_EQ(GetEngine().Scenes().ActiveScene().RootCount(), roots);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 3u);
    // A match anywhere in the line is enough, so text around the message may change without
    // breaking the test. The path inside the message points at the faulty JSON value.
    EXPECT_NE(errors[0].find("templates/Items/Broken.json: /components/0/type: unknown component type 'Nope'"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("must name a file inside the templates folder"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("templates/Items/Missing.json: no such template file"), std::string::npos) << errors[2];
}

} // namespace
} // namespace datatest
