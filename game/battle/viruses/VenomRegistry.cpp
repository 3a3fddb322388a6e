/*
 * Makes the virus classes and their helper components known to the component registry, each under
 * a string equal to its class name.
 */
#include "game/battle/viruses/VenomRegistry.h"

#include "engine/core/Template.h"
#include "game/battle/viruses/VenomBlaster.h"
#include "game/battle/viruses/VenomBlasterExplo.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/battle/viruses/VenomCopy.h"
#include "game/battle/viruses/VenomHealer.h"
#include "game/battle/viruses/VenomObstacle.h"
#include "game/battle/viruses/VenomRegenerationer.h"
#include "game/battle/viruses/VenomScanner.h"
#include "game/battle/viruses/VenomSlower.h"
#include "game/battle/viruses/VenomSpawner.h"
#include "game/battle/viruses/VenomSplasher.h"
#include "game/battle/viruses/VenomSprinter.h"
#include "game/battle/viruses/VenomTeamer.h"
#include "game/battle/viruses/VenomTeamerCaptured.h"
#include "game/battle/viruses/VenomTeamerHand.h"
#include "game/battle/viruses/VenomTracker.h"
#include "game/battle/widgets/LineSprite.h"

// The strings are the lookup keys, so renaming a class here without the data that names it would
// break the match. A new virus kind needs its include above and its own line below.
void RegisterVenomComponents() {
    using engine::ComponentRegistry;
    // The common virus is registered as a component in its own right, besides being the base class
    // of kinds such as the healer and the slower.
    ComponentRegistry::Register<VenomCommon>("VenomCommon");
    ComponentRegistry::Register<VenomHealer>("VenomHealer");
    ComponentRegistry::Register<VenomSlower>("VenomSlower");
    ComponentRegistry::Register<VenomSpawner>("VenomSpawner");
    ComponentRegistry::Register<VenomTracker>("VenomTracker");
    ComponentRegistry::Register<VenomRegenerationer>("VenomRegenerationer");
    ComponentRegistry::Register<VenomSplasher>("VenomSplasher");
    ComponentRegistry::Register<VenomSprinter>("VenomSprinter");
    ComponentRegistry::Register<VenomBlaster>("VenomBlaster");
    ComponentRegistry::Register<VenomObstacle>("VenomObstacle");
    ComponentRegistry::Register<VenomTeamer>("VenomTeamer");
    ComponentRegistry::Register<VenomCopy>("VenomCopy");
    // From here on come helper components. Healers and slowers fetch the scanner from their own
    // object in Awake; without it their scan handlers are never connected.
    ComponentRegistry::Register<VenomScanner>("VenomScanner");
    ComponentRegistry::Register<VenomTeamerHand>("VenomTeamerHand");
    ComponentRegistry::Register<VenomTeamerCaptured>("VenomTeamerCaptured");
    ComponentRegistry::Register<VenomBlasterExplo>("VenomBlasterExplo");
    // The heal links and the slowing beam are drawn with it.
    ComponentRegistry::Register<LineSprite>("LineSprite");
}
