#pragma once

#include "engine/base/Result.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// An exclusive lock on "<store>.lock" beside a preferences store, held for as
// long as the object lives. Two games on one save would each take the other's
// fresh file for damage and overwrite each other's progress, so the second one
// must learn of the first before it opens anything. The lock is the kernel's
// (flock): a killed game leaves the file behind, never the lock.
class StoreLock {
public:
    enum class Obstacle {
        // Another running game holds it.
        HELD_ELSEWHERE,
        // No lock can be made there (a read-only folder, say); a store that cannot
        // be written cannot be spoilt by a second game either.
        UNAVAILABLE,
    };
    struct Refusal {
        Obstacle obstacle = Obstacle::UNAVAILABLE;
        // The system's word for it.
        std::string reason;
    };

    static Result<std::unique_ptr<StoreLock>, Refusal> Take(const std::filesystem::path& storePath);
    static std::filesystem::path PathFor(const std::filesystem::path& storePath);

    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    explicit StoreLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

} // namespace engine
