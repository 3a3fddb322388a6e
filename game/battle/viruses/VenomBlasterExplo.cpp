/*
 * Fails the level when the blast's trigger touches the ship during play, unless the ship is
 * already dead or IsHurt is set.
 */
#include "game/battle/viruses/VenomBlasterExplo.h"

#include "engine/mvc/Facade.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/BattleConnections.h"
#include "game/core/CommandNotifications.h"
#include "game/data/GameData.h"

void VenomBlasterExplo::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(TAG_PLAYER)) return;
    if (GameData::IsDie || GameData::IsHurt || GameData::GameState != GameStateType::Gaming) return;
    // Set before the notification, so a further contact stops at the test above.
    GameData::IsDie = true;
    BattleConnections::Game().Shake(GameData::ShakeFlag);
    engine::Facade::Instance().SendNotification(CommandNotifications::GAME_FAIL);
}
