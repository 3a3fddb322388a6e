/*
 * Gives every ad operation a default that writes a debug line and does nothing else, so an adapter
 * overrides just the operations it forwards to its SDK.
 */
#include "game/services/ads/AdPlatformBase.h"

#include "engine/io/Log.h"

void AdPlatformBase::Debug(const std::string& text) const {
    // Callers build the text first, so with debug off only the write is saved.
    if (_isDebug) engine::Log::Info(text);
}

std::string AdPlatformBase::LoadLine(const char* name, const std::string& unitId) {
    // LoadLine("LoadVideo", "u1") gives "LoadVideo", 23 dashes and ":u1".
    return std::string(name) + std::string(23, '-') + ":" + unitId;
}

std::string AdPlatformBase::ShowLine(const char* name, const std::string& unitId, const std::string& path) {
    return std::string(name) + std::string(27, '-') + ":" + unitId + "@@" + path;
}

void AdPlatformBase::Init(const std::shared_ptr<AdArgs>&) { Debug("TolvarSdk 初始化"); }
void AdPlatformBase::LoadBanner(const std::string& unitId) { Debug(LoadLine("LoadBanner", unitId)); }
void AdPlatformBase::LoadInterstitial(const std::string& unitId) { Debug(LoadLine("LoadInterstitial", unitId)); }
void AdPlatformBase::LoadVideo(const std::string& unitId) { Debug(LoadLine("LoadVideo", unitId)); }
void AdPlatformBase::ShowVideo(const std::string& unitId, const std::string& path) {
    Debug(ShowLine("ShowVideo", unitId, path));
}
void AdPlatformBase::ShowBanner(const std::string& unitId, const std::string& path) {
    Debug(ShowLine("ShowBanner", unitId, path));
}
void AdPlatformBase::ShowInterstitial(const std::string& unitId, const std::string& path) {
    Debug(ShowLine("ShowInterstitial", unitId, path));
}
// With no SDK to ask, nothing counts as loaded; an adapter that does not override this, such as
// TolvarAdPlatform, answers false for every unit.
bool AdPlatformBase::IsLoad(const std::string&) { return false; }
