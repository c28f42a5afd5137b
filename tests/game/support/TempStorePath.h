#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace game::testing {

// A preferences file of its own for one test, in a folder removed at the end
// (with the store's -wal and -shm files). The process id keeps parallel ctest
// runs apart; the counter keeps tests apart.
class TempStorePath {
public:
    TempStorePath() {
        static std::atomic<int> counter{0};
        _folder = std::filesystem::path(::testing::TempDir()) /
                  ("nestwild-store-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    ~TempStorePath() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    TempStorePath(const TempStorePath&) = delete;
    TempStorePath& operator=(const TempStorePath&) = delete;

    std::filesystem::path File() const { return _folder / "preferences.db"; }

private:
    std::filesystem::path _folder;
};

} // namespace game::testing
