/*
 * Sends each log line to stderr, an optional file and the registered sinks, in that order, on the
 * calling thread. One lazily built state object holds the outputs, and its mutex is held for the
 * whole of a write, so a slow sink delays other threads that log. LogCapture is itself a sink: it
 * appends lines to its own string under a second mutex, taken after the log's, while its readers
 * take only the second.
 */
#include "engine/io/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {
namespace {
struct LogState {
    // Recursive so that a sink which logs cannot deadlock its own thread.
    std::recursive_mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    // Counts up and is not reused, so removing a stale id cannot hit a newer sink.
    int nextId = 1;
    std::ofstream file;
    LogLevel consoleLevel = LogLevel::Info;
};
LogState& State() {
    static LogState s;
    return s;
}
thread_local int t_inSinks = 0;

// "2026-01-31T12:34:56.789Z"
void WriteStamp(std::ostream& out) {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[96];
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 print as 2026-01.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    out << buf;
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warn: return "warn";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Filters stderr only: with the level at Warn, an Info line still reaches the file and the
    // sinks.
    if (level >= s.consoleLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    if (s.file.is_open()) {
        WriteStamp(s.file);
        s.file << " [" << LevelName(level) << "] " << text << '\n';
        s.file.flush();
    }
    if (t_inSinks > 0) return;
    ++t_inSinks;
    for (auto& [id, sink] : s.sinks) {
        // An escaping exception would also skip the decrement below, cutting this thread off from
        // the sinks for good.
        try {
            sink(level, text);
        } catch (...) {
            // A broken sink must not take the caller down with it.
        }
    }
    --t_inSinks;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    s.file.clear();
    if (path.empty()) return true;
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A failure here does not throw; it shows when the open below fails.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

LogCapture::LogCapture() {
    _id = Log::AddSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(_mutex);
        _text += '[';
        _text += Log::LevelName(level);
        _text += "] ";
        _text += text;
        _text += '\n';
    });
}

// Removal waits for the log's mutex, so no other thread is still inside the callback when the
// members are destroyed.
LogCapture::~LogCapture() { Log::RemoveSink(_id); }

std::string LogCapture::Text() const {
    std::lock_guard lock(_mutex);
    return _text;
}

bool LogCapture::Contains(std::string_view needle) const {
    std::lock_guard lock(_mutex);
    return _text.find(needle) != std::string::npos;
}

int LogCapture::Count(std::string_view needle) const {
    // An empty needle would match at the same position forever in the loop below.
    if (needle.empty()) return 0;
    std::lock_guard lock(_mutex);
    int n = 0;
    // Matches do not overlap: "aa" in "aaaa" is found at 0 and 2, giving 2.
    for (size_t pos = _text.find(needle); pos != std::string::npos; pos = _text.find(needle, pos + needle.size())) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _text.clear();
}

}  // namespace engine
