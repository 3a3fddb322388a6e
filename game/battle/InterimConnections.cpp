/*
 * Answers the item and boost interfaces with neutral values, hitting one NotConnectedOnce per
 * method; ItemTest leaves its three out parameters untouched, so a caller may read them only after
 * a true result.
 */
#include "game/battle/InterimConnections.h"

int PendingPickUpItems::DropItemCount() {
    _count.Hit();
    return 0;
}
std::vector<int> PendingPickUpItems::DropItemWeight() {
    _weight.Hit();
    return {};
}
void PendingPickUpItems::SpawnItem(engine::Vec3, int, engine::Vec2, bool) { _spawn.Hit(); }
bool PendingPickUpItems::ItemTest(int&, int&, float&) {
    _test.Hit();
    return false;
}
void PendingPickUpItems::CleanAllItems() { _clean.Hit(); }

float PendingBoosts::BattleEnhanceBulletDamageFactor() {
    _damage.Hit();
    return 1;
}
float PendingBoosts::BattleItemWeakenVenomSpeedFactor() {
    _speed.Hit();
    return 1;
}
