/*
 * Adds to a wallet balance either through the GameData setter or, for a silent credit, by writing
 * the field and its Prefs key directly. After a silent credit the caller sends the matching
 * Announce call itself.
 */
#include "game/data/WalletCredit.h"

#include <algorithm>
#include <limits>

#include "engine/io/Prefs.h"

namespace {
// The sum held to the float range: a large credit must not turn the saved wallet into infinity.
float Sum(float have, float delta) {
    // Added as doubles, because two floats near the limit would overflow: the largest float plus
    // itself is clamped back to the largest float.
    const double sum = static_cast<double>(have) + static_cast<double>(delta);
    const double top = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(sum, -top, top));
}
}  // namespace

void WalletCredit::AddCoins(float delta, bool announce) {
    if (announce) {
        GameData::SetCurCoin(Sum(GameData::CurCoin, delta));
        return;
    }
    GameData::CurCoin = Sum(GameData::CurCoin, delta);
    engine::Prefs::SetFloat("CurCoin", GameData::CurCoin);
}

void WalletCredit::AddDiamonds(float delta, bool announce) {
    if (announce) {
        GameData::SetCurDiamond(Sum(GameData::CurDiamond, delta));
        return;
    }
    GameData::CurDiamond = Sum(GameData::CurDiamond, delta);
    engine::Prefs::SetFloat("CurDiamond", GameData::CurDiamond);
}

void WalletCredit::AnnounceCoins() {
    Send("SET_COIN");
    Send("PROPERTY_GOLD_REFRESH_GUIDE");
}

void WalletCredit::AnnounceDiamonds() { Send("SET_DIAMOND"); }

void WalletCredit::Send(const char* name) {
    // With no Notifier connected the message is dropped.
    if (GameData::Notifier) GameData::Notifier(name);
}
