/*
 * Builds the report page as one HTML string: the runs are reduced to JSON in C++, and the script
 * in the page draws it. Html measures the longest run over the variants, has VariantJson reduce
 * each variant to bands, rates, shares and milestone rows, and puts the escaped JSON between
 * PageStart and PageEnd. The JSON keys tie the two halves together: a key renamed here has to be
 * renamed in PageEnd as well. A sample's index in the timeline is taken as its second, so the
 * figures hold for timelines with one sample per simulated second and no gaps.
 */
#include "ReportPage.h"

#include "MilestoneSummary.h"
#include "SeriesBand.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace report {

namespace {

// Doubles as the number of timeline samples in a minute, since a sample covers one second.
constexpr int SecondsPerMinute = 60;

// Pulls one figure out of the samples, as a row per run. The rows keep the length of their own
// run, so they can differ, and a run without samples gives an empty row rather than none.
template <class Field> std::vector<std::vector<double>> SeriesOf(const std::vector<RunRecord>& records, Field field) {
    std::vector<std::vector<double>> runs;
    for (const RunRecord& record : records) {
        std::vector<double>& run = runs.emplace_back();
        for (const RunRecord::Sample& sample : record.timeline) {
            run.push_back(static_cast<double>(field(sample)));
        }
    }
    return runs;
}

// bandChart in PageEnd reads these three keys by name.
nlohmann::json BandJson(const SeriesBand& band) {
    return {{"low", band.low}, {"median", band.median}, {"high", band.high}};
}

// Coins earned per simulated minute, as a rate, so a run's last and shorter
// minute counts for what it was; the median over the runs still going then.
std::vector<double> IncomePerMinute(const std::vector<RunRecord>& records) {
    // Entry 0 is minute 1. The loop has no upper bound of its own: it ends at the first minute
    // that no run reached, so no records at all give an empty list.
    std::vector<double> medians;
    for (int minute = 1;; ++minute) {
        const std::size_t start = static_cast<std::size_t>(minute - 1) * SecondsPerMinute;
        std::vector<double> rates;
        for (const RunRecord& record : records) {
            // The run ended before this minute began. A run of exactly 60 samples counts for
            // minute 1 and not for minute 2, where start is 60; this also keeps end above start,
            // so the division below is never by zero.
            if (record.timeline.size() <= start) {
                continue;
            }
            const std::size_t end = std::min(record.timeline.size(), start + SecondsPerMinute);
            // `earned` is a running total, so a minute's income is the difference to the last
            // sample before it. The first minute has no such sample, and start - 1 would wrap
            // around there.
            const double before = start == 0 ? 0.0 : static_cast<double>(record.timeline[start - 1].earned);
            const double earned = static_cast<double>(record.timeline[end - 1].earned) - before;
            // For a run of 150 samples the third minute has start 120 and end 150: 50 coins earned
            // in those 30 seconds count as 50 * 60 / 30 = 100 per minute.
            rates.push_back(earned * SecondsPerMinute / static_cast<double>(end - start));
        }
        if (rates.empty()) {
            return medians;
        }
        medians.push_back(SeriesBand::Quantile(rates, 0.5));
    }
}

// For each second, the share of the runs still going in which the player stood
// idle for most of it: the flat stretches of the progression.
std::vector<double> IdleShare(const std::vector<RunRecord>& records) {
    // Runs that have ended leave both counts, so late entries rest on fewer runs than early ones:
    // with 32 runs of which 4 are still going, one idle run makes 25 %, not about 3 %.
    std::vector<double> shares;
    for (std::size_t second = 0;; ++second) {
        int going = 0;
        int idle = 0;
        for (const RunRecord& record : records) {
            if (second < record.timeline.size()) {
                ++going;
                // Exactly half a second already counts as idle.
                idle += record.timeline[second].idleSeconds >= 0.5 ? 1 : 0;
            }
        }
        // Past the end of the longest run; stopping here also keeps the division below from
        // dividing by zero.
        if (going == 0) {
            return shares;
        }
        shares.push_back(100.0 * idle / going);
    }
}

nlohmann::json MilestonesJson(const std::vector<RunRecord>& records) {
    // Made an array explicitly: a default json value would dump as null when no milestone was
    // reached, and the page calls forEach on it. Milestones that no run of this variant reached
    // are left out; the page's table shows them as 0 of the runs if the other variant has them.
    nlohmann::json milestones = nlohmann::json::array();
    for (const MilestoneSummary& summary : MilestoneSummary::Of(records)) {
        milestones.push_back({{"name", summary.name},
                              {"reached", summary.reached},
                              {"runs", summary.runs},
                              {"median", summary.median},
                              {"minimum", summary.minimum},
                              {"maximum", summary.maximum}});
    }
    return milestones;
}

// The seconds each run stood idle in all, as the median over the runs.
double MedianIdleSeconds(const std::vector<RunRecord>& records) {
    // Summed per run first, then the median over the sums, so a single run that stood still for
    // long does not drag the figure: totals of 10, 12 and 200 give 12, where a mean would give 74.
    std::vector<double> totals;
    for (const RunRecord& record : records) {
        double total = 0.0;
        for (const RunRecord::Sample& sample : record.timeline) {
            total += sample.idleSeconds;
        }
        totals.push_back(total);
    }
    return SeriesBand::Quantile(totals, 0.5);
}

// Counted in samples over the records of all variants; 0 if there are none.
std::size_t LongestTimeline(const std::vector<ReportPage::Variant>& variants) {
    std::size_t longest = 0;
    for (const ReportPage::Variant& variant : variants) {
        for (const RunRecord& record : variant.records) {
            longest = std::max(longest, record.timeline.size());
        }
    }
    return longest;
}

// `length`: the longest run of any variant, so that a variant whose parks were
// all complete early still shows them complete beside the other one.
nlohmann::json VariantJson(const ReportPage::Variant& variant, std::size_t length) {
    const auto& records = variant.records;
    const auto coins = [](const RunRecord::Sample& s) { return s.coins; };
    const auto built = [](const RunRecord::Sample& s) { return s.built; };
    // The two bands are given the common length, so both variants span the same seconds. Income
    // and idle share are not: they describe runs still going, so they stop with this variant's own
    // longest run, and the page fills the rest of the axis with gaps.
    return {
        {"name", variant.name},
        {"label", variant.label},
        {"runs", records.size()},
        {"coins", BandJson(SeriesBand::Across(SeriesOf(records, coins), length))},
        {"built", BandJson(SeriesBand::Across(SeriesOf(records, built), length))},
        {"incomePerMinute", IncomePerMinute(records)},
        {"idleShare", IdleShare(records)},
        {"idleSeconds", MedianIdleSeconds(records)},
        {"milestones", MilestonesJson(records)},
    };
}

// Inside a script element nothing may read as "</script>"; '<' only ever
// appears inside JSON strings, where its escape means the same.
std::string ScriptSafe(const std::string& json) {
    // Going byte by byte is fine for UTF-8, where the byte of '<' never occurs inside a longer
    // character. Escaping every '<' also covers "<!--", which changes how a script element is
    // parsed.
    std::string safe;
    for (char c : json) {
        safe += c == '<' ? std::string("\\u003c") : std::string(1, c);
    }
    return safe;
}

// Ends in the middle of a statement: the JSON that follows becomes the value of REPORT, and
// PageEnd opens with the semicolon. The error listener comes before the chart library so that it
// also hears errors thrown while that script runs; the errors box does not exist yet at that
// point, hence the check for it. The two library file names are written out here and must stay
// equal to ChartScript and ChartStyle.
constexpr const char* PageStart = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Economy report</title>
<link rel="stylesheet" href="uPlot.min.css">
<style>
body { font: 14px/1.4 sans-serif; margin: 24px; color: #222; background: #fff; }
h1 { font-size: 22px; margin: 0 0 4px; }
h2 { font-size: 16px; margin: 28px 0 6px; }
.note { color: #666; margin: 0 0 6px; }
code { background: #f3f3f3; padding: 1px 4px; }
table { border-collapse: collapse; margin-top: 8px; }
th, td { border: 1px solid #ccc; padding: 3px 10px; text-align: right; }
th:first-child, td:first-child { text-align: left; }
#errors { color: #b00; white-space: pre-wrap; }
</style>
<script>
// Any failure of the page is shown on it (and kept for whoever checks it).
window.reportErrors = [];
window.addEventListener("error", function (event) {
    window.reportErrors.push(String(event.message));
    var box = document.getElementById("errors");
    if (box) { box.textContent += "Error: " + event.message + "\n"; }
});
</script>
<script src="uPlot.iife.min.js"></script>
</head>
<body>
<h1>Economy report</h1>
<p class="note" id="summary"></p>
<p class="note"><code id="command"></code></p>
<div id="errors"></div>
<h2>Coins over time</h2>
<p class="note">Median across runs, the band from the 10th to the 90th percentile. A run that completed its park early keeps its last value until the longest run ends.</p>
<div class="chart" id="coins"></div>
<h2>Built elements over time</h2>
<p class="note">Median across runs, the band from the 10th to the 90th percentile.</p>
<div class="chart" id="built"></div>
<h2>Time to each milestone</h2>
<p class="note">Median, fastest and slowest over the runs that reached it.</p>
<div class="chart" id="milestones"></div>
<h2>Income per simulated minute</h2>
<p class="note">Coins earned in each minute (the median over the runs still going; a last, shorter minute as a rate).</p>
<div class="chart" id="income"></div>
<h2>Standing idle</h2>
<p class="note">Share of the runs still going in which the player had nothing to pick up and nothing to pay into, second by second: the flat stretches.</p>
<div class="chart" id="idle"></div>
<p class="note" id="idleTotals"></p>
<h2>Milestone times</h2>
<table id="milestoneTable"></table>
<script>
var REPORT = )html";

// Draws REPORT from top to bottom in one function, so an exception leaves the later parts undrawn
// and data-charts unset; a full run sets it to 5. There are colours for two variants. Shorter
// series are padded with null, which the library draws as a gap. In milestoneChart a milestone
// takes one x per variant, for two variants 0.94 and 1.06, then 1.94 and 2.06: the values must
// ascend for the library, and rounding one gives back the milestone's number. In bandChart the
// order high, median, low matters, because the band is filled between the first and third of them.
constexpr const char* PageEnd = R"html(;
(function () {
    var colours = ["#1f5fa8", "#d2601a"];
    var bandFills = ["rgba(31, 95, 168, 0.18)", "rgba(210, 96, 26, 0.18)"];
    var width = Math.min(1100, document.body.clientWidth || 1100);
    var charts = [];

    function padded(values, length) {
        var out = values.slice();
        while (out.length < length) { out.push(null); }
        return out;
    }
    function range(count) {
        var out = [];
        for (var i = 1; i <= count; ++i) { out.push(i); }
        return out;
    }
    function longest(pick) {
        return Math.max.apply(null, REPORT.variants.map(function (v) { return pick(v).length; }).concat([1]));
    }
    function seconds(value) { return value == null ? "" : value.toFixed(1) + " s"; }
    function plot(id, options, data) {
        options.width = width;
        options.height = 300;
        charts.push(new uPlot(options, data, document.getElementById(id)));
    }

    function bandChart(id, field, unit) {
        var length = longest(function (v) { return v[field].median; });
        var series = [{ label: "second" }];
        var data = [range(length)];
        var bands = [];
        REPORT.variants.forEach(function (v, i) {
            var b = v[field];
            series.push({ label: v.label + " 90 %", stroke: bandFills[i], width: 1, points: { show: false } });
            series.push({ label: v.label + " median", stroke: colours[i], width: 2, points: { show: false } });
            series.push({ label: v.label + " 10 %", stroke: bandFills[i], width: 1, points: { show: false } });
            data.push(padded(b.high, length), padded(b.median, length), padded(b.low, length));
            bands.push({ series: [series.length - 3, series.length - 1], fill: bandFills[i] });
        });
        plot(id, { scales: { x: { time: false } }, series: series, bands: bands,
                   axes: [{ label: "simulated seconds" }, { label: unit }] }, data);
    }

    // Minutes and seconds are whole numbers: no ticks between them.
    var wholeSteps = [1, 2, 5, 10, 20, 50, 100, 200, 500, 1000];

    function lineChart(id, field, xLabel, yLabel) {
        var length = longest(function (v) { return v[field]; });
        var series = [{ label: xLabel }];
        var data = [range(length)];
        REPORT.variants.forEach(function (v, i) {
            series.push({ label: v.label, stroke: colours[i], width: 2, points: { size: 6 } });
            data.push(padded(v[field], length));
        });
        var fromZero = function (u, min, max) { return [0, max > 0 ? max * 1.1 : 1]; };
        plot(id, { scales: { x: { time: false, range: [0.5, length + 0.5] }, y: { range: fromZero } }, series: series,
                   axes: [{ label: xLabel, incrs: wholeSteps }, { label: yLabel }] }, data);
    }

    function milestoneNames() {
        var names = [];
        REPORT.variants.forEach(function (v) {
            v.milestones.forEach(function (m) { if (names.indexOf(m.name) < 0) { names.push(m.name); } });
        });
        return names;
    }

    // Each variant a little to its own side of the milestone, so equal times
    // do not hide one another.
    function milestoneChart(names) {
        var count = REPORT.variants.length;
        var offset = function (i) { return (i - (count - 1) / 2) * 0.12; };
        var xs = [];
        names.forEach(function (name, m) {
            REPORT.variants.forEach(function (v, i) { xs.push(m + 1 + offset(i)); });
        });
        var series = [{ label: "milestone", value: function (u, x) { return x == null ? "" : names[Math.round(x) - 1]; } }];
        var data = [xs];
        var noLine = function () { return null; };
        REPORT.variants.forEach(function (v, i) {
            var at = function (key) {
                var values = [];
                names.forEach(function (name) {
                    var m = v.milestones.filter(function (m) { return m.name === name; })[0];
                    REPORT.variants.forEach(function (other, j) { values.push(j === i && m ? m[key] : null); });
                });
                return values;
            };
            [["minimum", 5], ["median", 9], ["maximum", 5]].forEach(function (shape) {
                series.push({ label: v.label + " " + shape[0], stroke: colours[i], paths: noLine,
                              points: { show: true, size: shape[1], fill: shape[0] === "median" ? colours[i] : "#fff" },
                              value: function (u, value) { return seconds(value); } });
                data.push(at(shape[0]));
            });
        });
        plot("milestones", {
            scales: { x: { time: false, range: [0.5, names.length + 0.5] } },
            series: series,
            axes: [{ label: "milestone", splits: function () { return range(names.length); },
                     values: function (u, splits) { return splits.map(function (s) { return names[s - 1] || ""; }); } },
                   { label: "simulated seconds" }]
        }, data);
    }

    function cell(row, text, header) {
        var element = document.createElement(header ? "th" : "td");
        element.textContent = text;
        row.appendChild(element);
    }

    function milestoneTable(names) {
        var table = document.getElementById("milestoneTable");
        var head = table.insertRow();
        cell(head, "milestone", true);
        REPORT.variants.forEach(function (v) {
            ["reached", "median", "fastest", "slowest"].forEach(function (h) { cell(head, v.label + " " + h, true); });
        });
        names.forEach(function (name) {
            var row = table.insertRow();
            cell(row, name);
            REPORT.variants.forEach(function (v) {
                var m = v.milestones.filter(function (m) { return m.name === name; })[0];
                cell(row, m ? m.reached + " of " + m.runs : "0 of " + v.runs);
                cell(row, m ? seconds(m.median) : "");
                cell(row, m ? seconds(m.minimum) : "");
                cell(row, m ? seconds(m.maximum) : "");
            });
        });
    }

    document.getElementById("summary").textContent = REPORT.variants.map(function (v) {
        return v.runs + " " + v.label + " runs";
    }).join(", ") + ", each up to " + REPORT.seconds + " simulated seconds or until the park is complete.";
    document.getElementById("command").textContent = REPORT.command;
    var names = milestoneNames();
    bandChart("coins", "coins", "coins");
    bandChart("built", "built", "built elements");
    milestoneChart(names);
    lineChart("income", "incomePerMinute", "simulated minute", "coins per minute");
    lineChart("idle", "idleShare", "simulated seconds", "% of runs idle");
    milestoneTable(names);
    document.getElementById("idleTotals").textContent = "Idle in all, the median run: " + REPORT.variants.map(function (v) {
        return v.label + " " + seconds(v.idleSeconds);
    }).join(", ") + ".";
    document.body.setAttribute("data-charts", String(charts.length));
})();
</script>
</body>
</html>
)html";

} // namespace

// The page's texts set `command`, names and labels through textContent or chart labels, so they go
// into the JSON as they are, with no HTML escaping.
std::string ReportPage::Html(const std::vector<Variant>& variants, const std::string& command, double secondsPerRun) {
    nlohmann::json data;
    data["command"] = command;
    data["seconds"] = secondsPerRun;
    // Stays an empty array, not null, when there are no variants.
    data["variants"] = nlohmann::json::array();
    // Taken over all variants before any is reduced, because each band needs it.
    const std::size_t length = LongestTimeline(variants);
    for (const Variant& variant : variants) {
        data["variants"].push_back(VariantJson(variant, length));
    }
    // dump throws on a string that is not valid UTF-8, so the command, labels and milestone names
    // have to be. The escaping works on the finished text, after the JSON quoting, or its
    // backslash would itself be escaped.
    return std::string(PageStart) + ScriptSafe(data.dump()) + PageEnd;
}

} // namespace report
