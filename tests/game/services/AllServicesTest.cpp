#include "services/AllServices.h"

#include "services/IAssetProvider.h"
#include "services/SaveLoadService.h"

#include <gtest/gtest.h>

#include <memory>

using nestwild::services::AllServices;
using nestwild::services::IAssetProvider;
using nestwild::services::ISaveLoadService;
using nestwild::services::SaveLoadService;

namespace {

class FakeAssetProvider : public IAssetProvider {
public:
    engine::SceneObject* Instantiate(const std::string& /*path*/) override { return nullptr; }
    engine::SceneObject* Instantiate(const std::string& /*path*/, const glm::vec3& /*at*/) override { return nullptr; }
    engine::SceneObject* Instantiate(const std::string& /*path*/, engine::Transform& /*parent*/) override {
        return nullptr;
    }
};

// Counts its own destruction, to see what a reset and a replacement release.
class CountedAssetProvider final : public FakeAssetProvider {
public:
    explicit CountedAssetProvider(int& destroyed) : _destroyed(destroyed) {}
    ~CountedAssetProvider() override { ++_destroyed; }

private:
    int& _destroyed;
};

class AllServicesTest : public ::testing::Test {
protected:
    void SetUp() override { AllServices::ResetForTests(); }
    void TearDown() override { AllServices::ResetForTests(); }

    // Outlives the services: the reset in TearDown still counts into it.
    int destroyed = 0;
};

TEST_F(AllServicesTest, AnEmptySlotReadsNullWithoutCreatingAnything) {
    EXPECT_EQ(AllServices::Container().Single<IAssetProvider>(), nullptr);
    EXPECT_EQ(AllServices::Container().Single<IAssetProvider>(), nullptr);
}

TEST_F(AllServicesTest, EveryPathReachesTheSameSlot) {
    AllServices& first = AllServices::Container();
    AllServices& second = AllServices::Container();
    EXPECT_EQ(&first, &second);

    auto provider = std::make_unique<FakeAssetProvider>();
    IAssetProvider* registered = provider.get();
    first.RegisterSingle<IAssetProvider>(std::move(provider));

    EXPECT_EQ(second.Single<IAssetProvider>(), registered);
    // The slots are static: even another container object sees them.
    AllServices other;
    EXPECT_EQ(other.Single<IAssetProvider>(), registered);
    EXPECT_EQ(AllServices::Implementation<IAssetProvider>::ServiceInstance.get(), registered);
}

TEST_F(AllServicesTest, RegisteringAgainReplacesAndReleasesTheFirst) {
    AllServices& services = AllServices::Container();
    services.RegisterSingle<IAssetProvider>(std::make_unique<CountedAssetProvider>(destroyed));
    auto second = std::make_unique<CountedAssetProvider>(destroyed);
    IAssetProvider* secondPointer = second.get();
    services.RegisterSingle<IAssetProvider>(std::move(second));

    EXPECT_EQ(services.Single<IAssetProvider>(), secondPointer);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(AllServicesTest, SlotsAreIndependentAndResetEmptiesThemAll) {
    AllServices& services = AllServices::Container();
    services.RegisterSingle<IAssetProvider>(std::make_unique<CountedAssetProvider>(destroyed));
    EXPECT_EQ(services.Single<ISaveLoadService>(), nullptr);
    services.RegisterSingle<ISaveLoadService>(std::make_unique<SaveLoadService>());
    EXPECT_NE(services.Single<IAssetProvider>(), nullptr);

    AllServices::ResetForTests();

    EXPECT_EQ(services.Single<ISaveLoadService>(), nullptr);
    EXPECT_EQ(services.Single<IAssetProvider>(), nullptr);
    EXPECT_EQ(destroyed, 1);
}

} // namespace
