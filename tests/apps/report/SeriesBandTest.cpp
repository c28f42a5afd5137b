/*
 * Checks the statistics behind the report: quantiles of a list, the median and band across runs
 * second by second, and the times at which runs reached their milestones. The expected numbers are
 * small enough to work out by hand from the sorted values.
 */
#include "SeriesBand.h"

#include "MilestoneSummary.h"

#include <gtest/gtest.h>

namespace report {
namespace {

// The rank is the quantile times the count less one. For five values 0.1 gives rank 0.4, so 1 +
// 0.4 * (2 - 1) = 1.4; for four values 0.5 gives rank 1.5, half way between 2 and 3. The input
// need not be sorted, and an empty list gives 0.
TEST(SeriesBandTest, QuantilesInterpolateBetweenTheNearestRanks) {
    struct Case {
        std::vector<double> values;
        double quantile;
        double expected;
    } cases[] = {
        {{5, 1, 4, 2, 3}, 0.5, 3.0},
        {{5, 1, 4, 2, 3}, 0.1, 1.4},
        {{5, 1, 4, 2, 3}, 0.9, 4.6},
        {{4, 1, 3, 2}, 0.5, 2.5},
        {{7}, 0.9, 7.0},
        {{}, 0.5, 0.0},
        {{1, 2, 3}, 0.0, 1.0},
        {{1, 2, 3}, 1.0, 3.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(SeriesBand::Quantile(c.values, c.quantile), c.expected)
            << "quantile " << c.quantile << " of " << c.values.size() << " values";
    }
}

TEST(SeriesBandTest, MedianAndBandAcrossRunsOfDifferentLengths) {
    // Eleven runs that rise by their own step; the last one ended after one
    // second and keeps its value, as a finished park does.
    std::vector<std::vector<double>> runs;
    for (int step = 1; step <= 10; ++step) {
        runs.push_back({1.0 * step, 2.0 * step, 3.0 * step});
    }
    runs.push_back({100.0});
    // A run without values takes no part. Counted as zeros it would make twelve values and pull
    // the median at second 3 from 18 down to 16.5.
    runs.push_back({});

    const SeriesBand band = SeriesBand::Across(runs);

    ASSERT_EQ(band.median.size(), 3u);
    // Second 3: 3, 6, ..., 30 and 100; ranks 0..10, the 10 % quantile at rank 1.
    EXPECT_DOUBLE_EQ(band.median[2], 18.0);
    EXPECT_DOUBLE_EQ(band.low[2], 6.0);
    // Rank 9 of 0..10; the outlier of 100 sits at rank 10, outside the band.
    EXPECT_DOUBLE_EQ(band.high[2], 30.0);
    EXPECT_DOUBLE_EQ(band.median[0], 6.0);
    for (std::size_t i = 0; i < band.median.size(); ++i) {
        EXPECT_LE(band.low[i], band.median[i]);
        EXPECT_LE(band.median[i], band.high[i]);
    }
}

// The runs become 1, 2, 2, 2 and 3, 3, 3, 3. At second 4 the median lies between 2 and 3, and the
// 90 % quantile is 2 + 0.9 * 1 = 2.9.
TEST(SeriesBandTest, ALongerLengthKeepsEveryRunAtItsLastValue) {
    // Both parks were complete before the other variant's runs ended at second 4.
    const SeriesBand band = SeriesBand::Across({{1.0, 2.0}, {3.0}}, 4);

    ASSERT_EQ(band.median.size(), 4u);
    EXPECT_DOUBLE_EQ(band.median[0], 2.0);
    EXPECT_DOUBLE_EQ(band.median[1], 2.5);
    EXPECT_DOUBLE_EQ(band.median[3], 2.5);
    EXPECT_DOUBLE_EQ(band.high[3], 2.9);
}

TEST(MilestoneSummaryTest, TimesOverTheRunsThatReachedEachMilestoneEarliestFirst) {
    std::vector<RunRecord> runs(3);
    runs[0].milestones = {{"start-money", 3.0, 370, 0}, {"Entrance", 9.0, 340, 1}};
    runs[1].milestones = {{"start-money", 5.0, 370, 0}, {"Entrance", 6.0, 340, 1}};
    runs[2].milestones = {{"start-money", 4.0, 370, 0}};

    const std::vector<MilestoneSummary> summaries = MilestoneSummary::Of(runs);

    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ(summaries[0].name, "start-money");
    EXPECT_EQ(summaries[0].reached, 3);
    EXPECT_DOUBLE_EQ(summaries[0].median, 4.0);
    EXPECT_EQ(summaries[1].name, "Entrance");
    // Only two of the three runs got here, so the times come from 6 and 9 alone, with a median of
    // 7.5, while the run count still says three.
    EXPECT_EQ(summaries[1].reached, 2);
    EXPECT_EQ(summaries[1].runs, 3);
    EXPECT_DOUBLE_EQ(summaries[1].median, 7.5);
    EXPECT_DOUBLE_EQ(summaries[1].minimum, 6.0);
    EXPECT_DOUBLE_EQ(summaries[1].maximum, 9.0);
}

} // namespace
} // namespace report
