#pragma once
// The scene component at the root of every virus object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/battle/levels/BallVO.h"

namespace engine {
class Transform;
}
class Bullet;

class BarrierBase : public engine::Component {
public:
    static constexpr const char* TAG_WALLTOP = "WallTop";
    static constexpr const char* TAG_WALLLEFT = "WallLeft";
    static constexpr const char* TAG_WALLRIGHT = "WallRight";
    static constexpr const char* TAG_WALLBUTTOM = "WallButtom";
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_IMPACTWAVE = "ImpactWave";
    static constexpr const char* TAG_IMPACTWAVEHIT = "ImpactWaveHit";
    static constexpr const char* TAG_VENOM = "Venom";
    /// The explosion effect played at a virus's death.
    static constexpr int EFF_BOMB_ACTION = 1;

    virtual void Moving() {}
    virtual void Hitting(int /*damage*/) {}
    virtual void Clean() {}
    virtual void Dying();
    virtual void Spawn(const BallVO& /*vo*/) {}
    virtual void Hitting(engine::Vec2 /*hitPos*/, Bullet& /*bullet*/) {}
    virtual void Showing() {}
    virtual void Hitting(engine::Vec2 /*hitPos*/) {}
    virtual void InitState(const BallVO& vo) { _ballVO = vo; }
    virtual void Destroying() {}
    virtual void SetParent(engine::Transform* parent);
    virtual void Pause() {}
    virtual void Falling() {}
    virtual void Stopping(bool /*stop*/) {}
    virtual void Continue() {}
    virtual void Divide(const BallVO& /*vo*/) {}

    /// Caches the transform; called from the virus's creation hook.
    void AwakeInit();
    BallVO GetBallVO() const { return _ballVO; }
    /// The record itself, for reads that must not copy its coin breakdown (per-frame checks).
    const BallVO& BallVORef() const { return _ballVO; }
    float GetHitCount() const { return _hitCount; }

protected:
    engine::Transform* _tran = nullptr;
    bool _isCanHit = false;  // moves and counts as on the field
    bool _isDie = false;
    BallVO _ballVO;
    float _hitCount = 0;
};
