// FolderLock: one process at a time on a folder, through flock on a lock file inside it that
// also names the holder's pid. The kernel drops the lock when its holder dies, so a lock left by
// a killed process is simply taken over. Depends on nothing.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Holds the lock of a folder from a successful Acquire until it is destroyed.
class FolderLock {
public:
    static constexpr const char* kFileName = "catline.lock";

    enum class Result { Taken, Held, Failed };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of `folder` (which must exist). Held: another process has it, its pid in
    // holderPid (0 when it wrote none). Failed: the lock file cannot be opened (a read-only
    // folder); the caller decides whether to go on without it.
    Result Acquire(const std::filesystem::path& folder);
    void Release();
    bool held() const { return fd_ >= 0; }
    long holderPid() const { return holderPid_; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    long holderPid_ = 0;
    std::string error_;
};

}  // namespace engine
