/*
 * Checks that a data folder has one lock holder at a time, within one process and across two. The
 * lock lives in the object that Acquire returns: destroying that object, or killing the process
 * that owns it, frees the folder for the next caller.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "engine/io/InstanceLock.h"

using engine::InstanceLock;

namespace {

TEST(InstanceLock, OneHolderPerFolderUntilItLetsGo) {
    iotest::TempDir dir;
    const std::string folder = dir / "data";
    std::string error, warning;
    auto first = InstanceLock::Acquire(folder, error, warning);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_TRUE(warning.empty()) << warning;

    std::string again;
    EXPECT_EQ(InstanceLock::Acquire(folder, again, warning), nullptr);
    EXPECT_NE(again.find("another Cellburst is already running on the data folder " + folder), std::string::npos)
        << again;

    std::string other;
    // The returned lock is a temporary, so it is given up again at the end of this statement.
    EXPECT_NE(InstanceLock::Acquire(dir / "elsewhere", other, warning), nullptr) << other;

    first.reset();
    error.clear();
    EXPECT_NE(InstanceLock::Acquire(folder, error, warning), nullptr) << error;
}

TEST(InstanceLock, AKilledHolderLeavesTheFolderFree) {
    iotest::TempDir dir;
    const std::string folder = dir / "data";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        std::string e, w;
        auto lock = InstanceLock::Acquire(folder, e, w);
        // A failed Acquire is reported too, so the parent fails on the value it got instead of
        // blocking in read.
        char ok = lock ? 'y' : 'n';
        (void)!::write(fds[1], &ok, 1);
        // The child must not return into the test runner or destroy its lock; it holds the folder
        // until the signal ends it.
        for (;;) ::pause();
    }
    ::close(fds[1]);
    char got = 0;
    ASSERT_EQ(::read(fds[0], &got, 1), 1);
    ::close(fds[0]);
    ASSERT_EQ(got, 'y');
    std::string error, warning;
    EXPECT_EQ(InstanceLock::Acquire(folder, error, warning), nullptr) << "held by the child";
    ::kill(child, SIGKILL);
    // kill only sends the signal. Waiting for the child makes sure its descriptors are closed
    // before the folder is tried again.
    int status = 0;
    ::waitpid(child, &status, 0);
    error.clear();
    EXPECT_NE(InstanceLock::Acquire(folder, error, warning), nullptr) << error;
}

}  // namespace
