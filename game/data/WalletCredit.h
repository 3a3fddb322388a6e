#pragma once
// Credits that are saved before their reward burst lands. A claim marks a reward and the coins or
// diamonds must be in the store by the time the claim is, or a process ended during the one-second
// burst would lose them. The wallet is written at once; the "SET_COIN"/"SET_DIAMOND" announcement is
// left to the burst's arrival, so the counters still count up when the pieces land.
#include <any>

#include "game/data/GameData.h"

class WalletCredit {
public:
    WalletCredit() = delete;

    /// `CurCoin` += delta, written at once; announced only when `announce` is true.
    static void AddCoins(float delta, bool announce);
    /// `CurDiamond` += delta, written at once; announced only when `announce` is true.
    static void AddDiamonds(float delta, bool announce);
    /// Sends "SET_COIN" then "PROPERTY_GOLD_REFRESH_GUIDE", as every coin change does.
    static void AnnounceCoins();
    /// Sends "SET_DIAMOND".
    static void AnnounceDiamonds();
    /// Sends a notification with a body through the game state's hooks (without the body when only the
    /// plain notifier is connected).
    template <class Body>
    static void Send(const char* name, const Body& body);
    static void Send(const char* name);
};

template <class Body>
void WalletCredit::Send(const char* name, const Body& body) {
    if (GameData::BodyNotifier)
        GameData::BodyNotifier(name, std::any(body));
    else if (GameData::Notifier)
        GameData::Notifier(name);
}
