/*
 * Launches a single shot per start, where the base loops, and swaps the pod's own sprite with it.
 * SetShooting calls TimerCancel first, which shows the sprite; when the interval has run,
 * OnComplete fires through the base and hides it until the next start or stop.
 */
#include "game/battle/weapons/DefenseWeapon.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/battle/weapons/Shooter.h"

void DefenseWeapon::Deserialize(const nlohmann::json& fields) {
    Weapon::Deserialize(fields);
    engine::ReadField(fields, "sprBullet", _sprBulletPath);
}

void DefenseWeapon::Awake() {
    Weapon::Awake();
    if (engine::Transform* t = transform().Find(_sprBulletPath)) sprBullet = &t->gameObject();
}

void DefenseWeapon::Init(int slot, const PlayerVO& vo, engine::Transform* mount) {
    // The slot record is shared with the ship's set-up: the pattern built next sees this direction.
    if (vo.weapons) (*vo.weapons)[static_cast<size_t>(slot)].Dir = static_cast<float>(slot);
    Weapon::Init(slot, vo, mount);
}

void DefenseWeapon::SetShooting(bool on) {
    TimerCancel();
    if (!on || !_shooter) return;
    const float interval = _shooter->distance();
    // The interval is read once, here, and the timer is not looped, so another shot needs another
    // SetShooting(true).
    auto shot = [this, interval] {
        _timer = engine::Timer::Register({.duration = interval, .onComplete = [this] { OnComplete(); }, .owner = this});
    };
    // The slot delay runs before the interval: with a delay of 0.5 and an interval of 2, the shot
    // leaves 2.5 s after the start.
    if (_delay != 0 && _isInterval) {
        _delayTimer = engine::Timer::Register({.duration = _delay, .onComplete = shot, .owner = this});
    } else {
        shot();
    }
}

void DefenseWeapon::OnComplete() {
    Weapon::OnComplete();
    if (sprBullet) sprBullet->SetActive(false);
}

void DefenseWeapon::TimerCancel() {
    Weapon::TimerCancel();
    if (sprBullet) sprBullet->SetActive(true);
}
