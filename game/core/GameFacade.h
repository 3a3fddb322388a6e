#pragma once
// The game's facade: the command map and the three proxies on top of the MVC framework.
#include "engine/mvc/Facade.h"

class GameFacade : public engine::Facade {
public:
    /// The one facade; created (under the framework's lock) on first use.
    static GameFacade& Instance() { return engine::Facade::GetInstance<GameFacade>(); }

protected:
    void InitializeModel() override;
    void InitializeController() override;
};
