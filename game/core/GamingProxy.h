#pragma once
// "GAMING": prepares a level when it starts (revive limit, level type, the virus facade's set-up) and
// holds the level-start action.
#include <functional>

#include "engine/mvc/Proxy.h"

class GamingProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "GAMING";
    GamingProxy() : engine::Proxy(NAME) {}

    /// Revive limit and level set-up; called by "GAME_START".
    void SetLevelData();
    /// The level-start action: the spawner starts 1 s later, if the level was set up.
    void Start();
    /// Start() as a callable body for "DIALOGUE_CHECK_START".
    std::function<void()> StartAction() {
        return [this] { Start(); };
    }
    /// Whether the last SetLevelData found the current level in the table.
    bool levelReady() const { return _levelReady; }

private:
    bool _levelReady = false;
};
