#pragma once
// The rewarded-video ad service of the platform: initialise with a game id, ask whether a placement is
// ready, show one with a result callback. The result must arrive on the main thread, in a later frame.
#include <functional>
#include <string>

enum class ShowResult { Finished, Skipped, Failed };

class IRewardedVideoService {
public:
    using ResultCallback = std::function<void(ShowResult)>;
    virtual ~IRewardedVideoService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) = 0;
    virtual void Show(const std::string& placement, ResultCallback onResult) = 0;
};

const char* ShowResultName(ShowResult r);
