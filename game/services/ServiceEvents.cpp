/*
 * Builds one JSON event per service call and sends it to a log file, an in-memory recording, or
 * both. The two outputs are switched independently and share one process-wide state; with both
 * off, Record returns before building anything. RunOnLaterFrame is separate: it uses the main
 * dispatcher to hold an action until the frame counter has moved on.
 */
#include "game/services/ServiceEvents.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>

#include "engine/io/Dispatcher.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace {

struct State {
    std::ofstream file;
    bool recording = false;
    std::vector<ServiceEvents::Json> recorded;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void ServiceEvents::Record(std::string_view svc, std::string_view call, const Json& fields) {
    State& s = S();
    if (!s.recording && !s.file.is_open()) return;
    Json e = Json::object();
    e["frame"] = engine::Time::frameCount;
    e["svc"] = svc;
    e["call"] = call;
    if (fields.is_object()) {
        // Copied after the three fixed entries, so a field named "svc" or "call" would replace the
        // fixed one, and Of() would then filter by the new value.
        for (auto it = fields.begin(); it != fields.end(); ++it) e[it.key()] = it.value();
    }
    if (s.file.is_open()) {
        // Invalid UTF-8 in a field must not stop the log.
        s.file << e.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        // Flushed per event, so the lines written so far are in the file even if the process ends
        // abruptly.
        s.file.flush();
    }
    if (s.recording) s.recorded.push_back(std::move(e));
}

bool ServiceEvents::OpenFile(const std::string& path) {
    State& s = S();
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app | std::ios::binary);
    if (!s.file) {
        engine::Log::Error("events log: cannot open " + path);
        return false;
    }
    return true;
}

void ServiceEvents::CloseFile() { OpenFile({}); }

void ServiceEvents::StartRecording() {
    S().recording = true;
    S().recorded.clear();
}

// Keeps the recorded events readable; StartRecording or ClearRecorded discards them.
void ServiceEvents::StopRecording() { S().recording = false; }
bool ServiceEvents::IsRecording() { return S().recording; }
const std::vector<ServiceEvents::Json>& ServiceEvents::Recorded() { return S().recorded; }
void ServiceEvents::ClearRecorded() { S().recorded.clear(); }

std::vector<ServiceEvents::Json> ServiceEvents::Of(std::string_view svc, std::string_view call) {
    std::vector<Json> out;
    for (const auto& e : S().recorded) {
        if (e.value("svc", "") != svc) continue;
        if (!call.empty() && e.value("call", "") != call) continue;
        out.push_back(e);
    }
    return out;
}

std::string ServiceEvents::Mask(std::string_view id) {
    if (id.empty()) return "";
    // Shows a third of the id, at most 4 characters: 12 or more show 4, 6 show 2, and 2 show none.
    std::size_t keep = std::min<std::size_t>(id.size() / 3, 4);
    return std::string(id.substr(0, keep)) + "***";
}

void RunOnLaterFrame(std::function<void()> action) {
    if (!action) return;
    struct Pending {
        std::int64_t frame;
        std::function<void()> action;
    };
    auto p = std::make_shared<Pending>(Pending{engine::Time::frameCount, std::move(action)});
    // A drain in the frame of the request (the request came before the frame's drain) must not answer.
    auto step = std::make_shared<std::function<void()>>();
    *step = [p, weak = std::weak_ptr<std::function<void()>>(step)] {
        if (engine::Time::frameCount <= p->frame) {
            // The function holds itself only weakly, since a strong reference would be a cycle
            // that is never freed; the queued task keeps it alive. Requested in frame 10 and
            // drained in frame 10, it queues itself again and runs once the counter reaches 11.
            if (auto again = weak.lock()) engine::Dispatcher::Main().Enqueue([again] { (*again)(); });
            return;
        }
        auto run = std::move(p->action);
        run();
    };
    engine::Dispatcher::Main().Enqueue([step] { (*step)(); });
}
