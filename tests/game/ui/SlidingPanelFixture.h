#pragma once

#include "support/GameFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {

// A panel with a sliding show/hide component (`type`) over four elements, one
// per edge, 100 units from the centre: U above, D below, L left, R right. The
// show takes 0.5 s and the hide 0.25 s along a linear curve, in frames of 1/8 s.
// A slide asked for between frames makes its first step inside the call and
// belongs to the coming frame, so its next step comes in the second frame run.
class SlidingPanelFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetFrameTime(0.125f);
    }

    template <class Slider> Slider* LoadPanel(const std::string& type, const std::string& extra = "") {
        auto roots = Load(R"({"objects": [
            {"name": "Panel", "components": [{"type": ")" +
                          type +
                          R"(", "_showTime": 0.5, "_hideTime": 0.25, "_moveCurve": "linear",
                "_up": ["#u/Transform"], "_down": ["#d/Transform"],
                "_left": ["#l/Transform"], "_right": ["#r/Transform"])" +
                          extra + R"(}],
             "children": [
                {"name": "U", "id": "u", "position": [0, 100, 0]},
                {"name": "D", "id": "d", "position": [0, -100, 0]},
                {"name": "L", "id": "l", "position": [-100, 0, 0]},
                {"name": "R", "id": "r", "position": [100, 0, 0]}]}
        ]})");
        if (roots.size() != 1) {
            ADD_FAILURE() << "the panel did not load";
            return nullptr;
        }
        panel = roots[0];
        return panel->Get<Slider>();
    }

    engine::Vector3 At(int child) const { return panel->Child(child).GetTransform().LocalPosition(); }
    float UpY() const { return At(0).y; }

    void ExpectHidden(float offset = 1000.0f) const {
        EXPECT_EQ(At(0), engine::Vector3(0.0f, 100.0f + offset, 0.0f));
        EXPECT_EQ(At(1), engine::Vector3(0.0f, -100.0f - offset, 0.0f));
        EXPECT_EQ(At(2), engine::Vector3(-100.0f - offset, 0.0f, 0.0f));
        EXPECT_EQ(At(3), engine::Vector3(100.0f + offset, 0.0f, 0.0f));
    }
    void ExpectShown() const { ExpectHidden(0.0f); }

    engine::SceneObject* panel = nullptr;
};

} // namespace game::testing
