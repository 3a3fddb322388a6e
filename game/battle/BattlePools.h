#pragma once
// Fills the battle's pools when a level is set up, to what the level can need, sized from its tables:
// play then makes no object (see game/battle/Spares.h for how the spares stay out of play until used).
class LevelCommon;

void FillBattlePools(LevelCommon& level);
