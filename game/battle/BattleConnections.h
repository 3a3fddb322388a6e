#pragma once
// Connects the battle to the rest of the game: the application core's calls into the virus facade, the
// role manager, the bullet pool and the effects; the viruses' calls out to layers, sounds, tasks and
// effects; and the playfield walls on the battle screen's "TranWall" node.
class BattleConnections {
public:
    /// Registers the battle's template components and installs both sets of hooks. Start-up, once.
    static void Install();
    /// Drops the battle's managers and hooks (their pools belong to the scene that is going away).
    static void Clear();
};
