#include "services/AllServices.h"

#include "services/IAssetProvider.h"
#include "services/SaveLoadService.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

// Components hold plain pointers to the services they fetched: replacing one
// under them once left them pointing at freed memory.
TEST_F(AllServicesTest, ASecondRegistrationIsRefusedWithOneErrorLineAndTheFirstStays) {
    AllServices& services = AllServices::Container();
    auto first = std::make_unique<CountedAssetProvider>(destroyed);
    IAssetProvider* held = first.get();
    EXPECT_TRUE(services.RegisterSingle<IAssetProvider>(std::move(first)));

    engine::Log::StartCapture();
    EXPECT_FALSE(services.RegisterSingle<IAssetProvider>(std::make_unique<CountedAssetProvider>(destroyed)));
    std::vector<engine::LogLine> lines = engine::Log::TakeCaptured();
    engine::Log::StopCapture();

    EXPECT_EQ(services.Single<IAssetProvider>(), held);
    EXPECT_EQ(destroyed, 1) << "the refused one is released, the first is not";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::ERROR);
    EXPECT_EQ(lines[0].text, "Service IAssetProvider is already registered; the second registration was refused");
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
