#pragma once

#include "TestComponents.h"

#include "engine/core/Layers.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TemplateCatalogue.h"
#include "engine/testing/EngineFixture.h"

#include <filesystem>
#include <memory>

namespace datatest {

// The test assets beside this file: project settings, scenes and templates of their own.
inline std::filesystem::path TestAssets() {
    return std::filesystem::path(__FILE__).parent_path() / "assets";
}

// A running engine whose scenes and templates come from the test assets, with
// the test components registered and the test project's layers and tags.
class DataFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterTestComponents(registry);
        templates = std::make_unique<engine::TemplateCatalogue>(registry, TestAssets());
        scenes = std::make_unique<engine::SceneLoader>(*templates);
        GetEngine().SetTemplateSource(templates.get());
        GetEngine().Scenes().SetSource(scenes.get());
        const auto settings = engine::LoadProjectSettings(TestAssets());
        ASSERT_TRUE(settings) << settings.Error().Text();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Layers::Reset();
        engine::Tags::Configure({});
    }

    // Woken objects from scene text, or the load error's text.
    std::vector<engine::SceneObject*> Spawn(std::string_view text) {
        auto roots = scenes->AddToActiveScene(GetEngine(), "scenes/Inline.json", text);
        if (!roots) {
            ADD_FAILURE() << roots.Error().Text();
            return {};
        }
        return std::move(roots).Value();
    }

    engine::ComponentRegistry registry;
    std::unique_ptr<engine::TemplateCatalogue> templates;
    std::unique_ptr<engine::SceneLoader> scenes;
};

} // namespace datatest
