#pragma once
// The analytics service of the platform: start with an application key and a channel, events by id
// (alone, with a label, with text parameters, with parameters and a counted value), level calls.
#include <map>
#include <string>

using AnalyticsParams = std::map<std::string, std::string>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Start(const std::string& appKey, const std::string& channel) = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual void Event(const std::string& id) = 0;
    virtual void EventLabel(const std::string& id, const std::string& label) = 0;
    virtual void EventParams(const std::string& id, const AnalyticsParams& params) = 0;
    virtual void EventValue(const std::string& id, const AnalyticsParams& params, int value) = 0;
    virtual void StartLevel(const std::string& level) = 0;
    virtual void FinishLevel(const std::string& level) = 0;
    virtual void FailLevel(const std::string& level) = 0;
};

/// The desktop stand-in: every call becomes a line of the events log; the app key only masked.
class EventsLogAnalytics : public IAnalyticsService {
public:
    void Start(const std::string& appKey, const std::string& channel) override;
    void SetLogEnabled(bool enabled) override;
    void Event(const std::string& id) override;
    void EventLabel(const std::string& id, const std::string& label) override;
    void EventParams(const std::string& id, const AnalyticsParams& params) override;
    void EventValue(const std::string& id, const AnalyticsParams& params, int value) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level) override;
    void FailLevel(const std::string& level) override;
};
