/*
 * A virus that swallows another virus within its scan radius and later sends out a new one built
 * from its own BallID and the swallowed virus's HitCount. The scanner's stay event leads to
 * TargetStay, which starts the swallow and halts the copier; HandlerCopy then starts two timers,
 * one ending in SpawnChild and one reopening the scan. The data for the new virus is saved when
 * the swallow starts and used only at the end. _copyPending and the field generation decide
 * whether a copy is still owed, through death, reuse from the pool and a change of field.
 */
#include "game/battle/viruses/VenomCopy.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BallManager.h"
#include "game/battle/BattleConnections.h"
#include "game/battle/levels/LevelBase.h"
#include "game/battle/viruses/VenomScanner.h"
#include "game/battle/viruses/VenomTeamerCaptured.h"
#include "game/data/GameData.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kNeedleSwing = 0.3f;
constexpr float kAppearTime = 0.4f;
constexpr float kEdgeMargin = 2.0f;
}  // namespace

void VenomCopy::Deserialize(const nlohmann::json& fields) {
    VenomCommon::Deserialize(fields);
    engine::ReadField(fields, "Needle1", _needle1Path);
    engine::ReadField(fields, "Needle2", _needle2Path);
    engine::ReadField(fields, "_normalDistance", _normalDistance);
    engine::ReadField(fields, "_copyStateDistance", _copyStateDistance);
    engine::ReadField(fields, "_scanSmallestRadius", _scanSmallestRadius);
    engine::ReadField(fields, "_copyStayTime", _copyStayTime);
    engine::ReadField(fields, "_copyPowerTime", _copyPowerTime);
    engine::ReadField(fields, "_copyStartTime", _copyStartTime);
}

void VenomCopy::Awake() {
    VenomCommon::Awake();
    Scanner = GetComponent<VenomScanner>();
    Needle1 = transform().Find(_needle1Path);
    Needle2 = transform().Find(_needle2Path);
    // Added here and not in InitState, which runs again on reuse and would stack listeners.
    // _listening switches the reaction on and off instead.
    if (Scanner) Scanner->EventOnTargetStay.AddListener([this](engine::GameObject* o) { TargetStay(o); });
}

void VenomCopy::Listen(bool on) { _listening = on; }

void VenomCopy::CancelTimers() {
    for (engine::Timer* t : {&CopyStartTimer, &CopyStatTimer, &CantCopyTimer}) {
        if (t->IsRunning()) t->Cancel();
        *t = {};
    }
}

void VenomCopy::ResetCopyState() {
    CancelTimers();
    _swallowed = nullptr;
    _copyPending = false;
}

// Finishes both stages of an unfinished copy at once: first the swallow still in flight, then the
// waiting spawn. The order matters, since settling the first can set _copyPending for the second.
void VenomCopy::SettlePending() {
    if (_swallowed) {
        // Arrives at once; its arrival makes the copy pending.
        VenomCommon* v = _swallowed;
        _swallowed = nullptr;
        // The stored virus may no longer be travelling to this copier, so its own record of the
        // target decides.
        if (v->GetCopyerTarget() == this) v->SettleCopyProess();
    }
    if (_copyPending) {
        CancelTimers();
        _copyPending = false;
        if (_copyGeneration == LevelBase::FieldGeneration()) SpawnChild();
    }
}

void VenomCopy::InitState(const BallVO& vo) {
    // A pooled copier that died with a copy on the way releases it before it starts again.
    SettlePending();
    ResetCopyState();
    VenomCommon::InitState(vo);
    if (Scanner && _circleCollider2D) {
        // The scan reaches _scanSmallestRadius beyond the body: a collider radius of 0.58 with a
        // setting of 1 gives 1.58.
        const float r = _circleCollider2D->radius() + _scanSmallestRadius;
        if (std::fabs(Scanner->Radius - r) > 0.01f) Scanner->Radius = r;
    }
    Listen(true);
    // TargetStay reads this flag on the copier as "may swallow" and on the target as "may be
    // swallowed". A fresh copier already listens but refuses targets until _copyStartTime has
    // passed.
    _isCanCopy = false;
    _canTeam = true;
    // Set once a copy sends it on its way again (a pooled copier starts as a new one).
    isMoveInit = false;
    MoveYTweenDis(_normalDistance);
    CopyStartTimer = engine::Timer::Register({.duration = _copyStartTime,
                                              .onComplete =
                                                  [this] {
                                                      _isCanCopy = true;
                                                      CopyStartTimer = {};
                                                  },
                                              .owner = this});
}

// Swings the needles in opposite directions between their zero position and the given distance,
// 0.3 s each way. The old tween is killed and the position reset first, because the loop would
// otherwise start from wherever the needle stood.
void VenomCopy::MoveYTweenDis(float distance) {
    const float d[2] = {distance, -distance};
    engine::Transform* needles[2] = {Needle1, Needle2};
    for (int i = 0; i < 2; ++i) {
        engine::Transform* n = needles[i];
        if (!n) continue;
        engine::DOKill(*n);
        n->SetLocalPosition({});
        engine::DOLocalMoveY(*n, d[i], kNeedleSwing).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::Linear);
    }
}

bool VenomCopy::CheckBounds() const {
    const Vec3 p = transform().localPosition();
    const float hx = BattleConnections::Game().ScreenHalfWidth() - kEdgeMargin;
    const float hy = GameData::SCENE_HEIGHT_HALF - kEdgeMargin;
    return p.y > hy || p.y < -hy || p.x > hx || p.x < -hx;
}

void VenomCopy::TargetStay(engine::GameObject* object) {
    if (!_listening || !object) return;
    if (GameData::IsDie || GameData::GameState != GameStateType::Gaming) return;
    VenomCommon* v = object->GetComponent<VenomCommon>();
    if (!v || dynamic_cast<VenomCopy*>(v)) return;
    if (!_isCanCopy || _isDie || _isPaused) return;
    // Only a strictly lower DivideCount is accepted: a copier at 3 takes 2 or 1, never another 3.
    if (v->BallVORef().DivideCount >= _ballVO.DivideCount) return;
    if (!v->GetCanCopy() || CheckBounds()) return;
    if (v->GetIsDie() || v->GetIsPause() || !v->gameObject().activeInHierarchy()) return;

    Listen(false);
    // Saved before the swallow begins, since the virus leaves the field before SpawnChild needs
    // these values. Only the direction of the speed is used later.
    _copyTargetBallVo = v->BallVORef();
    _copySpeed = v->GetCurrMoveSpeed().xy();
    if (!v->HandleCopyProess(transform().position(), *this)) {
        CopyCanel();
        return;
    }
    _swallowed = v;
    DropCaptured();
    _isCanCopy = false;
    _canTeam = false;
    IgnoreWallCollision(true);
    IgnoreBulletCollision(true);
    SetMoveSpeed(0, Vec2{});
    // Keeps Update from restarting the copier while it stands still on purpose.
    isMoveInit = false;
}

void VenomCopy::HandlerCopy() {
    _swallowed = nullptr;
    _copyPending = true;
    _copyGeneration = LevelBase::FieldGeneration();
    MoveYTweenDis(_copyStateDistance);
    // _copyStayTime should not be shorter than _copyPowerTime: CantCopyCompelte reopens the scan
    // without checking _copyPending, and a new swallow would overwrite the saved data of the copy
    // still owed.
    CopyStatTimer = engine::Timer::Register({.duration = _copyPowerTime, .onComplete = [this] { CopyStayCompelte(); }, .owner = this});
    CantCopyTimer = engine::Timer::Register({.duration = _copyStayTime, .onComplete = [this] { CantCopyCompelte(); }, .owner = this});
}

void VenomCopy::CopyStayCompelte() {
    CopyStatTimer = {};
    if (!_copyPending) return;
    _copyPending = false;
    // The field this copy belongs to was cleaned or replaced meanwhile.
    if (_copyGeneration != LevelBase::FieldGeneration()) return;
    if (_isDie || !gameObject().activeSelf()) {
        // A copier that died while copying still releases its copy, where it died.
        SpawnChild();
        return;
    }
    ResumeMoving();
    SpawnChild();
}

void VenomCopy::ResumeMoving() {
    _canTeam = true;
    IgnoreWallCollision(false);
    IgnoreBulletCollision(false);
    MoveYTweenDis(_normalDistance);
    // Dir -1 mirrors the range of the random turn, so the copier leaves towards the side its
    // record names.
    if (_ballVO.Dir == -1) {
        ChangeDirection(-80, -30);
    } else {
        ChangeDirection(30, 80);
    }
    isMoveInit = true;
}

void VenomCopy::CantCopyCompelte() {
    CantCopyTimer = {};
    _isCanCopy = true;
    Listen(true);
}

// Undoes a refused swallow: movement, collisions and scanning return at once, with no waiting
// time.
void VenomCopy::CopyCanel() {
    if (CopyStatTimer.IsRunning()) CopyStatTimer.Cancel();
    CopyStatTimer = {};
    ResumeMoving();
    if (CantCopyTimer.IsRunning()) CantCopyTimer.Cancel();
    CantCopyTimer = {};
    _isCanCopy = true;
    Listen(true);
}

void VenomCopy::SpawnChild() {
    const BallVO swallowed = _copyTargetBallVo;
    VenomCommon* copy = BallManager::Instance().CreateOne(transform().localPosition(), _ballVO.BallID, swallowed.HitCount, 0);
    // Without a new virus the level's counters below stay untouched.
    if (!copy) return;
    GameData::ShowValue -= swallowed.ShowValue;
    GameData::SetCleanVenomNeedHitCount(swallowed.DivideCount);
    // Away from where the swallowed virus was heading; a virus that stood still gives straight up.
    const Vec2 away = -_copySpeed.Normalized();
    // A swallowed virus moving along (3, 0) gives away = (-1, 0), a quarter turn from straight up.
    // The angle is then applied to the new virus's initial velocity, so it matches that heading
    // when the velocity points straight up.
    const float angle = away.SqrLength() > 0 ? Vec2::SignedAngle({0, 1}, away) : 0.0f;
    copy->SetMoveSpeed(angle, copy->GetInitMoveSpeed());
    if (auto* c = dynamic_cast<VenomCopy*>(copy)) c->StartApperaAnim();
    // Released during a fail (by a copier that died before it): it waits with the rest of the field.
    if (GameData::IsDie) copy->Pause();
}

// Grows the parent transform, not the virus's own, from zero to _tempVenomScale. Without a parent
// the virus simply appears at its present size.
void VenomCopy::StartApperaAnim() {
    engine::Transform* p = GetParent();
    if (!p) return;
    engine::DOKill(*p);
    p->SetLocalScale({0, 0, 0});
    _tweem.Kill();
    _tweem = engine::DOScale(*p, _tempVenomScale, kAppearTime).SetEase(engine::Ease::InOutBack);
}

void VenomCopy::Pause() {
    VenomCommon::Pause();
    // The copy keeps its place in time: a fail and a revive go on where they were. A dead copier is
    // never continued, so its copy keeps running and comes out paused with the field.
    if (!_isDie && gameObject().activeSelf()) {
        for (engine::Timer* t : {&CopyStartTimer, &CopyStatTimer, &CantCopyTimer})
            if (t->IsRunning() && !t->IsPaused()) t->Pause();
    }
    if (Needle1) engine::DOPause(*Needle1);
    if (Needle2) engine::DOPause(*Needle2);
}

void VenomCopy::Continue() {
    VenomCommon::Continue();
    for (engine::Timer* t : {&CopyStartTimer, &CopyStatTimer, &CantCopyTimer})
        if (t->IsPaused()) t->Resume();
    if (Needle1) engine::DOPlay(*Needle1);
    if (Needle2) engine::DOPlay(*Needle2);
}

void VenomCopy::Clean() {
    // The field goes: nothing is released.
    _cleaning = true;
    // Dropped before the base clean-up, so no timer or pending flag can still release a copy.
    ResetCopyState();
    if (Needle1) engine::DOKill(*Needle1);
    if (Needle2) engine::DOKill(*Needle2);
    VenomCommon::Clean();
    _cleaning = false;
}

void VenomCopy::OnDie() {
    VenomCommon::OnDie();
    if (_cleaning) return;
    // A copy on its way or being made still comes out when its timer fires.
    if (CopyStartTimer.IsRunning()) CopyStartTimer.Cancel();
    if (CantCopyTimer.IsRunning()) CantCopyTimer.Cancel();
    // CopyStatTimer is left running for the dead-copier branch of CopyStayCompelte; the two
    // cancelled timers only reopen swallowing.
    CopyStartTimer = CantCopyTimer = {};
}

void VenomCopy::Update() {
    VenomCommon::Update();
    // Sends a released copier off again when its velocity has dropped to zero. A slow factor of 0
    // means frozen, and that stop must last, as must a pause.
    if (isMoveInit && _curMoveSpeed.x == 0 && _curMoveSpeed.y == 0 && _slowDownSpeed != 0 && !_isPaused) {
        if (_ballVO.Dir == -1) {
            ChangeDirection(-80, -30);
        } else {
            ChangeDirection(30, 80);
        }
    }
}
