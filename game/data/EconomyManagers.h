#pragma once
// Connects the economy and daily-feature managers to the saved-progress load (GameData::Loaders) and
// puts them back to their start values.
class EconomyManagers {
public:
    EconomyManagers() = delete;

    /// Installs the four load steps: the daily managers (share, video diamonds, lucky draw, saving box,
    /// attribution, shop rows), the battle-item record, the NPC record and the late managers (guide,
    /// maximum weapon, snapshot, first NPC), ending with a lucky-draw prize left pending by a past run.
    static void Install();
    /// Every manager's in-memory state back to its start value (a fresh process); hooks are kept.
    static void ResetAll();
};
