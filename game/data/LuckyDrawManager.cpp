/*
 * Runs a weighted prize draw that is open while the used flag is 0, and pays the prize out.
 * LuckyDraw picks an entry, stores it as JSON in Prefs and sets the flag; AddLuckyDraw later
 * credits it, removes the stored copy and starts the flying pieces. GrantPendingPrize takes the
 * same credit path for a copy left by an earlier run. InitList has to fill the list from the
 * config table before a draw can yield anything.
 */
#include "game/data/LuckyDrawManager.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/time/Random.h"
#include "game/data/BattleItemManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/DiamondManager.h"
#include "game/data/EconomyManagers.h"
#include "game/data/GameData.h"
#include "game/data/WalletCredit.h"
#include "game/data/ResetRegistry.h"

using engine::Prefs;

namespace {
bool IsCoinPrize(int type) { return type == 6 || type == 7; }
bool IsDiamondPrize(int type) { return type == 8; }

// Shortest text that reads back as the same float ("3", "2.9").
std::string FloatText(float v) {
    // to_chars writes no terminating zero, so the string is built from the start and the returned
    // end; 32 characters hold any float in its shortest form.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

void Fly(const char* path, int count, engine::Vec2 target, std::function<void()> onArrive) {
    EconomyManagers::Screens().FlyPieces(path, count, target, std::move(onArrive));
}
}  // namespace

LuckyDrawManager& LuckyDrawManager::Instance() {
    static LuckyDrawManager instance;
    return instance;
}

void LuckyDrawManager::SetLuckyBoxTime(int v) {
    IsLuckyBox = v;
    Prefs::SetInt("IsLuckyBox", IsLuckyBox);
}

void LuckyDrawManager::InitList() {
    for (const LuckyDrawStruct& row : ConfigManager::Instance().LuckyDrawJson) {
        LuckyDrawVO vo;
        vo.type = row.Type;
        vo.itemId = row.ItemId;
        vo.addNum = static_cast<float>(row.AddNum);
        vo.rate = static_cast<float>(row.Rate);
        list.push_back(vo);
    }
}

std::optional<LuckyDrawVO> LuckyDrawManager::RandomVo() const {
    if (list.empty()) {
        engine::Log::Error("[LuckyDrawManager]RandomVo , random luckydraw vo failed.");
        return std::nullopt;
    }
    float sum = 0;
    for (const LuckyDrawVO& vo : list) sum += vo.rate;
    // The loop walks the rates and subtracts each one it passes. With rates 10, 30 and 60 the sum
    // is 100; r = 35 passes the first, leaves 25, and 25 <= 30 picks the second entry. Rates are
    // relative weights and need not add up to 100.
    float r = engine::Random::Range(0.0f, sum);
    for (const LuckyDrawVO& vo : list) {
        if (r <= vo.rate) return vo;
        r -= vo.rate;
    }
    // Float rounding of the running subtraction can leave r just above the last rate: the draw is then
    // the last entry that can be drawn at all.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->rate > 0) return *it;
    return list.back();
}

std::optional<LuckyDrawVO> LuckyDrawManager::LuckyDraw() {
    if (!CanLuckyDraw()) return std::nullopt;
    std::optional<LuckyDrawVO> vo = RandomVo();
    // An empty list draws nothing and leaves the day's draw unused.
    if (!vo) return vo;
    nlohmann::json j = {{"type", vo->type}, {"itemId", vo->itemId}, {"addNum", vo->addNum}, {"rate", vo->rate}};
    // The prize is kept before the day is marked used, so an end in between never loses the draw.
    Prefs::SetString(PENDING_KEY, j.dump());
    SetLuckyBoxTime(1);
    return vo;
}

std::optional<LuckyDrawVO> LuckyDrawManager::PendingPrize() const {
    std::string text = Prefs::GetString(PENDING_KEY, "");
    if (text.empty()) return std::nullopt;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("type") || !j["type"].is_number_integer() || !j.contains("itemId") ||
        !j["itemId"].is_number_integer() || !j.contains("addNum") || !j["addNum"].is_number()) {
        engine::Log::Error("[LuckyDrawManager] unreadable pending prize: " + text);
        return std::nullopt;
    }
    LuckyDrawVO vo;
    vo.type = j["type"].get<int>();
    vo.itemId = j["itemId"].get<int>();
    vo.addNum = j["addNum"].get<float>();
    // The rate plays no part in the credit, so a stored prize without one is still accepted.
    vo.rate = j.contains("rate") && j["rate"].is_number() ? j["rate"].get<float>() : 0.0f;
    return vo;
}

bool LuckyDrawManager::Credit(const LuckyDrawVO& vo) {
    if (vo.itemId < 1) {
        if (IsCoinPrize(vo.type)) {
            // Coins scale with the fire cost: a cost of 200 and addNum 3 credit 600. The cost is
            // read at this moment, so a pending prize granted later uses the fire power of that
            // time.
            WalletCredit::AddCoins(GameData::GetFireCost(GameData::GetFirePowerData()) * vo.addNum, false);
            return true;
        }
        if (IsDiamondPrize(vo.type)) {
            // The call takes no amount, so addNum does not affect a diamond prize.
            DiamondManager::Instance().FreeDiamondSilent();
            return true;
        }
        return false;
    }
    // Battle items come in whole pieces: the cast cuts the fraction, so 2.9 gives 2.
    BattleItemManager::Instance().SetBattleItemNumber(vo.itemId, static_cast<int>(vo.addNum), true);
    return true;
}

void LuckyDrawManager::AddLuckyDraw(const LuckyDrawVO& vo) {
    bool granted = Credit(vo);
    // The stored copy goes even when Credit returned false, so a prize that cannot be credited is
    // not tried again at the next start.
    Prefs::DeleteKey(PENDING_KEY);
    if (vo.itemId < 1) {
        if (IsCoinPrize(vo.type))
            Fly("GameObject/Item/FloatCoin", 20, GameData::CoinRecoverTopLeftPos, [] { WalletCredit::AnnounceCoins(); });
        else if (IsDiamondPrize(vo.type))
            Fly("GameObject/Item/FloatDiamond", 20, GameData::DiamondRecoverTopLeftPos,
                [] { WalletCredit::AnnounceDiamonds(); });
    } else if (granted) {
        Fly("GameObject/Item/FloatProp", 2, GameData::MainViewPropBtnPos, nullptr);
    }
    EconomyManagers::Services().DrawItem(vo.type, FloatText(vo.addNum));
}

void LuckyDrawManager::GrantPendingPrize() {
    std::optional<LuckyDrawVO> vo = PendingPrize();
    if (!vo) {
        // The key exists but its text is empty or unreadable: dropping it keeps the same entry
        // from coming up at each start.
        if (Prefs::HasKey(PENDING_KEY)) Prefs::DeleteKey(PENDING_KEY);
        return;
    }
    engine::Log::Info("[LuckyDrawManager] granting the prize drawn before the last end: type " +
                      std::to_string(vo->type) + " item " + std::to_string(vo->itemId) + " amount " +
                      FloatText(vo->addNum));
    Credit(*vo);
    Prefs::DeleteKey(PENDING_KEY);
}

// Clears memory only; the stored flag and pending prize stay in Prefs.
void LuckyDrawManager::ResetState() {
    IsLuckyBox = 0;
    list.clear();
}

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kManagers, "LuckyDrawManager", [] { LuckyDrawManager::Instance().ResetState(); });
}  // namespace
