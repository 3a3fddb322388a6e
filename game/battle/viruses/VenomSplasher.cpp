/*
 * Adds a third child to the common split and drives the endless idle motion of the body. The split
 * reads the parent's values before the base call and then launches the extra child upward. The
 * motion is rebuilt at each call, with the old tweens killed first so that they don't pile up.
 */
#include "game/battle/viruses/VenomSplasher.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/time/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BallManager.h"

void VenomSplasher::Deserialize(const nlohmann::json& fields) {
    VenomCommon::Deserialize(fields);
    engine::ReadField(fields, "RotatePeriod1", RotatePeriod1);
    engine::ReadField(fields, "RotatePeriod2", RotatePeriod2);
}

void VenomSplasher::StartDivide() {
    // Both values are copied before the base split runs, so the third child is built from the
    // parent as it was at that moment. It gets half the hit count: 100 gives 50.
    const BallVO parent = _ballVO;
    const engine::Vec3 at = transform().localPosition();
    VenomCommon::StartDivide();
    VenomCommon* third = BallManager::Instance().CreateOne(at, parent.DivideID, parent.HitCount * 0.5f, 0);
    if (third) third->SetMoveSpeed(0, third->GetInitMoveSpeed());
}

void VenomSplasher::SetRotate() {
    VenomCommon::SetRotate();
    for (size_t i = 0; i < sprRenderers.size(); ++i) {
        engine::Transform* p = sprRenderers[i];
        engine::DOKill(*p);
        // Index 0 turns +360 degrees per period and index 1 turns -360, so the two counter-rotate;
        // an index 2 would turn -1080, three times as fast.
        engine::DOLocalRotate(*p, 360.0f - 720.0f * static_cast<float>(i), RotatePeriod1, engine::RotateMode::LocalAxisAdd)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetEase(engine::Ease::Linear);
        // The blobs of each part breathe, each at its own pace.
        for (engine::Transform* c : p->children()) {
            engine::DOKill(*c);
            // Without this reset, a call made mid-breath would take the shrunken scale as the
            // upper end of the yoyo.
            c->SetLocalScale({1, 1, 1});
            const float t = engine::Random::Range(0, 2) == 0 ? 2.0f : 3.0f;
            engine::DOScale(*c, 0.5f, t).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::Linear);
        }
    }
    if (RotateQiu) {
        // Seconds per turn: a DivideCount of 3 gives 6, while 0 or less counts as 1 and gives 2.
        const float length = 2.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1));
        engine::DOKill(*RotateQiu);
        engine::DOLocalRotate(*RotateQiu, 360, length, engine::RotateMode::LocalAxisAdd)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetEase(engine::Ease::Linear);
    }
}
