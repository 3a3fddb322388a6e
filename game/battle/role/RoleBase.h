#pragma once
// Shared base of the ship, the wingman and the side weapons: the fire pattern and the object's renderers.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/role/PlayerVO.h"
#include "game/battle/weapons/ShooterFactory.h"

namespace engine {
class SpriteRenderer;
class Transform;
class GameObject;
}  // namespace engine
class RoleBase : public engine::Component {
public:
    RoleBase();
    ~RoleBase() override;

    engine::GameObject* objFire = nullptr;

    virtual void Init(const PlayerVO& vo, engine::Transform* parent);
    virtual void SetShooting(bool /*on*/) {}
    virtual void SetParent(engine::Transform* parent, int order);
    virtual void SetShooter(const ShooterVO& vo, bool force);

    engine::Transform& tran() const { return transform(); }
    Shooter* shooter() const { return _shooter; }
    engine::Transform* shooterTran() const { return _shooterTran; }
    const std::vector<engine::SpriteRenderer*>& renderers() const { return _renderers; }

    void Deserialize(const nlohmann::json& fields) override;

protected:
    void InitAwake();

    /// The pattern now in _shooterSlot, or null.
    Shooter* _shooter = nullptr;
    ShooterSlot _shooterSlot;
    engine::Transform* _shooterTran = nullptr;
    std::vector<engine::SpriteRenderer*> _renderers;
    /// The renderers' orders as the template gave them.
    std::vector<int> _baseOrders;
    std::string _objFirePath;
};
