#pragma once

#include "items/Item.h"

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {

// An instance of an item template ("Items/MeatItem") at `at`; a template that
// cannot be built or carries no Item fails the test.
inline nestwild::items::Item& InstantiateItem(engine::Engine& engine, const std::string& path,
                                              const engine::Vector3& at) {
    engine::SceneObject* object = engine::Instantiate(engine, engine::TemplateRef{path}, at);
    EXPECT_NE(object, nullptr) << path;
    nestwild::items::Item* item = object != nullptr ? object->Get<nestwild::items::Item>() : nullptr;
    EXPECT_NE(item, nullptr) << path;
    return *item;
}

} // namespace game::testing
