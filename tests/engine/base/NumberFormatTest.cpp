/*
 * Checks how NumberFormat turns floats into text and back under different cultures, and how it
 * finds the device's culture. The current culture is static state that Format and ToText depend
 * on, so the tests set it before formatting and the main fixture resets it afterwards. Tables of
 * cases cover rounding, separators, parsing and culture names, and one test compares many values
 * with ICU working on decimal digit strings. The device tests change process environment variables
 * and put them back.
 */
#include "engine/base/NumberFormat.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <unicode/unum.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

namespace engine {
namespace {

// Every test names its culture; the device's own must not leak into the expectations.
class NumberFormatTest : public ::testing::Test {
protected:
    void SetUp() override { NumberFormat::SetCulture("en-US"); }
    // An empty name removes the choice and returns to the device's culture.
    void TearDown() override { NumberFormat::SetCulture(""); }
};

// Shared by the Format and ToText tables; the latter leaves the pattern empty.
struct FormatCase {
    const char* culture;
    float value;
    const char* pattern;
    std::string expected;
};

TEST_F(NumberFormatTest, FormatRoundsHalfAwayFromZeroOnShortestDigits) {
    // Ties move away from zero on both sides: 2.25 gives 2.3 and -1.15 gives -1.2. A percent
    // pattern scales first, so 0.125 becomes 12.5 and then 13%. French groups digits with a narrow
    // no-break space and Russian with a plain no-break space, hence the escapes.
    const FormatCase cases[] = {
        // Half-even on the nearest double would give 1.1, 2.2 and 0.0 here.
        {"en-US", 1.15f, "0.0", "1.2"},
        {"en-US", 2.25f, "0.0", "2.3"},
        {"en-US", 0.05f, "0.0", "0.1"},
        {"en-US", -1.15f, "0.0", "-1.2"},
        {"en-US", 2.5f, "0", "3"},
        {"en-US", 0.1f, "0.00", "0.10"},
        {"en-US", 1234.5f, "#,##0.0", "1,234.5"},
        {"en-US", 0.125f, "0%", "13%"},
        {"en-US", 1e10f, "0", "10000000000"},
        {"de-DE", 1.15f, "0.0", "1,2"},
        {"de-DE", 1234.5f, "#,##0.0", "1.234,5"},
        {"fr-FR", 1234.5f, "#,##0.0", "1\u202f234,5"},
        {"ru-RU", 1234.5f, "#,##0", "1\u00a0235"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.culture << " " << c.value << " \"" << c.pattern << "\"");
        NumberFormat::SetCulture(c.culture);
        EXPECT_EQ(NumberFormat::Format(c.value, c.pattern), c.expected);
    }
}

TEST_F(NumberFormatTest, ToTextIsShortestDigitsInFixedFormWithTheCultureSeparator) {
    // Plain text never groups digits: 1234.5 has no thousands separator in either culture, only
    // the culture's decimal sign. Very small and very large values are written out without an
    // exponent.
    const FormatCase cases[] = {
        {"en-US", 250.0f, "", "250"},
        {"en-US", 12.5f, "", "12.5"},
        {"en-US", 0.1f, "", "0.1"},
        {"en-US", -3.75f, "", "-3.75"},
        {"en-US", 1e10f, "", "10000000000"},
        {"en-US", 1e-7f, "", "0.0000001"},
        // Shortest digits padded with zeros, not the float's exact binary value
        // (100000002004087734272 and 123456792).
        {"en-US", 1e20f, "", "100000000000000000000"},
        {"en-US", 123456789.0f, "", "123456790"},
        {"en-US", 1234.5f, "", "1234.5"},
        {"de-DE", 12.5f, "", "12,5"},
        {"de-DE", 1234.5f, "", "1234,5"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.culture << " " << c.value);
        NumberFormat::SetCulture(c.culture);
        EXPECT_EQ(NumberFormat::ToText(c.value), c.expected);
        // An empty pattern means the default text.
        EXPECT_EQ(NumberFormat::Format(c.value, ""), c.expected);
    }
}

// The formatter leans on ICU reading a double by its shortest digits. The oracle
// is ICU rounding the float's digit string itself; a change in ICU's double
// handling shows up here first. Values on a 1/1000 grid hit every half case of
// "0.00"; random bit patterns cover every magnitude.
TEST_F(NumberFormatTest, FormatMatchesIcuRoundingTheShortestDigitString) {
    for (const char* pattern : {"0.0", "0.00", "#,##0"}) {
        std::array<UChar, 16> utf16{};
        const auto patternLength = static_cast<int32_t>(std::strlen(pattern));
        // ICU takes UTF-16; copying char by char is enough because the patterns are ASCII.
        std::copy(pattern, pattern + patternLength, utf16.begin());
        UErrorCode status = U_ZERO_ERROR;
        UNumberFormat* oracle = unum_open(UNUM_PATTERN_DECIMAL, utf16.data(), patternLength, "en_US", nullptr, &status);
        ASSERT_TRUE(U_SUCCESS(status));
        // ICU's half-up mode rounds ties away from zero for negative numbers too, which matches
        // what Format is expected to do.
        unum_setAttribute(oracle, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFUP);
        // The seed is fixed and renewed for each pattern, so a failure repeats and all patterns
        // meet the same values.
        std::mt19937 bits(7);
        int compared = 0;
        for (int i = 0; i < 20000; ++i) {
            float value = static_cast<float>(i - 10000) / 1000.0f;
            if (i % 2 == 1) {
                const std::uint32_t random = bits();
                // Copies the raw bits, so any sign, exponent and fraction can come up.
                std::memcpy(&value, &random, sizeof value);
                // Random bits can also spell infinity or NaN, which have no digits to round.
                if (!std::isfinite(value)) {
                    continue;
                }
            }
            std::array<char, 32> digits{};
            // Without a precision, to_chars writes the fewest digits that read back as the same
            // float, such as 1.15e+00 for 1.15f.
            const auto end =
                std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::scientific).ptr;
            std::array<UChar, 128> expected{};
            // ICU calls do nothing when handed a failed status, so it is reset before each one.
            status = U_ZERO_ERROR;
            // Takes the number as decimal text, so the oracle never passes through a double. The
            // largest float has 39 digits, which with separators and decimals fits well within the
            // 128 units.
            const int32_t length = unum_formatDecimal(oracle, digits.data(), static_cast<int32_t>(end - digits.data()),
                                                      expected.data(), expected.size(), nullptr, &status);
            ASSERT_TRUE(U_SUCCESS(status));
            const std::string text(expected.begin(), expected.begin() + length); // ASCII in en-US
            ASSERT_EQ(NumberFormat::Format(value, pattern), text) << std::string(digits.data(), end) << " " << pattern;
            ++compared;
        }
        // Half of the 20000 rounds are never skipped, and about 1 in 256 of the random ones is.
        // The floor makes sure the loop really compared values.
        EXPECT_GT(compared, 19000);
        unum_close(oracle);
    }
}

TEST_F(NumberFormatTest, ParseReadsTheWholeTextOrNothing) {
    struct Case {
        const char* culture;
        const char* text;
        std::optional<float> expected;
    };
    // A leftover character voids the whole text, even a trailing space. 1E40 is above the largest
    // float, about 3.4e38, and gives nothing either.
    const Case cases[] = {
        {"en-US", "1,234.5", 1234.5f},    {"en-US", "-3.25", -3.25f},       {"en-US", "0.1", 0.1f},
        {"en-US", "12abc", std::nullopt}, {"en-US", "abc", std::nullopt},   {"en-US", "", std::nullopt},
        {"en-US", "1,5 ", std::nullopt},  {"en-US", "1E40", std::nullopt},  {"de-DE", "1.234,5", 1234.5f},
        {"de-DE", "12,5", 12.5f},         {"de-DE", "12,5x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.culture << " \"" << c.text << "\"");
        // The culture is passed in while en-US stays current, so the German rows also show that
        // the argument decides.
        EXPECT_EQ(NumberFormat::Parse(c.text, c.culture), c.expected);
    }
}

TEST_F(NumberFormatTest, ParseWithNamedCultureIgnoresTheCurrentOne) {
    NumberFormat::SetCulture("de-DE");
    EXPECT_EQ(NumberFormat::Parse("1,234.5", "en-US"), 1234.5f);
    // An empty culture name means the current one, here German, where the comma is the decimal
    // sign.
    EXPECT_EQ(NumberFormat::Parse("12,5", ""), 12.5f);
}

TEST_F(NumberFormatTest, CachedFormatterFollowsACultureSwitch) {
    EXPECT_EQ(NumberFormat::Format(1.5f, "0.0"), "1.5");
    NumberFormat::SetCulture("de-DE");
    EXPECT_EQ(NumberFormat::Culture(), "de-DE");
    // Same pattern as before the switch: a formatter cached by pattern alone would still answer
    // "1.5".
    EXPECT_EQ(NumberFormat::Format(1.5f, "0.0"), "1,5");
    NumberFormat::SetCulture("en-US");
    EXPECT_EQ(NumberFormat::Format(1.5f, "0.0"), "1.5");
}

TEST_F(NumberFormatTest, UnreadablePatternLogsOnceAndFallsBackToTheDefaultText) {
    Log::SetConsoleOutput(false);
    Log::StartCapture();
    EXPECT_EQ(NumberFormat::Format(12.5f, "0.0.0"), "12.5");
    // A second value with the same bad pattern gets its default text as well, but adds no log
    // line.
    EXPECT_EQ(NumberFormat::Format(3.0f, "0.0.0"), "3");
    const std::vector<LogLine> lines = Log::TakeCaptured();
    Log::StopCapture();
    // Logging is restored before the ASSERT, which would leave the test early on failure.
    Log::SetConsoleOutput(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::ERROR);
    EXPECT_NE(lines[0].text.find("0.0.0"), std::string::npos);
}

TEST(NumberFormatCultureTest, LocaleNamesBecomeCultures) {
    // The encoding after a dot and the modifier after an at sign are cut off, and the underscore
    // becomes a hyphen. The neutral locales C and POSIX, like an empty name, give en-US.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de-DE"}, {"fr_FR@euro", "fr-FR"}, {"pt_BR", "pt-BR"}, {"de", "de"},
        {"C.UTF-8", "en-US"},     {"POSIX", "en-US"},      {"", "en-US"},
    };
    for (const auto& [locale, culture] : cases) {
        EXPECT_EQ(NumberFormat::CultureOfLocale(locale), culture) << locale;
    }
}

TEST(NumberFormatCultureTest, OnlyRealLanguagesAndRegionsAreKnownCultures) {
    // Both parts must be real: de-QQ has a known language but no such region. An underscore is
    // accepted as separator, a dangling hyphen is not.
    const std::pair<const char*, bool> cases[] = {
        {"de-DE", true}, {"en-US", true},  {"fr", true},      {"pt_BR", true}, {"ru-RU", true}, {"xx-INVALID", false},
        {"xx", false},   {"de-QQ", false}, {"en-US-", false}, {"", false},     {"123", false},  {"de DE", false},
    };
    for (const auto& [culture, known] : cases) {
        EXPECT_EQ(NumberFormat::IsKnownCulture(culture), known) << culture;
    }
}

// Saves and restores the locale variables the device culture reads.
class DeviceCultureTest : public ::testing::Test {
protected:
    // Strongest first. The position also ties each name to its entry in _saved.
    static constexpr const char* Variables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

    void SetUp() override {
        for (const char* name : Variables) {
            const char* value = std::getenv(name);
            // Copied into a string, because later environment changes may invalidate getenv's
            // pointer. An unset variable is kept as nullopt, apart from one set to empty, so that
            // it can be unset again.
            _saved.emplace_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < _saved.size(); ++i) {
            if (_saved[i]) {
                // The last argument makes setenv overwrite what the test left behind.
                setenv(Variables[i], _saved[i]->c_str(), 1);
            } else {
                unsetenv(Variables[i]);
            }
        }
    }

private:
    std::vector<std::optional<std::string>> _saved;
};

TEST_F(DeviceCultureTest, FirstSetVariableDecidesInLocalePrecedence) {
    // SetUp has unset all three variables, so this is the fallback. They are then set from weakest
    // to strongest, and each new one takes over.
    EXPECT_EQ(NumberFormat::DeviceCulture(), "en-US");
    setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_EQ(NumberFormat::DeviceCulture(), "en-GB");
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    EXPECT_EQ(NumberFormat::DeviceCulture(), "de-DE");
    setenv("LC_ALL", "", 1); // set but empty: no say
    EXPECT_EQ(NumberFormat::DeviceCulture(), "de-DE");
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(NumberFormat::DeviceCulture(), "fr-FR");
}

TEST_F(DeviceCultureTest, EmptyOverrideReturnsToTheDeviceCulture) {
    setenv("LANG", "de_DE.UTF-8", 1);
    // A named culture wins over LANG until the empty name below gives it up.
    NumberFormat::SetCulture("en-US");
    EXPECT_EQ(NumberFormat::Format(0.5f, "0.0"), "0.5");
    NumberFormat::SetCulture("");
    EXPECT_EQ(NumberFormat::Culture(), "de-DE");
    EXPECT_EQ(NumberFormat::Format(0.5f, "0.0"), "0,5");
}

} // namespace
} // namespace engine
