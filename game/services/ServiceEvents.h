#pragma once
// The services' events log: every analytics, ad, host, attribution and HTTP call of the device services
// as one JSON object, written as a JSON line to the `--events` file and, while recording, kept in memory
// for tests and the game harness. Each object starts with "frame" (Time::frameCount) and "svc" (one of
// "analytics", "ad", "host", "attribution", "http"), then "call" and the call's own fields.
//
//   ServiceEvents::Record("ad", "Show", {{"placement", "video1"}});
//   for (const auto& e : ServiceEvents::Recorded()) ...
//
// Identifiers never appear whole: callers pass them through Mask. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class ServiceEvents {
public:
    using Json = nlohmann::ordered_json;

    /// Appends one event; `fields` (an object) follow "frame", "svc" and "call" in their order.
    static void Record(std::string_view svc, std::string_view call, const Json& fields = Json::object());

    /// Writes every later event to `path` as JSON lines (appending). An empty path closes the file.
    /// False when the file cannot be opened (logged).
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    /// Keeps events in memory from now on (and clears what was kept).
    static void StartRecording();
    static void StopRecording();
    static bool IsRecording();
    static const std::vector<Json>& Recorded();
    /// Recorded events of one service (and one call when given).
    static std::vector<Json> Of(std::string_view svc, std::string_view call = {});
    static void ClearRecorded();

    /// A short prefix of an identifier and "***": "5d8f***"; at most a third of it, never more than 4
    /// characters, so no whole token or key is ever shown.
    static std::string Mask(std::string_view id);
};

/// Runs `action` on the main thread in a later frame than the current one (through the main-thread
/// dispatcher, waiting a further drain when it would otherwise run in the same frame).
void RunOnLaterFrame(std::function<void()> action);
