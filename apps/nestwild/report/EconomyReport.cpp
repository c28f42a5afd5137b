/*
 * Plays a batch of headless runs, with and without a patch to the assets, and turns their records
 * into tables and a page. Run drives the steps in order: check the settings, patch a copy of the
 * assets, plan the jobs, play them, read the records, write the files. PlanRun fills _planned in
 * the order of the jobs, and RunAll relies on that to match an exit status to its run. The steps
 * report their own failures through Fail, so Run only chooses the exit status: 2 when the
 * settings, folder or patch are refused, 1 for later failures.
 */
#include "EconomyReport.h"

#include "AssetPatch.h"
#include "AssetTree.h"
#include "ProgressBar.h"
#include "ReportTables.h"
#include "StagedFiles.h"
#include "TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <ostream>
#include <string_view>

namespace report {

namespace {

namespace fs = std::filesystem;

constexpr const char* Prefix = "nestwild --report: ";

// Without a precision to_chars writes the shortest text that reads back as the same double,
// whatever the locale: 20.0 gives "20" and 17.57 gives "17.57". That keeps the --seconds argument
// exact.
std::string NumberText(double value) {
    char buffer[32];
    auto [end, status] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return status == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A missing or empty file gives an empty string, so the caller's message just ends after its
// colon.
std::string FirstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// RunAll uses the same prefix to tell that a run finished its park.
constexpr std::string_view ParkComplete = "milestone park complete ";

// The simulated time of an autoplay progress line ("t=20s coins=35 built=2/5")
// or of its last milestone ("milestone park complete t=17.57s ...").
std::optional<double> ProgressSeconds(const std::string& line) {
    // Finds the "t" of "t=": index 0 in a progress line, 24 in "milestone park complete t=17.57s".
    // If a milestone line has no " t=", npos + 1 wraps to 0 and the number parse below then fails
    // on letters.
    const std::size_t at = line.rfind("t=", 0) == 0           ? 0
                           : line.rfind(ParkComplete, 0) == 0 ? line.find(" t=") + 1
                                                              : std::string::npos;
    if (at == std::string::npos) {
        return std::nullopt;
    }
    double seconds = 0.0;
    auto [next, status] = std::from_chars(line.data() + at + 2, line.data() + line.size(), seconds);
    // The "s" must follow the number directly: "t=20s" gives 20, while "t=20" gives nothing.
    return status == std::errc() && next < line.data() + line.size() && *next == 's' ? std::optional(seconds)
                                                                                     : std::nullopt;
}

// The assets of `root` with the patch in `patchFile` applied, written to
// `target`. What the patch got wrong is named after the patch file.
engine::Result<void, std::string> WritePatchedCopy(const fs::path& patchFile, const fs::path& root,
                                                   const fs::path& target) {
    engine::Result<nlohmann::json, std::string> patch = AssetPatch::Read(patchFile);
    if (!patch) {
        return engine::Failure(std::move(patch).Error());
    }
    engine::Result<nlohmann::json, std::string> tree = AssetTree::Read(root);
    if (!tree) {
        return engine::Failure(std::move(tree).Error());
    }
    engine::Result<void, std::string> done = AssetPatch::Apply(*patch, *tree);
    if (done) {
        done = AssetTree::WriteCopy(*tree, root, target);
    }
    if (!done) {
        // Errors from reading the patch or the assets have already returned with their own file
        // names; this prefix is for applying the patch and writing the copy.
        return engine::Failure(patchFile.string() + ": " + done.Error());
    }
    return {};
}

// The report's files staged in `files`, the page last: once it is there, what
// it loads is too. Without the chart library only the tables are staged.
engine::Result<void, std::string> StageReport(StagedFiles& files, const std::vector<ReportPage::Variant>& variants,
                                              const ReportSettings& settings, bool charts) {
    // The tables take one flat list, so the variants are laid end to end. ReadRecords has already
    // put the variant and seed on each record.
    std::vector<RunRecord> records;
    for (const ReportPage::Variant& variant : variants) {
        records.insert(records.end(), variant.records.begin(), variant.records.end());
    }
    if (engine::Result<void, std::string> runs = files.Write("runs.csv", ReportTables::Runs(records)); !runs) {
        return runs;
    }
    if (engine::Result<void, std::string> timeline = files.Write("timeline.csv", ReportTables::Timeline(records));
        !timeline) {
        return timeline;
    }
    if (!charts) {
        return {};
    }
    for (const char* name : {ReportPage::ChartScript, ReportPage::ChartStyle}) {
        if (engine::Result<void, std::string> copied = files.Copy(name, settings.chartsDir / name); !copied) {
            return copied;
        }
    }
    return files.Write("index.html", ReportPage::Html(variants, settings.command, settings.seconds));
}

} // namespace

EconomyReport::EconomyReport(ReportSettings settings, std::ostream& out, std::ostream& errors, bool terminal)
    : _settings(std::move(settings)), _out(out), _errors(errors), _terminal(terminal) {}

void EconomyReport::Fail(const std::string& message) const {
    _errors << Prefix << message << "\n";
}

// The number checks come first, so refused settings leave no folder behind.
bool EconomyReport::Check() {
    if (_settings.runs < 1) {
        Fail("--runs needs at least 1 run, not " + std::to_string(_settings.runs));
        return false;
    }
    if (_settings.jobs < 1) {
        Fail("--jobs needs at least 1 run at a time, not " + std::to_string(_settings.jobs));
        return false;
    }
    // Written as a negation so that NaN is refused too; "seconds <= 0.0" would let it through.
    if (!(_settings.seconds > 0.0)) {
        Fail("--seconds needs more than 0 simulated seconds per run");
        return false;
    }
    return PrepareFolder();
}

bool EconomyReport::PrepareFolder() {
    const fs::path& folder = _settings.folder;
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        Fail(folder.string() + " is a file, not a folder");
        return false;
    }
    // A folder that already exists is no error here, so a report can be written into it again.
    fs::create_directories(folder, error);
    if (error) {
        Fail(folder.string() + ": the folder cannot be made (" + error.message() + ")");
        return false;
    }
    // Found out now, not after every run has been played.
    const fs::path probe = folder / StagedFiles::StagedName("probe");
    // The stream is a temporary: the file is created and closed again by the end of the condition,
    // before it is removed below.
    if (!std::ofstream(probe).good()) {
        Fail(folder.string() + ": the folder is not writable");
        return false;
    }
    fs::remove(probe, error);
    return true;
}

bool EconomyReport::PatchAssets(const fs::path& patchFile, const fs::path& target) {
    engine::Result<void, std::string> patched = WritePatchedCopy(patchFile, _settings.assetsRoot, target);
    if (!patched) {
        Fail(patched.Error());
    }
    return patched.HasValue();
}

// Names the run's files after its variant and seed, so runs played side by side share no record,
// error file or save: seed 7 gets files ending in "-7.json", "-7.err" and "-7.db". It also appends
// to _planned, so call it once per job, in the order the jobs are stored.
RunPool::Job EconomyReport::PlanRun(const std::string& variant, std::uint64_t seed, const fs::path& assets) {
    const std::string name = variant + "-" + std::to_string(seed);
    Planned planned{variant, seed, (_work / (name + ".json")).string(), (_work / (name + ".err")).string()};
    RunPool::Job job;
    job.errorPath = planned.errorPath;
    // A store of its own in the work folder: never the player's save.
    job.arguments = {"nestwild",   "--headless",
                     "--autoplay", "--until-complete",
                     "--seed",     std::to_string(seed),
                     "--seconds",  NumberText(_settings.seconds),
                     "--save",     (_work / (name + ".db")).string(),
                     "--timeline", planned.recordPath,
                     "--assets",   assets.string()};
    // Moved last, because the arguments above still read the record path.
    _planned.push_back(std::move(planned));
    return job;
}

// Plays the jobs while keeping the progress display current, then looks at the exit statuses. One
// failed run fails the whole report; the first in job order is the one named.
bool EconomyReport::RunAll(const std::vector<RunPool::Job>& jobs) {
    ProgressBar progress(_out, _terminal, static_cast<int>(jobs.size()), _settings.seconds);
    std::vector<double> simulated(jobs.size(), 0.0);
    std::vector<bool> done(jobs.size(), false);
    std::vector<bool> complete(jobs.size(), false);
    int doneCount = 0;
    // Two sums: covered is the time really simulated, while finished counts an ended run at full
    // length, since nothing of it is left to play. With 100 s per run, one run ended at 40 s and
    // another now at 30 s, covered is 70 and finished is 130.
    auto update = [&] {
        double covered = 0.0;
        double finished = 0.0;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            covered += simulated[i];
            finished += done[i] ? _settings.seconds : simulated[i];
        }
        progress.Update(doneCount, covered, finished);
    };
    RunPool pool(_settings.program, _settings.jobs);
    const std::vector<int> statuses = pool.Run(
        jobs,
        [&](std::size_t job, const std::string& line) {
            if (auto seconds = ProgressSeconds(line)) {
                simulated[job] = *seconds;
                // Once set, the flag stays set, so a later plain progress line cannot clear it.
                complete[job] = complete[job] || line.rfind(ParkComplete, 0) == 0;
            }
        },
        [&](std::size_t job, int) {
            // Progress lines come every 10 s: a run that did not finish its park
            // played to the end.
            simulated[job] = complete[job] ? simulated[job] : _settings.seconds;
            done[job] = true;
            ++doneCount;
        },
        update);
    progress.Finish();
    // Position i means the same run in statuses, jobs and _planned.
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        if (statuses[i] != 0) {
            const Planned& run = _planned[i];
            Fail("the " + run.variant + " run with seed " + std::to_string(run.seed) + " failed (exit status " +
                 std::to_string(statuses[i]) + "): " + FirstLine(run.errorPath));
            return false;
        }
    }
    return true;
}

// Reads the records back in planned order and groups them by variant. A new group starts when the
// name differs from the last group's, so the runs of one variant must be planned next to each
// other; mixed, they would split into several groups.
bool EconomyReport::ReadRecords(std::vector<ReportPage::Variant>& variants) const {
    for (const Planned& run : _planned) {
        engine::Result<RunRecord, std::string> record = RunRecord::Read(run.recordPath);
        if (!record) {
            Fail(record.Error());
            return false;
        }
        // The variant and seed are taken from the plan, whatever the record holds.
        record->variant = run.variant;
        record->seed = run.seed;
        if (variants.empty() || variants.back().name != run.variant) {
            // The base runs are called "unpatched" only when there is a patch to compare with;
            // alone they are just "runs".
            const std::string label = run.variant == PatchedVariant ? "patched"
                                      : _settings.patch             ? "unpatched"
                                                                    : "runs";
            variants.push_back({run.variant, label, {}});
        }
        variants.back().records.push_back(std::move(*record));
    }
    return true;
}

bool EconomyReport::WriteFiles(const std::vector<ReportPage::Variant>& variants) {
    const fs::path& folder = _settings.folder;
    const fs::path script = _settings.chartsDir / ReportPage::ChartScript;
    const fs::path style = _settings.chartsDir / ReportPage::ChartStyle;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code missing;
    // One of the two files alone counts as no library.
    const bool charts = fs::is_regular_file(script, missing) && fs::is_regular_file(style, missing);
    StagedFiles files(folder);
    engine::Result<void, std::string> written = StageReport(files, variants, _settings, charts);
    // The files are committed only after each of them has been staged.
    if (written) {
        written = files.Commit();
    }
    if (!written) {
        Fail(written.Error());
        return false;
    }
    if (!charts) {
        // A page from an earlier report would now belong to other runs.
        fs::remove(folder / "index.html", missing);
        Fail("the chart library is not installed (" + script.string() +
             "; scripts/deps.sh installs it): wrote runs.csv and timeline.csv, no index.html");
    }
    // Still a success without the charts: the tables are written, and the message above does not
    // change the exit status.
    return true;
}

int EconomyReport::Run() {
    const auto start = std::chrono::steady_clock::now();
    if (!Check()) {
        return 2;
    }
    // Lives until Run returns, since the patched assets, saves, records and error files of the
    // runs are kept in it.
    TemporaryFolder work;
    if (engine::Result<void, std::string> created = work.Create("nestwild-report-"); !created) {
        Fail(created.Error());
        return 1;
    }
    _work = work.Path();
    const fs::path patched = _work / "patched-assets";
    if (_settings.patch && !PatchAssets(*_settings.patch, patched)) {
        return 2;
    }
    // The base variant comes first and its runs are planned together, which gives ReadRecords the
    // grouping it needs.
    std::vector<std::pair<std::string, fs::path>> assets = {{BaseVariant, _settings.assetsRoot}};
    if (_settings.patch) {
        assets.emplace_back(PatchedVariant, patched);
    }
    std::vector<RunPool::Job> jobs;
    for (const auto& [variant, root] : assets) {
        for (int i = 0; i < _settings.runs; ++i) {
            // Both variants get the same seeds, so their runs can be compared pair by pair: 3 runs
            // from seed 5 play 5, 6 and 7, which makes six jobs with a patch.
            jobs.push_back(PlanRun(variant, _settings.firstSeed + static_cast<std::uint64_t>(i), root));
        }
    }
    std::vector<ReportPage::Variant> variants;
    // The order matters: records exist once the runs have ended, and the first step that fails
    // keeps the later ones from starting.
    if (!RunAll(jobs) || !ReadRecords(variants) || !WriteFiles(variants)) {
        return 1;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Rounded to a tenth of a second: 12.34 becomes 123.4, then 123, and prints as 12.3.
    _out << "report: " << jobs.size() << " runs in " << NumberText(std::round(wall * 10.0) / 10.0) << " s, written to "
         << _settings.folder.string() << "\n";
    return 0;
}

} // namespace report
