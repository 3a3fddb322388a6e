/*
 * Runs a virus that, at DivideCount 1, swells for a second when its hits run out, then dies in a
 * blast. Hitting and TryExplode both lead to StartExplodeAnim, whose sequence trembles the object
 * and ends in Exploding, ProcessDie and, through OnDie, Explode. Explode calls TryExplode on the
 * blasters in range, and each last-generation one runs its own swell, so a chain spreads in steps.
 * _isExploding keeps the swell from starting twice, and _cleaning keeps a cleared field from
 * blasting.
 */
#include "game/battle/viruses/VenomBlaster.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BattleConnections.h"
#include "game/battle/bullets/Bullet.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/widgets/EffectBehaviour.h"
#include "game/data/GameData.h"

namespace {
constexpr float kSwellScale = 1.35f;
constexpr float kSwellTime = 1.0f;
constexpr float kTremble = 0.05f;
constexpr float kNeedlePulse = 0.15f;
constexpr float kNeedlePulseTime = 0.5f;

template <class B>
float AtkOf(const B& b) {
    if constexpr (requires { b.atk(); }) {
        return b.atk();
    } else {
        return b.atk;
    }
}
}  // namespace

void VenomBlaster::Deserialize(const nlohmann::json& fields) {
    VenomCommon::Deserialize(fields);
    engine::ReadField(fields, "Needle1", _needle1Path);
    engine::ReadField(fields, "Needle2", _needle2Path);
    engine::ReadField(fields, "_threshold", _threshold);
    engine::ReadField(fields, "_explodeRadius", _explodeRadius);
}

void VenomBlaster::Awake() {
    VenomCommon::Awake();
    Needle1 = transform().Find(_needle1Path);
    Needle2 = transform().Find(_needle2Path);
    _needles.clear();
    for (engine::Transform* n : {Needle1, Needle2}) {
        if (!n) continue;
        // Only direct children of the needle roots are gathered; a sprite on the root itself is
        // not.
        for (engine::Transform* c : n->children()) {
            if (auto* r = c->gameObject().GetComponent<engine::SpriteRenderer>()) _needles.push_back(r);
        }
    }
}

void VenomBlaster::OnEnable() {
    VenomCommon::OnEnable();
    // Each activation comes through here, but the pulse is relative to the current scale: a needle
    // at 1 swings between 1 and 0.85, and a second start would shorten it again from wherever it
    // stood.
    if (_needlesPulse) return;
    _needlesPulse = true;
    for (engine::SpriteRenderer* r : _needles) {
        engine::Transform& t = r->transform();
        engine::DOScaleY(t, t.localScale().y - kNeedlePulse, kNeedlePulseTime)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::Linear);
    }
}

void VenomBlaster::InitState(const BallVO& vo) {
    // A swell left over from the object's last life would otherwise run on and kill the new virus.
    _explodeAnim.Kill();
    _explodeAnim = {};
    _isExploding = false;
    VenomCommon::InitState(vo);
}

void VenomBlaster::Hitting(engine::Vec2 hitPos, Bullet& bullet) {
    if (_isDie || GameData::IsDie) return;
    if (_ballVO.isLaserHit) {
        _ballVO.isLaserHit = false;
        return;
    }
    // The result is not floored here, unlike in VenomCommon: with 0.4 left the blaster lives on.
    _hitCount -= AtkOf(bullet) * GameData::EnhanceBulletDamageFactor * BattleConnections::Boosts().BattleEnhanceBulletDamageFactor();
    HitEff(bullet, hitPos);
    // _isDie stays false during the swell, so further hits come through here again;
    // StartExplodeAnim turns them away.
    if (!_isDie && _hitCount <= 0) {
        SetTextZero();
        StartExplodeAnim();
    } else if (_hitCount > 0) {
        SetText();
        SetSprite();
        HurtZoom();
        HitCoin();
    }
}

void VenomBlaster::StartExplodeAnim() {
    if (_isExploding) return;
    _explodeAnim.Kill();
    // Other generations do not swell: ProcessDie splits them at once.
    if (_ballVO.DivideCount != 1) {
        ProcessDie();
        return;
    }
    // The centre is taken once, so the trembling offsets of at most 0.05 do not add up. Vibrate
    // also puts the object back here each frame, which cancels its normal movement during the
    // swell.
    _pos = transform().position().xy();
    _isExploding = true;
    engine::Sequence s = engine::Tweens::NewSequence();
    if (_parentTran) {
        s.Append(engine::DOScale(*_parentTran, kSwellScale, kSwellTime).SetEase(engine::Ease::OutQuad));
    } else {
        // Without a body to scale, the blast still waits the same second.
        s.AppendInterval(kSwellTime);
    }
    s.AppendCallback([this] { Exploding(); }).OnUpdate([this] { Vibrate(); }).SetLink(gameObject());
    _explodeAnim = s;
}

void VenomBlaster::Vibrate() {
    if (_isPaused || !_isExploding) return;
    const engine::Vec2 p = _pos + engine::Random::InsideUnitCircle() * kTremble;
    transform().SetPosition({p, transform().position().z});
}

void VenomBlaster::Exploding() {
    if (EffectBehaviour* e = EffectManager::Instance().PooledSpawn(EXPLO_NAME, EXPLO_PATH, true, {_pos, 0})) {
        e->Play();
        e->Play(EXPLO_NAME);
    }
    // The death does not depend on the effect: if the pool yields none, the virus still dies.
    ProcessDie();
}

void VenomBlaster::Explode() {
    if (_ballVO.DivideCount != 1) return;
    const engine::Vec2 at = transform().position().xy();
    const int n = engine::Physics2D::OverlapCircle(at, _explodeRadius, kBlasterMask, std::span(_hits));
    // Copied first: a neighbour set off at once (a split) changes the field.
    std::array<VenomBlaster*, 25> found{};
    int m = 0;
    for (int i = 0; i < n; ++i) {
        auto* b = _hits[static_cast<size_t>(i)]->gameObject().GetComponent<VenomBlaster>();
        if (b && b != this) found[static_cast<size_t>(m++)] = b;
    }
    for (int i = 0; i < m; ++i) found[static_cast<size_t>(i)]->TryExplode();
}

void VenomBlaster::TryExplode() {
    // Parked, or on its way into a copier (its kills already left the level).
    if (!gameObject().activeSelf() || _isCopyProess) return;
    // The share is measured against the starting count. With 200 and a threshold of 0.1, a blaster
    // with 20 left goes off and one with 21 does not. The second test catches small viruses: 1
    // left of 8 is a share of 0.125, yet it goes off.
    const float max = _ballVO.HitCount;
    const float share = max > 0 ? std::clamp(_hitCount / max, 0.0f, 1.0f) : 0.0f;
    if ((share <= _threshold || _hitCount <= 1) && !_isDie && !GameData::IsDie) {
        _hitCount = 0;
        SetTextZero();
        StartExplodeAnim();
    }
}

void VenomBlaster::StopAnim() { _explodeAnim.Kill(); }

void VenomBlaster::OnDie() {
    VenomCommon::OnDie();
    // A copier can swallow the virus in mid-swell and reaches this through HandleCopyProess; a
    // sequence left running would still call Exploding.
    _explodeAnim.Kill();
    _explodeAnim = {};
    const bool blast = !_cleaning;
    _isExploding = false;
    // A death or a swallow sets off the neighbours; cleaning the field never does.
    if (blast) Explode();
}

void VenomBlaster::Clean() {
    // The base Clean calls OnDie for a virus that is not dead yet, so the flag must be up before
    // that call and down again for the next life.
    _cleaning = true;
    _explodeAnim.Kill();
    _explodeAnim = {};
    _isExploding = false;
    VenomCommon::Clean();
    _cleaning = false;
}

void VenomBlaster::SetRotate() {
    // A turn takes four seconds per generation, 12 s at DivideCount 3, and the two needles turn in
    // opposite directions.
    const float length = 4.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1));
    const float turns[2] = {360, -360};
    engine::Transform* needles[2] = {Needle1, Needle2};
    for (int i = 0; i < 2; ++i) {
        if (!needles[i]) continue;
        engine::DOKill(*needles[i]);
        engine::DOLocalRotate(*needles[i], turns[i], length, engine::RotateMode::LocalAxisAdd)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetEase(engine::Ease::Linear);
    }
}

void VenomBlaster::ChangeColor(engine::Color color) {
    VenomCommon::ChangeColor(color);
    for (engine::SpriteRenderer* r : _needles) r->color = {color.r, color.g, color.b, r->color.a};
}

void VenomBlaster::Pause() {
    VenomCommon::Pause();
    // The swell runs on the body, while the base pauses the tweens of the root transform, so it is
    // paused separately.
    if (_explodeAnim.IsActive()) _explodeAnim.Pause();
}

void VenomBlaster::Continue() {
    VenomCommon::Continue();
    if (_explodeAnim.IsActive()) _explodeAnim.Play();
}
