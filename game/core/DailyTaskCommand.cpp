/*
 * Turns mission notifications into progress, a claim dialog or a payout after a video. Execute
 * chooses the case by name: two names only add progress, and two need a slot number in the body.
 * The final mission runs in two stages, with Execute checking and starting the video and
 * AdsTaskReward checking again and paying later. The slot passes between the stages in finalIndex,
 * on a copy of the command that the video callback keeps alive.
 */
#include "game/core/DailyTaskCommand.h"

#include <memory>
#include <string>

#include "engine/io/Log.h"
#include "engine/mvc/BodySummary.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/UINotifications.h"
#include "game/core/UIManager.h"
#include "game/core/GameFacade.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"
#include "game/data/TaskManager.h"
#include "game/data/WalletCredit.h"

using CN = CommandNotifications;
using UN = UINotifications;

namespace {
// The mission type of the final mission, as the report numbers it.
constexpr int FINAL_MISSION_TYPE = static_cast<int>(TaskType::FinishTask_5);
}  // namespace

void DailyTaskCommand::Execute(const engine::Notification& n) {
    GameFacade& facade = GameFacade::Instance();
    TaskManager& tasks = TaskManager::Instance();
    const std::string& name = n.Name();

    if (name == CN::TASK_UPGRADE) {
        tasks.AddProgress(TaskType::UpGrade_5, 1);
        facade.SendNotification(UN::MAIN_TASK_TIP);
        return;
    }
    if (name == CN::TASK_COIN_MULT) {
        tasks.AddProgress(TaskType::CoinReward_3, 1);
        // Progress is added first, and only then is the mission's slot looked up. A negative index
        // means there is no item to refresh, so neither notification is sent.
        int slot = tasks.GetIndex(TaskType::CoinReward_3);
        if (slot >= 0) {
            facade.SendNotification(UN::TASK_ITEM_REFRESH, slot);
            facade.SendNotification(UN::MAIN_TASK_TIP);
        }
        return;
    }
    if (name != CN::TASK_GETREWARD && name != CN::TASK_GETREWARD_FINAL) return;

    // BodyAs gives null when the body is missing or holds another type, so the slot is checked
    // before both claim paths use it.
    const int* slot = n.BodyAs<int>();
    if (!slot) {
        engine::Log::Error("[DailyTaskCommand] " + name + " needs an int slot, got " + engine::SummarizeBody(n.Body()));
        return;
    }
    if (name == CN::TASK_GETREWARD) {
        // Nothing is paid here: the dialog gets the slot and carries on from there. A slot that is
        // not claimable is ignored silently.
        if (tasks.IsReward(*slot)) UIManager::Instance().ShowView(ViewNames::DIALOG_VIEW, UN::DIALOG_TASK, *slot, nullptr);
        return;
    }

    finalIndex = *slot;
    if (!tasks.IsReward(finalIndex)) return;
    // Without a loaded video the claim ends here with nothing changed, so the player can try again
    // later.
    if (!AdManager::Instance().IsLoad(GameData::AD_VEDIO, VIDEO_CHECK_PATH)) return;
    // The answer comes in a later frame, after this command is gone: it keeps its own copy.
    auto claim = std::make_shared<DailyTaskCommand>();
    // The shared pointer captured by the callback owns the copy, which therefore lives as long as
    // the ad manager holds the callback.
    claim->finalIndex = finalIndex;
    AdManager::Instance().ShowVideo(GameData::AD_VEDIO, VIDEO_PATH, [claim](bool watched) { claim->AdsTaskReward(watched); });
}

// The claim is checked a second time because the state may have changed since Execute. An
// unfinished video returns before anything is credited or reported.
void DailyTaskCommand::AdsTaskReward(bool watched) {
    if (!watched) return;
    TaskManager& tasks = TaskManager::Instance();
    if (!tasks.IsReward(finalIndex)) {
        // Claimed meanwhile, or the day's set was renewed while the video played.
        engine::Log::Warn("[DailyTaskCommand] mission slot " + std::to_string(finalIndex) + " is no longer claimable");
        return;
    }
    // Credited and marked claimed together, both saved now; the burst only shows the coins arriving.
    tasks.ClaimReward(finalIndex, 1);

    GameFacade& facade = GameFacade::Instance();
    // Sent after ClaimReward, so that receivers that read the task data see the slot as already
    // claimed.
    facade.SendNotification(UN::TASK_REWARD, finalIndex);
    facade.SendNotification(UN::MAIN_TASK_TIP);

    // Coins fly from (0, 0) to the coin counter's position. The announcement waits for the burst
    // to end, while the balance itself has already changed.
    GameFacade::Instance().Battle().FloatByCircle(FLOAT_COIN_PATH, FLOAT_COIN_COUNT, {0, 0}, GameData::CoinRecoverTopLeftPos, 0.25f,
                    UIManager::LAYER_SPRITE_SHORT, [] { WalletCredit::AnnounceCoins(); });
    AnalyticsEventReport::SendShowVedio(VIDEO_PATH);
    AnalyticsEventReport::GetMissionReward(FINAL_MISSION_TYPE, 1);
}
