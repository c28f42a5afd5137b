/*
 * Checks the registry that gives each engine its own set of services, one per interface type.
 * Services go in through RegisterSingle, which takes ownership, and come out as plain pointers
 * through Single, or as references through RequireService, which throws when the slot is empty.
 * Two engines stand side by side to show that nothing leaks from one game to the other. Fakes that
 * write to a shared journal when destroyed reveal what is released and in which order.
 */
#include "services/AllServices.h"

#include "services/IAssetProvider.h"
#include "services/IInputService.h"
#include "services/RequireService.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using nestwild::services::AllServices;
using nestwild::services::IAssetProvider;
using nestwild::services::IInputService;
using nestwild::services::RequireService;

namespace {

// Creates nothing: the tests care only about which provider object sits in a slot, so a null
// answer from each overload will do.
class FakeAssetProvider : public IAssetProvider {
public:
    engine::SceneObject* Instantiate(const std::string& /*path*/) override { return nullptr; }
    engine::SceneObject* Instantiate(const std::string& /*path*/, const glm::vec3& /*at*/) override { return nullptr; }
    engine::SceneObject* Instantiate(const std::string& /*path*/, engine::Transform& /*parent*/) override {
        return nullptr;
    }
};

// Writes its name into a journal when it goes, to see what an engine's end
// releases and in which order.
class JournalledAssetProvider final : public FakeAssetProvider {
public:
    JournalledAssetProvider(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    ~JournalledAssetProvider() override { _journal.push_back(_name); }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

// A second service type with the same journal, so that the order of release between two slots can
// be seen. The input values themselves play no part.
class JournalledInput final : public IInputService {
public:
    explicit JournalledInput(std::vector<std::string>& journal) : _journal(journal) {}
    ~JournalledInput() override { _journal.push_back("input"); }
    engine::Vector2 Axis() const override { return {}; }
    bool IsAttackButtonUp() const override { return false; }

private:
    std::vector<std::string>& _journal;
};

class AllServicesTest : public ::testing::Test {
protected:
    // Outlives the engines: their end still writes into it.
    std::vector<std::string> released;
    // Held by pointer so that a test can end one engine early with reset() while the other lives
    // on. Members are destroyed in reverse order, which is why the journal has to be declared
    // above both engines.
    std::unique_ptr<engine::Engine> first = std::make_unique<engine::Engine>();
    std::unique_ptr<engine::Engine> second = std::make_unique<engine::Engine>();
};

TEST_F(AllServicesTest, AnEmptySlotReadsNullWithoutCreatingAnything) {
    EXPECT_EQ(AllServices::Of(*first).Single<IAssetProvider>(), nullptr);
    // The second read would find an object if the first had quietly created one.
    EXPECT_EQ(AllServices::Of(*first).Single<IAssetProvider>(), nullptr);
}

TEST_F(AllServicesTest, EachEngineHasOneRegistryOfItsOwn) {
    EXPECT_EQ(&AllServices::Of(*first), &AllServices::Of(*first));
    EXPECT_NE(&AllServices::Of(*first), &AllServices::Of(*second));

    auto provider = std::make_unique<FakeAssetProvider>();
    // The address is taken before the move, because the unique_ptr is empty afterwards. It is then
    // used to recognise the registered object.
    IAssetProvider* registered = provider.get();
    AllServices::Of(*first).RegisterSingle<IAssetProvider>(std::move(provider));

    EXPECT_EQ(AllServices::Of(*first).Single<IAssetProvider>(), registered);
    EXPECT_EQ(AllServices::Of(*second).Single<IAssetProvider>(), nullptr);
    // The other game registers its own without a refusal.
    EXPECT_TRUE(AllServices::Of(*second).RegisterSingle<IAssetProvider>(std::make_unique<FakeAssetProvider>()));
    EXPECT_NE(AllServices::Of(*second).Single<IAssetProvider>(), registered);
}

// Components hold plain pointers to the services they fetched: replacing one
// under them once left them pointing at freed memory.
TEST_F(AllServicesTest, ASecondRegistrationIsRefusedWithOneErrorLineAndTheFirstStays) {
    AllServices& services = AllServices::Of(*first);
    auto firstProvider = std::make_unique<JournalledAssetProvider>(released, "first");
    // Plays the part of a component that fetched the service early: the pointer must still match
    // the slot after the refused attempt.
    IAssetProvider* held = firstProvider.get();
    EXPECT_TRUE(services.RegisterSingle<IAssetProvider>(std::move(firstProvider)));

    // Capturing starts only now, so the first, successful registration can't add to the lines
    // counted below.
    engine::Log::StartCapture();
    EXPECT_FALSE(
        services.RegisterSingle<IAssetProvider>(std::make_unique<JournalledAssetProvider>(released, "second")));
    std::vector<engine::LogLine> lines = engine::Log::TakeCaptured();
    engine::Log::StopCapture();

    EXPECT_EQ(services.Single<IAssetProvider>(), held);
    // The refused provider was moved into the call, so nobody else owns it and it is destroyed at
    // once. Had the first been replaced, "first" would stand in the journal as well.
    EXPECT_EQ(released, std::vector<std::string>{"second"}) << "the refused one is released, the first is not";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::ERROR);
    EXPECT_EQ(lines[0].text, "Service IAssetProvider is already registered; the second registration was refused");
}

// Later services are built from earlier ones, so they must go first; and they
// go only after the objects that hold pointers to them.
TEST_F(AllServicesTest, TheEnginesEndReleasesItsServicesNewestFirstAfterItsObjects) {
    // RequireService throws on an empty slot, so "object" reaches the journal only if the input
    // service is still registered when the component is destroyed.
    struct Holder : engine::Component {
        explicit Holder(std::vector<std::string>& journal) : journal(journal) {}
        void OnDestroy() override {
            RequireService<IInputService>(*this);
            journal.push_back("object");
        }
        std::vector<std::string>& journal;
    };
    // The asset provider goes in before the input service, so a newest-first release must journal
    // "input" ahead of "asset".
    AllServices::Of(*first).RegisterSingle<IAssetProvider>(
        std::make_unique<JournalledAssetProvider>(released, "asset"));
    AllServices::Of(*first).RegisterSingle<IInputService>(std::make_unique<JournalledInput>(released));
    engine::CreateObject(*first, "holder").Add<Holder>(released);
    // Shares the journal but belongs to the second engine, which is still alive at the check. Its
    // name appearing there would mean that ending one game had released another game's service.
    AllServices::Of(*second).RegisterSingle<IAssetProvider>(
        std::make_unique<JournalledAssetProvider>(released, "other game's asset"));

    // Ends the engine in the middle of the test, so that the journal can be read while the fixture
    // is still there.
    first.reset();

    EXPECT_EQ(released, (std::vector<std::string>{"object", "input", "asset"}));
}

TEST_F(AllServicesTest, RequireServiceNamesTheMissingServiceAndFindsTheComponentsOwnGame) {
    try {
        RequireService<IAssetProvider>(*first);
        // Reached only if nothing was thrown. An exception of another type passes the handler by
        // and fails the test too.
        ADD_FAILURE() << "an empty slot must not be handed out";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "no IAssetProvider is registered");
    }

    // Only the second engine gets a provider and the first one's slot stays empty, so the lookup
    // through the component can succeed only by way of the component's own engine.
    AllServices::Of(*second).RegisterSingle<IAssetProvider>(std::make_unique<FakeAssetProvider>());
    engine::SceneObject& object = engine::CreateObject(*second, "user");
    engine::Component& component = object.Add<engine::Component>();
    EXPECT_EQ(&RequireService<IAssetProvider>(component), AllServices::Of(*second).Single<IAssetProvider>());
}

} // namespace
