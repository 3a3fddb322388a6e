/*
 * Runs a looping timer that switches a virus between normal and sprint speed. The timer's
 * callbacks set one speed factor, which scales each movement step and sets the spin rate of the
 * cross, and they show or hide the trail. Starting a life restarts the loop from its waiting
 * phase; cleaning and death kill it and put the factor back to 1. Pausing holds the loop where it
 * is, so the current phase resumes with its remaining time.
 */
#include "game/battle/viruses/VenomSprinter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"

void VenomSprinter::Deserialize(const nlohmann::json& fields) {
    VenomCommon::Deserialize(fields);
    engine::ReadField(fields, "Cross1", _cross1Path);
    engine::ReadField(fields, "Cross2", _cross2Path);
    engine::ReadField(fields, "Trail", _trailPath);
    engine::ReadField(fields, "_cd", _cd);
    engine::ReadField(fields, "_sprintDuration", _sprintDuration);
    engine::ReadField(fields, "_sprintFactor", _sprintFactor);
}

// The paths are resolved here, so values read by Deserialize count only if it ran before. A path
// that finds nothing leaves a null pointer, which the users of Cross2 and Trail check for.
void VenomSprinter::Awake() {
    VenomCommon::Awake();
    auto sprite = [this](const std::string& path) -> engine::SpriteRenderer* {
        engine::Transform* t = transform().Find(path);
        return t ? t->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    Cross1 = sprite(_cross1Path);
    Cross2 = sprite(_cross2Path);
    Trail = transform().Find(_trailPath);
}

void VenomSprinter::InitState(const BallVO& vo) {
    VenomCommon::InitState(vo);
    // A reused sprinter may still carry the loop, factor and trail of its last life, so all three
    // are reset before the new loop starts.
    _sprintProcess.Kill();
    _speedFactor = 1;
    if (Trail) Trail->gameObject().SetActive(false);
    StartSprint();
}

void VenomSprinter::StartSprint() {
    _sprintProcess.Kill();
    engine::Sequence s = engine::Tweens::NewSequence();
    // With the defaults the factor rises at 1.5 s and falls at 3 s, then the cycle repeats. The
    // link ties the sequence to the game object, since the callbacks hold a raw pointer to this
    // virus.
    s.AppendInterval(_cd)
        .AppendCallback([this] { SetSprinting(true); })
        .AppendInterval(_sprintDuration)
        .AppendCallback([this] { SetSprinting(false); })
        .SetLoops(-1, engine::LoopType::Restart)
        .SetEase(engine::Ease::Linear)
        .SetLink(gameObject());
    _sprintProcess = s;
}

void VenomSprinter::SetSprinting(bool on) {
    // Set before SetCrossRotate below, which derives the spin period from it.
    _speedFactor = on ? _sprintFactor : 1.0f;
    // The dash shows as a streak behind the body.
    if (Trail) {
        Trail->gameObject().SetActive(on);
        if (on) {
            const engine::Vec2 v = _curMoveSpeed.xy();
            // A near-zero speed has no usable direction, so the trail then keeps its last angle.
            // The angle is measured from straight up.
            if (v.SqrLength() > 1e-8f) Trail->SetRotation(engine::Vec2::SignedAngle({0, 1}, v));
        }
    }
    SetCrossRotate();
}

void VenomSprinter::StopSprint() {
    _sprintProcess.Kill();
    _speedFactor = 1;
    if (Trail) Trail->gameObject().SetActive(false);
}

void VenomSprinter::SetCrossRotate() {
    if (!Cross2) return;
    engine::Transform& t = Cross2->transform();
    engine::DOKill(t);
    // Seconds per turn: factor 1 gives 1, and 1.4 gives 1 / (0.4 * 3.5 + 1), about 0.42. The
    // period is positive only for factors above about 0.714.
    const float period = 1.0f / ((_speedFactor - 1.0f) * 3.5f + 1.0f);
    engine::DOLocalRotate(t, -360, period, engine::RotateMode::LocalAxisAdd)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
}

void VenomSprinter::SetMovingPos(engine::Vec3 delta) {
    // The factor scales the step and not _curMoveSpeed, so nothing has to be undone in the stored
    // speed when a sprint ends.
    VenomCommon::SetMovingPos(delta * _speedFactor);
    // The heading can change during a sprint, so a visible trail is turned again at each step.
    if (Trail && Trail->gameObject().activeSelf()) {
        const engine::Vec2 v = _curMoveSpeed.xy();
        if (v.SqrLength() > 1e-8f) Trail->SetRotation(engine::Vec2::SignedAngle({0, 1}, v));
    }
}

void VenomSprinter::ChangeColor(engine::Color color) {
    VenomCommon::ChangeColor(color);
    // The cross takes the new colour but keeps its own alpha.
    if (Cross2) Cross2->color = {color.r, color.g, color.b, Cross2->color.a};
}

void VenomSprinter::Pause() {
    VenomCommon::Pause();
    if (_sprintProcess.IsActive()) _sprintProcess.Pause();
}

void VenomSprinter::Continue() {
    VenomCommon::Continue();
    if (_sprintProcess.IsActive()) _sprintProcess.Play();
}

void VenomSprinter::Clean() {
    StopSprint();
    VenomCommon::Clean();
}

void VenomSprinter::OnDie() {
    VenomCommon::OnDie();
    _sprintProcess.Kill();
    _speedFactor = 1;
}
