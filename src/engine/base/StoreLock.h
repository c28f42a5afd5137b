#pragma once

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
    enum class Outcome {
        TAKEN,
        // Another running game holds it.
        HELD_ELSEWHERE,
        // No lock can be made there (a read-only folder, say); a store that cannot
        // be written cannot be spoilt by a second game either.
        UNAVAILABLE,
    };

    // Null unless the outcome is TAKEN; `reason` says why otherwise.
    static std::unique_ptr<StoreLock> Take(const std::filesystem::path& storePath, Outcome& outcome,
                                           std::string& reason);
    static std::filesystem::path PathFor(const std::filesystem::path& storePath);

    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    explicit StoreLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

} // namespace engine
