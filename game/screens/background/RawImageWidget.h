#pragma once
// A raw image whose texture scrolls upward through its UV rect while playing.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

class RawImageWidget : public engine::Component {
public:
    RawImageWidget() { _wantsLateUpdate = false; }

    engine::RawImage* rimgBg = nullptr;
    float speed = 0;  // UV units per second

    void Play() { _isPause = false; }
    void Pause() { _isPause = true; }
    /// Pauses and puts the texture back at its start.
    void Stop();
    void SetSprite(const engine::Texture* texture);
    bool IsPause() const { return _isPause; }

    void Awake() override;
    void Update() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    bool _isPause = true;
    std::string _rimgPath;  // child path of `rimgBg`; "" for the own object
};
