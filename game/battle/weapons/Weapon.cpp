/*
 * Runs the shot timing shared by the side weapons: SetShooting waits out an optional slot delay,
 * then a looped timer calls the virtual OnComplete, which fires the shooter. Subclasses hook
 * OnComplete and TimerCancel to change the pod's look.
 */
#include "game/battle/weapons/Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/weapons/Shooter.h"

void Weapon::Init(int slot, const PlayerVO& vo, engine::Transform* mount) {
    _slot = slot;
    if (vo.weapons) {
        const ShooterVO& w = (*vo.weapons)[static_cast<size_t>(slot)];
        _delay = w.FireDistanceOffset;
        _isInterval = w.IsInterval;
    }
    RoleBase::Init(vo, mount);
}

// The order passed in is ignored; it stays 0 when the mount has no parent or that parent has no
// renderer.
void Weapon::SetParent(engine::Transform* parent, int /*order*/) {
    // Draw relative to the ship: the order of the renderer on the mount's parent.
    int order = 0;
    if (parent && parent->parent()) {
        if (auto* r = parent->parent()->gameObject().GetComponent<engine::SpriteRenderer>()) order = r->sortingOrder;
    }
    RoleBase::SetParent(parent, order);
}

void Weapon::SetShooting(bool on) {
    // Cancelling first means a repeated start replaces the running timers instead of doubling the
    // fire.
    TimerCancel();
    if (!on) return;
    if (_delay != 0 && _isInterval) {
        _delayTimer = engine::Timer::Register({.duration = _delay, .onComplete = [this] { StartShotTimer(); }, .owner = this});
    } else {
        StartShotTimer();
    }
}

void Weapon::StartShotTimer() {
    if (!_shooter) return;
    // Read once per start, so a changed interval waits for the next start. With a delay of 0.3 and
    // an interval of 1, shots come at 1.3, 2.3 and so on.
    const float interval = _shooter ? _shooter->distance() : 0;
    _timer = engine::Timer::Register({.duration = interval, .onComplete = [this] { OnComplete(); }, .isLooped = true, .owner = this});
}

void Weapon::TimerCancel() {
    if (_delayTimer.IsRunning()) _delayTimer.Cancel();
    if (_timer.IsRunning()) _timer.Cancel();
    _delayTimer = {};
    _timer = {};
}

void Weapon::OnComplete() {
    if (_shooter) _shooter->Fire();
}
