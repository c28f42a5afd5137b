/*
 * Checks how curves are read from JSON text: a preset name, keys as lists and keys as objects must
 * give the same curves as building them in code, and bad text must give an error that names the
 * problem and, within a list of keys, the place.
 */
#include "engine/data/CurveJson.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace engine {
namespace {

// Each key is time, value, in tangent, out tangent. The middle one has different tangents on its
// two sides, so a swap while reading would show.
Curve Hill() {
    return Curve::FromKeys({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 3.0f, -1.0f}, {4.0f, 0.0f, 0.0f, 0.0f}});
}

Curve Named(const char* name) {
    return Curve::Preset(name).value();
}

TEST(CurveJsonTest, ReadsPresetNamesAndBothKeyForms) {
    struct Form {
        const char* text;
        Curve expected;
    };
    // The object form leaves out some tangents, which then read as 0, and its last key puts value
    // before time to show that the order of fields is free.
    const Form forms[] = {
        {R"("easeIn")", Named("easeIn")},
        {R"([[0, 0, 0, 0], [2, 4, 3, -1], [4, 0, 0, 0]])", Hill()},
        {R"([{"time": 0, "value": 0}, {"time": 2, "value": 4, "inTangent": 3, "outTangent": -1},
             {"value": 0, "time": 4}])",
         Hill()},
    };
    for (const Form& form : forms) {
        const auto curve = CurveFromJsonText(form.text);
        ASSERT_TRUE(curve) << form.text << ": " << curve.Error();
        EXPECT_EQ(*curve, form.expected) << form.text;
    }
}

TEST(CurveJsonTest, RejectsBadInputSayingWhere) {
    // Paths count from 0: /1/1 is the second entry of the second key. Equal times fail as well as
    // falling ones.
    const std::pair<const char*, const char*> cases[] = {
        {R"("bounce")", "unknown curve preset \"bounce\""},
        {R"(3)", "expected a curve preset name or a list of keys"},
        {R"([])", "at least one key"},
        {R"([[0, 0, 0]])", "/0: expected [time, value, inTangent, outTangent]"},
        {R"([[0, 0, 0, 0], [1, "a", 0, 0]])", "/1/1: expected a number"},
        {R"([[0, 0, 0, 0], 5])", "/1: expected a key as a list or an object"},
        {R"([{"time": 0}])", "/0: a key needs \"time\" and \"value\""},
        {R"([{"time": 0, "value": 1, "slope": 2}])", "/0: unknown key field \"slope\""},
        {R"([{"time": 0, "value": true}])", "/0/value: expected a number"},
        {R"([[1, 0, 0, 0], [1, 1, 0, 0]])", "/1/time: key times must increase"},
        {R"([[1, 0, 0, 0], [0, 1, 0, 0]])", "/1/time: key times must increase"},
        {R"([[0, 0, 0, 0)", "not valid JSON"},
    };
    for (const auto& [text, message] : cases) {
        const auto curve = CurveFromJsonText(text);
        ASSERT_FALSE(curve) << text;
        EXPECT_NE(curve.Error().find(message), std::string::npos) << text << " gave: " << curve.Error();
    }
}

} // namespace
} // namespace engine
