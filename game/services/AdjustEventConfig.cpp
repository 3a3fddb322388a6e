/*
 * Decides which attribution milestones go out, and when. A Finish method compares a game counter
 * with fixed values and hands the matching token to SendAndTrackLog, which tests it, records the
 * decision and, if nothing stands against it, passes it to AdjustTracker and marks it with
 * SetKeys. The tracker records the call and forwards it to NativeBridge. InitKeys and
 * InitFirstDayTime must run before the first Finish call, because the checks read only the members
 * those two fill from the preferences.
 */
#include "game/services/AdjustEventConfig.h"

#include <cctype>
#include <memory>
#include <set>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "game/data/GameData.h"
#include "game/services/GameSettings.h"
#include "game/services/NativeBridge.h"
#include "game/services/ServiceEvents.h"

namespace {

// The pointer is a function-local static, so it exists from the first call on, whatever the
// start-up order of other files; being a unique_ptr, it lets ResetInstance destroy the object and
// Instance build a new one.
std::unique_ptr<AdjustEventConfig>& InstancePtr() {
    static std::unique_ptr<AdjustEventConfig> instance;
    return instance;
}

// A milestone's token, or empty (the milestone is off) when the setting is missing, malformed or the same
// as an earlier milestone's: tokens are the keys of what was sent, so two milestones must never share one.
std::string Token(const char* setting, std::set<std::string>& taken) {
    std::string t = GameSettings::String(setting);
    bool ok = t.size() == 6;
    // The cast is needed because islower and isdigit are undefined for negative char values, which
    // bytes above 127 can be. Once ok is false it stays false.
    for (char c : t) ok = ok && (std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)));
    if (!ok) {
        engine::Log::Error(std::string("settings: ") + setting +
                           " is missing or not six lower-case letters or digits: that attribution milestone is off");
        return {};
    }
    // insert returns false in second when the token is already in the set, so the earlier caller
    // keeps it and this one gets an empty token.
    if (!taken.insert(t).second) {
        engine::Log::Error(std::string("settings: ") + setting +
                           " repeats the token of another milestone: that attribution milestone is off");
        return {};
    }
    return t;
}

}  // namespace

AdjustEventConfig& AdjustEventConfig::Instance() {
    auto& p = InstancePtr();
    if (!p) p.reset(new AdjustEventConfig());
    return *p;
}

// References obtained from Instance() dangle after this call. The next instance reads the tokens
// again but starts with an empty data map until InitKeys runs.
void AdjustEventConfig::ResetInstance() { InstancePtr().reset(); }

AdjustEventConfig::AdjustEventConfig() {
    // The order of these calls sets the priority for duplicates: if lv5 and showVideo2 are given
    // the same token, lv5 keeps it and showVideo2 is left empty.
    std::set<std::string> taken;
    lv5 = Token("attributionTokenLv5", taken);
    lv25 = Token("attributionTokenLv25", taken);
    dailyTask2 = Token("attributionTokenDailyTask2", taken);
    showVideo3 = Token("attributionTokenShowVideo3", taken);
    showVideo5 = Token("attributionTokenShowVideo5", taken);
    showVideo2 = Token("attributionTokenShowVideo2", taken);
}

void AdjustEventConfig::InitFirstDayTime() {
    // A damaged value reads as 0 (logged by GetLongPref), which starts a fresh window.
    AdjustFirstDayTime = GameData::GetLongPref("AdjustFirstDayTime", 0);
    // 0 stands for "no first launch known". The new time is stored at once, so later launches
    // continue this window instead of opening another.
    if (AdjustFirstDayTime == 0) SetAdjustFirstDayTime(GameData::GetTimestamp());
}

void AdjustEventConfig::SetAdjustFirstDayTime(std::int64_t time) {
    AdjustFirstDayTime = time;
    GameData::SetLongPref("AdjustFirstDayTime", time);
}

void AdjustEventConfig::InitKeys() {
    // Milestones that are off are skipped, since an empty token would read the bare prefix as its
    // key. A missing preference reads as 0, meaning not sent.
    for (const std::string* token : {&lv5, &lv25, &dailyTask2, &showVideo3, &showVideo5, &showVideo2})
        if (!token->empty()) data[*token] = engine::Prefs::GetInt(Key + *token, 0);
}

void AdjustEventConfig::SendAndTrackLog(const std::string& token) {
    std::int64_t now = GameData::GetTimestamp();
    const char* skipped = nullptr;
    // The first matching reason wins and is the one recorded. The limit itself still counts as
    // open: 86400000 ms after the first launch is sent, 86400001 is "window closed".
    if (token.empty()) {
        skipped = "no token";
    } else if (now - AdjustFirstDayTime > CoolTime) {
        skipped = "window closed";
    } else if (auto it = data.find(token); it != data.end() && it->second == 1) {
        skipped = "already sent";
    }
    // Recorded before the early return, so skipped milestones show up in the events log too, with
    // their reason.
    ServiceEvents::Record("attribution", "SendAndTrackLog",
                          {{"milestone", MilestoneOf(token)}, {"token", ServiceEvents::Mask(token)},
                           {"sent", skipped == nullptr}, {"reason", skipped ? skipped : ""}});
    if (skipped) return;
    AdjustTracker::Instance().TrackEvent(token);
    // The mark follows the hand-over directly; TrackEvent returns nothing, so "sent" means passed
    // to the bridge, not confirmed by it.
    SetKeys(token);
}

void AdjustEventConfig::SetKeys(const std::string& token) {
    // The map entry stops repeats in this process, the preference stops them after a restart, when
    // InitKeys reads it back.
    data[token] = 1;
    engine::Prefs::SetInt(Key + token, 1);
}

void AdjustEventConfig::FinishLvTrack() {
    // Tests for equality, so level 6 reports nothing. Further calls while the level is still 5 are
    // stopped by the "already sent" check.
    if (GameData::CurLevel == 5) SendAndTrackLog(lv5);
    else if (GameData::CurLevel == 25) SendAndTrackLog(lv25);
}

void AdjustEventConfig::FinishMission() { SendAndTrackLog(dailyTask2); }

void AdjustEventConfig::FinishVideoTrack() {
    // Counts other than 2, 3 and 5 send nothing; a fourth video, for example, falls through all
    // three tests.
    if (GameData::ShowVideoTimes == 2) SendAndTrackLog(showVideo2);
    else if (GameData::ShowVideoTimes == 3) SendAndTrackLog(showVideo3);
    else if (GameData::ShowVideoTimes == 5) SendAndTrackLog(showVideo5);
}

std::string AdjustEventConfig::MilestoneOf(const std::string& token) const {
    // This test has to come first: a milestone that is off holds an empty token, so an empty
    // argument would otherwise match it and return its name.
    if (token.empty()) return "";
    if (token == lv5) return "lv5";
    if (token == lv25) return "lv25";
    if (token == dailyTask2) return "dailyTask2";
    if (token == showVideo2) return "showVideo2";
    if (token == showVideo3) return "showVideo3";
    if (token == showVideo5) return "showVideo5";
    return "";
}

AdjustTracker& AdjustTracker::Instance() {
    static AdjustTracker tracker;
    return tracker;
}

void AdjustTracker::TrackEvent(const std::string& token) {
    ServiceEvents::Record("attribution", "TrackEvent", {{"token", ServiceEvents::Mask(token)}});
    NativeBridge::Instance().AdjustTrackEvent(token);
}

void AdjustTracker::TrackEventParam(const std::string& token, const std::map<std::string, std::string>& values) {
    // Only the number of values is recorded; their contents go to the bridge alone.
    ServiceEvents::Record("attribution", "TrackEventParam", {{"token", ServiceEvents::Mask(token)}, {"count", values.size()}});
    NativeBridge::Instance().AdjustTrackEventParam(token, values);
}
