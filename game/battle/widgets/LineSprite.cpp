#include "game/battle/widgets/LineSprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void LineSprite::Awake() { _spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>(); }

void LineSprite::SetPosition(int index, const engine::Vec3& point) {
    if (index == 0 || index == 1) Positions[static_cast<size_t>(index)] = point;
}

void LineSprite::LateUpdate() {
    const engine::Vec2 d = Positions[1].xy() - Positions[0].xy();
    engine::Transform& t = transform();
    const engine::Vec2 mid = (Positions[0].xy() + Positions[1].xy()) * 0.5f;
    t.SetPosition({mid, t.position().z});
    const engine::Sprite* sp = _spriteRenderer ? _spriteRenderer->sprite() : nullptr;
    const float px = sp && sp->rectW > 0 ? static_cast<float>(sp->rectW) : 100.0f;
    const engine::Transform* parent = t.parent();
    const float psx = parent && parent->localScale().x != 0 ? parent->localScale().x : 1.0f;
    const float psy = parent && parent->localScale().y != 0 ? parent->localScale().y : 1.0f;
    t.SetLocalScale({d.Length() / px * 100.0f / psx, 1.0f / psy, 1});
    t.SetRotation(engine::Vec2::SignedAngle({1, 0}, d));
}
