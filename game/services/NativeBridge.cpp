/*
 * Gives the game named calls on the host and reduces the loosely typed answers to plain values.
 * Each call goes to whichever host Services holds at that moment. Shares are the one stateful
 * part: starting one queues its start time, and an answer takes the oldest entry that has not
 * expired. Expired entries are dropped whenever the queue is used, so no timer is needed.
 */
#include "game/services/NativeBridge.h"

#include <memory>

#include "engine/time/Time.h"
#include "game/services/GameSettings.h"
#include "game/services/Services.h"

namespace {

std::unique_ptr<NativeBridge>& InstancePtr() {
    static std::unique_ptr<NativeBridge> instance;
    return instance;
}

// An empty answer or one of another type counts as false, so a host without the method reads like
// one that said no. AsText gives an empty text in the same way.
bool AsBool(const HostValue& v) {
    const bool* b = std::get_if<bool>(&v);
    return b && *b;
}

std::string AsText(const HostValue& v) {
    const std::string* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

HostValue Activity(const std::string& method, std::vector<HostArg> args = {}) {
    return Services::Host().CallActivity(method, args);
}

}  // namespace

NativeBridge& NativeBridge::Instance() {
    auto& p = InstancePtr();
    if (!p) p.reset(new NativeBridge());
    return *p;
}

void NativeBridge::ResetInstance() { InstancePtr().reset(); }

void NativeBridge::OpenShare() {
    DropExpiredShares();
    _pendingShares.push_back(engine::Time::unscaledTime);
}

void NativeBridge::DropExpiredShares() {
    double window = GameSettings::Number("shareAnswerSeconds", 120);
    // Entries are added at the back as shares start, so the loop can stop at the first one still
    // in its window. With 120 seconds and shares begun at 10 and 100, at time 131 the first (121)
    // goes and the second (31) stays. An age of exactly 120 is still open.
    while (!_pendingShares.empty() && engine::Time::unscaledTime - _pendingShares.front() > window)
        _pendingShares.pop_front();
}

int NativeBridge::PendingShares() {
    DropExpiredShares();
    return static_cast<int>(_pendingShares.size());
}

void NativeBridge::ShareFB(const std::string& title, const std::string& link, const std::string& text) {
    // Opened before the host is called, so an answer finds its share even if it comes before the
    // call returns.
    OpenShare();
    Services::Host().CallStatic(kUtilClass, "startShareFB", {title, link, text});
}

void NativeBridge::ShareMessenger(const std::string& title, const std::string& link, const std::string& text) {
    OpenShare();
    Services::Host().CallStatic(kUtilClass, "startShareMessenger", {title, link, text});
}

// Answers carry no share identity here: after two starts, one answer closes the earlier share
// whichever it was meant for.
bool NativeBridge::TakePendingShare() {
    DropExpiredShares();
    if (_pendingShares.empty()) return false;
    _pendingShares.pop_front();
    return true;
}

void NativeBridge::AdjustTrackEvent(const std::string& token) { Activity("adjustEvent", {token}); }

void NativeBridge::AdjustTrackEventParam(const std::string& token, const std::map<std::string, std::string>& values) {
    // Two parallel arrays: keys[i] belongs to vals[i]. The map yields them in key order, so {b:2,
    // a:1} is sent as [a, b] and [1, 2].
    std::vector<std::string> keys, vals;
    for (const auto& [k, v] : values) {
        keys.push_back(k);
        vals.push_back(v);
    }
    Activity("adjustEventParam", {token, keys, vals});
}

void NativeBridge::Shake(int flag) {
    if (flag == 0) Services::Host().Vibrate();
}

bool NativeBridge::ShowVibrator(const std::vector<std::int64_t>& pattern) {
    Activity("showVibrator", {pattern});
    return true;  // the host's answer is not looked at
}

bool NativeBridge::CancelVibrator() {
    Activity("cancelVibrator");
    return true;
}

std::string NativeBridge::GetReloadData() { return AsText(Activity("GetReloadData")); }

bool NativeBridge::SetReloadData(const std::string& text) {
    Activity("SetReloadData", {text});
    return true;
}

bool NativeBridge::GetAdTestAndroid() { return AsBool(Activity("getIsAdTest")); }
bool NativeBridge::GetUmTestAndroid() { return AsBool(Activity("getIsUmTest")); }
bool NativeBridge::GetIsAdDebug() { return AsBool(Activity("getIsAdDebug")); }
bool NativeBridge::GetUmDebugAndroid() { return AsBool(Activity("getIsUmDebug")); }

std::vector<std::string> NativeBridge::GetAdParamAndroid() {
    HostValue v = Activity("getAdParam");
    if (auto* a = std::get_if<std::vector<std::string>>(&v)) return *a;
    return {};
}

std::string NativeBridge::GetABTestAndroid(const std::string& key) { return AsText(Activity("getABTestValue", {key})); }

bool NativeBridge::IsABTestAndroid(const std::string& key, const std::string& value) {
    return AsBool(Activity("isABTestKey", {key, value}));
}

bool NativeBridge::HasOldApp() { return AsBool(Activity("HasOldApp")); }

float NativeBridge::GetMemory() {
    HostValue v = Services::Host().CallStatic(kUtilClass, "getMemory", {});
    const float* f = std::get_if<float>(&v);
    // Zero also stands for "no answer", so it cannot be told from a measured zero.
    return f ? *f : 0.0f;
}

// Package "a.b" and class "C" read the field "C" of class "a.b.C".
HostValue NativeBridge::GetAndroidClass(const std::string& package, const std::string& className) {
    return Services::Host().GetStaticField(package + "." + className, className);
}
