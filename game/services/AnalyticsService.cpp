/*
 * Each service call becomes one ServiceEvents record in the "analytics" group, with the arguments
 * as JSON fields. The class keeps no state, so no call here depends on an earlier one.
 */
#include "game/services/AnalyticsService.h"

#include "game/services/ServiceEvents.h"

namespace {

// Starting from object() makes an event without parameters carry an empty object. Values stay
// texts: lvId = 3 is written as "3", not as a number.
ServiceEvents::Json ParamsJson(const AnalyticsParams& params) {
    ServiceEvents::Json j = ServiceEvents::Json::object();
    for (const auto& [k, v] : params) j[k] = v;
    return j;
}

}  // namespace

void EventsLogAnalytics::Start(const std::string& appKey, const std::string& channel) {
    ServiceEvents::Record("analytics", "Start", {{"appKey", ServiceEvents::Mask(appKey)}, {"channel", channel}});
}

void EventsLogAnalytics::SetLogEnabled(bool enabled) {
    ServiceEvents::Record("analytics", "SetLogEnabled", {{"enabled", enabled}});
}

// The record name "OnEvent" is shared with EventLabel and EventParams. The fields tell them apart:
// id alone, id with label, or id with params.
void EventsLogAnalytics::Event(const std::string& id) { ServiceEvents::Record("analytics", "OnEvent", {{"id", id}}); }

void EventsLogAnalytics::EventLabel(const std::string& id, const std::string& label) {
    ServiceEvents::Record("analytics", "OnEvent", {{"id", id}, {"label", label}});
}

void EventsLogAnalytics::EventParams(const std::string& id, const AnalyticsParams& params) {
    ServiceEvents::Record("analytics", "OnEvent", {{"id", id}, {"params", ParamsJson(params)}});
}

void EventsLogAnalytics::EventValue(const std::string& id, const AnalyticsParams& params, int value) {
    // Has its own record name, and value is written as a number beside the text parameters.
    ServiceEvents::Record("analytics", "OnEventValue", {{"id", id}, {"params", ParamsJson(params)}, {"value", value}});
}

void EventsLogAnalytics::StartLevel(const std::string& level) {
    ServiceEvents::Record("analytics", "StartLevel", {{"level", level}});
}

void EventsLogAnalytics::FinishLevel(const std::string& level) {
    ServiceEvents::Record("analytics", "FinishLevel", {{"level", level}});
}

void EventsLogAnalytics::FailLevel(const std::string& level) {
    ServiceEvents::Record("analytics", "FailLevel", {{"level", level}});
}
