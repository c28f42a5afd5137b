#include "engine/math/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// Keys with a middle key whose in and out tangents differ, on segments two
// seconds long, so a swapped tangent or a tangent not scaled by the segment's
// length shows in the values.
Curve Hill() {
    return Curve::FromKeys({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 3.0f, -1.0f}, {4.0f, 0.0f, 0.0f, 0.0f}});
}

// More keys than a curve holds in itself: up and down in one-second steps, flat
// tangents, so each segment is a plain ease between its two values.
Curve Zigzag() {
    return Curve::FromKeys({{5.0f, 2.0f, 0.0f, 0.0f},
                            {0.0f, 0.0f, 0.0f, 0.0f},
                            {1.0f, 2.0f, 0.0f, 0.0f},
                            {2.0f, 0.0f, 0.0f, 0.0f},
                            {3.0f, 2.0f, 0.0f, 0.0f},
                            {4.0f, 0.0f, 0.0f, 0.0f}});
}

Curve Named(const char* name) {
    return Curve::Preset(name).value();
}

struct Case {
    const char* name;
    Curve curve;
    float time;
    float expected;
};

TEST(CurveTest, EvaluatesHandWorkedValues) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"linear", Named("linear"), 0.25f, 0.25f},
        {"linear", Named("linear"), 0.8f, 0.8f},
        {"linear before", Named("linear"), -1.0f, 0.0f},
        {"linear after", Named("linear"), 3.0f, 1.0f},
        {"easeInOut", Named("easeInOut"), 0.25f, 0.15625f}, // 3s^2 - 2s^3
        {"easeInOut", Named("easeInOut"), 0.5f, 0.5f},
        {"easeInOut", Named("easeInOut"), 0.75f, 0.84375f},
        {"easeIn", Named("easeIn"), 0.25f, 0.0625f}, // s^2
        {"easeIn", Named("easeIn"), 0.5f, 0.25f},
        {"easeOut", Named("easeOut"), 0.25f, 0.4375f}, // 2s - s^2
        {"easeOut", Named("easeOut"), 0.5f, 0.75f},
        {"constant", Named("constant"), -5.0f, 1.0f},
        {"constant", Named("constant"), 0.5f, 1.0f},
        {"constant", Named("constant"), 9.0f, 1.0f},
        // s = 0.5 on a 2 s segment: h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125.
        {"hill rising uses the in tangent", Hill(), 1.0f, 0.5f * 4.0f - 0.125f * 2.0f * 3.0f},
        {"hill falling uses the out tangent", Hill(), 3.0f, 0.5f * 4.0f + 0.125f * 2.0f * -1.0f},
        {"hill on a key", Hill(), 2.0f, 4.0f},
        {"hill before", Hill(), -1.0f, 0.0f},
        {"hill after", Hill(), 10.0f, 0.0f},
        {"no keys", Curve(), 0.5f, 0.0f},
        {"one key", Curve::FromKeys({{3.0f, 7.0f, 5.0f, 5.0f}}), 0.0f, 7.0f},
        {"one key after", Curve::FromKeys({{3.0f, 7.0f, 5.0f, 5.0f}}), 4.0f, 7.0f},
        {"nan reads the first key", Hill(), nan, 0.0f},
        {"keys sorted on the way in", Curve::FromKeys({{1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}}), 0.5f,
         0.5f},
        // Two keys at one time: a jump, the later key holding from that time on.
        {"jump before",
         Curve::FromKeys(
             {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 5.0f, 0.0f, 0.0f}, {2.0f, 5.0f, 0.0f, 0.0f}}),
         0.999f, 0.0f},
        {"many keys, first segment", Zigzag(), 0.5f, 1.0f},
        {"many keys, quarter into the second", Zigzag(), 1.25f, 0.84375f * 2.0f}, // h00 = 2s^3 - 3s^2 + 1
        {"many keys, last segment", Zigzag(), 4.5f, 1.0f},
        {"many keys, on the last key", Zigzag(), 5.0f, 2.0f},
        {"jump at",
         Curve::FromKeys(
             {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 5.0f, 0.0f, 0.0f}, {2.0f, 5.0f, 0.0f, 0.0f}}),
         1.0f, 5.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f) << c.name << " at " << c.time;
    }
}

TEST(CurveTest, KeepsItsKeysSortedAndComparesByThemOnBothSidesOfTheInlineFew) {
    const std::vector<Keyframe> few{{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
    const std::vector<Keyframe> many{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f, 0.0f},
                                     {3.0f, 2.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f, 0.0f}, {5.0f, 2.0f, 0.0f, 0.0f}};
    const Curve fewCurve = Curve::FromKeys(few);
    ASSERT_EQ(fewCurve.Keys().size(), 2u);
    EXPECT_EQ(fewCurve.Keys()[0].time, 0.0f);
    EXPECT_EQ(fewCurve.Keys()[1].time, 1.0f);
    const Curve manyCurve = Zigzag();
    EXPECT_EQ(std::vector<Keyframe>(manyCurve.Keys().begin(), manyCurve.Keys().end()), many);

    EXPECT_EQ(Curve::FromKeys(few), fewCurve);
    EXPECT_EQ(Curve::FromKeys(many), manyCurve);
    const Curve copied = manyCurve;
    EXPECT_EQ(copied.Evaluate(1.25f), manyCurve.Evaluate(1.25f));
    EXPECT_NE(fewCurve, manyCurve);
    EXPECT_NE(Curve::FromKeys({{0.0f, 0.0f, 0.0f, 0.0f}}), Curve());
    EXPECT_NE(Curve::FromKeys({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}), Curve::Preset("linear").value());
}

TEST(CurveTest, UnknownPresetIsNone) {
    EXPECT_FALSE(Curve::Preset("bounce").has_value());
    EXPECT_FALSE(Curve::Preset("").has_value());
}

} // namespace
} // namespace engine
