// Installation of the core's hooks and shims, and the default manager calls.
#include "engine/io/Log.h"
#include "engine/render/Text.h"
#include "game/core/BattleHooks.h"
#include "game/core/ManagerHooks.h"
#include "game/core/ServiceShims.h"
#include "game/data/BattleItemManager.h"
#include "game/data/DailyRefreshManager.h"
#include "game/data/DiamondManager.h"
#include "game/data/FirstNpcManager.h"
#include "game/data/GameData.h"
#include "game/data/GuideManager.h"
#include "game/data/LanguageManager.h"
#include "game/data/LuckyDrawManager.h"
#include "game/data/MaxWeaponManager.h"
#include "game/data/NpcData.h"
#include "game/data/ReloadDataManager.h"
#include "game/data/TaskManager.h"
#include "game/data/TestDataManager.h"

namespace {
// One slot per hook type, shared by Get and Install. Being a function-local static, it is built on
// first use, so calls made during static initialisation of other files find it ready.
template <class T>
std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
}
// Fills an empty slot with a plain T, which is how the defaults come back after Install(nullptr):
// the next Get builds a new one. T must therefore be default-constructible and not abstract.
template <class T>
T& GetOrMake() {
    auto& s = Slot<T>();
    if (!s) s = std::make_unique<T>();
    return *s;
}
}  // namespace

IBattleHooks& IBattleHooks::Get() { return GetOrMake<IBattleHooks>(); }
// Replacing the slot destroys the previous hooks, so a reference obtained from Get before this
// call must not be used after it.
void IBattleHooks::Install(std::unique_ptr<IBattleHooks> hooks) { Slot<IBattleHooks>() = std::move(hooks); }

IManagerHooks& IManagerHooks::Get() { return GetOrMake<IManagerHooks>(); }
void IManagerHooks::Install(std::unique_ptr<IManagerHooks> hooks) { Slot<IManagerHooks>() = std::move(hooks); }

ServiceShims& ServiceShims::Get() { return GetOrMake<ServiceShims>(); }
void ServiceShims::Install(std::unique_ptr<ServiceShims> shims) { Slot<ServiceShims>() = std::move(shims); }

// An empty code skips the override without an error. An unknown code is logged and start-up goes
// on, so a wrong setting does not stop the game.
void IManagerHooks::LanguageInit(const std::string& code) {
    if (!code.empty() && !LanguageManager::SetLanguageOverride(code))
        engine::Log::Error("unknown language code " + code + ", using the system language");
    // Init has to follow the override attempt, and the font choice below has to follow Init,
    // because it reads the column that is current by then.
    LanguageManager::Instance().Init();
    // Chinese, Traditional and Korean columns draw with the CJK font.
    engine::Fonts::SetLanguage(LanguageManager::Instance().CurrentColumn());
}

std::string IManagerHooks::GetText(int id) { return LanguageManager::Instance().GetLanguage()->GetTxt(id); }

void IManagerHooks::DailyRefresh() { DailyRefreshManager::Instance().DoRefresh(); }
void IManagerHooks::DiamondClean() { DiamondManager::Instance().Clean(); }
// The retry price is worked out at each call, so the answer follows the current cost and balance
// and should not be kept by the caller.
bool IManagerHooks::DiamondRetryAffordable() {
    DiamondManager& d = DiamondManager::Instance();
    return d.IsEnough(d.CalCostDiamondRetry());
}
void IManagerHooks::GuideInitStart() { GuideManager::Instance().InitStart(); }

// Only these two names are translated to a TaskType. Any other text is logged and adds no
// progress, so a new caller needs its own branch here.
void IManagerHooks::TaskAddProgress(const std::string& type, int n) {
    if (type == "DailyLogin") TaskManager::Instance().AddProgress(TaskType::DailyLogin, n);
    else if (type == "PassLevel_5") TaskManager::Instance().AddProgress(TaskType::PassLevel_5, n);
    else engine::Log::Error("unknown task type " + type);
}

void IManagerHooks::LuckyDrawInitList() { LuckyDrawManager::Instance().InitList(); }
bool IManagerHooks::CanShowFirstNpc() { return FirstNpcManager::Instance().CanShowFirstNpc(); }
void IManagerHooks::ShowMaxWeapon(bool passed) { MaxWeaponManager::Instance().ShowMaxWeapon(passed); }
void IManagerHooks::BattleItemCleanUseItem() { BattleItemManager::Instance().CleanUseItem(); }
void IManagerHooks::ReloadSetData() { ReloadDataManager::Instance().SetData(); }
void IManagerHooks::TestDataInit() { TestDataManager::Instance().Init(); }

// Until the saved record exists, the answer comes from the in-memory set that NpcSave fills. Once
// the record is there, that set is no longer consulted, and ids put in it earlier are not carried
// over here.
bool IManagerHooks::NpcContains(int id) {
    if (GameData::NpcData) return GameData::NpcData->Contains(id);
    return _npcShown.count(id) != 0;
}

void IManagerHooks::NpcSave(int id) {
    if (GameData::NpcData) GameData::NpcData->SaveNpcLevelID(id);
    else _npcShown.insert(id);
}
