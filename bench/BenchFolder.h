/*
 * Gives a benchmark an empty folder, named after the process id and the given name, for its
 * preferences file.
 */
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

// A fresh folder under /tmp per benchmark run, removed afterwards.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& name)
        : _path(std::filesystem::path("/tmp") / ("nestwild-bench-" + std::to_string(getpid()) + "-" + name)) {
        // Clears what an earlier process with the same id and name may have left.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~BenchFolder() { std::filesystem::remove_all(_path); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::filesystem::path File() const { return _path / "preferences.db"; }

private:
    std::filesystem::path _path;
};
