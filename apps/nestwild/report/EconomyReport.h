#pragma once

#include "ReportPage.h"
#include "ReportSettings.h"
#include "RunPool.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace report {

class TemporaryFolder;

// Many seeded autoplays of the park, each in a child process of the game on a
// store of its own (the player's save is never opened), summed up as two CSV
// files and a page of charts. With a patch, the same seeds run on the patched
// and on the authored data. Bad input is refused with one line before anything
// runs; a report that fails later leaves no file that looks complete.
class EconomyReport {
public:
    static constexpr const char* BaseVariant = "base";
    static constexpr const char* PatchedVariant = "patched";

    EconomyReport(ReportSettings settings, std::ostream& out, std::ostream& errors, bool terminal);

    // The process exit status.
    int Run();

private:
    struct Planned {
        std::string variant;
        std::uint64_t seed = 0;
        std::string recordPath;
        std::string errorPath;
    };

    bool Check();
    bool PrepareFolder();
    // The patched copy of the assets in the work folder; false on a bad patch.
    bool PatchAssets(const std::filesystem::path& patchFile, const std::filesystem::path& target);
    RunPool::Job PlanRun(const std::string& variant, std::uint64_t seed, const std::filesystem::path& assets);
    bool RunAll(const std::vector<RunPool::Job>& jobs);
    bool ReadRecords(std::vector<ReportPage::Variant>& variants) const;
    bool WriteFiles(const std::vector<ReportPage::Variant>& variants);
    void Fail(const std::string& message) const;

    ReportSettings _settings;
    std::ostream& _out;
    std::ostream& _errors;
    const bool _terminal;
    std::filesystem::path _work;
    std::vector<Planned> _planned;
};

} // namespace report
