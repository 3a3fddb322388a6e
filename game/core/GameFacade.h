#pragma once
// The game's facade: the command map and the three proxies on top of the MVC framework, and the core's
// two connections upward (set once per boot by GameApp; see game/core/CoreConnections.h).
#include "engine/mvc/Facade.h"
#include "game/core/CoreConnections.h"
#include "game/data/Link.h"

class GameFacade : public engine::Facade {
public:
    /// The one facade; created (under the framework's lock) on first use.
    static GameFacade& Instance() { return engine::Facade::GetInstance<GameFacade>(); }

    void Connect(CoreToBattle& battle, CoreToScreens& screens) {
        _battle.Connect(battle);
        _screens.Connect(screens);
    }
    CoreToBattle& Battle() const { return _battle.Get(); }
    CoreToScreens& Screens() const { return _screens.Get(); }
    const Link<CoreToBattle>& BattleLink() const { return _battle; }
    const Link<CoreToScreens>& ScreensLink() const { return _screens; }

protected:
    void InitializeModel() override;
    void InitializeController() override;

private:
    Link<CoreToBattle> _battle{"CoreToBattle"};
    Link<CoreToScreens> _screens{"CoreToScreens"};
};
