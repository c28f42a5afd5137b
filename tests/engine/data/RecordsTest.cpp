/*
 * Checks how lists of records turn into JSON and back through ToJson and ParseList. Both work from
 * the fields a record reflects, so the tests compare exact text, read it again and write it a
 * second time to show that nothing is lost. Reading forgives fields that are missing or unknown,
 * but not values of the wrong type or range, and then gives the place in the error.
 */
#include "engine/data/Records.h"

#include "StackRecord.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace datatest {
namespace {

TEST(RecordsTest, WritesCompactJsonInDeclarationOrderAndReadsItBack) {
    std::vector<StackRecord> records(2);
    // The first record sets each field to something other than its default and the second stays at
    // the defaults, so both show in the text below.
    records[0] = {
        "eggs", 3, 0.1f, true, ResourceType::GRASS, {1, 2}, {1.0f, 2.5f, -3.0f}, {{"s", 4, ResourceType::MEAT, {}}}};

    const std::string json = engine::ToJson(records);
    // An enum is written as its index, GRASS as 2 and MEAT as 1, so reordering ResourceType
    // changes the meaning of stored text. Floats use short digits that give the same float back,
    // 0.1 for 0.1f, and whole ones keep their .0.
    EXPECT_EQ(
        json,
        R"([{"name":"eggs","count":3,"weight":0.1,"open":true,"type":2,"levels":[1,2],"spot":[1.0,2.5,-3.0],)"
        R"("slots":[{"name":"s","count":4,"type":1,"offset":[0.0,0.0,0.0]}]},)"
        R"({"name":"stack","count":1,"weight":1.5,"open":false,"type":0,"levels":[],"spot":[0.0,0.0,0.0],"slots":[]}])");

    const auto parsed = engine::ParseList<StackRecord>(json);
    ASSERT_TRUE(parsed) << parsed.Error();
    const std::vector<StackRecord>& read = *parsed;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].name, "eggs");
    EXPECT_EQ(read[0].count, 3);
    EXPECT_EQ(read[0].weight, 0.1f);
    EXPECT_TRUE(read[0].open);
    EXPECT_EQ(read[0].type, ResourceType::GRASS);
    EXPECT_EQ(read[0].levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(read[0].spot, glm::vec3(1.0f, 2.5f, -3.0f));
    ASSERT_EQ(read[0].slots.size(), 1u);
    EXPECT_EQ(read[0].slots[0].type, ResourceType::MEAT);
    EXPECT_EQ(engine::ToJson(read), json);
    EXPECT_EQ(engine::ToJson(std::vector<StackRecord>{}), "[]");
}

// The largest float is written in its shortest digits, 3.4028235e38, which as
// a double lies just past it: a save holding it must still read back.
TEST(RecordsTest, TheLargestFloatsReadBackAsWritten) {
    constexpr float Largest = std::numeric_limits<float>::max();
    std::vector<StackRecord> records(1);
    records[0].weight = Largest;
    // The negative end and the smallest positive float test the range from its other sides:
    // neither may be refused or turned into 0.
    records[0].spot = {-Largest, std::numeric_limits<float>::denorm_min(), 0.0f};
    const std::string json = engine::ToJson(records);

    const auto read = engine::ParseList<StackRecord>(json);
    ASSERT_TRUE(read) << read.Error() << " in " << json;
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0].weight, Largest);
    EXPECT_EQ((*read)[0].spot, records[0].spot);
    EXPECT_EQ(engine::ToJson(*read), json);
}

// Reflect is the one description used for both writing and reading; the name given there is the
// key in the JSON.
struct FadeRecord {
    engine::Curve fade;
    void Reflect(engine::FieldVisitor& v) { v.Field("fade", fade); }
};

TEST(RecordsTest, CurvesAreStoredAsKeysAndReadBackFromKeysOrPresets) {
    std::vector<FadeRecord> records{{engine::Curve::Preset("easeIn").value()}};
    const std::string json = engine::ToJson(records);
    // A preset leaves no name behind, only its keys as time, value, in and out tangent. easeIn is
    // flat at time 0 and has slope 2 at time 1.
    EXPECT_EQ(json, R"([{"fade":[[0.0,0.0,0.0,0.0],[1.0,1.0,2.0,2.0]]}])");
    const auto read = engine::ParseList<FadeRecord>(json);
    ASSERT_TRUE(read) << read.Error();
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0].fade, records[0].fade);
    const auto preset = engine::ParseList<FadeRecord>(R"([{"fade": "linear"}])");
    ASSERT_TRUE(preset) << preset.Error();
    EXPECT_EQ((*preset)[0].fade, engine::Curve::Preset("linear").value());
    const auto broken = engine::ParseList<FadeRecord>(R"([{"fade": [[0, "x", 0, 0]]}])");
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.Error(), "/0/fade/0/1: expected a number that fits a float");
}

TEST(RecordsTest, MissingFieldsTakeDefaultsAndExtraOnesAreIgnored) {
    // Unlike a scene file, where an unknown key is an error, records skip colour and the whole
    // nested object. The empty record still counts as one, with its defaults.
    const auto parsed = engine::ParseList<StackRecord>(R"([{"count": 7, "colour": "red", "nested": {"a": [1]}}, {}])");
    ASSERT_TRUE(parsed) << parsed.Error();
    const std::vector<StackRecord>& read = *parsed;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].count, 7);
    EXPECT_EQ(read[0].name, "stack");
    EXPECT_EQ(read[0].weight, 1.5f);
    EXPECT_EQ(read[1].count, 1);
}

TEST(RecordsTest, MismatchesAndNonArraysFailSayingWhere) {
    // Paths start at the index of the record; text that cannot be parsed gives line and column
    // after the word records instead. ResourceType has indices 0 to 2, so 3 fails, and so does a
    // name, which scene files do accept.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"([{"count": "seven"}])", "/0/count: expected a 32-bit integer, got a string"},
        {R"([{"count": 2.5}])", "/0/count: expected a 32-bit integer, got a number"},
        // Past 32 bits: cut to an int it would read as 10.
        {R"([{"count": 4294967306}])", "/0/count: expected a 32-bit integer, got an integer"},
        {R"([{"open": 1}])", "/0/open: expected a boolean, got an integer"},
        {R"([{"type": 3}])", "/0/type: expected the index of a datatest::ResourceType value, got an integer"},
        {R"([{"type": "MEAT"}])", "/0/type: expected the index of a datatest::ResourceType value, got a string"},
        {R"([{"levels": [1, "x"]}])", "/0/levels/1: expected a 32-bit integer, got a string"},
        // Past the float range: once an infinity, written back as text no list can hold.
        {R"([{"weight": 3.4028235e39}])", "/0/weight: expected a number that fits a float, got a number"},
        {R"([{"spot": [0, -1e39, 0]}])", "/0/spot/1: expected a number that fits a float, got a number"},
        {R"([{"count": 1e400}])", "records:1:12: the number 1e400 is too large"},
        {R"([{}, 5])", "/1: expected an object, got an integer"},
        {R"({"count": 1})", "expected an array of records, got an object"},
        {R"("[]")", "expected an array of records, got a string"},
        {R"([{"count": 1})", "records:1:14: syntax error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = engine::ParseList<StackRecord>(c.text);
        ASSERT_FALSE(read);
        EXPECT_NE(read.Error().find(c.reason), std::string::npos) << read.Error();
    }
    EXPECT_FALSE(engine::ParseList<StackRecord>("nope"));
}

} // namespace
} // namespace datatest
