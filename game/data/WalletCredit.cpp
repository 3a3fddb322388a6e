#include "game/data/WalletCredit.h"

#include "engine/io/Prefs.h"

void WalletCredit::AddCoins(float delta, bool announce) {
    if (announce) {
        GameData::AddCurCoin(delta);
        return;
    }
    GameData::CurCoin += delta;
    engine::Prefs::SetFloat("CurCoin", GameData::CurCoin);
}

void WalletCredit::AddDiamonds(float delta, bool announce) {
    if (announce) {
        GameData::SetCurDiamond(GameData::CurDiamond + delta);
        return;
    }
    GameData::CurDiamond += delta;
    engine::Prefs::SetFloat("CurDiamond", GameData::CurDiamond);
}

void WalletCredit::AnnounceCoins() {
    Send("SET_COIN");
    Send("PROPERTY_GOLD_REFRESH_GUIDE");
}

void WalletCredit::AnnounceDiamonds() { Send("SET_DIAMOND"); }

void WalletCredit::Send(const char* name) {
    if (GameData::Notifier) GameData::Notifier(name);
}
