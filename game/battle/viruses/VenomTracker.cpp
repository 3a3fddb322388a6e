/*
 * Steers a virus after the player found by its scanner and animates a ring of tentacles to show
 * it. Scanner events set and clear the target; while there is one, Update bends the velocity
 * towards it and the tentacles sit further out. Each life begins with a short spell in which these
 * events are ignored. The tentacles are created once, possibly ahead of the first life, and are
 * placed again whenever a life starts.
 */
#include "game/battle/viruses/VenomTracker.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/role/Player.h"
#include "game/battle/viruses/VenomScanner.h"
#include "game/data/GameData.h"

using engine::Vec2;
using engine::Vec3;

void VenomTracker::Deserialize(const nlohmann::json& fields) {
    VenomCommon::Deserialize(fields);
    engine::ReadField(fields, "TentacleSp", TentacleSp);
    engine::ReadField(fields, "TentacleTran", _tentaclePath);
    engine::ReadField(fields, "TentacleCount", TentacleCount);
    engine::ReadField(fields, "NormalStateRadius", NormalStateRadius);
    engine::ReadField(fields, "TrackedStateRadius", TrackedStateRadius);
    engine::ReadField(fields, "AnimDuration", AnimDuration);
    engine::ReadField(fields, "AnimInterval", AnimInterval);
    engine::ReadField(fields, "ScanSmallestRadius", ScanSmallestRadius);
    engine::ReadField(fields, "TestScannerRadius", _testRadiusPath);
    engine::ReadField(fields, "IsShowScannerRadius", IsShowScannerRadius);
}

void VenomTracker::Awake() {
    VenomCommon::Awake();
    Scanner = GetComponent<VenomScanner>();
    TentacleTran = transform().Find(_tentaclePath);
    // The radius marker is optional: with no path set there is no lookup, and Update skips it.
    if (!_testRadiusPath.empty()) TestScannerRadius = transform().Find(_testRadiusPath);
    if (Scanner) {
        // Added in Awake and not in InitState, so a tracker that is reused doesn't collect
        // duplicate listeners.
        Scanner->EventOnTargetStay.AddListener([this](engine::GameObject* o) { OnPlayerStay(o); });
        Scanner->EventOnRemoveTarget.AddListener([this](engine::GameObject* o) { OnPlayerRemove(o); });
    }
}

// Returns null for an index out of range or a missing container, so callers can loop up to
// TentacleCount and skip the gaps.
engine::Transform* VenomTracker::Tentacle(int k) const {
    if (!TentacleTran || k < 0 || k >= TentacleTran->childCount()) return nullptr;
    return TentacleTran->GetChild(k);
}

void VenomTracker::PrepareSpare() {
    // Looked up here as well, so that this works even when Awake has not run yet.
    if (!TentacleTran) TentacleTran = transform().Find(_tentaclePath);
    MakeTentacles();
}

void VenomTracker::MakeTentacles() {
    // The flag makes repeated calls harmless: tentacles made for a spare are not made again by
    // InitTentacles.
    if (_isTentaclesInited || !TentacleTran || TentacleCount <= 0) return;
    _tentacleRenderers.reserve(static_cast<size_t>(TentacleCount));
    for (int k = 0; k < TentacleCount; ++k) {
        engine::GameObject* o = engine::GameObject::Create(std::to_string(k), TentacleTran);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(TentacleSp);
        o->transform().SetLocalScale({0.6f, 0.6f, 1});
        _tentacleRenderers.push_back(r);
    }
    _isTentaclesInited = true;
}

void VenomTracker::InitTentacles() {
    if (!TentacleTran || TentacleCount <= 0) return;
    MakeTentacles();
    // The first placement goes through the renderer list and sets the drawing order. Later ones go
    // through the container's children, stop moves left from the last life and show tentacles that
    // ClearTentacles hid.
    const bool first = !_isTentaclesPlaced;
    // Drawn above the body of the layer the tracker first lives in.
    const int order = 1 + static_cast<int>(transform().parent() ? transform().parent()->localPosition().z : 0);
    for (int k = 0; k < TentacleCount; ++k) {
        // Tentacles are spread evenly, counter-clockwise from the right: with 16, number 4 sits at
        // 90 degrees, which is (0, 0.4) at the default radius.
        const float a = static_cast<float>(k) * 360.0f / static_cast<float>(TentacleCount);
        const float rad = a * engine::kDeg2Rad;
        engine::Transform* t = nullptr;
        if (first) {
            if (static_cast<size_t>(k) >= _tentacleRenderers.size()) continue;
            _tentacleRenderers[static_cast<size_t>(k)]->sortingOrder = order;
            t = &_tentacleRenderers[static_cast<size_t>(k)]->transform();
        } else {
            t = Tentacle(k);
            if (!t) continue;
            engine::DOKill(*t);
            t->gameObject().SetActive(true);
        }
        t->SetLocalPosition({std::cos(rad) * NormalStateRadius, std::sin(rad) * NormalStateRadius, 0});
        // Turning by the angle less 90 points each sprite's up axis outward; the one at 90 degrees
        // stays unrotated.
        t->SetLocalRotation(a - 90.0f);
    }
    _isTentaclesPlaced = true;
}

void VenomTracker::ClearTentacles() {
    for (engine::SpriteRenderer* r : _tentacleRenderers) r->gameObject().SetActive(false);
}

void VenomTracker::InitState(const BallVO& vo) {
    InitTentacles();
    VenomCommon::InitState(vo);
    // The tentacles take the body colour from the start.
    for (engine::SpriteRenderer* r : _tentacleRenderers) {
        const engine::Color c = GetCurrentColor();
        r->color = {c.r, c.g, c.b, r->color.a};
    }
    _target = nullptr;
    _isPauseTracking = true;
    // A timer left from an earlier life would otherwise end the new waiting second too soon.
    _pauseTrackingTimer.Kill();
    _pauseTrackingTimer = engine::Tweens::NewSequence();
    _pauseTrackingTimer.AppendInterval(1.0f).AppendCallback([this] { _isPauseTracking = false; }).SetLink(gameObject());
    if (Scanner) Scanner->ResetScan();
}

void VenomTracker::Update() {
    VenomCommon::Update();
    if (!gameObject().activeSelf()) return;
    const float radius = _circleCollider2D ? _circleCollider2D->radius() : CircleRadius;
    // The scan range follows the body size: a factor of 4 and a collider radius of 0.5 give 2.
    if (Scanner) Scanner->Radius = ScanSmallestRadius * radius;
    if (IsShowScannerRadius && TestScannerRadius && Scanner) {
        TestScannerRadius->gameObject().SetActive(true);
        TestScannerRadius->SetLocalScale({Scanner->Radius, Scanner->Radius, 1});
    }
    if (!_target || GameData::GameState != GameStateType::Gaming || _isPaused) return;
    // The length of _moveSpeed is the speed to reach, so chasing changes the direction but aims
    // for the usual pace.
    const float s = _moveSpeed.Length();
    const Vec2 u = (_target->transform().position().xy() - transform().position().xy()).Normalized();
    // The share of the gap closed in this frame: at 60 frames per second it is 5 / 60, about 8
    // percent, so the tracker turns in a curve instead of snapping round.
    const float t = 5.0f * engine::Time::deltaTime;
    _curMoveSpeed = Vec3::Lerp(_curMoveSpeed, Vec3(u * s, 0), t);
    // Both velocities are steered alike, so that they don't drift apart during the chase.
    _originMoveSpeed = Vec3::Lerp(_originMoveSpeed, Vec3(u * s, 0), t);
}

void VenomTracker::OnPlayerStay(engine::GameObject* object) {
    // The first player found is kept until it is removed, so further stay events don't restart the
    // animation.
    if (_isPauseTracking || _target || !object) return;
    _target = object->GetComponent<Player>();
    if (_target) PlayFindTargetAnim();
}

void VenomTracker::OnPlayerRemove(engine::GameObject* object) {
    if (_isPauseTracking || !object || !object->GetComponent<Player>()) return;
    _target = nullptr;
    PlayMissTargetAnim();
}

int VenomTracker::FacingTentacle(float degrees, int count) {
    if (count <= 0) return 0;
    // The cast drops the fraction: with 16 tentacles a step is 22.5 degrees, so 50 gives 2 and -50
    // gives -2, which wraps to 14. Adding count covers angles down to -360; the next line corrects
    // lower ones.
    const int c = (count + static_cast<int>(degrees / (360.0f / static_cast<float>(count)))) % count;
    return c < 0 ? c + count : c;
}

void VenomTracker::PlayFindTargetAnim() {
    const int n = TentacleCount;
    if (!_target || n <= 0 || !TentacleTran) return;
    const Vec2 toShip = _target->transform().position().xy() - transform().position().xy();
    const float g = Vec2::SignedAngle(transform().right(), toShip);
    const int c = FacingTentacle(g, n);
    // The stretch spreads both ways from the facing tentacle. With n = 16 and c = 2, step 1 moves
    // 3 and 1 after 0.1 s, and step 8 meets at 10 after 0.8 s.
    for (int i = 0; i <= n / 2; ++i) {
        const int ks[2] = {(c + i) % n, (c - i + n) % n};
        // Both indices are equal at step 0 and, for an even count, at the last step; that tentacle
        // is then handled once.
        for (int j = 0; j < (ks[0] == ks[1] ? 1 : 2); ++j) {
            engine::Transform* t = Tentacle(ks[j]);
            if (!t) continue;
            const float a = static_cast<float>(ks[j]) * 360.0f / static_cast<float>(n) * engine::kDeg2Rad;
            engine::DOKill(*t);
            engine::DOLocalMove(*t, {std::cos(a) * TrackedStateRadius, std::sin(a) * TrackedStateRadius, 0}, AnimDuration)
                .SetDelay(AnimInterval * static_cast<float>(i));
        }
    }
}

void VenomTracker::PlayMissTargetAnim() {
    const int n = TentacleCount;
    for (int k = 0; k < n; ++k) {
        engine::Transform* t = Tentacle(k);
        if (!t) continue;
        const float a = static_cast<float>(k) * 360.0f / static_cast<float>(n) * engine::kDeg2Rad;
        // Also drops stretches still waiting out their delay, which would otherwise push tentacles
        // out again after the target is lost. The way back has no delay, so they all return
        // together.
        engine::DOKill(*t);
        engine::DOLocalMove(*t, {std::cos(a) * NormalStateRadius, std::sin(a) * NormalStateRadius, 0}, AnimDuration);
    }
}

void VenomTracker::ChangeColor(engine::Color color) {
    VenomCommon::ChangeColor(color);
    // Each tentacle keeps its own alpha.
    for (engine::SpriteRenderer* r : _tentacleRenderers) r->color = {color.r, color.g, color.b, r->color.a};
}

void VenomTracker::Pause() {
    VenomCommon::Pause();
    // Holds the opening wait too, so time spent paused doesn't count towards it.
    if (_pauseTrackingTimer.IsActive()) _pauseTrackingTimer.Pause();
}

void VenomTracker::Continue() {
    VenomCommon::Continue();
    if (_pauseTrackingTimer.IsActive()) _pauseTrackingTimer.Play();
}
