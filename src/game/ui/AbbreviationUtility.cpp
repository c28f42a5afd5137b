#include "ui/AbbreviationUtility.h"

#include "engine/base/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <string_view>

namespace nestwild::ui {

const std::map<int, std::string> AbbreviationUtility::abbreviations{
    {1000, "k"},
    {1000000, "m"},
    {1000000000, "b"},
};

namespace {

// Abbreviated texts are read in one fixed culture first, whatever the device
// writes: TrimString has already turned a decimal comma into a point.
constexpr const char* ReadingCulture = "en-US";

float FactorOf(char suffix) {
    switch (suffix) {
    case 'b':
        return 1000000000.0f;
    case 'k':
        return 1000.0f;
    case 'm':
        return 1000000.0f;
    default:
        return 0.0f;
    }
}

// `pointed` is the text with its commas turned into points; `asWritten` the same
// text untouched. en-US reads other digits and minus signs, but not a decimal
// separator that is neither point nor comma (the Arabic and Persian one), so a
// text en-US refuses is read in the device culture that wrote it; only what
// neither reads is 0.
float ReadNumber(const std::string& pointed, std::string_view asWritten) {
    if (const std::optional<float> value = engine::NumberFormat::Parse(pointed, ReadingCulture)) {
        return *value;
    }
    return engine::NumberFormat::Parse(asWritten, engine::NumberFormat::Culture()).value_or(0.0f);
}

} // namespace

std::string AbbreviationUtility::AbbreviateNumber(float number) {
    for (const auto& [limit, suffix] : std::views::reverse(abbreviations)) {
        const float threshold = static_cast<float>(limit);
        if (std::fabs(number) >= threshold) {
            return engine::NumberFormat::Format(number / threshold, "0.0") + suffix;
        }
    }
    return engine::NumberFormat::ToText(number);
}

float AbbreviationUtility::UnabbreviateNumber(const std::string& number) {
    if (number.empty()) {
        return 0.0f;
    }
    const float factor = FactorOf(number.back());
    if (factor == 0.0f) {
        return ReadNumber(TrimString(number, 0), number);
    }
    return ReadNumber(TrimString(number, 1), std::string_view(number).substr(0, number.size() - 1)) * factor;
}

std::string AbbreviationUtility::TrimString(const std::string& String, int trimCount) {
    const std::size_t keep = String.size() - std::min(String.size(), static_cast<std::size_t>(std::max(trimCount, 0)));
    std::string trimmed = String.substr(0, keep);
    std::replace(trimmed.begin(), trimmed.end(), ',', '.');
    return trimmed;
}

} // namespace nestwild::ui
