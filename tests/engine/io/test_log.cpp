/*
 * Exercises the process-wide logger: its file output, its line format, its use from several
 * threads and sinks that log themselves. Log keeps one file and one console level for the whole
 * process, so a test that changes either puts it back before it ends. LogCapture collects the
 * lines logged during its lifetime, and the assertions search that text.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "engine/io/Log.h"

using namespace engine;

namespace {

TEST(Log, FileGetsStampedLinesAndItsFolderIsCreated) {
    iotest::TempDir dir;
    const std::string path = dir / "logs/run.log";
    ASSERT_TRUE(Log::SetFile(path));
    Log::Info("first line");
    Log::Error("resource error: MainView Panel/Button");
    // An empty path ends file output and still returns true, so the next message must not reach
    // the file.
    ASSERT_TRUE(Log::SetFile(""));
    Log::Info("not in the file");

    std::istringstream in(iotest::ReadFile(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    // The time has exactly three fractional digits and ends in Z for UTC, followed by the level in
    // brackets.
    const std::regex stamp(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[(info|warn|error)\] .*$)");
    for (const auto& l : lines) EXPECT_TRUE(std::regex_match(l, stamp)) << l;
    EXPECT_TRUE(lines[0].ends_with(" [info] first line"));
    EXPECT_TRUE(lines[1].ends_with(" [error] resource error: MainView Panel/Button"));

    // Reopening appends.
    ASSERT_TRUE(Log::SetFile(path));
    Log::Warn("third");
    ASSERT_TRUE(Log::SetFile(""));
    EXPECT_NE(iotest::ReadFile(path).find("[warn] third"), std::string::npos);
}

TEST(Log, SetFileFailsForAnUnwritablePath) {
    iotest::TempDir dir;
    iotest::WriteFile(dir.Path() / "file", "x");
    // "file" is a regular file, so no folder can be created below it, whatever the user's
    // permissions.
    EXPECT_FALSE(Log::SetFile(dir / "file/sub/run.log"));
    Log::Info("goes to stderr only");
    EXPECT_TRUE(Log::SetFile(""));
}

TEST(Log, ManyThreadsLogWholeLines) {
    LogCapture log;
    constexpr int kThreads = 6, kEach = 500;
    std::vector<std::thread> threads;
    // Keeps 3000 info lines off the console; the capture still receives them, as the counts below
    // show.
    Log::SetConsoleLevel(LogLevel::Error);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) Log::Info("worker " + std::to_string(t) + " line " + std::to_string(i));
        });
    // Reading the capture while the workers write is part of the test.
    while (log.Count("line") < kThreads * kEach / 2) std::this_thread::yield();
    for (auto& th : threads) th.join();
    Log::SetConsoleLevel(LogLevel::Info);
    EXPECT_EQ(log.Count("[info] worker "), kThreads * kEach);
    // 499 is the last index of each worker. The newline in the pattern shows that nothing from
    // another thread was mixed into the end of the line.
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(log.Count("worker " + std::to_string(t) + " line 499\n"), 1);
}

TEST(Log, ASinkThatLogsDoesNotDeadlockOrRecurse) {
    LogCapture log;
    int calls = 0;
    // The nested Warn comes while the logger is still delivering "outer". It has to return, and it
    // is not handed back to this sink, so the count stays at 1.
    int id = Log::AddSink([&calls](LogLevel, std::string_view text) {
        ++calls;
        if (text == "outer") Log::Warn("from a sink");
    });
    Log::Info("outer");
    Log::RemoveSink(id);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("[info] outer"));
}

}  // namespace
