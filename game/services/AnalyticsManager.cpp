/*
 * Game events travel from AnalyticsManager through UmSdk to Services::Analytics(). The manager
 * echoes some of them to Tap, then drops the call if IsTestUm is set or no UmSdk exists; UmSdk
 * splits the argument texts into a map and logs the call while debugging. Nothing is forwarded
 * until Init has built the UmSdk. SetUmDebug belongs before Init, because Init hands the flag to
 * the UmSdk constructor.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/io/Log.h"
#include "game/services/GameSettings.h"
#include "game/services/ServiceEvents.h"
#include "game/services/Services.h"

namespace {

// The full-width colon of the debug lines.
constexpr const char* kArgs = " args\xEF\xBC\x9A";
constexpr const char* kLabel = " label\xEF\xBC\x9A";
constexpr const char* kValue = " value\xEF\xBC\x9A";

// For the log lines. The mark follows each text, the last one too: {"a@1", "b@2"} gives
// "a@1##b@2##", and an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& args) {
    std::string out;
    for (const auto& a : args) out += a + "##";
    return out;
}

// Returns a reference to the one holder, so Instance can fill it and ResetInstance can empty it.
// The local static is constructed on first use.
std::unique_ptr<AnalyticsManager>& InstancePtr() {
    static std::unique_ptr<AnalyticsManager> instance;
    return instance;
}

}  // namespace

// ---- UmSdk ------------------------------------------------------------------------------------------

UmSdk::UmSdk(bool debug) {
    std::string key = GameSettings::String("analyticsAppKey");
    // The log gets the masked key; the full key goes to the service in the next call.
    if (debug) engine::Log::Info("[UmSdk] start, app key " + ServiceEvents::Mask(key));
    Services::Analytics().Start(key, GameSettings::String("analyticsChannel", "Google"));
    // IsDebug has been false up to here; this call sets it and passes the flag on to the service,
    // after Start.
    SetDebugLog(debug);
}

void UmSdk::SetDebugLog(bool debug) {
    IsDebug = debug;
    Services::Analytics().SetLogEnabled(debug);
}

AnalyticsParams UmSdk::ParseArgs(const std::vector<std::string>& args, char separator) {
    AnalyticsParams map;
    for (const auto& text : args) {
        std::size_t first = text.find(separator);
        // Keeps texts with exactly one separator. With '@', "lvId@3" gives lvId = 3, while "lvId"
        // and "a@b@c" are skipped. An empty side is allowed: "lvId@" stores an empty value.
        if (first == std::string::npos || text.find(separator, first + 1) != std::string::npos) continue;
        // A repeated key overwrites the earlier one: "a@1" followed by "a@2" leaves a = 2.
        map[text.substr(0, first)] = text.substr(first + 1);
    }
    return map;
}

void UmSdk::OnEvent(const std::string& id, const std::vector<std::string>& args, char separator) {
    Services::Analytics().EventParams(id, ParseArgs(args, separator));
    // Logs the raw texts, so an argument that ParseArgs dropped still shows up here.
    if (IsDebug) engine::Log::Info("[UmSdk] OnEvent: " + id + kArgs + Joined(args));
}

void UmSdk::OnEventValue(const std::string& id, const std::vector<std::string>& args, char separator, int value) {
    Services::Analytics().EventValue(id, ParseArgs(args, separator), value);
    if (IsDebug) engine::Log::Info("[UmSdk] OnEvent: " + id + kArgs + Joined(args) + kValue + std::to_string(value));
}

void UmSdk::OnEvent(const std::string& id) {
    Services::Analytics().Event(id);
    if (IsDebug) engine::Log::Info("[UmSdk] OnEvent: " + id);
}

void UmSdk::OnEvent(const std::string& id, const std::string& label) {
    Services::Analytics().EventLabel(id, label);
    if (IsDebug) engine::Log::Info("[UmSdk] OnEvent: " + id + kLabel + label);
}

void UmSdk::StartLevel(const std::string& level) {
    Services::Analytics().StartLevel(level);
    if (IsDebug) engine::Log::Info("[UmSdk] StartLevel: " + level);
}

void UmSdk::FinishLevel(const std::string& level) {
    Services::Analytics().FinishLevel(level);
    if (IsDebug) engine::Log::Info("[UmSdk] FinishLevel: " + level);
}

void UmSdk::FailLevel(const std::string& level) {
    Services::Analytics().FailLevel(level);
    if (IsDebug) engine::Log::Info("[UmSdk] FailLevel: " + level);
}

// ---- FireBaseSdk ------------------------------------------------------------------------------------

FireBaseSdk::FireBaseSdk(bool debug) : IsDebug(debug) {
    if (debug) engine::Log::Info("[FireBaseSdk] start");
}

// Fills two parallel lists: keys[i] belongs to vals[i], in the sorted key order of the map. {b: 2,
// a: 1} gives keys a, b and vals 1, 2. Both lists are cleared first, so a caller can reuse them.
void FireBaseSdk::ParseArray(const std::map<std::string, std::string>& values, std::vector<std::string>& keys,
                             std::vector<std::string>& vals) {
    keys.clear();
    vals.clear();
    for (const auto& [k, v] : values) {
        keys.push_back(k);
        vals.push_back(v);
    }
}

void FireBaseSdk::OnEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    std::vector<std::string> keys, vals;
    ParseArray(values, keys, vals);
    (void)name;  // no host channel for it on the desktop
}

// ---- AnalyticsManager -------------------------------------------------------------------------------

AnalyticsManager& AnalyticsManager::Instance() {
    auto& p = InstancePtr();
    // Plain new, because the constructor is private and std::make_unique could not reach it.
    if (!p) p.reset(new AnalyticsManager());
    return *p;
}

// Destroys the manager with its flags, A/B values and UmSdk, so references taken from Instance()
// before this dangle. The next Instance() starts with defaults and needs Init again. Tap is static
// and survives.
void AnalyticsManager::ResetInstance() { InstancePtr().reset(); }

void AnalyticsManager::SetUmDebug(bool debug) {
    if (IsTestUm) return;
    // Changes what the next Init will use; a UmSdk that already exists keeps its own IsDebug.
    IsDebugUm = debug;
}

void AnalyticsManager::Init() {
    if (IsTestUm) return;
    // Each call starts the service again through the UmSdk constructor and destroys the previous
    // UmSdk, so a pointer got earlier from umSdk() is no longer valid.
    _umSdk = std::make_unique<UmSdk>(IsDebugUm);
    _splitChar = '@';
}

void AnalyticsManager::OnEventByArgs(const std::string& id, const std::vector<std::string>& args) {
    // Echo comes before the guard, so a test sees the event through Tap even with IsTestUm set or
    // without Init.
    Echo("Event " + id, args);
    if (IsTestUm || !_umSdk) return;
    _umSdk->OnEvent(id, args, _splitChar);
}

void AnalyticsManager::OnEventValue(const std::string& id, const std::vector<std::string>& args, int value) {
    // Tap gets the id alone here; the arguments and the value go to the UmSdk.
    Echo("EventValue " + id, {});
    if (IsTestUm || !_umSdk) return;
    _umSdk->OnEventValue(id, args, _splitChar, value);
}

void AnalyticsManager::OnEvent(const std::string& id) {
    if (IsTestUm || !_umSdk) return;
    _umSdk->OnEvent(id);
}

void AnalyticsManager::OnEventByLabel(const std::string& id, const std::string& label) {
    if (IsTestUm || !_umSdk) return;
    _umSdk->OnEvent(id, label);
}

void AnalyticsManager::StartLevel(const std::string& level) {
    Echo("LevelStart " + level, {});
    if (IsTestUm || !_umSdk) return;
    _umSdk->StartLevel(level);
}

void AnalyticsManager::FinishLevel(const std::string& level) {
    Echo("LevelFinish " + level, {});
    if (IsTestUm || !_umSdk) return;
    _umSdk->FinishLevel(level);
}

void AnalyticsManager::FailLevel(const std::string& level) {
    Echo("LevelFail " + level, {});
    if (IsTestUm || !_umSdk) return;
    _umSdk->FailLevel(level);
}

void AnalyticsManager::FireBaseOnEvent(const std::string&, const std::map<std::string, std::string>&) {}

std::string AnalyticsManager::GetABTestKey(const std::string& key) {
    // find instead of operator[], so asking for an unknown key adds no entry. A key set to an
    // empty text and an unknown key give the same answer.
    auto it = _abValues.find(key);
    return it == _abValues.end() ? std::string() : it->second;
}

void AnalyticsManager::Echo(const std::string& head, const std::vector<std::string>& args) {
    // With no Tap set, no line is built. Otherwise head "Event x" with {"a@1", "b@2"} gives "Event
    // x a@1 b@2", again from the raw texts.
    if (!Tap) return;
    std::string line = head;
    for (const auto& a : args) line += " " + a;
    Tap(line);
}
