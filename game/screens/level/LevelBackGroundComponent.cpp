/*
 * Moves a background in step with a scroller instead of on its own frame update. Awake resolves
 * the texture and the units from their paths, Start works out the wrap borders, and OnUpdate then
 * shifts everything by the drive value it is handed. Units, speeds and borders are matched by
 * index, so their order must agree.
 */
#include "game/screens/level/LevelBackGroundComponent.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace velmoraGame {

namespace {
// Half the reference height: a unit wraps once it is wholly off the screen.
constexpr float kHalfHeight = 960.0f;
}  // namespace

void LevelBackGroundComponent::Deserialize(const nlohmann::json& f) {
    engine::ReadField(f, "imgBg", _imgBgPath);
    engine::ReadField(f, "speed", speed);
    engine::ReadField(f, "tranUnits", _unitPaths);
    engine::ReadField(f, "unitsSpeeds", unitsSpeeds);
}

// References already set from code are kept; the paths only fill what is still empty.
void LevelBackGroundComponent::Awake() {
    if (!imgBg && !_imgBgPath.empty())
        if (engine::Transform* t = transform().Find(_imgBgPath)) imgBg = t->gameObject().GetComponent<engine::RawImage>();
    if (tranUnits.empty())
        for (const auto& p : _unitPaths) {
            engine::Transform* t = transform().Find(p);
            auto* rt = t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
            if (rt)
                tranUnits.push_back(rt);
            else
                engine::Log::Error("[LevelBackGroundComponent] no unit at " + p);
        }
}

void LevelBackGroundComponent::Start() {
    _length = static_cast<int>(tranUnits.size());
    _bottomBorders.assign(tranUnits.size(), 0);
    _topBorders.assign(tranUnits.size(), 0);
    for (size_t i = 0; i < tranUnits.size(); ++i) {
        const float w = tranUnits[i]->rect().w;
        _bottomBorders[i] = -0.5f * w - kHalfHeight;
        _topBorders[i] = 0.5f * w + kHalfHeight;
    }
}

// Each shift is speed times drive value times frame time: a unit with speed 50, a d of 2 and a
// frame of 0.02 s moves down by 2. Until Start has set _length, only the texture moves.
void LevelBackGroundComponent::OnUpdate(float d) {
    _dir = d;
    const float dt = engine::Time::deltaTime;
    if (imgBg) {
        engine::Rect uv = imgBg->uvRect();
        uv.y += speed * d * dt;
        imgBg->SetUvRect(uv);
    }
    for (int i = 0; i < _length; ++i) {
        const auto k = static_cast<size_t>(i);
        engine::RectTransform* rt = tranUnits[k];
        engine::Vec2 p = rt->anchoredPosition();
        if (p.y < _bottomBorders[k]) p.y = _topBorders[k];
        // A unit without a speed entry gets 0 and does not drift.
        p.y -= (k < unitsSpeeds.size() ? unitsSpeeds[k] : 0.0f) * d * dt;
        rt->SetAnchoredPosition(p);
    }
}

}  // namespace velmoraGame
