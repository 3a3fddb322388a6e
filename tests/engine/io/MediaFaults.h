#pragma once
// Read-only files and folders and a full disk, made for real. Root ignores permission bits, so as root a
// path is made immutable (the kernel refuses every write, root included); otherwise its write bits go.
// A full disk is a small tmpfs filled up, which needs root: without it the test is skipped.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace iotest {

class ReadOnlyPath {
public:
    explicit ReadOnlyPath(std::filesystem::path path) : _path(std::move(path)) { _ok = Set(true); }
    ~ReadOnlyPath() {
        if (_ok) Set(false);
    }
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;
    bool ok() const { return _ok; }

private:
    bool Set(bool on) {
        if (::geteuid() != 0) {
            struct stat st {};
            if (::stat(_path.c_str(), &st) != 0) return false;
            mode_t mode = on ? (st.st_mode & ~static_cast<mode_t>(0222)) : (st.st_mode | 0200);
            return ::chmod(_path.c_str(), mode) == 0;
        }
        int fd = ::open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    std::filesystem::path _path;
    bool _ok = false;
};

/// A tmpfs of `bytes` mounted on `dir` for the life of the object.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& dir, std::size_t bytes) : _dir(dir) {
        std::filesystem::create_directories(dir);
        std::string options = "size=" + std::to_string(bytes);
        _ok = ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (_ok) ::umount2(_dir.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool ok() const { return _ok; }

private:
    std::filesystem::path _dir;
    bool _ok = false;
};

}  // namespace iotest
