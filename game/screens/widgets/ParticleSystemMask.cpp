/*
 * Resolves a mask rectangle and a list of particle systems by path, then passes the rectangle's
 * world bounds to each particle renderer. All of it happens once, in Start, from the paths that
 * Deserialize stored.
 */
#include "game/screens/widgets/ParticleSystemMask.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

ParticleSystemMask::ParticleSystemMask() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void ParticleSystemMask::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "maskRectTran", _maskRectTran);
    engine::ReadField(fields, "particlesSystems", _particlesSystems);
}

void ParticleSystemMask::Start() {
    // An empty path means that the component's own object carries the mask rectangle.
    engine::Transform* maskTran = _maskRectTran.empty() ? &transform() : transform().Find(_maskRectTran);
    auto* rect = maskTran ? maskTran->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        engine::Log::Error("[ParticleSystemMask] no rect transform at " + _maskRectTran);
        return;
    }
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    for (const auto& path : _particlesSystems) {
        engine::Transform* t = transform().Find(path);
        auto* renderer = t ? t->gameObject().GetComponent<engine::ParticleSystemRenderer>() : nullptr;
        if (!renderer) {
            engine::Log::Error("[ParticleSystemMask] no particle system at " + path);
            // A wrong path costs only its own entry; the remaining systems still get their bounds.
            continue;
        }
        // Two opposite corners, 0 and 2, give the minimum and the maximum, so the bounds form a
        // box along the world axes.
        renderer->SetFloat("_MinX", corners[0].x);
        renderer->SetFloat("_MinY", corners[0].y);
        renderer->SetFloat("_MaxX", corners[2].x);
        renderer->SetFloat("_MaxY", corners[2].y);
    }
}
