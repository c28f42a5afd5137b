#include "engine/core/ComponentIndex.h"

#include "engine/core/Objects.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine::testing {
namespace {

// An interface two unrelated component types implement, as the game's givers do.
class Marked {
public:
    virtual ~Marked() = default;
};

class FirstKind : public Component, public Marked {};
class SecondKind : public Component, public Marked {};

class ComponentIndexTest : public EngineFixture {};

TEST_F(ComponentIndexTest, FindsAcrossTypesInCreationOrderOnActiveObjectsOnly) {
    Marked* first = &CreateObject(GetEngine(), "first").Add<FirstKind>();
    Marked* second = &CreateObject(GetEngine(), "second").Add<SecondKind>();
    SceneObject& sleeping = CreateObject(GetEngine(), "sleeping");
    sleeping.Add<FirstKind>();
    sleeping.SetActive(false);
    Marked* third = &CreateObject(GetEngine(), "third").Add<FirstKind>();

    EXPECT_THAT(FindAll<Marked>(GetEngine()), ::testing::ElementsAre(first, second, third));
    EXPECT_EQ(FindFirst<Marked>(GetEngine()), first);
    EXPECT_EQ(FindFirst<SecondKind>(GetEngine()), second);

    // The earliest of another type comes first once the first one is gone.
    Destroy(dynamic_cast<FirstKind&>(*first));
    GetEngine().Frame(1.0f / 60.0f);
    EXPECT_EQ(FindFirst<Marked>(GetEngine()), second);
}

TEST_F(ComponentIndexTest, FindIntoAListReplacesWhatItHeld) {
    FirstKind& only = CreateObject(GetEngine(), "only").Add<FirstKind>();
    std::vector<FirstKind*> found{nullptr, nullptr, nullptr};
    FindAll(GetEngine(), found);
    EXPECT_THAT(found, ::testing::ElementsAre(&only));

    only.Owner().SetActive(false);
    FindAll(GetEngine(), found);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(FindFirst<FirstKind>(GetEngine()), nullptr);
}

} // namespace
} // namespace engine::testing
