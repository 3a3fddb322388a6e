#pragma once
// One running game per data folder: an advisory lock (flock) on "<folder>/cellburst.lock". The kernel
// drops it when the process ends in any way, SIGKILL included, so a crashed game never blocks the next.
#include <memory>
#include <string>

namespace engine {

class InstanceLock {
public:
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    static constexpr const char* kFileName = "cellburst.lock";

    /// Takes the folder's lock (creating the folder and the lock file). Null with `error` set when another
    /// process holds it. A folder where no lock file can be made (read-only media) is not locked: a game
    /// there cannot write, so two of them cannot lose each other's saves; `warning` says so.
    static std::unique_ptr<InstanceLock> Acquire(const std::string& folder, std::string& error,
                                                 std::string& warning);

private:
    explicit InstanceLock(int fd) : _fd(fd) {}
    int _fd = -1;
};

}  // namespace engine
