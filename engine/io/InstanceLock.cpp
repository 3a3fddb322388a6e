/*
 * Holds an exclusive flock on a file in the data folder for as long as the object lives. Acquire
 * ends in one of three ways: an object owning the locked descriptor, an object with descriptor -1
 * plus a warning when locking is not possible, or null plus an error when the lock is already
 * held.
 */
#include "engine/io/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

InstanceLock::~InstanceLock() {
    if (_fd >= 0) ::close(_fd);  // closing the only descriptor releases the lock
}

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::string& folder, std::string& error,
                                                    std::string& warning) {
    std::error_code ec;
    // The result is not tested here: if the folder is missing, both opens below fail and produce
    // the warning.
    std::filesystem::create_directories(folder, ec);
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // flock needs no write access
    if (fd < 0) {
        warning = "cannot create the lock file " + path + " (" + std::strerror(errno) +
                  "); a second game on this folder is not kept out";
        return std::unique_ptr<InstanceLock>(new InstanceLock(-1));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            error = "another Cellburst is already running on the data folder " + folder + " (it holds " + path + ")";
            return nullptr;
        }
        // File systems without locks (some network mounts) still run the game.
        warning = "cannot lock " + path + " (" + std::strerror(err) + "); a second game on this folder is not kept out";
        return std::unique_ptr<InstanceLock>(new InstanceLock(-1));
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

}  // namespace engine
