/*
 * Registers the small widget components under the type names that screen resources use, so the
 * engine can create them from a resource.
 */
#include "game/screens/widgets/SmallWidgets.h"

#include "engine/core/Template.h"
#include "game/screens/widgets/EmptyImage.h"
#include "game/screens/widgets/MultiplySprite.h"
#include "game/screens/widgets/NewBehaviourScript.h"
#include "game/screens/widgets/ParticleSystemMask.h"
#include "game/screens/widgets/UnLockItem.h"

void RegisterSmallWidgets() {
    using engine::ComponentRegistry;
    // UnLockItem is registered first and stands for the whole group, which makes a repeated call
    // harmless.
    if (ComponentRegistry::Has("UnLockItem")) return;
    ComponentRegistry::Register<UnLockItem>("UnLockItem");
    ComponentRegistry::Register<EmptyImage>("EmptyImage");
    ComponentRegistry::Register<ParticleSystemMask>("ParticleSystemMask");
    ComponentRegistry::Register<MultiplySprite>("MultiplySprite");
    ComponentRegistry::Register<NewBehaviourScript>("NewBehaviourScript");
}
