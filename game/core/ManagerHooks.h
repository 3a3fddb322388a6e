#pragma once
// The economy, text and daily-feature managers as the start-up and the flow commands call them. The
// defaults call the real managers of game/data; tests install recorders in their place.
#include <memory>
#include <set>
#include <string>

class IManagerHooks {
public:
    virtual ~IManagerHooks() = default;

    /// LanguageManager.Init after the --lang override ("" = the device's language).
    virtual void LanguageInit(const std::string& code);
    /// LanguageManager.GetLanguage().GetTxt.
    virtual std::string GetText(int id);

    virtual void DailyRefresh();
    virtual void DiamondClean();
    /// DiamondManager.IsEnough(DiamondManager.CalCostDiamondRetry()).
    virtual bool DiamondRetryAffordable();
    virtual void GuideInitStart();
    /// TaskManager.AddProgress by task type name ("DailyLogin", "PassLevel_5").
    virtual void TaskAddProgress(const std::string& type, int n);
    virtual void LuckyDrawInitList();
    virtual bool CanShowFirstNpc();
    virtual void ShowMaxWeapon(bool passed);
    virtual void BattleItemCleanUseItem();
    /// ReloadDataManager.SetData (the progress snapshot).
    virtual void ReloadSetData();
    virtual void TestDataInit();

    /// NpcData: start-of-level lines already shown.
    virtual bool NpcContains(int id);
    virtual void NpcSave(int id);

    static IManagerHooks& Get();
    static void Install(std::unique_ptr<IManagerHooks> hooks);

private:
    std::set<int> _npcShown;  // used only while the saved record does not exist yet
};
