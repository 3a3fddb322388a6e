#pragma once
// Logging: Log::Info/Warn/Error. Lines go to stderr and to any extra sinks (a log file, a test capture).
#include <functional>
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

    /// Adds a sink; returns an id for RemoveSink. Sinks run on the calling thread under a lock.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Mirror lines to a file (appending); an empty path closes it. Returns false when it cannot be opened.
    static bool SetFile(const std::string& path);
    /// Lines at or above this level reach stderr (default Info; tests raise it to keep output short).
    static void SetConsoleLevel(LogLevel level);
    static const char* LevelName(LogLevel level);
};

/// Collects log lines while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::string& Text() const { return _text; }
    bool Contains(std::string_view needle) const { return _text.find(needle) != std::string::npos; }
    int Count(std::string_view needle) const;
    void Clear() { _text.clear(); }

private:
    int _id;
    std::string _text;
};

}  // namespace engine
