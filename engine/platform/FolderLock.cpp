#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

FolderLock::~FolderLock() { Release(); }

void FolderLock::Release() {
    if (fd_ < 0) return;
    flock(fd_, LOCK_UN);
    close(fd_);
    fd_ = -1;
}

FolderLock::Result FolderLock::Acquire(const std::filesystem::path& folder) {
    Release();
    holderPid_ = 0;
    error_.clear();
    const std::filesystem::path file = folder / kFileName;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error_ = file.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        if (why == EWOULDBLOCK) {
            char text[32] = {};
            const ssize_t n = pread(fd, text, sizeof text - 1, 0);
            if (n > 0) holderPid_ = std::strtol(text, nullptr, 10);
            close(fd);
            return Result::Held;
        }
        error_ = file.string() + ": " + std::strerror(why);
        close(fd);
        return Result::Failed;
    }
    // Ours now: whatever pid a dead holder left is replaced by this one.
    const std::string pid = std::to_string(static_cast<long>(getpid())) + "\n";
    if (ftruncate(fd, 0) != 0 ||
        pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // The lock holds all the same; only the pid shown to a second copy is missing.
    }
    fd_ = fd;
    return Result::Taken;
}

}  // namespace engine
