/*
 * Releases small viruses from the head on a timed sequence and turns the body away from the
 * direction of travel. InitState starts the sequence, whose callbacks call SpawnChild; pausing
 * holds it, and death or cleaning kills it. The callbacks use this object, so the sequence must
 * not outlive its current life.
 */
#include "game/battle/viruses/VenomSpawner.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BallManager.h"
#include "game/data/GameData.h"

void VenomSpawner::Deserialize(const nlohmann::json& fields) {
    VenomCommon::Deserialize(fields);
    engine::ReadField(fields, "Body", _bodyPath);
    engine::ReadField(fields, "Head", _headPath);
    engine::ReadField(fields, "_spawnPeriod", _spawnPeriod);
    engine::ReadField(fields, "_divideID", _divideID);
    engine::ReadField(fields, "_spawningTimeInterval", _spawningTimeInterval);
    engine::ReadField(fields, "_spawnCount", _spawnCount);
    engine::ReadField(fields, "_spawnPeriodCount", _spawnPeriodCount);
    engine::ReadField(fields, "_spawnRandomAngle", _spawnRandomAngle);
}

void VenomSpawner::Awake() {
    VenomCommon::Awake();
    Body = transform().Find(_bodyPath);
    Head = transform().Find(_headPath);
}

void VenomSpawner::InitState(const BallVO& vo) {
    // Ends a sequence left from an earlier life before the common state is set up again.
    m_spawningSeq.Kill();
    m_spawningSeq = {};
    _isSpawningPaused = false;
    VenomCommon::InitState(vo);
    if (Body) Body->SetLocalRotation(0);
    _spawningSpeed = 1;
    // A spawner with one generation left releases no children.
    if (_ballVO.DivideCount != 1) SpawnChildren();
    _preMoveSpeed = 1;
}

// With the defaults a round is a 5 second wait and six releases 0.5 seconds apart, 8 seconds in
// all. Children come at 5 to 7.5 seconds and again at 13 to 15.5, twelve together.
void VenomSpawner::SpawnChildren() {
    m_spawningSeq.Kill();
    engine::Sequence s = engine::Tweens::NewSequence();
    s.AppendInterval(_spawnPeriod);
    for (int i = 0; i < _spawnCount; ++i) s.AppendCallback([this] { SpawnChild(); }).AppendInterval(_spawningTimeInterval);
    s.SetLoops(_spawnPeriodCount, engine::LoopType::Restart).SetEase(engine::Ease::Linear).SetLink(gameObject());
    m_spawningSeq = s;
}

bool VenomSpawner::checkBounds() const {
    const float half = GameData::SCENE_HEIGHT_HALF;
    // With a half height of 10 the limit is -10 + 20 / 5 = -6, the top of the lowest fifth.
    return transform().localPosition().y < -half + 2.0f * half / 5.0f;
}

void VenomSpawner::SpawnChild() {
    // A release skipped here is lost; the sequence moves on and doesn't make up for it.
    if (checkBounds()) return;
    const engine::Vec3 at = Head ? Head->position() : transform().position();
    engine::Vec3 local = at;
    // The head's world position is converted to the space of the spawner's parent before it is
    // handed to CreateOne.
    if (engine::Transform* p = transform().parent()) local = engine::Vec3(p->InverseTransformPoint(at.xy()), 0);
    // A child gets 5 % of the spawner's hit count, rounded up: 30 gives 1.5 and so 2. Any count
    // above zero yields at least 1.
    const float hit = std::ceil(_ballVO.HitCount * 0.05f);
    VenomCommon* child = BallManager::Instance().CreateOne({local.x, local.y, 0}, _divideID, hit, 1);
    if (!child) return;
    const float turn = engine::Random::Range(-_spawnRandomAngle, _spawnRandomAngle);
    child->SetMoveSpeed(0, child->GetInitMoveSpeed().Rotated(turn));
}

void VenomSpawner::Update() {
    VenomCommon::Update();
    if (!Body || !gameObject().activeSelf()) return;
    const engine::Vec2 away = -_curMoveSpeed.xy();
    // Without motion there is no direction, so the body keeps its angle.
    if (away.SqrLength() < 1e-8f) return;
    // The body turns its back on the motion.
    const float target = engine::Vec2::SignedAngle({0, 1}, away);
    const float current = Body->rotation();
    // The remainder picks the shorter way round: from 350 to 10 degrees the difference is -340,
    // which becomes +20.
    float delta = std::remainder(target - current, 360.0f);
    // A 0.02 second frame covers 0.4 of the difference, 8 of 20 degrees. The cap at 1 stops a long
    // frame from overshooting.
    const float t = std::min(20.0f * engine::Time::deltaTime, 1.0f);
    Body->SetRotation(current + delta * t);
}

void VenomSpawner::SetRotate() {
    if (!RotateQiu) return;
    const float length = 2.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1));
    engine::DOKill(*RotateQiu);
    engine::DOLocalRotate(*RotateQiu, 360, length, engine::RotateMode::LocalAxisAdd)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
}

void VenomSpawner::SetMovingPos(engine::Vec3 delta) { VenomCommon::SetMovingPos(delta * _spawningSpeed * _preMoveSpeed); }

void VenomSpawner::Pause() {
    VenomCommon::Pause();
    // The sequence keeps its place: paused 3 seconds into the 5 second wait, it has 2 left after
    // Continue.
    if (m_spawningSeq.IsActive()) m_spawningSeq.Pause();
    if (m_preMoveSeq.IsActive()) m_preMoveSeq.Pause();
    _isSpawningPaused = true;
}

void VenomSpawner::Continue() {
    VenomCommon::Continue();
    if (m_spawningSeq.IsActive()) m_spawningSeq.Play();
    if (m_preMoveSeq.IsActive()) m_preMoveSeq.Play();
    _isSpawningPaused = false;
}

void VenomSpawner::Clean() {
    // Killed before the common cleaning so no release can fire from a cleaned virus.
    m_spawningSeq.Kill();
    VenomCommon::Clean();
}

void VenomSpawner::OnDie() {
    VenomCommon::OnDie();
    m_spawningSeq.Kill();
    m_spawningSeq = {};
    m_preMoveSeq.Kill();
    m_preMoveSeq = {};
}
