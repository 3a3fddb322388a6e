/*
 * Starts a coin piece's flight, runs its animation on the way and settles up when it lands. A
 * SetInit call comes before Moving: it clears _isDirty, without which Clean returns at once, and
 * decides through _isAddCoin whether the landing pays. The path flight ends in Clean, which
 * notifies, pays if asked, stops the tweens and parks the piece.
 */
#include "game/battle/rewards/FloatGold.h"

#include "engine/core/GameObject.h"
#include "engine/mvc/Facade.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Animator.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/battle/role/BattleAudio.h"
#include "game/core/UINotifications.h"
#include "game/data/GameData.h"
#include "game/data/ResPath.h"

void FloatGold::Awake() {
    FloatCoin::Awake();
    anim = GetComponent<engine::Animator>();
    SetAnimOn(false);
}

void FloatGold::SetInit() {
    // _count keeps the previous coin's value here, so count() tells what a landing will pay only
    // while isAddCoin() is true.
    _isAddCoin = false;
    _isDirty = false;
}

void FloatGold::SetInit(int count) {
    _isDirty = false;
    _count = count;
    _isAddCoin = true;
}

void FloatGold::Moving(engine::Vec2 start, float angle, float, engine::Vec2 target, float distance, float duration) {
    SetAnimOn(true);
    FlyTwoLegs(start, angle, target, distance, duration);
}

void FloatGold::Moving(engine::Vec2 start, float angle, float speed) {
    Moving(start, angle, speed, FloatRewards::CoinRecoverPos(), 2.0f, 0.25f);
}

void FloatGold::Moving(engine::Vec2 start, float duration, std::span<const engine::Vec3> path) {
    engine::Transform& t = transform();
    KillTweens();
    t.SetLocalPosition({start.x, start.y, t.localPosition().z});
    SetAnimOn(true);
    engine::DOPath(t, path, duration, engine::PathType::CatmullRom, 10).OnComplete([this] { Clean(); });
}

void FloatGold::Clean() {
    // A parked piece has landed already; landing again would credit twice.
    if (_isDirty) return;
    engine::Facade::Instance().SendNotification(UINotifications::VIEW_GET_COIN_ANI);
    if (_isAddCoin) {
        BattleAudio::PlaySpeciSound(ResPath::SOUND_COIN);
        // One SetInit(count) pays for one landing.
        _isAddCoin = false;
        GameData::AddCurGetCoin(_count);
    }
    KillTweens();
    SetAnimOn(false);
    Park();
}

void FloatGold::SetAnimOn(bool on) {
    if (anim) anim->SetEnabled(on);
}
