#include "game/battle/bullets/Bullet.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/data/GameData.h"

Bullet::Bullet() {
    // The base only carries data.
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

Bullet::Bullet(bool perFrame) {
    _wantsUpdate = perFrame;
    _wantsLateUpdate = perFrame;
}

void Bullet::Deserialize(const nlohmann::json& fields) {
    // In a template the component's "type" key names its class, so the kind travels as "bulletType".
    int t = static_cast<int>(type);
    if (auto it = fields.find("type"); it != fields.end() && it->is_number_integer()) {
        type = static_cast<BulletType>(it->get<int>());
    } else if (engine::ReadField(fields, "bulletType", t)) {
        type = static_cast<BulletType>(t);
    }
    engine::ReadField(fields, "atk", atk);
}

void Bullet::AwakeInit() {
    _renderers.clear();
    gameObject().GetComponentsInChildren(_renderers, true);
}

void Bullet::Init() {
    isDirty = false;
    stayPos = transform().localPosition();
    // Parked and taken again within one frame, the collision pass would see the old shot's overlaps go
    // on: a bullet put back inside the virus it just hit must hit it again.
    if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) collider->RestartContacts();
}

void Bullet::LateUpdate() { stayPos = transform().localPosition(); }

void Bullet::SetParent(engine::Transform* parent) {
    if (parent) engine::SetParentWithLayerOrder(gameObject(), parent);
}

void Bullet::Clean() {
    stayPos = transform().localPosition();
    transform().SetLocalPosition({GameData::GameItemHidePos.x, GameData::GameItemHidePos.y, 0});
    isDirty = true;
    if (_poolIndex >= 0 && BulletManager::HasInstance()) BulletManager::Instance().OnParked(*this);
}
