#pragma once
/// Registers the floating pieces' template components ("FloatGold", "FloatDiamond", "FloatProp").
void RegisterRewardComponents();
