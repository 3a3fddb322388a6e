/*
 * Keeps up to three heal links between a healer and the injured viruses its scanner reports. The
 * scanner's stay event adds a link, its remove event drops one, and its process event, raised each
 * frame, prunes finished links and then advances the rest. Links sit packed in slots 0 to _count -
 * 1, and a link picture counts as taken while its object is active. Since the scanner forgets
 * silently when it is reset, a restart has to clear the links itself.
 */
#include "game/battle/viruses/VenomHealer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/viruses/VenomScanner.h"
#include "game/battle/widgets/LineSprite.h"

// ---- One link -----------------------------------------------------------------------------------------

void HealerModule::Start(VenomHealer& healer, VenomCommon& target, LineSprite* line, float rating) {
    HealRating = rating;
    Master = &healer;
    Target = &target;
    HealFactor = 1;
    // A full period passes before the first heal, so a target that only brushes the scan circle
    // gains nothing.
    _healTimer = HealPeriod;
    _lineRenderer = line;
    if (_lineRenderer) {
        _lineRenderer->gameObject().SetActive(true);
        if (engine::SpriteRenderer* r = _lineRenderer->Renderer()) r->SetEnabled(true);
    }
    UpdateLinePos();
    if (engine::ParticleSystem* p = target.GetHealParticle()) p->Play();
}

// The timer is tested before it is reduced, so the heal comes on the frame after it reaches zero,
// and any overshoot is dropped instead of carried into the next period.
void HealerModule::Update() {
    UpdateLinePos();
    if (_healTimer <= 0) {
        Heal();
        _healTimer = HealPeriod;
    } else {
        _healTimer -= engine::Time::deltaTime;
    }
}

void HealerModule::Heal() {
    // HealFactor works as a switch, not a scale: at 0 the product falls under the threshold and
    // the beat is skipped, at 1 the plain HealRating is handed over.
    if (!Target || std::fabs(HealRating * HealFactor) < 1e-6f) return;
    Target->AddHPRating(HealRating);
}

void HealerModule::UpdateLinePos() {
    if (!_lineRenderer || !Master || !Target) return;
    const engine::Vec2 a = Master->transform().position().xy();
    const engine::Vec2 b = Target->transform().position().xy();
    _lineRenderer->SetPosition(0, {a, 0});
    _lineRenderer->SetPosition(1, {b, 0});
    if (engine::SpriteRenderer* r = _lineRenderer->Renderer()) {
        const engine::Color c = Master->GetCurrentColor();
        // Only the hue follows the healer; the picture keeps its own alpha.
        r->color = {c.r, c.g, c.b, r->color.a};
    }
}

void HealerModule::Destroy() {
    // Switching the object off is also what hands the picture back to FreeLine.
    if (_lineRenderer) _lineRenderer->gameObject().SetActive(false);
    if (Target) {
        if (engine::ParticleSystem* p = Target->GetHealParticleIfMade()) p->Stop(true, false);
    }
    _lineRenderer = nullptr;
    Master = nullptr;
    Target = nullptr;
}

bool HealerModule::GetIsTargetDie() const {
    // A missing target counts as dead, and so does one whose object is inactive, so StartHealing
    // drops the link in either case.
    return !Target || Target->GetIsDie() || !Target->gameObject().activeInHierarchy();
}

bool HealerModule::GetIsTargetFullHitCount() const { return Target && Target->GetIsFullHitCount(); }

float HealerModule::GetTargetDistanceSqr() const {
    if (!Master || !Target) return 0;
    return (Master->transform().position().xy() - Target->transform().position().xy()).SqrLength();
}

// ---- The healer ---------------------------------------------------------------------------------------

void VenomHealer::Deserialize(const nlohmann::json& fields) {
    VenomCommon::Deserialize(fields);
    engine::ReadField(fields, "LineTran", _linePath);
}

void VenomHealer::Awake() {
    VenomCommon::Awake();
    Scanner = GetComponent<VenomScanner>();
    LineTran = transform().Find(_linePath);
    _lines.clear();
    if (LineTran) LineTran->gameObject().GetComponentsInChildren(_lines, true);
    // All pictures start switched off because FreeLine takes an active one for used.
    for (LineSprite* l : _lines) l->gameObject().SetActive(false);
    if (Scanner) {
        Scanner->EventOnTargetStay.AddListener([this](engine::GameObject* o) { OnTargetStay(o); });
        Scanner->EventOnRemoveTarget.AddListener([this](engine::GameObject* o) { OnRemoveTarget(o); });
        Scanner->EventOnProcessTarget.AddListener([this] { StartHealing(); });
    }
}

LineSprite* VenomHealer::FreeLine() {
    for (LineSprite* l : _lines)
        if (!l->gameObject().activeSelf()) return l;
    return nullptr;
}

void VenomHealer::OnTargetStay(engine::GameObject* object) {
    if (!object || _isDie) return;
    VenomCommon* v = object->GetComponent<VenomCommon>();
    // Healers never link to each other, and a fourth target is ignored until a slot frees up.
    if (!v || _count >= kMaxHealCount || dynamic_cast<VenomHealer*>(v)) return;
    // The scanner repeats its stay event for objects still in range, so the search below keeps one
    // virus from taking two slots.
    if (v->GetIsFullHitCount() || v->GetIsDie()) return;
    for (int i = 0; i < _count; ++i)
        if (_healerModules[static_cast<size_t>(i)].Target == v) return;
    HealerModule& m = _healerModules[static_cast<size_t>(_count++)];
    // FreeLine may return null; the link then heals without a picture.
    m.Start(*this, *v, FreeLine(), kHealRating);
    // Start sets the factor to 1, so the healer's own value must be written afterwards, or a link
    // made during a pause would heal.
    m.HealFactor = _healFactor;
}

void VenomHealer::OnRemoveTarget(engine::GameObject* object) {
    if (!object) return;
    VenomCommon* v = object->GetComponent<VenomCommon>();
    for (int i = 0; i < _count; ++i) {
        if (_healerModules[static_cast<size_t>(i)].Target == v) {
            RemoveTargetHealer(static_cast<size_t>(i));
            return;
        }
    }
}

// Removing slot 0 of three moves links 1 and 2 to slots 0 and 1, sets _count to 2 and blanks slot
// 2.
void VenomHealer::RemoveTargetHealer(size_t index) {
    if (index >= static_cast<size_t>(_count)) return;
    _healerModules[index].Destroy();
    // Links keep their order: the later ones move up.
    for (size_t i = index; i + 1 < static_cast<size_t>(_count); ++i) _healerModules[i] = _healerModules[i + 1];
    --_count;
    // The last slot is overwritten, not destroyed: its link may live on one slot lower, and
    // Destroy would switch off the picture that both copies point to.
    _healerModules[static_cast<size_t>(_count)] = HealerModule{};
}

void VenomHealer::StartHealing() {
    // Walks downwards because a removal shifts later links into the freed slot; those have been
    // checked already. Pruning first keeps the update below from healing a dead target.
    for (int i = _count - 1; i >= 0; --i) {
        const HealerModule& m = _healerModules[static_cast<size_t>(i)];
        if (m.GetIsTargetFullHitCount() || m.GetIsTargetDie()) RemoveTargetHealer(static_cast<size_t>(i));
    }
    for (int i = 0; i < _count; ++i) _healerModules[static_cast<size_t>(i)].Update();
}

void VenomHealer::ClearHealerModules() {
    // Destroy has to come before the reset, which would lose the pointers needed to hide the
    // pictures and stop the particles.
    for (int i = 0; i < _count; ++i) _healerModules[static_cast<size_t>(i)].Destroy();
    for (HealerModule& m : _healerModules) m = HealerModule{};
    _count = 0;
}

void VenomHealer::InitState(const BallVO& vo) {
    VenomCommon::InitState(vo);
    ClearHealerModules();
    _healFactor = 1;
    if (Scanner) Scanner->ResetScan();
}

void VenomHealer::OnDie() {
    VenomCommon::OnDie();
    ClearHealerModules();
}

void VenomHealer::Pause() {
    VenomCommon::Pause();
    // Stored on the healer as well as on its links, so links added while paused start switched off
    // too.
    _healFactor = 0;
    for (int i = 0; i < _count; ++i) _healerModules[static_cast<size_t>(i)].HealFactor = 0;
}

void VenomHealer::Continue() {
    VenomCommon::Continue();
    _healFactor = 1;
    for (int i = 0; i < _count; ++i) _healerModules[static_cast<size_t>(i)].HealFactor = 1;
}
