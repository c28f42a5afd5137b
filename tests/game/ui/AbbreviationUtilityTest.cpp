#include "ui/AbbreviationUtility.h"

#include "support/GameFixture.h"

#include "engine/base/NumberFormat.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::ui::AbbreviationUtility;

namespace {

using engine::NumberFormat;

// The device culture is chosen per case; the fixture puts the device's own back.
class AbbreviationUtilityTest : public game::testing::GameFixture {};

struct Abbreviation {
    float number;
    const char* enUS;
    const char* deDE;
};

// Boundaries of each suffix, halves, negatives and a quotient that rounds up to 1000.
const Abbreviation Abbreviations[] = {
    {0.0f, "0", "0"},
    {250.0f, "250", "250"},
    {12.5f, "12.5", "12,5"},
    {999.0f, "999", "999"},
    {-999.0f, "-999", "-999"},
    {1000.0f, "1.0k", "1,0k"},
    {-1000.0f, "-1.0k", "-1,0k"},
    {1250.0f, "1.3k", "1,3k"},
    {-1250.0f, "-1.3k", "-1,3k"},
    {1500.0f, "1.5k", "1,5k"},
    {-2500.0f, "-2.5k", "-2,5k"},
    {12345.0f, "12.3k", "12,3k"},
    {999999.0f, "1000.0k", "1000,0k"},
    {1000000.0f, "1.0m", "1,0m"},
    {2550000.0f, "2.6m", "2,6m"},
    {999999.0e3f, "1000.0m", "1000,0m"},
    {1000000000.0f, "1.0b", "1,0b"},
    {2147483647.0f, "2.1b", "2,1b"},
};

TEST_F(AbbreviationUtilityTest, AbbreviatesInTheDeviceCulture) {
    for (const Abbreviation& c : Abbreviations) {
        SCOPED_TRACE(c.number);
        NumberFormat::SetCulture("en-US");
        EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(c.number), c.enUS);
        NumberFormat::SetCulture("de-DE");
        EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(c.number), c.deDE);
    }
}

// Whatever the device writes, the text reads back as the value shown: a point
// (en-US), a comma (de-DE), a minus sign of its own (sv-SE) or native digits (ar-EG).
TEST_F(AbbreviationUtilityTest, EveryAbbreviatedTextReadsBackAsItsShownValue) {
    for (const char* culture : {"en-US", "de-DE", "sv-SE", "ar-EG"}) {
        NumberFormat::SetCulture(culture);
        for (const Abbreviation& c : Abbreviations) {
            SCOPED_TRACE(std::string(culture) + " " + std::to_string(c.number));
            const std::string shown = AbbreviationUtility::AbbreviateNumber(c.number);
            const std::string asEnUS = std::string(c.enUS);
            // The shown value, computed the way the reader does: digits as a float
            // times the suffix's factor in float arithmetic.
            float expected = 0.0f;
            switch (asEnUS.back()) {
            case 'k':
                expected = std::stof(asEnUS.substr(0, asEnUS.size() - 1)) * 1000.0f;
                break;
            case 'm':
                expected = std::stof(asEnUS.substr(0, asEnUS.size() - 1)) * 1000000.0f;
                break;
            case 'b':
                expected = std::stof(asEnUS.substr(0, asEnUS.size() - 1)) * 1000000000.0f;
                break;
            default:
                expected = std::stof(asEnUS);
            }
            EXPECT_EQ(AbbreviationUtility::UnabbreviateNumber(shown), expected) << shown;
        }
    }
}

TEST_F(AbbreviationUtilityTest, ReadsBothSeparatorsAndEverySuffixInAnyDeviceCulture) {
    struct Reading {
        const char* text;
        float value;
    };
    const Reading readings[] = {
        {"1.5k", 1500.0f},   {"1,5k", 1500.0f},    {"250", 250.0f},  {"12,5", 12.5f},
        {"-2.5k", -2500.0f}, {"3.0m", 3000000.0f}, {"1.0b", 1.0e9f}, {"1000.0k", 1000000.0f},
    };
    for (const char* culture : {"en-US", "de-DE"}) {
        NumberFormat::SetCulture(culture);
        for (const Reading& r : readings) {
            SCOPED_TRACE(std::string(culture) + " " + r.text);
            EXPECT_EQ(AbbreviationUtility::UnabbreviateNumber(r.text), r.value);
        }
    }
}

// Labels that hold no number (empty, a placeholder, an upper-case suffix that the
// writer never makes) read as 0, quietly.
TEST_F(AbbreviationUtilityTest, TextThatIsNotANumberReadsAsZeroWithoutALogLine) {
    NumberFormat::SetCulture("en-US");
    for (const char* text : {"", "k", "abc", "Max", "1.5K", "$1.5k", "1.5kk", "12abc", "1.2.3k", " "}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(AbbreviationUtility::UnabbreviateNumber(text), 0.0f);
    }
    EXPECT_TRUE(GameLines().empty());
    EXPECT_TRUE(EngineLines().empty());
}

} // namespace
