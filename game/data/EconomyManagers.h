#pragma once
// Connects the economy and daily-feature managers to the saved-progress load (GameData::Loaders) and to
// the modules above them, and puts them back to their start values.
#include "game/data/DataConnections.h"
#include "game/data/Link.h"

class EconomyManagers {
public:
    EconomyManagers() = delete;

    /// Installs the four load steps: the daily managers (share, video diamonds, lucky draw, saving box,
    /// attribution, shop rows), the battle-item record, the NPC record and the late managers (guide,
    /// maximum weapon, snapshot, first NPC), ending with a lucky-draw prize left pending by a past run.
    static void Install();
    /// The managers' connections upward, once per boot.
    static void Connect(DataToServices& services, DataToScreens& screens);
    static void Disconnect();
    /// Every manager's in-memory state back to its start value (a fresh process): the managers' phase of
    /// the reset registry; connections are kept.
    static void ResetAll();
    static DataToServices& Services() { return _services.Get(); }
    static DataToScreens& Screens() { return _screens.Get(); }
    static const Link<DataToServices>& ServicesLink() { return _services; }
    static const Link<DataToScreens>& ScreensLink() { return _screens; }

private:
    static inline Link<DataToServices> _services{"DataToServices"};
    static inline Link<DataToScreens> _screens{"DataToScreens"};
};
