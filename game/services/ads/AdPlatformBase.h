#pragma once
// One adapter per ad source. The base only logs what it is asked (when debug is on); each platform runs
// the base operation first, so its debug line comes before the platform's own work.
#include <memory>
#include <string>

#include "game/services/ads/AdEvent.h"

class AdPlatformBase {
public:
    virtual ~AdPlatformBase() = default;

    virtual void Init(const std::shared_ptr<AdArgs>& args);
    virtual void LoadBanner(const std::string& unitId);
    virtual void LoadInterstitial(const std::string& unitId);
    virtual void ShowVideo(const std::string& unitId, const std::string& path);
    virtual void ShowBanner(const std::string& unitId, const std::string& path);
    virtual void ShowInterstitial(const std::string& unitId, const std::string& path);
    virtual void SetDebug(bool debug) { _isDebug = debug; }
    virtual bool IsLoad(const std::string& unitId);
    virtual void LoadVideo(const std::string& unitId);

    bool isDebug() const { return _isDebug; }

protected:
    /// A debug line, only with debug on.
    void Debug(const std::string& text) const;
    /// "<name>" + 23 dashes + ":" + unit id (loads) and "<name>" + 27 dashes + ":" + unit + "@@" + path (shows).
    static std::string LoadLine(const char* name, const std::string& unitId);
    static std::string ShowLine(const char* name, const std::string& unitId, const std::string& path);

    bool _isDebug = false;
};
