#include "engine/base/StoreLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

fs::path StoreLock::PathFor(const fs::path& storePath) {
    fs::path lock = storePath;
    lock += ".lock";
    return lock;
}

Result<std::unique_ptr<StoreLock>, StoreLock::Refusal> StoreLock::Take(const fs::path& storePath) {
    std::error_code ignored;
    if (storePath.has_parent_path()) {
        fs::create_directories(storePath.parent_path(), ignored);
    }
    const fs::path lockPath = PathFor(storePath);
    const int descriptor = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return Failure(Refusal{Obstacle::UNAVAILABLE, std::strerror(errno)});
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(descriptor);
        return Failure(
            Refusal{error == EWOULDBLOCK ? Obstacle::HELD_ELSEWHERE : Obstacle::UNAVAILABLE, std::strerror(error)});
    }
    return std::unique_ptr<StoreLock>(new StoreLock(descriptor));
}

StoreLock::~StoreLock() {
    // Closing releases the lock; the file stays, so that no second game can
    // lock a new file while a third still holds the old one.
    close(_descriptor);
}

} // namespace engine
