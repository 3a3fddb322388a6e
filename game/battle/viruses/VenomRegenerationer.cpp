/*
 * Heals its own virus by HealRating each HealPeriod and shows the heal particles while it is
 * injured. The timer restarts in InitState and runs down in Update, after the common update. The
 * cross pictures found in Awake take the virus's colour and spin at a pace set by its generations.
 */
#include "game/battle/viruses/VenomRegenerationer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"

void VenomRegenerationer::Deserialize(const nlohmann::json& fields) {
    VenomCommon::Deserialize(fields);
    engine::ReadField(fields, "CrossTran", _crossPath);
    engine::ReadField(fields, "HealPeriod", HealPeriod);
    engine::ReadField(fields, "HealRating", HealRating);
}

void VenomRegenerationer::Awake() {
    VenomCommon::Awake();
    CrossTran = transform().Find(_crossPath);
    CrossRenderers.clear();
    if (CrossTran) CrossTran->gameObject().GetComponentsInChildren(CrossRenderers, true);
}

void VenomRegenerationer::InitState(const BallVO& vo) {
    VenomCommon::InitState(vo);
    _healFactor = 1;
    // Starting at a full period delays the first heal by HealPeriod, also when the object is used
    // again.
    _timer = HealPeriod;
}

void VenomRegenerationer::Update() {
    VenomCommon::Update();
    // Nothing more runs if the object is inactive after the common update.
    if (!gameObject().activeSelf()) return;
    // Either call may give null, hence the check. Play and Stop are sent only on a change of
    // state, so a running effect isn't restarted each frame.
    engine::ParticleSystem* p = GetIsFullHitCount() ? GetHealParticleIfMade() : GetHealParticle();
    if (p) {
        if (GetIsFullHitCount()) {
            if (p->isPlaying()) p->Stop(true, false);
        } else if (!p->isPlaying()) {
            p->Play();
        }
    }
    if (_timer > 0) {
        _timer -= engine::Time::deltaTime;
    } else {
        _timer = HealPeriod;
        AddHPRating(HealRating);
    }
}

void VenomRegenerationer::ChangeColor(engine::Color color) {
    VenomCommon::ChangeColor(color);
    for (engine::SpriteRenderer* r : CrossRenderers) r->color = {color.r, color.g, color.b, r->color.a};
}

void VenomRegenerationer::SetRotate() {
    if (!CrossTran) return;
    // One turn takes 2 seconds per generation, so DivideCount 3 gives 6 seconds; 0 is treated as
    // 1.
    const float length = 2.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1));
    for (engine::Transform* c : CrossTran->children()) {
        // The spin loops without end, so the old one must go before a new one starts, or they
        // would add up.
        engine::DOKill(*c);
        engine::DOLocalRotate(*c, 360, length, engine::RotateMode::LocalAxisAdd)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetEase(engine::Ease::Linear);
    }
}
