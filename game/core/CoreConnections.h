#pragma once
// Connects the managers' outward hooks (game/data EconomyHooks) to the services, the texts and the
// screens once per boot.
class CoreConnections {
public:
    static void Install();
    static void Clear();
};
