/*
 * Ties component classes to the text names under which the registry knows them, so that objects
 * built from templates can carry them. One call to RegisterRoleComponents does the whole list, and
 * it has to come before a template using one of these types is built. A flag inside the function
 * turns later calls into no-ops.
 */
#include "game/battle/role/RoleComponents.h"

#include "engine/core/Template.h"
#include "game/battle/bullets/BoomerangBullet.h"
#include "game/battle/bullets/DefenseBullet.h"
#include "game/battle/bullets/FireBallBullet.h"
#include "game/battle/bullets/GreenBallBullet.h"
#include "game/battle/bullets/LaserBullet.h"
#include "game/battle/bullets/RockBombBullet.h"
#include "game/battle/bullets/RockBullet.h"
#include "game/battle/bullets/SmallBullet.h"
#include "game/battle/bullets/ThunderBombBullet.h"
#include "game/battle/bullets/ThunderBullet.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/Wingman.h"
#include "game/battle/weapons/DefenseWeapon.h"
#include "game/battle/weapons/FireBallWeapon.h"
#include "game/battle/weapons/FollowRocketWeapon.h"
#include "game/battle/weapons/GreenBallWeapon.h"
#include "game/battle/weapons/LaserWeapon.h"
#include "game/battle/weapons/ThunderWeapon.h"
#include "game/battle/weapons/Weapon.h"
#include "game/battle/widgets/AnimatorWidget.h"
#include "game/battle/widgets/EffectBehaviour.h"
#include "game/battle/widgets/LineSprite.h"
#include "game/battle/widgets/ParticleSystemWidget.h"
#include "game/battle/widgets/TextMesh.h"

void RegisterRoleComponents() {
    using engine::ComponentRegistry;
    // Constant-initialised, so the flag is already valid if the call comes during static
    // initialisation. It has no lock, so calls belong on one thread.
    static bool done = false;
    if (done) return;
    // Set before the list runs, so a nested call made while registering would return at once.
    done = true;
    // The string is the key and does not follow the C++ name: after a class rename the old text
    // must stay for as long as template data uses it.
    ComponentRegistry::Register<Player>("Player");
    ComponentRegistry::Register<Wingman>("Wingman");
    ComponentRegistry::Register<Weapon>("Weapon");
    ComponentRegistry::Register<GreenBallWeapon>("GreenBallWeapon");
    ComponentRegistry::Register<FireBallWeapon>("FireBallWeapon");
    ComponentRegistry::Register<DefenseWeapon>("DefenseWeapon");
    ComponentRegistry::Register<FollowRocketWeapon>("FollowRocketWeapon");
    ComponentRegistry::Register<ThunderWeapon>("ThunderWeapon");
    ComponentRegistry::Register<LaserWeapon>("LaserWeapon");
    ComponentRegistry::Register<SmallBullet>("SmallBullet");
    ComponentRegistry::Register<FireBallBullet>("FireBallBullet");
    ComponentRegistry::Register<LaserBullet>("LaserBullet");
    ComponentRegistry::Register<RockBullet>("RockBullet");
    ComponentRegistry::Register<RockBombBullet>("RockBombBullet");
    ComponentRegistry::Register<ThunderBullet>("ThunderBullet");
    ComponentRegistry::Register<ThunderBombBullet>("ThunderBombBullet");
    ComponentRegistry::Register<BoomerangBullet>("BoomerangBullet");
    ComponentRegistry::Register<DefenseBullet>("DefenseBullet");
    ComponentRegistry::Register<GreenBallBullet>("GreenBallBullet");
    // A further component type needs both its line in this list and its header included above.
    ComponentRegistry::Register<EffectBehaviour>("EffectBehaviour");
    ComponentRegistry::Register<AnimatorWidget>("AnimatorWidget");
    ComponentRegistry::Register<ParticleSystemWidget>("ParticleSystemWidget");
    ComponentRegistry::Register<LineSprite>("LineSprite");
    ComponentRegistry::Register<TextMesh>("TextMesh");
}
