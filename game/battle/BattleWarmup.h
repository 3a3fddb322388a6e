#pragma once
// What a battle instances while it is played (the viruses of every kind, their hit and death effects,
// the bullets, items, coins and item icons), loaded when the level is set up, so that play reads no
// file and parses no template.
void WarmBattleTemplates();
