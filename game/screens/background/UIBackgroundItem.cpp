/*
 * Moves a set of background pieces down and sends each one back to the top once it has passed its
 * lower border. Deserialize reads the paths and speeds, Awake resolves the paths, and Start works
 * out the borders and pauses the set, so nothing moves until a Play that follows Start. The
 * optional texture widget is paused and resumed together with the pieces.
 */
#include "game/screens/background/UIBackgroundItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "game/core/UIManager.h"
#include "game/screens/background/RawImageWidget.h"

void UIBackgroundItem::Awake() {
    if (!_widgetPath.empty() && !widget) {
        if (engine::Transform* t = transform().Find(_widgetPath)) widget = t->gameObject().GetComponent<RawImageWidget>();
        if (!widget) engine::Log::Error("[UIBackgroundItem] no widget at " + _widgetPath);
    }
    // Pieces that were assigned beforehand are kept and the paths are then ignored.
    if (trans.empty()) {
        for (const auto& path : _transPaths) {
            engine::Transform* t = transform().Find(path);
            engine::RectTransform* rt = t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
            if (rt)
                trans.push_back(rt);
            else
                engine::Log::Error("[UIBackgroundItem] no piece at " + path);
        }
    }
}

void UIBackgroundItem::Start() {
    isPause = true;
    // Update loops up to this count, so the borders exist for each piece it touches, and before
    // Start it touches none.
    _length = static_cast<int>(trans.size());
    float half = UIManager::Instance().uiHeightHalf();
    _bottomBorders.assign(trans.size(), 0);
    _topBorders.assign(trans.size(), 0);
    for (size_t i = 0; i < trans.size(); ++i) {
        float w = trans[i]->rect().w;
        // With a half height of 960 and a `w` of 200 the borders are -1060 and 1060.
        _bottomBorders[i] = -half - 0.5f * w;
        _topBorders[i] = half + 0.5f * w;
    }
    if (widget) widget->Pause();
}

void UIBackgroundItem::Update() {
    if (isPause) return;
    float dt = engine::Time::deltaTime;
    for (int i = 0; i < _length; ++i) {
        auto k = static_cast<size_t>(i);
        engine::RectTransform* rt = trans[k];
        engine::Vec2 p = rt->anchoredPosition();
        // Tested before the step, so a piece that crosses the border in this frame wraps in the
        // next one. It restarts exactly at the top border, dropping the overshoot.
        if (p.y < _bottomBorders[k]) p.y = _topBorders[k];
        // A piece without an entry in `speeds` stands still.
        p.y -= (k < speeds.size() ? speeds[k] : 0.0f) * dt;
        rt->SetAnchoredPosition(p);
    }
}

void UIBackgroundItem::Play() {
    isPause = false;
    if (widget) widget->Play();
}

void UIBackgroundItem::Pause() {
    isPause = true;
    if (widget) widget->Pause();
}

// Destroys the whole object and not just this component, so the holder must drop its pointer, as
// BackgroundMediator::SetItem does.
void UIBackgroundItem::SetDestroy() { engine::GameObject::Destroy(&gameObject()); }

void UIBackgroundItem::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "widget", _widgetPath);
    engine::ReadField(fields, "trans", _transPaths);
    engine::ReadField(fields, "speeds", speeds);
}
