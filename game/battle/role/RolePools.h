#pragma once
// What the ship's side of a level needs made at its set-up: sound sources for the sounds that may
// overlap, so that play makes none of them.
class LevelCommon;

void FillRolePools(LevelCommon& level);
