#pragma once
// Base of every bullet. Bullets detect nothing themselves: a virus reads these fields when one touches
// it and calls back for the bullet's own reaction. Parked bullets stay active at the park position and
// skip their per-frame work.
#include "game/battle/Spares.h"
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/GameEnums.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class Bullet : public engine::Component, public spares::Prepared {
public:
    /// A spare bullet lists its renderers at once.
    void PrepareSpare() override { AwakeInit(); }
    Bullet();

    /// Parked in its pool: touching it does nothing.
    bool isDirty = false;
    BulletType type = BulletType::SmallBullet;
    /// Last local position, where a hit is shown.
    engine::Vec3 stayPos{};
    float atk = 0;

    engine::Transform& tran() const { return transform(); }
    float speed() const { return _speed; }

    virtual void PlaySound() {}
    /// The bullet's reaction to a hit; `value` depends on the bullet kind.
    virtual void OnTriggerLogic(float /*value*/) {}
    /// Joins a sprite layer: re-parents and raises the renderers' sorting order by the layer's z.
    virtual void SetParent(engine::Transform* parent);
    /// Parks at GameData::GameItemHidePos and frees the bullet for reuse.
    virtual void Clean();
    /// Taken from the pool for a new launch.
    virtual void Init();

    void Awake() override { AwakeInit(); }
    void LateUpdate() override;
    /// "type" (int; "bulletType" in templates), "atk".
    void Deserialize(const nlohmann::json& fields) override;

protected:
    /// The moving kinds: per-frame updates and the end-of-frame stayPos.
    explicit Bullet(bool perFrame);
    void AwakeInit();

    float _speed = 0;
    engine::Vec3 _curMoveSpeed{};
    std::vector<engine::SpriteRenderer*> _renderers;

private:
    friend class BulletManager;
    // The pool list and place of a pooled bullet: parking tells the pool where its search may start.
    BulletType _poolKey = BulletType::SmallBullet;
    int _poolIndex = -1;
};
