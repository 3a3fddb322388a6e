#pragma once
// Base of the pooled field objects (pick-up items): parked at GameData::GameItemHidePos while free, and
// drawn above their layer. Every renderer's order is its template order plus the parent's z, worked out
// afresh on each re-parenting, so reuse never piles orders up.
#include "game/battle/Spares.h"
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class GameItem : public engine::Component, public spares::Prepared {
public:
    /// A spare item lists its renderers at once (Awake lists them again, with their orders then).
    void PrepareSpare() override;
    bool IsDirty() const { return _isDirty; }

    virtual void Continue() {}
    /// Destroys the object.
    virtual void Dispose();
    virtual void SetActive(bool /*on*/) {}
    virtual void SetParent(engine::Transform* parent);
    virtual void Pause() {}
    /// Parks the object, free for reuse.
    virtual void Clean();

    void Awake() override;

    const std::vector<engine::SpriteRenderer*>& renderers() const { return _renderers; }

protected:
    engine::Transform* _tran = nullptr;
    std::vector<engine::SpriteRenderer*> _renderers;
    std::vector<int> _baseOrders;
    bool _isDirty = true;
};
