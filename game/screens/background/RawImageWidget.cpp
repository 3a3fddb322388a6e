/*
 * Scrolls a raw image's texture by moving its UV rect each frame while not paused. Deserialize
 * stores only the path, and Awake turns it into the image.
 */
#include "game/screens/background/RawImageWidget.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

void RawImageWidget::Awake() {
    // An image that was set beforehand wins over the path.
    if (rimgBg) return;
    engine::Transform* t = _rimgPath.empty() ? &transform() : transform().Find(_rimgPath);
    if (t) rimgBg = t->gameObject().GetComponent<engine::RawImage>();
}

void RawImageWidget::Stop() {
    Pause();
    if (!rimgBg) return;
    engine::Rect r = rimgBg->uvRect();
    // Only y goes back; x and the size of the rect stay as they were.
    r.y = 0;
    rimgBg->SetUvRect(r);
}

void RawImageWidget::SetSprite(const engine::Texture* texture) {
    if (rimgBg) rimgBg->SetTexture(texture);
}

void RawImageWidget::Update() {
    if (_isPause || !rimgBg) return;
    engine::Rect r = rimgBg->uvRect();
    // With a speed of 0.5, a frame of 0.02 s adds 0.01 to y.
    r.y += speed * engine::Time::deltaTime;
    rimgBg->SetUvRect(r);
}

void RawImageWidget::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "rimgBg", _rimgPath);
    engine::ReadField(fields, "speed", speed);
}
