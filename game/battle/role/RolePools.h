#pragma once
// What the ship's side of a level needs made at its set-up: sound sources for the sounds that may
// overlap and the wingman when its item can drop, so that play makes none of them.
class LevelCommon;

void FillRolePools(LevelCommon& level, bool wingmanCanDrop);
