#include "engine/base/NumberFormat.h"

#include "engine/base/Log.h"

#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view FallbackCulture = "en-US";

// The default text never rounds: the shortest digits of the smallest float need
// 46 places after the point.
constexpr int32_t TextFractionDigits = 60;

struct FormatCloser {
    void operator()(UNumberFormat* format) const { unum_close(format); }
};
using FormatHandle = std::unique_ptr<UNumberFormat, FormatCloser>;

// Lets the caches be searched with a string_view, so a lookup allocates nothing.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};
template <class Value> using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// Everything built for one culture. A pattern ICU refused stays in the map as a
// null handle, so its error line is written once and not on every label update.
struct CultureFormatters {
    std::string localeId;
    TextMap<FormatHandle> patterns;
    FormatHandle text;
    FormatHandle parser;
};

struct FormatState {
    std::string culture;
    TextMap<std::unique_ptr<CultureFormatters>> cultures;
    CultureFormatters* current = nullptr;
};

FormatState& TheFormatState() {
    static FormatState state;
    return state;
}

// ICU locale ids are written "de_DE"; cultures are language tags ("de-DE").
std::string LocaleIdOf(const std::string& culture) {
    std::array<char, ULOC_FULLNAME_CAPACITY> id{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uloc_forLanguageTag(culture.c_str(), id.data(), static_cast<int32_t>(id.size()), nullptr, &status);
    if (U_FAILURE(status) || length <= 0) {
        return culture;
    }
    return std::string(id.data(), static_cast<std::size_t>(length));
}

CultureFormatters& FormattersOf(std::string_view culture) {
    FormatState& state = TheFormatState();
    auto found = state.cultures.find(culture);
    if (found == state.cultures.end()) {
        auto formatters = std::make_unique<CultureFormatters>();
        formatters->localeId = LocaleIdOf(std::string(culture));
        found = state.cultures.emplace(std::string(culture), std::move(formatters)).first;
    }
    return *found->second;
}

CultureFormatters& CultureInUse() {
    FormatState& state = TheFormatState();
    if (state.current == nullptr) {
        if (state.culture.empty()) {
            state.culture = NumberFormat::DeviceCulture();
        }
        state.current = &FormattersOf(state.culture);
    }
    return *state.current;
}

std::vector<UChar> ToUtf16(std::string_view text) {
    std::vector<UChar> converted(text.size() + 1);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(converted.data(), static_cast<int32_t>(converted.size()), &length, text.data(),
                  static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) {
        return {};
    }
    converted.resize(static_cast<std::size_t>(length));
    return converted;
}

std::string ToUtf8(const UChar* text, int32_t length) {
    std::array<char, 256> buffer{};
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(buffer.data(), static_cast<int32_t>(buffer.size()), &written, text, length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR) {
        return U_FAILURE(status) ? std::string() : std::string(buffer.data(), static_cast<std::size_t>(written));
    }
    std::string large(static_cast<std::size_t>(written), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(large.data(), written, nullptr, text, length, &status);
    return U_FAILURE(status) ? std::string() : large;
}

FormatHandle OpenPattern(const std::vector<UChar>& pattern, const std::string& localeId, UErrorCode& status) {
    FormatHandle format(unum_open(UNUM_PATTERN_DECIMAL, pattern.data(), static_cast<int32_t>(pattern.size()),
                                  localeId.c_str(), nullptr, &status));
    if (U_FAILURE(status)) {
        return nullptr;
    }
    // ICU rounds half to even by default; labels round half away from zero.
    unum_setAttribute(format.get(), UNUM_ROUNDING_MODE, UNUM_ROUND_HALFUP);
    return format;
}

const UNumberFormat* PatternFormatter(CultureFormatters& formatters, std::string_view pattern) {
    auto found = formatters.patterns.find(pattern);
    if (found != formatters.patterns.end()) {
        return found->second.get();
    }
    UErrorCode status = U_ZERO_ERROR;
    FormatHandle format = OpenPattern(ToUtf16(pattern), formatters.localeId, status);
    if (!format) {
        Log::EngineError("number pattern \"" + std::string(pattern) + "\" cannot be read (" + u_errorName(status) +
                         ")");
    }
    return formatters.patterns.emplace(std::string(pattern), std::move(format)).first->second.get();
}

const UNumberFormat* TextFormatter(CultureFormatters& formatters) {
    if (!formatters.text) {
        UErrorCode status = U_ZERO_ERROR;
        formatters.text = OpenPattern(ToUtf16("0"), formatters.localeId, status);
        if (formatters.text) {
            unum_setAttribute(formatters.text.get(), UNUM_MAX_FRACTION_DIGITS, TextFractionDigits);
        }
    }
    return formatters.text.get();
}

const UNumberFormat* Parser(CultureFormatters& formatters) {
    if (!formatters.parser) {
        UErrorCode status = U_ZERO_ERROR;
        formatters.parser.reset(unum_open(UNUM_DECIMAL, nullptr, 0, formatters.localeId.c_str(), nullptr, &status));
        if (U_FAILURE(status)) {
            formatters.parser.reset();
        }
    }
    return formatters.parser.get();
}

// The double nearest to the float's shortest round-trip digits, which is what a
// player would call its value: 0.1f becomes 0.1, not 0.100000001490116. ICU reads
// a double by its own shortest digits, and digits this short survive the trip
// through a double unchanged, so ICU then rounds exactly the float's digits
// ("1.15" for 1.15f, rounded up). Handing ICU the digit string instead
// (unum_formatDecimal) gives the same text but costs half as much again, which
// would push a label's update past a microsecond.
double ShortestValue(float value) {
    std::array<char, 32> digits{};
    // Scientific, because the fixed form of a large float is its exact binary
    // value: 123456789.0f would read 123456792 instead of 123456790.
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::scientific);
    double nearest = value;
    std::from_chars(digits.data(), written.ptr, nearest);
    return nearest;
}

std::string FormatWith(const UNumberFormat* format, float value) {
    const double shortest = std::isfinite(value) ? ShortestValue(value) : static_cast<double>(value);
    std::array<UChar, 128> buffer{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        unum_formatDouble(format, shortest, buffer.data(), static_cast<int32_t>(buffer.size()), nullptr, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        std::vector<UChar> large(static_cast<std::size_t>(length));
        status = U_ZERO_ERROR;
        unum_formatDouble(format, shortest, large.data(), length, nullptr, &status);
        return U_FAILURE(status) ? std::string() : ToUtf8(large.data(), length);
    }
    return U_FAILURE(status) ? std::string() : ToUtf8(buffer.data(), length);
}

} // namespace

std::string NumberFormat::Format(float value, std::string_view pattern) {
    if (pattern.empty()) {
        return ToText(value);
    }
    const UNumberFormat* format = PatternFormatter(CultureInUse(), pattern);
    return format != nullptr ? FormatWith(format, value) : ToText(value);
}

std::string NumberFormat::ToText(float value) {
    const UNumberFormat* format = TextFormatter(CultureInUse());
    if (format == nullptr) {
        // Only without ICU's data: the digits are still right, the separator may not be.
        std::array<char, 64> digits{};
        const auto written =
            std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
        return std::string(digits.data(), written.ptr);
    }
    return FormatWith(format, value);
}

std::optional<float> NumberFormat::Parse(std::string_view text, std::string_view culture) {
    CultureFormatters& formatters = culture.empty() ? CultureInUse() : FormattersOf(CultureOfLocale(culture));
    const UNumberFormat* parser = Parser(formatters);
    const std::vector<UChar> utf16 = ToUtf16(text);
    if (parser == nullptr || utf16.empty()) {
        return std::nullopt;
    }
    // ICU stops at the first character it cannot use and still reports success,
    // so only a parse that consumed everything is a number.
    const auto length = static_cast<int32_t>(utf16.size());
    int32_t position = 0;
    UErrorCode status = U_ZERO_ERROR;
    const double parsed = unum_parseDouble(parser, utf16.data(), length, &position, &status);
    if (U_FAILURE(status) || position != length || !std::isfinite(parsed) ||
        std::abs(parsed) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(parsed);
}

const std::string& NumberFormat::Culture() {
    CultureInUse();
    return TheFormatState().culture;
}

void NumberFormat::SetCulture(std::string_view culture) {
    FormatState& state = TheFormatState();
    state.culture = culture.empty() ? DeviceCulture() : CultureOfLocale(culture);
    state.current = &FormattersOf(state.culture);
}

bool NumberFormat::IsKnownCulture(std::string_view culture) {
    std::string tag(culture);
    std::replace(tag.begin(), tag.end(), '_', '-');
    std::array<char, ULOC_FULLNAME_CAPACITY> id{};
    UErrorCode status = U_ZERO_ERROR;
    int32_t parsed = 0;
    uloc_forLanguageTag(tag.c_str(), id.data(), static_cast<int32_t>(id.size()), &parsed, &status);
    if (U_FAILURE(status) || parsed != static_cast<int32_t>(tag.size())) {
        return false;
    }
    // Unknown codes have no three-letter form.
    const std::string_view language = uloc_getISO3Language(id.data());
    std::array<char, ULOC_COUNTRY_CAPACITY> country{};
    uloc_getCountry(id.data(), country.data(), static_cast<int32_t>(country.size()), &status);
    const bool countryKnown = country[0] == '\0' || *uloc_getISO3Country(id.data()) != '\0';
    return U_SUCCESS(status) && !language.empty() && countryKnown;
}

std::string NumberFormat::DeviceCulture() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return CultureOfLocale(value);
        }
    }
    return std::string(FallbackCulture);
}

std::string NumberFormat::CultureOfLocale(std::string_view localeName) {
    // Encoding and modifier say nothing about how numbers are written.
    const std::string_view language = localeName.substr(0, localeName.find_first_of(".@"));
    if (language.empty() || language == "C" || language == "POSIX") {
        return std::string(FallbackCulture);
    }
    std::string culture(language);
    for (char& c : culture) {
        if (c == '_') {
            c = '-';
        }
    }
    return culture;
}

} // namespace engine
