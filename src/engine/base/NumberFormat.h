#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers as the player reads and types them, in a culture written "en-US" or
// "de-DE". Formatting works on a float's shortest round-trip digits, so 1.15f
// with "0.0" is "1.2" (half away from zero), not the "1.1" that rounding the
// nearest double would give. Formatters are built once per culture and pattern
// and kept; a call still costs close to a microsecond, so labels format only when
// their value changes. Main thread only: the caches are not locked.
class NumberFormat {
public:
    // `value` with a decimal pattern ("0.0", "#,##0", "0%") in the current culture.
    // An empty pattern is the default text (ToText); a pattern that cannot be read
    // logs one error line and falls back to the default text.
    static std::string Format(float value, std::string_view pattern);

    // The default short text of a float: its shortest round-trip digits, always in
    // fixed form (1e10f is "10000000000"), with the culture's decimal separator and
    // no grouping (250, 12.5, "12,5" in de-DE).
    static std::string ToText(float value);

    // The whole of `text` read as a number in `culture` (the current one when
    // empty). Grouping is accepted ("1,234.5" in en-US). Input with anything left
    // over ("12abc"), empty input and values that do not fit a float give nullopt.
    static std::optional<float> Parse(std::string_view text, std::string_view culture);

    // The device culture unless SetCulture chose another.
    static const std::string& Culture();
    // Overrides the device culture ("--culture de-DE"); an empty name returns to it.
    static void SetCulture(std::string_view culture);

    // Whether `culture` names a real language (and region, when it has one) that
    // ICU knows: "de-DE" and "fr" are, "xx-INVALID" is not. Other cultures would
    // quietly format like the root culture, so a player's choice is checked first.
    static bool IsKnownCulture(std::string_view culture);

    // The culture named by the locale environment: LC_ALL, then LC_NUMERIC, then
    // LANG, the first one set decides; "en-US" when none is, or for "C"/"POSIX".
    static std::string DeviceCulture();
    // "de_DE.UTF-8@euro" -> "de-DE"; "C", "POSIX" and "" -> "en-US".
    static std::string CultureOfLocale(std::string_view localeName);
};

} // namespace engine
