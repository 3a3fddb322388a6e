/*
 * Keeps a pooled object's renderers and their template orders, and shifts them when it changes
 * layer. _isDirty marks it free: Awake clears it and Clean sets it.
 */
#include "game/battle/items/GameItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameData.h"

void GameItem::Awake() {
    _tran = &transform();
    _renderers.clear();
    gameObject().GetComponentsInChildren(_renderers, true);
    _baseOrders.clear();
    for (engine::SpriteRenderer* r : _renderers) _baseOrders.push_back(r->sortingOrder);
    _isDirty = false;
}

void GameItem::PrepareSpare() {
    _renderers.clear();
    gameObject().GetComponentsInChildren(_renderers, true);
    _baseOrders.reserve(_renderers.size());
}

void GameItem::Dispose() { engine::GameObject::Destroy(&gameObject()); }

// The sum starts from the template order: order 3 under a parent at z 20 gives 23, and a later
// move to z 5 gives 8. Before Awake _baseOrders is empty, so no order changes.
void GameItem::SetParent(engine::Transform* parent) {
    if (!parent || transform().parent() == parent) return;
    transform().SetParent(parent, false);
    const int z = static_cast<int>(parent->localPosition().z);
    for (size_t i = 0; i < _renderers.size() && i < _baseOrders.size(); ++i) _renderers[i]->sortingOrder = _baseOrders[i] + z;
}

void GameItem::Clean() {
    _isDirty = true;
    transform().SetLocalPosition({GameData::GameItemHidePos.x, GameData::GameItemHidePos.y, 0});
}
