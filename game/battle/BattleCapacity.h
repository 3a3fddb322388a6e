#pragma once
// Room, made when a level is set up, for what its battle can have at once: the tweens and the colliders
// and contacts of its viruses (the records a round can put on the field, and the children they split
// into), the ship's and the side weapons' bullets, items and effects. Within it, play grows neither the
// tween pool nor the collision world's lists.
class LevelCommon;

/// Called once the level has made its records.
void ReserveBattleCapacity(const LevelCommon& level);
/// Called once the level's pools are filled: room in the scene's per-frame lists for every component
/// made so far (the spares included), and for the timers the level holds.
void ReservePlayLists(const LevelCommon& level);
