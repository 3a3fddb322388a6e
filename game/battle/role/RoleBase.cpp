/*
 * Prepares a role object from its template and swaps its fire pattern. InitAwake records the
 * renderers with their template orders, which SetParent later shifts, so it has to run first, and
 * after Deserialize has read the objFire path. A null parent leaves both parent and orders as they
 * were.
 */
#include "game/battle/role/RoleBase.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/weapons/Shooter.h"
#include "game/battle/weapons/ShooterFactory.h"
#include "game/data/GameUtils.h"

RoleBase::RoleBase() = default;
RoleBase::~RoleBase() = default;

void RoleBase::Deserialize(const nlohmann::json& fields) { engine::ReadField(fields, "objFire", _objFirePath); }

void RoleBase::InitAwake() {
    _shooterTran = transform().Find("ShooterPos");
    _renderers.clear();
    gameObject().GetComponentsInChildren(_renderers, true);
    _baseOrders.clear();
    for (engine::SpriteRenderer* r : _renderers) _baseOrders.push_back(r->sortingOrder);
    if (!objFire && !_objFirePath.empty()) {
        if (engine::Transform* t = transform().Find(_objFirePath)) objFire = &t->gameObject();
    }
}

void RoleBase::Init(const PlayerVO& vo, engine::Transform* parent) {
    gameObject().SetName(vo.name);
    SetParent(parent, -1);
    GameUtils::InitTranLocal(transform());
}

void RoleBase::SetParent(engine::Transform* parent, int order) {
    if (!parent) return;
    transform().SetParent(parent, false);
    // A negative order means the parent's z cut to an int: z 3.7 gives 3, so a template order of 5
    // becomes 8.
    if (order < 0) order = static_cast<int>(parent->localPosition().z);
    // From the template's orders each time: a re-used object (the wingman's next arrival) never piles up.
    for (size_t i = 0; i < _renderers.size() && i < _baseOrders.size(); ++i)
        _renderers[i]->sortingOrder = _baseOrders[i] + order;
}

void RoleBase::SetShooter(const ShooterVO& vo, bool force) {
    // Without force the existing pattern object stays even if vo.Type differs, so a change of type
    // needs force.
    if (_shooter && !force) {
        _shooter->Reset(vo);
        return;
    }
    _shooter = _shooterSlot.Make(vo, _shooterTran);
}
