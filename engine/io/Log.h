#pragma once
// Logging: Log::Info/Warn/Error. Lines go to stderr and to any extra sinks (a log file, a test capture).
// Safe from any thread; a line is written whole. A sink that logs does not reach the sinks again (that
// would recurse), but its line still goes to stderr and the file.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warn, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warn(std::string_view text) { Write(LogLevel::Warn, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    /// Adds a sink; returns an id for RemoveSink. Sinks run on the calling thread under a lock, so
    /// they must not add or remove sinks.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Mirror lines to a file (appending, each line stamped with UTC time and flushed, so a crash keeps
    /// what came before it); its folder is created when missing. An empty path closes it. Returns false
    /// when it cannot be opened (then no file is written).
    static bool SetFile(const std::string& path);
    /// Lines at or above this level reach stderr (default Info; tests raise it to keep output short).
    static void SetConsoleLevel(LogLevel level);
    static const char* LevelName(LogLevel level);
};

/// Collects log lines while alive; for tests. Safe while other threads log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::string Text() const;
    bool Contains(std::string_view needle) const;
    int Count(std::string_view needle) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::string _text;
    int _id;
};

}  // namespace engine
