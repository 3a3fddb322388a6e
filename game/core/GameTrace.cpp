/*
 * Records the notifications passing through the facade and can write them to a file, one JSON
 * object per line. Start hooks Record into the facade, Record only appends to memory, and Flush
 * writes what is new, so entries reach the file no sooner than the next Flush or Stop. All methods
 * share one static state.
 */
#include "game/core/GameTrace.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/io/Log.h"
#include "engine/mvc/BodySummary.h"
#include "engine/time/Time.h"
#include "game/core/DialogData.h"
#include "game/core/GameFacade.h"
#include "game/data/ResetRegistry.h"

namespace {
struct TraceState {
    std::vector<TraceEntry> entries;
    std::FILE* file = nullptr;
    // Never exceeds entries.size(); whoever empties the list must zero this too.
    size_t written = 0;  // entries already in the file
    bool keep = false;   // entries stay readable after they are written
};
TraceState& S() {
    static TraceState s;
    return s;
}
}  // namespace

bool GameTrace::Start(const std::string& path, bool keepInMemory) {
    // Ends an earlier trace first. Its kept entries count as written, so they do not reach the new
    // file.
    Stop();
    S().keep = keepInMemory;
    bool ok = true;
    if (!path.empty()) {
        S().file = std::fopen(path.c_str(), "w");
        if (!S().file) {
            engine::Log::Error("cannot open the trace file " + path);
            ok = false;
        }
    }
    // When the file cannot be opened, recording in memory still starts if it was asked for,
    // although the result is false.
    if (S().file || keepInMemory)
        GameFacade::Instance().SetTraceHook([](const engine::Notification& n) { Record(n); });
    return ok;
}

void GameTrace::Stop() {
    Flush();
    if (S().file) std::fclose(S().file);
    S().file = nullptr;
    // Checking first avoids creating a facade just to unhook it.
    if (engine::Facade::HasInstance()) engine::Facade::Instance().SetTraceHook(nullptr);
}

void GameTrace::Flush() {
    TraceState& s = S();
    if (s.file) {
        // Continues after the last written entry: with 5 entries and 3 written, only indexes 3 and
        // 4 go out.
        for (; s.written < s.entries.size(); ++s.written) {
            std::string line = ToJsonLine(s.entries[s.written]);
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), s.file);
        }
        std::fflush(s.file);
    }
    s.written = s.entries.size();
    // A long session with a trace file must not grow without bound.
    if (!s.keep) {
        s.entries.clear();
        s.written = 0;
    }
}

void GameTrace::Record(const engine::Notification& n) {
    TraceEntry e;
    engine::Application* app = engine::Application::Current();
    e.frame = app ? app->frame() : engine::Time::frameCount;
    e.time = engine::Time::time;
    e.name = n.Name();
    // Turned into text at once, so later changes to the body cannot alter the entry.
    e.body = engine::SummarizeBody(n.Body());
    S().entries.push_back(std::move(e));
}

const std::vector<TraceEntry>& GameTrace::Entries() { return S().entries; }

void GameTrace::Clear() {
    S().entries.clear();
    S().written = 0;
}

std::string GameTrace::ToJsonLine(const TraceEntry& e) {
    nlohmann::ordered_json j;
    j["frame"] = e.frame;
    j["time"] = e.time;
    j["name"] = e.name;
    j["body"] = e.body;
    // The -1 keeps the object on one line, and invalid UTF-8 is replaced instead of throwing.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void GameTrace::RegisterBodySummaries() {
    engine::RegisterBodySummary<std::function<void()>>([](const std::function<void()>& f) {
        return std::string(f ? "action" : "null");
    });
    engine::RegisterBodySummary<DialogueVO>([](const DialogueVO& vo) { return vo.content; });
    engine::RegisterBodySummary<std::vector<DialogueVO>>([](const std::vector<DialogueVO>& lines) {
        std::string s = "[";
        // Two lines a and b give [a|b]; an empty list gives [].
        for (size_t i = 0; i < lines.size(); ++i) s += (i ? "|" : "") + lines[i].content;
        return s + "]";
    });
    engine::RegisterBodySummary<DialogData>([](const DialogData& d) { return d.content; });
}

namespace {
// Stop comes first because its flush still needs the entries that Clear drops.
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kTrace, "GameTrace", [] { GameTrace::Stop(); GameTrace::Clear(); });
}  // namespace
