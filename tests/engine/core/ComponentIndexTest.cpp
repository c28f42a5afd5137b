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
// Types this file's last test alone creates, so no earlier search has judged them.
class WaitingKind : public Component, public Marked {};
class LateKind : public Component, public Marked {};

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

// A search judges a type by one of its components: a type with none at hand when
// it is asked is judged by a later search that meets one, and a type that comes
// after a search is judged by the next.
TEST_F(ComponentIndexTest, TypesWithoutComponentsAtASearchAreFoundByLaterOnes) {
    Marked* first = &CreateObject(GetEngine(), "first").Add<FirstKind>();
    SceneObject& gone = CreateObject(GetEngine(), "gone");
    gone.Add<WaitingKind>();
    Destroy(gone);
    GetEngine().Frame(1.0f / 60.0f);
    EXPECT_THAT(FindAll<Marked>(GetEngine()), ::testing::ElementsAre(first));

    Marked* waiting = &CreateObject(GetEngine(), "waiting").Add<WaitingKind>();
    Marked* late = &CreateObject(GetEngine(), "late").Add<LateKind>();
    EXPECT_THAT(FindAll<Marked>(GetEngine()), ::testing::ElementsAre(first, waiting, late));
    EXPECT_EQ(FindFirst<LateKind>(GetEngine()), late);
}

} // namespace
} // namespace engine::testing
