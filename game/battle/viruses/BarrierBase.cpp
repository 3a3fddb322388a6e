/*
 * Marks a dying object dead and deactivates it, and caches the transform for subclasses.
 */
#include "game/battle/viruses/BarrierBase.h"

#include "engine/core/GameObject.h"

void BarrierBase::Dying() {
    _isDie = true;
    gameObject().SetActive(false);
}

void BarrierBase::SetParent(engine::Transform* parent) { transform().SetParent(parent); }

void BarrierBase::AwakeInit() { _tran = &transform(); }
