// The cost of one label's text: NumberFormat::Format with its formatter already
// cached, beside ICU's own unum_formatDouble with the same pattern and locale in
// the same run. Ours adds the shortest-digits step and the UTF-8 conversion.

#include "engine/base/NumberFormat.h"

#include <benchmark/benchmark.h>
#include <unicode/unum.h>

#include <array>
#include <string>

namespace {

// Values that change every call, as a money counter does, kept in a small range
// so the digit count stays that of a label.
float NextValue(float value) {
    value += 0.37f;
    return value > 1000.0f ? 0.05f : value;
}

void BM_format_cached(benchmark::State& state) {
    engine::NumberFormat::SetCulture("en-US");
    float value = 0.05f;
    benchmark::DoNotOptimize(engine::NumberFormat::Format(value, "0.0"));
    for (auto _ : state) {
        std::string text = engine::NumberFormat::Format(value, "0.0");
        benchmark::DoNotOptimize(text);
        value = NextValue(value);
    }
}

void BM_to_text(benchmark::State& state) {
    engine::NumberFormat::SetCulture("en-US");
    float value = 0.05f;
    for (auto _ : state) {
        std::string text = engine::NumberFormat::ToText(value);
        benchmark::DoNotOptimize(text);
        value = NextValue(value);
    }
}

void BM_format_raw_icu_double(benchmark::State& state) {
    const std::array<UChar, 3> pattern{u'0', u'.', u'0'};
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat* format = unum_open(UNUM_PATTERN_DECIMAL, pattern.data(), static_cast<int32_t>(pattern.size()),
                                      "en_US", nullptr, &status);
    if (U_FAILURE(status)) {
        state.SkipWithError(u_errorName(status));
        return;
    }
    unum_setAttribute(format, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFUP);
    std::array<UChar, 64> out{};
    float value = 0.05f;
    for (auto _ : state) {
        status = U_ZERO_ERROR;
        int32_t length =
            unum_formatDouble(format, value, out.data(), static_cast<int32_t>(out.size()), nullptr, &status);
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(out);
        value = NextValue(value);
    }
    unum_close(format);
}

BENCHMARK(BM_format_cached);
BENCHMARK(BM_to_text);
BENCHMARK(BM_format_raw_icu_double);

} // namespace
