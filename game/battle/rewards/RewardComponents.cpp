/*
 * Binds the three piece classes to the names that templates use for them; the static flag turns
 * every later call into a no-op.
 */
#include "game/battle/rewards/RewardComponents.h"

#include "engine/core/Template.h"
#include "game/battle/rewards/FloatDiamond.h"
#include "game/battle/rewards/FloatGold.h"
#include "game/battle/rewards/FloatProp.h"

void RegisterRewardComponents() {
    using engine::ComponentRegistry;
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<FloatGold>("FloatGold");
    ComponentRegistry::Register<FloatDiamond>("FloatDiamond");
    ComponentRegistry::Register<FloatProp>("FloatProp");
}
