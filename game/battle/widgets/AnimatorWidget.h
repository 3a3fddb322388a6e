#pragma once
// Wraps an animator and reports the end of a played state once.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class AnimatorWidget : public engine::Component {
public:
    engine::Animator* Animer = nullptr;
    bool IsDestory = false;
    std::function<void()> finishCallback;

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void Update() override;

    void Play(std::string_view stateName);
    void Play(std::string_view stateName, std::function<void()> action);
    void SetCallback(std::function<void()> action) { finishCallback = std::move(action); }
    void Pause();
    void Recover();
    void AddStateInfo(int layer);

    bool isPause() const { return _IsPause; }
    int layerIndex() const { return _LayerIndex; }

private:
    int _LayerIndex = 0;
    bool _IsPause = false;
};
