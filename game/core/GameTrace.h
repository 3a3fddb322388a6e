#pragma once
// The notification trace: every send through the game facade as one JSON line
// {"frame": F, "time": game seconds, "name": "...", "body": "<summary>"}, kept in memory and, with a
// file, written out at the end of each frame.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mvc/Notification.h"

struct TraceEntry {
    std::int64_t frame = 0;
    double time = 0;
    std::string_view name;  // the facade's lasting copy of the name (Notification::KeepName)
    std::string body;
};

class GameTrace {
public:
    /// Starts tracing the game facade into `path` (may be empty) and, with `keepInMemory`, into Entries().
    /// Neither: nothing is traced. False when the file cannot be opened.
    static bool Start(const std::string& path, bool keepInMemory);
    static void Stop();
    static void Flush();
    static void Record(const engine::Notification& n);
    static const std::vector<TraceEntry>& Entries();
    static void Clear();
    /// One entry as its JSON line (without the newline).
    static std::string ToJsonLine(const TraceEntry& e);
    /// Registers the summaries of the game's own notification bodies.
    static void RegisterBodySummaries();
};
