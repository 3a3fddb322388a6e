#pragma once
// The desktop stand-in of the rewarded-video service. In a window it shows a modal on top of every
// screen (dim background, "Video" title, a countdown and a skip button): the video is finished when the
// countdown ends and skipped when the button is pressed. Headless it answers by its mode on a later
// frame; mode None reports no placement ready. Every call goes to the events log.
#include <memory>

#include "game/services/RewardedVideoService.h"
#include "game/services/ServiceOptions.h"

namespace engine {
class GameObject;
class Button;
class Text;
}  // namespace engine

class DesktopVideoService : public IRewardedVideoService {
public:
    static constexpr int kModalSortingOrder = 1000;  // above every layer of the game (130 is the top one)
    static constexpr const char* kModalName = "RewardedVideoModal";

    explicit DesktopVideoService(VideoMode mode, int countdownSeconds = 5);
    ~DesktopVideoService() override;

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) override;
    void Show(const std::string& placement, ResultCallback onResult) override;

    VideoMode mode() const { return _mode; }
    void SetMode(VideoMode mode) { _mode = mode; }

    // The open modal, for tests and the harness; null when none is open.
    engine::GameObject* modal() const;
    engine::Button* skipButton() const;
    engine::Text* countdownText() const;

private:
    struct Modal;
    void OpenModal(const std::string& placement, ResultCallback onResult);
    void CloseModal(ShowResult result);

    VideoMode _mode;
    int _seconds;
    std::shared_ptr<Modal> _modal;
};
