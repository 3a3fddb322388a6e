#include "game/core/CoreConnections.h"

#include "game/core/DialogData.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/EconomyHooks.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"
#include "game/services/AdjustEventConfig.h"
#include "game/services/AnalyticsEventReport.h"

void CoreConnections::Install() {
    using R = AnalyticsEventReport;
    EconomyHooks::FinishMission = [](int type) { R::FinishMission(type); };
    EconomyHooks::DiamondRelive = [](int times, float old, int cost) { R::DiamondRelive(times, old, static_cast<float>(cost)); };
    EconomyHooks::DiamondExchange = [](int diamonds, float oldDiamond, float gold, float oldGold) {
        R::DiamondExchange(static_cast<float>(diamonds), oldDiamond, gold, oldGold);
    };
    EconomyHooks::GotDiamondByVideo = [] { R::GotDiamondByVideo(); };
    EconomyHooks::ShareAndGotDiamond = [](int diamonds, float old) { R::ShareAndGotDiamond(static_cast<float>(diamonds), old); };
    EconomyHooks::ShowVideoDiamondStorage = [](int diamonds) { R::ShowVideoDiamondStorage(static_cast<float>(diamonds)); };
    EconomyHooks::ShowVideoBuyDiamond = [](int row, int times, int got) { R::ShowVideoBuyDiamond(row, times, got == 1); };
    EconomyHooks::DrawItem = [](int type, const std::string& amount) {
        R::DrawItem(type, GameUtils::TryUnitToFloat(amount).value_or(0.0f));
    };
    EconomyHooks::AttributionFinishMission = [] { AdjustEventConfig::Instance().FinishMission(); };
    EconomyHooks::AttributionLoad = [] {
        AdjustEventConfig::Instance().InitKeys();
        AdjustEventConfig::Instance().InitFirstDayTime();
    };
    EconomyHooks::TaskTitle = [](int type) {
        const auto& titles = GameText::TASK_TITLE;
        if (type < 1 || type > static_cast<int>(titles.size())) return std::string();
        return titles[static_cast<size_t>(type - 1)];
    };
    EconomyHooks::TaskComplete = [] { return GameText::TASK_COMPLETE; };
    // The opening NPC line: a tip that waits for a click; closing it hides the story screen.
    EconomyHooks::ShowFirstNpcTip = [] {
        UIManager::Instance().ShowView(ViewNames::DIALOGUE_VIEW);
        DialogueVO vo;
        vo.npcID = 0;
        vo.type = DialogueType::GameTip;
        vo.firstClickStart = true;
        vo.content = GameText::level_start_npc;
        vo.callback = [] { UIManager::Instance().HideView(ViewNames::STORY_VIEW); };
        GameFacade::Instance().SendNotification(UINotifications::SHOW_DIALOGUE_TIP, vo);
    };
    // No progress snapshot is asked of the host in the running game: GetSnapshotText stays unset.
}

void CoreConnections::Clear() { EconomyHooks::Clear(); }
