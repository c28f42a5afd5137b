/*
 * Turns the JSON file a run left behind into a RunRecord. Read opens and parses the file, then
 * passes each timeline row and milestone entry to the two helpers, which use checked access and so
 * throw on a missing or mistyped value. Read catches those exceptions and returns them as an
 * error. It leaves variant and seed at their defaults.
 */
#include "RunRecord.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace report {

namespace {

// A row is a plain array, so the column order here has to match what the run writes.
RunRecord::Sample ReadSample(const nlohmann::json& row, int framesPerSecond) {
    RunRecord::Sample sample;
    sample.second = row.at(0).get<int>();
    sample.coins = row.at(1).get<std::int64_t>();
    sample.earned = row.at(2).get<std::int64_t>();
    sample.spent = row.at(3).get<std::int64_t>();
    sample.built = row.at(4).get<std::int64_t>();
    sample.items = row.at(5).get<std::int64_t>();
    sample.visitors = row.at(6).get<std::int64_t>();
    // The last column is divided by the frame rate: 90 at 60 frames per second gives 1.5 seconds.
    sample.idleSeconds = row.at(7).get<double>() / framesPerSecond;
    return sample;
}

RunRecord::Milestone ReadMilestone(const nlohmann::json& entry) {
    return {entry.at("name").get<std::string>(), entry.at("seconds").get<double>(),
            entry.at("coins").get<std::int64_t>(), entry.at("built").get<std::int64_t>()};
}

} // namespace

engine::Result<RunRecord, std::string> RunRecord::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return engine::Failure(path + ": the run wrote no record");
    }
    try {
        const nlohmann::json document = nlohmann::json::parse(file);
        // At least 1, as ReadSample divides by it.
        const int framesPerSecond = std::max(1, document.at("framesPerSecond").get<int>());
        RunRecord record;
        for (const nlohmann::json& row : document.at("timeline")) {
            record.timeline.push_back(ReadSample(row, framesPerSecond));
        }
        for (const nlohmann::json& entry : document.at("milestones")) {
            record.milestones.push_back(ReadMilestone(entry));
        }
        return record;
    } catch (const nlohmann::json::exception& failure) {
        return engine::Failure(path + ": not a run record (" + failure.what() + ")");
    }
}

} // namespace report
